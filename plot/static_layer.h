// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget draws that does not move, kept as a picture of the widget's
// size and drawn anew only once it is out of date or the size has changed.
// A paint copies just the parts it repaints; what moves is drawn over them,
// so that a tick costs the few pixels a mark moved, not a whole redraw.

#include <QPixmap>

#include <functional>

class QPainter;
class QRect;
class QRegion;
class QWidget;

class TStaticLayer {
public:
    // The next paint draws the picture anew.
    void Invalidate() { FValid = false; }

    // Paints Region one rectangle at a time, under a clip of just that
    // rectangle: the picture's pixels there (drawn first with Draw where
    // it is out of date), then Moving over them. A clip of several
    // rectangles would make the painter build its spans over the widget's
    // whole height and blend every pixel the slow way; the parts together
    // give the same pixels.
    void Paint(QPainter& Painter, const QWidget& Widget, const QRegion& Region,
               const std::function<void(QPainter&)>& Draw,
               const std::function<void(QPainter&, const QRect&)>& Moving);

private:
    QPixmap FPicture;
    bool FValid = false;
};
