// SPDX-License-Identifier: GPL-3.0-or-later
// The straight tunnel between two places: the pulls it feels, its time end to
// end against the ball's motion followed step by step, the uniform planet's
// closed forms, constant gravity along the diameter, the numbers the page
// shows and the lookup of the motion at any time. What it answers as the
// fastest tunnel does is checked over both (test_tunnels.cpp).

#include "physics/straight_tunnel.h"
#include "physics/tunnel_angle.h"
#include "near.h"
#include "tunnel_checks.h"

#include <QtTest>

#include <cmath>
#include <limits>

using phys::TCentralPull;
using phys::TStraightTunnel;
using testing::kR;
using testing::Near;
using testing::Omega;
using testing::Pull;

namespace {

// Every angle the checks go through: the smallest accepted, whole degrees
// from the page's range, and the diameter, the largest.
const std::vector<double>& Angles()
{
    static const std::vector<double> angles{phys::SmallestTunnelAngle, 1, 10, 90, 120, 170, 179.999999, 180};
    return angles;
}

void AddCasesOverModelsAndAngles(bool WithConstantDiameter)
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* model : {"uniform", "layered", "constant"})
        for (double degrees : Angles())
            if (WithConstantDiameter || degrees <= 179 || QString(model) != "constant")
                QTest::addRow("%s %.9g deg", model, degrees) << QString(model) << degrees;
}

} // namespace

class TestStraightTunnel : public QObject {
    Q_OBJECT

private slots:
    void meanPullIsTheWorkOverTheStretch_data();
    void meanPullIsTheWorkOverTheStretch();
    void surfacePulls();
    void transitAgreesWithTheMotion_data();
    void transitAgreesWithTheMotion();
    void uniformPlanetSwingsHarmonically_data();
    void uniformPlanetSwingsHarmonically();
    void constantGravityAlongTheDiameter();
    void shortTunnelsTendToTheSurfacePeriod();
    void numbersThePageShows_data();
    void numbersThePageShows();
    void lookupFollowsTheMotion_data();
    void lookupFollowsTheMotion();
    void geometry_data();
    void geometry();
    void longerTunnelsAreFasterInTheLayeredEarth();
};

void TestStraightTunnel::meanPullIsTheWorkOverTheStretch_data()
{
    // Thin stretches at the surface, where the tunnels' ends keep their
    // digits only if the mean is taken without subtracting, stretches across
    // the layers' boundaries, and from the centre.
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("width");
    for (const char* model : {"uniform", "layered", "constant"}) {
        QTest::addRow("%s 1 nm at the surface", model) << QString(model) << kR - 1e-9 << 1e-9;
        QTest::addRow("%s 1 m at the surface", model) << QString(model) << kR - 1 << 1.0;
        QTest::addRow("%s the crust", model) << QString(model) << kR - 33e3 << 33e3;
        QTest::addRow("%s across the crust's bottom", model) << QString(model) << kR - 40e3 << 20e3;
        QTest::addRow("%s across the core-mantle boundary", model) << QString(model) << 3e6 << 1e6;
        QTest::addRow("%s from the centre to the surface", model) << QString(model) << 0.0 << kR;
        QTest::addRow("%s centre, 1 m", model) << QString(model) << 0.0 << 1.0;
        QTest::addRow("%s 1 mm in the inner core", model) << QString(model) << 1e6 << 1e-3;
    }
}

void TestStraightTunnel::meanPullIsTheWorkOverTheStretch()
{
    QFETCH(QString, model);
    QFETCH(double, inner);
    QFETCH(double, width);
    const TCentralPull& pull = Pull(model);
    // The quadrature sees the stretch shifted to start at 0, so that a thin
    // one keeps its width: the strength at inner + s.
    std::vector<double> cuts{0.0};
    for (double kink : pull.Kinks())
        if (kink > inner && kink < inner + width)
            cuts.push_back(kink - inner);
    cuts.push_back(width);
    double work = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        work += testing::Integrate([&](double s) { return pull.Acceleration(inner + s); }, cuts[i], cuts[i + 1], 4);
    QVERIFY(Near(pull.MeanAcceleration(inner, width), work / width, 1e-12 * pull.SurfaceAcceleration()));
}

