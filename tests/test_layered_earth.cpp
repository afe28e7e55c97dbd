// SPDX-License-Identifier: GPL-3.0-or-later
// The fall through the layered Earth: the mass and gravity of the density
// layers, the transit checked by a quadrature of its own, the closed forms it
// must reduce to, the Earth's numbers, and the lookup of the motion at any
// time. Beside it the uniform planet's closed form, against the program's body.

#include "physics/layered_fall.h"
#include "physics/uniform_fall.h"
#include "ShapeWithScale/gravityy.h"
#include "ShapeWithScale/gravityy1_settings.h"
#include "infos/density.h"
#include "support/quadrature.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

using phys::TGravityField;
using phys::TLayeredFall;
using phys::TLayeredPlanet;
using phys::TUniformFall;
using testing::Integrate;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kG = 6.67e-11;

bool Near(double actual, double expected, double tolerance)
{
    if (std::fabs(actual - expected) <= tolerance)
        return true;
    qWarning("%.17g differs from %.17g by more than %g", actual, expected, tolerance);
    return false;
}

bool RelativelyNear(double actual, double expected, double relative)
{
    return Near(actual, expected, relative * std::fabs(expected));
}

// The radii between A and B where the density jumps, with A and B: the pieces
// within which a quadrature sees a smooth integrand.
std::vector<double> SmoothPieces(const TGravityField& field, double a, double b)
{
    std::vector<double> cuts{a};
    for (const phys::TShell& shell : field.Shells())
        if (shell.Inner > a && shell.Inner < b)
            cuts.push_back(shell.Inner);
    cuts.push_back(b);
    return cuts;
}

// 4 pi s^2 rho(s) integrated from 0 to R, straight from the density model.
double MassByQuadrature(double r)
{
    const TGravityField& earth = phys::EarthGravity();
    const std::vector<double> cuts = SmoothPieces(earth, 0, r);
    double mass = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        mass += Integrate([](double s) { return 4 * kPi * s * s * EarthDensity(s); }, cuts[i], cuts[i + 1]);
    return mass;
}

// The work of gravity on a unit mass from Y0 down to R: v(R)^2 / 2.
double WorkOfGravity(const TGravityField& field, double r, double y0)
{
    const std::vector<double> cuts = SmoothPieces(field, r, y0);
    double work = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        work += Integrate([&](double s) { return field.Acceleration(s); }, cuts[i], cuts[i + 1]);
    return work;
}

// Pole to pole, 2 * integral from 0 to Y0 of dr / v(r), by energy, not by
// following the motion. The speed vanishes at Y0 like a square root; with
// r = Y0 cos(theta) the integrand is smooth, y0 sin(theta) / v, and stays
// finite there.
double TransitByQuadrature(const TGravityField& field, double y0)
{
    std::vector<double> cuts{0};
    for (double r : SmoothPieces(field, 0, y0))
        if (r > 0 && r < y0)
            cuts.push_back(std::acos(r / y0));
    cuts.push_back(kPi / 2);
    std::sort(cuts.begin(), cuts.end());
    const auto integrand = [&](double theta) {
        const double r = y0 * std::cos(theta);
        return y0 * std::sin(theta) / std::sqrt(2 * WorkOfGravity(field, r, y0));
    };
    double half = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        half += Integrate(integrand, cuts[i], cuts[i + 1], 8);
    return 2 * half;
}

TLayeredPlanet UniformPlanet(double density)
{
    return {phys::EarthRadius, {{phys::EarthRadius, density, 0, 0}}};
}

double HarmonicPeriod(double density)
{
    return 2 * kPi / std::sqrt(4.0 / 3.0 * kPi * kG * density);
}

} // namespace

class TestLayeredEarth : public QObject {
    Q_OBJECT

private slots:
    void massIsTheDensityIntegrated();
    void earthNumbers_data();
    void earthNumbers();
    void gravityIsStrongestAtTheCoreMantleBoundary();
    void crossingFromTheSurface_data();
    void crossingFromTheSurface();
    void transitAgreesWithQuadrature_data();
    void transitAgreesWithQuadrature();
    void uniformDensitySwingsHarmonically_data();
    void uniformDensitySwingsHarmonically();
    void smallSwingsKeepTheInnerCoresPeriod_data();
    void smallSwingsKeepTheInnerCoresPeriod();
    void everyStartHeightIsBoundedAndRight_data();
    void everyStartHeightIsBoundedAndRight();
    void smallSwingLimitMeetsTheIntegration();
    void theSmallSwingKeepsItsEnergyBetweenRows_data();
    void theSmallSwingKeepsItsEnergyBetweenRows();
    void endsAndCentre_data();
    void endsAndCentre();
    void lookupRepeatsEachPeriod_data();
    void lookupRepeatsEachPeriod();
    void lookupConservesEnergy();
    void accelerationIsTheRateOfChangeOfVelocity();
    void higherStartsTakeLonger();
    void startOutsideTheTunnelIsRefused_data();
    void startOutsideTheTunnelIsRefused();
    void uniformFallIsTheProgramsBody_data();
    void uniformFallIsTheProgramsBody();
};

