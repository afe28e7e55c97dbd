// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget draws that does not move, kept as a picture of the widget's
// size and drawn anew only once it is out of date or the size has changed.
// A paint copies just the parts it repaints; what moves is drawn over them,
// so that a tick costs the few pixels a mark moved, not a whole redraw.

#include <QPixmap>

#include <functional>

class QPainter;
class QRegion;
class QWidget;

class TStaticLayer {
public:
    // The next paint draws the picture anew.
    void Invalidate() { FValid = false; }

    // Copies the parts of Region from the picture onto Painter, each part
    // unclipped (under a clip of many parts each copy costs several), after
    // drawing the picture with Draw where it is out of date; leaves Painter
    // clipped to Region for what moves.
    void Paint(QPainter& Painter, const QWidget& Widget, const QRegion& Region,
               const std::function<void(QPainter&)>& Draw);

private:
    QPixmap FPicture;
    bool FValid = false;
};
