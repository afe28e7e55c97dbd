// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a scaled screen, judged by the pixels of its rendering:
// the planet picture is shown in its form at twice the resolution where the
// screen has exactly that, and elsewhere enlarged pixel for pixel; the body
// runs down the
// picture's tunnel band and passes its labels at the right heights, and the
// captions are enlarged with hard edges. Runs at a scale factor of 2 and
// runs itself once more at 1.5.

#include "support/program.h"

#include "earth/form1.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "infos/form2.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <cmath>

namespace {

// Where the picture panel's top-left corner lies in the window: the panels
// stand in a client area 1 pixel inside the window's edge.
const QPoint PanelInWindow(1 + 106, 1 + 8);
// The picture within its panel.
const QPoint PictureInPanel(2, 2);

// The body's stored motion: Y = R cos(ω t), 30 model seconds per tick.
constexpr double EarthRadiusKm = 6370;
constexpr double Omega = 0.00124014107;
constexpr double SecondsPerTick = 30;

double Scale()
{
    return qApp->devicePixelRatio();
}

// The device pixel rectangle that a rectangle of the window's own pixels
// covers on the scaled screen.
QRectF OnScreen(const QRectF& Logical)
{
    return QRectF(Logical.topLeft() * Scale(), Logical.size() * Scale());
}

// The pixels in which two renderings of the same size differ.
QRect DifferenceBounds(const QImage& A, const QImage& B)
{
    QRect bounds;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage Rendering(QWidget* Widget)
{
    return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The form of the planet picture this screen should show, and how many of
// its pixels stand for one of the window's.
int PictureScale()
{
    return Scale() == 2 ? 2 : 1;
}

QImage PlanetPicture(int Scale)
{
    const QImage picture(Scale == 2 ? QStringLiteral(":/planet@2x.png") : QStringLiteral(":/planet.png"));
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The picture's dotted grid lines and its axes, which cross them.
const QList<int> GridLines = {15,  31,  47,  62,  78,  94,  109, 125, 141, 157, 172, 188, 204,
                              235, 251, 267, 282, 298, 314, 329, 345, 361, 376, 392, 408, 424};
constexpr int Axis = 219;

bool CrossesALine(int Along)
{
    return GridLines.contains(Along) || std::abs(Along - Axis) <= 1;
}

// Where the picture's top-left corner is on a screen scaled by 2.
const QPoint PictureOnScreen = 2 * (PanelInWindow + PictureInPanel);

bool IsInk(QRgb Pixel)
{
    return qGray(Pixel) < 64;
}

// Neither background nor ink: the greys that smoothing or antialiasing put
// along a glyph's edge.
bool IsInBetween(QRgb Pixel)
{
    return qGray(Pixel) >= 64 && qGray(Pixel) <= 176;
}

struct InkStats {
    int Count = 0;
    int InBetween = 0;
    QRect Bounds;
};

// Ink and edge greys within Area of an image.
InkStats InkIn(const QImage& Image, const QRect& Area)
{
    InkStats stats;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb pixel = Image.pixel(x, y);
            if (IsInk(pixel)) {
                ++stats.Count;
                stats.Bounds |= QRect(x, y, 1, 1);
            } else if (IsInBetween(pixel)) {
                ++stats.InBetween;
            }
        }
    return stats;
}

// The caption as the window was designed: drawn unscaled in the control's
// font, black on white.
InkStats DesignInk(const QWidget* Control, const QString& Caption, int Flags)
{
    QImage design(Control->size(), QImage::Format_RGB32);
    design.fill(Qt::white);
    QPainter painter(&design);
    painter.setFont(Control->font());
    painter.setPen(Qt::black);
    painter.drawText(design.rect(), Flags, Caption);
    painter.end();
    return InkIn(design, design.rect());
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void thePictureIsShownPixelForPixel();
    void drawingOnThePictureShowsIt();
    void gridLinesAreAtTheScreensResolution_data();
    void gridLinesAreAtTheScreensResolution();
    void labelsAreSharp_data();
    void labelsAreSharp();
    void theBodyRunsDownTheTunnelBand_data();
    void theBodyRunsDownTheTunnelBand();
    void captionsAreEnlargedWithHardEdges_data();
    void captionsAreEnlargedWithHardEdges();
    void laidOutTextUsesAScalableFace();
    void atOneAndAHalf();
};

// Every screen pixel over the picture shows the pixel under its centre of
// the picture's form for this screen: no smoothing, and the picture's grid
// is the window's grid, which the body is placed on. At twice the resolution
// that is the picture drawn at twice its size, one of its pixels to each
// screen pixel; at other scales the picture itself, enlarged.
void TestHighDpi::thePictureIsShownPixelForPixel()
{
    testing::Program program;
    TForm1* form = program.Main();
    form->GravityY1->hide();
    const QImage screen = Rendering(form);
    QCOMPARE(form->Image1->Picture().size(), QSize(440, 440));
    const QImage picture = PlanetPicture(PictureScale());
    QCOMPARE(picture.size(), QSize(440, 440) * PictureScale());

    const QRectF area = OnScreen(QRectF(PanelInWindow + PictureInPanel, QSizeF(440, 440)));
    int wrong = 0;
    for (int y = int(std::ceil(area.top())); y < int(area.bottom()); ++y)
        for (int x = int(std::ceil(area.left())); x < int(area.right()); ++x) {
            // A centre that falls on the seam between two picture pixels may
            // show either of them.
            const QPointF at = (QPointF(x + 0.5, y + 0.5) - area.topLeft()) * PictureScale() / Scale();
            bool shown = false;
            for (double dx : {-0.01, 0.01})
                for (double dy : {-0.01, 0.01}) {
                    const QPoint source(int(std::floor(at.x() + dx)), int(std::floor(at.y() + dy)));
                    if (picture.rect().contains(source) && picture.pixel(source) == screen.pixel(x, y))
                        shown = true;
                }
            wrong += shown ? 0 : 1;
        }
    QCOMPARE(wrong, 0);
}

// What the canvas draws is in the picture only, not in its form at twice the
// resolution: from then on the screen shows the picture with the drawing.
void TestHighDpi::drawingOnThePictureShowsIt()
{
    testing::Program program;
    TForm1* form = program.Main();
    form->GravityY1->hide();
    Rendering(form); // the form at twice the resolution is shown first
    form->Image1->Canvas()->SetPixels(100, 300, tk::clRed);
    const QImage screen = Rendering(form);
    const QRectF pixel = OnScreen(QRectF(PanelInWindow + PictureInPanel + QPoint(100, 300), QSizeF(1, 1)));
    const QRgb shown = screen.pixel(pixel.center().toPoint());
    QVERIFY2(shown == qRgb(255, 0, 0), qPrintable(QColor(shown).name()));
}

void TestHighDpi::gridLinesAreAtTheScreensResolution_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("crossesThePlanet");
    QTest::newRow("column 15") << 15 << true << false;
    QTest::newRow("row 15") << 15 << false << false;
    QTest::newRow("column 47") << 47 << true << true;
    QTest::newRow("column 141") << 141 << true << true;
    QTest::newRow("column 298") << 298 << true << true;
    QTest::newRow("row 94") << 94 << false << true;
    QTest::newRow("row 345") << 345 << false << true;
}

// A dotted grid line of the picture's column c takes the screen's columns 2c
// and 2c + 1, a dot on every odd picture pixel along it, and shows the
// picture drawn at twice the size: over the planet the two screen columns
// differ where the photograph beneath them does, which a doubled picture
// pixel never would.
void TestHighDpi::gridLinesAreAtTheScreensResolution()
{
    if (Scale() != 2)
        QSKIP("a screen of twice the resolution only");
    QFETCH(int, line);
    QFETCH(bool, vertical);
    QFETCH(bool, crossesThePlanet);

    testing::Program program;
    program.Main()->GravityY1->hide();
    const QImage screen = Rendering(program.Main());
    const QImage twice = PlanetPicture(2);
    const auto on = [vertical](int across, int along) { return vertical ? QPoint(across, along) : QPoint(along, across); };

    int unlike = 0;
    for (int along = 1; along < 439; ++along)
        for (int device = 2 * along; device <= 2 * along + 1; ++device) {
            const QPoint first = on(2 * line, device);
            const QPoint second = on(2 * line + 1, device);
            for (QPoint p : {first, second})
                QVERIFY2(screen.pixel(PictureOnScreen + p) == twice.pixel(p),
                         qPrintable(QStringLiteral("picture pixel %1, %2").arg(p.x()).arg(p.y())));
            unlike += screen.pixel(PictureOnScreen + first) != screen.pixel(PictureOnScreen + second);
            if (!crossesThePlanet && !CrossesALine(along)) {
                // Over the background: the dots' grey on both columns, or none.
                const bool dot = along % 2 == 1;
                for (QPoint p : {first, second})
                    QVERIFY2((qGray(screen.pixel(PictureOnScreen + p)) >= 50) == dot,
                             qPrintable(QStringLiteral("picture pixel %1, %2").arg(p.x()).arg(p.y())));
            }
        }
    if (crossesThePlanet)
        QVERIFY2(unlike >= 40, qPrintable(QStringLiteral("the two columns differ on %1 rows").arg(unlike)));
}

void TestHighDpi::labelsAreSharp_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("6000km") << 31;
    QTest::newRow("1000km") << 188;
    QTest::newRow("0") << 219;
    QTest::newRow("-1000km") << 251;
    QTest::newRow("-6000km") << 408;
}

// The picture's labels on a screen of twice the resolution are letters of a
// face twice as large: they cover the same place as the picture's own labels
// enlarged, but differ from them pixel by pixel.
void TestHighDpi::labelsAreSharp()
{
    if (Scale() != 2)
        QSKIP("a screen of twice the resolution only");
    QFETCH(int, row);

    testing::Program program;
    program.Main()->GravityY1->hide();
    const QImage screen = Rendering(program.Main());
    const QImage enlarged = PlanetPicture(1).scaled(880, 880, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto white = [](QRgb p) { return qRed(p) >= 240 && qGreen(p) >= 240 && qBlue(p) >= 240; };

    // The labels keep to the picture's columns 190 to 245 and to three rows
    // either side of their line.
    const QRect label(QPoint(2 * 190, 2 * (row - 3)), QPoint(2 * 245 + 1, 2 * (row + 3) + 1));
    QRect shownInk, enlargedInk;
    int differing = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const bool shown = white(screen.pixel(PictureOnScreen + QPoint(x, y)));
            const bool old = white(enlarged.pixel(x, y));
            differing += shown != old;
            if (shown)
                shownInk |= QRect(x, y, 1, 1);
            if (old)
                enlargedInk |= QRect(x, y, 1, 1);
        }
    QVERIFY(!enlargedInk.isEmpty());
    QCOMPARE(shownInk, enlargedInk);
    QVERIFY2(differing >= 8, qPrintable(QStringLiteral("%1 pixels differ from the enlarged label").arg(differing)));
}

void TestHighDpi::theBodyRunsDownTheTunnelBand_data()
{
    QTest::addColumn<double>("heightKm");
    QTest::addColumn<int>("pictureRow");

    // Where the picture shows each height: the planet's top edge, and the
    // lines of the labels "6000km", "0" and "-6000km".
    QTest::newRow("start at the surface") << EarthRadiusKm << 20;
    QTest::newRow("6000km") << 6000.0 << 31;
    QTest::newRow("centre mark") << 0.0 << 219;
    QTest::newRow("-6000km") << -6000.0 << 408;
}

// The body is found as the pixels its exclusive-or figure changes. Its
// outline is black, which exclusive-or leaves unchanged, so what shows is
// its white inside, one pixel in from its bounds.
void TestHighDpi::theBodyRunsDownTheTunnelBand()
{
    QFETCH(double, heightKm);
    QFETCH(int, pictureRow);

    testing::Program program;
    TForm1* form = program.Main();
    // The tick nearest to when the closed form first reaches the height.
    const int ticks = int(std::lround(std::acos(heightKm / EarthRadiusKm) / Omega / SecondsPerTick));
    if (ticks > 0) {
        form->APauseExecute(qApp);
        testing::Tick(ticks);
    }
    const QImage withBody = Rendering(form);
    form->GravityY1->hide();
    const QRect body = DifferenceBounds(withBody, Rendering(form));
    QVERIFY(!body.isEmpty());

    // Exactly where the body stands, scaled; a scaled edge may round either
    // way by one screen pixel.
    const QRect bounds = form->GravityY1->geometry().adjusted(1, 1, -1, -1).translated(PanelInWindow);
    const QRectF expected = OnScreen(bounds);
    QVERIFY2(std::abs(body.left() - expected.left()) <= 1 && std::abs(body.right() + 1 - expected.right()) <= 1
                 && std::abs(body.top() - expected.top()) <= 1
                 && std::abs(body.bottom() + 1 - expected.bottom()) <= 1,
             qPrintable(QStringLiteral("body on screen columns %1 to %2, rows %3 to %4")
                            .arg(body.left()).arg(body.right()).arg(body.top()).arg(body.bottom())));

    // Inside the tunnel band, columns 214 to 228 of the panel.
    const QRectF band = OnScreen(QRectF(PanelInWindow.x() + 214, 0, 15, 1));
    QVERIFY(body.left() >= std::floor(band.left()) && body.right() < std::ceil(band.right()));

    // Level with its height in the picture: within the 2 pixels the picture
    // allows, the row by which the shape's placement, truncated, puts its
    // middle above its centre, and however far the tick left the body from
    // the height, at 32 km per pixel.
    const double middle = (body.top() + body.bottom() + 1) / 2.0 / Scale() - PanelInWindow.y();
    const double line = PictureInPanel.y() + pictureRow + 0.5;
    const double tolerance = 2 + 1 + std::abs(form->GravityY1->Y() / 1000 - heightKm) / 32;
    QVERIFY2(std::abs(middle - line) <= tolerance,
             qPrintable(QStringLiteral("body's middle on panel row %1, the picture's line on %2")
                            .arg(middle)
                            .arg(line)));
}

void TestHighDpi::captionsAreEnlargedWithHardEdges_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("flags");

