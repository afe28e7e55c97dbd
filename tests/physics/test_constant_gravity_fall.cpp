// SPDX-License-Identifier: GPL-3.0-or-later
// The fall under a pull of constant strength: its crossing in closed form,
// the state at any time against energy and the rate of change, and the
// yardstick it gives between the uniform planet and the layered Earth.

#include "physics/constant_gravity_fall.h"
#include "physics/gravity_field.h"
#include "physics/layered_fall.h"
#include "physics/uniform_fall.h"
#include "near.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <stdexcept>

using phys::TConstantGravityFall;
using testing::Near;

namespace {

double SurfaceGravity()
{
    const phys::TGravityField& earth = phys::EarthGravity();
    return earth.Acceleration(earth.Radius());
}

} // namespace

class TestConstantGravityFall : public QObject {
    Q_OBJECT

private slots:
    void crossingFromTheSurfaceLiesBetweenThePlanets();
    void stateFollowsEnergyAndRate_data();
    void stateFollowsEnergyAndRate();
    void polesAndCentre();
    void refusesWhatItCannotFall_data();
    void refusesWhatItCannotFall();
};

void TestConstantGravityFall::crossingFromTheSurfaceLiesBetweenThePlanets()
{
    // With the layered Earth's own surface pull: 2 sqrt(2R/g), 38,1 min,
    // nearer the layered Earth's 38,36 than the uniform planet's 42,22.
    const double g = SurfaceGravity();
    QVERIFY(Near(g, 9.75, 5e-3));
    const TConstantGravityFall constant(phys::EarthRadius, g);
    QVERIFY(Near(constant.TransitTime(), 2 * std::sqrt(2 * phys::EarthRadius / g), 1e-9));
    QVERIFY(Near(constant.TopSpeed(), std::sqrt(2 * g * phys::EarthRadius), 1e-9));
    const double layered = phys::TLayeredFall(phys::EarthRadius).TransitTime();
    const double uniform = phys::TUniformFall(phys::EarthRadius).TransitTime();
    QVERIFY(std::fabs(constant.TransitTime() - layered) < std::fabs(uniform - layered));
    QVERIFY(Near(constant.TransitTime() / 60, 38.10, 5e-3));
}

void TestConstantGravityFall::stateFollowsEnergyAndRate_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::addColumn<double>("gravity");
    QTest::newRow("surface, the Earth's pull") << phys::EarthRadius << SurfaceGravity();
    QTest::newRow("1 km, a weak pull") << 1e3 << 0.5;
}

void TestConstantGravityFall::stateFollowsEnergyAndRate()
{
    // v^2 / 2 is the work of the constant pull since the pole, and the
    // acceleration the rate of change of the velocity: both hold at every
    // time of two periods, on either side and either way.
    QFETCH(double, startHeight);
    QFETCH(double, gravity);
    const TConstantGravityFall fall(startHeight, gravity);
    const double topEnergy = fall.TopSpeed() * fall.TopSpeed() / 2;
    const double dt = fall.Period() * 1e-7;
    for (double t = -fall.Period(); t < fall.Period(); t += fall.Period() / 503.7) {
        const phys::TMotionState state = fall.At(t);
        QVERIFY(std::fabs(state.Y) <= startHeight);
        QVERIFY2(Near(state.V * state.V / 2, gravity * (startHeight - std::fabs(state.Y)), 1e-12 * topEnergy),
                 qPrintable(QStringLiteral("energy at %1 s").arg(t)));
        const double rate = (fall.At(t + dt).V - fall.At(t - dt).V) / (2 * dt);
        QVERIFY2(Near(state.A, rate, 1e-6 * gravity), qPrintable(QStringLiteral("rate at %1 s").arg(t)));
        const double velocity = (fall.At(t + dt).Y - fall.At(t - dt).Y) / (2 * dt);
        QVERIFY2(Near(state.V, velocity, 1e-6 * fall.TopSpeed()), qPrintable(QStringLiteral("speed at %1 s").arg(t)));
    }
}

void TestConstantGravityFall::polesAndCentre()
{
    const TConstantGravityFall fall(phys::EarthRadius, SurfaceGravity());
    QCOMPARE(fall.At(0).Y, phys::EarthRadius);
    QCOMPARE(fall.At(0).V, 0.0);
    QCOMPARE(fall.At(fall.TransitTime()).Y, -phys::EarthRadius);
    QVERIFY(Near(fall.At(fall.Period() / 4).Y, 0, 1e-6));
    QVERIFY(Near(fall.At(fall.Period() / 4).V, -fall.TopSpeed(), 1e-9));
    QVERIFY(Near(fall.At(3 * fall.Period() / 4).V, fall.TopSpeed(), 1e-9));
    QCOMPARE(fall.At(fall.Period()).Y, phys::EarthRadius);
}

void TestConstantGravityFall::refusesWhatItCannotFall_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::addColumn<double>("gravity");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("at the centre") << 0.0 << 9.8;
    QTest::newRow("below the centre") << -1.0 << 9.8;
    QTest::newRow("no pull") << 1.0 << 0.0;
    QTest::newRow("a push") << 1.0 << -9.8;
    QTest::newRow("height not a number") << nan << 9.8;
    QTest::newRow("pull not a number") << 1.0 << nan;
    QTest::newRow("endless height") << infinity << 9.8;
}

void TestConstantGravityFall::refusesWhatItCannotFall()
{
    QFETCH(double, startHeight);
    QFETCH(double, gravity);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TConstantGravityFall(startHeight, gravity));
}

QTEST_APPLESS_MAIN(TestConstantGravityFall)
#include "test_constant_gravity_fall.moc"
