// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/page_graph.h"

#include "toolkit/colors.h"
#include "toolkit/image.h"

namespace {

// Composes a graph in one picture control, layer by layer: white ground, scale lines, the caller's
// curves, scale numbers, axis names. Each layer paints over those before it, so the order of the
// calls decides what stays legible.
void DrawAxisNames(const QString& ArgumentName, const QString& ValueName, tk::TImage* Picture)
{
    tk::TCanvas& canvas = *Picture->Canvas();
    const int W = Picture->Width();
    const int H = Picture->Height();
    canvas.Font().SetColor(tk::clBlack);
    canvas.Brush().SetColor(tk::clWhite);
    canvas.TextOut((W - canvas.TextWidth(ValueName)) / 2, 0, ValueName);
    // A line above the argument's labels, at the right.
    const int lineHeight = -canvas.Font().Height() + 2;
    // The font height is negative here: at -11 with H = 200, lineHeight is 13 and the name starts
    // at y = 175.
    canvas.TextOut(W - 2 - canvas.TextWidth(ArgumentName), H + canvas.Font().Height() - 1 - lineHeight, ArgumentName);
}

} // namespace

QList<QRgb> GraphBackgroundColours()
{
    return {qRgb(255, 255, 255), tk::ToQColor(FobGridGray).rgb(), tk::ToQColor(FobGridSilver).rgb()};
}

void DrawPageGraph(const TFob& Range, TFobAxis Argument, TFobAxis Value, const QString& ArgumentName,
                   const QString& ValueName, const std::function<void(QImage&)>& DrawCurves, tk::TImage* Picture)
{
    QImage blank(Picture->size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    Picture->SetPicture(blank);
    DrawFobScaleLines(Range, Picture, Argument, Value);
    QImage picture = Picture->Picture();
    DrawCurves(picture);
    // The curves go into an image taken from the control, so it must be put back before the labels
    // are drawn, or it would replace them.
    Picture->SetPicture(picture);
    DrawFobScaleLabels(Range, Picture, Argument, Value);
    DrawAxisNames(ArgumentName, ValueName, Picture);
}