void TestStraightTunnel::surfacePulls()
{
    // The main window's planet: omega^2 R, 9.797 m/s^2; the layered Earth's
    // 9.754 m/s^2, which the constant pull keeps everywhere.
    QVERIFY(Near(Pull("uniform").SurfaceAcceleration(), Omega() * Omega() * kR, 1e-14));
    QVERIFY(Near(Pull("uniform").SurfaceAcceleration(), 9.797, 5e-4));
    const double layered = phys::EarthGravity().Acceleration(kR);
    QCOMPARE(Pull("layered").SurfaceAcceleration(), layered);
    QVERIFY(Near(layered, 9.754, 5e-4));
    for (double r : {1.0, 1e6, 3.5e6, kR})
        QCOMPARE(Pull("constant").Acceleration(r), layered);
    QCOMPARE(Pull("layered").Kinks().size(), std::size_t(3));
}

void TestStraightTunnel::transitAgreesWithTheMotion_data()
{
    // Not the constant pull's diameter and nearly-diameters: its pull turns
    // round within p of the middle (5 cm at 179.999999 degrees), where steps
    // of a kilometre cannot follow it; the diameter has its closed form below.
    AddCasesOverModelsAndAngles(/*WithConstantDiameter=*/false);
}

void TestStraightTunnel::transitAgreesWithTheMotion()
{
    // The table integrates dt = dx / v(x) by quadrature; the second opinion
    // follows x'' = -g(r) x / r from the end in steps of 0.1 s until the ball
    // passes the middle: a quarter of the period, and the top speed.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const TCentralPull& pull = Pull(model);
    const TStraightTunnel tunnel(degrees, pull);
    const double p = tunnel.DeepestPoint().Y;
    const auto [quarter, speed] = testing::ChordMiddlePassage(pull, p, tunnel.Length() / 2, 0.1);
    QVERIFY(Near(tunnel.TransitTime(), 2 * quarter, 1e-9 * tunnel.TransitTime()));
    QVERIFY(Near(tunnel.Period(), 2 * tunnel.TransitTime(), 0));
    QVERIFY(Near(tunnel.TopSpeed(), speed, 1e-9 * speed));
    // And by energy: the speed in the middle is the pull's work down to p
    // (where R - p is more than the last digits of R).
    if (tunnel.DeepestDepth() > 1)
        QVERIFY(Near(tunnel.TopSpeed(), testing::SpeedAtRadius(pull, p), 1e-9 * speed));
}

void TestStraightTunnel::uniformPlanetSwingsHarmonically_data()
{
    QTest::addColumn<double>("degrees");
    for (double degrees : Angles())
        QTest::addRow("%.9g deg", degrees) << degrees;
}

void TestStraightTunnel::uniformPlanetSwingsHarmonically()
{
    // In the uniform planet the pull along the chord is omega^2 x: the
    // diameter's period for every chord, x = L cos(omega t), top speed
    // omega R sin(phi / 2).
    QFETCH(double, degrees);
    const double omega = Omega();
    const TStraightTunnel tunnel(degrees, Pull("uniform"));
    const double halfLength = kR * std::sin(degrees * testing::kPi / 360);
    QVERIFY(Near(tunnel.TransitTime(), testing::kPi / omega, 1e-12 * tunnel.TransitTime()));
    QVERIFY(Near(tunnel.TopSpeed(), omega * halfLength, 1e-12 * omega * halfLength));
    for (double fraction : {0.0, 0.05, 0.25, 0.5, 0.8, 1.0, 1.3, 1.75, 2.0, 3.6}) {
        const double t = fraction * tunnel.Period();
        const phys::TTunnelState state = tunnel.At(t);
        QVERIFY2(Near(state.Along.Y, halfLength * std::cos(omega * t), 1e-9 * halfLength), qPrintable(QString::number(t)));
        QVERIFY2(Near(state.Along.V, -omega * halfLength * std::sin(omega * t), 1e-9 * omega * halfLength),
                 qPrintable(QString::number(t)));
        QVERIFY2(Near(state.Along.A, -omega * omega * state.Along.Y, 1e-12 * omega * omega * halfLength),
                 qPrintable(QString::number(t)));
    }
}

