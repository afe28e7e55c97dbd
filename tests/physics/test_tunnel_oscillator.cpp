// SPDX-License-Identifier: GPL-3.0-or-later
// The tunnel oscillator on its own: the planet's data, the closed-form step,
// the state at any model time, and the faults that leave it as it was.

#include "physics/checked_math.h"
#include "support/faults.h"
#include "near.h"
#include "stored_swing.h"

#include <QtTest>
#include <cmath>
#include <numbers>

using testing::FaultOf;
using testing::Near;
using testing::RestartFrom;
using testing::StoredSwing;

namespace {

constexpr double kPi = std::numbers::pi;

// A ball released from the surface: after the restart the amplitude equals the planet's radius,
// 6370000 m, so Y starts at +R. The stored speed of 7900 m/s would give 6370243 m instead, and the
// tabled positions below would not fit.
phys::TTunnelOscillator AtTheNorthPole()
{
    phys::TTunnelOscillator swing = StoredSwing();
    RestartFrom(swing, swing.RadiusPlanet());
    return swing;
}

} // namespace

// The class holds no data and each slot builds its own oscillator, so the tests do not depend on
// the order in which they run.
class TestTunnelOscillator : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void storedPlanet();
    void omegaUsesThreeQuarters();
    void amplitudesFromTheSpeedAtTheCentre();
    void massPlanetRoundTrip();
    void steps_data();
    void steps();
    void stepDependsOnlyOnTime();
    void atIsTheStepWithoutMoving();
    void failingStepChangesNothing_data();
    void failingStepChangesNothing();
    void derivedValuesRaise_data();
    void derivedValuesRaise();
    void massPlanetWithoutRadius();
    void faultMessages();
};

// A new oscillator has G and density 1, so omega is sqrt(3/4 pi) = 1.53499 and can be divided by.
// With no speed at the centre both amplitudes come out as 0 rather than as a fault.
void TestTunnelOscillator::defaults()
{
    const phys::TTunnelOscillator swing;
    QCOMPARE(swing.Time(), 0.0);
    QCOMPARE(swing.Time0(), 0.0);
    QCOMPARE(swing.VelocityY0(), 0.0);
    QCOMPARE(swing.G(), 1.0);
    QCOMPARE(swing.RoPlanet(), 1.0);
    QCOMPARE(swing.RadiusPlanet(), 0.0);
    QVERIFY(Near(swing.Omega(), 1.53499, 5e-6));
    QCOMPARE(swing.MaxY(), 0.0);
    QCOMPARE(swing.MaxAccelerationY(), 0.0);
}

// The amplitudes follow from the stored speed, not from the radius: MaxY = 7900 / omega, 243 m
// more than the radius, and MaxAccelerationY = 7900 * omega.
void TestTunnelOscillator::storedPlanet()
{
    const phys::TTunnelOscillator swing = StoredSwing();
    // QCOMPARE allows doubles a relative difference of about 1e-12, so the last digits here are
    // not pinned down.
    QCOMPARE(swing.RoPlanet(), 9785.999999999996);
    QVERIFY(Near(swing.Omega(), 0.00124014107, 5e-12));
    QVERIFY(Near(swing.VolumePlanet(), 1.08270e21, 5e15));
    QVERIFY(Near(swing.MassPlanet(), 1.059527218076e+25, 1e12));
    QVERIFY(Near(swing.MaxY(), 6370243.02, 0.005));
    QVERIFY(Near(swing.MaxAccelerationY(), 9.797114, 5e-7));
}

// Pins omega^2 = 3/4 pi G RoPlanet. With 4/3 in place of 3/4, omega would be 4/3 times larger and
// the full period about 3800 s instead of 5066.51 s, so all four checks would fail.
void TestTunnelOscillator::omegaUsesThreeQuarters()
{
    const phys::TTunnelOscillator swing = StoredSwing();
    const double omega = swing.Omega();
    QVERIFY(Near(2 * kPi / omega, 5066.51, 0.005));
    QVERIFY(Near(kPi / omega, 2533.25, 0.005)); // pole to pole
    QVERIFY(Near(omega * swing.RadiusPlanet(), 7899.7, 0.05));
    QVERIFY(Near(omega * omega * swing.RadiusPlanet(), 9.797, 5e-4));
}

void TestTunnelOscillator::amplitudesFromTheSpeedAtTheCentre()
{
    phys::TTunnelOscillator swing = StoredSwing();
    // Speed omega R at the centre makes the swing just reach the surface: MaxY = V / omega = R.
    swing.SetVelocityY0(swing.Omega() * swing.RadiusPlanet());
    QVERIFY(Near(swing.VelocityY0(), 7899.6986, 5e-5));
    QVERIFY(Near(swing.MaxY(), 6370000, 1e-6));
    QVERIFY(Near(swing.MaxAccelerationY(), 9.79674, 5e-6));
    // The three at once, from one square root, are the same numbers.
    const phys::TAmplitudes swingReach = swing.Amplitudes();
    QCOMPARE(swingReach.V, swing.VelocityY0());
    QCOMPARE(swingReach.Y, swing.MaxY());
    QCOMPARE(swingReach.A, swing.MaxAccelerationY());
}

