// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation loop through the real main window: start-up state, ticks,
// start/pause and restart.
#include "earth/form1.h"
#include "ShapeWithScale/gravityy.h"
#include "support/modal.h"
#include "support/picture_text.h"
#include "support/program.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"
#include "toolkit/updown.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>


using testing::Local;
using testing::Tick;

namespace {

// Every readout of the window, to compare states.
struct Readouts {
    // The strings hold captions as shown, already rounded, so two states that differ by less than
    // a readout's last digit compare equal.
    QString y, v, a, t, vc, height, start, timer;
    int barY, barV, barA, bodyTop;

    // The values fill the struct in declaration order, so a field added or moved above must be
    // added or moved here at the same place.
    static Readouts Of(TForm1* f)
    {
        return {f->LabelY->Caption(), f->LabelV->Caption(), f->LabelA->Caption(),
                f->LabelT->Caption(), f->LabelVC->Caption(), f->EHeight->Text(),
                f->BStart->Caption(), f->BTimer->Caption(), f->TrackBarY->Position(),
                f->TrackBarV->Position(), f->TrackBarA->Position(), f->GravityY1->Top()};
    }
    // Compares member by member, so a new field joins every before-and-after check without further
    // work.
    bool operator==(const Readouts&) const = default;
};

// Collects what a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    // The filter sits on the watched widget itself, so paint events of its siblings and of its
    // parent are not recorded.
    explicit PaintRecorder(QWidget* watched)
    {
        watched->installEventFilter(this);
    }
    // Grows by union with each paint event until a test empties it.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event through, so the widget still paints as usual while it is watched.
        return false;
    }
};

} // namespace

