// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's page "Падение - сравнение": the two balls of the
// live view at given model times and start heights, the numbers of its text
// in the locale's form at every start height, the facts it quotes, its
// graphs' scales and first dots, its colours, the balls' state texts, a new
// start height, and how the page follows the main window's ticks while it
// shows and does nothing while it is hidden.

#include "earth/form1.h"
#include "infos/fallpage.h"
#include "infos/fallpage_graphs.h"
#include "infos/form2.h"
#include "physics/gravity_field.h"
#include "plot/foblabels.h"
#include "support/colour.h"
#include "support/layer_gravity.h"
#include "support/modal.h"
#include "support/page_text.h"
#include "support/picture_text.h"
#include "support/program.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/rounding.h"
#include "toolkit/shape.h"

#include <QHash>
#include <QLocale>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <array>

// The program's texts and pictures, compiled in as one resource bundle.
static void WithdrawTheProgramsResources() { Q_CLEANUP_RESOURCE(earthtunnel_resources); }
static void RestoreTheProgramsResources() { Q_INIT_RESOURCE(earthtunnel_resources); }
#include <cmath>

using testing::Fixed;
using testing::ShowsText;

namespace {

// Opens the information window with "Дополнительно" and clicks the page's tab.
void OpenThePage()
{
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
}

TFallPage* Page()
{
    return Form2->FallPage;
}

// A ball's centre, in the view picture's pixels.
QPoint BallCentre(tk::TShape* Ball)
{
    return Ball->geometry().center() - Page()->ImageTunnels->pos() + QPoint(1, 1) / 2;
}

// The tunnel's rows in the ball's column: where it is white in the
// picture, the first and the last of them its poles.
QPair<int, int> Poles(int Column)
{
    const QImage& picture = Page()->ImageTunnels->Picture();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        if ((picture.pixel(Column, y) | 0xFF000000u) == qRgb(255, 255, 255)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return {top, bottom};
}

// Where along its tunnel a ball is, from 0 at the start pole to 1 at the far one.
double WayDown(tk::TShape* Ball)
{
    const QPoint centre = BallCentre(Ball);
    const auto [top, bottom] = Poles(centre.x());
    return double(centre.y() - top) / (bottom - top);
}

// Puts the body at the model time T after a start at the height: a restart
// there, then one tick of T.
void RunTo(TForm1* f, double HeightKm, double T)
{
    testing::Commit(f->EHeight, testing::Local(QString::number(HeightKm)));
    QTest::keyClick(f, Qt::Key_P);
    f->GravityY1->SetDeltaTime(T);
    testing::Tick();
}

// The model times of the cases, from the start height.
double TimeOf(const QString& When, double HeightKm)
{
    const TFallPair falls(HeightKm * 1000);
    if (When == "layered transit")
        return falls.Layered.TransitTime();
    if (When == "uniform transit")
        return falls.Uniform.TransitTime();
    if (When == "uniform quarter")
        return falls.Uniform.Period() / 4;
    if (When == "uniform half")
        return falls.Uniform.Period() / 2;
    if (When == "uniform three quarters")
        return falls.Uniform.Period() * 3 / 4;
    return When.toDouble();
}

QString LineStarting(const QString& Start)
{
    return testing::LineStarting(*Page()->RichEditFall, Start);
}

QStringList Cells(const QString& Start)
{
    return testing::Cells(*Page()->RichEditFall, Start);
}

// The page's box sets tab stops every 24 pixels.
int CellColumn(const QString& Line, int Cell)
{
    return testing::CellColumn(*Page()->RichEditFall, Line, Cell, 24);
}

// A colour as a protanope or a deuteranope sees it (Machado, Oliveira and
// Fernandes 2009, full dichromacy, on linear RGB), in sRGB 0..255.
using TMatrix = std::array<std::array<double, 3>, 3>;
const TMatrix Protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
const TMatrix Deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                            {-0.011820, 0.042940, 0.968881}}};
std::array<double, 3> Simulated(QRgb Colour, const TMatrix& M)
{
    using testing::LinearChannel;
    const std::array<double, 3> rgb{LinearChannel(qRed(Colour)), LinearChannel(qGreen(Colour)),
                                    LinearChannel(qBlue(Colour))};
    std::array<double, 3> seen{};
    for (int i = 0; i < 3; ++i) {
        const double c = std::clamp(M[i][0] * rgb[0] + M[i][1] * rgb[1] + M[i][2] * rgb[2], 0.0, 1.0);
        seen[i] = 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
    }
    return seen;
}
double SimulatedDistance(QRgb A, QRgb B, const TMatrix& M)
{
    const auto a = Simulated(A, M);
    const auto b = Simulated(B, M);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The significant digits of a number text: no sign, separator, exponent or
// leading zeros.
int SignificantDigits(QString Text)
{
    Text = Text.section(QLatin1Char('E'), 0, 0).remove(QLatin1Char('-')).remove(QLocale::system().decimalPoint());
    while (Text.startsWith(QLatin1Char('0')))
        Text.remove(0, 1);
    return int(Text.size());
}

bool IsCurveColour(QRgb Pixel)
{
    const QRgb opaque = Pixel | 0xFF000000u;
    return opaque == UniformCurveColour || opaque == LayeredCurveColour;
}

// A line of the program's font: the graphs keep one free of curves at the
// top, for the axes' names, and one at the bottom, for the argument's numbers.
int TextLine()
{
    return QFontMetrics(tk::TFont().QtFont()).height();
}

// The row of the value V (in the plot's units) in a graph H pixels high
// whose curves run from Y0 to Y1 between those lines.
int RowOf(double V, double Y0, double Y1, int H)
{
    const int h = H - 2 * TextLine();
    // Halves to even, as every picture of the program rounds.
    const double ky = h / (Y1 - Y0);
    return TextLine() + tk::Round32(h - (V - Y0) * ky);
}

// The paints of each control, and where each was.
struct TPaintLog : QObject {
    QHash<QObject*, QRegion> Painted;
    QHash<QObject*, int> Paints;
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Paints[Watched];
            Painted[Watched] += static_cast<QPaintEvent*>(Event)->region();
        }
        return false;
    }
};

} // namespace