// SetMassPlanet stores no mass but turns it into a density, mass / volume, so the radius has to be
// set first.
void TestTunnelOscillator::massPlanetRoundTrip()
{
    phys::TTunnelOscillator swing;
    swing.SetRadiusPlanet(6370000);
    swing.SetMassPlanet(1.059527218076e+25);
    QCOMPARE(swing.RoPlanet(), 9785.999999999996);
    QVERIFY(Near(swing.MassPlanet(), 1.059527218076e+25, 1e12));

    // The mass is always derived: a new radius changes it, not the density.
    swing.SetRadiusPlanet(2 * 6370000);
    QCOMPARE(swing.RoPlanet(), 9785.999999999996);
    // Twice the radius is eight times the volume, and so eight times the mass at the same density.
    QVERIFY(Near(swing.MassPlanet(), 8 * 1.059527218076e+25, 1e13));
}

// The ball passes the centre at a quarter period, about 1266.6 s. Step 42 (1260 s) is just above
// it, step 43 (1290 s) just below, where Y turns negative and the acceleration positive; step 84
// (2520 s) is some 13 s short of the opposite pole.
void TestTunnelOscillator::steps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("yTolerance");
    QTest::addColumn<double>("velocityY");
    QTest::addColumn<double>("accelerationY");
    QTest::addColumn<double>("accelerationTolerance");
    // Velocities left out (NaN) are checked against the closed form only.
    const double none = std::nan("");
    QTest::newRow("1") << 1 << 30.0 << 6365591.98 << 0.005 << -293.834 << -9.78996 << 5e-6;
    QTest::newRow("42") << 42 << 1260.0 << 52351.7 << 0.05 << -7899.43 << -0.0805 << 5e-5;
    QTest::newRow("43") << 43 << 1290.0 << -184612.8 << 0.05 << none << 0.284 << 5e-4;
    // With no acceleration given, the tolerance of 0 is never used.
    QTest::newRow("84") << 84 << 2520.0 << -6369139.5 << 0.05 << none << none << 0.0;
}

void TestTunnelOscillator::steps()
{
    QFETCH(int, count);
    QFETCH(double, y);
    QFETCH(double, yTolerance);
    QFETCH(double, velocityY);
    QFETCH(double, accelerationY);
    QFETCH(double, accelerationTolerance);
    phys::TTunnelOscillator swing = AtTheNorthPole();

    phys::TMotionState state{};
    for (int i = 0; i < count; ++i)
        state = swing.Step(30);

    QTEST(swing.Time(), "time");
    QVERIFY(Near(state.Y, y, yTolerance));
    if (!std::isnan(velocityY))
        QVERIFY(Near(state.V, velocityY, 5e-3));
    if (!std::isnan(accelerationY))
        QVERIFY(Near(state.A, accelerationY, accelerationTolerance));
    // Velocity and acceleration are the derivatives of the same oscillation.
    const double omega = swing.Omega();
    const double phase = omega * swing.Time();
    // The speed is greatest at the centre, so VelocityY0 is its amplitude; the minus sign is for a
    // ball that starts at the top and falls.
    QVERIFY(Near(state.V, -swing.VelocityY0() * std::sin(phase), 1e-6));
    QVERIFY(Near(state.A, -omega * omega * state.Y, 1e-9));
}

// The state comes from the total time, not from the previous state, so rounding does not build up
// with the number of steps and uneven steps adding up to 300 s end where ten of 30 s do.
void TestTunnelOscillator::stepDependsOnlyOnTime()
{
    phys::TTunnelOscillator coarse = AtTheNorthPole();
    phys::TTunnelOscillator fine = coarse;
    phys::TMotionState coarseState{};
    for (int i = 0; i < 10; ++i)
        coarseState = coarse.Step(30);
    // 300 s of model time in steps of 10 s, then 20 s, then 270 s.
    fine.Step(10);
    fine.Step(20);
    const phys::TMotionState fineState = fine.Step(270);
    QCOMPARE(fine.Time(), coarse.Time());
    QVERIFY(Near(fineState.Y, coarseState.Y, 1e-6));
    QVERIFY(Near(fineState.V, coarseState.V, 1e-9));
}