void TestLayeredEarth::massIsTheDensityIntegrated()
{
    // The exact shell polynomials against the density model itself, at radii
    // on, beside and between the layer boundaries.
    const TGravityField& earth = phys::EarthGravity();
    std::vector<double> radii{1, 1000};
    for (double r = 10000; r <= phys::EarthRadius; r += 10000)
        radii.push_back(r);
    for (const phys::TShell& shell : earth.Shells())
        for (double beside : {-1.0, 0.0, 1.0})
            if (shell.Inner + beside > 0)
                radii.push_back(shell.Inner + beside);
    for (double r : radii)
        QVERIFY2(RelativelyNear(earth.MassWithin(r), MassByQuadrature(r), 1e-12),
                 qPrintable(QString::number(r)));
    QVERIFY(Near(earth.TotalMass(), 5.934e24, 5e20));
    // Beyond the surface nothing is added.
    QCOMPARE(earth.MassWithin(2 * phys::EarthRadius), earth.TotalMass());
    QCOMPARE(earth.MassWithin(-phys::EarthRadius / 2), earth.MassWithin(phys::EarthRadius / 2));
}

void TestLayeredEarth::earthNumbers_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<double>("tolerance");
    // The free-fall accelerations that the information window's table gives,
    // to their last digit.
    QTest::newRow("surface") << 0.0 << 9.754 << 5e-4;
    QTest::newRow("core-mantle boundary") << 2900e3 << 10.40 << 5e-3;
    QTest::newRow("4500 km") << 4500e3 << 6.98 << 5e-3;
    QTest::newRow("6000 km") << 6000e3 << 1.76 << 5e-3;
    QTest::newRow("centre") << phys::EarthRadius << 0.0 << 0.0;
}

void TestLayeredEarth::earthNumbers()
{
    QFETCH(double, depth);
    QFETCH(double, gravity);
    QFETCH(double, tolerance);
    const TGravityField& earth = phys::EarthGravity();
    QVERIFY(Near(earth.Acceleration(phys::EarthRadius - depth), gravity, tolerance));
}

void TestLayeredEarth::gravityIsStrongestAtTheCoreMantleBoundary()
{
    const TGravityField& earth = phys::EarthGravity();
    double strongestDepth = 0;
    double strongest = 0;
    for (double depth = 0; depth <= phys::EarthRadius; depth += 1000) {
        const double g = earth.Acceleration(phys::EarthRadius - depth);
        if (g > strongest) {
            strongest = g;
            strongestDepth = depth;
        }
    }
    QCOMPARE(strongestDepth, phys::MantleBottom);
    QVERIFY(Near(strongest, 10.40, 5e-3));
}

void TestLayeredEarth::crossingFromTheSurface_data()
{
    QTest::addColumn<double>("transit");
    QTest::addColumn<double>("topSpeed");
    QTest::addColumn<double>("expectedMinutes");
    QTest::addColumn<double>("expectedKmPerSecond");
    // The denser core pulls harder on the way down: a faster, shorter trip.
    const TLayeredFall layered(phys::EarthRadius);
    const TUniformFall uniform(phys::EarthRadius);
    QTest::newRow("layered") << layered.TransitTime() << layered.TopSpeed() << 38.36 << 10.02;
    QTest::newRow("uniform") << uniform.TransitTime() << uniform.TopSpeed() << 42.22 << 7.90;
}

void TestLayeredEarth::crossingFromTheSurface()
{
    QFETCH(double, transit);
    QFETCH(double, topSpeed);
    QFETCH(double, expectedMinutes);
    QFETCH(double, expectedKmPerSecond);
    QVERIFY(Near(transit / 60, expectedMinutes, 5e-3));
    QVERIFY(Near(topSpeed / 1000, expectedKmPerSecond, 5e-3));
}

