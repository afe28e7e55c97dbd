// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/chord_page_cost.h"

#include "app/program.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "bench/tick_cost.h"
#include "earth/form1.h"
#include "infos/chordpage.h"
#include "infos/form2.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/updown.h"

#include <QCoreApplication>
#include <vector>

namespace bench {

namespace {

// Takes two MonotonicNs readings; 2,500,000 ns apart gives 2.5.
double Milliseconds(std::int64_t From, std::int64_t To)
{
    return double(To - From) / 1e6;
}

} // namespace

// Reaches the information window through the global Form2, which is null until TProgram has built
// that window.
Results MeasureChordPage(TForm1& Form, int Ticks)
{
    Results results;
    // Showing the page builds it, curves and all, before the call returns.
    const std::int64_t start = MonotonicNs();
    Form2->PageControl1->SetActivePage(Form2->TabSheet7);
    results.Set(QStringLiteral("first_show"), Milliseconds(start, MonotonicNs()));
    // Delivers what the showing posted, after the clock was read: first_show leaves it out, and it
    // does not stay queued into the angle loop.
    QCoreApplication::sendPostedEvents();

    std::vector<double> angles;
    tk::TUpDown* angle = Form2->ChordPage->UDAngle;
    for (int degrees = 1; degrees <= 180; ++degrees) {
        const std::int64_t from = MonotonicNs();
        angle->SetPosition(degrees);
        angles.push_back(Milliseconds(from, MonotonicNs()));
        // Outside the timed span too, so each sample covers the SetPosition call alone.
        QCoreApplication::sendPostedEvents();
    }
    // The sweep ends at 180; the untimed return to the start angle lets the ticks below run with
    // that angle.
    angle->SetPosition(TChordPage::StartAngle);
    results.Set(QStringLiteral("angle.median"), Median(angles));
    results.Set(QStringLiteral("angle.p99"), Quantile(angles, 0.99));
    results.Set(QStringLiteral("angle.max"), Quantile(angles, 1.0));

    results.Merge(QString(), MeasureTickCost(Form, Ticks));
    return results;
}

} // namespace bench
