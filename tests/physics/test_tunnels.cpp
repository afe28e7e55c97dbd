// SPDX-License-Identifier: GPL-3.0-or-later
// What both tunnels answer alike, checked once over both through their one
// interface (phys::TTunnel), each row naming the tunnel: the diameter
// against the fall through the centre, the time alone against the table's,
// the bounded cost, and the angles refused.

#include "physics/fastest_tunnel.h"
#include "physics/layered_fall.h"
#include "physics/straight_tunnel.h"
#include "physics/tunnel.h"
#include "physics/tunnel_angle.h"
#include "physics/uniform_fall.h"
#include "near.h"
#include "tunnel_checks.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

using phys::TCentralPull;
using phys::TFastestTunnel;
using phys::TStraightTunnel;
using testing::kR;
using testing::Near;
using testing::Pull;

namespace {

const char* const Kinds[] = {"straight", "fastest"};

// The tunnel of the kind a row names.
std::unique_ptr<phys::TTunnel> MakeTunnel(const QString& Kind, double Degrees, const TCentralPull& Pull)
{
    if (Kind == "straight")
        return std::make_unique<TStraightTunnel>(Degrees, Pull);
    return std::make_unique<TFastestTunnel>(Degrees, Pull);
}

// The time end to end alone, as the graph's curves take it.
double TransitTimeAlone(const QString& Kind, double Degrees, const TCentralPull& Pull)
{
    return Kind == "straight" ? phys::StraightTransitTime(Degrees, Pull) : phys::FastestTransitTime(Degrees, Pull);
}

std::size_t MaxTableSize(const QString& Kind)
{
    return Kind == "straight" ? TStraightTunnel::MaxTableSize : TFastestTunnel::MaxTableSize;
}

} // namespace

class TestTunnels : public QObject {
    Q_OBJECT

private slots:
    void diameterIsTheFallThroughTheCentre_data();
    void diameterIsTheFallThroughTheCentre();
    void timeAloneIsTheTablesTime_data();
    void timeAloneIsTheTablesTime();
    void costIsBounded_data();
    void costIsBounded();
    void anglesOutsideTheRangeAreRefused_data();
    void anglesOutsideTheRangeAreRefused();
};

void TestTunnels::diameterIsTheFallThroughTheCentre_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("model");
    for (const char* kind : Kinds)
        for (const char* model : {"uniform", "layered"})
            QTest::addRow("%s %s", kind, model) << QString(kind) << QString(model);
}

void TestTunnels::diameterIsTheFallThroughTheCentre()
{
    // At 180 degrees a tunnel of either kind is the diameter (nothing beats
    // it: the fastest is the straight one): the fall page's numbers from the
    // surface, its length, and its motion at every time, the start end on
    // the left of the X axis.
    QFETCH(QString, kind);
    QFETCH(QString, model);
    const std::unique_ptr<phys::TTunnel> tunnel = MakeTunnel(kind, 180, Pull(model));
    const bool uniform = model == "uniform";
    const phys::TUniformFall uniformFall(kR);
    const phys::TLayeredFall layeredFall(kR);
    const double transit = uniform ? uniformFall.TransitTime() : layeredFall.TransitTime();
    const double top = uniform ? uniformFall.TopSpeed() : layeredFall.TopSpeed();
    QVERIFY(Near(tunnel->TransitTime(), transit, 1e-10 * transit));
    QVERIFY(Near(tunnel->TopSpeed(), top, 1e-10 * top));
    QCOMPARE(tunnel->DeepestDepth(), kR);
    QCOMPARE(tunnel->Length(), 2 * kR);
    for (double fraction : {0.0, 0.1, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.77, 1.0, 1.4, 1.5}) {
        const double t = fraction * transit * 2;
        const phys::TMotionState fall = uniform ? uniformFall.At(t) : layeredFall.At(t);
        const phys::TTunnelState state = tunnel->At(t);
        QVERIFY2(Near(state.Along.Y, fall.Y, 1e-9 * kR), qPrintable(QString::number(t)));
        QVERIFY2(Near(state.Along.V, fall.V, 1e-9 * top), qPrintable(QString::number(t)));
        QVERIFY2(Near(state.Place.X, -fall.Y, 1e-9 * kR), qPrintable(QString::number(t)));
        QVERIFY2(Near(state.Place.Y, 0, 1e-6), qPrintable(QString::number(t)));
    }
}

