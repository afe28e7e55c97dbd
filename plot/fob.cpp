// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/fob.h"

#include "toolkit/errors.h"

#include <cmath>
#include <utility>

bool FobMathError = false;

TFob MakeFob(TFobFunction Func, const QString& Title, double X0, double X1, double Y0, double Y1)
{
    TFob fob;
    fob.Func = std::move(Func);
    fob.Title = Title;
    fob.X0 = X0;
    fob.X1 = X1;
    fob.Y0 = Y0;
    fob.Y1 = Y1;
    // FobValue relies on this order: with X0 = 5 and X1 = 2 left unswapped, no X would pass its
    // range test and the curve would be 0 throughout.
    if (fob.X0 > fob.X1)
        std::swap(fob.X0, fob.X1);
    if (fob.Y0 > fob.Y1)
        std::swap(fob.Y0, fob.Y1);
    return fob;
}

namespace {

double MathErrorValue(const TFob& Fob)
{
    FobMathError = true;
    return Fob.Y1 + 1;
}

} // namespace

double FobValue(const TFob& Fob, double X)
{
    // Written as negated comparisons so that a NaN argument also gives 0 without reaching the
    // function.
    if (!(X > Fob.X0) || !(X < Fob.X1))
        return 0;
    double value;
    try {
        value = Fob.Func(X);
    } catch (const tk::EMathError&) {
        return MathErrorValue(Fob);
    }
    // Unchecked arithmetic inside the function shows its faults this way.
    if (!std::isfinite(value))
        return MathErrorValue(Fob);
    return value;
}
