// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's page "Хорда - сравнение": the four balls of the
// live view at given model times and angles, against the tunnels' own
// motion; the angle's edit with its up-down, committed as the main window's
// edits are, and the far ends dragged with the mouse; the numbers of its text
// in the locale's form; the graph's mark; and a page that costs nothing
// until it is shown and nothing while it is hidden.

#include "earth/form1.h"
#include "infos/chord_tunnels.h"
#include "infos/chordpage.h"
#include "infos/chordpage_graph.h"
#include "infos/chordpage_view.h"
#include "infos/form2.h"
#include "ShapeWithScale/gravityy.h"
#include "plot/foblabels.h"
#include "support/colour.h"
#include "support/layer_gravity.h"
#include "support/modal.h"
#include "support/page_text.h"
#include "support/quadrature.h"
#include "support/picture_text.h"
#include "support/program.h"
#include "support/quadrature.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/rounding.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using testing::Fixed;
using testing::ShowsText;

namespace {

// Opens the information window with "Дополнительно" and clicks the page's tab.
void OpenThePage()
{
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet7));
}

TChordPage* Page()
{
    return Form2->ChordPage;
}

// Commits an angle in the page's edit, as a user types it.
void CommitAngle(int Degrees)
{
    testing::Commit(Page()->EAngle, QString::number(Degrees));
    QCOMPARE(Page()->Angle(), Degrees);
}

// Puts the main window's body at the model time T: a restart (A), the run
// (P), then one tick of T.
void RunTo(TForm1* f, double T)
{
    f->Timer1->SetEnabled(false);
    QTest::keyClick(f, Qt::Key_A);
    QTest::keyClick(f, Qt::Key_P);
    f->GravityY1->SetDeltaTime(T);
    testing::Tick();
}

// A ball's centre in the view picture's pixels.
QPoint BallCentre(tk::TShape* Ball)
{
    return Ball->geometry().center() - Page()->ImageChords->pos();
}

// Where a point of the tunnel's plane must show: at its distance from the
// centre, and at its polar angle from the tunnel's middle plus half the
// angle between the ends, clockwise from the top pole.
QPointF Expected(int Column, double Degrees, phys::TTunnelPoint Point, double Radius)
{
    const double r = std::hypot(Point.X, Point.Y) / Radius * ChordPlanetRadius;
    const double angle = std::atan2(Point.X, Point.Y) + Degrees * std::numbers::pi / 360;
    return {Column + 0.5 + r * std::sin(angle), ChordPlanetRow + 0.5 - r * std::cos(angle)};
}

// The ball's pixel holds the expected point, give or take a pixel.
bool Near(QPoint Ball, QPointF Point)
{
    return std::abs(Ball.x() + 0.5 - Point.x()) <= 1 && std::abs(Ball.y() + 0.5 - Point.y()) <= 1;
}

QString LineStarting(const QString& Start)
{
    return testing::LineStarting(*Page()->RichEditChord, Start);
}

QStringList Cells(const QString& Start)
{
    return testing::Cells(*Page()->RichEditChord, Start);
}

// End to end through the straight tunnel Degrees wide under a pull of the
// same strength G everywhere, towards the centre of a planet of radius R.
// At the distance r from the centre the ball has fallen R - r in the
// potential G r, so v^2 = 2 G (R - r); along the chord, d from the centre at
// its middle, x^2 = r^2 - d^2 and the half transit is the integral of
// r dr / (sqrt(r^2 - d^2) sqrt(2 G (R - r))) from d to R. With
// r = d + (R - d) sin^2 phi both root ends go and it reads
// 2 r / sqrt(2 G (r + d)) dphi from 0 to pi/2.
double ChordTimeUnderConstantPull(double Degrees, double G, double R)
{
    const double d = R * std::cos(Degrees * std::numbers::pi / 360);
    const auto integrand = [&](double phi) {
        const double r = d + (R - d) * std::sin(phi) * std::sin(phi);
        return 2 * r / std::sqrt(2 * G * (r + d));
    };
    return 2 * testing::Integrate(integrand, 0, std::numbers::pi / 2, 8);
}

int CellColumn(const QString& Line, int Cell)
{
    return testing::CellColumn(*Page()->RichEditChord, Line, Cell, ChordTabStop);
}

// Counts the paints of a control.
struct PaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

enum TOutcome { Taken, Refused, IntegerBox };

// Nobody types letters into it: the window's shortcuts are plain letters.
void Enter(tk::TEdit* Edit, const QString& Text)
{
    if (Text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) {
        Edit->selectAll();
        QApplication::clipboard()->setText(Text);
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        testing::TypeInto(Edit, Text);
    }
}


// The row Offset lines below the first that starts with Start, split at its tabs.
QStringList Row(const QString& Start, int Offset)
{
    const QStringList lines = Page()->RichEditChord->Lines();
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& Line) { return Line.startsWith(Start); });
    if (at == lines.end() || std::distance(at, lines.end()) <= Offset)
        return {};
    return (at + Offset)->split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

// A cell of whole kilometres that rounds Metres.
bool ShowsKm(const QString& Cell, double Metres)
{
    bool read = false;
    const int km = Cell.toInt(&read);
    if (!read || std::abs(km - Metres / 1000) > 0.6)
        qWarning("%s shown for %.3f km", qPrintable(Cell), Metres / 1000);
    return read && std::abs(km - Metres / 1000) <= 0.6;
}

