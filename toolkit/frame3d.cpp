// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/frame3d.h"

#include "toolkit/colors.h"

#include <QPainter>

namespace tk {

// Fills four one-pixel strips just inside Rect and leaves the interior as it was; Raised only
// swaps the colours.
void DrawFrame3D(QPainter& Painter, const QRect& Rect, bool Raised)
{
    const QColor light = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(clBtnShadow);
    const QColor& topLeft = Raised ? light : dark;
    const QColor& bottomRight = Raised ? dark : light;
    const int left = Rect.left(), top = Rect.top();
    const int right = Rect.right(), bottom = Rect.bottom();
    Painter.fillRect(left, top, Rect.width() - 1, 1, topLeft);
    Painter.fillRect(left, top, 1, Rect.height() - 1, topLeft);
    // The bottom and right strips run full length, so they own the top-right and bottom-left
    // corners: 10 pixels wide, the top strip covers 9 columns, the bottom one 10.
    Painter.fillRect(left, bottom, Rect.width(), 1, bottomRight);
    Painter.fillRect(right, top, 1, Rect.height(), bottomRight);
}

void DrawBottomGroove(QPainter& Painter, const QRect& Rect)
{
    // With a single row, the shadow line would land one pixel above Rect.
    if (Rect.height() < 2)
        return;
    Painter.fillRect(Rect.left(), Rect.bottom() - 1, Rect.width(), 1, ToQColor(clBtnShadow));
    Painter.fillRect(Rect.left(), Rect.bottom(), Rect.width(), 1, ToQColor(clBtnHighlight));
}

} // namespace tk
