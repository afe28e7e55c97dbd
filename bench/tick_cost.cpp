// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tick_cost.h"

#include "ShapeWithScale/gravityy.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "earth/form1.h"
#include "toolkit/timer.h"

#include <QCoreApplication>
#include <vector>

namespace bench {

namespace {

double Microseconds(std::int64_t From, std::int64_t To)
{
    return double(To - From) / 1000.0;
}

// Delivers what the last change posted: the window's update request, which
// paints the dirty region and flushes it to the platform. Timers are not run
// here, so no tick of the real timer slips into the measurement.
void PaintPending()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

Results MeasureTickCost(TForm1& Form, int Ticks)
{
    std::vector<double> tick, handler, paint, step;
    tick.reserve(size_t(Ticks));
    handler.reserve(size_t(Ticks));
    paint.reserve(size_t(Ticks));
    step.reserve(size_t(Ticks));
    PaintPending();
    for (int i = 0; i < Ticks; ++i) {
        const std::int64_t start = MonotonicNs();
        Form.Timer1Timer(Form.Timer1);
        const std::int64_t handled = MonotonicNs();
        PaintPending();
        const std::int64_t painted = MonotonicNs();
        tick.push_back(Microseconds(start, painted));
        handler.push_back(Microseconds(start, handled));
        paint.push_back(Microseconds(handled, painted));
    }
    for (int i = 0; i < Ticks; ++i) {
        const std::int64_t start = MonotonicNs();
        Form.GravityY1->Step();
        step.push_back(Microseconds(start, MonotonicNs()));
        PaintPending();
    }
    // The readouts lag behind the body after the Step-only loop; one tick
    // brings them up to date again.
    Form.Timer1Timer(Form.Timer1);
    PaintPending();

    Results results;
    results.Set(QStringLiteral("tick.median"), Median(tick));
    results.Set(QStringLiteral("tick.p99"), Quantile(tick, 0.99));
    results.Set(QStringLiteral("handler.median"), Median(handler));
    results.Set(QStringLiteral("paint.median"), Median(paint));
    results.Set(QStringLiteral("step.median"), Median(step));
    results.Set(QStringLiteral("step.p99"), Quantile(step, 0.99));
    return results;
}

} // namespace bench
