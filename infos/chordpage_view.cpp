// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chordpage_view.h"

#include "infos/chord_tunnels.h"
#include "infos/planet_picture.h"
#include "toolkit/colors.h"
#include "toolkit/rounding.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TunnelPixels = 3;
// Between points 2 px apart a line turns by a few degrees at most: a bevel
// there looks as a round join does, and costs the stroker no arcs.
constexpr Qt::PenJoinStyle TunnelJoin = Qt::BevelJoin;

// A layer's name's leader line starts at this fraction of the radius, this
// many degrees above the horizontal, and ends at the name's row; in
// LayerCaptions' order.
struct TLeader {
    double Fraction;
    double Degrees;
};
const TLeader Leaders[] = {{0.985, 50}, {0.75, 25}, {0.4, -5}, {0.16, -35}};
static_assert(std::size(Leaders) == std::size(ChordLayerNameRows));

QPointF Centre(int Column)
{
    return {Column + 0.5, ChordPlanetRow + 0.5};
}

// The tunnel's points in the picture, each at least two pixels from the
// one before: the fastest tunnel's table has thousands, and a 3-pixel
// round-joined line through them costs by its joins; at two pixels the
// curve looks as it does through points half a pixel apart, at a third of
// the stroking.
QPolygonF ViewPath(int Column, double Degrees, const std::vector<phys::TTunnelPoint>& Points, double Radius)
{
    constexpr double Spacing = 2;
    // ChordViewPoint's turn, its sine and cosine taken once for all points.
    const double half = Degrees * Pi / 360;
    const double cosine = std::cos(half);
    const double sine = std::sin(half);
    const double k = ChordPlanetRadius / Radius;
    const QPointF centre = Centre(Column);
    QPolygonF path;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const phys::TTunnelPoint p = Points[i];
        const QPointF point = centre + QPointF(k * (p.X * cosine + p.Y * sine), -k * (p.Y * cosine - p.X * sine));
        const bool last = i + 1 == Points.size();
        if (path.isEmpty() || last || QLineF(path.last(), point).length() >= Spacing)
            path << point;
    }
    return path;
}

// The straight tunnel a white band; the fastest one a white band with a
// dashed black line along it, as its curve in the graph is dashed.
void DrawTunnels(QPainter& Painter, int Column, const phys::TStraightTunnel& Straight,
                 const phys::TFastestTunnel& Fastest, double Radius)
{
    const double degrees = Straight.Angle();
    const QPolygonF straight = ViewPath(Column, degrees, Straight.Shape(), Radius);
    const QPolygonF fastest = ViewPath(Column, degrees, Fastest.Shape(), Radius);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Qt::white, TunnelPixels, Qt::SolidLine, Qt::FlatCap, TunnelJoin));
    Painter.drawPolyline(straight);
    Painter.drawPolyline(fastest);
    Painter.setPen(QPen(Qt::black, 1, Qt::DashLine, Qt::FlatCap, TunnelJoin));
    Painter.drawPolyline(fastest);
    // The ends: a dot where the balls start, a ring to take with the mouse
    // where they arrive.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::black);
    Painter.drawEllipse(straight.first(), 2.5, 2.5);
    const QPointF farEnd = ChordFarEnd(Column, degrees);
    // The ring, 1.5 px of black round a white disc, as two filled discs:
    // a stroked ellipse costs the stroker more than the rest of the ends.
    Painter.drawEllipse(farEnd, 4.25, 4.25);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(farEnd, 2.75, 2.75);
}

void DrawLeaders(QPainter& Painter, int NameRow)
{
    Painter.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < std::size(Leaders); ++i) {
        const TLeader& leader = Leaders[i];
        const double angle = leader.Degrees * Pi / 180;
        const double r = leader.Fraction * ChordPlanetRadius;
        const QPointF from = Centre(ChordLayeredColumn) + QPointF(r * std::cos(angle), -r * std::sin(angle));
        Painter.drawLine(from, QPointF(ChordLayerNameColumn - 2, ChordLayerNameRows[i] + NameRow));
    }
}

// The planets with their layers and the layers' leader lines, the same at
// every angle: drawn once, and a new angle's tunnels drawn over a copy.
QImage PlanetsWithLeaders(int NameMiddle)
{
    static QImage drawn;
    static int drawnMiddle = 0;
    static QRgb drawnFace = 0;
    const QColor face = tk::ToQColor(tk::clBtnFace);
    if (drawn.isNull() || drawnMiddle != NameMiddle || drawnFace != face.rgba()) {
        QImage picture(ChordViewBounds.size(), QImage::Format_RGB32);
        picture.fill(face);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawUniformPlanet(painter, Centre(ChordUniformColumn), ChordPlanetRadius);
        DrawLayeredPlanet(painter, Centre(ChordLayeredColumn), ChordPlanetRadius, LayeredPull().Radius());
        DrawLeaders(painter, NameMiddle);
        painter.end();
        drawn = picture;
        drawnMiddle = NameMiddle;
        drawnFace = face.rgba();
    }
    return drawn;
}

} // namespace

QPointF ChordViewPoint(int Column, double Degrees, phys::TTunnelPoint Point, double Radius)
{
    // Turned clockwise by half the angle: the start end to the top pole.
    const double half = Degrees * Pi / 360;
    const double k = ChordPlanetRadius / Radius;
    const double x = Point.X * std::cos(half) + Point.Y * std::sin(half);
    const double y = Point.Y * std::cos(half) - Point.X * std::sin(half);
    return Centre(Column) + QPointF(k * x, -k * y);
}

QPointF ChordFarEnd(int Column, double Degrees)
{
    const double angle = Degrees * Pi / 180;
    return Centre(Column) + QPointF(ChordPlanetRadius * std::sin(angle), -ChordPlanetRadius * std::cos(angle));
}

int ChordAngleAt(int Column, QPointF Point)
{
    const QPointF d = Point - Centre(Column);
    // Clockwise from the top pole, -180..180.
    const double degrees = std::atan2(d.x(), -d.y()) * 180 / Pi;
    // Left of the poles: the nearer of the two ends of the range.
    if (degrees < 0)
        return degrees > -90 ? 1 : 180;
    return std::clamp(int(tk::Round(degrees)), 1, 180);
}

QImage ChordPlanetsPicture(const TChordTunnels& Tunnels, QRect UniformCaption, QRect LayeredCaption, int NameMiddle)
{
    QImage picture = PlanetsWithLeaders(NameMiddle);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = LayeredPull().Radius();
    DrawTunnels(painter, ChordUniformColumn, Tunnels.StraightUniform, Tunnels.FastestUniform,
                UniformPull().Radius());
    DrawTunnels(painter, ChordLayeredColumn, Tunnels.StraightLayered, Tunnels.FastestLayered, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint origin = ChordViewBounds.topLeft();
    DrawSwatch(painter, UniformCaption.translated(-origin), ChordUniformColour);
    DrawSwatch(painter, LayeredCaption.translated(-origin), ChordLayeredColour);
    return picture;
}

QList<QRgb> ChordBackgroundColours()
{
    return PlanetBackgroundColours();
}
