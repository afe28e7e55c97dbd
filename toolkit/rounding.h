// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions of doubles to integers. Round goes to the nearest integer with
// halves to the even neighbour; Trunc drops the fraction, toward zero. Both
// raise EInvalidOp for a NaN or a value outside the 64-bit range.

#include <cstdint>

namespace tk {

std::int64_t Round(double Value);
std::int64_t Trunc(double Value);

// The 32-bit forms, for pixel coordinates; a value outside the 32-bit range
// raises EOverflow.
std::int32_t Round32(double Value);
std::int32_t Trunc32(double Value);

} // namespace tk