void TestLayeredEarth::transitAgreesWithQuadrature_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("surface") << 6370e3;
    QTest::newRow("half the radius") << 3185e3;
    QTest::newRow("1000 km, inner core") << 1000e3;
    QTest::newRow("100 km") << 100e3;
    QTest::newRow("on the core-mantle boundary") << phys::EarthRadius - phys::MantleBottom;
    QTest::newRow("just under the crust") << phys::EarthRadius - phys::CrustBottom - 1;
}

void TestLayeredEarth::transitAgreesWithQuadrature()
{
    QFETCH(double, startHeight);
    const TGravityField& earth = phys::EarthGravity();
    const TLayeredFall fall(startHeight);
    QVERIFY(RelativelyNear(fall.TransitTime(), TransitByQuadrature(earth, startHeight), 1e-6));
    QVERIFY(RelativelyNear(fall.TopSpeed(), std::sqrt(2 * WorkOfGravity(earth, 0, startHeight)), 1e-6));
}

void TestLayeredEarth::uniformDensitySwingsHarmonically_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("startHeight");
    QTest::newRow("mean density, from the surface") << 5515.0 << phys::EarthRadius;
    QTest::newRow("mean density, from 1 km") << 5515.0 << 1000.0;
    QTest::newRow("centre's density, from half the radius") << 17273.20976 << phys::EarthRadius / 2;
}

void TestLayeredEarth::uniformDensitySwingsHarmonically()
{
    QFETCH(double, density);
    QFETCH(double, startHeight);
    const TGravityField field(UniformPlanet(density));
    const TLayeredFall fall(startHeight, field);
    const double period = HarmonicPeriod(density);
    QVERIFY(RelativelyNear(fall.Period(), period, 1e-9));
    QVERIFY(RelativelyNear(fall.TransitTime(), period / 2, 1e-9));

    const double omega = 2 * kPi / period;
    for (double t = 0; t <= period; t += period / 997) {
        const phys::TMotionState state = fall.At(t);
        QVERIFY2(Near(state.Y, startHeight * std::cos(omega * t), 1e-9 * startHeight),
                 qPrintable(QStringLiteral("y at %1 s").arg(t)));
        QVERIFY2(Near(state.V, -startHeight * omega * std::sin(omega * t), 1e-9 * startHeight * omega),
                 qPrintable(QStringLiteral("v at %1 s").arg(t)));
        QVERIFY2(Near(state.A, -omega * omega * state.Y, 1e-12 * startHeight * omega * omega),
                 qPrintable(QStringLiteral("a at %1 s").arg(t)));
    }
}

void TestLayeredEarth::smallSwingsKeepTheInnerCoresPeriod_data()
{
    QTest::addColumn<double>("startHeight");
    // Near the centre only the inner core's innermost matter pulls, of the
    // centre's density; the period departs from its harmonic one in
    // proportion to the amplitude, by 1.5e-8 per metre.
    QTest::newRow("1 m") << 1.0;
    QTest::newRow("10 m") << 10.0;
}

void TestLayeredEarth::smallSwingsKeepTheInnerCoresPeriod()
{
    QFETCH(double, startHeight);
    const TLayeredFall fall(startHeight);
    const double centreDensity = EarthDensity(0);
    QVERIFY(RelativelyNear(fall.Period(), HarmonicPeriod(centreDensity), 1e-6));
}

void TestLayeredEarth::everyStartHeightIsBoundedAndRight_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("the smallest double") << std::numeric_limits<double>::denorm_min();
    // 1e-318 km: about the smallest start height the main window takes.
    for (int decade = -315; decade <= 6; ++decade)
        QTest::addRow("1e%d m", decade) << std::pow(10.0, decade);
    QTest::newRow("surface") << phys::EarthRadius;
}

void TestLayeredEarth::everyStartHeightIsBoundedAndRight()
{
    // Every height a table of a few hundred rows, whose transit is the
    // quadrature's while v^2 stays a normal double, and below that the
    // small-swing limit, computed here from the density model's centre.
    QFETCH(double, startHeight);
    const TLayeredFall fall(startHeight);
    QVERIFY2(fall.TableSize() <= 500, qPrintable(QString::number(fall.TableSize())));
    const double limit = HarmonicPeriod(EarthDensity(0)) / 2;
    const double expected = startHeight > 1e-140 ? TransitByQuadrature(phys::EarthGravity(), startHeight) : limit;
    QVERIFY(RelativelyNear(fall.TransitTime(), expected, 1e-6));
    QCOMPARE(fall.At(0).Y, startHeight);
    QCOMPARE(fall.At(fall.TransitTime()).Y, -startHeight);
    if (startHeight > 1e-3)
        return;
    // Within the limit, the harmonic swing at every time, to the precision
    // the height's own digits allow.
    const double omega = kPi / limit;
    const double digits = std::numeric_limits<double>::min() < startHeight ? 1e-9 : 1e-6;
    for (double t = 0; t <= 2 * limit; t += limit / 97.1) {
        const double y = fall.At(t).Y;
        if (startHeight > 1e-300)
            QVERIFY(Near(y / startHeight, std::cos(omega * t), digits));
        else
            QVERIFY(std::fabs(y) <= startHeight);
    }
}