// A cell of a speed in the row's unit: two decimals of km/s or whole m/s.
bool ShowsSpeed(const QString& Cell, double Value, double Divisor)
{
    bool read = false;
    const double shown = QLocale::system().toDouble(Cell, &read);
    const double half = Divisor == 1000 ? 0.005 : 0.5;
    if (!read || std::abs(shown - Value) > half * 1.2)
        qWarning("%s shown for %.4f", qPrintable(Cell), Value);
    return read && std::abs(shown - Value) <= half * 1.2;
}

// The fastest way between two places Angle (radians) apart through a
// planet, found as a ray of light is: where the speed is v(r), with
// v(r)^2 twice the pull's integral from r up to the surface, r sin(psi) / v
// stays as at the deepest point r0, psi the angle from the radius. The
// angle spanned and the length, each twice an integral from r0 up, taken
// over r = r0 + (R - r0) u^2 to be rid of the root at r0; r0 by bisection.
struct TRay {
    double Length;
    double Depth;
};
TRay FastestRay(const phys::TCentralPull& Pull, double Angle)
{
    const double R = Pull.Radius();
    const auto speed2 = [&](double r) {
        return 2 * testing::Integrate([&](double s) { return Pull.Acceleration(s); }, r, R, 16);
    };
    const auto spanned = [&](double R0, bool Length) {
        const double c2 = R0 * R0 / speed2(R0);
        return 2 * testing::Integrate(
                       [&](double u) {
                           const double r = R0 + (R - R0) * u * u;
                           const double sin2 = std::min(c2 * speed2(r) / (r * r), 1.0);
                           const double cos = std::max(std::sqrt(1 - sin2), 1e-300);
                           const double dr = 2 * (R - R0) * u;
                           return Length ? dr / cos : std::sqrt(sin2) / (r * cos) * dr;
                       },
                       0, 1, 16);
    };
    double deep = 1;
    double shallow = R * (1 - 1e-9);
    for (int i = 0; i < 60; ++i) {
        const double middle = (deep + shallow) / 2;
        (spanned(middle, false) > Angle ? deep : shallow) = middle;
    }
    const double r0 = (deep + shallow) / 2;
    return {spanned(r0, true), R - r0};
}
} // namespace

Q_DECLARE_METATYPE(TOutcome)

class TestChordPage : public testing::ProgramTest {
    Q_OBJECT

private slots:
    // The explanation runs on below the box's height: a mouse user scrolls
    // to its last line, the study's citation.
    void theWholeTextCanBeScrolledTo()
    {
        OpenThePage();
        tk::TRichEdit* box = Page()->RichEditChord;
        QScrollBar* bar = box->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        // Line by line, clicking the bar's down arrow.
        for (int click = 0; click < 100 && bar->value() < bar->maximum(); ++click)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(bar->value(), bar->maximum());
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        const QRect lastLine = box->cursorRect(end);
        QVERIFY2(lastLine.top() >= 0 && lastLine.bottom() <= box->viewport()->height(),
                 qPrintable(QStringLiteral("%1..%2").arg(lastLine.top()).arg(lastLine.bottom())));
    }

    // A new angle replaces only the lines that changed: the text is then
    // the angle's whole text, with the caret and the scroll back at the
    // start as a new text leaves them, and no undo steps kept from the
    // replacements however many angles were shown.
    void aNewAnglesTextIsWholeAndShownFromItsStart()
    {
        OpenThePage();
        tk::TRichEdit* box = Page()->RichEditChord;
        QScrollBar* bar = box->verticalScrollBar();
        for (const int degrees : {30, 179, 1}) {
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
            QVERIFY(bar->value() > 0);
            CommitAngle(degrees);
            QCOMPARE(box->Lines(), ChordPageText(TChordTunnels(degrees), box->fontMetrics()));
            QCOMPARE(box->textCursor().position(), 0);
            QVERIFY(!box->textCursor().hasSelection());
            QCOMPARE(bar->value(), 0);
        }
        for (int step = 0; step < 20; ++step)
            QTest::keyClick(Page()->EAngle, Qt::Key_Up);
        QCOMPARE(box->Lines(), ChordPageText(TChordTunnels(21), box->fontMetrics()));
        QCOMPARE(box->document()->availableUndoSteps(), 0);
    }

    void theSeventhPageIsBuiltWhenFirstShown()
    {
        tk::TPageControl* control = Form2->PageControl1;
        QCOMPARE(control->PageCount(), 7);
        QCOMPARE(control->Pages(control->PageCount() - 1), Form2->TabSheet7);
        QCOMPARE(Form2->TabSheet7->Caption(), QStringLiteral("Хорда - сравнение"));
        QCOMPARE(Form2->TabSheet7->accessibleName(), QStringLiteral("Хорда - сравнение"));
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(3);
        QVERIFY(!Page()->Built());
        QVERIFY(!Page()->Tunnels());
        QVERIFY(!Page()->Curves());
        QVERIFY(Form2->TabSheet7->findChildren<QWidget*>().isEmpty());
        OpenThePage();
        QVERIFY(Page()->Built());
        QCOMPARE(Page()->Angle(), 90);
        QCOMPARE(Page()->EAngle->Text(), QStringLiteral("90"));
        QCOMPARE(Page()->Curves()->StraightLayered.size(), std::size_t(TChordCurves::Samples));
    }

