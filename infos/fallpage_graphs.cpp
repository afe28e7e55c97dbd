// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/fallpage_graphs.h"

#include "infos/fallpage_text.h"
#include "plot/fobdraw.h"
#include "plot/foblabels.h"
#include "toolkit/fonts.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/rounding.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Draws graphs of functions with their scales, places points on them and draws the legend that
// goes with them. A graph is built in layers: scale lines on a white area, then the curves as
// coloured dots, then that area set into a taller picture whose spare top and bottom text lines
// take the names and numbers. Curves, labels and points all use the same range scales and the same
// frame, which is what keeps a mark or a table cross on its curve. The length scale is chosen
// separately, before the range is made.
const QRgb White = qRgb(255, 255, 255);
constexpr std::int32_t TextBlack = tk::clBlack;

std::int32_t CanvasColour(QRgb Colour)
{
    return tk::FromQColor(QColor(Colour));
}

QString Superscript(int Value)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = Value < 0 ? QStringLiteral("⁻") : QString();
    // The sign is already in text, so only the digits of the absolute value are mapped: -9 gives
    // "⁻⁹".
    for (const QChar digit : QString::number(std::abs(Value)))
        text += digits[digit.digitValue()];
    return text;
}

QString LengthUnitName(int Exponent)
{
    // MotionScale passes multiples of 3 no greater than 6, so the default case serves the very
    // small lengths: -9 gives "10⁻⁹ м".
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
    // Value must be above zero for the logarithm. For 5.1 the decade is 1 and the first step that
    // reaches it is 6; for 510 the decade is 100 and the result is 600.
    const double decade = std::pow(10.0, std::floor(std::log10(Value)));
    for (const double step : {1.0, 1.2, 1.6, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (step * decade >= Value)
            return step * decade;
    // Reached when Value lies above 8 decades: 9 gives 10.
    return 10 * decade;
}

// Each curve's dots over the picture of the frame, in its colour; the
// first column at the curve's own start.
void DrawCurves(const TFallGraph& Graph, QImage& Picture)
{
    const int W = Picture.width();
    const int H = Picture.height();
    tk::TImage dots;
    dots.resize(W, H);
    const double ky = FobScaleY(Graph.Range, H);
    // Curves are laid in list order, so where two meet the later one's colour stays.
    for (const TFallCurve& curve : Graph.Curves) {
        TFob fob = Graph.Range;
        fob.Func = curve.Func;
        DrawFobCurve(fob, &dots);
        const QImage& plotted = dots.Picture();
        // The plotted dots serve only as a mask: a pixel that is not white takes the curve's
        // colour. Setting the alpha bits first makes the comparison depend on colour alone.
        for (int y = 0; y < H; ++y)
            for (int x = 1; x < W; ++x)
                if ((plotted.pixel(x, y) | 0xFF000000u) != White)
                    Picture.setPixel(x, y, curve.Colour);
        const double start = H - (curve.Func(fob.X0) - fob.Y0) * ky;
        // Clamped before rounding, so that a huge value cannot overflow the int. Both -1 and H lie
        // outside the picture, so a start that is off the range or not finite draws nothing.
        const int row = std::isfinite(start) ? tk::Round32(std::clamp(start, -1.0, double(H))) : -1;
        if (row >= 0 && row < H)
            Picture.setPixel(0, row, curve.Colour);
    }
}

// The multiples of Step from From to To: the first and the last.
std::pair<long long, long long> Multiples(double From, double To, double Step)
{
    // The small slack keeps a multiple that division left just beyond an end. From -6 to 6 by 3
    // gives -2 and 2; a range holding no multiple gives first above last, and the callers' loops
    // do not run.
    return {std::llround(std::ceil(From / Step - 1e-9)), std::llround(std::floor(To / Step + 1e-9))};
}

// The numbers on white: the argument's in the line under the frame, left
// of their lines; the value's under their lines, at the inner ones alone, so
// that none stands in the line kept for the names; in that line the value's
// name at the left, the argument's at the right.
void DrawLabels(const TFallGraph& Graph, tk::TImage* Picture, TGraphFrame Frame)
{
    tk::TCanvas& canvas = *Picture->Canvas();
    canvas.Font().SetColor(TextBlack);
    canvas.Brush().SetColor(tk::clWhite);
    const TFob& range = Graph.Range;
    const double kx = FobScaleX(range, Picture->Width());
    const auto [firstColumn, lastColumn] = Multiples(range.X0, range.X1, Graph.Argument.Step);
    for (long long k = firstColumn; k <= lastColumn; ++k) {
        const double x = double(k) * Graph.Argument.Step;
        // The label ends two pixels left of its line, so a line at column 0 has no room for one
        // and is skipped.
        const int column = tk::Round32((x - range.X0) * kx);
        if (column <= 0)
            continue;
        // Step is in the range's units and Divisor turns them into the shown ones: a step of 1200
        // s with divisor 60 is labelled 20.
        const QString label = FobArgumentLabel(x / Graph.Argument.Divisor);
        canvas.TextOut(column - 2 - canvas.TextWidth(label), Frame.Bottom, label);
    }
    const int h = Frame.Bottom - Frame.Top;
    const double ky = FobScaleY(range, h);
    const auto [firstRow, lastRow] = Multiples(range.Y0, range.Y1, Graph.Value.Step);
    for (long long k = firstRow; k <= lastRow; ++k) {
        const double y = double(k) * Graph.Value.Step;
        const int row = Frame.Top + tk::Round32(h - (y - range.Y0) * ky);
        if (row > Frame.Top && row < Frame.Bottom)
            canvas.TextOut(1, row, FobValueLabel(y / Graph.Value.Divisor));
    }
    const int W = Picture->Width();
    canvas.TextOut(1, 0, Graph.ValueName);
    canvas.TextOut(W - 2 - canvas.TextWidth(Graph.ArgumentName), 0, Graph.ArgumentName);
}

} // namespace

TGraphFrame FallGraphFrame(int Height)
{
    // One text line is kept above the frame and one below. With a line of 13 pixels, a height of
    // 96 gives 13 and 83; Bottom is the first row under the frame.
    const int line = QFontMetrics(tk::TFont().QtFont()).height();
    return {line, Height - line};
}

QPoint FallGraphPoint(const TFob& Range, QSize Size, double X, double Y)
{
    // Measures the font at each call; a caller that places points repeatedly can keep the frame
    // and use the other overload.
    return FallGraphPoint(Range, Size, FallGraphFrame(Size.height()), X, Y);
}

QPoint FallGraphPoint(const TFob& Range, QSize Size, TGraphFrame Frame, double X, double Y)
{
    // Rows grow downwards, so Y0 falls on Frame.Bottom. Nothing is clamped here: a point off the
    // range lands off the frame.
    const int h = Frame.Bottom - Frame.Top;
    return {tk::Round32((X - Range.X0) * FobScaleX(Range, Size.width())),
            Frame.Top + tk::Round32(h - (Y - Range.Y0) * FobScaleY(Range, h))};
}

QPoint NowMarkPoint(const TFob& Range, QSize Size, TGraphFrame Frame, double Period, double Time, double Y)
{
    // Period is the ball's own and may differ from the range's width. With a period of 5000 s,
    // 12000 s gives phase 2000; a phase beyond the range is held at the last column by the clamp
    // below.
    const double phase = std::fmod(Time, Period);
    const QPoint point = FallGraphPoint(Range, Size, Frame, Range.X0 + phase, Y);
    // The period's end is the next period's start, within the graph.
    return {std::clamp(point.x(), 0, Size.width() - 1), std::clamp(point.y(), 0, Size.height() - 1)};
}

void DrawFallGraph(const TFallGraph& Graph, tk::TImage* Picture)
{
    const TGraphFrame frame = FallGraphFrame(Picture->Height());
    tk::TImage area;
    area.resize(Picture->Width(), frame.Bottom - frame.Top);
    QImage blank(area.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    area.SetPicture(blank);
    DrawFobScaleLines(Graph.Range, &area, Graph.Argument, Graph.Value);
    QImage curves = area.Picture();
    DrawCurves(Graph, curves);
    QImage picture(Picture->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, frame.Top, curves);
    // Ended before the image is handed on, so that no painter is still active on it.
    painter.end();
    Picture->SetPicture(picture);
    // The labels go straight onto the finished picture's canvas, so they must follow SetPicture.
    DrawLabels(Graph, Picture, frame);
}

TLengthScale MotionScale(double StartHeight)
{
    // A little room above the start, so that the top of the swing is not the
    // picture's edge.
    const double padded = StartHeight * 1.02;
    // Rounds the exponent down to a multiple of 3, at most 6; StartHeight must be above zero. A
    // start of 5000000 m pads to 5.1e6, giving exponent 6 and top 6; 0.5 m pads to 0.51, giving
    // exponent -3 and top 600.
    const int exponent = std::min(6, int(std::floor(std::log10(padded) / 3)) * 3);
    const double unit = PowerOfTen(exponent);
    return {unit, LengthUnitName(exponent), RoundTop(padded / unit)};
}

QString FallLegendText()
{
    return QStringLiteral("Линии графиков: красно-оранжевая - однородная планета, синяя - слоистая Земля, "
                          "чёрная точка на каждой линии - её шар сейчас, крестики - таблица ускорения");
}

void DrawFallLegend(tk::TImage* Legend)
{
    tk::TCanvas& canvas = *Legend->Canvas();
    const int H = Legend->Height();
    canvas.Brush().SetColor(tk::clBtnFace);
    canvas.FillRect(0, 0, Legend->Width(), H);
    canvas.Font().SetColor(TextBlack);
    const int middle = H / 2;
    // The pen position: each piece is drawn at x and then moves it past itself and a gap, so the
    // order of the calls is the order in the legend.
    int x = 0;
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
    // The balls' marks: a dot as on the graph.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5)
                canvas.SetPixels(x + 2 + dx, middle + dy, CanvasColour(MarkColour));
    // The dot is five pixels wide, which leaves three before its word.
    x += 8;
    word(QStringLiteral("шар сейчас"));
    for (int d = -2; d <= 2; ++d) {
        canvas.SetPixels(x + 2 + d, middle + d, TextBlack);
        canvas.SetPixels(x + 2 + d, middle - d, TextBlack);
    }
    x += 9;
    word(QStringLiteral("таблица g"));
}
