// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

double Quantile(std::vector<double> Sample, double Fraction)
{
    if (Sample.empty())
        return 0.0;
    // Five values at 0.5 give ceil(2.5) = rank 3, index 2. Four values give rank 2, the lower of
    // the middle pair, with no averaging.
    const auto rank = std::size_t(std::ceil(Fraction * double(Sample.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, Sample.size()) - 1;
    // This reorders only the by-value copy, not the caller's sample.
    std::nth_element(Sample.begin(), Sample.begin() + std::ptrdiff_t(index), Sample.end());
    return Sample[index];
}

double Mean(const std::vector<double>& Sample)
{
    if (Sample.empty())
        return 0.0;
    return std::accumulate(Sample.begin(), Sample.end(), 0.0) / double(Sample.size());
}

} // namespace bench
