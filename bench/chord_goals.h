// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord page's goals, ms: its graph's curves when it is first shown, and
// a new angle's tunnels. The whole-program benchmark and tunnel-bench both
// judge against them.

namespace bench {

inline constexpr double ChordFirstShowGoalMs = 50;
inline constexpr double ChordAngleGoalMs = 5;

} // namespace bench
