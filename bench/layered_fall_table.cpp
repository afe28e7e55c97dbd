// SPDX-License-Identifier: GPL-3.0-or-later
// layered-fall-bench: what a new start height costs in the layered Earth.
// Each start height is integrated afresh into its table, then looked up once
// per tick; this times both, on the physics alone, without Qt.
//   cmake --build build --target layered-fall-bench && build/bench/layered-fall-bench

#include "bench/clock.h"
#include "bench/stats.h"
#include "physics/layered_fall.h"

#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr int Runs = 2001;
// A new table should be ready within the tick it is asked for.
constexpr double GoalMs = 3.0;

// Keeps the optimiser from dropping work whose result is never used.
volatile double Sink;

struct TTiming {
    std::vector<double> Microseconds;
    std::size_t TableSize = 0;
};

// Each run a slightly different height, so every table is really new.
TTiming TimeNewTables(double Height)
{
    TTiming timing;
    for (int run = 0; run < Runs; ++run) {
        const std::int64_t start = bench::MonotonicNs();
        const phys::TLayeredFall fall(Height * (1 - run * 1e-6));
        const std::int64_t end = bench::MonotonicNs();
        Sink = fall.Period();
        timing.Microseconds.push_back(double(end - start) / 1e3);
        timing.TableSize = fall.TableSize();
    }
    return timing;
}

double NanosecondsPerLookup(const phys::TLayeredFall& Fall)
{
    constexpr int Lookups = 1'000'000;
    const double step = Fall.Period() / 997.3;
    double sum = 0;
    const std::int64_t start = bench::MonotonicNs();
    for (int i = 0; i < Lookups; ++i)
        sum += Fall.At(i * step).Y;
    const std::int64_t end = bench::MonotonicNs();
    Sink = sum;
    return double(end - start) / Lookups;
}

} // namespace

int main()
{
    std::printf("New table for a start height (%d runs each; goal: under %.0f ms)\n", Runs, GoalMs);
    std::printf("%-12s %8s %12s %12s %12s\n", "height, m", "points", "median, us", "p99, us", "max, us");
    bool met = true;
    // From the surface down to the smallest double: the last integrated
    // height just above a millimetre, the small-swing limit below it, and
    // about the smallest height the main window takes (1e-318 km).
    const double smallest = std::numeric_limits<double>::denorm_min();
    for (double height : {6370e3, 3185e3, 1000e3, 100e3, 1e3, 1.001e-3, 0.999e-3, 1e-315, smallest}) {
        TTiming timing = TimeNewTables(height);
        const double worst = bench::Quantile(timing.Microseconds, 1.0);
        met = met && worst < GoalMs * 1e3;
        std::printf("%-12.4g %8zu %12.1f %12.1f %12.1f\n", height, timing.TableSize,
                    bench::Median(timing.Microseconds), bench::Quantile(timing.Microseconds, 0.99), worst);
    }
    std::printf("Goal met: %s\n", met ? "yes" : "NO");
    std::printf("Lookup of the state at a time, from the surface: %.0f ns\n",
                NanosecondsPerLookup(phys::TLayeredFall(6370e3)));
    return met ? 0 : 1;
}
