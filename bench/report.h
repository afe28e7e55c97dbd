// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the figures of every platform into the one table, against the goals.

#include "bench/options.h"
#include "bench/results.h"

#include <QString>
#include <vector>

namespace bench {

struct PlatformRun {
    QString Name;     // column title
    Results Startup;  // from MeasureStartup
    Results InProcess; // from the worker
};

QString Report(const std::vector<PlatformRun>& Runs, const Options& Given);

} // namespace bench
