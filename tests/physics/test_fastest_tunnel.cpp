// SPDX-License-Identifier: GPL-3.0-or-later
// The fastest tunnel between two places: the uniform planet's hypocycloid in
// closed form, the path against a ray followed step by step from its deepest
// point (the ray equation is the condition of least time, so this checks the
// path, its span and its time at once), the numbers the page shows, against
// the straight tunnel, and its shape. What it answers as the straight
// tunnel does is checked over both (test_tunnels.cpp).

#include "physics/fastest_tunnel.h"
#include "physics/straight_tunnel.h"
#include "physics/tunnel_angle.h"
#include "near.h"
#include "tunnel_checks.h"

#include <QtTest>

#include <cmath>

using phys::TCentralPull;
using phys::TFastestTunnel;
using testing::kR;
using testing::Near;
using testing::Omega;
using testing::Pull;

class TestFastestTunnel : public QObject {
    Q_OBJECT

private slots:
    void hypocycloidInTheUniformPlanet_data();
    void hypocycloidInTheUniformPlanet();
    void shortTunnelsAreTheSurfacesHypocycloid();
    void pathIsARayOfLeastTime_data();
    void pathIsARayOfLeastTime();
    void speedIsThePullsWork_data();
    void speedIsThePullsWork();
    void numbersThePageShows_data();
    void numbersThePageShows();
    void fasterAndDeeperThanTheStraightTunnel_data();
    void fasterAndDeeperThanTheStraightTunnel();
    void shape_data();
    void shape();
};

void TestFastestTunnel::hypocycloidInTheUniformPlanet_data()
{
    QTest::addColumn<double>("degrees");
    for (double degrees : {phys::SmallestTunnelAngle, 1e-3, 1.0, 10.0, 90.0, 120.0, 170.0, 179.0, 179.999999,
                           std::nextafter(180.0, 0.0), 180.0})
        QTest::addRow("%.17g deg", degrees) << degrees;
}

void TestFastestTunnel::hypocycloidInTheUniformPlanet()
{
    // Where the pull is omega^2 r the fastest path is a hypocycloid: deepest
    // at r0 = R (1 - phi / pi), end to end in pi sqrt((R^2 - r0^2) / (g R)),
    // and v0 = omega sqrt(R^2 - r0^2) at its bottom. R - r0 is taken as
    // R phi / pi, so that the closed form keeps its digits for short tunnels.
    QFETCH(double, degrees);
    const TFastestTunnel tunnel(degrees, Pull("uniform"));
    const double g = Pull("uniform").SurfaceAcceleration();
    const double depth = kR * degrees / 180;
    const double r0 = kR * (180 - degrees) / 180;
    const double time = testing::kPi * std::sqrt(depth * (kR + r0) / (g * kR));
    QVERIFY(Near(tunnel.DeepestDepth(), depth, 1e-12 * depth + 1e-8));
    QVERIFY(Near(tunnel.TransitTime(), time, 1e-12 * time));
    QVERIFY(Near(tunnel.TopSpeed(), Omega() * std::sqrt(depth * (kR + r0)), 1e-12 * tunnel.TopSpeed()));
    QVERIFY(Near(tunnel.Period(), 2 * tunnel.TransitTime(), 0));
}

void TestFastestTunnel::shortTunnelsAreTheSurfacesHypocycloid()
{
    // A tunnel of 11 cm, 3.5 cm deep, feels only the pull at the surface:
    // in the layered Earth, too, the hypocycloid's time with its g.
    const double degrees = phys::SmallestTunnelAngle;
    const TFastestTunnel tunnel(degrees, Pull("layered"));
    const double g = Pull("layered").SurfaceAcceleration();
    const double depth = kR * degrees / 180;
    const double time = testing::kPi * std::sqrt(depth * (2 * kR - depth) / (g * kR));
    QVERIFY(Near(tunnel.TransitTime(), time, 1e-7 * time));
    QVERIFY(Near(tunnel.DeepestDepth(), depth, 1e-7 * depth));
}

void TestFastestTunnel::pathIsARayOfLeastTime_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* model : {"uniform", "layered", "constant"})
        for (double degrees : {1.0, 10.0, 90.0, 120.0, 170.0, 179.0})
            QTest::addRow("%s %g deg", model, degrees) << QString(model) << degrees;
}