class TestFallPage : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void theSixthPageIsBuiltWhenFirstShown()
    {
        tk::TPageControl* control = Form2->PageControl1;
        QCOMPARE(control->PageCount(), 7);
        QCOMPARE(control->Pages(5), Form2->TabSheet6);
        QCOMPARE(Form2->TabSheet6->Caption(), QStringLiteral("Падение - сравнение"));
        QCOMPARE(Form2->TabSheet6->accessibleName(), QStringLiteral("Падение - сравнение"));
        testing::Tick(3);
        QVERIFY(!Page()->Built());
        QVERIFY(!Page()->Falls());
        OpenThePage();
        QVERIFY(Page()->Built());
        QCOMPARE(Page()->Falls()->StartHeight, f->GravityY1->MaxY());
    }

    // A page text the build left out shows in the error box when the page
    // is first shown, and leaves the page unbuilt, not half built: shown
    // again once the text is there, it is built whole.
    void aFailedBuildIsTriedAgainWhole()
    {
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        WithdrawTheProgramsResources();
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        Form2->PageControl1->SetActivePage(Form2->TabSheet6);
        RestoreTheProgramsResources();
        QVERIFY(box.shown);
        QVERIFY2(box.text.contains(QStringLiteral("acceleration.txt")), qPrintable(box.text));
        QVERIFY(!Page()->Built());

        Form2->PageControl1->SetActivePage(Form2->TabSheet1);
        Form2->PageControl1->SetActivePage(Form2->TabSheet6);
        QVERIFY(Page()->Built());
        QVERIFY(Page()->ifunGravity->isVisible());
        QVERIFY(Page()->ShapeUniformBall->isVisible());
        QCOMPARE(Form2->TabSheet6->findChildren<tk::TImage*>(QStringLiteral("ImageTunnels")).size(), 1);
    }

    void everyControlHasItsNameAndASpokenName()
    {
        OpenThePage();
        for (QWidget* control : Form2->TabSheet6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!control->objectName().isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY(control->isVisible());
            QVERIFY2(Form2->TabSheet6->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        QCOMPARE(Page()->ImageTunnels->objectName(), QStringLiteral("ImageTunnels"));
        QCOMPARE(Page()->RichEditFall->objectName(), QStringLiteral("RichEditFall"));
        // The balls speak their distance from the centre.
        QCOMPARE(Page()->ShapeUniformBall->accessibleDescription(), QStringLiteral("6370 км от центра"));
    }

    void ballsAtTheModelTime_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<QString>("when");
        QTest::addColumn<double>("uniformWay");
        QTest::addColumn<double>("layeredWay");
        // From 0, the start pole, to 1, the far one; -1: behind the other
        // ball (or on its way back), -2: ahead of it, within the tunnel.
        QTest::newRow("surface, start") << 6370.0 << "0" << 0.0 << 0.0;
        QTest::newRow("surface, layered across") << 6370.0 << "layered transit" << -1.0 << 1.0;
        QTest::newRow("surface, uniform quarter") << 6370.0 << "uniform quarter" << 0.5 << -2.0;
        QTest::newRow("surface, uniform across") << 6370.0 << "uniform transit" << 1.0 << -1.0;
        QTest::newRow("surface, a period later") << 6370.0 << "5066.5" << 0.0 << -2.0;
        QTest::newRow("half way, start") << 3185.0 << "0" << 0.25 << 0.25;
        QTest::newRow("half way, layered across") << 3185.0 << "layered transit" << -1.0 << 0.75;
        QTest::newRow("half way, uniform across") << 3185.0 << "uniform transit" << 0.75 << -1.0;
    }
    void ballsAtTheModelTime()
    {
        QFETCH(double, heightKm);
        QFETCH(QString, when);
        QFETCH(double, uniformWay);
        QFETCH(double, layeredWay);
        OpenThePage();
        f->Timer1->SetEnabled(false); // only our ticks
        RunTo(f, heightKm, TimeOf(when, heightKm));
        const double uniform = WayDown(Page()->ShapeUniformBall);
        const double layered = WayDown(Page()->ShapeLayeredBall);
        // A pixel and a half of the 72 from pole to pole.
        constexpr double pixel = 1.5 / 72;
        if (uniformWay >= 0)
            QVERIFY2(std::abs(uniform - uniformWay) <= pixel, qPrintable(QString::number(uniform)));
        if (layeredWay >= 0)
            QVERIFY2(std::abs(layered - layeredWay) <= pixel, qPrintable(QString::number(layered)));
        // The ball not at its mark, against the other.
        if (uniformWay == -1)
            QVERIFY(uniform > 0 && uniform < layered);
        if (layeredWay == -1)
            QVERIFY(layered > 0 && layered < uniform);
        if (layeredWay == -2)
            QVERIFY(layered > uniform && layered < 1);
    }

    void theTextGivesBothFallsInTheLocalesForm()
    {
        OpenThePage();
        const TFallPair falls(f->GravityY1->MaxY());
        // Under constant gravity from the surface: 2 sqrt(2R/g), sqrt(2gR).
        const double R = 6370e3;
        const double g = phys::EarthGravity().Acceleration(R);
        QCOMPARE(Cells("Пролёт"), (QStringList{"Пролёт, мин", Fixed(falls.Uniform.TransitTime() / 60),
                                                Fixed(falls.Layered.TransitTime() / 60),
                                                Fixed(2 * std::sqrt(2 * R / g) / 60)}));
        QCOMPARE(Cells("Период"), (QStringList{"Период, мин", Fixed(falls.Uniform.Period() / 60),
                                                Fixed(falls.Layered.Period() / 60),
                                                Fixed(4 * std::sqrt(2 * R / g) / 60)}));
        QCOMPARE(Cells("Скорость"), (QStringList{"Скорость в центре, км/с", Fixed(falls.Uniform.TopSpeed() / 1000),
                                                  Fixed(falls.Layered.TopSpeed() / 1000),
                                                  Fixed(std::sqrt(2 * g * R) / 1000)}));
        // The numbers stand in three columns under their falls' names.
        const QString header = Page()->RichEditFall->Lines().at(1);
        QCOMPARE(header.split(QLatin1Char('\t'), Qt::SkipEmptyParts),
                 (QStringList{"Однородная", "Слоистая", "Пост. g"}));
        for (const char* row : {"Пролёт", "Период", "Скорость", "g на", "Ср. плотность", "Масса"})
            for (int cell : {1, 2, 3})
                QCOMPARE(CellColumn(LineStarting(row), cell), CellColumn(header, cell - 1));
        // Pole to pole from the surface: 42.22 min through the uniform planet.
        QVERIFY(LineStarting("Пролёт").contains(testing::Local("42.22")));
        QVERIFY(!LineStarting("     Шары отпущены без начальной скорости в 6370 км от центра Земли").isEmpty());
        QVERIFY(Page()->RichEditFall->isReadOnly());
    }

    void aNewStartHeightGivesANewTable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("heightKm");
        QTest::newRow("3185") << "3185" << 3185.0;
        QTest::newRow("1000") << "1000" << 1000.0;
        QTest::newRow("a fraction") << testing::Local("100.5") << 100.5;
        QTest::newRow("a metre") << testing::Local("0.001") << 0.001;
        QTest::newRow("next to nothing") << "1E-300" << 1e-300;
    }
    void aNewStartHeightGivesANewTable()
    {
        QFETCH(QString, typed);
        QFETCH(double, heightKm);
        OpenThePage();
        const QString surfacePeriod = LineStarting("Период");
        testing::Commit(f->EHeight, typed);
        QCOMPARE(Page()->Falls()->StartHeight, heightKm * 1000);
        const phys::TLayeredFall layered(heightKm * 1000);
        QVERIFY(LineStarting("Период") != surfacePeriod);
        QCOMPARE(Cells("Период").at(2), Fixed(layered.Period() / 60));
        // The uniform planet's period stays what it was.
        QCOMPARE(Cells("Период").at(1), surfacePeriod.split(QLatin1Char('\t'), Qt::SkipEmptyParts).at(1));
    }

    void aHiddenPageWaitsForTheNextShowing()
    {
        OpenThePage();
        Form2->PageControl1->SetActivePage(Form2->TabSheet5);
        testing::Commit(f->EHeight, QStringLiteral("3185"));
        QCOMPARE(Page()->Falls()->StartHeight, 6370000.0);
        Form2->PageControl1->SetActivePage(Form2->TabSheet6);
        QCOMPARE(Page()->Falls()->StartHeight, 3185000.0);
    }

    void followsTheTicksWhileShown()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        QList<int> rows;
        // 40 ticks of 30 s: near the surface the uniform planet pulls a
        // little harder, deeper down the layered Earth much harder.
        for (int tick = 0; tick < 40; ++tick) {
            testing::Tick();
            rows << BallCentre(Page()->ShapeLayeredBall).y();
        }
        // Falling: down the tunnel tick by tick, the layered ball ahead.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i] >= rows[i - 1]);
        QVERIFY(rows.last() > rows.first());
        QVERIFY(WayDown(Page()->ShapeLayeredBall) > WayDown(Page()->ShapeUniformBall));
        // The mark on y(t) moves with the time.
        const int markBefore = Page()->ShapeNow->x();
        testing::Tick(10);
        QVERIFY(Page()->ShapeNow->x() > markBefore);
    }

    // A tick repaints each picture within the rectangles round where its
    // ball or mark was and is, and nothing else of the page but the state
    // texts when they change.
    void aTickRepaintsOnlyWhatMoved()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(5);
        QTest::qWait(20);
        TPaintLog log;
        const QList<QWidget*> controls = Form2->TabSheet6->findChildren<QWidget*>();
        for (QWidget* control : controls)
            control->installEventFilter(&log);
        const QList<QPair<tk::TImage*, tk::TShape*>> marks{
            {Page()->ImageTunnels, Page()->ShapeUniformBall}, {Page()->ImageTunnels, Page()->ShapeLayeredBall},
            {Page()->ifunMotion, Page()->ShapeNow}, {Page()->ifunMotion, Page()->ShapeLayeredNow}};
        QHash<QObject*, QRegion> moved;
        for (int tick = 0; tick < 10; ++tick) {
            QList<QRect> before;
            for (const auto& [picture, mark] : marks)
                before << mark->geometry();
            testing::Tick();
            for (int i = 0; i < marks.size(); ++i)
                moved[marks[i].first] += before[i].united(marks[i].second->geometry()).translated(-marks[i].first->pos());
        }
        QTest::qWait(20);
        // Each beneath its picture: a control over the repainted place would
        // have Qt repaint it from the window down.
        const QObjectList stacking = Form2->TabSheet6->children();
        for (const auto& [picture, mark] : marks)
            QVERIFY2(mark->DrawnByPicture() && stacking.indexOf(mark) < stacking.indexOf(picture),
                     qPrintable(mark->objectName()));
        for (tk::TImage* picture : {Page()->ImageTunnels, Page()->ifunMotion}) {
            QVERIFY2(log.Paints.value(picture) > 0, qPrintable(picture->objectName()));
            QVERIFY2((log.Painted.value(picture) - moved.value(picture)).isEmpty(), qPrintable(picture->objectName()));
        }
        for (QWidget* control : controls)
            if (!moved.contains(control) && control != Page()->LabelUniformState && control != Page()->LabelLayeredState)
                QVERIFY2(log.Paints.value(control) == 0, qPrintable(control->objectName()));
    }

    // On the screen each mark is its round figure over the graph: its
    // corners show the graph's pixels, whatever the mark covered before.
    void theMarksCornersShowTheGraph()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        const QImage& graph = Page()->ifunMotion->Picture();
        const QPoint origin = Page()->ifunMotion->mapTo(Form2, QPoint());
        const QList<tk::TShape*> marks{Page()->ShapeNow, Page()->ShapeLayeredNow};
        int seen = 0;
        for (int tick = 0; tick < 40; ++tick) {
            testing::Tick();
            QTest::qWait(0);
            const QImage shown = Form2->screen()->grabWindow(Form2->winId()).toImage();
            QList<QRect> places;
            for (tk::TShape* mark : marks)
                places << mark->geometry().translated(-Page()->ifunMotion->pos());
            for (const QRect& place : places) {
                QCOMPARE(shown.pixel(origin + place.center()) | 0xFF000000u, MarkColour);
                // Also where it stands out of the graph, at a period's ends.
                for (const QPoint corner : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
                    if (graph.rect().contains(corner) && std::none_of(places.begin(), places.end(),
                                     [&](const QRect& Other) { return Other != place && Other.contains(corner); })) {
                        QCOMPARE(QColor(shown.pixel(origin + corner)), QColor(graph.pixel(corner)));
                        ++seen;
                    }
            }
        }
        QVERIFY(seen > 100);
    }

    void standsStillWhileHidden()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        const QRect ball = Page()->ShapeLayeredBall->geometry();
        const QRect mark = Page()->ShapeNow->geometry();
        Form2->hide();
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(20);
        QCOMPARE(Page()->ShapeLayeredBall->geometry(), ball);
        QCOMPARE(Page()->ShapeNow->geometry(), mark);
        // Shown again, it is at the present time at once.
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(Page()->ShapeLayeredBall->geometry() != ball);
    }

    void pauseAndRestartDriveBothBalls()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(30);
        QTest::keyClick(f, Qt::Key_P);
        const QRect paused = Page()->ShapeUniformBall->geometry();
        testing::Tick(5);
        QCOMPARE(Page()->ShapeUniformBall->geometry(), paused);
        f->ARestartExecute(f);
        QVERIFY(std::abs(WayDown(Page()->ShapeUniformBall)) <= 0.02);
        QVERIFY(std::abs(WayDown(Page()->ShapeLayeredBall)) <= 0.02);
    }

    void gravityGraphMarksTheTable()
    {
        const QList<TTableGravity> table = AccelerationTable();
        QCOMPARE(table.size(), 14);
        QCOMPARE(table.first().Depth, 0.0);
        QCOMPARE(table.first().Acceleration, 9.81);
        QCOMPARE(table[7].Depth, 2900000.0);
        QCOMPARE(table[7].Acceleration, 10.40);
        OpenThePage();
        // Each row's cross is black at its centre in the layered curve.
        const QImage& curve = Page()->ifunGravity->Picture();
        const double kx = curve.width() / 6371000.0;
        for (const TTableGravity& row : table) {
            const QPoint p(qRound((6371000.0 - row.Depth) * kx), RowOf(row.Acceleration, 0, 12, curve.height()));
            if (curve.rect().contains(p) && p != QPoint(0, curve.height() - 1))
                QVERIFY2(qGray(curve.pixel(p)) == 0, qPrintable(QString::number(row.Depth)));
        }
    }

    void theTextFollowsTheStartHeight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownHeight");
        QTest::addColumn<QString>("speedUnit");
        QTest::addColumn<QString>("why");
        // From the surface, the constant-gravity fall is shown; below, a dash.
        QTest::newRow("surface") << "6370" << "6370 км" << "км/с" << "до другого полюса";
        QTest::newRow("mantle") << "3185" << "3185 км" << "км/с" << "до точки напротив";
        QTest::newRow("outer core") << "2000" << "2000 км" << "км/с" << "до точки напротив";
        QTest::newRow("inner core") << "1000" << "1000 км" << "км/с" << "внутреннего ядра";
        QTest::newRow("100 km") << "100" << "100 км" << "м/с" << "внутреннего ядра";
        QTest::newRow("a fraction") << testing::Local("100.5") << testing::Local("100.5") + " км" << "м/с"
                                    << "внутреннего ядра";
        QTest::newRow("1 km") << "1" << "1 км" << "м/с" << "внутреннего ядра";
        QTest::newRow("half a km") << testing::Local("0.5") << "500 м" << "м/с" << "внутреннего ядра";
        QTest::newRow("a metre") << testing::Local("0.001") << "1 м" << "м/с" << "внутреннего ядра";
        QTest::newRow("a millimetre") << "1E-6" << testing::Local("0.001") + " м" << "м/с" << "внутреннего ядра";
        QTest::newRow("next to nothing") << "1E-300" << "1E-297 м" << "м/с" << "внутреннего ядра";
        // Below the normal doubles the height holds fewer digits than typed.
        QTest::newRow("the smallest accepted") << "1E-318" << testing::Local("1.00") + "E-315 м" << "м/с"
                                               << "внутреннего ядра";
    }
    void theTextFollowsTheStartHeight()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shownHeight);
        QFETCH(QString, speedUnit);
        QFETCH(QString, why);
        OpenThePage();
        testing::Commit(f->EHeight, typed);
        const QString text = Page()->RichEditFall->Lines().join(QLatin1Char('\n'));
        QVERIFY2(Page()->RichEditFall->Lines().first().startsWith(
                     "     Шары отпущены без начальной скорости в " + shownHeight + " от центра Земли"),
                 qPrintable(Page()->RichEditFall->Lines().first()));
        // The distance from the centre is no height above the surface.
        QVERIFY(!text.contains("высот"));
        QVERIFY2(text.contains(why), qPrintable(text));
        const bool surface = why == "до другого полюса";
        // A ball that starts inside the Earth has no other pole to reach.
        QCOMPARE(text.contains("другого полюса"), surface);
        if (why == "внутреннего ядра") {
            // The small swing in the centre's density, 4/3 pi G rho with rho about 17 000.
            QVERIFY(text.contains(testing::Local("47.67") + " мин"));
            // Grouped by the locale, whose non-breaking space the box gives back as a space.
            const QString group = QLocale::system().groupSeparator().replace(QChar(0xA0), QLatin1Char(' '));
            QVERIFY2(text.contains("17" + group + "000 кг/м³"), qPrintable(text));
        }
        // Every speed with three significant digits at least, in one unit.
        const QStringList speeds = Cells("Скорость");
        QCOMPARE(speeds.first(), "Скорость в центре, " + speedUnit);
        const TFallPair& falls = *Page()->Falls();
        const double divisor = speedUnit == "км/с" ? 1000 : 1;
        for (const auto& [cell, speed] : {std::pair{1, falls.Uniform.TopSpeed()}, std::pair{2, falls.Layered.TopSpeed()}}) {
            QVERIFY2(SignificantDigits(speeds.at(cell)) >= 3, qPrintable(speeds.at(cell)));
            if (speed > 1e-300) {
                bool read = false;
                const double shown = QLocale::system().toDouble(speeds.at(cell), &read);
                QVERIFY2(read, qPrintable(speeds.at(cell)));
                QVERIFY2(std::abs(shown - speed / divisor) <= 0.005 * speed / divisor, qPrintable(speeds.at(cell)));
            }
        }
        QCOMPARE(text.contains("только для старта с поверхности."), !surface);
        // All of it shows: the box has no scroll bars.
        tk::TRichEdit* box = Page()->RichEditFall;
        int lines = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        QVERIFY2(lines * box->fontMetrics().lineSpacing() <= box->viewport()->height(), qPrintable(QString::number(lines)));
        // The constant-gravity model applies to a start at the surface alone.
        for (const char* row : {"Пролёт", "Период", "Скорость"})
            QCOMPARE(Cells(row).at(3) == "-", !surface);
    }

    void theFactsATeacherQuotes()
    {
        OpenThePage();
        QCOMPARE(Cells("g на поверхности"), (QStringList{"g на поверхности, м/с²", testing::Local("9.80"),
                                                           testing::Local("9.75"), testing::Local("9.75")}));
        QCOMPARE(Cells("Ср. плотность"), (QStringList{"Ср. плотность, кг/м³", "5505", "5481", "-"}));
        QCOMPARE(Cells("Масса"), (QStringList{"Масса, 10²⁴ кг", testing::Local("5.96"), testing::Local("5.93"), "-"}));
        const QString text = Page()->RichEditFall->Lines().join(QLatin1Char(' '));
        QVERIFY(!text.contains("множител"));
        QVERIFY(text.contains("пролёт около 38 мин (A. R. Klotz, Am. J. Phys. 83, 231, 2015)"));
        QVERIFY(text.contains("Пост. g - ускорение " + testing::Local("9.75") + " м/с² всюду к центру, пролёт 2·√(2R/g)."));
    }

    void theMotionScaleFollowsTheStartHeight_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("top");
        QTest::newRow("surface") << 6370.0 << "тыс. км" << 8.0;
        QTest::newRow("1000 km") << 1000.0 << "тыс. км" << 1.2;
        QTest::newRow("100 km") << 100.0 << "км" << 120.0;
        QTest::newRow("1 km") << 1.0 << "км" << 1.2;
        QTest::newRow("a metre") << 0.001 << "м" << 1.2;
        QTest::newRow("a micrometre") << 1e-9 << "мкм" << 1.2;
        QTest::newRow("next to nothing") << 1e-300 << "10⁻²⁹⁷ м" << 1.2;
    }
    void theMotionScaleFollowsTheStartHeight()
    {
        QFETCH(double, heightKm);
        QFETCH(QString, unit);
        QFETCH(double, top);
        OpenThePage();
        testing::Commit(f->EHeight, testing::Local(QString::number(heightKm)));
        const TLengthScale scale = MotionScale(heightKm * 1000);
        QCOMPARE(scale.Name, unit);
        QVERIFY(std::abs(scale.Top - top) <= 1e-9 * top);
        // The swing fills most of the graph: its top within the top fifth.
        QVERIFY(heightKm * 1000 / scale.Unit > 0.6 * scale.Top);
        const QImage& graph = Page()->ifunMotion->Picture();
        const int H = graph.height();
        const QFontMetrics metrics(tk::TFont().QtFont());
        // The value axis's name at the top, its half-way labels under their lines.
        const QString name = "y, " + unit;
        QVERIFY(ShowsText(graph, {1, 0}, name));
        QVERIFY(ShowsText(graph, {graph.width() - 2 - metrics.horizontalAdvance("t, мин"), 0}, "t, мин"));
        QVERIFY(ShowsText(graph, {1, RowOf(top / 2, -top, top, H)}, FobValueLabel(top / 2)));
        QVERIFY(ShowsText(graph, {1, RowOf(-top / 2, -top, top, H)}, FobValueLabel(-top / 2)));
        // The time's labels every 20 minutes, left of their lines, along the bottom.
        const double period = Page()->Falls()->Uniform.Period();
        for (const double minutes : {20.0, 40.0, 60.0, 80.0}) {
            const QString label = FobArgumentLabel(minutes);
            const int column = qRound(minutes * 60 * graph.width() / period);
            QVERIFY2(ShowsText(graph, {column - 2 - metrics.horizontalAdvance(label), H - TextLine()}, label),
                     qPrintable(label));
        }
    }

    void theGravityGraphHasItsScale()
    {
        OpenThePage();
        const QImage& graph = Page()->ifunGravity->Picture();
        const int H = graph.height();
        const QFontMetrics metrics(tk::TFont().QtFont());
        QVERIFY(ShowsText(graph, {1, 0}, "g, м/с²"));
        for (const double g : {4.0, 8.0})
            QVERIFY(ShowsText(graph, {1, RowOf(g, 0, 12, H)}, FobValueLabel(g)));
        for (const double r : {2.0, 4.0, 6.0}) {
            const QString label = FobArgumentLabel(r);
            const int column = qRound(r * 1e6 * graph.width() / 6370e3);
            QVERIFY(ShowsText(graph, {column - 2 - metrics.horizontalAdvance(label), H - TextLine()}, label));
        }
        // The legend names every line in words.
        QVERIFY(Page()->ImageLegend->isVisible());
        QCOMPARE(Page()->ImageLegend->accessibleName(), FallLegendText());
    }

    void eachCurveStartsWhereItsFallStarts_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::newRow("surface") << 6370.0;
        QTest::newRow("1000 km") << 1000.0;
        QTest::newRow("100 km") << 100.0;
        QTest::newRow("1 km") << 1.0;
        QTest::newRow("a metre") << 0.001;
    }
    void eachCurveStartsWhereItsFallStarts()
    {
        QFETCH(double, heightKm);
        OpenThePage();
        testing::Commit(f->EHeight, testing::Local(QString::number(heightKm)));
        const TLengthScale scale = MotionScale(heightKm * 1000);
        const QImage& graph = Page()->ifunMotion->Picture();
        const int startRow = RowOf(heightKm * 1000 / scale.Unit, -scale.Top, scale.Top, graph.height());
        // The first column's dots: both falls start at rest at the top of their swing.
        QList<int> rows;
        for (int y = 0; y < graph.height(); ++y)
            if (IsCurveColour(graph.pixel(0, y)))
                rows << y;
        QCOMPARE(rows, QList<int>{startRow});
        QVERIFY(IsCurveColour(graph.pixel(1, startRow)) || IsCurveColour(graph.pixel(1, startRow + 1)));
    }

    void coloursStandOutForEveryReader()
    {
        OpenThePage();
        // The balls and the mark are drawn in the colours measured here.
        for (tk::TShape* mark : {Page()->ShapeUniformBall, Page()->ShapeLayeredBall})
            QCOMPARE(mark->BrushColor(), tk::FromQColor(QColor(BallColour)));
        QCOMPARE(Page()->ShapeNow->BrushColor(), tk::FromQColor(QColor(MarkColour)));
        // 3 : 1 at least against all they pass over.
        for (const QRgb behind : PlanetBackgroundColours())
            QVERIFY2(testing::Contrast(BallColour, behind) >= 3, qPrintable(QString::number(behind, 16)));
        for (const QRgb behind : GraphBackgroundColours())
            QVERIFY2(testing::Contrast(MarkColour, behind) >= 3, qPrintable(QString::number(behind, 16)));
        // The planets are painted in the colours measured: every pixel
        // beside the tunnel, where a ball's rim lies, is one of them or the outline.
        const QImage& view = Page()->ImageTunnels->Picture();
        const QList<QRgb> behind = PlanetBackgroundColours();
        for (tk::TShape* ball : {Page()->ShapeUniformBall, Page()->ShapeLayeredBall}) {
            const int column = ball->geometry().center().x() - Page()->ImageTunnels->x() + 4;
            int painted = 0;
            for (int y = 0; y < view.height(); ++y)
                painted += behind.contains(view.pixel(column, y) | 0xFF000000u);
            QVERIFY(painted > 60);
        }
        // The two curves and the mark stay apart when red and green are not told apart.
        for (const TMatrix* vision : {&Protanopia, &Deuteranopia})
            for (const auto& [a, b] : {std::pair{UniformCurveColour, LayeredCurveColour},
                                       std::pair{UniformCurveColour, MarkColour},
                                       std::pair{LayeredCurveColour, MarkColour}})
                QVERIFY(SimulatedDistance(a, b, *vision) >= 100);
        // The graphs draw their curves in them.
        int uniform = 0;
        int layered = 0;
        const QImage& graph = Page()->ifunMotion->Picture();
        for (int y = 0; y < graph.height(); ++y)
            for (int x = 0; x < graph.width(); ++x) {
                uniform += (graph.pixel(x, y) | 0xFF000000u) == UniformCurveColour;
                layered += (graph.pixel(x, y) | 0xFF000000u) == LayeredCurveColour;
            }
        QVERIFY(uniform > graph.width() / 2 && layered > graph.width() / 2);
    }

    void eachBallShowsItsState_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("uniformState");
        // Each quantity named, with the main window's signs: y up from the
        // centre, v and a along it. At the start: the start, at rest, the
        // pull there towards the centre.
        QTest::newRow("surface, start") << 6370.0 << "0"
                                        << "y = 6370 км, v = 0 м/с\na = -" + testing::Local("9.80") + " м/с²";
        // Through the centre, falling: no pull, the top speed downwards.
        QTest::newRow("surface, centre") << 6370.0 << "uniform quarter"
                                         << "y = 0 км, v = -" + testing::Local("7.90") + " км/с\na = "
                                                + testing::Local("0.00") + " м/с²";
        // At the far pole the pull is upwards, towards the centre.
        QTest::newRow("surface, far pole") << 6370.0 << "uniform half"
                                           << "y = -6370 км, v = 0 м/с\na = " + testing::Local("9.80") + " м/с²";
        QTest::newRow("surface, on the way back") << 6370.0 << "uniform three quarters"
                                                  << "y = 0 км, v = " + testing::Local("7.90") + " км/с\na = "
                                                         + testing::Local("0.00") + " м/с²";
        // Below 1 km/s in m/s.
        QTest::newRow("surface, a minute in") << 6370.0 << "60"
                                              << "y = 6352 км, v = -587 м/с\na = -" + testing::Local("9.77") + " м/с²";
        QTest::newRow("a metre, start") << 0.001 << "0"
                                        << "y = " + testing::Local("1.00") + " м, v = " + testing::Local("0.00000")
                                               + " м/с\na = -" + testing::Local("1.54") + "E-6 м/с²";
        // In exponent form, each state still within its planet's half.
        QTest::newRow("the smallest accepted, start") << 1e-318 << "0"
                                                      << "y = " + testing::Local("1.00") + "E-315 м, v = 0 м/с\na = -"
                                                             + testing::Local("1.54") + "E-321 м/с²";
    }
    void eachBallShowsItsState()
    {
        QFETCH(double, heightKm);
        QFETCH(QString, when);
        QFETCH(QString, uniformState);
        OpenThePage();
        f->Timer1->SetEnabled(false);
        RunTo(f, heightKm, TimeOf(when, heightKm));
        // A few times a second at most; the last state shows once the motion stops.
        QTRY_COMPARE(Page()->LabelUniformState->Caption(), uniformState);
        // A screen reader hears the distance as the label shows it.
        QCOMPARE(Page()->ShapeUniformBall->accessibleDescription(),
                 uniformState.section(", v", 0, 0).mid(4).remove(QRegularExpression("^-")) + " от центра");
        QVERIFY(Page()->LabelLayeredState->isVisible());
        // At the start the layered ball feels a pull too, however close to the centre.
        if (when == "0")
            QVERIFY2(!Page()->LabelLayeredState->Caption().section('\n', 1).startsWith(testing::Local("0.00")),
                     qPrintable(Page()->LabelLayeredState->Caption()));
        QVERIFY(Page()->LabelLayeredState->geometry().left() > Page()->LabelUniformState->geometry().right());
    }

    // The layered ball's state tells the pull of the layered Earth where the
    // ball is, from its density layers: below the mantle stronger than at the
    // surface, where the uniform planet's halves.
    void theLayeredBallShowsTheLayeredPull_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<double>("time");
        QTest::newRow("surface, start") << 6370.0 << 0.0;
        QTest::newRow("surface, 10 min") << 6370.0 << 600.0;
        QTest::newRow("the core's edge, start") << 3470.0 << 0.0;
        QTest::newRow("half way, 15 min") << 3185.0 << 900.0;
        QTest::newRow("the inner core, start") << 1000.0 << 0.0;
    }
    void theLayeredBallShowsTheLayeredPull()
    {
        QFETCH(double, heightKm);
        QFETCH(double, time);
        OpenThePage();
        f->Timer1->SetEnabled(false);
        RunTo(f, heightKm, time);
        const double distance = std::abs(TFallPair(heightKm * 1000).Layered.At(time).Y);
        const double g = testing::LayerTableGravity(distance);
        // The second line: "a = ", the pull in m/s^2 to two decimals, signed
        // as the main window signs it.
        const auto shown = [] {
            const QString line = Page()->LabelLayeredState->Caption().section(QLatin1Char('\n'), 1);
            bool number = false;
            const double value = QLocale::system().toDouble(line.section(QLatin1Char(' '), 2, 2), &number);
            return number && line.startsWith(QStringLiteral("a = ")) && line.endsWith(QStringLiteral(" м/с²"))
                ? std::abs(value)
                : -1.0;
        };
        QTRY_VERIFY2(std::abs(shown() - g) <= 0.005 + 1e-9,
                     qPrintable(Page()->LabelLayeredState->Caption() + " against " + QString::number(g)));
    }

    void theLastStateShowsAfterABurstOfTicks()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(25);
        QTest::keyClick(f, Qt::Key_P);
        const TFallPair& falls = *Page()->Falls();
        const phys::TMotionState now = falls.Layered.At(f->GravityY1->Time());
        const QString distance = "y = " + QString::number(qRound(now.Y / 1000)) + " км, ";
        QTRY_VERIFY2(Page()->LabelLayeredState->Caption().startsWith(distance),
                     qPrintable(Page()->LabelLayeredState->Caption()));
        QVERIFY(Page()->LabelLayeredState->Caption().contains("v = " + Fixed(now.V / 1000) + " км/с"));
    }

    // Each ball's mark on y(t) stands on its own curve at its own time
    // within its own period: the two falls repeat at different periods.
    void eachBallsMarkIsOnItsOwnCurve_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<double>("minutes");
        // From the surface at 105.5 min the layered ball is at -4755 km,
        // where a mark at the uniform ball's time would show -1119 km.
        QTest::newRow("surface, 105.5 min") << 6370.0 << 105.5;
        QTest::newRow("surface, three periods on") << 6370.0 << 3 * 84.44 + 30;
        QTest::newRow("5000 km, 200 min") << 5000.0 << 200.0;
        QTest::newRow("inner core, 500 min") << 1000.0 << 500.0;
    }
    void eachBallsMarkIsOnItsOwnCurve()
    {
        QFETCH(double, heightKm);
        QFETCH(double, minutes);
        OpenThePage();
        f->Timer1->SetEnabled(false);
        RunTo(f, heightKm, minutes * 60);
        const double t = f->GravityY1->Time();
        const TFallPair& falls = *Page()->Falls();
        const TLengthScale scale = MotionScale(heightKm * 1000);
        const QImage& graph = Page()->ifunMotion->Picture();
        const double uniformPeriod = falls.Uniform.Period();
        if (minutes == 105.5)
            QVERIFY(std::abs(falls.Layered.At(t).Y - -4755e3) < 1e3);
        const struct {
            tk::TShape* Mark;
            double Period;
            double Y;
            QRgb Colour;
        } marks[] = {{Page()->ShapeNow, uniformPeriod, falls.Uniform.At(t).Y, UniformCurveColour},
                     {Page()->ShapeLayeredNow, falls.Layered.Period(), falls.Layered.At(t).Y, LayeredCurveColour}};
        for (const auto& m : marks) {
            const QPoint centre = m.Mark->geometry().center() - Page()->ifunMotion->pos();
            const int column = std::min(qRound(std::fmod(t, m.Period) * graph.width() / uniformPeriod), graph.width() - 1);
            const int row = RowOf(m.Y / scale.Unit, -scale.Top, scale.Top, graph.height());
            QVERIFY2(std::abs(centre.x() - column) <= 1 && std::abs(centre.y() - row) <= 1,
                     qPrintable(QStringLiteral("%1 at %2,%3, its ball at %4,%5")
                                    .arg(m.Mark->objectName())
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(column)
                                    .arg(row)));
            // On its curve as drawn: the curve's colour within a pixel or two.
            bool onCurve = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const QPoint p = centre + QPoint(dx, dy);
                    onCurve |= graph.rect().contains(p) && (graph.pixel(p) | 0xFF000000u) == m.Colour;
                }
            QVERIFY2(onCurve, qPrintable(m.Mark->objectName()));
        }
    }

    // Where each fall turns, at its top and its bottom, its curve shows:
    // no number or name of the scale is drawn over it.
    void noLabelHidesATurningPoint_data()
    {
        QTest::addColumn<double>("heightKm");
        // From 5000 km the layered ball turns at 34.2 min, where "40,0" stood.
        for (const double km : {6370.0, 5000.0, 3185.0, 2000.0, 1000.0, 0.001})
            QTest::newRow(qPrintable(QString::number(km))) << km;
    }
    void noLabelHidesATurningPoint()
    {
        QFETCH(double, heightKm);
        OpenThePage();
        testing::Commit(f->EHeight, testing::Local(QString::number(heightKm)));
        const TFallPair& falls = *Page()->Falls();
        if (heightKm == 5000.0)
            QVERIFY(std::abs(falls.Layered.Period() / 2 / 60 - 34.2) < 0.05);
        const TLengthScale scale = MotionScale(heightKm * 1000);
        const QImage& graph = Page()->ifunMotion->Picture();
        const double shown = falls.Uniform.Period();
        for (const auto& [period, amplitude] : {std::pair{falls.Uniform.Period(), falls.StartHeight},
                                                std::pair{falls.Layered.Period(), falls.Layered.StartHeight()}})
            for (int k = 1; k * period / 2 < shown; ++k) {
                const double y = (k % 2 == 0 ? 1 : -1) * amplitude / scale.Unit;
                const QPoint turn(qRound(k * period / 2 * graph.width() / shown),
                                  RowOf(y, -scale.Top, scale.Top, graph.height()));
                bool seen = false;
                for (int dy = -1; dy <= 1; ++dy)
                    seen |= IsCurveColour(graph.pixel(turn + QPoint(0, dy)));
                QVERIFY2(seen, qPrintable(QStringLiteral("turn %1 at %2,%3").arg(k).arg(turn.x()).arg(turn.y())));
            }
        // The largest pull in the layered Earth, at the core, shows too.
        const QImage& gravity = Page()->ifunGravity->Picture();
        double peak = 0;
        double peakR = 0;
        for (int i = 1; i < 6371; ++i)
            if (const double g = phys::EarthGravity().Acceleration(i * 1000.0); g > peak) {
                peak = g;
                peakR = i * 1000.0;
            }
        const QPoint top(qRound(peakR * gravity.width() / 6371000.0), RowOf(peak, 0, 12, gravity.height()));
        // Beside the table's cross that may stand on it.
        bool seen = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                seen |= (gravity.pixel(top + QPoint(dx, dy)) | 0xFF000000u) == LayeredCurveColour;
        QVERIFY2(seen, qPrintable(QStringLiteral("%1,%2").arg(top.x()).arg(top.y())));
    }

    void theTimeMarkStaysOnTheGraph_data()
    {
        QTest::addColumn<int>("periods");
        QTest::addColumn<double>("phase");
        // The last 0.3 % of a period rounds to the column past the graph.
        QTest::newRow("first, at its end") << 0 << 0.999;
        QTest::newRow("first, in its last 0.3 %") << 0 << 0.9975;
        QTest::newRow("second, at its end") << 1 << 0.9995;
        QTest::newRow("tenth, at its end") << 9 << 0.999;
    }
    void theTimeMarkStaysOnTheGraph()
    {
        QFETCH(int, periods);
        QFETCH(double, phase);
        OpenThePage();
        f->Timer1->SetEnabled(false);
        const double period = TFallPair(6370e3).Uniform.Period();
        RunTo(f, 6370, (periods + phase) * period);
        const QRect graph = Page()->ifunMotion->geometry();
        const QPoint centre = Page()->ShapeNow->geometry().center();
        QVERIFY2(graph.contains(centre), qPrintable(QString::number(centre.x())));
        QCOMPARE(centre.x(), graph.right());
    }
};

QTEST_MAIN(TestFallPage)
#include "test_fall_page.moc"