    void everyControlHasItsNameAndASpokenName()
    {
        OpenThePage();
        for (QWidget* control : Form2->TabSheet7->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!control->objectName().isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY(control->isVisible());
            QVERIFY2(Form2->TabSheet7->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        QCOMPARE(Page()->EAngle->accessibleName(), QStringLiteral("Угол между концами тоннеля, градусы"));
        QVERIFY(Page()->UDAngle->accessibleName().startsWith(QStringLiteral("Угол")));
        // The up-down is read as its value.
        QAccessibleInterface* upDown = QAccessible::queryAccessibleInterface(Page()->UDAngle);
        QVERIFY(upDown && upDown->valueInterface());
        QCOMPARE(upDown->valueInterface()->currentValue().toInt(), 90);
        // The edit and its up-down are one spin box, from 1 to 180 degrees.
        QAccessibleValueInterface* edit = QAccessible::queryAccessibleInterface(Page()->EAngle)->valueInterface();
        QVERIFY(edit);
        QCOMPARE(edit->currentValue().toInt(), 90);
        QCOMPARE(edit->minimumValue().toInt(), 1);
        QCOMPARE(edit->maximumValue().toInt(), 180);
        QTest::keyClick(Page()->EAngle, Qt::Key_Up);
        QCOMPARE(upDown->valueInterface()->currentValue().toInt(), 91);
        QCOMPARE(edit->currentValue().toInt(), 91);
        // The balls tell where they are: at the start end, half the chord
        // from its middle.
        const int half = qRound(6370 * std::sin(std::numbers::pi * 91 / 360));
        QCOMPARE(Page()->ShapeLayeredStraight->accessibleDescription(),
                 QStringLiteral("%1 км от середины тоннеля").arg(half));
        QCOMPARE(Page()->ShapeAngle->accessibleDescription(), QStringLiteral("91 градусов"));
        QCOMPARE(Page()->ImageChordLegend->accessibleName(), ChordLegendText());
    }

    void ballsAtTheModelTime_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("when");
        for (const int degrees : {90, 1, 10, 120, 170, 180})
            for (const char* when : {"0", "straight quarter", "fastest quarter", "straight transit",
                                     "fastest transit", "1234.5", "10000"})
                QTest::newRow(qPrintable(QStringLiteral("%1°, %2").arg(degrees).arg(QLatin1String(when))))
                    << degrees << QString::fromLatin1(when);
    }
    void ballsAtTheModelTime()
    {
        QFETCH(int, degrees);
        QFETCH(QString, when);
        OpenThePage();
        CommitAngle(degrees);
        const TChordTunnels tunnels(degrees);
        double time = when.toDouble();
        if (when == "straight quarter")
            time = tunnels.StraightLayered.Period() / 4;
        else if (when == "fastest quarter")
            time = tunnels.FastestLayered.Period() / 4;
        else if (when == "straight transit")
            time = tunnels.StraightUniform.TransitTime();
        else if (when == "fastest transit")
            time = tunnels.FastestUniform.TransitTime();
        RunTo(f, time);
        QCOMPARE(f->GravityY1->Time(), time);
        const double uniform = UniformPull().Radius();
        const double layered = LayeredPull().Radius();
        const struct {
            tk::TShape* Ball;
            int Column;
            phys::TTunnelPoint Place;
            double Radius;
        } cases[] = {
            {Page()->ShapeUniformStraight, ChordUniformColumn, tunnels.StraightUniform.At(time).Place, uniform},
            {Page()->ShapeUniformFastest, ChordUniformColumn, tunnels.FastestUniform.At(time).Place, uniform},
            {Page()->ShapeLayeredStraight, ChordLayeredColumn, tunnels.StraightLayered.At(time).Place, layered},
            {Page()->ShapeLayeredFastest, ChordLayeredColumn, tunnels.FastestLayered.At(time).Place, layered},
        };
        for (const auto& c : cases) {
            const QPointF expected = Expected(c.Column, degrees, c.Place, c.Radius);
            QVERIFY2(Near(BallCentre(c.Ball), expected),
                     qPrintable(QStringLiteral("%1 at %2,%3, expected %4,%5")
                                    .arg(c.Ball->objectName())
                                    .arg(BallCentre(c.Ball).x())
                                    .arg(BallCentre(c.Ball).y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
        // At time 0 every ball is at the start end, the top pole, where the
        // planet's outline is.
        if (time == 0)
            for (const auto& c : cases)
                QCOMPARE(BallCentre(c.Ball), QPoint(c.Column, ChordPlanetRow - ChordPlanetRadius));
    }

    void theBallsArriveAtTheFarRing()
    {
        OpenThePage();
        CommitAngle(120);
        const TChordTunnels tunnels(120);
        RunTo(f, tunnels.FastestLayered.TransitTime());
        // The ring the mouse takes is drawn where the ball arrives.
        const QPoint ball = BallCentre(Page()->ShapeLayeredFastest);
        const QPointF ring = ChordFarEnd(ChordLayeredColumn, 120);
        QVERIFY(Near(ball, ring));
        const QImage& picture = Page()->ImageChords->Picture();
        QVERIFY(qGray(picture.pixel(qFloor(ring.x() + 3.5), qFloor(ring.y()))) < 100);
        // The straight ball in the same planet is still on its way.
        QVERIFY(BallCentre(Page()->ShapeLayeredStraight) != ball);
    }

    void followsTheTicksWhileShownAndStandsStillWhileHidden()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        QList<QPoint> places;
        for (int tick = 0; tick < 10; ++tick) {
            testing::Tick();
            places << BallCentre(Page()->ShapeUniformFastest);
        }
        QVERIFY(places.first() != places.last());
        const QRect ball = Page()->ShapeUniformFastest->geometry();
        const QString description = Page()->ShapeUniformFastest->accessibleDescription();
        // Another page: the ticks reach the page and change nothing, paint nothing.
        Form2->PageControl1->SetActivePage(Form2->TabSheet5);
        PaintCounter paints;
        for (QWidget* control : Form2->TabSheet7->findChildren<QWidget*>())
            control->installEventFilter(&paints);
        testing::Tick(20);
        // Past the time a description held back by the last ticks shown
        // would have gone out.
        QTest::qWait(TChordPage::DescriptionInterval + 100);
        QCOMPARE(Page()->ShapeUniformFastest->geometry(), ball);
        QCOMPARE(Page()->ShapeUniformFastest->accessibleDescription(), description);
        QCOMPARE(paints.Paints, 0);
        // Shown again, it is at the present time at once.
        Form2->PageControl1->SetActivePage(Form2->TabSheet7);
        QVERIFY(Page()->ShapeUniformFastest->geometry() != ball);
        QVERIFY(Page()->ShapeUniformFastest->accessibleDescription() != description);
    }

    // A tick that moves no ball by a pixel repaints nothing of the page;
    // one that moves a ball repaints it where it now is.
    void aTickThatMovesNoBallRepaintsNothing()
    {
        OpenThePage();
        RunTo(f, 600);
        QTest::qWait(20);
        const QList<QRect> before{Page()->ShapeUniformStraight->geometry(), Page()->ShapeUniformFastest->geometry(),
                                  Page()->ShapeLayeredStraight->geometry(), Page()->ShapeLayeredFastest->geometry()};
        PaintCounter paints;
        for (QWidget* control : Form2->TabSheet7->findChildren<QWidget*>())
            control->installEventFilter(&paints);
        f->GravityY1->SetDeltaTime(1e-6);
        testing::Tick(5);
        QTest::qWait(20);
        QCOMPARE(Page()->ShapeUniformFastest->geometry(), before[1]);
        QCOMPARE(paints.Paints, 0);
        f->GravityY1->SetDeltaTime(60);
        testing::Tick();
        QTest::qWait(20);
        QVERIFY(Page()->ShapeUniformFastest->geometry() != before[1]);
        QVERIFY(paints.Paints > 0);
        const QImage shown = Page()->ImageChords->grab().toImage();
        const QPoint centre = BallCentre(Page()->ShapeUniformFastest);
        QCOMPARE(shown.pixel(centre), QColor(ChordBallColour).rgb());
    }

    void theLastPlaceIsToldAfterABurstOfTicks()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(37);
        // The descriptions follow a few times a second; the last one tells
        // where each ball is now.
        const TChordTunnels tunnels(90);
        const double now = f->GravityY1->Time();
        const auto told = [](double Along) {
            return QStringLiteral("%1 км от середины тоннеля").arg(qRound64(Along / 1000));
        };
        QTRY_COMPARE(Page()->ShapeLayeredFastest->accessibleDescription(),
                     told(tunnels.FastestLayered.At(now).Along.Y));
        QCOMPARE(Page()->ShapeUniformStraight->accessibleDescription(), told(tunnels.StraightUniform.At(now).Along.Y));
        QCOMPARE(Page()->ShapeUniformFastest->accessibleDescription(), told(tunnels.FastestUniform.At(now).Along.Y));
        QCOMPARE(Page()->ShapeLayeredStraight->accessibleDescription(), told(tunnels.StraightLayered.At(now).Along.Y));
    }

    void theAngleEditCommitsAsTheMainWindowsEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TOutcome>("outcome");
        QTest::addColumn<int>("angle");
        QTest::newRow("45") << "45" << Taken << 45;
        QTest::newRow("1, the least") << "1" << Taken << 1;
        QTest::newRow("180, the most") << "180" << Taken << 180;
        QTest::newRow("045 shows 45") << "045" << Taken << 45;
        QTest::newRow("leading blanks") << "  30" << Taken << 30;
        QTest::newRow("+60") << "+60" << Taken << 60;
        for (const char* refused : {"0", "181", "-5", "-0", "1000", "2147483647"})
            QTest::newRow(refused) << refused << Refused << 90;
        for (const char* bad : {"", "abc", "4x", "5 ", "2147483648", "1e2"})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(bad)))) << bad << IntegerBox << 90;
        QTest::newRow("a fraction") << testing::Local("4.5") << IntegerBox << 90;
    }
    void theAngleEditCommitsAsTheMainWindowsEdits()
    {
        QFETCH(QString, typed);
        QFETCH(TOutcome, outcome);
        QFETCH(int, angle);
        OpenThePage();
        tk::TEdit* edit = Page()->EAngle;
        testing::ClickInto(edit);
        const QImage before = Page()->ImageChords->Picture();
        const QStringList text = Page()->RichEditChord->Lines();
        Enter(edit, typed);
        QCOMPARE(edit->Text(), typed);
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(testing::NoModalOpen());
        QCOMPARE(box.shown, outcome == IntegerBox);
        QCOMPARE(Page()->Angle(), angle);
        QCOMPARE(Page()->UDAngle->Position(), angle);
        switch (outcome) {
        case Taken:
            QCOMPARE(edit->Text(), QString::number(angle));
            // A new angle redraws at once.
            QVERIFY(Page()->ImageChords->Picture() != before);
            QVERIFY(Page()->RichEditChord->Lines() != text);
            break;
        case Refused:
            QCOMPARE(edit->Text(), QStringLiteral("90"));
            QCOMPARE(Page()->RichEditChord->Lines(), text);
            break;
        case IntegerBox:
            QCOMPARE(box.text, QStringLiteral("'") + typed + QStringLiteral("' is not a valid integer value."));
            QCOMPARE(box.icon, int(QMessageBox::Critical));
            // The typed text stays until the edit is left.
            QCOMPARE(edit->Text(), typed);
            QCOMPARE(Page()->RichEditChord->Lines(), text);
            break;
        }
        // Leaving puts the committed text back.
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->Text(), QString::number(angle));
    }

    void escapeAndLeavingPutBackTheCommittedAngle()
    {
        OpenThePage();
        tk::TEdit* edit = Page()->EAngle;
        testing::Commit(edit, QStringLiteral("60"));
        testing::TypeInto(edit, QStringLiteral("120"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(edit->Text(), QStringLiteral("60"));
        QCOMPARE(Page()->Angle(), 60);
        testing::TypeInto(edit, QStringLiteral("120"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->Text(), QStringLiteral("60"));
        QCOMPARE(Page()->Angle(), 60);
    }

    void theUpDownStepsByADegreeWithinTheRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("up") << 90 << int(Qt::Key_Up) << 91;
        QTest::newRow("down") << 90 << int(Qt::Key_Down) << 89;
        QTest::newRow("up at 180") << 180 << int(Qt::Key_Up) << 180;
        QTest::newRow("down at 1") << 1 << int(Qt::Key_Down) << 1;
        QTest::newRow("up from 1") << 1 << int(Qt::Key_Up) << 2;
        QTest::newRow("down from 180") << 180 << int(Qt::Key_Down) << 179;
    }
    void theUpDownStepsByADegreeWithinTheRange()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        OpenThePage();
        CommitAngle(from);
        // The key in the edit; the step counts as committed, so Esc keeps it.
        QTest::keyClick(Page()->EAngle, Qt::Key(key));
        QCOMPARE(Page()->Angle(), to);
        QCOMPARE(Page()->EAngle->Text(), QString::number(to));
        QTest::keyClick(Page()->EAngle, Qt::Key_Escape);
        QCOMPARE(Page()->EAngle->Text(), QString::number(to));
        // The arrow clicked: back where it was, unless at a bound.
        tk::TUpDown* upDown = Page()->UDAngle;
        const bool clickUpArrow = key == Qt::Key_Down;
        const QPoint arrow(upDown->width() / 2,
                           clickUpArrow ? upDown->height() / 4 : upDown->height() * 3 / 4);
        QTest::mouseClick(upDown, Qt::LeftButton, {}, arrow);
        const int back = std::clamp(to + (clickUpArrow ? 1 : -1), 1, 180);
        QCOMPARE(Page()->Angle(), back);
        QCOMPARE(Page()->EAngle->Text(), QString::number(back));
        // Stepped, the new angle counts as committed: typing over it and Esc
        // bring it back.
        testing::ClickInto(Page()->EAngle);
        testing::TypeInto(Page()->EAngle, QStringLiteral("77"));
        QTest::keyClick(Page()->EAngle, Qt::Key_Escape);
        QCOMPARE(Page()->EAngle->Text(), QString::number(back));
        QCOMPARE(Page()->Angle(), back);
    }

    void draggingAFarEndSetsTheAngle_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("towards");
        QTest::addColumn<int>("angle");
        for (const int column : {ChordUniformColumn, ChordLayeredColumn}) {
            const QString planet = column == ChordUniformColumn ? "uniform" : "layered";
            QTest::newRow(qPrintable(planet + " to 120")) << column << 120.0 << 120;
            QTest::newRow(qPrintable(planet + " to 30")) << column << 30.0 << 30;
            QTest::newRow(qPrintable(planet + " to 176")) << column << 176.0 << 176;
            QTest::newRow(qPrintable(planet + " past the bottom")) << column << 200.0 << 180;
            QTest::newRow(qPrintable(planet + " past the top")) << column << -10.0 << 1;
        }
    }
    void draggingAFarEndSetsTheAngle()
    {
        QFETCH(int, column);
        QFETCH(double, towards);
        QFETCH(int, angle);
        OpenThePage();
        tk::TImage* view = Page()->ImageChords;
        const QPointF centre(column + 0.5, ChordPlanetRow + 0.5);
        const auto onCircle = [&](double Degrees, double Radius) {
            const double a = Degrees * std::numbers::pi / 180;
            return (centre + QPointF(Radius * std::sin(a), -Radius * std::cos(a))).toPoint();
        };
        QTest::mousePress(view, Qt::LeftButton, {}, onCircle(90, ChordPlanetRadius + 2));
        QTest::mouseMove(view, onCircle((90 + towards) / 2, ChordPlanetRadius));
        // Each move redraws at once; within the degree or so that a pixel
        // makes at the surface.
        const int between = std::clamp(int(std::lround((90 + towards) / 2)), 1, 180);
        QVERIFY(std::abs(Page()->Angle() - between) <= 1);
        QCOMPARE(Page()->Tunnels()->Degrees, Page()->Angle());
        QTest::mouseMove(view, onCircle(towards, ChordPlanetRadius + 20));
        QTest::mouseRelease(view, Qt::LeftButton, {}, onCircle(towards, ChordPlanetRadius + 20));
        QVERIFY2(std::abs(Page()->Angle() - angle) <= 1 && ((angle > 1 && angle < 180) || Page()->Angle() == angle),
                 qPrintable(QString::number(Page()->Angle())));
        QCOMPARE(Page()->EAngle->Text(), QString::number(Page()->Angle()));
        QCOMPARE(Page()->Tunnels()->Degrees, Page()->Angle());
        // Moving without a press does nothing.
        const int dropped = Page()->Angle();
        QTest::mouseMove(view, onCircle(60, 30));
        QCOMPARE(Page()->Angle(), dropped);
    }

    void aPressAwayFromTheFarEndsDragsNothing()
    {
        OpenThePage();
        tk::TImage* view = Page()->ImageChords;
        // The centre, and the start end at the top pole.
        for (const QPoint press : {QPoint(ChordUniformColumn, ChordPlanetRow),
                                   QPoint(ChordLayeredColumn, ChordPlanetRow - ChordPlanetRadius)}) {
            QTest::mousePress(view, Qt::LeftButton, {}, press);
            QTest::mouseMove(view, press + QPoint(20, 30));
            QTest::mouseRelease(view, Qt::LeftButton, {}, press + QPoint(20, 30));
            QCOMPARE(Page()->Angle(), 90);
        }
    }

    void theTextGivesTheNumbersInTheLocalesForm_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("straightUniform");
        QTest::addColumn<QString>("straightLayered");
        QTest::addColumn<QString>("fastestUniform");
        QTest::addColumn<QString>("fastestLayered");
        QTest::addColumn<QString>("depthUniform");
        QTest::addColumn<QString>("depthLayered");
        QTest::addColumn<QString>("straightSpeedUnit");
        // The published numbers where there are some; "" where the test
        // takes the tunnel's own.
        QTest::newRow("90") << 90 << "42.22" << "40.69" << "36.56" << "" << "3185" << "" << "км/с";
        QTest::newRow("120") << 120 << "42.22" << "" << "" << "36.69" << "" << "4474" << "км/с";
        QTest::newRow("10") << 10 << "42.22" << "" << "" << "" << "" << "" << "м/с";
        QTest::newRow("1") << 1 << "42.22" << "" << "" << "" << "" << "" << "м/с";
        QTest::newRow("180") << 180 << "42.22" << "" << "42.22" << "" << "6370" << "6370" << "км/с";
    }
    void theTextGivesTheNumbersInTheLocalesForm()
    {
        QFETCH(int, degrees);
        QFETCH(QString, straightUniform);
        QFETCH(QString, straightLayered);
        QFETCH(QString, fastestUniform);
        QFETCH(QString, fastestLayered);
        QFETCH(QString, depthUniform);
        QFETCH(QString, depthLayered);
        QFETCH(QString, straightSpeedUnit);
        OpenThePage();
        CommitAngle(degrees);
        const TChordTunnels t(degrees);
        const auto minutes = [](double Seconds) { return Fixed(Seconds / 60); };
        QCOMPARE(Cells("Прямой, мин"),
                 (QStringList{"Прямой, мин", minutes(t.StraightUniform.TransitTime()),
                              minutes(t.StraightLayered.TransitTime()), minutes(t.StraightConstant.TransitTime())}));
        QCOMPARE(Cells("Быстрейший, мин"),
                 (QStringList{"Быстрейший, мин", minutes(t.FastestUniform.TransitTime()),
                              minutes(t.FastestLayered.TransitTime()), "-"}));
        // Each tunnel's length and depth, against the geometry: the chord
        // 2 R sin(phi/2) at R (1 - cos(phi/2)) below the surface in each
        // planet; in the uniform planet the hypocycloid of a circle of
        // radius r = R phi / 2 pi, 8 r (R - r) / R long and 2 r deep; in the
        // layered Earth the ray of least time.
        const double phi = degrees * std::numbers::pi / 180;
        const QStringList straightLength = Row("Прямой, мин", 1);
        const QStringList straightDepth = Row("Прямой, мин", 2);
        QCOMPARE(straightLength.first(), "   длина, км");
        QCOMPARE(straightDepth.first(), "   глубина, км");
        const phys::TCentralPull* pulls[] = {&UniformPull(), &LayeredPull(), &ConstantPull()};
        for (int planet = 0; planet < 3; ++planet) {
            const double R = pulls[planet]->Radius();
            QVERIFY(ShowsKm(straightLength.at(planet + 1), 2 * R * std::sin(phi / 2)));
            QVERIFY(ShowsKm(straightDepth.at(planet + 1), R * (1 - std::cos(phi / 2))));
        }
        const QStringList fastestLength = Row("Быстрейший, мин", 1);
        const QStringList fastestDepth = Row("Быстрейший, мин", 2);
        QCOMPARE(fastestLength.first(), "   длина, км");
        QCOMPARE(fastestDepth.first(), "   глубина, км");
        const double R = UniformPull().Radius();
        const double r = R * phi / (2 * std::numbers::pi);
        QVERIFY(ShowsKm(fastestLength.at(1), 8 * r * (R - r) / R));
        QVERIFY(ShowsKm(fastestDepth.at(1), 2 * r));
        if (degrees < 180) {
            const TRay ray = FastestRay(LayeredPull(), phi);
            QVERIFY(ShowsKm(fastestLength.at(2), ray.Length));
            QVERIFY(ShowsKm(fastestDepth.at(2), ray.Depth));
        } else {
            QVERIFY(ShowsKm(fastestLength.at(2), 2 * LayeredPull().Radius()));
            QVERIFY(ShowsKm(fastestDepth.at(2), LayeredPull().Radius()));
        }
        QCOMPARE(fastestLength.at(3), "-");
        // The speeds, below 1 km/s in m/s; in the uniform planet the
        // straight tunnel's is omega L / 2.
        const QStringList straightSpeed = Row("Прямой, мин", 3);
        QCOMPARE(straightSpeed.first(), "   скорость, " + straightSpeedUnit);
        const double divisor = straightSpeedUnit == "км/с" ? 1000 : 1;
        const double omega = std::sqrt(UniformPull().SurfaceAcceleration() / R);
        QVERIFY(ShowsSpeed(straightSpeed.at(1), omega * R * std::sin(phi / 2) / divisor, divisor));
        QVERIFY(ShowsSpeed(straightSpeed.at(2), t.StraightLayered.TopSpeed() / divisor, divisor));
        const QStringList fastestSpeed = Row("Быстрейший, мин", 3);
        QVERIFY(fastestSpeed.first().startsWith("   скорость, "));
        const double fastestDivisor = fastestSpeed.first().endsWith("км/с") ? 1000 : 1;
        QCOMPARE(fastestDivisor == 1, std::min(t.FastestUniform.TopSpeed(), t.FastestLayered.TopSpeed()) < 1000);
        QVERIFY(ShowsSpeed(fastestSpeed.at(1), t.FastestUniform.TopSpeed() / fastestDivisor, fastestDivisor));
        QVERIFY(ShowsSpeed(fastestSpeed.at(2), t.FastestLayered.TopSpeed() / fastestDivisor, fastestDivisor));
        // The published numbers, in the locale's form.
        const QStringList straight = Cells("Прямой, мин");
        const QStringList fastest = Cells("Быстрейший, мин");
        const auto check = [](const QString& Cell, const QString& Published) {
            if (!Published.isEmpty())
                QCOMPARE(Cell, testing::Local(Published));
        };
        check(straight.at(1), straightUniform);
        check(straight.at(2), straightLayered);
        check(fastest.at(1), fastestUniform);
        check(fastest.at(2), fastestLayered);
        check(fastestDepth.at(1), depthUniform);
        check(fastestDepth.at(2), depthLayered);
        // The angle, with its vertex at the centre, and R phi along the surface.
        QCOMPARE(LineStarting("     Угол между концами"),
                 QStringLiteral("     Угол между концами с вершиной в центре Земли - %1°, по поверхности %2 км.")
                     .arg(degrees)
                     .arg(qRound64(6370 * phi)));
        // The numbers stand in columns under the planets' names, the same
        // names on both live pages.
        const QString header = Page()->RichEditChord->Lines().at(2);
        QCOMPARE(header.split(QLatin1Char('\t'), Qt::SkipEmptyParts),
                 (QStringList{"Однородная", "Слоистая", "Пост. g"}));
        const QStringList lines = Page()->RichEditChord->Lines();
        for (int row = 3; row <= 10; ++row)
            for (int cell : {1, 2, 3})
                QCOMPARE(CellColumn(lines.at(row), cell), CellColumn(header, cell - 1));
        // The study the text quotes.
        QVERIFY(!LineStarting("     Так рассчитал и А. Р. Клотц").isEmpty());
        QVERIFY(LineStarting("     Так рассчитал").contains("Am. J. Phys. 83, 231 (2015)"));
        QVERIFY(Page()->RichEditChord->isReadOnly());
    }

    // The page's first screen, unscrolled, states the main result; the
    // text explains why short straight tunnels take longer through the
    // layered Earth, as they do.
    void theFirstScreenStatesTheMainResult()
    {
        OpenThePage();
        tk::TRichEdit* box = Page()->RichEditChord;
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        const QString first = box->Lines().first();
        QVERIFY2(first.startsWith("     Главное: в однородной планете шар проходит любой прямой тоннель за одно и то же "
                                  "время, " + Fixed(TChordTunnels(90).StraightUniform.TransitTime() / 60) + " мин"),
                 qPrintable(first));
        QTextCursor end(box->document()->firstBlock());
        end.movePosition(QTextCursor::EndOfBlock);
        QVERIFY(box->cursorRect(end).bottom() <= box->viewport()->height());
        // Near the surface the layered Earth pulls with 9.75 m/s^2, the
        // uniform planet with 9.80: a short chord takes pi sqrt(R/g).
        const TChordTunnels shortest(1);
        const double layeredG = LayeredPull().SurfaceAcceleration();
        QVERIFY(shortest.StraightLayered.TransitTime() > shortest.StraightUniform.TransitTime());
        QVERIFY(std::abs(shortest.StraightLayered.TransitTime() - std::numbers::pi * std::sqrt(LayeredPull().Radius() / layeredG))
                < 1e-3 * shortest.StraightLayered.TransitTime());
        const QString text = box->Lines().join(QLatin1Char(' '));
        QVERIFY(text.contains("где g слоистой Земли " + testing::Local("9.75") + " м/с², меньше, чем "
                              + testing::Local("9.80") + " м/с² у однородной планеты"));
        QVERIFY(text.contains("гипоциклоида - линия, которую чертит точка обода колеса"));
        QVERIFY(!text.contains("квадратный"));
    }

    // The column "Пост. g": the Earth's surface gravity from its layer
    // table at every depth, in the Earth's radius. Through the centre the
    // ball falls freely to it and out again, 2 sqrt(2R/g).
    void theConstantGravityColumnIsTheFallUnderTheSurfacePull_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("published");
        QTest::newRow("180") << 180 << "38.10";
        QTest::newRow("90") << 90 << "40.79";
        QTest::newRow("150") << 150 << "";
        QTest::newRow("30") << 30 << "";
        QTest::newRow("1") << 1 << "";
    }
    void theConstantGravityColumnIsTheFallUnderTheSurfacePull()
    {
        QFETCH(int, degrees);
        QFETCH(QString, published);
        const double r = phys::EarthRadius;
        const double g = testing::LayerTableGravity(r);
        const double seconds = ChordTimeUnderConstantPull(degrees, g, r);
        if (degrees == 180)
            QVERIFY(std::abs(seconds - 2 * std::sqrt(2 * r / g)) < 1e-9 * seconds);
        OpenThePage();
        CommitAngle(degrees);
        const QString cell = Cells("Прямой, мин").value(3);
        QCOMPARE(cell, Fixed(seconds / 60));
        if (!published.isEmpty())
            QCOMPARE(cell, testing::Local(published));
    }

    void theGraphMarksTheAngleAndIsDrawnOnce()
    {
        OpenThePage();
        const TChordCurves* curves = Page()->Curves();
        const QImage graph = Page()->ifunChord->Picture();
        tk::TShape* mark = Page()->ShapeAngle;
        const int width = Page()->ifunChord->width();
        // Within half a pixel of the angle's place.
        QVERIFY(std::abs(mark->x() - Page()->ifunChord->x() - 90.0 * width / 180) <= 0.5);
        CommitAngle(30);
        QVERIFY(std::abs(mark->x() - Page()->ifunChord->x() - 30.0 * width / 180) <= 0.5);
        QCOMPARE(mark->height(), Page()->ifunChord->height());
        // The curves stay as they were computed and drawn, through a new
        // angle and a new showing.
        QCOMPARE(Page()->Curves(), curves);
        QCOMPARE(Page()->ifunChord->Picture(), graph);
        Form2->PageControl1->SetActivePage(Form2->TabSheet6);
        Form2->PageControl1->SetActivePage(Form2->TabSheet7);
        QCOMPARE(Page()->Curves(), curves);
        QCOMPARE(Page()->ifunChord->Picture(), graph);
        // The straight tunnel in the uniform planet: 42.22 min at every angle,
        // drawn in the uniform planet's colour on its row.
        const int row = qRound(graph.height() - 42.22 * graph.height() / ChordGraphMinutes);
        // Where the layered one, drawn over it, has come down.
        for (const int column : {170, 250, 340})
            QVERIFY2(graph.pixel(column, row) == ChordUniformColour || graph.pixel(column, row - 1) == ChordUniformColour,
                     qPrintable(QString::number(column)));
        // The fastest tunnel in the layered Earth at 120 degrees: dashed, at
        // its own time.
        const int from = qRound(120.0 * width / 180);
        int drawn = 0;
        for (int column = from; column < from + 8; ++column) {
            const double at = CurveAt(curves->FastestLayered, (column + 0.5) * 180 / width) / 60;
            const int fastestRow = qRound(graph.height() - at * graph.height() / ChordGraphMinutes);
            drawn += graph.pixel(column, fastestRow) == ChordLayeredColour
                     || graph.pixel(column, fastestRow - 1) == ChordLayeredColour;
        }
        // Along eight columns, a dash and a gap.
        QVERIFY2(drawn > 0 && drawn < 8, qPrintable(QString::number(drawn)));
    }

    void theGraphNamesItsAxesAndLabelsItsLines()
    {
        OpenThePage();
        const QImage& graph = Page()->ifunChord->Picture();
        const int W = graph.width();
        const int H = graph.height();
        const tk::TFont font;
        const QFontMetrics metrics(font.QtFont());
        // The time's name at the top, in the middle.
        const QString time = QStringLiteral("t, мин");
        QVERIFY(ShowsText(graph, {(W - metrics.horizontalAdvance(time)) / 2, 0}, time));
        // The angle's labels along the bottom, left of their lines, every 30
        // degrees; the angle's name a line above them, at the right.
        const int labelRow = H + font.Height() - 1;
        const QString angle = QStringLiteral("φ, градусы");
        const int lineHeight = -font.Height() + 2;
        QVERIFY(ShowsText(graph, {W - 2 - metrics.horizontalAdvance(angle), labelRow - lineHeight}, angle));
        for (const double degrees : {30.0, 60.0, 90.0, 120.0, 150.0, 180.0}) {
            const QString label = FobArgumentLabel(degrees);
            const int column = tk::Round32(degrees * W / ChordGraphDegrees);
            QVERIFY2(ShowsText(graph, {column - 2 - metrics.horizontalAdvance(label), labelRow}, label),
                     qPrintable(label));
        }
        // The minutes under their lines, every 10; none at the top line.
        for (const double minutes : {10.0, 20.0, 30.0, 40.0}) {
            const QString label = FobValueLabel(minutes);
            QVERIFY2(ShowsText(graph, {1, tk::Round32(H - minutes * H / ChordGraphMinutes)}, label),
                     qPrintable(label));
        }
    }

    void theCurvesAreTheTunnelsTimes()
    {
        OpenThePage();
        const TChordCurves* curves = Page()->Curves();
        for (const int degrees : {1, 45, 90, 120, 180}) {
            QCOMPARE(curves->StraightUniform[degrees], TChordTunnels(degrees).StraightUniform.TransitTime());
            QVERIFY(std::abs(curves->FastestLayered[degrees] - TChordTunnels(degrees).FastestLayered.TransitTime())
                    <= 1e-6 * curves->FastestLayered[degrees]);
        }
        // Half way between two degrees, half way between their times.
        QCOMPARE(CurveAt(curves->StraightLayered, 44.5),
                 (curves->StraightLayered[44] + curves->StraightLayered[45]) / 2);
        QCOMPARE(CurveAt(curves->StraightLayered, 180), curves->StraightLayered[180]);
        QCOMPARE(CurveAt(curves->StraightLayered, 0), curves->StraightLayered[0]);
    }

    void theColoursStayApartForColourBlindReaders()
    {
        // The balls and the mark are black: at least 3:1 against whatever
        // lies behind them, in any vision, as lightness does not depend on hue.
        for (const QRgb behind : ChordBackgroundColours() + ChordGraphBackgroundColours())
            QVERIFY2(testing::Contrast(ChordBallColour, behind) >= 3, qPrintable(QString::number(behind, 16)));
    }
};

QTEST_MAIN(TestChordPage)
#include "test_chord_page.moc"
