// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/fallpage_graphs.h"

#include "infos/fallpage_text.h"
#include "plot/fobdraw.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/rounding.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Draws the fall page's curve graphs and their legend, and chooses the length scale of the motion
// graph. DrawFallGraph hands the range, the grid steps and the axis names to DrawPageGraph with a
// callback, through which DrawCurves plots each curve on a scratch image and copies its dots over
// in the curve's colour. MotionScale turns a start height into a unit, that unit's name and a
// rounded top, from which the caller builds the graph's range and axis name.
const QRgb White = qRgb(255, 255, 255);
constexpr std::int32_t TextBlack = tk::clBlack;

std::int32_t CanvasColour(QRgb Colour)
{
    return tk::FromQColor(QColor(Colour));
}

// Works on the absolute value and puts the sign in front, so -9 becomes ⁻⁹.
QString Superscript(int Value)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = Value < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(Value)))
        text += digits[digit.digitValue()];
    return text;
}

QString LengthUnitName(int Exponent)
{
    switch (Exponent) {
    case 6:
        return QStringLiteral("тыс. км");
    case 3:
        return QStringLiteral("км");
    case 0:
        return QStringLiteral("м");
    case -3:
        return QStringLiteral("мм");
    case -6:
        return QStringLiteral("мкм");
    default:
        return QStringLiteral("10") + Superscript(Exponent) + QStringLiteral(" м");
    }
}

// The first of 1, 1.2, 1.6, 2, 3, 4, 5, 6, 8, 10 times a power of ten at
// or above Value: halves of them show whole in a label's two digits.
double RoundTop(double Value)
{
    // Value must be above zero for the logarithm. For 5.1 the decade is 1 and the first step
    // reaching it is 6; for 510 the same step gives 600.
    const double decade = std::pow(10.0, std::floor(std::log10(Value)));
    for (const double step : {1.0, 1.2, 1.6, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (step * decade >= Value)
            return step * decade;
    return 10 * decade;
}

// Each curve's dots over the picture, in its colour; the first column at
// the curve's own start.
void DrawCurves(const TFallGraph& Graph, QImage& Picture)
{
    const int W = Picture.width();
    const int H = Picture.height();
    tk::TImage dots;
    dots.resize(W, H);
    const double ky = FobScaleY(Graph.Range, H);
    for (const TFallCurve& curve : Graph.Curves) {
        TFob fob = Graph.Range;
        fob.Func = curve.Func;
        DrawFobCurve(fob, &dots);
        const QImage& plotted = dots.Picture();
        // Anything not white counts as a dot, with alpha forced opaque to match White. Column 0 is
        // left to the code below, and a later curve covers an earlier one where they meet.
        for (int y = 0; y < H; ++y)
            for (int x = 1; x < W; ++x)
                if ((plotted.pixel(x, y) | 0xFF000000u) != White)
                    Picture.setPixel(x, y, curve.Colour);
        const double start = H - (curve.Func(fob.X0) - fob.Y0) * ky;
        // Clamping before rounding keeps huge values within an integer's reach; -1 and H both fail
        // the row check, so a start outside the graph or not finite draws nothing.
        const int row = std::isfinite(start) ? tk::Round32(std::clamp(start, -1.0, double(H))) : -1;
        if (row >= 0 && row < H)
            Picture.setPixel(0, row, curve.Colour);
    }
}

} // namespace

void DrawFallGraph(const TFallGraph& Graph, tk::TImage* Picture)
{
    DrawPageGraph(Graph.Range, Graph.Argument, Graph.Value, Graph.ArgumentName, Graph.ValueName,
                  [&Graph](QImage& Curves) { DrawCurves(Graph, Curves); }, Picture);
}

TLengthScale MotionScale(double StartHeight)
{
    // A little room above the start, so that the top of the swing is not the
    // picture's edge.
    const double padded = StartHeight * 1.02;
    // Steps the exponent in threes, up to 6: a start of 6371000 m pads to 6498420, giving exponent
    // 6, 6.498 units and a top of 8.
    const int exponent = std::min(6, int(std::floor(std::log10(padded) / 3)) * 3);
    const double unit = PowerOfTen(exponent);
    return {unit, LengthUnitName(exponent), RoundTop(padded / unit)};
}

QString FallLegendText()
{
    return QStringLiteral("Линии графиков: красно-оранжевая - однородная планета, синяя - слоистая Земля, "
                          "чёрная черта - момент времени, крестики - таблица ускорения");
}

void DrawFallLegend(tk::TImage* Legend)
{
    tk::TCanvas& canvas = *Legend->Canvas();
    const int H = Legend->Height();
    canvas.Brush().SetColor(tk::clBtnFace);
    canvas.FillRect(0, 0, Legend->Width(), H);
    canvas.Font().SetColor(TextBlack);
    const int middle = H / 2;
    int x = 0;
    // Both helpers draw at x and then move it on, so the calls' order is the legend's order from
    // left to right.
    const auto word = [&](const QString& Text) {
        canvas.TextOut(x, 0, Text);
        x += canvas.TextWidth(Text) + 10;
    };
    const auto line = [&](QRgb Colour) {
        canvas.Pen().SetColor(CanvasColour(Colour));
        for (const int row : {middle, middle + 1}) {
            canvas.MoveTo(x, row);
            canvas.LineTo(x + 14, row);
        }
        x += 18;
    };
    line(UniformCurveColour);
    word(QStringLiteral("однородная"));
    line(LayeredCurveColour);
    word(QStringLiteral("слоистая"));
    canvas.Pen().SetColor(CanvasColour(MarkColour));
    canvas.MoveTo(x + 1, 1);
    canvas.LineTo(x + 1, H - 1);
    x += 6;
    word(QStringLiteral("сейчас"));
    // The two diagonals of a five-pixel cross, the same shape DrawCross gives the table's points
    // on the g(r) graph.
    for (int d = -2; d <= 2; ++d) {
        canvas.SetPixels(x + 2 + d, middle + d, TextBlack);
        canvas.SetPixels(x + 2 + d, middle - d, TextBlack);
    }
    x += 9;
    word(QStringLiteral("таблица g"));
}