void TestFastestTunnel::pathIsARayOfLeastTime()
{
    // From the deepest point, running across the radius, a ray of the index
    // 1/v followed in time steps (by its own equation, not by the constant of
    // the tunnel's quadrature) must keep to the looked-up places at every
    // time and reach the surface at the far end, phi / 2 round from the
    // middle, after half the transit. It is followed until the ball's speed
    // is down to a thousandth of its top speed, where the path runs within a
    // thousandth of a radian of the radius; the rest is a rise to rest at the
    // pull found from the energy, 2 (R - r) / v.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const TCentralPull& pull = Pull(model);
    const TFastestTunnel tunnel(degrees, pull);
    const double half = tunnel.TransitTime() / 2;
    const double step = std::min(0.1, half / 20000);
    const std::vector<testing::TRay> rays =
        testing::FollowRay(pull, tunnel.DeepestPoint().Y, step, 1e-3 * tunnel.TopSpeed());
    for (std::size_t i = 0; i < rays.size(); i += rays.size() / 23) {
        const phys::TTunnelState state = tunnel.At(half + rays[i].T);
        const QByteArray at = QByteArray::number(rays[i].T);
        QVERIFY2(Near(state.Place.X, rays[i].S[0], 2e-10 * kR), at);
        QVERIFY2(Near(state.Place.Y, rays[i].S[1], 2e-10 * kR), at);
    }
    const testing::TRay& last = rays.back();
    const double r = std::hypot(last.S[0], last.S[1]);
    const double rest = 2 * (kR - r) / testing::SpeedAtRadius(pull, r);
    QVERIFY(Near(last.T + rest, half, 1e-8 * half));
    QVERIFY(Near(std::atan2(last.S[0], last.S[1]), degrees * testing::kPi / 360, 1e-8));
}

void TestFastestTunnel::speedIsThePullsWork_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* model : {"uniform", "layered"})
        for (double degrees : {1.0, 90.0, 120.0, 179.0, 180.0})
            QTest::addRow("%s %g deg", model, degrees) << QString(model) << degrees;
}

void TestFastestTunnel::speedIsThePullsWork()
{
    // The speed looked up at any time is the pull's work from the surface to
    // where the ball then is; it moves towards the far end, then back; it is
    // pulled back towards the middle.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const TCentralPull& pull = Pull(model);
    const TFastestTunnel tunnel(degrees, pull);
    for (int i = 1; i < 40; ++i) {
        const double t = tunnel.Period() * i / 40.3;
        const phys::TTunnelState state = tunnel.At(t);
        const double r = std::hypot(state.Place.X, state.Place.Y);
        const QByteArray at = QByteArray::number(t);
        QVERIFY2(Near(std::fabs(state.Along.V), testing::SpeedAtRadius(pull, r), 1e-8 * tunnel.TopSpeed()), at);
        const bool outwards = std::fmod(t, tunnel.Period()) < tunnel.TransitTime();
        QVERIFY2(outwards ? state.Along.V < 0 : state.Along.V > 0, at);
        QVERIFY2(state.Along.A * state.Along.Y <= 0, at);
    }
    QVERIFY(Near(tunnel.At(tunnel.TransitTime() / 2).Along.Y, 0, 1e-9 * kR));
    QVERIFY(Near(tunnel.At(0).Along.Y, tunnel.Length() / 2, 1e-9 * kR));
}

void TestFastestTunnel::numbersThePageShows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<double>("deepestKm");
    QTest::newRow("uniform 90 deg") << "uniform" << 90.0 << 36.56 << 3185.0;
    QTest::newRow("layered 120 deg") << "layered" << 120.0 << 36.69 << 4474.0;
    QTest::newRow("uniform 180 deg") << "uniform" << 180.0 << 42.22 << 6370.0;
    QTest::newRow("layered 180 deg") << "layered" << 180.0 << 38.36 << 6370.0;
}

void TestFastestTunnel::numbersThePageShows()
{
    // End to end in minutes and the deepest point in kilometres, as the page
    // rounds them.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    QFETCH(double, minutes);
    QFETCH(double, deepestKm);
    const TFastestTunnel tunnel(degrees, Pull(model));
    QCOMPARE(std::round(tunnel.TransitTime() / 60 * 100) / 100, minutes);
    QCOMPARE(std::round(tunnel.DeepestDepth() / 1e3), deepestKm);
}

