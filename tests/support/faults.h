// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the floating-point fault an action raised, for tables of cases.

#include <QString>
#include <functional>

namespace testing {

// "EZeroDivide", "EInvalidOp", "EOverflow", or empty when the action raised
// nothing.
QString FaultOf(const std::function<void()>& action);

} // namespace testing
