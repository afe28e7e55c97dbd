// SPDX-License-Identifier: GPL-3.0-or-later
// The shape control: bounds, colours, hints and what it draws over its
// parent, exclusive-or mode included, over the planet picture too.

#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <utility>

namespace {

constexpr int kSize = 15;
constexpr int kShapeLeft = 9;
constexpr int kShapeTop = 6;

// A picture whose every pixel differs from its neighbours and from its
// inverse, so that both a shift and an inversion show.
QImage MakePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(20 + 7 * x, 30 + 6 * y, 80 + 3 * (x + y)));
    return picture;
}

QRgb Inverted(QRgb pixel)
{
    return qRgb(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel));
}

// A parent holding a picture with a shape over it, as the main window holds
// its body over the planet.
struct Scene {
    QWidget parent;
    QLabel* picture;
    tk::TShape* shape;
    QImage image;

    Scene()
        : picture(new QLabel(&parent))
        , shape(new tk::TShape(&parent))
        , image(MakePicture(32, 26))
    {
        parent.resize(image.size());
        picture->setGeometry(0, 0, image.width(), image.height());
        picture->setPixmap(QPixmap::fromImage(image));
        shape->SetBounds(kShapeLeft, kShapeTop, kSize, kSize);
        shape->raise();
    }

    QImage Render() { return parent.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The main window's planet panel: the picture as the window loads it, at
// its place in the panel, and the body over it as the window sets it up, a
// white ellipse with a black outline in exclusive-or mode.
struct PlanetScene {
    static constexpr int PictureLeft = 2;
    static constexpr int PictureTop = 2;

    QWidget panel;
    tk::TImage* picture;
    tk::TShape* body;
    bool loaded = false; // the picture came from the program's resources

    PlanetScene(int BodyLeft, int BodyTop)
        : picture(new tk::TImage(&panel))
        , body(new tk::TShape(&panel))
    {
        panel.resize(444, 444);
        picture->SetBounds(PictureLeft, PictureTop, 440, 440);
        picture->SetAutoSize(true);
        loaded = picture->LoadFromResource(QStringLiteral(":/planet.png"));
        body->SetBounds(BodyLeft, BodyTop, kSize, kSize);
        body->SetShape(tk::stEllipse);
        body->SetPenMode(tk::pmXor);
        body->SetBrushColor(tk::clWhite);
        body->SetPenColor(tk::clBlack);
        body->raise();
    }

    // What the panel shows over the picture's place.
    QImage Render()
    {
        return panel.grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(PictureLeft, PictureTop, picture->Width(), picture->Height());
    }
};

// Where a pixel centre lies relative to the ellipse inscribed in a shape at
// Left, Top: below 1 inside, above 1 outside.
double EllipseDistance(int x, int y, int Left = kShapeLeft, int Top = kShapeTop)
{
    const double half = kSize / 2.0;
    const double dx = (x - Left + 0.5 - half) / half;
    const double dy = (y - Top + 0.5 - half) / half;
    return dx * dx + dy * dy;
}

// How the body drawn by exclusive-or at Left, Top over `Beneath` must show:
// well inside, the white fill inverts the picture; outside the ellipse, its
// bounds' corners included, the picture is unchanged; on the rim the black
// outline leaves the pixel as it is or inverted. Returns how many pixels
// are inverted, or -1 with the first pixel that breaks the rule in Wrong.
int XorInvertedPixels(const QImage& Shown, const QImage& Beneath, int Left, int Top, QPoint& Wrong)
{
    int inverted = 0;
    for (int y = 0; y < Shown.height(); ++y)
        for (int x = 0; x < Shown.width(); ++x) {
            const QRgb beneath = Beneath.pixel(x, y);
            const QRgb pixel = Shown.pixel(x, y);
            const double distance = EllipseDistance(x, y, Left, Top);
            const bool right = distance < 0.7   ? pixel == Inverted(beneath)
                               : distance > 1.1 ? pixel == beneath
                                                : pixel == beneath || pixel == Inverted(beneath);
            if (!right) {
                Wrong = QPoint(x, y);
                return -1;
            }
            inverted += distance < 0.7 ? 1 : 0;
        }
    return inverted;
}

QByteArray Place(QPoint Point)
{
    return QByteArray::number(Point.x()) + ", " + QByteArray::number(Point.y());
}

// Keeps a magnified copy of a rendered picture when the test fails, in a
// folder of its own; on success nothing is written.
class FailureSnapshot {
public:
    FailureSnapshot(QImage Picture, const char* Name)
        : FPicture(std::move(Picture))
        , FName(QString::fromLatin1(Name))
    {
    }

    ~FailureSnapshot()
    {
        if (!QTest::currentTestFailed())
            return;
        QTemporaryDir folder;
        if (!folder.isValid())
            return;
        folder.setAutoRemove(false);
        const QString path = folder.filePath(FName + QStringLiteral(".png"));
        FPicture.scaled(FPicture.size() * 10).save(path);
        qInfo("The picture shown is kept in %s", qPrintable(path));
    }

private:
    QImage FPicture;
    QString FName;
};

} // namespace

class TestShape : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void bounds();
    void colours_data();
    void colours();
    void systemColoursComeFromThePalette();
    void hintIsTheToolTipWhileShown();
    void copyModeDrawsFigureInsideBounds_data();
    void copyModeDrawsFigureInsideBounds();
    void clearBrushShowsOnlyTheOutline();
    void xorEllipseInvertsThePictureBeneath();
    void xorSurvivesRepaintsAndMoves();
    void xorBodyOverThePlanetPicture_data();
    void xorBodyOverThePlanetPicture();
    void drawnByThePictureShowsAsItPaintsItself_data();
    void drawnByThePictureShowsAsItPaintsItself();
};

