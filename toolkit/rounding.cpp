// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rounding.h"

#include "toolkit/errors.h"

#include <cmath>
#include <limits>

namespace tk {

namespace {

// 2^63 is exact as a double; every double below it fits an int64.
constexpr double kInt64Bound = 9223372036854775808.0;

std::int64_t ToInt64(double integral)
{
    if (std::isnan(integral) || integral >= kInt64Bound || integral < -kInt64Bound)
        throw EInvalidOp();
    return static_cast<std::int64_t>(integral);
}

std::int32_t ToInt32(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max()
        || value < std::numeric_limits<std::int32_t>::min())
        throw EOverflow();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int64_t Round(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; round-trip through it explicitly instead.
    double floor = std::floor(value);
    double fraction = value - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        nearest = floor + 1.0;
    return ToInt64(nearest);
}

std::int64_t Trunc(double value)
{
    return ToInt64(std::trunc(value));
}

std::int32_t Round32(double value)
{
    return ToInt32(Round(value));
}

std::int32_t Trunc32(double value)
{
    return ToInt32(Trunc(value));
}

} // namespace tk
