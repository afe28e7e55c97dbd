// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpolation that the tables of the falls and the tunnels are looked
// up by.

namespace phys {

// Cubic Hermite interpolation on [0, 1] between the values F0 and F1 with the
// slopes D0 and D1 (already scaled to the unit interval).
inline double Hermite(double U, double F0, double D0, double F1, double D1)
{
    const double w = 1 - U;
    return w * w * ((1 + 2 * U) * F0 + U * D0) + U * U * ((3 - 2 * U) * F1 - w * D1);
}

} // namespace phys
