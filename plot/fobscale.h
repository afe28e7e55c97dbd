// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scale for a plot too small for the 20-cell grid's ten labels a side:
// grid lines at the multiples of half a step, those at whole steps grey and
// labelled, the others silver; the labels in the grid's look (plot/fobdraw.h,
// plot/foblabels.h): the argument's along the bottom, left of its line, the
// value's at the left, under its line.

#include "plot/fob.h"

#include <cstdint>

namespace tk {
class TImage;
}

// The lines' colours, as the 20-cell grid's: grey at the labelled steps,
// silver at the half steps between.
inline constexpr std::int32_t FobGridGray = 0x808080;
inline constexpr std::int32_t FobGridSilver = 0xC0C0C0;

// One axis of the scale: the step between labelled lines, in the plot's
// units, and what the labels divide the values by (a unit: 60 for minutes).
struct TFobAxis {
    double Step;
    double Divisor;
};

// Draws the scale over the whole of Picture: its lines, then its labels
// (on white, as the grid's), so no line crosses a label. Both steps must be
// above 0. The lines and the labels alone, for a plot that draws its
// curves between them.
void DrawFobScale(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value);
void DrawFobScaleLines(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value);
void DrawFobScaleLabels(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value);
