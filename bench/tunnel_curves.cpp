// SPDX-License-Identifier: GPL-3.0-or-later
// tunnel-bench: what the tunnels between two places cost, without a window.
// The chord page's own computations, as infos/chord_tunnels.h makes them:
// the graph's four curves of the time end to end against the angle (181
// angles each), computed once when the page is first shown; and the five
// tunnels with their tables for one new angle. Beyond the page's whole
// degrees, the same five tunnels at the angles that show the bounds.
//   cmake --build build --target tunnel-bench && build/bench/tunnel-bench

#include "bench/chord_goals.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "infos/chord_tunnels.h"
#include "physics/fastest_tunnel.h"
#include "physics/straight_tunnel.h"
#include "physics/tunnel_angle.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int CurveRuns = 51;
constexpr int AngleRuns = 201;

volatile double Sink;

// Milliseconds of each run of Work.
std::vector<double> Time(int Runs, const std::function<void()>& Work)
{
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        const std::int64_t start = bench::MonotonicNs();
        Work();
        ms.push_back(double(bench::MonotonicNs() - start) / 1e6);
    }
    return ms;
}

void Row(const char* Name, const std::vector<double>& Ms)
{
    std::printf("%-34s %10.3f %10.3f %10.3f\n", Name, bench::Median(Ms), bench::Quantile(Ms, 0.99),
                bench::Quantile(Ms, 1.0));
}

bool TimeCurves()
{
    std::printf("The graph's four curves, 181 angles each (%d runs; goal: all four under %.0f ms)\n", CurveRuns,
                bench::ChordFirstShowGoalMs);
    std::printf("%-34s %10s %10s %10s\n", "curve", "median, ms", "p99, ms", "max, ms");
    const std::vector<double> all = Time(CurveRuns, [] {
        const TChordCurves curves;
        Sink = curves.StraightUniform.back() + curves.StraightLayered.back() + curves.FastestUniform.back() +
               curves.FastestLayered.back();
    });
    Row("all four", all);
    return bench::Quantile(all, 1.0) < bench::ChordFirstShowGoalMs;
}

// The page's five tunnels at an angle it cannot set, in its planets.
struct TTunnelsBeyondThePage {
    explicit TTunnelsBeyondThePage(double Degrees)
        : StraightUniform(Degrees, UniformPull())
        , StraightLayered(Degrees, LayeredPull())
        , StraightConstant(Degrees, ConstantPull())
        , FastestUniform(Degrees, UniformPull())
        , FastestLayered(Degrees, LayeredPull())
    {
    }

    phys::TStraightTunnel StraightUniform;
    phys::TStraightTunnel StraightLayered;
    phys::TStraightTunnel StraightConstant;
    phys::TFastestTunnel FastestUniform;
    phys::TFastestTunnel FastestLayered;
};

// Builds the five tunnels for an angle, as TChordTunnels or beyond the page,
// and counts their tables' rows and their searches' steps.
template <typename TFive, typename TAngle>
void NewAngle(TAngle Degrees, std::size_t& Rows, int& Steps)
{
    const TFive t(Degrees);
    Sink = t.StraightUniform.TransitTime() + t.StraightLayered.TransitTime() + t.StraightConstant.TransitTime() +
           t.FastestUniform.TransitTime() + t.FastestLayered.TransitTime();
    Rows = t.StraightUniform.TableSize() + t.StraightLayered.TableSize() + t.StraightConstant.TableSize() +
           t.FastestUniform.TableSize() + t.FastestLayered.TableSize();
    Steps = t.FastestUniform.Iterations() + t.FastestLayered.Iterations();
}

bool TimeNewAngles()
{
    std::printf("\nOne new angle: five tunnels with their tables (%d runs; goal: under %.0f ms)\n", AngleRuns,
                bench::ChordAngleGoalMs);
    std::printf("%-22s %6s %6s %10s %10s %10s\n", "angle, deg", "rows", "steps", "median, ms", "p99, ms", "max, ms");
    bool met = true;
    for (double degrees : {phys::SmallestTunnelAngle, 1.0, 10.0, 45.0, 90.0, 120.0, 150.0, 170.0, 179.0, 180.0,
                           179.999999, std::nextafter(180.0, 0.0)}) {
        std::size_t rows = 0;
        int steps = 0;
        // The page takes whole degrees; the other angles show the bounds.
        const bool onThePage = degrees == std::round(degrees);
        const std::vector<double> ms = Time(AngleRuns, [&] {
            if (onThePage)
                NewAngle<TChordTunnels>(int(degrees), rows, steps);
            else
                NewAngle<TTunnelsBeyondThePage>(degrees, rows, steps);
        });
        const double worst = bench::Quantile(ms, 1.0);
        if (onThePage)
            met = met && worst < bench::ChordAngleGoalMs;
        std::printf("%-22.17g %6zu %6d %10.3f %10.3f %10.3f\n", degrees, rows, steps, bench::Median(ms),
                    bench::Quantile(ms, 0.99), worst);
    }
    return met;
}

template <typename TTunnel>
double NanosecondsPerLookup(const TTunnel& Tunnel)
{
    constexpr int Lookups = 1'000'000;
    const double step = Tunnel.Period() / 997.3;
    double sum = 0;
    const std::int64_t start = bench::MonotonicNs();
    for (int i = 0; i < Lookups; ++i)
        sum += Tunnel.At(i * step).Place.X;
    const std::int64_t end = bench::MonotonicNs();
    Sink = sum;
    return double(end - start) / Lookups;
}

} // namespace

int main()
{
    const bool curves = TimeCurves();
    const bool angles = TimeNewAngles();
    std::printf("\nLookup of the state at a time, 90 degrees, layered Earth: straight %.0f ns, fastest %.0f ns\n",
                NanosecondsPerLookup(phys::TStraightTunnel(90, LayeredPull())),
                NanosecondsPerLookup(phys::TFastestTunnel(90, LayeredPull())));
    std::printf("Goals met: curves %s, new angle %s\n", curves ? "yes" : "NO", angles ? "yes" : "NO");
    return curves && angles ? 0 : 1;
}
