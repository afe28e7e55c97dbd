// SPDX-License-Identifier: GPL-3.0-or-later
// The Earth's density by distance from the centre: the values at the layer
// boundaries, on either side of the centre and above the surface.

#include "infos/density.h"

#include <QtTest>
#include <cmath>

class TestDensity : public QObject {
    Q_OBJECT

private slots:
    void layerBoundaries_data();
    void layerBoundaries();
    void densityGrowsWithDepthWithinEachLayer();
};

void TestDensity::layerBoundaries_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("density");

    // A depth equal to a boundary belongs to the layer above it; a hair
    // deeper the next layer's formula takes over.
    const double hair = 1e-3;
    QTest::newRow("surface") << 0.0 << 2600.0;
    QTest::newRow("crust bottom") << CrustBottom << 3000.0458;
    QTest::newRow("mantle top") << CrustBottom + hair << 3421.376357;
    QTest::newRow("mantle bottom") << MantleBottom << 5461.33;
    QTest::newRow("outer core top") << MantleBottom + hair << 9544.056;
    QTest::newRow("outer core bottom") << OuterCoreBottom << 11700.0;
    QTest::newRow("inner core top") << OuterCoreBottom + hair << 15970.0;
    QTest::newRow("centre") << EarthRadius << 17273.20976;
    QTest::newRow("100 km above the surface") << -100000.0 << 2614.0;
}

void TestDensity::layerBoundaries()
{
    QFETCH(double, depth);
    QFETCH(double, density);
    for (double side : {1.0, -1.0}) {
        const double x = side * (EarthRadius - depth);
        const double value = EarthDensity(x);
        if (std::fabs(value - density) > 1e-4)
            QFAIL(qPrintable(QStringLiteral("EarthDensity(%1) = %2, expected %3")
                                 .arg(x, 0, 'f', 3)
                                 .arg(value, 0, 'f', 7)
                                 .arg(density, 0, 'f', 7)));
    }
}

void TestDensity::densityGrowsWithDepthWithinEachLayer()
{
    const double bounds[] = {0, CrustBottom, MantleBottom, OuterCoreBottom, EarthRadius};
    for (int layer = 0; layer < 4; ++layer) {
        double previous = EarthDensity(EarthRadius - bounds[layer] - 1);
        for (double d = bounds[layer] + 1000; d <= bounds[layer + 1]; d += 1000) {
            const double value = EarthDensity(EarthRadius - d);
            QVERIFY2(value > previous, qPrintable(QStringLiteral("at depth %1").arg(d)));
            previous = value;
        }
    }
}

QTEST_APPLESS_MAIN(TestDensity)
#include "test_density.moc"
