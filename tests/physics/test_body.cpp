// SPDX-License-Identifier: GPL-3.0-or-later
// The observed body: each kind of change told once, in order, only when it
// changes something, and observers that come and go while being told.

#include "physics/body.h"
#include "stored_swing.h"

#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

using testing::RestartFrom;
using testing::StoredSwing;

namespace {

// Writes down what it hears, with the body's values at that moment.
class TLog : public phys::TBodyObserver {
public:
    void StartHeightChanged(const phys::TBody& Body) override
    {
        Heard.push_back("height " + std::to_string(Body.StartHeight()));
    }
    void TimeChanged(const phys::TBody& Body) override { Heard.push_back("time " + std::to_string(Body.Time())); }
    void RunningChanged(const phys::TBody& Body) override
    {
        Heard.push_back(Body.Running() ? "running" : "paused");
    }
    std::vector<std::string> Heard;
};

} // namespace

class TestBody : public QObject {
    Q_OBJECT

private slots:
    void eachChangeToldOnceAfterItHappened();
    void nothingToldWhenNothingChanged();
    void observersComeAndGoWhileTold();
    void aFailingObserverSilencesNoOther();
};

void TestBody::eachChangeToldOnceAfterItHappened()
{
    phys::TBody body;
    TLog log;
    body.Subscribe(log);
    body.Subscribe(log); // twice counts once

    phys::TTunnelOscillator swing = StoredSwing();
    RestartFrom(swing, 1000e3);
    swing.SetTime(60);
    body.SetOscillator(swing);
    body.SetRunning(true);
    swing.Step(10);
    body.SetOscillator(swing);
    body.SetRunning(false);

    QCOMPARE(log.Heard.size(), std::size_t(5));
    QVERIFY(log.Heard[0].starts_with("height 99999") || log.Heard[0].starts_with("height 100000"));
    const std::vector<std::string> rest(log.Heard.begin() + 1, log.Heard.end());
    QCOMPARE(rest, (std::vector<std::string> {"time 60.000000", "running", "time 70.000000", "paused"}));
    QCOMPARE(body.State().Y, swing.At(70).Y);
}

void TestBody::nothingToldWhenNothingChanged()
{
    phys::TBody body;
    phys::TTunnelOscillator swing = StoredSwing();
    RestartFrom(swing, 1000e3);
    body.SetOscillator(swing);
    TLog log;
    body.Subscribe(log);
    body.SetOscillator(swing);
    body.SetRunning(false);
    QVERIFY(log.Heard.empty());
    swing.SetTime0(swing.Time0() + 1); // a new phase is a change of time
    body.SetOscillator(swing);
    QCOMPARE(log.Heard.size(), std::size_t(1));
    QCOMPARE(log.Heard[0].substr(0, 4), std::string("time"));
}

void TestBody::observersComeAndGoWhileTold()
{
    phys::TBody body;
    TLog second;
    // The first to hear unsubscribes the second and subscribes a third: the
    // second is not told, the third only from the next change.
    struct TChanging : phys::TBodyObserver {
        phys::TBody* Body = nullptr;
        TLog* Leaving = nullptr;
        TLog Coming;
        void RunningChanged(const phys::TBody& /*Body*/) override
        {
            Body->Unsubscribe(*Leaving);
            Body->Subscribe(Coming);
        }
    } first;
    first.Body = &body;
    first.Leaving = &second;
    body.Subscribe(first);
    body.Subscribe(second);

    body.SetRunning(true);
    QVERIFY(second.Heard.empty());
    QVERIFY(first.Coming.Heard.empty());
    body.SetRunning(false);
    QCOMPARE(first.Coming.Heard, std::vector<std::string> {"paused"});
    QVERIFY(second.Heard.empty());
}

// A view that cannot show the change raises to whoever made it; the views
// after it hear of it all the same.
void TestBody::aFailingObserverSilencesNoOther()
{
    phys::TBody body;
    struct TFailing : phys::TBodyObserver {
        void RunningChanged(const phys::TBody& /*Body*/) override { throw std::range_error("cannot show it"); }
    } failing;
    TLog after;
    body.Subscribe(failing);
    body.Subscribe(after);
    QVERIFY_THROWS_EXCEPTION(std::range_error, body.SetRunning(true));
    QVERIFY(body.Running());
    QCOMPARE(after.Heard, std::vector<std::string> {"running"});
}

QTEST_APPLESS_MAIN(TestBody)
#include "test_body.moc"
