// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random user events against the running program, with
// every box they open answered at random, the invariants checked after each.
// An OK to the exit question ends the program; it is then started again and
// the events go on. MONKEY_SEED replays a run, MONKEY_EVENTS sets its length.
#include "support/invariants.h"
#include "support/monkey.h"
#include "support/program.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdint>

namespace {

constexpr std::uint32_t DefaultSeed = 20260802;
constexpr int DefaultEvents = 20000;

bool FromEnvironment(const char* name, std::uint32_t& value)
{
    if (!qEnvironmentVariableIsSet(name))
        return true;
    bool ok = false;
    value = qEnvironmentVariable(name).toUInt(&ok, 0);
    return ok;
}

QString Counts(const QMap<QString, int>& counts)
{
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral("; "));
}

// The offscreen platform warns each time the information window is raised
// or a box sized; thousands of those would bury the report.
QtMessageHandler QtTestsHandler = nullptr;

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    QtTestsHandler(type, context, message);
}

int Sum(const QMap<QString, int>& counts)
{
    int sum = 0;
    for (int count : counts)
        sum += count;
    return sum;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheInvariants();
};

void TestMonkey::randomEventsKeepTheInvariants()
{
    std::uint32_t seed = DefaultSeed;
    std::uint32_t events = DefaultEvents;
    QVERIFY2(FromEnvironment("MONKEY_SEED", seed), "MONKEY_SEED is no number");
    QVERIFY2(FromEnvironment("MONKEY_EVENTS", events) && events > 0, "MONKEY_EVENTS is no positive number");
    QtTestsHandler = qInstallMessageHandler(DropPlatformNoise);
    qInfo("monkey: seed %u, %u events; replay with MONKEY_SEED=%u", seed, events, seed);

    QElapsedTimer clock;
    clock.start();
    testing::Monkey monkey(seed);
    int restarts = 0;
    for (;;) {
        testing::Program program;
        const QString atStart = testing::BrokenInvariant();
        QVERIFY2(atStart.isEmpty(), qPrintable(QStringLiteral("at start-up: ") + atStart));
        if (monkey.Run(int(events)) != testing::Monkey::TEnd::ProgramEnded)
            break;
        ++restarts; // an OK to the exit question ended the program
    }

    qInstallMessageHandler(QtTestsHandler);
    qInfo("monkey: %d events in %.1f s, %d program restarts, %d direct ticks, %d timer ticks, "
          "%d activations that timed out",
          monkey.EventsSent(), double(clock.elapsed()) / 1000.0, restarts, monkey.DirectTicks(), monkey.TimerTicks(),
          monkey.ActivationTimeouts());
    qInfo("monkey: events by kind: %s", qPrintable(Counts(monkey.Events())));
    qInfo("monkey: %d boxes answered: %s", Sum(monkey.Boxes()), qPrintable(Counts(monkey.Boxes())));
    if (!monkey.Failure().isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(monkey.Failure())));
    QCOMPARE(monkey.EventsSent(), int(events));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
