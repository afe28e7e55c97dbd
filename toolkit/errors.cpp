// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/errors.h"

#include <cmath>
#include <utility>

namespace tk {

Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FUtf8(FMessage.toStdString())
{
}

EZeroDivide::EZeroDivide()
    : EMathError(QStringLiteral("Floating point division by zero"))
{
}

EInvalidOp::EInvalidOp()
    : EMathError(QStringLiteral("Invalid floating point operation"))
{
}

EOverflow::EOverflow()
    : EMathError(QStringLiteral("Floating point overflow"))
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

} // namespace tk