void TestShape::defaults()
{
    tk::TShape shape;
    QCOMPARE(shape.Shape(), tk::stRectangle);
    QCOMPARE(shape.BrushColor(), tk::clWhite);
    QCOMPARE(shape.BrushStyle(), tk::bsSolid);
    QCOMPARE(shape.PenColor(), tk::clBlack);
    QCOMPARE(shape.PenWidth(), 1);
    QCOMPARE(shape.PenMode(), tk::pmCopy);
    QCOMPARE(shape.ShowHint(), false);
    QCOMPARE(shape.ParentShowHint(), true);
    QVERIFY(!shape.autoFillBackground());
    QVERIFY(shape.testAttribute(Qt::WA_NoSystemBackground));
}

void TestShape::bounds()
{
    QWidget parent;
    tk::TShape shape(&parent);
    shape.SetBounds(1, 2, 3, 4);
    shape.SetLeft(215);
    shape.SetTop(214);
    shape.SetWidth(15);
    shape.SetHeight(16);
    QCOMPARE(shape.geometry(), QRect(215, 214, 15, 16));
    QCOMPARE(shape.Left(), 215);
    QCOMPARE(shape.Top(), 214);
    QCOMPARE(shape.Width(), 15);
    QCOMPARE(shape.Height(), 16);

    // A negative size reads back as written and shows as nothing.
    shape.SetWidth(-3);
    QCOMPARE(shape.Width(), -3);
    QCOMPARE(shape.width(), 0);
}

void TestShape::colours_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("red in the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("blue in the third byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    QTest::newRow("the fourth byte is not a colour") << 0x12345678 << QColor(0x78, 0x56, 0x34);
}

void TestShape::colours()
{
    QFETCH(int, stored);
    QFETCH(QColor, painted);
    QCOMPARE(tk::ToQColor(stored), painted);
    QCOMPARE(tk::FromQColor(painted), stored & 0xFFFFFF);
}

void TestShape::systemColoursComeFromThePalette()
{
    const QPalette palette = QGuiApplication::palette();
    QCOMPARE(tk::ToQColor(tk::clBtnFace), palette.color(QPalette::Button));
    QCOMPARE(tk::ToQColor(tk::clWindow), palette.color(QPalette::Base));
    QCOMPARE(tk::ToQColor(tk::clHighlight), palette.color(QPalette::Highlight));
    QCOMPARE(tk::clBtnFace, static_cast<std::int32_t>(0x8000000F));
}

void TestShape::hintIsTheToolTipWhileShown()
{
    tk::TShape shape;
    shape.SetHint(QStringLiteral("Тело"));
    QCOMPARE(shape.toolTip(), QString());
    shape.SetShowHint(true);
    QCOMPARE(shape.toolTip(), QStringLiteral("Тело"));
    QCOMPARE(shape.ParentShowHint(), false);
    shape.SetShowHint(false);
    QCOMPARE(shape.toolTip(), QString());
}

