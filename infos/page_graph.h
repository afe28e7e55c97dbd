// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A live page's graph: the plot module's scale on white, the page's curves
// over its lines, the scale's numbers and the axes' names over all, so that
// no curve hides a digit and a mark moving over the graph repaints that one
// picture alone.

#include "plot/fob.h"
#include "plot/fobscale.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

#include <functional>

namespace tk {
class TImage;
}

// What lies behind a mark on a graph: the graph's white, its grid's grey
// and silver.
QList<QRgb> GraphBackgroundColours();

// Range's scale, with Argument's and Value's steps, the value's name at the
// top and the argument's at the right above its numbers; DrawCurves lays the
// curves over the scale's lines.
void DrawPageGraph(const TFob& Range, TFobAxis Argument, TFobAxis Value, const QString& ArgumentName,
                   const QString& ValueName, const std::function<void(QImage&)>& DrawCurves, tk::TImage* Picture);
