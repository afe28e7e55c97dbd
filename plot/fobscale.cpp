// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/fobscale.h"

#include "plot/fobdraw.h"
#include "plot/foblabels.h"
#include "toolkit/image.h"
#include "toolkit/rounding.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Draws a plot's grid and its labels by walking the multiples of half a step along each axis. The
// public functions differ only in which passes they ask for; both passes go through DrawScalePart
// to DrawColumns and DrawRows, which recompute the same positions from the plot's ranges and the
// picture's size. Nothing is kept between the passes, so lines and labels match only when both get
// the same plot, picture size and axes.
constexpr std::int32_t LabelBlack = 0x000000;
constexpr std::int32_t LabelWhite = 0xFFFFFF;
// The gap between an argument label and its line.
constexpr int LabelGap = 2;

// The multiples of Half from From to To: the first and the last index.
std::pair<long long, long long> HalfSteps(double From, double To, double Half)
{
    // The 1e-9 keeps a multiple that lies on a bound despite rounding: 0.3 / 0.1 comes out just
    // below 3, and a bare floor would lose index 3. With no multiple in the range the first index
    // exceeds the last, and the callers' loops draw nothing.
    return {std::llround(std::ceil(From / Half - 1e-9)), std::llround(std::floor(To / Half + 1e-9))};
}

// The argument's lines, or else its labels.
void DrawColumns(const TFob& Fob, tk::TCanvas& Canvas, int W, int H, TFobAxis Axis, bool Labels)
{
    const double kx = FobScaleX(Fob, W);
    const double half = Axis.Step / 2;
    // A negative font height moves the row up from the bottom edge: height -11 in a picture 100
    // high gives row 88.
    const int labelRow = H + Canvas.Font().Height() - 1;
    const auto [first, last] = HalfSteps(Fob.X0, Fob.X1, half);
    for (long long k = first; k <= last; ++k) {
        // Multiplying the index, rather than adding half each time, keeps rounding errors from
        // piling up.
        const double x = double(k) * half;
        const int column = tk::Round32((x - Fob.X0) * kx);
        // Even indices are whole steps, below zero too: with a step of 10, index -2 is -10 and
        // labelled, -1 is -5 and not.
        const bool labelled = k % 2 == 0;
        if (!Labels) {
            Canvas.Pen().SetColor(labelled ? FobGridGray : FobGridSilver);
            Canvas.MoveTo(column, 0);
            Canvas.LineTo(column, H);
        } else if (labelled && column > 0) {
            // The divisor changes only the text: 120 with a divisor of 60 reads as 2, while the
            // line stays at 120. A line at column 0 has no room on its left, hence no label.
            const QString label = FobArgumentLabel(x / Axis.Divisor);
            Canvas.TextOut(column - LabelGap - Canvas.TextWidth(label), labelRow, label);
        }
    }
}

// The value's lines, or else its labels.
void DrawRows(const TFob& Fob, tk::TCanvas& Canvas, int W, int H, TFobAxis Axis, bool Labels)
{
    const double ky = FobScaleY(Fob, H);
    const double half = Axis.Step / 2;
    const auto [first, last] = HalfSteps(Fob.Y0, Fob.Y1, half);
    for (long long k = first; k <= last; ++k) {
        const double y = double(k) * half;
        // Rows grow downwards, so Y0 falls on row H and larger values lie higher.
        const int row = tk::Round32(H - (y - Fob.Y0) * ky);
        const bool labelled = k % 2 == 0;
        if (!Labels) {
            Canvas.Pen().SetColor(labelled ? FobGridGray : FobGridSilver);
            Canvas.MoveTo(0, row);
            Canvas.LineTo(W, row);
        } else if (labelled && row > 0) {
            Canvas.TextOut(1, row, FobValueLabel(y / Axis.Divisor));
        }
    }
}

void DrawScalePart(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value, bool Labels)
{
    tk::TCanvas& canvas = *Picture->Canvas();
    const int W = Picture->Width();
    const int H = Picture->Height();
    canvas.Font().SetColor(LabelBlack);
    canvas.Brush().SetColor(LabelWhite);
    DrawColumns(Fob, canvas, W, H, Argument, Labels);
    DrawRows(Fob, canvas, W, H, Value, Labels);
}

} // namespace

void DrawFobScaleLines(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value)
{
    DrawScalePart(Fob, Picture, Argument, Value, false);
}

void DrawFobScaleLabels(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value)
{
    DrawScalePart(Fob, Picture, Argument, Value, true);
}

void DrawFobScale(const TFob& Fob, tk::TImage* Picture, TFobAxis Argument, TFobAxis Value)
{
    DrawFobScaleLines(Fob, Picture, Argument, Value);
    DrawFobScaleLabels(Fob, Picture, Argument, Value);
}
