// SPDX-License-Identifier: GPL-3.0-or-later
// The lab window: opened by "Крупно" on either live page; its graphs'
// cursor and "now" marks tell the models' values; a short tunnel shows
// large; its tables, as the window saves them and as the command line
// prints them, hold the models' numbers; its pictures are written.
#include "ShapeWithScale/gravityy.h"
#include "infos/chord_tunnels.h"
#include "infos/fallpage_text.h"
#include "infos/form2.h"
#include "infos/lab_planets.h"
#include "infos/lab_tables.h"
#include "infos/lab_window.h"
#include "physics/body.h"
#include "plot/chart.h"
#include "support/layer_gravity.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/announcement.h"
#include "toolkit/spoken_state.h"

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

// The numbers of a text in the locale's form, in order.
QList<double> NumbersIn(QString Text)
{
    // U+2212 is the typographic minus; the pattern below knows just the ASCII hyphen, so without
    // this step a negative reading would come out positive.
    Text.replace(QChar(0x2212), QLatin1Char('-'));
    const QChar point = QLocale::system().decimalPoint().at(0);
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    QList<double> numbers;
    for (const QRegularExpressionMatch& m : number.globalMatch(Text)) {
        QString n = m.captured();
        n.replace(point, QLatin1Char('.'));
        numbers << n.toDouble();
    }
    return numbers;
}

// Within half a unit of the last decimal written.
bool Written(double Shown, double Exact, int Decimals)
{
    // With two decimals, 3.14 stands for 3.1449 (off by 0.0049, limit 0.005001) but not for 3.146.
    // The extra 0.0001 of a unit lets a tie round either way, and 1e-12 covers the noise of the
    // double arithmetic once many decimals make the first term tiny.
    return std::abs(Shown - Exact) <= 0.5001 * std::pow(10.0, -Decimals) + 1e-12;
}

// Counts the characters after the first decimal mark: "12,345" has size 6 and its mark at 2, so 6
// - 2 - 1 = 3. A field without a mark, or an empty one, gives 0. It suits plain decimals only,
// since an exponent's characters would be counted as decimals too.
int DecimalsIn(const QString& Field)
{
    const qsizetype at = Field.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    return at < 0 ? 0 : int(Field.size() - at - 1);
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so white gives 1 and black 0.
double Luminance(QColor C)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(C.redF()) + 0.7152 * linear(C.greenF()) + 0.0722 * linear(C.blueF());
}

// The WCAG contrast ratio. The order of the colours does not matter, because the brighter one is
// put on top: white with black gives 1.05 / 0.05 = 21, and two equal colours give 1.
double Contrast(QColor A, QColor B)
{
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A table split into text fields, nothing converted yet. The header is kept apart, so Rows[0] is
// the first line of data.
struct TCsv {
    QStringList Header;
    QList<QStringList> Rows;
};

// Splits without any handling of quotes, so a field that held the separator would fall into two.
// Blank lines are dropped, which keeps the newline at the end of the table from counting as one
// more row.
TCsv ParseCsv(const QString& Text)
{
    // Where the comma is the decimal mark it cannot also part the fields, so the semicolon does.
    // This follows the system locale of the test's own process, and the table has to have been
    // written under the same one.
    const QChar separator = QLocale::system().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    TCsv csv;
    const QStringList lines = Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty text gives an empty table, so the callers' checks on row and header counts fail
    // plainly; first() may not be called on an empty list.
    if (lines.isEmpty())
        return csv;
    csv.Header = lines.first().split(separator);
    for (qsizetype i = 1; i < lines.size(); ++i)
        csv.Rows << lines[i].split(separator);
    return csv;
}

// Takes both decimal marks, which is unambiguous once the line has been split at its separator.
// Exponents are read as well. Text that is no number, the empty field included, gives 0, so
// emptiness has to be tested on the text itself, as RowEquals does.
double Field(const QString& Text)
{
    QString plain = Text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    return plain.toDouble();
}

// Each field of Row equals Exact within the last decimal it shows.
bool RowEquals(const QStringList& Row, const std::vector<double>& Exact)
{
    // Comes first because the loop indexes Row by the positions of Exact.
    if (Row.size() != qsizetype(Exact.size()))
        return false;
    for (std::size_t i = 0; i < Exact.size(); ++i) {
        // NaN stands for "no value here" and is matched by an empty field alone. It needs its own
        // branch: a comparison with NaN is false, so Written could not accept it, and Field would
        // read the empty text as 0.
        if (std::isnan(Exact[i])) {
            if (!Row[qsizetype(i)].isEmpty())
                return false;
        } else if (!Written(Field(Row[qsizetype(i)]), Exact[i], DecimalsIn(Row[qsizetype(i)])))
            return false;
    }
    return true;
}

// The ten values expected in a row of the fall table: the minute, then y, v and a for the uniform,
// the layered and the constant model in turn. The models count in metres and seconds; y and v are
// divided by 1000 to km and km/s, a stays in m/s². Columns 1 to 3, 4 to 6 and 7 to 9 thus belong
// to one model each, an order the closed form test relies on by index.
std::vector<double> FallRow(const TFallPair& Falls, double Minutes)
{
    const double t = Minutes * 60;
    std::vector<double> row{Minutes};
    for (const phys::TMotionState s : {Falls.Uniform.At(t), Falls.Layered.At(t)})
        row.insert(row.end(), {s.Y / 1000, s.V / 1000, s.A});
    // The constant model may be absent. NaN divided by 1000 is still NaN, so RowEquals then asks
    // for three empty fields at the end of the row.
    const double none = std::nan("");
    const phys::TMotionState c = Falls.Constant ? Falls.Constant->At(t) : phys::TMotionState{none, none, none};
    row.insert(row.end(), {c.Y / 1000, c.V / 1000, c.A});
    return row;
}

// The eleven values expected in a row of the tunnel table: the angle, then transit time in minutes
// and greatest depth in km for five tunnels. The straight tunnel has all three models, the fastest
// one the uniform and layered ones alone. The order has to match the written columns, since
// RowEquals compares by position.
std::vector<double> TunnelRow(int Degrees)
{
    const TChordTunnels t(Degrees);
    return {double(Degrees),
            t.StraightUniform.TransitTime() / 60,  t.StraightUniform.DeepestDepth() / 1000,
            t.StraightLayered.TransitTime() / 60,  t.StraightLayered.DeepestDepth() / 1000,
            t.StraightConstant.TransitTime() / 60, t.StraightConstant.DeepestDepth() / 1000,
            t.FastestUniform.TransitTime() / 60,   t.FastestUniform.DeepestDepth() / 1000,
            t.FastestLayered.TransitTime() / 60,   t.FastestLayered.DeepestDepth() / 1000};
}

// The most pixels each watched widget was asked to paint at once.
class TPaintedArea : public QObject {
public:
    // Keyed by the widget's address, which is not followed. A widget that got no paint event has
    // no entry, and value() gives 0 for it.
    QHash<const QObject*, qint64> Most;

    // Put on a widget with installEventFilter, it sees the paint events before the widget does and
    // keeps the largest area, not the sum. One large repaint among many small ones therefore stays
    // visible in the result.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            qint64 area = 0;
            // The rectangles of a QRegion do not overlap, so their areas add up exactly. The
            // bounding rectangle would be far too large when two small spots at opposite corners
            // are painted together.
            for (const QRect& part : static_cast<QPaintEvent*>(Event)->region())
                area += qint64(part.width()) * part.height();
            Most[Watched] = std::max(Most.value(Watched), area);
        }
        // False passes the event on to the widget; true would swallow it and nothing would be
        // painted.
        return false;
    }
};

} // namespace

