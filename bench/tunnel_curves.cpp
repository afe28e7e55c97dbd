// SPDX-License-Identifier: GPL-3.0-or-later
// tunnel-bench: what the tunnels between two places cost, on the physics
// alone, without Qt. The graph's four curves of the time end to end against
// the angle, 0 to 180 degrees in steps of 1 (the 0 as the smallest angle
// accepted), computed once when the page is first shown; and everything for
// one new angle: both tunnels with their tables in each planet.
//   cmake --build build --target tunnel-bench && build/bench/tunnel-bench

#include "bench/clock.h"
#include "bench/stats.h"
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
constexpr double CurvesGoalMs = 50;
constexpr double AngleGoalMs = 5;

volatile double Sink;

const phys::TCentralPull& Uniform()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Uniform();
    return pull;
}

const phys::TCentralPull& Layered()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Layered();
    return pull;
}

const phys::TCentralPull& Constant()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Constant();
    return pull;
}

double GraphAngle(int Degrees)
{
    return Degrees == 0 ? phys::SmallestTunnelAngle : Degrees;
}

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

using TCurve = double (*)(double, const phys::TCentralPull&);

std::vector<double> TimeCurve(TCurve Curve, const phys::TCentralPull& Pull)
{
    return Time(CurveRuns, [&] {
        double sum = 0;
        for (int degrees = 0; degrees <= 180; ++degrees)
            sum += Curve(GraphAngle(degrees), Pull);
        Sink = sum;
    });
}

bool TimeCurves()
{
    std::printf("The graph's four curves, 181 angles each (%d runs; goal: all four under %.0f ms)\n", CurveRuns,
                CurvesGoalMs);
    std::printf("%-34s %10s %10s %10s\n", "curve", "median, ms", "p99, ms", "max, ms");
    Row("straight, uniform planet", TimeCurve(phys::StraightTransitTime, Uniform()));
    Row("straight, layered Earth", TimeCurve(phys::StraightTransitTime, Layered()));
    Row("fastest, uniform planet", TimeCurve(phys::FastestTransitTime, Uniform()));
    Row("fastest, layered Earth", TimeCurve(phys::FastestTransitTime, Layered()));
    const std::vector<double> all = Time(CurveRuns, [] {
        double sum = 0;
        for (int degrees = 0; degrees <= 180; ++degrees) {
            const double angle = GraphAngle(degrees);
            sum += phys::StraightTransitTime(angle, Uniform()) + phys::StraightTransitTime(angle, Layered()) +
                   phys::FastestTransitTime(angle, Uniform()) + phys::FastestTransitTime(angle, Layered());
        }
        Sink = sum;
    });
    Row("all four", all);
    return bench::Quantile(all, 1.0) < CurvesGoalMs;
}

// Both tunnels with their tables in the uniform planet and the layered
// Earth, and the straight one under constant gravity: what the page builds
// for a new angle.
void NewAngle(double Degrees, std::size_t& Rows, int& Steps)
{
    const phys::TStraightTunnel straightUniform(Degrees, Uniform());
    const phys::TStraightTunnel straightLayered(Degrees, Layered());
    const phys::TStraightTunnel straightConstant(Degrees, Constant());
    const phys::TFastestTunnel fastestUniform(Degrees, Uniform());
    const phys::TFastestTunnel fastestLayered(Degrees, Layered());
    Sink = straightUniform.TransitTime() + straightLayered.TransitTime() + straightConstant.TransitTime() +
           fastestUniform.TransitTime() + fastestLayered.TransitTime();
    Rows = straightUniform.TableSize() + straightLayered.TableSize() + straightConstant.TableSize() +
           fastestUniform.TableSize() + fastestLayered.TableSize();
    Steps = fastestUniform.Iterations() + fastestLayered.Iterations();
}

bool TimeNewAngles()
{
    std::printf("\nOne new angle: five tunnels with their tables (%d runs; goal: under %.0f ms)\n", AngleRuns,
                AngleGoalMs);
    std::printf("%-22s %6s %6s %10s %10s %10s\n", "angle, deg", "rows", "steps", "median, ms", "p99, ms", "max, ms");
    bool met = true;
    for (double degrees : {phys::SmallestTunnelAngle, 1.0, 10.0, 45.0, 90.0, 120.0, 150.0, 170.0, 179.0, 180.0,
                           179.999999, std::nextafter(180.0, 0.0)}) {
        std::size_t rows = 0;
        int steps = 0;
        const std::vector<double> ms = Time(AngleRuns, [&] { NewAngle(degrees, rows, steps); });
        const double worst = bench::Quantile(ms, 1.0);
        // The page takes whole degrees; the other angles show the bounds.
        if (degrees == std::round(degrees))
            met = met && worst < AngleGoalMs;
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
                NanosecondsPerLookup(phys::TStraightTunnel(90, Layered())),
                NanosecondsPerLookup(phys::TFastestTunnel(90, Layered())));
    std::printf("Goals met: curves %s, new angle %s\n", curves ? "yes" : "NO", angles ? "yes" : "NO");
    return curves && angles ? 0 : 1;
}
