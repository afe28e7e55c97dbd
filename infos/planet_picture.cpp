// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/planet_picture.h"

#include "physics/earth_layers.h"

#include <QPainter>

namespace {

// Paints planets as nested filled discs and supplies the colours they use. Both the uniform and
// the layered planet pass through DrawPlanet as lists of shells, and the background list is built
// from the same colour constants, so a changed colour reaches both.
const QColor UniformPlanet(196, 160, 110);
// From the surface inwards.
const QColor LayerColours[] = {QColor(125, 95, 70), QColor(205, 140, 80), QColor(235, 175, 60),
                               QColor(250, 220, 90)};
// The crust, 33 km of 6370, drawn this thick.
constexpr double CrustPixels = 3;

} // namespace

QList<QRgb> PlanetBackgroundColours()
{
    QList<QRgb> colours{qRgb(255, 255, 255), UniformPlanet.rgb()};
    for (const QColor& layer : LayerColours)
        colours << layer.rgb();
    return colours;
}

void DrawPlanet(QPainter& Painter, QPointF Centre, double Radius, const QList<QPair<double, QColor>>& Shells)
{
    Painter.setPen(Qt::black);
    double r = Radius;
    for (const auto& [inner, colour] : Shells) {
        Painter.setBrush(colour);
        Painter.drawEllipse(Centre, r, r);
        // Each disc is filled whole and the next, smaller one covers its middle, so the shells
        // must come largest first. Dropping the pen after the first disc leaves only the surface
        // outlined.
        r = inner;
        Painter.setPen(Qt::NoPen);
    }
}

void DrawUniformPlanet(QPainter& Painter, QPointF Centre, double Radius)
{
    DrawPlanet(Painter, Centre, Radius, {{0, UniformPlanet}});
}

void DrawLayeredPlanet(QPainter& Painter, QPointF Centre, double Radius, double EarthRadius)
{
    // Scales a depth to a radius in pixels: 2900 km down in a planet of 6370 km drawn at 100
    // pixels gives about 54.5.
    const auto pixels = [&](double Depth) { return (EarthRadius - Depth) / EarthRadius * Radius; };
    DrawPlanet(Painter, Centre, Radius,
               {{Radius - CrustPixels, LayerColours[0]},
                {pixels(phys::MantleBottom), LayerColours[1]},
                {pixels(phys::OuterCoreBottom), LayerColours[2]},
                {0, LayerColours[3]}});
}

void DrawSwatch(QPainter& Painter, const QRect& Caption, QRgb Colour)
{
    // With the caption's left at 100, the line fills x = 82 to 95, leaving a gap of 4 pixels.
    Painter.fillRect(QRect(Caption.left() - 18, Caption.center().y() - 1, 14, 2), QColor(Colour));
}