void TestStraightTunnel::constantGravityAlongTheDiameter()
{
    // The same pull everywhere: along the diameter, a fall of R to the centre
    // at constant g, 2 sqrt(2 R / g) end to end, and g sqrt(2 R / g) through
    // the centre.
    const double g = Pull("constant").SurfaceAcceleration();
    const TStraightTunnel tunnel(180, Pull("constant"));
    QVERIFY(Near(tunnel.TransitTime(), 2 * std::sqrt(2 * kR / g), 1e-12 * tunnel.TransitTime()));
    QVERIFY(Near(tunnel.TopSpeed(), std::sqrt(2 * kR * g), 1e-12 * tunnel.TopSpeed()));
    // x = R - g t^2 / 2 to the centre, then mirrored: the pull jumps there,
    // which no step-by-step check crosses cleanly.
    const double quarter = tunnel.TransitTime() / 2;
    for (double fraction : {0.0, 0.2, 0.5, 0.9, 0.999, 1.0, 1.001, 1.3, 2.0, 2.7, 3.5}) {
        const double t = fraction * quarter;
        const int side = fraction <= 1 || fraction > 3 ? 1 : -1;
        const double fromEnd = std::fmod(t + quarter, 2 * quarter) - quarter;
        const double exact = side * (kR - g * fromEnd * fromEnd / 2);
        QVERIFY2(Near(tunnel.At(t).Along.Y, exact, 1e-9 * kR), qPrintable(QString::number(t)));
    }
}

void TestStraightTunnel::shortTunnelsTendToTheSurfacePeriod()
{
    // A short chord stays near the surface, where the pull along it is
    // g(R) x / R: harmonic with pi sqrt(R / g(R)) end to end, in every model.
    for (const char* model : {"uniform", "layered", "constant"}) {
        const TCentralPull& pull = Pull(model);
        const double limit = testing::kPi * std::sqrt(kR / pull.SurfaceAcceleration());
        const TStraightTunnel tunnel(phys::SmallestTunnelAngle, pull);
        QVERIFY2(Near(tunnel.TransitTime(), limit, 1e-12 * limit), model);
    }
}

void TestStraightTunnel::numbersThePageShows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("minutes");
    QTest::newRow("uniform 90 deg") << "uniform" << 90.0 << 42.22;
    QTest::newRow("uniform 10 deg") << "uniform" << 10.0 << 42.22;
    QTest::newRow("layered 90 deg") << "layered" << 90.0 << 40.69;
    QTest::newRow("layered 180 deg") << "layered" << 180.0 << 38.36;
}

void TestStraightTunnel::numbersThePageShows()
{
    // End to end in minutes, as the page rounds them.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    QFETCH(double, minutes);
    QCOMPARE(std::round(TStraightTunnel(degrees, Pull(model)).TransitTime() / 60 * 100) / 100, minutes);
}

void TestStraightTunnel::lookupFollowsTheMotion_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (double degrees : {1.0, 90.0, 170.0, 179.0, 180.0})
        QTest::addRow("layered %g deg", degrees) << "layered" << degrees;
    // Constant gravity jumps at the centre: its diameter is checked against
    // its closed form instead.
    for (double degrees : {1.0, 90.0, 170.0, 179.0})
        QTest::addRow("constant %g deg", degrees) << "constant" << degrees;
}

