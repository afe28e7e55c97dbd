// SPDX-License-Identifier: GPL-3.0-or-later
// The timer: when the next tick comes after its interval changes, and how a
// timer the system would not start shows.
//
// The countdown tests run on real time. Their margins are generous on the
// side that tells right from wrong, so a busy machine only makes them slower.

#include "toolkit/errors.h"
#include "toolkit/timer.h"

#include <QElapsedTimer>
#include <QList>
#include <QtTest>
#include <thread>

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void changedIntervalRestartsTheCountdown_data();
    void changedIntervalRestartsTheCountdown();
    void timerTheSystemWillNotStartRaises();
};

void TestTimer::changedIntervalRestartsTheCountdown_data()
{
    QTest::addColumn<int>("newInterval");
    QTest::addColumn<bool>("restarts");
    // Every row starts at 1000 ms and sets the new interval halfway.
    QTest::newRow("longer") << 1300 << true;
    QTest::newRow("shorter") << 700 << true;
    QTest::newRow("same") << 1000 << false;
}

void TestTimer::changedIntervalRestartsTheCountdown()
{
    QFETCH(int, newInterval);
    QFETCH(bool, restarts);
    constexpr int firstInterval = 1000;
    QElapsedTimer clock;
    QList<qint64> ticks;
    tk::TTimer timer;
    timer.OnTimer = [&](QObject*) { ticks << clock.elapsed(); };
    timer.SetEnabled(false);
    timer.SetInterval(firstInterval);
    clock.start();
    timer.SetEnabled(true);

    QTest::qWait(firstInterval / 2);
    const qint64 changed = clock.elapsed();
    QVERIFY2(ticks.isEmpty(), "the machine was too slow to set the interval in time");
    timer.SetInterval(newInterval);
    QCOMPARE(timer.Interval(), newInterval);
    QTRY_VERIFY_WITH_TIMEOUT(!ticks.isEmpty(), 10000);

    // The first tick is due one full new interval after the change, or at the
    // end of the countdown that was running. A precise timer never ticks
    // early; it may tick late, which the upper bound allows for by far.
    const qint64 due = restarts ? changed + newInterval : firstInterval;
    const qint64 slack = 400; // well below the 500 ms between right and wrong
    const qint64 first = ticks.first();
    QVERIFY2(first >= due - 20 && first < due + slack,
             qPrintable(QStringLiteral("first tick at %1 ms, due at %2 ms (interval set at %3 ms)")
                            .arg(first).arg(due).arg(changed)));
}

void TestTimer::timerTheSystemWillNotStartRaises()
{
    // Qt 6.4 refuses a timer for an object whose thread has no event
    // dispatcher, as a plain std::thread has not; the refusal shows exactly as
    // any other, and the dispatchers of the user-interface thread cannot
    // refuse at all. The timer starts as it is made.
    QTest::ignoreMessage(QtWarningMsg,
                         "QObject::startTimer: Timers can only be used with threads started with QThread");
    QString raised;
    std::thread worker([&raised] {
        try {
            tk::TTimer timer;
        } catch (const tk::EOutOfResources& error) {
            raised = error.Message();
        }
    });
    worker.join();
    QCOMPARE(raised, QStringLiteral("Not enough timers available"));
}

QTEST_MAIN(TestTimer)
#include "test_timer.moc"
