// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/checked_math.h"

#include <cmath>
#include <utility>

namespace phys {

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

double Divide(double numerator, double denominator)
{
    if (denominator == 0.0) {
        if (numerator == 0.0 || std::isnan(numerator))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckFinite(numerator / denominator);
}

double Sqrt(double value)
{
    if (value < 0.0)
        throw EInvalidOp();
    return CheckFinite(std::sqrt(value));
}

double CheckFinite(double result)
{
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

} // namespace phys