void TestLayeredEarth::smallSwingLimitMeetsTheIntegration()
{
    // Just above the millimetre the table is integrated, just below it is
    // the limit: the two agree far beyond what any reading shows, in the
    // period, the top speed per metre and the path.
    const TLayeredFall integrated(1.0000001e-3);
    const TLayeredFall limit(0.9999999e-3);
    QVERIFY(RelativelyNear(integrated.Period(), limit.Period(), 1e-10));
    QVERIFY(RelativelyNear(integrated.TopSpeed() / integrated.StartHeight(),
                           limit.TopSpeed() / limit.StartHeight(), 1e-10));
    for (double t = 0; t < integrated.Period(); t += 13.7)
        QVERIFY(Near(integrated.At(t).Y / integrated.StartHeight(), limit.At(t).Y / limit.StartHeight(), 1e-9));
}

void TestLayeredEarth::theSmallSwingKeepsItsEnergyBetweenRows_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("just under a millimetre") << 0.9999e-3;
    QTest::newRow("a micrometre") << 1e-6;
    QTest::newRow("1e-200 m") << 1e-200;
}

void TestLayeredEarth::theSmallSwingKeepsItsEnergyBetweenRows()
{
    // Near the centre the pull is that of the centre's density, a = -w^2 y:
    // the swing is harmonic and v^2 + w^2 y^2 stays (w y0)^2 at every time,
    // at the table's rows and between them.
    QFETCH(double, startHeight);
    const TLayeredFall fall(startHeight);
    const double omega = std::sqrt(4.0 / 3.0 * kPi * kG * EarthDensity(0));
    for (double t = 0; t <= fall.Period(); t += fall.Period() / 389.3) {
        const phys::TMotionState state = fall.At(t);
        const double y = state.Y / startHeight;
        const double v = state.V / (omega * startHeight);
        QVERIFY2(Near(v * v + y * y, 1, 1e-9), qPrintable(QStringLiteral("energy at %1 s").arg(t)));
        QVERIFY2(Near(state.A / (omega * omega * startHeight), -y, 1e-9),
                 qPrintable(QStringLiteral("a at %1 s").arg(t)));
    }
}

void TestLayeredEarth::endsAndCentre_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("surface") << phys::EarthRadius;
    QTest::newRow("on the inner core") << phys::EarthRadius - phys::OuterCoreBottom;
    QTest::newRow("10 km") << 10e3;
}

void TestLayeredEarth::endsAndCentre()
{
    QFETCH(double, startHeight);
    const TLayeredFall fall(startHeight);
    const double g0 = phys::EarthGravity().Acceleration(startHeight);

    const phys::TMotionState start = fall.At(0);
    QCOMPARE(start.Y, startHeight);
    QCOMPARE(start.V, 0.0);
    QCOMPARE(start.A, -g0);

    const phys::TMotionState farPole = fall.At(fall.TransitTime());
    QCOMPARE(farPole.Y, -startHeight);
    QCOMPARE(farPole.V, 0.0);
    QCOMPARE(farPole.A, g0);

    for (double quarter : {1.0, 3.0}) {
        const phys::TMotionState centre = fall.At(quarter * fall.Period() / 4);
        QVERIFY(Near(centre.Y, 0, 1e-9 * startHeight));
        QVERIFY(RelativelyNear(std::fabs(centre.V), fall.TopSpeed(), 1e-12));
    }
    // Downwards through the centre first, upwards on the way back.
    QVERIFY(fall.At(fall.Period() / 4).V < 0);
    QVERIFY(fall.At(3 * fall.Period() / 4).V > 0);
}

void TestLayeredEarth::lookupRepeatsEachPeriod_data()
{
    QTest::addColumn<double>("fractionOfPeriod");
    QTest::newRow("start") << 0.0;
    QTest::newRow("on the way down") << 0.1;
    QTest::newRow("past the centre") << 0.3;
    QTest::newRow("far pole") << 0.5;
    QTest::newRow("on the way back") << 0.65;
    QTest::newRow("coming home") << 0.9;
}

