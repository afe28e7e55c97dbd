// SPDX-License-Identifier: GPL-3.0-or-later
// The layered fall's table stays bounded whatever the planet: a planet
// whose centre is far lighter than its densest layer swings slowly there
// while its step is set by the densest layer, and is refused rather than
// tabulated without end, on the small-swing path as on the integrated one.

#include "physics/earth_layers.h"
#include "physics/gravity_field.h"
#include "physics/layered_fall.h"
#include "physics/planet_data.h"

#include <QtTest>
#include <stdexcept>

namespace {

// A dense mantle over a core of almost nothing, a thousand km across: the
// fall through the core would take about 150 000 steps.
phys::TLayeredPlanet LightCentredPlanet()
{
    return {phys::EarthRadius, {{phys::EarthRadius - 1000e3, 3000, 0, 0}, {phys::EarthRadius, 0.01, 0, 0}}};
}

} // namespace

class TestLayeredFallBound : public QObject {
    Q_OBJECT

private slots:
    void tooLongATableIsRefused_data();
    void tooLongATableIsRefused();
};

void TestLayeredFallBound::tooLongATableIsRefused_data()
{
    QTest::addColumn<double>("startHeight");
    QTest::newRow("small swing about the light centre") << 1e-4;
    QTest::newRow("integrated fall through the light core") << 1.0;
}

void TestLayeredFallBound::tooLongATableIsRefused()
{
    QFETCH(double, startHeight);
    const phys::TGravityField field(LightCentredPlanet());
    QVERIFY_THROWS_EXCEPTION(std::length_error, phys::TLayeredFall(startHeight, field));
}

QTEST_APPLESS_MAIN(TestLayeredFallBound)
#include "test_layered_fall_bound.moc"
