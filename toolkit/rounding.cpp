// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rounding.h"

#include "toolkit/errors.h"

#include <cmath>
#include <limits>

namespace tk {

namespace {

// 2^63 is exact as a double; every double below it fits an int64.
constexpr double Int64Bound = 9223372036854775808.0;

std::int64_t ToInt64(double Integral)
{
    if (std::isnan(Integral) || Integral >= Int64Bound || Integral < -Int64Bound)
        throw EInvalidOp();
    return static_cast<std::int64_t>(Integral);
}

std::int32_t ToInt32(std::int64_t Value)
{
    if (Value > std::numeric_limits<std::int32_t>::max()
        || Value < std::numeric_limits<std::int32_t>::min())
        throw EOverflow();
    return static_cast<std::int32_t>(Value);
}

} // namespace

std::int64_t Round(double Value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; round-trip through it explicitly instead.
    double floor = std::floor(Value);
    double fraction = Value - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        nearest = floor + 1.0;
    return ToInt64(nearest);
}

std::int64_t Trunc(double Value)
{
    return ToInt64(std::trunc(Value));
}

std::int32_t Round32(double Value)
{
    return ToInt32(Round(Value));
}

std::int32_t Trunc32(double Value)
{
    return ToInt32(Trunc(Value));
}

} // namespace tk
