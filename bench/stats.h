// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Order statistics of a sample.

#include <vector>

namespace bench {

// The value below which the given fraction of the sample lies (nearest rank);
// 0 for an empty sample.
double Quantile(std::vector<double> Sample, double Fraction);

inline double Median(const std::vector<double>& Sample) { return Quantile(Sample, 0.5); }

double Mean(const std::vector<double>& Sample);

} // namespace bench
