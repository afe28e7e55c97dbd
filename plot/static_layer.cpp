// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/static_layer.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

void TStaticLayer::Paint(QPainter& Painter, const QWidget& Widget, const QRegion& Region,
                         const std::function<void(QPainter&)>& Draw,
                         const std::function<void(QPainter&, const QRect&)>& Moving)
{
    const qreal ratio = Widget.devicePixelRatioF();
    if (!FValid || FPicture.size() != Widget.size() * ratio) {
        FPicture = QPixmap(Widget.size() * ratio);
        FPicture.setDevicePixelRatio(ratio);
        QPainter picture(&FPicture);
        Draw(picture);
        FValid = true;
    }
    // A region of one rectangle is the painter's own clip already.
    const bool one = Region.rectCount() == 1;
    for (const QRect& part : Region) {
        if (!one)
            Painter.setClipRect(part);
        Painter.drawPixmap(part, FPicture, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
        Moving(Painter, part);
    }
}
