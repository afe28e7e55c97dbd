// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures under the fall page's text: y(t) and g(r) of both planets,
// each with its scale and its axes named, and the legend that says which
// line is which. Also the page's colours, chosen so that readers who cannot
// tell red from green still tell every line and mark apart.

#include "infos/page_graph.h"
#include "plot/fob.h"
#include "plot/fobscale.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QList>
#include <QString>

namespace tk {
class TImage;
}

// The curves: vermilion and blue differ in lightness and along the blue-
// yellow axis that protanopes and deuteranopes keep.
inline constexpr QRgb UniformCurveColour = qRgb(213, 94, 0);
inline constexpr QRgb LayeredCurveColour = qRgb(0, 114, 178);
// The balls and the time mark: black, against the light planets, the white
// tunnel and the graph's grid alike.
inline constexpr QRgb BallColour = qRgb(0, 0, 0);
inline constexpr QRgb MarkColour = qRgb(0, 0, 0);

// One curve of a graph.
struct TFallCurve {
    TFobFunction Func;
    QRgb Colour;
};

// A graph: its ranges and scale steps, its axes' names with their units,
// its curves in the order drawn (the last on top).
struct TFallGraph {
    TFob Range; // untitled: a title would be drawn as a curve
    TFobAxis Argument;
    TFobAxis Value;
    QString ArgumentName;
    QString ValueName;
    QList<TFallCurve> Curves;
};

// Where a graph's curves are drawn: the rows Top..Bottom-1 of its picture.
// A line of text above (the axes' names) and one below (the argument's
// numbers) are kept free of them, so that no label hides a curve's turning
// point.
struct TGraphFrame {
    int Top;
    int Bottom;
};
TGraphFrame FallGraphFrame(int Height);

// The pixel of the point (X, Y) of Range in a graph picture of Size, whose
// curves lie within Frame (FallGraphFrame of its height: given, it is not
// measured again).
QPoint FallGraphPoint(const TFob& Range, QSize Size, double X, double Y);
QPoint FallGraphPoint(const TFob& Range, QSize Size, TGraphFrame Frame, double X, double Y);

// The scale and the curves in one picture: the lines and the curves within
// the frame, the value's numbers at its inner lines, the argument's in the
// line below, the value's name at the top left, the argument's at the top
// right. The first column shows where each curve starts (the plot
// itself gives 0 at the end of its range).
void DrawFallGraph(const TFallGraph& Graph, tk::TImage* Picture);

// The range of y(t) from a start at StartHeight metres from the centre: a
// round top a little above the start, in a unit (of metres) that keeps its
// scale's numbers between 0,5 and 1000.
struct TLengthScale {
    double Unit;
    QString Name;
    double Top;
};
TLengthScale MotionScale(double StartHeight);

// Where a ball's mark stands on y(t): on its curve, at its own time within
// its own period (the curves of the two falls repeat at different periods),
// within the picture of the graph drawn in Frame. Y in the graph's units.
QPoint NowMarkPoint(const TFob& Range, QSize Size, TGraphFrame Frame, double Period, double Time, double Y);
// The mark's size, pixels.
inline constexpr int NowMarkSize = 5;

// The legend line: each curve's colour, the mark and the table's crosses,
// in words. Its text, as spoken.
void DrawFallLegend(tk::TImage* Legend);
QString FallLegendText();