void TestShape::copyModeDrawsFigureInsideBounds_data()
{
    QTest::addColumn<int>("figure");
    QTest::newRow("rectangle") << int(tk::stRectangle);
    QTest::newRow("ellipse") << int(tk::stEllipse);
}

void TestShape::copyModeDrawsFigureInsideBounds()
{
    QFETCH(int, figure);
    Scene scene;
    scene.shape->SetShape(tk::TShapeType(figure));
    scene.shape->SetPenColor(tk::clRed);
    scene.shape->SetBrushColor(0x00FF00);
    const QImage shown = scene.Render();
    const int middle = kSize / 2;
    const int right = kShapeLeft + kSize - 1;
    const int bottom = kShapeTop + kSize - 1;

    // The outline touches all four edges of the bounds, and no further.
    QCOMPARE(shown.pixel(kShapeLeft + middle, kShapeTop), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(kShapeLeft + middle, bottom), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(kShapeLeft, kShapeTop + middle), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(right, kShapeTop + middle), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(right + 1, kShapeTop + middle), scene.image.pixel(right + 1, kShapeTop + middle));
    QCOMPARE(shown.pixel(kShapeLeft + middle, kShapeTop + middle), qRgb(0, 255, 0));

    // The corners outside an ellipse show the picture.
    const QRgb corner = shown.pixel(kShapeLeft, kShapeTop);
    if (figure == tk::stEllipse)
        QCOMPARE(corner, scene.image.pixel(kShapeLeft, kShapeTop));
    else
        QCOMPARE(corner, qRgb(255, 0, 0));
}

void TestShape::clearBrushShowsOnlyTheOutline()
{
    Scene scene;
    scene.shape->SetBrushStyle(tk::bsClear);
    const QImage shown = scene.Render();
    const int x = kShapeLeft + kSize / 2;
    const int y = kShapeTop + kSize / 2;
    QCOMPARE(shown.pixel(x, y), scene.image.pixel(x, y));
    QCOMPARE(shown.pixel(kShapeLeft, kShapeTop), qRgb(0, 0, 0));
}

void TestShape::xorEllipseInvertsThePictureBeneath()
{
    Scene scene;
    scene.shape->SetShape(tk::stEllipse);
    scene.shape->SetPenMode(tk::pmXor);
    const QImage shown = scene.Render();
    const FailureSnapshot snapshot(shown, "body-xor");

    QPoint wrong;
    const int inverted = XorInvertedPixels(shown, scene.image, kShapeLeft, kShapeTop, wrong);
    QVERIFY2(inverted >= 0, Place(wrong).constData());
    QVERIFY(inverted > 0);
}

void TestShape::xorSurvivesRepaintsAndMoves()
{
    // What the window really shows comes from its backing store, which Qt
    // updates piecemeal: a redraw that did not first restore the picture
    // beneath would cancel the inversion, a move would leave a trail.
    Scene scene;
    scene.shape->SetShape(tk::stEllipse);
    scene.shape->SetPenMode(tk::pmXor);
    scene.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.parent));
    scene.shape->Repaint();
    scene.shape->Repaint();
    scene.shape->SetLeft(kShapeLeft + 3);
    scene.shape->Repaint();
    scene.shape->SetTop(kShapeTop + 2);
    scene.shape->SetBrushColor(tk::clWhite);
    QCoreApplication::processEvents();

    const QImage onScreen = scene.parent.screen()->grabWindow(scene.parent.winId())
                                .toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = scene.Render();
    QCOMPARE(onScreen.size(), expected.size());
    QCOMPARE(onScreen, expected);
    const int middle = kSize / 2;
    QCOMPARE(onScreen.pixel(kShapeLeft + 3 + middle, kShapeTop + 2 + middle),
        Inverted(scene.image.pixel(kShapeLeft + 3 + middle, kShapeTop + 2 + middle)));
    QCOMPARE(onScreen.pixel(kShapeLeft + 1, kShapeTop + middle),
        scene.image.pixel(kShapeLeft + 1, kShapeTop + middle));
}

