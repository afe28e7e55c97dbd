// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rate.h"

#include "ShapeWithScale/gravityy.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "earth/form1.h"
#include "toolkit/timer.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <vector>

namespace bench {

namespace {

// Records are appended in the order of the ticks, so WallNs never falls from one to the next;
// FirstAtOrAfter relies on that.
struct TickRecord {
    std::int64_t WallNs;
    double ModelTime;
};

// Ticks per second between records From and To (indices).
double RateBetween(const std::vector<TickRecord>& Ticks, size_t From, size_t To)
{
    // An empty span has no rate, and the unsigned To - From would wrap around if To were smaller.
    if (To <= From)
        return 0.0;
    // Intervals are counted, not records: 101 records spread over one second are 100 ticks per
    // second.
    return double(To - From) * 1e9 / double(Ticks[To].WallNs - Ticks[From].WallNs);
}

// Returns the size of Ticks when no record is that late.
size_t FirstAtOrAfter(const std::vector<TickRecord>& Ticks, std::int64_t WallNs)
{
    size_t i = 0;
    while (i < Ticks.size() && Ticks[i].WallNs < WallNs)
        ++i;
    return i;
}

Results Summarise(const TForm1& Form, const std::vector<TickRecord>& Ticks, double ModelStart,
                  double CpuShare)
{
    Results results;
    results.Set(QStringLiteral("cpu"), CpuShare);
    const double step = Form.GravityY1->DeltaTime();
    // Counts steps from the model time gained since before the first tick, so a handler call that
    // advances several steps counts as several. Rounding removes the error gathered by summing the
    // step.
    const double modelTicks = Ticks.empty() ? 0.0 : std::round((Ticks.back().ModelTime - ModelStart) / step);
    results.Set(QStringLiteral("ticks"), modelTicks);
    results.Set(QStringLiteral("ticks.recorded"), double(Ticks.size()));
    // Rates and intervals need two records; with fewer, just the three figures above are set.
    if (Ticks.size() < 2)
        return results;

    const size_t last = Ticks.size() - 1;
    const double spanSeconds = double(Ticks[last].WallNs - Ticks[0].WallNs) / 1e9;
    results.Set(QStringLiteral("ticks_per_s"), RateBetween(Ticks, 0, last));
    results.Set(QStringLiteral("model_per_s"), (Ticks[last].ModelTime - Ticks[0].ModelTime) / spanSeconds);

    std::vector<double> intervals;
    for (size_t i = 1; i < Ticks.size(); ++i)
        intervals.push_back(double(Ticks[i].WallNs - Ticks[i - 1].WallNs) / 1e6);
    results.Set(QStringLiteral("interval.p99"), Quantile(intervals, 0.99));
    results.Set(QStringLiteral("interval.max"), Quantile(intervals, 1.0));

    // Interval() is in milliseconds. 1000 intervals of 10 ms are due after 10 s; if they took
    // 10.02 s, the lag is 20 ms. A negative lag means the ticks ran ahead.
    const double intervalNs = Form.Timer1->Interval() * 1e6;
    const double scheduled = double(last) * intervalNs;
    results.Set(QStringLiteral("lag.ms"), (double(Ticks[last].WallNs - Ticks[0].WallNs) - scheduled) / 1e6);

    // A tenth of the span in nanoseconds: 5 s gives 5e8. If ticks are further apart than that, the
    // first rate covers a single interval and the last one is 0.
    const auto tenth = std::int64_t(spanSeconds * 1e8);
    const size_t firstEnd = FirstAtOrAfter(Ticks, Ticks[0].WallNs + tenth);
    const size_t lastStart = FirstAtOrAfter(Ticks, Ticks[last].WallNs - tenth);
    results.Set(QStringLiteral("rate.first"), RateBetween(Ticks, 0, firstEnd));
    results.Set(QStringLiteral("rate.last"), RateBetween(Ticks, lastStart, last));
    return results;
}

} // namespace

Results MeasureRate(TForm1& Form, double Seconds)
{
    std::vector<TickRecord> ticks;
    // Room for 200 ticks a second, so that up to this rate the vector does not reallocate while
    // being timed.
    ticks.reserve(size_t(Seconds * 200) + 16);
    // The wrapper below refers to locals of this function, so the original handler must be back in
    // place before returning.
    const auto original = Form.Timer1->OnTimer;
    Form.Timer1->OnTimer = [&](QObject* Sender) {
        // The real handler goes first, so the record holds the model time after the tick and the
        // wall time includes the handler's work.
        original(Sender);
        ticks.push_back({MonotonicNs(), Form.GravityY1->Time()});
    };

    const double modelStart = Form.GravityY1->Time();
    const std::int64_t cpuStart = ProcessCpuNs();
    const std::int64_t wallStart = MonotonicNs();
    QEventLoop loop;
    QTimer::singleShot(int(Seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // Divides by the real time that passed, not by Seconds, since the loop may end a little late.
    const double cpuShare = double(ProcessCpuNs() - cpuStart) / double(MonotonicNs() - wallStart);

    Form.Timer1->OnTimer = original;
    return Summarise(Form, ticks, modelStart, cpuShare);
}

} // namespace bench