    const int label = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("readout") << QStringLiteral("LabelY") << label;
    QTest::newRow("static label") << QStringLiteral("Label10") << label;
    QTest::newRow("speed button") << QStringLiteral("BStart") << int(Qt::AlignCenter);
    QTest::newRow("push button") << QStringLiteral("Button1") << int(Qt::AlignCenter);
}

// Where Qt lays the text out itself, the bitmap font would keep its unscaled
// glyphs with scaled spacing; those controls take a scalable face instead.
void TestHighDpi::laidOutTextUsesAScalableFace()
{
    testing::Program program;
    const QList<QWidget*> controls{program.Main()->EInterval, program.Main()->ETimeScale,
                                   program.Main()->EHeight,
                                   Form2->findChild<QWidget*>(QStringLiteral("RichEdit4")),
                                   Form2->findChild<QWidget*>(QStringLiteral("RichEdit5"))};
    for (QWidget* control : controls) {
        QVERIFY(control);
        const QFontInfo face(control->font());
        QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()),
                 qPrintable(control->objectName() + ": " + face.family()));
    }
}

// The caption covers the scale squared as many screen pixels as it covers
// unscaled, in the same place, and has no grey edges. A bitmap font drawn
// by Qt on a scaled screen keeps its unscaled glyphs and only spreads them.
void TestHighDpi::captionsAreEnlargedWithHardEdges()
{
    QFETCH(QString, control);
    QFETCH(int, flags);

    testing::Program program;
    auto* widget = program.Main()->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QString caption = widget->property("text").toString();
    QVERIFY(!caption.isEmpty());

    const InkStats design = DesignInk(widget, caption, flags);
    const QImage screen = Rendering(widget);
    const InkStats shown = InkIn(screen, screen.rect());
    const int edgeGreys = InkIn(screen, shown.Bounds).InBetween;
    // At a fractional scale a one-pixel stroke covers one or two screen
    // pixels, so the count is only about the scale squared.
    const double area = Scale() * Scale();
    QVERIFY2(std::abs(shown.Count - area * design.Count) <= 0.2 * area * design.Count,
             qPrintable(QStringLiteral("%1 ink pixels on the screen, %2 unscaled")
                            .arg(shown.Count).arg(design.Count)));
    QVERIFY(std::abs(shown.Bounds.width() - Scale() * design.Bounds.width()) <= Scale());
    QVERIFY(std::abs(shown.Bounds.height() - Scale() * design.Bounds.height()) <= Scale());
    QVERIFY(std::abs(shown.Bounds.left() - Scale() * design.Bounds.left()) <= Scale());
    QVERIFY(std::abs(shown.Bounds.top() - Scale() * design.Bounds.top()) <= Scale());
    QVERIFY2(edgeGreys <= shown.Count / 20, qPrintable(QStringLiteral("%1 grey edge pixels").arg(edgeGreys)));
}

// The same checks on a screen scaled by one and a half, where screen and
// picture pixels no longer line up one to one.
void TestHighDpi::atOneAndAHalf()
{
    if (Scale() != 2)
        QSKIP("this run is the one at another scale");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(run.waitForFinished(300000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

int main(int argc, char** argv)
{
    // Qt reads the scale factor once, when the application starts.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
