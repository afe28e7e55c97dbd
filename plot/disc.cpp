// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/disc.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace {

void DrawShape(QPainter& Painter, QPointF Centre, double Radius, const QColor& Fill, double Outline)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::black, Outline));
    Painter.setBrush(Fill);
    Painter.drawEllipse(Centre, Radius, Radius);
    Painter.restore();
}

} // namespace

void DrawDisc(QPainter& Painter, QPointF Centre, double Radius, const QColor& Fill, double Outline)
{
    QPaintEngine* engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !Painter.device()) {
        DrawShape(Painter, Centre, Radius, Fill, Outline);
        return;
    }
    const qreal ratio = Painter.device()->devicePixelRatioF();
    const double half = Radius + Outline;
    const int side = int(std::ceil(2 * half * ratio)) + 2;
    const QString key = QStringLiteral("earth-disc-%1-%2-%3-%4").arg(Fill.rgba()).arg(Radius).arg(Outline).arg(ratio);
    QPixmap sprite;
    if (!QPixmapCache::find(key, &sprite)) {
        sprite = QPixmap(side, side);
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        painter.scale(ratio, ratio);
        DrawShape(painter, QPointF(side / ratio / 2, side / ratio / 2), Radius, Fill, Outline);
        painter.end();
        sprite.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, sprite);
    }
    const double extent = side / ratio;
    Painter.drawPixmap(QPointF(std::round((Centre.x() - extent / 2) * ratio) / ratio,
                               std::round((Centre.y() - extent / 2) * ratio) / ratio),
                       sprite);
}
