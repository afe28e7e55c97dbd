// The main window on a scaled screen, judged by the pixels of its rendering:
// the planet picture is enlarged pixel for pixel, the body runs down the
// picture's tunnel band and passes its labels at the right heights, and the
// captions are enlarged with hard edges. Runs at a scale factor of 2 and
// runs itself once more at 1.5.

#include "support/program.h"

#include "earth/form1.h"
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
    void thePictureIsEnlargedPixelForPixel();
    void theBodyRunsDownTheTunnelBand_data();
    void theBodyRunsDownTheTunnelBand();
    void captionsAreEnlargedWithHardEdges_data();
    void captionsAreEnlargedWithHardEdges();
    void laidOutTextUsesAScalableFace();
    void atOneAndAHalf();
};

// Every screen pixel over the picture shows the picture pixel under its
// centre: no smoothing, and the picture's grid is the window's grid, which
// the body is placed on.
void TestHighDpi::thePictureIsEnlargedPixelForPixel()
{
    testing::Program program;
    TForm1* form = program.Main();
    form->GravityY1->hide();
    const QImage screen = Rendering(form);
    const QImage picture = form->Image1->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(440, 440));

    const QRectF area = OnScreen(QRectF(PanelInWindow + PictureInPanel, QSizeF(440, 440)));
    int wrong = 0;
    for (int y = int(std::ceil(area.top())); y < int(area.bottom()); ++y)
        for (int x = int(std::ceil(area.left())); x < int(area.right()); ++x) {
            // A centre that falls on the seam between two picture pixels may
            // show either of them.
            const QPointF at = (QPointF(x + 0.5, y + 0.5) - area.topLeft()) / Scale();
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
