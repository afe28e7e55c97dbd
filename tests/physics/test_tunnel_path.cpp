// SPDX-License-Identifier: GPL-3.0-or-later
// The tunnels' half-path table and its bound: a table that would be longer
// than its caller allows is refused before anything of it is computed.

#include "physics/tunnel_path.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

using phys::THalfPathTable;

namespace {

// A segment of the parameter from 0 to Length, its kinks spread evenly, with
// rates of a uniform motion, which counts how often it is asked.
phys::TPathSegment Counted(double Length, int Kinks, int& Calls)
{
    std::vector<double> kinks;
    for (int i = 1; i <= Kinks; ++i)
        kinks.push_back(Length * i / (Kinks + 1));
    return {0.0, Length,
            [&Calls](double) {
                ++Calls;
                return phys::TPathRates{1.0, 1.0, 0.0};
            },
            kinks};
}

// The intervals the table's rule gives: each piece cut into intervals no
// wider than MaxWidth, and into MinIntervals at least.
std::size_t Intervals(double Length, int Kinks)
{
    const double piece = Length / (Kinks + 1);
    const double each = std::max<double>(THalfPathTable::MinIntervals, std::ceil(piece / THalfPathTable::MaxWidth));
    return std::size_t(each) * std::size_t(Kinks + 1);
}

} // namespace

class TestTunnelPath : public QObject {
    Q_OBJECT

private slots:
    void builtUpToItsBound_data();
    void builtUpToItsBound();
    void refusedPastItsBound_data();
    void refusedPastItsBound();
};

void TestTunnelPath::builtUpToItsBound_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("kinks");
    QTest::newRow("a quarter turn, one piece") << std::numbers::pi / 2 << 0;
    QTest::newRow("a quarter turn, seven short pieces") << std::numbers::pi / 2 << 6;
    QTest::newRow("a long stretch") << 36.0 << 0;
}

void TestTunnelPath::builtUpToItsBound()
{
    // Exactly as long as allowed: built, with the rule's intervals, the time
    // of a uniform motion along it.
    QFETCH(double, length);
    QFETCH(int, kinks);
    int calls = 0;
    const std::size_t size = Intervals(length, kinks);
    const THalfPathTable table({Counted(length, kinks, calls)}, size);
    QCOMPARE(table.Size(), size);
    QVERIFY(std::fabs(table.Duration() - length) <= 1e-12 * length);
}

void TestTunnelPath::refusedPastItsBound_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("kinks");
    QTest::addColumn<qulonglong>("bound");
    QTest::newRow("one interval short")
        << std::numbers::pi / 2 << 0 << qulonglong(Intervals(std::numbers::pi / 2, 0) - 1);
    QTest::newRow("short pieces, each of the least intervals")
        << 1.0 << 99 << qulonglong(Intervals(1.0, 99) - 1);
    QTest::newRow("too long to count in an int") << 1e300 << 0 << qulonglong(3600);
    QTest::newRow("no length at all") << std::numeric_limits<double>::quiet_NaN() << 0 << qulonglong(3600);
}

void TestTunnelPath::refusedPastItsBound()
{
    QFETCH(double, length);
    QFETCH(int, kinks);
    QFETCH(qulonglong, bound);
    int calls = 0;
    QVERIFY_THROWS_EXCEPTION(std::length_error, THalfPathTable({Counted(length, kinks, calls)}, bound));
    QCOMPARE(calls, 0);
}

QTEST_APPLESS_MAIN(TestTunnelPath)
#include "test_tunnel_path.moc"
