// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planet's radius, the one number that the body, the tunnel's length and
// the layered Earth share.

namespace phys {

// m; the tunnel from pole to pole is twice as long.
inline constexpr double EarthRadius = 6370000;

} // namespace phys