// The tests count on finding `f` paused at time zero: one press of P must start the ball, and the
// tick counts are turned into expected times from there.
class TestSimulation : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void startUpState()
    {
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("6370"));
        QCOMPARE(f->LabelV->Caption(), QStringLiteral("0"));
        QCOMPARE(f->LabelA->Caption(), Local("9.8"));
        QCOMPARE(f->LabelT->Caption(), QStringLiteral("0"));
        QCOMPARE(f->LabelVC->Caption(), QStringLiteral("7900"));
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QCOMPARE(f->TrackBarY->Position(), 100);
        QCOMPARE(f->TrackBarV->Position(), 50);
        QCOMPARE(f->TrackBarA->Position(), 0);
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
        QCOMPARE(f->BTimer->Caption(), QStringLiteral("Таймер"));
        QCOMPARE(f->Timer1->Interval(), 30);
        // Model seconds per tick; the expected values in the tests below are worked out from this
        // step.
        QCOMPARE(f->GravityY1->DeltaTime(), 30.0);
        QCOMPARE(f->EInterval->Text(), QStringLiteral("3"));
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("30"));
        QCOMPARE(f->UDInterval->Position(), 3);
        QCOMPARE(f->UDTimeScale->Position(), 30);
        QVERIFY(!f->Running());
        // The body sits at the surface: its centre on the planet's top edge.
        QCOMPARE(f->GravityY1->Top(), 14);
        QCOMPARE(f->GravityY1->Left(), 214);
    }

    // One step of 30 s from rest: the speed is -9.8 * 30 = -294 m/s and the fall 9.8 * 30² / 2 =
    // 4410 m, so 6370 km becomes 6365.59, shown as 6366. The acceleration now carries its sign,
    // which the start-up readout leaves out.
    void firstTickAfterStarting()
    {
        QTest::mouseClick(f->BStart, Qt::LeftButton);
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Пауза"));
        Tick();
        QCOMPARE(f->GravityY1->Time(), 30.0);
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("6366"));
        QCOMPARE(f->LabelV->Caption(), QStringLiteral("-294"));
        QCOMPARE(f->LabelA->Caption(), Local("-9.8"));
        // Half a minute has passed, and 0.5 rounds to the even 0.
        QCOMPARE(f->LabelT->Caption(), QStringLiteral("0"));
        QCOMPARE(f->TrackBarV->Position(), 48);
        QCOMPARE(f->TrackBarA->Position(), 0);
        QCOMPARE(f->TrackBarY->Position(), 100);
        QCOMPARE(f->GravityY1->Top(), 15);
        // Only the restart writes these.
        QCOMPARE(f->LabelVC->Caption(), QStringLiteral("7900"));
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
    }

    // However long the ball has run, the time readout shows every digit, and
    // its unit stays whole beside it; a restart gives it its width back.
    void theTimeReadoutShowsEveryDigit_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::newRow("10^5 min") << 1e5;
        QTest::newRow("10^6 min") << 1e6;
        QTest::newRow("10^7 min") << 1e7;
        // About a year of running at the fastest settings.
        QTest::newRow("10^10 min") << 1e10;
    }
    void theTimeReadoutShowsEveryDigit()
    {
        QFETCH(double, minutes);
        // Taken before the long time is shown, as the restart must bring back exactly this
        // geometry.
        const QRect designed = f->LabelT->geometry();
        const QPoint unitDesigned = f->Label9->pos();
        // Set one step short, so that the single tick lands on the whole minute: for 10^5 min, 5
        // 999 970 s plus 30 s gives 6 000 000 s.
        f->GravityY1->SetTime(minutes * 60 - f->GravityY1->DeltaTime());
        QTest::mouseClick(f->BStart, Qt::LeftButton);
        Tick();
        // Converted to a 64-bit integer because a double would print as 1e+10, and 10^10 does not
        // fit in 32 bits.
        const QString shown = QString::number(qint64(minutes));
        QCOMPARE(f->LabelT->Caption(), shown);
        // The caption alone would pass even if the text were cut off or overlapped, so the
        // rendered panel is searched for both texts at their labels' places.
        const QImage panel = f->Panel2->grab().toImage();
        QVERIFY(testing::ShowsText(panel, f->LabelT->pos(), shown));
        QVERIFY(testing::ShowsText(panel, f->Label9->pos(), QStringLiteral("(min)")));
        // A unit pushed aside by a long number must still end inside the panel.
        QVERIFY(f->Panel2->rect().contains(f->Label9->geometry()));

        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        QCOMPARE(f->LabelT->Caption(), QStringLiteral("0"));
        QCOMPARE(f->LabelT->geometry(), designed);
        QCOMPARE(f->Label9->pos(), unitDesigned);
    }

    // With 30 s a tick, odd counts land on a half minute. 0.5 to 0 and 2.5 to 2 rule out rounding
    // halves up; 1.5 to 2 and 3.5 to 4 rule out rounding them down. Two ticks give an exact
    // minute.
    void minutesRoundHalvesToEven_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("30 s") << 1 << "0";
        QTest::newRow("60 s") << 2 << "1";
        QTest::newRow("90 s") << 3 << "2";
        QTest::newRow("150 s") << 5 << "2";
        QTest::newRow("210 s") << 7 << "4";
    }
    void minutesRoundHalvesToEven()
    {
        QFETCH(int, ticks);
        QFETCH(QString, minutes);
        QTest::keyClick(f, Qt::Key_P);
        Tick(ticks);
        QCOMPARE(f->LabelT->Caption(), minutes);
    }

    void ticksWhilePausedChangeNothing()
    {
        QTest::keyClick(f, Qt::Key_P);
        Tick(3);
        QTest::keyClick(f, Qt::Key_P);
        // Taken after the pause, since pausing changes the start button's caption, which is among
        // the readouts.
        const Readouts before = Readouts::Of(f);
        // Compared apart from the readouts, whose rounding to minutes could hide a few stray
        // steps.
        const double time = f->GravityY1->Time();
        Tick(10);
        QVERIFY(Readouts::Of(f) == before);
        QCOMPARE(f->GravityY1->Time(), time);
    }

    void halfPeriodReachesTheOtherPole()
    {
        QTest::keyClick(f, Qt::Key_P);
        // The 13 s still missing leave the ball about 1 km short of the pole, hence -6369 and not
        // -6370.
        Tick(84); // 2520 s, just short of half the 5066.5 s period
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("-6369"));
        QCOMPARE(f->TrackBarY->Position(), 0);
        // The acceleration bar runs from 0 for the full pull downwards to 100 for the full pull
        // upwards, as here below the centre.
        QCOMPARE(f->TrackBarA->Position(), 100);
        QCOMPARE(f->GravityY1->Top(), 413);
    }

    void aTickRepaintsOnlyTheBodysPlacesOfThePicture()
    {
        f->Timer1->SetEnabled(false); // only our ticks
        QTest::keyClick(f, Qt::Key_P);
        // Lets the repaints caused by starting finish before the recorder is attached.
        QTest::qWait(20);
        PaintRecorder picture(f->Image1);
        for (int tick = 0; tick < 20; ++tick) {
            const QRect before = f->GravityY1->geometry();
            Tick();
            const QRect after = f->GravityY1->geometry();
            // Emptied for each step, so that a repaint is judged against this step's two places
            // and not against earlier ones.
            picture.painted = QRegion();
            // The window repaints on its next update request, a few ms later;
            // a step that keeps the body on its row repaints nothing.
            if (after != before)
                QTRY_VERIFY_WITH_TIMEOUT(!picture.painted.isEmpty(), 1000);
            // Gives further repaints of the same step time to arrive before the region is judged.
            QTest::qWait(20);
            // The body and the picture share the panel; the picture sits at 2, 2.
            const QRegion allowed = QRegion(before.translated(-2, -2)) + after.translated(-2, -2);
            // What is left after taking away the old and new places; an empty rectangle means
            // nothing else was repainted.
            const QRect beyond = picture.painted.subtracted(allowed).boundingRect();
            QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("tick %1 repainted the picture at %2,%3 %4x%5")
                                                      .arg(tick)
                                                      .arg(beyond.x())
                                                      .arg(beyond.y())
                                                      .arg(beyond.width())
                                                      .arg(beyond.height())));
        }
    }

    // No Tick here: the waiting runs the event loop, and the form's own timer must make at least
    // three steps of 30 s within the limit.
    void realTimerMovesTheBody()
    {
        QTest::keyClick(f, Qt::Key_P);
        QTRY_VERIFY_WITH_TIMEOUT(f->GravityY1->Time() >= 90.0, 5000);
        QVERIFY(f->LabelY->Caption() != QStringLiteral("6370"));
        QVERIFY(f->GravityY1->Top() > 14);
    }

    void pauseKeysShareOneFlag_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("P then G") << int(Qt::Key_P) << int(Qt::Key_G);
        QTest::newRow("G then P") << int(Qt::Key_G) << int(Qt::Key_P);
    }
    // With a flag for each key, the second key would not undo the first. Both orders are tried,
    // from paused and then from running.
    void pauseKeysShareOneFlag()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QTest::keyClick(f, Qt::Key(first));
        QVERIFY(f->Running());
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Пауза"));
        QTest::keyClick(f, Qt::Key(second));
        QVERIFY(!f->Running());
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
        // And once more from running: the two keys leave it running.
        QTest::mouseClick(f->BStart, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key(first));
        QTest::keyClick(f, Qt::Key(second));
        QVERIFY(f->Running());
    }

    void restartWhileRunning()
    {
        // Taken before the start, so the restart is held to the start-up state, button captions
        // included.
        const Readouts fresh = Readouts::Of(f);
        QTest::keyClick(f, Qt::Key_P);
        Tick(20);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        QVERIFY(!f->Running());
        QCOMPARE(f->GravityY1->Time(), 0.0);
        QVERIFY(Readouts::Of(f) == fresh);
    }

    void restartWhileMeasuringDropsTheStopwatch()
    {
        testing::SeenBox box;
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(f->StopwatchOn());
        QCOMPARE(f->BTimer->Caption(), QStringLiteral("Стоп"));
        Tick(5);
        // Armed before the key is pressed, because a modal box would hold up the test inside the
        // key click; Escape would then dismiss it.
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Escape));
        QTest::keyClick(f, Qt::Key_A);
        // Leaves time for a box to appear, without which its absence would prove little.
        QTest::qWait(50);
        QVERIFY(!box.shown);
        QVERIFY(!f->StopwatchOn());
        QVERIFY(!f->Running());
        QCOMPARE(f->BTimer->Caption(), QStringLiteral("Таймер"));
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
    }
};

QTEST_MAIN(TestSimulation)
#include "test_simulation.moc"
