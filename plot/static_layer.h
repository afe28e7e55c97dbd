// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget draws that does not move, kept as a picture of the widget's
// size and drawn anew only once it is out of date or the size has changed.
// A paint copies just the parts it repaints; what moves is drawn over them,
// so that a tick costs the few pixels a mark moved, not a whole redraw.

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPaintDevice;
class QPainter;
class QRect;
class QRegion;
class QWidget;

// A sprite stamped over the picture: its picture (premultiplied, at the
// widget's device pixel ratio) with its top left corner at Place, which
// lies on the device's raster; shown only within Within when that is not
// empty, as a painter clips to that rectangle.
struct TStamp {
    QPointF Place;
    QImage Sprite;
    QRectF Within;
};

class TStaticLayer {
public:
    // The next paint draws the picture anew.
    void Invalidate() { FValid = false; }

    // Paints Region one rectangle at a time: the picture's pixels there
    // (drawn first with Draw where it is out of date), then what moves.
    // A part that Plain finds holds nothing that moves but Stamps gets
    // them, in their order, written straight into the image the painter
    // paints on, when it can be: a painter's clip and its image copies
    // cost a tick more than the pixels. Any other part is painted under a
    // clip of just that rectangle (a clip of several rectangles would make
    // the painter build its spans over the widget's whole height and blend
    // every pixel the slow way) and gets Moving, which draws the stamps
    // itself. Both ways give the same pixels.
    void Paint(QPainter& Painter, const QWidget& Widget, const QRegion& Region,
               const std::function<void(QPainter&)>& Draw, const QList<TStamp>& Stamps,
               const std::function<bool(const QRect&)>& Plain,
               const std::function<void(QPainter&, const QRect&)>& Moving);

    // Region painted as Paint paints it, without a painter, into the image
    // Device that the widget paints on with its origin at -Offset: when
    // every part is Plain and the picture is up to date, and the pixels
    // can be written straight; false, with nothing written, otherwise. A
    // painter's setup costs a tick more than the pixels it moves.
    bool PaintStraight(const QWidget& Widget, QPaintDevice* Device, QPoint Offset, const QRegion& Region,
                       const QList<TStamp>& Stamps, const std::function<bool(const QRect&)>& Plain) const;

private:
    // The picture drawn anew when it is out of date.
    void Prepare(const QWidget& Widget, const std::function<void(QPainter&)>& Draw);
    // Whether the picture and the stamps can be written straight.
    bool Writable(const QWidget& Widget, const QList<TStamp>& Stamps) const;
    // Part (the widget's pixels) as Paint paints it, into Into with the
    // widget's origin at Origin, on a raster of Ratio device pixels to a
    // pixel.
    void Write(QImage& Into, QPoint Origin, int Ratio, const QRect& Part, const QList<TStamp>& Stamps) const;

    QPixmap FPicture;
    // The picture's pixels, shared with it, for the parts written straight.
    QImage FImage;
    bool FValid = false;
};