void TestFastestTunnel::fasterAndDeeperThanTheStraightTunnel_data()
{
    QTest::addColumn<QString>("model");
    for (const char* model : {"uniform", "layered", "constant"})
        QTest::newRow(model) << QString(model);
}

void TestFastestTunnel::fasterAndDeeperThanTheStraightTunnel()
{
    // Every whole degree short of the diameter: sooner than the chord, and
    // dipping deeper; longer tunnels take longer.
    QFETCH(QString, model);
    double previous = 0;
    for (int degrees = 1; degrees < 180; ++degrees) {
        const TFastestTunnel fastest(degrees, Pull(model));
        const phys::TStraightTunnel straight(degrees, Pull(model));
        const QByteArray at = QByteArray::number(degrees);
        QVERIFY2(fastest.TransitTime() < straight.TransitTime(), at);
        QVERIFY2(fastest.DeepestDepth() > straight.DeepestDepth(), at);
        QVERIFY2(fastest.Length() > straight.Length(), at);
        QVERIFY2(fastest.TransitTime() > previous, at);
        previous = fastest.TransitTime();
    }
}

void TestFastestTunnel::shape_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* model : {"uniform", "layered"})
        for (double degrees : {phys::SmallestTunnelAngle, 1.0, 90.0, 120.0, 179.999999, 180.0})
            QTest::addRow("%s %.9g deg", model, degrees) << QString(model) << degrees;
}

void TestFastestTunnel::shape()
{
    // From the start end on the surface at the left, through the deepest
    // point, to the far end, mirrored about the middle, always to the right,
    // never outside the planet nor below the deepest point; the ball at the
    // ends and in the middle at the times it should be.
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const TFastestTunnel tunnel(degrees, Pull(model));
    const double half = degrees * testing::kPi / 360;
    const std::vector<phys::TTunnelPoint> shape = tunnel.Shape();
    QVERIFY(shape.size() >= 3 && shape.size() % 2 == 1);
    const double scale = tunnel.SurfaceDistance();
    QVERIFY(Near(shape.front().X, -kR * std::sin(half), 1e-9 * scale));
    QVERIFY(Near(shape.front().Y, kR * std::cos(half), 1e-9 * scale));
    QVERIFY(Near(shape.back().X, kR * std::sin(half), 1e-9 * scale));
    const phys::TTunnelPoint middle = shape[shape.size() / 2];
    QVERIFY(Near(middle.X, 0, 1e-12 * scale));
    QVERIFY(Near(middle.Y, tunnel.DeepestPoint().Y, 1e-9));
    const double r0 = tunnel.DeepestPoint().Y;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const double r = std::hypot(shape[i].X, shape[i].Y);
        QVERIFY2(r <= kR * (1 + 1e-15) && r >= r0 * (1 - 1e-12), qPrintable(QString::number(i)));
        QVERIFY2(i == 0 || shape[i].X > shape[i - 1].X || degrees == 180, qPrintable(QString::number(i)));
        QCOMPARE(shape[i].X, -shape[shape.size() - 1 - i].X);
    }
    QVERIFY(Near(tunnel.SurfaceDistance(), 2 * kR * half, 1e-15 * kR * half));
    const phys::TTunnelState start = tunnel.At(0);
    QVERIFY(Near(start.Place.X, shape.front().X, 1e-9 * scale));
    QCOMPARE(start.Along.V, 0.0);
    const phys::TTunnelState bottom = tunnel.At(tunnel.TransitTime() / 2);
    QVERIFY(Near(bottom.Place.X, 0, 1e-9 * scale));
    QVERIFY(Near(bottom.Place.Y, r0, 1e-9 * scale));
    QVERIFY(Near(-bottom.Along.V, tunnel.TopSpeed(), 1e-12 * tunnel.TopSpeed()));
    QVERIFY(Near(tunnel.At(tunnel.TransitTime()).Place.X, shape.back().X, 1e-9 * scale));
    QVERIFY(Near(tunnel.At(tunnel.Period()).Place.X, shape.front().X, 1e-9 * scale));
}

QTEST_APPLESS_MAIN(TestFastestTunnel)
#include "test_fastest_tunnel.moc"
