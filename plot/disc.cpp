// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/disc.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Sprites remembered by their look: a window's marks and balls need a few
// colours at a size or two.
constexpr std::size_t MostSprites = 64;

// The pen is centred on the ellipse's edge, so the ring reaches Radius + Outline / 2 from Centre.
// Save and restore keep the caller's pen, brush and hints as they were.
void DrawShape(QPainter& Painter, QPointF Centre, double Radius, const QColor& Fill, double Outline)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::black, Outline));
    Painter.setBrush(Fill);
    Painter.drawEllipse(Centre, Radius, Radius);
    Painter.restore();
}

// The side in device pixels, rounded up, with two spare for the smoothed edge: radius 4, outline 1
// at ratio 1.5 give ceil(15) + 2 = 17. Place, rectangle and sprite must all take their size from
// here, or the repainted area would not match the stamp.
int SpriteSide(double Radius, double Outline, qreal Ratio)
{
    return int(std::ceil(2 * (Radius + Outline) * Ratio)) + 2;
}

} // namespace

QPointF DiscStampPlace(QPointF Centre, double Radius, double Outline, qreal Ratio)
{
    const double extent = SpriteSide(Radius, Outline, Ratio) / Ratio;
    // Rounded in device pixels, then turned back to the painter's units: at ratio 1, centre 10.3
    // with a side of 12 gives 4.3, so 4. Small moves of the centre can thus leave the stamp where
    // it was.
    return {std::round((Centre.x() - extent / 2) * Ratio) / Ratio, std::round((Centre.y() - extent / 2) * Ratio) / Ratio};
}

QRect DiscStampRect(QPointF Centre, double Radius, double Outline, qreal Ratio)
{
    const double side = SpriteSide(Radius, Outline, Ratio) / Ratio;
    // At a fractional ratio the edges may fall inside a pixel, so the rectangle grows outwards to
    // whole ones.
    return QRectF(DiscStampPlace(Centre, Radius, Outline, Ratio), QSizeF(side, side)).toAlignedRect();
}

QPixmap DiscSprite(double Radius, const QColor& Fill, double Outline, qreal Ratio)
{
    // The sprites' keys found by their numbers: a text key made for each
    // stamp cost more than the stamp.
    struct TSprite {
        QRgb Fill;
        double Radius;
        double Outline;
        qreal Ratio;
        QPixmapCache::Key Key;
    };
    static std::vector<TSprite> sprites;
    const auto same = [&](const TSprite& S) {
        return S.Fill == Fill.rgba() && S.Radius == Radius && S.Outline == Outline && S.Ratio == Ratio;
    };
    auto known = std::find_if(sprites.begin(), sprites.end(), same);
    QPixmap sprite;
    // The cache may have dropped the picture while its key is still listed here; it is then drawn
    // again and the same entry gets the new key.
    if (known != sprites.end() && QPixmapCache::find(known->Key, &sprite))
        return sprite;
    const int side = SpriteSide(Radius, Outline, Ratio);
    sprite = QPixmap(side, side);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    // The pixmap still has ratio 1 here, so the scale is set by hand; setting its ratio before
    // painting would scale the disc twice.
    painter.scale(Ratio, Ratio);
    DrawShape(painter, QPointF(side / Ratio / 2, side / Ratio / 2), Radius, Fill, Outline);
    painter.end();
    sprite.setDevicePixelRatio(Ratio);
    const QPixmapCache::Key key = QPixmapCache::insert(sprite);
    if (known != sprites.end()) {
        known->Key = key;
    } else {
        // Beyond its bound the oldest look goes first.
        if (sprites.size() >= MostSprites)
            sprites.erase(sprites.begin());
        sprites.push_back({Fill.rgba(), Radius, Outline, Ratio, key});
    }
    return sprite;
}

void DrawDisc(QPainter& Painter, QPointF Centre, double Radius, const QColor& Fill, double Outline)
{
    QPaintEngine* engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !Painter.device()) {
        DrawShape(Painter, Centre, Radius, Fill, Outline);
        return;
    }
    const qreal ratio = Painter.device()->devicePixelRatioF();
    const int side = SpriteSide(Radius, Outline, ratio);
    const QPointF place = DiscStampPlace(Centre, Radius, Outline, ratio);
    // A tick repaints small parts: most marks lie outside them.
    if (Painter.hasClipping() && !Painter.clipBoundingRect().intersects(QRectF(place, QSizeF(side, side) / ratio)))
        return;
    Painter.drawPixmap(place, DiscSprite(Radius, Fill, Outline, ratio));
}