void TestShape::xorBodyOverThePlanetPicture_data()
{
    // The body's place in the panel, the picture starting at 2, 2.
    QTest::addColumn<QPoint>("place");
    QTest::newRow("the centre") << QPoint(214, 214);
    QTest::newRow("near the top of the tunnel") << QPoint(214, 22);
    QTest::newRow("over the label on row 94") << QPoint(214, 89);
    QTest::newRow("across the rim of the disc") << QPoint(410, 212);
}

void TestShape::xorBodyOverThePlanetPicture()
{
    QFETCH(QPoint, place);
    PlanetScene scene(place.x(), place.y());
    QVERIFY(scene.loaded);
    const QImage planet = QImage(QStringLiteral(":/planet.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(planet.size(), QSize(440, 440));
    QCOMPARE(scene.picture->Picture().convertToFormat(QImage::Format_RGB32), planet);

    const QImage shown = scene.Render();
    const FailureSnapshot snapshot(shown, "body-over-planet");
    QCOMPARE(shown.size(), planet.size());
    const int left = place.x() - PlanetScene::PictureLeft;
    const int top = place.y() - PlanetScene::PictureTop;
    QPoint wrong;
    const int inverted = XorInvertedPixels(shown, planet, left, top, wrong);
    QVERIFY2(inverted >= 0, Place(wrong).constData());
    QVERIFY(inverted > 50);

    // Drawn a second time over what it drew, the body gives the picture back.
    scene.picture->SetPicture(shown);
    QCOMPARE(scene.Render(), planet);
}

// A live page's ball: a picture with a shape over it, the shape drawn by
// the picture or painting itself.
struct PaintCount : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

struct PageScene {
    QWidget page;
    tk::TImage* picture;
    tk::TShape* ball;

    PageScene(bool DrawnByPicture, tk::TPenMode Mode)
        : picture(new tk::TImage(&page))
        , ball(new tk::TShape(&page))
    {
        page.resize(60, 50);
        picture->SetBounds(6, 8, 40, 30);
        picture->SetPicture(MakePicture(40, 30));
        ball->SetShape(tk::stEllipse);
        ball->SetPenMode(Mode);
        ball->SetBrushColor(tk::clWhite);
        ball->SetPenColor(tk::clBlack);
        ball->SetBounds(10, 12, 9, 9);
        ball->raise();
        if (DrawnByPicture)
            ball->SetDrawnBy(picture);
    }
    QImage OnScreen()
    {
        return page.screen()->grabWindow(page.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

void TestShape::drawnByThePictureShowsAsItPaintsItself_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("copy") << int(tk::pmCopy);
    QTest::newRow("exclusive-or") << int(tk::pmXor);
}

void TestShape::drawnByThePictureShowsAsItPaintsItself()
{
    // What the window shows, from its backing store: a move that did not
    // repaint the old place would leave a trail, one that did not repaint
    // the new one would show no ball.
    QFETCH(int, mode);
    PageScene drawn(true, tk::TPenMode(mode));
    PageScene painting(false, tk::TPenMode(mode));
    for (PageScene* scene : {&drawn, &painting}) {
        scene->page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene->page));
    }
    PaintCount paints;
    drawn.ball->installEventFilter(&paints);
    // Within the picture, across its edges, and back, as a ball at a pole.
    const QPoint places[] = {{14, 14}, {15, 16}, {30, 20}, {37, 29}, {20, 4}, {20, 9}, {2, 20}, {40, 33}, {12, 12}};
    for (const QPoint place : places) {
        paints.Paints = 0;
        for (PageScene* scene : {&drawn, &painting})
            scene->ball->SetBounds(place.x(), place.y(), 9, 9);
        QCoreApplication::processEvents();
        QCOMPARE(drawn.OnScreen(), painting.OnScreen());
        // Its place as a control, for the mouse and a screen reader, stays
        // where it is drawn.
        QCOMPARE(drawn.ball->geometry(), QRect(place, QSize(9, 9)));
        QVERIFY(drawn.ball->isVisible());
        const bool within = drawn.picture->geometry().contains(drawn.ball->geometry());
        QCOMPARE(drawn.ball->DrawnByPicture(), within);
        // Drawn by the picture, it is left out of the picture's repaints.
        if (within)
            QCOMPARE(paints.Paints, 0);
    }
}

QTEST_MAIN(TestShape)
#include "test_shape.moc"