// The window tests reach the lab through Open, by way of the page's real button, and drive the
// model through the main window's body. The command line tests run the built program as a process
// of its own and compare its output with models computed here.
class TestLabWindow : public testing::ProgramTest {
    Q_OBJECT

    TLabWindow* Open(TLabView View)
    {
        // Failure is reported by a null pointer, which the tests check with QVERIFY: that macro
        // returns without a value and so cannot be used in a function that returns one. Null means
        // that the page did not open, the button is missing or has another caption, or no window
        // came up.
        tk::TTabSheet* page = View == TLabView::Fall ? Form2->TabSheet6 : Form2->TabSheet7;
        if (!testing::OpenInfoPage(page))
            return nullptr;
        auto* button = page->findChild<QPushButton*>(View == TLabView::Fall ? "ButtonLabFall" : "ButtonLabChord");
        if (!button || button->text() != QStringLiteral("Крупно"))
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        TLabWindow* lab = LabWindow();
        // Waits until the window system has shown the window, since the tests go on to move the
        // pointer over it and to compare its pixels. Without a window there is nothing to wait for
        // and the null goes to the caller.
        if (lab && !QTest::qWaitForWindowExposed(lab))
            return nullptr;
        return lab;
    }

    // The pointer moved over the control through its own window, whichever
    // window lies above it on the screen.
    static void PointAt(QWidget* Control, QPoint At)
    {
        // The QWindow overload wants coordinates of the whole window, so the control's own point
        // is mapped first. Qt then finds the control under that point, which has to be laid out
        // and visible by then.
        QTest::mouseMove(Control->window()->windowHandle(), Control->mapTo(Control->window(), At));
    }