void TestLayeredEarth::lookupRepeatsEachPeriod()
{
    QFETCH(double, fractionOfPeriod);
    const TLayeredFall fall(phys::EarthRadius);
    const double t = fractionOfPeriod * fall.Period();
    const phys::TMotionState now = fall.At(t);
    const double y0 = fall.StartHeight();
    const double vTop = fall.TopSpeed();
    for (int periods : {1, 2, 25, -1, -3}) {
        const phys::TMotionState later = fall.At(t + periods * fall.Period());
        QVERIFY2(Near(later.Y, now.Y, 1e-9 * y0), qPrintable(QString::number(periods)));
        QVERIFY2(Near(later.V, now.V, 1e-9 * vTop), qPrintable(QString::number(periods)));
    }
    // Run backwards in time, the swing retraces itself.
    const phys::TMotionState before = fall.At(-t);
    QVERIFY(Near(before.Y, now.Y, 1e-9 * y0));
    QVERIFY(Near(before.V, -now.V, 1e-9 * vTop));
}

void TestLayeredEarth::lookupConservesEnergy()
{
    // Between the table's points as on them: v^2 / 2 is the work gravity did
    // on the way from the start height.
    const TGravityField& earth = phys::EarthGravity();
    const TLayeredFall fall(phys::EarthRadius);
    const double topEnergy = fall.TopSpeed() * fall.TopSpeed() / 2;
    for (double t = 0; t < fall.Period(); t += 7.3) {
        const phys::TMotionState state = fall.At(t);
        const double kinetic = state.V * state.V / 2;
        QVERIFY2(Near(kinetic, WorkOfGravity(earth, std::fabs(state.Y), fall.StartHeight()), 1e-9 * topEnergy),
                 qPrintable(QStringLiteral("at %1 s").arg(t)));
    }
}

void TestLayeredEarth::accelerationIsTheRateOfChangeOfVelocity()
{
    const TLayeredFall fall(phys::EarthRadius);
    // To 1e-6 of the surface gravity; a short enough difference that a kink
    // of the pull at a layer boundary, should one lie within it, stays inside.
    const double dt = 1e-3;
    for (double t = 1; t < fall.Period(); t += 11.1) {
        const double rate = (fall.At(t + dt).V - fall.At(t - dt).V) / (2 * dt);
        QVERIFY2(Near(fall.At(t).A, rate, 1e-5), qPrintable(QStringLiteral("at %1 s").arg(t)));
    }
}

void TestLayeredEarth::higherStartsTakeLonger()
{
    // Each start height gets its own table: in the layered Earth, unlike in
    // the uniform one, the period depends on it, growing with the height
    // since the matter farther out is lighter.
    double previous = 0;
    for (double height : {1e3, 100e3, 1000e3, 3185e3, 6370e3}) {
        const double period = TLayeredFall(height).Period();
        QVERIFY2(period > previous + 1, qPrintable(QString::number(height)));
        previous = period;
        QVERIFY(RelativelyNear(TUniformFall(height).Period(), TUniformFall(phys::EarthRadius).Period(), 1e-15));
    }
}

void TestLayeredEarth::startOutsideTheTunnelIsRefused_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("centre") << 0.0;
    QTest::newRow("below the centre") << -1000.0;
    QTest::newRow("above the surface") << phys::EarthRadius + 1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestLayeredEarth::startOutsideTheTunnelIsRefused()
{
    QFETCH(double, startHeight);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TLayeredFall{startHeight});
}

void TestLayeredEarth::uniformFallIsTheProgramsBody_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("surface") << phys::EarthRadius;
    QTest::newRow("1000 km") << 1000e3;
}

void TestLayeredEarth::uniformFallIsTheProgramsBody()
{
    // Step for step, to the bit, as the main window drives its body after a
    // restart at this height.
    QFETCH(double, startHeight);
    QWidget parent;
    TGravityY body(&parent);
    ApplyGravityY1Settings(body);
    body.SetVelocityY0(body.Omega() * startHeight);
    body.SetTime(0);
    body.SetTime0(-kPi / 2);

    const TUniformFall fall(startHeight);
    QVERIFY(fall.Omega() == body.Omega());
    QVERIFY(fall.TopSpeed() == body.VelocityY0());
    for (int step = 1; step <= 200; ++step) {
        body.Step();
        const phys::TMotionState state = fall.At(body.Time());
        QVERIFY(state.Y == body.Y());
        QVERIFY(state.V == body.VelocityY());
        QVERIFY(state.A == body.AccelerationY());
    }
}

QTEST_MAIN(TestLayeredEarth)
#include "test_layered_earth.moc"
