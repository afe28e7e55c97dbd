// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/fobdraw.h"

#include "plot/foblabels.h"
#include "toolkit/image.h"
#include "toolkit/rounding.h"

namespace {

constexpr int GridCells = 20;
constexpr std::int32_t GridGray = 0x808080;   // even lines, the labelled ones
constexpr std::int32_t GridSilver = 0xC0C0C0; // odd lines, between them
constexpr std::int32_t LabelBlack = 0x000000;
constexpr std::int32_t CurveWhite = 0xFFFFFF;
constexpr std::int32_t CurveDot = 0xF00000;

// The line's index across the grid, 0 at one edge and 20 at the other.
bool IsOddLine(double Position, int Extent)
{
    return tk::Round(Position / Extent * GridCells) % 2 != 0;
}

// Puts the dot of one column. Whether its row lies outside the picture is
// decided on the double: any function may give a value whose row has no
// integer (1e12, -1e300) or is not a number at all. Rows round to -1..H here,
// and the canvas leaves out the two outside the picture.
void PlotDot(tk::TCanvas& Canvas, int Column, double Row, int H)
{
    if (!(Row > -1 && Row < H))
        return;
    Canvas.SetPixels(Column, tk::Round32(Row), CurveDot);
}

void DrawVerticalLines(const TFob& Fob, tk::TCanvas& Grid, tk::TCanvas& Labels, int W, int H,
                       double Kx, std::int32_t ArgDivisor)
{
    const int labelRow = H + Grid.Font().Height() - 1;
    // A running sum, as the rounding of its last step decides whether the
    // line at the right edge is drawn.
    for (double s = 0; s <= W; s = s + double(W) / GridCells) {
        const int column = tk::Round32(s);
        if (IsOddLine(s, W)) {
            Grid.Pen().SetColor(GridSilver);
        } else {
            Grid.Pen().SetColor(GridGray);
            if (s != 0)
                Labels.TextOut(column - 19, labelRow,
                               FobArgumentLabel((s / Kx + Fob.X0) / ArgDivisor));
        }
        Grid.MoveTo(column, 0);
        Grid.LineTo(column, H);
    }
}

void DrawHorizontalLines(const TFob& Fob, tk::TCanvas& Grid, tk::TCanvas& Labels, int W, int H,
                         double Ky, std::int32_t ValueDivisor)
{
    for (double s = H; s >= 0; s = s - double(H) / GridCells) {
        const int row = tk::Round32(s);
        if (IsOddLine(s, H)) {
            Grid.Pen().SetColor(GridSilver);
        } else {
            Grid.Pen().SetColor(GridGray);
            if (s != 0)
                Labels.TextOut(1, row, FobValueLabel(((H - s) / Ky + Fob.Y0) / ValueDivisor));
        }
        Grid.MoveTo(0, row);
        Grid.LineTo(W, row);
    }
}

} // namespace

double FobScaleX(const TFob& Fob, int W)
{
    const double range = Fob.X1 - Fob.X0;
    return range == 0 ? 1 : W / range;
}

double FobScaleY(const TFob& Fob, int H)
{
    const double range = Fob.Y1 - Fob.Y0;
    return range == 0 ? 1 : H / range;
}

void DrawFobGrid(const TFob& Fob, tk::TImage* Grid, tk::TImage* Labels, std::int32_t ArgDivisor,
                 std::int32_t ValueDivisor)
{
    tk::TCanvas& grid = *Grid->Canvas();
    const int W = Grid->Width();
    const int H = Grid->Height();
    const double kx = FobScaleX(Fob, W);
    const double ky = FobScaleY(Fob, H);
    tk::TCanvas& labels = *Labels->Canvas();
    labels.Font().SetColor(LabelBlack);
    DrawVerticalLines(Fob, grid, labels, W, H, kx, ArgDivisor);
    DrawHorizontalLines(Fob, grid, labels, W, H, ky, ValueDivisor);
}

void DrawFobCurve(const TFob& Fob, tk::TImage* Curve)
{
    FobMathError = false;
    tk::TCanvas& canvas = *Curve->Canvas();
    const int W = Curve->Width();
    const int H = Curve->Height();
    canvas.Font().SetColor(LabelBlack);
    canvas.Brush().SetColor(CurveWhite);
    canvas.FillRect(0, 0, W, H);
    const double kx = FobScaleX(Fob, W);
    const double ky = FobScaleY(Fob, H);
    // One dot per column and no line between them, so a jump shows as a gap.
    for (int i = 0; i <= W; ++i) {
        const double v = FobValue(Fob, i / kx + Fob.X0);
        PlotDot(canvas, i, H - (v - Fob.Y0) * ky, H);
    }
    canvas.TextOut(tk::Round32((W - canvas.TextWidth(Fob.Title)) / 2.0), 0, Fob.Title);
}