void TestTunnels::timeAloneIsTheTablesTime_data()
{
    // The smallest angle accepted, whole degrees from the page's range, and
    // the diameter, the largest.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* kind : Kinds)
        for (const char* model : {"uniform", "layered", "constant"})
            for (double degrees : {phys::SmallestTunnelAngle, 1.0, 10.0, 90.0, 120.0, 170.0, 179.999999, 180.0})
                QTest::addRow("%s %s %.9g deg", kind, model, degrees) << QString(kind) << QString(model) << degrees;
}

void TestTunnels::timeAloneIsTheTablesTime()
{
    // The graph's curves take the time without the table: the same search
    // (for the fastest) and integral over fewer pieces.
    QFETCH(QString, kind);
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const double table = MakeTunnel(kind, degrees, Pull(model))->TransitTime();
    QVERIFY(Near(TransitTimeAlone(kind, degrees, Pull(model)), table, 1e-12 * table));
}

void TestTunnels::costIsBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("degrees");
    for (const char* kind : Kinds)
        for (const char* model : {"uniform", "layered", "constant"}) {
            const auto row = [&](const char* Name, double Degrees) {
                QTest::addRow("%s %s %s", kind, model, Name) << QString(kind) << QString(model) << Degrees;
            };
            row("smallest accepted", phys::SmallestTunnelAngle);
            row("1 deg", 1.0);
            row("90 deg", 90.0);
            row("179 deg", 179.0);
            row("179.999999 deg", 179.999999);
            row("just below 180", std::nextafter(180.0, 0.0));
            row("largest accepted", phys::LargestTunnelAngle);
        }
    // The straight tunnels' longest tables of each pull, over the angles in
    // steps of 0.01 degrees.
    QTest::newRow("straight layered 165.75 deg, the longest table") << "straight" << "layered" << 165.75;
    QTest::newRow("straight uniform 179.77 deg, the longest table") << "straight" << "uniform" << 179.77;
    QTest::newRow("straight constant 179.77 deg, the longest table") << "straight" << "constant" << 179.77;
    // The fastest tunnels' longest searches of each pull, over angles spaced
    // evenly in the logarithm of their distance from 180 degrees and from
    // zero.
    QTest::newRow("fastest constant, 46 steps near 180") << "fastest" << "constant" << 179.99999999999699;
    QTest::newRow("fastest layered, 26 steps near 180") << "fastest" << "layered" << 179.99999999695211;
    QTest::newRow("fastest uniform, 28 steps near 180") << "fastest" << "uniform" << 179.99999956415374;
    QTest::newRow("fastest constant, 20 steps near the smallest") << "fastest" << "constant" << 1.1376272858234309e-06;
    QTest::newRow("fastest layered, 19 steps near the smallest") << "fastest" << "layered" << 1.1912420080273738e-06;
    QTest::newRow("fastest uniform, 18 steps near the smallest") << "fastest" << "uniform" << 1.2589254117941661e-06;
}

void TestTunnels::costIsBounded()
{
    // The table's rows vary with the angle (151 to 375 for the straight
    // tunnel in the layered Earth); what holds whatever the angle is their
    // bound, and the fastest tunnel's search ends within its own.
    QFETCH(QString, kind);
    QFETCH(QString, model);
    QFETCH(double, degrees);
    const std::unique_ptr<phys::TTunnel> tunnel = MakeTunnel(kind, degrees, Pull(model));
    QVERIFY(tunnel->TableSize() <= MaxTableSize(kind));
    if (const auto* fastest = dynamic_cast<const TFastestTunnel*>(tunnel.get()))
        QVERIFY(fastest->Iterations() < TFastestTunnel::MaxIterations);
    QVERIFY(std::isfinite(tunnel->TransitTime()) && tunnel->TransitTime() > 0);
}

void TestTunnels::anglesOutsideTheRangeAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("degrees");
    for (const char* kind : Kinds) {
        const auto row = [&](const char* Name, double Degrees) {
            QTest::addRow("%s %s", kind, Name) << QString(kind) << Degrees;
        };
        row("0", 0.0);
        row("negative", -10.0);
        row("below the smallest", std::nextafter(phys::SmallestTunnelAngle, 0.0));
        row("just above 180", std::nextafter(180.0, 360.0));
        row("270", 270.0);
        row("NaN", std::numeric_limits<double>::quiet_NaN());
        row("infinity", std::numeric_limits<double>::infinity());
    }
}

void TestTunnels::anglesOutsideTheRangeAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(double, degrees);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MakeTunnel(kind, degrees, Pull("layered")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TransitTimeAlone(kind, degrees, Pull("uniform")));
}

QTEST_APPLESS_MAIN(TestTunnels)
#include "test_tunnels.moc"
