// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/checked_math.h"

#include <cmath>
#include <utility>

namespace phys {

// Turns floating-point faults into C++ exceptions: Divide and Sqrt reject bad operands first, then
// hand their result to CheckFinite for overflow and NaN.
Exception::Exception(std::string Message)
    : FMessage(std::move(Message))
{
}

EZeroDivide::EZeroDivide()
    : EMathError("Floating point division by zero")
{
}

EInvalidOp::EInvalidOp()
    : EMathError("Invalid floating point operation")
{
}

EOverflow::EOverflow()
    : EMathError("Floating point overflow")
{
}

double Divide(double Numerator, double Denominator)
{
    if (Denominator == 0.0) {
        // A NaN over zero counts as invalid, not as a division by zero.
        if (Numerator == 0.0 || std::isnan(Numerator))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckFinite(Numerator / Denominator);
}

double Sqrt(double Value)
{
    // A NaN fails this comparison and is caught by CheckFinite instead, with the same exception.
    if (Value < 0.0)
        throw EInvalidOp();
    return CheckFinite(std::sqrt(Value));
}

double CheckFinite(double Result)
{
    if (std::isnan(Result))
        throw EInvalidOp();
    if (std::isinf(Result))
        throw EOverflow();
    return Result;
}

} // namespace phys