    // The body at a model time, as a run of the main window leaves it.
    void SetModelTime(double Seconds)
    {
        // A copy is changed and handed back whole; setting the time on the copy alone would leave
        // the body as it was. The tests read the lab straight after this call without running the
        // event loop, so the lab has to follow SetOscillator at once.
        phys::TTunnelOscillator swing = f->GravityY1->Body().Oscillator();
        swing.SetTime(Seconds);
        f->GravityY1->Body().SetOscillator(swing);
    }

private slots:
    void theButtonOpensTheLabOnItsView_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("fall page") << int(TLabView::Fall);
        QTest::newRow("chord page") << int(TLabView::Chord);
    }

    void theButtonOpensTheLabOnItsView()
    {
        QFETCH(int, view);
        TLabWindow* lab = Open(TLabView(view));
        QVERIFY(lab);
        QVERIFY(lab->isWindow() && lab->isVisible());
        QVERIFY(lab->windowTitle().startsWith(QStringLiteral("Лаборатория")));
        QCOMPARE(int(lab->View()), view);
        QCOMPARE(lab->minimumSize(), QSize(800, 600));
        // The upper limit has to leave room for a full 1920 by 1080 screen, or maximizing would
        // stop short of its edges.
        QVERIFY(lab->maximumWidth() >= 1920 && lab->maximumHeight() >= 1080);
        QVERIFY(lab->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The information window keeps its fixed size.
        QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
    }

    void f11GoesFullScreenAndF11OrEscBack_data()
    {
        QTest::addColumn<int>("back");
        QTest::newRow("F11") << int(Qt::Key_F11);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void f11GoesFullScreenAndF11OrEscBack()
    {
        QFETCH(int, back);
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        QTest::keyClick(lab, Qt::Key_F11);
        // The window system changes the state in its own time, so the test polls for it instead of
        // checking once.
        QTRY_VERIFY(lab->isFullScreen());
        QTest::keyClick(lab, Qt::Key(back));
        QTRY_VERIFY(!lab->isFullScreen());
    }

    // Text grows with the window, and is never below the desktop's size.
    void textScalesWithTheWindow()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        lab->resize(800, 600);
        // Read directly after resize, with no event loop run in between: the scaling has to be
        // finished when resize returns.
        const double small = lab->ChartY->font().pointSizeF();
        lab->resize(1920, 1080);
        const double large = lab->ChartY->font().pointSizeF();
        // Either bound is enough: the application's own font size, with 0.01 point left for
        // rounding, or 9 points.
        QVERIFY(small >= QApplication::font().pointSizeF() - 0.01 || small >= 9);
        // From 800 by 600 to 1920 by 1080 the width grows 2.4 times and the height 1.8 times, so a
        // factor of 1.5 holds whichever side sets the font. Text of 10 points has to reach 15.
        QVERIFY2(large >= small * 1.5, qPrintable(QStringLiteral("%1 -> %2").arg(small).arg(large)));
        QVERIFY(lab->ChartY->width() > 2 * 240);
    }

    // The pointer over y(t): the readout gives each model's y at the time
    // under it, and is the graph's accessible description.
    void theCursorReadsTheModels()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        lab->resize(1400, 900);
        // Lets the layout settle; a plot area read too early would put the pointer at a place
        // computed from another size.
        QCoreApplication::processEvents();
        for (TChart* chart : {lab->ChartY, lab->ChartV, lab->ChartA}) {
            const QRectF plot = chart->PlotArea();
            // The point is cut to whole pixels, so the time expected below is worked out from
            // at.x() and not from the fraction 0.37.
            const QPoint at(int(plot.left() + plot.width() * 0.37), int(plot.center().y()));
            PointAt(chart, at);
            QTRY_VERIFY(chart->CursorArgument().has_value());
            // The time under the pointer, from the axis alone.
            const TChartAxis& axis = chart->ArgumentAxis();
            // With an axis from 0 to 84 on 700 pixels, a pointer 259 pixels from the left edge
            // stands at 259 / 700 * 84 = 31.08 minutes.
            const double minutes = axis.From + (at.x() - plot.left()) / plot.width() * (axis.To - axis.From);
            // The cursor may be off by what one pixel is worth, in the same example 84 / 700 =
            // 0.12 minutes.
            QVERIFY(std::abs(*chart->CursorArgument() - minutes) <= (axis.To - axis.From) / plot.width());
            const QList<double> numbers = NumbersIn(chart->Readout());
            QCOMPARE(numbers.size(), 4); // the time, then the three models
            // The models are asked at the cursor's own time, not at the pointer's. The two may
            // differ by a pixel's worth, which would be more than the readout's rounding allows.
            const double t = *chart->CursorArgument() * 60;
            const TFallPair& falls = *lab->Falls();
            const auto pick = [chart, lab](const phys::TMotionState& S) {
                return chart == lab->ChartY ? S.Y / 1000 : chart == lab->ChartV ? S.V / 1000 : S.A;
            };
            const QString readout = chart->Readout();
            // Takes the text between the uniform model's label and the next space, so that a
            // reading of 12.34 there gives 2. That count is then applied to all three models,
            // which therefore have to be written with equally many decimals.
            const int decimals = DecimalsIn(readout.section(QStringLiteral("однородная: "), 1).section(QLatin1Char(' '), 0, 0));
            QVERIFY2(Written(numbers[1], pick(falls.Uniform.At(t)), decimals), qPrintable(readout));
            QVERIFY2(Written(numbers[2], pick(falls.Layered.At(t)), decimals), qPrintable(readout));
            QVERIFY2(Written(numbers[3], pick(falls.Constant->At(t)), decimals), qPrintable(readout));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(chart);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Description), readout);
            QCOMPARE(spoken->text(QAccessible::Name), chart->Title());
        }
        // The arrow keys move the cursor of the graph with the focus.
        lab->ChartY->setFocus();
        // The cursor was set by the pointer in the loop above. It has to outlast the pointer's
        // move to the other two graphs, because the optional is read here without a check.
        const double before = *lab->ChartY->CursorArgument();
        QTest::keyClick(lab->ChartY, Qt::Key_Right);
        QVERIFY(*lab->ChartY->CursorArgument() > before);
    }

    // Every graph's scales step by 1, 2 or 5 × 10ⁿ, a readable number of
    // steps across, whichever view was shown first and at whatever size.
    void theScalesStepByOneTwoFive()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        lab->resize(1400, 900);
        QCoreApplication::processEvents();
        // The tunnel graphs are first shown now, after the resize, while the fall graphs were
        // shown before it. findChildren below takes in both, hidden or not.
        lab->ShowView(TLabView::Chord);
        QCoreApplication::processEvents();
        for (TChart* chart : lab->findChildren<TChart*>()) {
            for (const auto& [step, span] : {std::pair(chart->ArgumentStep(), chart->ArgumentAxis().To - chart->ArgumentAxis().From),
                                             std::pair(chart->ValueStep(), chart->ValueAxis().To - chart->ValueAxis().From)}) {
                // Divides the step by its power of ten: 0.05 has the logarithm -1.3, floor gives
                // -2, and 0.05 / 0.01 = 5. The 1e-9 keeps a step such as 1000, whose logarithm may
                // come out a hair under 3, from falling into the decade below and giving 10.
                const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
                QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9,
                         qPrintable(chart->objectName() + QStringLiteral(" %1").arg(step)));
                // An axis of 84 minutes with a step of 10 has 8.4 steps and passes; a step of 5
                // would give 16.8 and fail.
                QVERIFY2(span / step >= 2 && span / step <= 12,
                         qPrintable(chart->objectName() + QStringLiteral(" %1 steps").arg(span / step)));
            }
        }
    }

    // The tunnels' graph: the cursor at whole degrees, the tunnels' times there.
    void theTunnelCursorReadsTheTunnels()
    {
        TLabWindow* lab = Open(TLabView::Chord);
        QVERIFY(lab);
        lab->resize(1400, 900);
        QCoreApplication::processEvents();
        TChart* chart = lab->ChartTime;
        const QRectF plot = chart->PlotArea();
        // Two pixels off the middle, so that the cursor has to snap to a whole degree from
        // wherever the pointer happens to be.
        PointAt(chart, QPoint(int(plot.left() + plot.width() * 0.5 + 2), int(plot.center().y())));
        QTRY_VERIFY(chart->CursorArgument().has_value());
        const double degrees = *chart->CursorArgument();
        QCOMPARE(degrees, std::round(degrees));
        const QList<double> numbers = NumbersIn(chart->Readout());
        // The angle and the five tunnels' times. Any other digits in the readout would be counted
        // too and shift the indices used below.
        QCOMPARE(numbers.size(), 6);
        const TChordTunnels t{int(degrees)};
        const double exact[] = {t.StraightUniform.TransitTime(), t.StraightLayered.TransitTime(),
                                t.StraightConstant.TransitTime(), t.FastestUniform.TransitTime(),
                                t.FastestLayered.TransitTime()};
        // The times are written in minutes with two decimals, so each may be off by about 0.005
        // minutes, or 0.3 seconds. The order of exact has to follow the readout's.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(Written(numbers[i + 1], exact[i] / 60, 2), qPrintable(chart->Readout()));
    }

    // After three periods and more, each ball's mark shows that ball's own
    // state now, within its own period; so do the balls in the planets.
    void eachMarkOnItsOwnCurveAfterThreePeriods()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        // The uniform period is about 84.4 minutes, so this is some 275 minutes in. The models'
        // periods differ, and after several swings folding all three by one period would put marks
        // visibly off their curves.
        const double time = 3 * lab->Falls()->Uniform.Period() + 21.5 * 60;
        SetModelTime(time);
        const TFallPair& falls = *lab->Falls();
        // Computed at the whole elapsed time, while the marks are drawn at the time left over
        // within a period. The comparisons below therefore also show that the folding keeps the
        // state.
        const phys::TMotionState now[] = {falls.Uniform.At(time), falls.Layered.At(time), falls.Constant->At(time)};
        const double periods[] = {falls.Uniform.Period(), falls.Layered.Period(), falls.Constant->Period()};
        const QList<std::optional<QPointF>> marks = lab->ChartY->NowMarks();
        QCOMPARE(marks.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(marks[i]);
            // The mark's x is in minutes and the period in seconds. The upper end is left out,
            // because a full period is the same state as 0.
            QVERIFY(marks[i]->x() >= 0 && marks[i]->x() * 60 < periods[i]);
            QVERIFY2(std::abs(marks[i]->y() - now[i].Y / 1000) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(i).arg(marks[i]->y()).arg(now[i].Y / 1000)));
            QVERIFY(std::abs(lab->ChartV->NowMarks()[i]->y() - now[i].V / 1000) < 1e-6);
            // Planets, marks and curves share one order: 0 uniform, 1 layered, 2 constant. The
            // balls in the planets keep metres, so there is no division by 1000 as there is for
            // the graphs.
            QCOMPARE(lab->PlanetsFall->Planets()[i].Tunnels[0].Ball.y(), now[i].Y);
        }
        QVERIFY(lab->SpokenState().contains(QStringLiteral("Слоистая Земля")));
    }

    // Running, the lab follows each tick of the main window, and says so.
    void itFollowsTheRunningBody()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        QCOMPARE(lab->LabelRunning->text(), QStringLiteral("Пауза"));
        f->GravityY1->Body().SetRunning(true);
        // Checked without running the event loop, so the label has to change within SetRunning
        // itself.
        QCOMPARE(lab->LabelRunning->text(), QStringLiteral("Шары летят"));
        QVERIFY(lab->SpokenState().startsWith(QStringLiteral("Шары летят.")));
        testing::Tick(7);
        const double time = f->GravityY1->Body().Time();
        QVERIFY(time > 0);
        // The expected state is worked out from the body's time after the ticks, so the test does
        // not depend on how long a tick is.
        const phys::TMotionState layered = lab->Falls()->Layered.At(time);
        QCOMPARE(lab->ChartY->NowMarks()[1]->y(), layered.Y / 1000);
        QCOMPARE(lab->PlanetsFall->Planets()[1].Tunnels[0].Ball.y(), layered.Y);
        f->GravityY1->Body().SetRunning(false);
        QCOMPARE(lab->LabelRunning->text(), QStringLiteral("Пауза"));
    }

    // A tick repaints only where marks and balls moved, less than a tenth
    // of any part: after many ticks what the window shows is what a whole
    // redraw draws.
    void ticksLeaveTheWholeRedrawsPixels_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("fall") << int(TLabView::Fall);
        QTest::newRow("tunnels") << int(TLabView::Chord);
    }

    void ticksLeaveTheWholeRedrawsPixels()
    {
        QFETCH(int, view);
        TLabWindow* lab = Open(TLabView(view));
        QVERIFY(lab);
        lab->resize(1280, 800);
        QCoreApplication::processEvents();
        // The first whole painting happens here, before the filters are put on; counted as a
        // tick's repaint it would break the limit of a tenth.
        lab->repaint();
        QWidget* parts[] = {lab->PlanetsFall, lab->ChartY, lab->ChartV, lab->ChartA, lab->ChartG,
                            lab->PlanetsChord, lab->ChartTime, lab->ChartDepth};
        TPaintedArea painted;
        for (QWidget* part : parts)
            part->installEventFilter(&painted);
        f->GravityY1->Body().SetRunning(true);
        for (int i = 0; i < 40; ++i) {
            testing::Tick(1);
            // Handled after each tick, so that each one's repaint is measured alone. Left until
            // the end, the updates of 40 ticks could merge into one larger region.
            QCoreApplication::processEvents();
        }
        f->GravityY1->Body().SetRunning(false);
        QCoreApplication::processEvents();
        // The filters come off before the grabs below. A grab paints the whole widget, which would
        // be counted as a tick's repaint and would make the last check of this test pass whether
        // or not the balls had moved.
        for (QWidget* part : parts)
            part->removeEventFilter(&painted);
        // What the window's buffer holds, against each part drawn anew.
        const QImage shown = lab->screen()->grabWindow(lab->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Guards the loop against passing with nothing compared, since hidden parts are skipped.
        int compared = 0;
        for (QWidget* part : parts) {
            if (!part->isVisible())
                continue;
            // A part of 400 by 300 pixels may repaint at most 12000 of them in one paint event.
            QVERIFY2(painted.Most.value(part) <= qint64(part->width()) * part->height() / 10,
                     qPrintable(QStringLiteral("%1: %2 pixels at once").arg(part->objectName()).arg(painted.Most.value(part))));
            const QRect at(part->mapTo(lab, QPoint(0, 0)), part->size());
            // Both pictures are brought to one pixel format, since images of different formats do
            // not compare as equal.
            const QImage drawn = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown.copy(at) == drawn, qPrintable(part->objectName()));
            ++compared;
        }
        // The fall view shows its planets and four graphs, the tunnel view its planets and two
        // graphs.
        QCOMPARE(compared, view == int(TLabView::Fall) ? 5 : 3);
        // The balls moved, and were painted where they moved.
        QVERIFY(painted.Most.value(view == int(TLabView::Fall) ? lab->PlanetsFall : lab->PlanetsChord) > 0);
    }

    // A hidden view keeps its marks and balls where the models are, and
    // shows them there once its tab is shown.
    void aHiddenViewShowsWhereTheModelsAre()
    {
        // Opened on the tunnels, so the fall view whose marks and balls are read below is the
        // hidden one.
        TLabWindow* lab = Open(TLabView::Chord);
        QVERIFY(lab);
        lab->resize(1280, 800);
        QCoreApplication::processEvents();
        f->GravityY1->Body().SetRunning(true);
        testing::Tick(30);
        f->GravityY1->Body().SetRunning(false);
        const double time = f->GravityY1->Body().Time();
        const phys::TMotionState layered = lab->Falls()->Layered.At(time);
        QCOMPARE(lab->ChartY->NowMarks()[1]->y(), layered.Y / 1000);
        QCOMPARE(lab->PlanetsFall->Planets()[1].Tunnels[0].Ball.y(), layered.Y);
        // Moved on unasked, they are shown where they are.
        f->GravityY1->Body().SetRunning(true);
        // Nothing reads the marks between these ticks and ShowView. A view that caught up only
        // when asked for its marks would be shown with old ones and fail the comparison of pixels.
        testing::Tick(5);
        f->GravityY1->Body().SetRunning(false);
        lab->ShowView(TLabView::Fall);
        QCoreApplication::processEvents();
        // Each part as the window shows it, against the part drawn anew.
        const QImage shown = lab->screen()->grabWindow(lab->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Widgets are measured in logical pixels and the grabbed picture in device pixels. At a
        // ratio of 2, a graph of 400 by 300 at (10, 20) is found at (20, 40) with 800 by 600.
        const qreal ratio = lab->devicePixelRatioF();
        // Draws a part into a picture of its own, past the window's buffer. A new QImage holds
        // undefined pixels, so Render has to cover the whole area, background included. The ratio
        // is set before the painter starts, so that Render can work in logical coordinates.
        const auto drawn = [ratio](const QWidget* Part, const auto& Render) {
            QImage picture(Part->size() * ratio, QImage::Format_RGB32);
            picture.setDevicePixelRatio(ratio);
            QPainter painter(&picture);
            Render(painter);
            return picture;
        };
        for (const TChart* chart : {lab->ChartY, lab->ChartV, lab->ChartA, lab->ChartG})
            QVERIFY2(shown.copy(QRect(chart->mapTo(lab, QPoint(0, 0)) * ratio, chart->size() * ratio))
                         == drawn(chart, [chart](QPainter& P) { chart->Render(P); }),
                     qPrintable(chart->objectName()));
        const TLabPlanets* planets = lab->PlanetsFall;
        QVERIFY(shown.copy(QRect(planets->mapTo(lab, QPoint(0, 0)) * ratio, planets->size() * ratio))
                == drawn(planets, [planets](QPainter& P) { planets->Render(P); }));
    }

    // F2 in the lab says the main window's words, then each of its balls.
    void theStateKeySaysTheLabsBalls()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        QTest::keyClick(lab, Qt::Key_F2);
        // Looked up among the lab's direct children only, so an announcement belonging to some
        // control deeper inside is not taken for the window's.
        auto* announcement = lab->findChild<tk::TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(announcement);
        const QString said = announcement->accessibleName();
        QVERIFY2(said.startsWith(tk::SpokenStateOf(f)), qPrintable(said));
        // The second condition is needed because a text contains the empty string, so a lab with
        // nothing to say would pass the first one.
        QVERIFY2(said.contains(lab->SpokenState()) && !lab->SpokenState().isEmpty(), qPrintable(said));
    }

    // The smallest start heights the main window takes, typed as a user
    // types them: the lab shows both views and goes on moving.
    void theTiniestStartHeightsAreShown_data()
    {
        QTest::addColumn<QString>("height");
        // 1e-320 lies below the smallest normal double, about 2.2e-308, and has few digits left.
        // In metres it is 1e-317, still above zero, but its square or its product with another
        // small number becomes 0, which is where a division by the height or a scale made from it
        // would go wrong.
        QTest::newRow("1e-320 km") << QStringLiteral("1e-320");
        QTest::newRow("1e-300 km") << QStringLiteral("1e-300");
        QTest::newRow("1 mm") << QStringLiteral("0.000001");
    }
    void theTiniestStartHeightsAreShown()
    {
        QFETCH(QString, height);
        testing::Commit(f->EHeight, testing::Local(height));
        // Shows that the entry was taken and did not shrink to zero on its way from text through
        // km to metres.
        QVERIFY(f->GravityY1->Body().StartHeight() > 0);
        for (const TLabView view : {TLabView::Fall, TLabView::Chord}) {
            TLabWindow* lab = Open(view);
            QVERIFY(lab);
            SetModelTime(600);
            // grab makes the window paint itself, which sends these tiny heights through the
            // scales and the drawing code.
            QVERIFY(!lab->grab().isNull());
            for (const TChart* chart : lab->findChildren<TChart*>())
                for (const QWidget* mark : chart->findChildren<QWidget*>())
                    QVERIFY(std::isfinite(mark->y()));
        }
        QVERIFY(testing::NoModalOpen());
    }

    // Closed, the window waits; opened again, it shows the body as it is.
    void reopenedItShowsTheBodyAsItIs()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        lab->close();
        // Height and time both change while the window is closed, so what it shows afterwards has
        // to come from the body and not from what it held on closing.
        testing::Commit(f->EHeight, testing::Local(QStringLiteral("3000")));
        QCOMPARE(f->GravityY1->Body().StartHeight(), 3000e3);
        const double time = 2.5 * 3600;
        SetModelTime(time);
        // The very same object comes back: closing hides the window and does not delete it, so the
        // pointer stays good.
        QCOMPARE(Open(TLabView::Fall), lab);
        QCOMPARE(lab->Falls()->StartHeight, 3000e3);
        QCOMPARE(lab->ChartY->NowMarks()[1]->y(), lab->Falls()->Layered.At(time).Y / 1000);
        QCOMPARE(lab->PlanetsFall->Planets()[0].Tunnels[0].Ball.y(), lab->Falls()->Uniform.At(time).Y);
    }

    // At 1° both tunnels in both planets are at least 100 pixels long in the
    // default view, at the smallest window; the zoom's keys step it.
    void aOneDegreeTunnelIsLarge()
    {
        TLabWindow* lab = Open(TLabView::Chord);
        QVERIFY(lab);
        lab->resize(800, 600);
        // The angle is set after the window has its smallest size, so the scale has to suit both.
        // The events are handled before any tunnel is measured.
        lab->SetAngle(1);
        QCoreApplication::processEvents();
        for (int planet = 0; planet < 2; ++planet)
            for (int tunnel = 0; tunnel < 2; ++tunnel)
                QVERIFY2(lab->PlanetsChord->TunnelPixels(planet, tunnel) >= 100,
                         qPrintable(QString::number(lab->PlanetsChord->TunnelPixels(planet, tunnel))));
        const double before = lab->PlanetsChord->TunnelPixels(0, 0);
        lab->PlanetsChord->setFocus();
        QTest::keyClick(lab->PlanetsChord, Qt::Key_Plus);
        // One press of plus enlarges by a quarter, so 120 pixels become 150. Minus has to divide
        // by the same 1.25; taking a quarter off would leave 112.5.
        QVERIFY(std::abs(lab->PlanetsChord->TunnelPixels(0, 0) / before - 1.25) < 1e-6);
        QTest::keyClick(lab->PlanetsChord, Qt::Key_Minus);
        QVERIFY(std::abs(lab->PlanetsChord->TunnelPixels(0, 0) / before - 1) < 1e-9);
        // A long tunnel: the whole planet.
        lab->SetAngle(180);
        const QRectF panel = lab->PlanetsChord->PanelRect(0);
        // Scale is in pixels per metre, so this is the planet's width on the screen. It has to fit
        // the shorter side of its panel for the whole planet to be seen.
        const double diameter = 2 * phys::EarthRadius * lab->PlanetsChord->Scale();
        QVERIFY(diameter <= std::min(panel.width(), panel.height()));
    }

    // Curves against the background and the grid, the layers' outlines and
    // the tunnel band against what they lie on: 3:1 at least.
    void contrastIsAtLeastThreeToOne()
    {
        TLabWindow* lab = Open(TLabView::Chord);
        QVERIFY(lab);
        for (TChart* chart : {lab->ChartY, lab->ChartG, lab->ChartTime, lab->ChartDepth})
            for (const TChartCurve& curve : chart->Curves()) {
                QVERIFY2(Contrast(curve.Colour, TChart::Background()) >= 3, qPrintable(curve.Name));
                QVERIFY2(Contrast(curve.Colour, TChart::GridColour()) >= 3, qPrintable(curve.Name));
            }
        // The outline runs between layers, around the uniform planet and against the white ground,
        // so one colour has to stand out from all of these.
        QList<QColor> grounds = TLabPlanets::LayerColours();
        grounds << TLabPlanets::UniformColour() << QColor(Qt::white);
        for (const QColor& ground : grounds)
            QVERIFY(Contrast(TLabPlanets::OutlineColour(), ground) >= 3);
        // Measured on the picture: the outline is drawn between the layers.
        lab->resize(1200, 800);
        lab->SetAngle(90);
        QCoreApplication::processEvents();
        const QImage picture = lab->PlanetsChord->grab().toImage();
        // The origin of planet 1, the layered one, in the widget's pixels; the points below are
        // measured from it.
        const QPointF centre = lab->PlanetsChord->ToPixels(1, {0, 0});
        const double s = lab->PlanetsChord->Scale();
        // Down the layered planet's left side, at the mantle's bottom.
        const int x = int(centre.x() - (phys::EarthRadius - phys::MantleBottom) * s * std::cos(0.3));
        // MantleBottom is a depth, so the radius of that boundary is what is left of EarthRadius.
        // The point lies 0.3 radians below the horizontal on the left: about 0.96 of the radius
        // across and 0.30 down, y growing downwards on the screen.
        const int y = int(centre.y() + (phys::EarthRadius - phys::MantleBottom) * s * std::sin(0.3));
        double darkest = 1;
        // Searches 7 by 7 pixels, because the point was cut to whole pixels and a thin smoothed
        // line may run beside it. The search starts from 1, the luminance of white, so any darker
        // pixel replaces it.
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                darkest = std::min(darkest, Luminance(picture.pixelColor(x + dx, y + dy)));
        // The layer's colour is put on top as the brighter one. If no outline were found, the
        // darkest pixel would be about as bright as the layers and the ratio would stay far below
        // 3.
        QVERIFY2((Luminance(TLabPlanets::LayerColours()[2]) + 0.05) / (darkest + 0.05) >= 3, qPrintable(QString::number(darkest)));
    }

    // The saved tables hold the models' numbers, in the locale's form.
    void theSavedTablesHoldTheModels()
    {
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fall.csv"));
        QVERIFY(lab->SaveTable(file));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const TCsv csv = ParseCsv(QString::fromUtf8(in.readAll()));
        // One column for the time and three for each of the three models.
        QCOMPARE(csv.Header.size(), 10);
        QCOMPARE(csv.Header[0], QStringLiteral("t (мин)"));
        QVERIFY(csv.Header[1].contains(QStringLiteral("(км)")));
        QVERIFY(csv.Header[2].contains(QStringLiteral("(км/с)")));
        QVERIFY(csv.Header[3].contains(QStringLiteral("(м/с²)")));
        // Built afresh from the body's height and not taken from the window, so a window holding
        // outdated models would not agree with itself here.
        const TFallPair falls(f->GravityY1->Body().StartHeight());
        // One row per whole minute, starting at 0: a period of 84.4 minutes gives the rows 0 to
        // 84, which is 85.
        QCOMPARE(csv.Rows.size(), qsizetype(std::floor(falls.Uniform.Period() / 60)) + 1);
        for (const QStringList& row : csv.Rows)
            QVERIFY2(RowEquals(row, FallRow(falls, Field(row[0]))), qPrintable(row.join(QLatin1Char(' '))));
        lab->ShowView(TLabView::Chord);
        // The view now shown decides which table is written. The same name is used again, so the
        // second table also has to replace the longer or shorter first one completely.
        QVERIFY(lab->SaveTable(file));
        // Closed and opened again to read the new content from its start; the earlier readAll left
        // the position at the end.
        in.close();
        QVERIFY(in.open(QIODevice::ReadOnly));
        const TCsv chord = ParseCsv(QString::fromUtf8(in.readAll()));
        QCOMPARE(chord.Header.size(), 11);
        QCOMPARE(chord.Rows.size(), 180);
        // The table starts at 1°, so the row for a given angle stands one place before it: 90° is
        // in Rows[89].
        for (const int degrees : {1, 7, 90, 180})
            QVERIFY2(RowEquals(chord.Rows[degrees - 1], TunnelRow(degrees)), qPrintable(chord.Rows[degrees - 1].join(' ')));
    }

    void theCommandLinePrintsTheTables_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("rows");
        // Without options the fall starts at the surface with a step of one minute: 0 to 84 within
        // a period of 84.4 minutes.
        QTest::newRow("fall") << QStringList{"--table", "fall"} << 85;
        // The uniform planet's period does not depend on the start height, so the rows are again
        // bounded by 84.4 minutes: 0, 10 and so on to 80 make 9.
        QTest::newRow("fall from 3000 km every 10 min")
            << QStringList{"--table", "fall", "--height", "3000", "--step", "10"} << 9;
        // The angles begin at one step and not at 0: 30, 60, 90, 120, 150 and 180.
        QTest::newRow("chord every 30°") << QStringList{"--table", "chord", "--step", "30"} << 6;
    }

    void theCommandLinePrintsTheTables()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, rows);
        QProcess process;
        process.start(QStringLiteral(EARTH_TUNNEL_BINARY), arguments);
        // False if the program could not be started or is still running after 20 seconds, so a
        // table without end fails here.
        QVERIFY(process.waitForFinished(20000));
        // The exit code means something only after a normal exit, so this is checked first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardError().isEmpty());
        const TCsv csv = ParseCsv(QString::fromUtf8(process.readAllStandardOutput()));
        QCOMPARE(csv.Rows.size(), rows);
        const bool fall = arguments[1] == QStringLiteral("fall");
        // The height is not read from the arguments: 3000 km is assumed whenever the option is
        // there, so a data row with another height needs this line changed as well.
        const double height = arguments.contains(QStringLiteral("--height")) ? 3000e3 : phys::EarthRadius;
        const TFallPair falls(height);
        for (const QStringList& row : csv.Rows) {
            const std::vector<double> exact = fall ? FallRow(falls, Field(row[0])) : TunnelRow(int(Field(row[0])));
            QVERIFY2(RowEquals(row, exact), qPrintable(row.join(QLatin1Char(' '))));
        }
    }

    // The uniform planet's columns against the closed form of its swing,
    // y0 cos(wt), w^2 = G 3/4 pi rho with the stored planet; from the surface
    // the constant pull's against the free fall, R - g t^2 / 2, with g of the
    // layer table, until the centre. Down to the tiniest start heights, whose
    // columns are written with an exponent.
    void theCommandLineTablesFollowTheClosedForms_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::newRow("surface") << 6370.0;
        QTest::newRow("1000 km") << 1000.0;
        QTest::newRow("1 m") << 1e-3;
        QTest::newRow("1e-300 km") << 1e-300;
    }
    void theCommandLineTablesFollowTheClosedForms()
    {
        QFETCH(double, heightKm);
        QProcess process;
        // Seventeen significant digits carry a double through text without loss, so the program
        // works from the very height the closed forms use.
        process.start(QStringLiteral(EARTH_TUNNEL_BINARY),
                      {"--table", "fall", "--height", QString::number(heightKm, 'g', 17), "--step", "3"});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        const TCsv csv = ParseCsv(QString::fromUtf8(process.readAllStandardOutput()));
        // A step of 3 minutes in a period of 84.4 gives 29 rows. The bound keeps an empty or cut
        // table from passing through the loop unchecked.
        QVERIFY(csv.Rows.size() > 20);
        // Comes to about 0.00124 radians per second, a period of some 5066 seconds or 84.4
        // minutes. The start height is not in it, so one value serves all the data rows.
        const double omega = std::sqrt(6.67e-11 * 0.75 * std::numbers::pi * 9785.999999999996);
        const double g = testing::LayerTableGravity(phys::EarthRadius);
        const double y0 = heightKm;
        // Six significant digits of each column's largest value.
        const auto near = [](double Shown, double Exact, double Top) {
            // Measured against the column's largest value, not the exact one: for 6370 km the
            // limit is 0.0637 km in all rows. Against the exact value it would shrink to almost
            // nothing where the cosine passes through zero, though the digits written stay the
            // same.
            return std::abs(Shown - Exact) <= 1e-5 * Top;
        };
        for (const QStringList& row : csv.Rows) {
            const double t = Field(row[0]) * 60;
            const double phase = omega * t;
            QVERIFY2(near(Field(row[1]), y0 * std::cos(phase), y0), qPrintable(row.join(' ')));
            QVERIFY2(near(Field(row[2]), -y0 * omega * std::sin(phase), y0 * omega), qPrintable(row.join(' ')));
            // The height is in km and the acceleration in m/s², hence the factor 1000, which the
            // speed in km/s above does not need.
            QVERIFY2(near(Field(row[3]), -omega * omega * y0 * 1000 * std::cos(phase), omega * omega * y0 * 1000),
                     qPrintable(row.join(' ')));
            // The free fall formulas hold until the centre is reached, at t = sqrt(2 R / g), about
            // 1140 seconds or 19 minutes for g near 9.8; beyond it the pull turns round. The
            // height may be compared exactly because it is the same literal as in the data row.
            if (heightKm == 6370.0 && t < std::sqrt(2 * phys::EarthRadius / g)) {
                QVERIFY2(near(Field(row[7]), (phys::EarthRadius - g * t * t / 2) / 1000, 6370), qPrintable(row.join(' ')));
                QVERIFY2(near(Field(row[8]), -g * t / 1000, 11.15), qPrintable(row.join(' ')));
            }
        }
    }

    // A table that cannot be written is no success.
    void aTableThatCannotBeWrittenFails()
    {
        QProcess process;
        // On Linux each write to /dev/full fails as if the disk were full. Buffered output may
        // meet that error only when it is flushed, so the program has to look at the flush before
        // it chooses its exit code. The redirection has to be set before start.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(EARTH_TUNNEL_BINARY), {"--table", "chord"});
        QVERIFY(process.waitForFinished(20000));
        // 1 is the code for a failed write; refused arguments give 2 in the test below, so a
        // script can tell the two apart.
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError().count('\n'), 1);
    }

    // Refused, not capped: one line on standard error, exit code 2, no table.
    void aBadArgumentIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no table") << QStringList{"--table"};
        QTest::newRow("unknown table") << QStringList{"--table", "moon"};
        // Taken literally, this step would ask for more than 1e301 rows, and adding it to a time
        // of a few minutes would not even change the double.
        QTest::newRow("tiny step") << QStringList{"--table", "fall", "--step", "1e-300"};
        QTest::newRow("huge step") << QStringList{"--table", "chord", "--step", "1e300"};
        // With a step of zero the table would not get beyond its first row.
        QTest::newRow("zero step") << QStringList{"--table", "chord", "--step", "0"};
        // The surface is at 6370 km, so this is the first whole kilometre outside the planet.
        QTest::newRow("height above the surface") << QStringList{"--table", "fall", "--height", "6371"};
        // A comparison with NaN is false, so a range check that asks "too low or too high?" would
        // let it through; it has to be refused in its own right.
        QTest::newRow("height not a number") << QStringList{"--table", "fall", "--height", "nan"};
        QTest::newRow("no value") << QStringList{"--table", "fall", "--step"};
        QTest::newRow("height for tunnels") << QStringList{"--table", "chord", "--height", "10"};
        QTest::newRow("twice") << QStringList{"--table", "fall", "--step", "1", "--step", "2"};
        // Where the decimal mark is a point, a comma is no decimal mark.
        if (QLocale::system().decimalPoint() != QStringLiteral(","))
            QTest::newRow("a comma, not the locale's mark") << QStringList{"--table", "fall", "--height", "6,370"};
    }

    void aBadArgumentIsRefused()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.start(QStringLiteral(EARTH_TUNNEL_BINARY), arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        // Kept in a variable because reading empties the channel: a second call would return
        // nothing.
        const QByteArray error = process.readAllStandardError();
        QCOMPARE(error.count('\n'), 1);
        // Together with the count of one newline this means exactly one complete line and no loose
        // text after it.
        QVERIFY(error.endsWith('\n'));
    }

    // The buttons ask for the file in the file dialog, typed as a user types it.
    void theButtonsSaveWhereTheDialogSays_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("table") << QStringLiteral("ButtonSaveTable") << QStringLiteral("fall.csv");
        QTest::newRow("PNG") << QStringLiteral("ButtonSavePicture") << QStringLiteral("fall.png");
        QTest::newRow("SVG") << QStringLiteral("ButtonSavePicture") << QStringLiteral("fall.svg");
    }

    void theButtonsSaveWhereTheDialogSays()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        TLabWindow* lab = Open(TLabView::Fall);
        QVERIFY(lab);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        bool answered = false;
        QTimer answer;
        answer.setInterval(20);
        // The click on the save button does not return while the modal dialog is open, so the
        // answer has to come from a timer that runs inside the dialog's own event loop. The locals
        // captured by reference live long enough, since the timer is stopped and destroyed within
        // this function.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // fileNameEdit is the object name inside Qt's own file dialog. Until that dialog is
            // the active modal widget there is no such field, and the tick just waits for the next
            // one.
            auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit)
                return;
            if (!answered) {
                // Put in whole rather than typed: as each key is typed the
                // dialog completes the name and goes to folders (a first "/"
                // goes to the root), later or sooner as the folder's listing
                // comes, which under the sanitizers changed the name typed.
                edit->setText(path);
                answered = true;
            }
            // Pressed at each tick until the dialog has gone, since one press may not be enough to
            // close it; the name is put in just once.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answer.start();
        QTest::mouseClick(lab->findChild<QPushButton*>(button), Qt::LeftButton);
        answer.stop();
        // Tells a dialog that did not appear from a file that was not written.
        QVERIFY(answered);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        if (name.endsWith(QStringLiteral(".csv")))
            QVERIFY(content.startsWith(QStringLiteral("t (мин)").toUtf8()));
        else if (name.endsWith(QStringLiteral(".png")))
            QVERIFY(!QImage::fromData(content, "PNG").isNull());
        else
            QVERIFY(QSvgRenderer(content).isValid());
        QVERIFY(testing::NoModalOpen());
    }

    void thePicturesAreWritten()
    {
        TLabWindow* lab = Open(TLabView::Chord);
        QVERIFY(lab);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("lab.png"));
        const QString svg = dir.filePath(QStringLiteral("lab.svg"));
        QVERIFY(lab->SavePicture(png));
        QVERIFY(lab->SavePicture(svg));
        const QImage image(png);
        // The picture is in device pixels: a page of 1000 by 600 on a screen with a ratio of 2 is
        // written as 2000 by 1200.
        QCOMPARE(image.size(), lab->TabsLab->currentWidget()->size() * lab->devicePixelRatio());
        QSvgRenderer vectors(svg);
        QVERIFY(vectors.isValid());
        QFile in(svg);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        // An SVG that merely wrapped a bitmap would be valid too; paths show that the curves were
        // written as vectors.
        QVERIFY(text.contains("<path"));
        // The graph's title has to be there as readable characters, in UTF-8, and not turned into
        // outlines.
        QVERIFY(text.contains(QStringLiteral("Время из конца в конец тоннеля").toUtf8()));
    }
};

// Makes a main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestLabWindow)
#include "test_lab_window.moc"
