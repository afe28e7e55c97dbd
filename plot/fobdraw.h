// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing a plot into picture controls: a 20 x 20 grid with scale labels, and
// the curve as one dot per column with the title centred at the top. The
// caller lays a transparent curve picture over the grid picture.

#include "plot/fob.h"

#include <cstdint>

namespace tk {
class TImage;
}

// Pixels per argument unit and per value unit of a picture W x H pixels;
// an empty range gets a scale of 1.
double FobScaleX(const TFob& Fob, int W);
double FobScaleY(const TFob& Fob, int H);

// Grid lines into Grid, labels into Labels (which may be Grid). The label
// values are divided by the divisors, which must not be 0.
void DrawFobGrid(const TFob& Fob, tk::TImage* Grid, tk::TImage* Labels, std::int32_t ArgDivisor,
                 std::int32_t ValueDivisor);

// Clears Curve to white and plots the function in it; clears FobMathError
// first, so afterwards it tells whether any column met a math error.
void DrawFobCurve(const TFob& Fob, tk::TImage* Curve);
