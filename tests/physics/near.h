// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closeness of a computed value, saying by how much it missed.

#include <QtGlobal>
#include <cmath>

namespace testing {

inline bool Near(double actual, double expected, double tolerance)
{
    if (std::fabs(actual - expected) <= tolerance)
        return true;
    qWarning("%.17g differs from %.17g by more than %g", actual, expected, tolerance);
    return false;
}

} // namespace testing
