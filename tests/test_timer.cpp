// The timer: how a timer the system would not start shows.

#include "toolkit/errors.h"
#include "toolkit/timer.h"

#include <QtTest>
#include <thread>

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void timerIdTellsWhetherTheTimerStarted_data();
    void timerIdTellsWhetherTheTimerStarted();
    void timerTheSystemWillNotStartRaises();
};

void TestTimer::timerIdTellsWhetherTheTimerStarted_data()
{
    QTest::addColumn<int>("timerId");
    QTest::addColumn<bool>("started");
    // The ids a QTimer shows in Qt 6.4: positive while running, -1 when
    // stopped or never started, 0 after a start the system refused (and
    // isActive() then reads true, so it cannot tell).
    QTest::newRow("running") << 1 << true;
    QTest::newRow("running, later id") << 4711 << true;
    QTest::newRow("stopped") << -1 << false;
    QTest::newRow("refused") << 0 << false;
}

void TestTimer::timerIdTellsWhetherTheTimerStarted()
{
    QFETCH(int, timerId);
    QFETCH(bool, started);
    QCOMPARE(tk::TimerStarted(timerId), started);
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