void TestTunnelOscillator::atIsTheStepWithoutMoving()
{
    phys::TTunnelOscillator swing = AtTheNorthPole();
    // This copy stays at time 0 while the other moves, so At has to answer from its argument and
    // not from the oscillator's own clock.
    const phys::TTunnelOscillator before = swing;
    // 200 steps of 30 s are 6000 s, more than one full period.
    for (int step = 1; step <= 200; ++step) {
        const phys::TMotionState stepped = swing.Step(30);
        const phys::TMotionState asked = before.At(swing.Time());
        // Compared with == and not within a tolerance: Step and At must give identical numbers.
        QVERIFY(asked.Y == stepped.Y && asked.V == stepped.V && asked.A == stepped.A);
    }
    // At time 0, the top of the swing.
    const phys::TMotionState top = before.At(0);
    QVERIFY(Near(top.Y, before.MaxY(), 1e-9));
    QVERIFY(Near(top.V, 0, 1e-12));
    QVERIFY(Near(top.A, -before.MaxAccelerationY(), 1e-15));
    QCOMPARE(before.Time(), 0.0);
}

// The faults come from the arithmetic: a negative G puts a negative number under the root; zero G
// gives omega 0, so the amplitude is 7900 / 0 when moving and 0 / 0 at rest.
void TestTunnelOscillator::failingStepChangesNothing_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("velocityY0");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("fault");
    QTest::newRow("negative G x RoPlanet") << -6.67e-11 << 7900.0 << 30.0 << "EInvalidOp";
    QTest::newRow("zero G, moving") << 0.0 << 7900.0 << 30.0 << "EZeroDivide";
    QTest::newRow("zero G, at rest") << 0.0 << 0.0 << 30.0 << "EInvalidOp";
    QTest::newRow("time beyond a double") << 6.67e-11 << 7900.0 << 1.7e308 << "EOverflow";
    // The frequency is computed first, so its fault is the one raised.
    QTest::newRow("no frequency, time beyond a double") << -6.67e-11 << 7900.0 << 1.7e308 << "EInvalidOp";
}

void TestTunnelOscillator::failingStepChangesNothing()
{
    QFETCH(double, g);
    QFETCH(double, velocityY0);
    QFETCH(double, time);
    phys::TTunnelOscillator swing = AtTheNorthPole();
    // The bad values go in only after the restart, which needs a working omega to find its speed.
    swing.SetTime(time);
    swing.SetG(g);
    swing.SetVelocityY0(velocityY0);

    // From 30 s this step still ends at a finite time, so only the frequency or amplitude can
    // fail; from 1.7e308 the sum, 3.4e308, is past the largest double, about 1.8e308.
    QTEST(FaultOf([&] { swing.Step(1.7e308); }), "fault");
    QCOMPARE(swing.Time(), time);
    QCOMPARE(swing.G(), g);
    QCOMPARE(swing.VelocityY0(), velocityY0);
}

void TestTunnelOscillator::derivedValuesRaise_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("omegaFault");
    QTest::addColumn<QString>("maxYFault");
    QTest::addColumn<QString>("maxAccelerationFault");
    // The three at once raise the first of MaxY's and MaxAccelerationY's.
    QTest::addColumn<QString>("amplitudesFault");
    QTest::newRow("negative") << -1.0 << "EInvalidOp" << "EInvalidOp" << "EInvalidOp" << "EInvalidOp";
    // Zero is a valid omega, and 7900 * 0 a valid acceleration; only MaxY divides by omega.
    QTest::newRow("zero") << 0.0 << "" << "EZeroDivide" << "" << "EZeroDivide";
}

void TestTunnelOscillator::derivedValuesRaise()
{
    QFETCH(double, g);
    phys::TTunnelOscillator swing;
    swing.SetG(g);
    swing.SetVelocityY0(7900);
    QTEST(FaultOf([&] { swing.Omega(); }), "omegaFault");
    QTEST(FaultOf([&] { swing.MaxY(); }), "maxYFault");
    QTEST(FaultOf([&] { swing.MaxAccelerationY(); }), "maxAccelerationFault");
    QTEST(FaultOf([&] { swing.Amplitudes(); }), "amplitudesFault");
}

// Without a radius the volume is 0, so the density would be 1e25 / 0, or 0 / 0 for no mass. The
// fault has to come before the density is stored, which therefore keeps its 9786.
void TestTunnelOscillator::massPlanetWithoutRadius()
{
    phys::TTunnelOscillator swing;
    swing.SetRoPlanet(9786);
    QCOMPARE(FaultOf([&] { swing.SetMassPlanet(1e25); }), QStringLiteral("EZeroDivide"));
    QCOMPARE(swing.RoPlanet(), 9786.0);
    QCOMPARE(FaultOf([&] { swing.SetMassPlanet(0); }), QStringLiteral("EInvalidOp"));
    QCOMPARE(swing.RoPlanet(), 9786.0);
}

// QCOMPARE compares C strings by their text, not by their addresses.
void TestTunnelOscillator::faultMessages()
{
    // The texts the error box shows, the full stop aside.
    QCOMPARE(phys::EZeroDivide().what(), "Floating point division by zero");
    QCOMPARE(phys::EInvalidOp().what(), "Invalid floating point operation");
    QCOMPARE(phys::EOverflow().what(), "Floating point overflow");
}

// Runs the slots without creating an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestTunnelOscillator)
#include "test_tunnel_oscillator.moc"
