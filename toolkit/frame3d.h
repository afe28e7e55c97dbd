// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 1-pixel relief lines the panels and bevels are drawn with.

#include <QRect>

class QPainter;

namespace tk {

// A raised frame has its light edge top-left and its dark edge bottom-right;
// a lowered one the other way round.
void DrawFrame3D(QPainter& Painter, const QRect& Rect, bool Raised);

// A groove along the bottom edge of Rect: the shadow colour on the
// second-last row, the highlight colour on the last.
void DrawBottomGroove(QPainter& Painter, const QRect& Rect);

} // namespace tk