void TestStraightTunnel::lookupFollowsTheMotion()
{
    // The state looked up at times over a whole period and beyond, against
    // the motion followed step by step from the start; the places in the
    // plane on the chord.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const TCentralPull& pull = Pull(model);
    const TStraightTunnel tunnel(degrees, pull);
    const double halfLength = tunnel.Length() / 2;
    const double p = tunnel.DeepestPoint().Y;
    std::vector<double> times;
    for (int i = 0; i <= 40; ++i)
        times.push_back(tunnel.Period() * i / 37.0);
    const std::vector<std::array<double, 2>> motion = testing::ChordMotion(pull, p, halfLength, times, 0.05);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const phys::TTunnelState state = tunnel.At(times[i]);
        const QByteArray at = QByteArray::number(times[i]);
        QVERIFY2(Near(state.Along.Y, motion[i][0], 1e-8 * halfLength), at);
        QVERIFY2(Near(state.Along.V, motion[i][1], 1e-8 * tunnel.TopSpeed()), at);
        QVERIFY2(Near(state.Along.A, testing::ChordRates(pull, p, motion[i])[1], 1e-7 * pull.SurfaceAcceleration()), at);
        QVERIFY2(Near(state.Place.X, -state.Along.Y, 0) && Near(state.Place.Y, p, 0), at);
    }
}

void TestStraightTunnel::geometry_data()
{
    QTest::addColumn<double>("degrees");
    for (double degrees : Angles())
        QTest::addRow("%.9g deg", degrees) << degrees;
}

void TestStraightTunnel::geometry()
{
    // Ends on the surface, the start end on the left, the middle at
    // p = R cos(phi / 2); R phi along the surface.
    QFETCH(double, degrees);
    const double half = degrees * testing::kPi / 360;
    const TStraightTunnel tunnel(degrees, Pull("layered"));
    QCOMPARE(tunnel.Angle(), degrees);
    QVERIFY(Near(tunnel.SurfaceDistance(), kR * 2 * half, 1e-15 * kR * half));
    QVERIFY(Near(tunnel.Length(), 2 * kR * std::sin(half), 1e-15 * kR * half));
    QVERIFY(Near(tunnel.DeepestPoint().Y, kR * std::cos(half), 1e-15 * kR));
    // The depth keeps its digits even where R - p would lose them all.
    const double depth = 2 * kR * std::sin(half / 2) * std::sin(half / 2);
    QVERIFY(Near(tunnel.DeepestDepth(), depth, 1e-14 * depth));
    const std::vector<phys::TTunnelPoint> shape = tunnel.Shape();
    QCOMPARE(shape.size(), std::size_t(2));
    QVERIFY(Near(shape[0].X, -kR * std::sin(half), 1e-15 * kR));
    QVERIFY(Near(shape[1].X, kR * std::sin(half), 1e-15 * kR));
    QVERIFY(Near(std::hypot(shape[0].X, shape[0].Y), kR, 1e-9));
    // The ball starts at rest at the start end, is in the middle after half
    // the transit, at the far end after the transit.
    const phys::TTunnelState start = tunnel.At(0);
    QCOMPARE(start.Place.X, shape[0].X);
    QCOMPARE(start.Along.V, 0.0);
    QVERIFY(Near(tunnel.At(tunnel.TransitTime() / 2).Place.X, 0, 1e-12 * kR));
    QVERIFY(Near(std::fabs(tunnel.At(tunnel.TransitTime() / 2).Along.V), tunnel.TopSpeed(), 1e-12 * tunnel.TopSpeed()));
    QVERIFY(Near(tunnel.At(tunnel.TransitTime()).Place.X, shape[1].X, 1e-15 * kR));
}

void TestStraightTunnel::longerTunnelsAreFasterInTheLayeredEarth()
{
    // The published study's result: from about 42 minutes for short ones to
    // 38 for the diameter, shorter at every longer angle.
    double previous = std::numeric_limits<double>::infinity();
    for (int degrees = 1; degrees <= 180; ++degrees) {
        const double time = phys::StraightTransitTime(degrees, Pull("layered"));
        QVERIFY2(time < previous, qPrintable(QString::number(degrees)));
        previous = time;
    }
    QVERIFY(previous / 60 > 38 && previous / 60 < 38.5);
    QVERIFY(phys::StraightTransitTime(1, Pull("layered")) / 60 > 42.3);
}

QTEST_APPLESS_MAIN(TestStraightTunnel)
#include "test_straight_tunnel.moc"
