// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One plot of a real function of one real variable: its argument and value
// ranges, its caption and the function, and the safe evaluation used by the
// drawing routines (plot/fobdraw.h).

#include <QString>

#include <functional>

// A plottable function: one Double in, one Double out. Any callable of that
// form, so a curve can carry what it plots (a fall, a field) with it rather
// than through state shared with the drawing.
using TFobFunction = std::function<double(double)>;

struct TFob {
    double X0 = 0;
    double X1 = 0;
    double Y0 = 0;
    double Y1 = 0;
    QString Title;
    TFobFunction Func;
};

// Stores the function, the title and the ranges, each range put in order.
TFob MakeFob(TFobFunction Func, const QString& Title, double X0, double X1, double Y0, double Y1);

// Set when a plotted function met a math error; DrawFobCurve clears it first.
extern bool FobMathError;

// The function's value at X. At and outside the ends of the argument range it
// is 0 and the function is not called. A math error inside the function (a
// tk::EMathError or a result that is not a finite number) gives Y1 + 1, just
// above the value range, and sets FobMathError; any other error passes on.
double FobValue(const TFob& Fob, double X);
