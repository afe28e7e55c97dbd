// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/lab_planets.h"

#include "physics/earth_layers.h"
#include "plot/chart.h"
#include "plot/disc.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Draws planets side by side with their tunnels and balls, and turns metres in a planet's plane
// into widget pixels. One scale and one view centre, cached in FView, serve all panels, and
// ToPixels applies them for drawing and for measuring. The planets and tunnels go into a static
// picture, while the balls are stamped over it from a second cache, so a tick touches just the
// pixels of balls that moved. Whatever changes the planets, zoom, font or palette must go through
// Invalidate, and pending ball places must be fetched with CatchUp before balls are read or
// replaced.
constexpr double ZoomFactor = 1.25;
// Bounds the steps both ways from the default: 1.25 to the 40th is about 7500 times the default
// scale.
constexpr int MostZoomSteps = 40;

const char* const LayerNames[] = {"Кора", "Мантия", "Внешнее ядро", "Внутреннее ядро"};
// The layers' outer radii, from the surface in, of a planet of Radius metres.
QList<double> LayerTops(double Radius)
{
    // Entry i is the top of layer i and entry i + 1 its bottom, the innermost layer reaching down
    // to 0. The order must match LayerNames and LayerColours, which are read with the same index.
    return {Radius, Radius - phys::CrustBottom, Radius - phys::MantleBottom, Radius - phys::OuterCoreBottom};
}

TLabPlanets::TExtent TunnelsExtent(const QList<TLabPlanet>& Planets)
{
    TLabPlanets::TExtent e;
    for (const TLabPlanet& planet : Planets)
        for (const TLabTunnel& tunnel : planet.Tunnels)
            for (const QPointF& p : tunnel.Path) {
                // The first point seeds the box, so the planet's centre at (0, 0) does not stretch
                // it. Any stays false when no tunnel has a point.
                if (!e.Any) {
                    e = {p.x(), p.x(), p.y(), p.y(), true};
                    continue;
                }
                e.MinX = std::min(e.MinX, p.x());
                e.MaxX = std::max(e.MaxX, p.x());
                e.MinY = std::min(e.MinY, p.y());
                e.MaxY = std::max(e.MaxY, p.y());
            }
    return e;
}

double PlanetRadius(const QList<TLabPlanet>& Planets)
{
    // Starting from 1 m keeps the scales, which divide by this radius, finite for an empty list or
    // zero radii.
    double r = 1;
    for (const TLabPlanet& planet : Planets)
        r = std::max(r, planet.Radius);
    return r;
}

} // namespace

TLabPlanets::TLabPlanets(QWidget* Parent)
    : QWidget(Parent)
{
    // Without a focus policy the widget would not get the + and − keys; this one takes focus by
    // Tab, click and wheel.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    // Every pixel comes from the picture: nothing beneath to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Ball sizes and the picture's top edge are worked out from this cached height, so changeEvent
    // must renew it with the font.
    FFontHeight = QFontMetricsF(font()).height();
}

QColor TLabPlanets::UniformColour() { return QColor(196, 160, 110); }
QList<QColor> TLabPlanets::LayerColours()
{
    return {QColor(125, 95, 70), QColor(205, 140, 80), QColor(235, 175, 60), QColor(250, 220, 90)};
}
QColor TLabPlanets::OutlineColour() { return Qt::black; }

void TLabPlanets::SetPlanets(const QList<TLabPlanet>& Planets, bool Zoomable)
{
    FPlanets = Planets;
    // Places still pending belong to the old planets and would otherwise be written over the new
    // balls later.
    FPending = nullptr;
    FExtent = TunnelsExtent(Planets);
    FZoomable = Zoomable;
    // Step 0 is the default scale of the new planets, so a zoom made on the old ones is dropped.
    FZoomSteps = 0;
    Invalidate();
}

const QList<TLabPlanet>& TLabPlanets::Planets() const
{
    // A caller sees the balls' latest places even if the widget has been hidden since they were
    // handed over.
    CatchUp();
    return FPlanets;
}

void TLabPlanets::CatchUp() const
{
    if (!FPending)
        return;
    // The supplier runs here, possibly long after it was handed over, so what it captured must
    // still be alive.
    const QList<QList<QPointF>> balls = FPending();
    FPending = nullptr;
    // Lists of unequal length are matched up to the shorter one; balls without a new place stay
    // where they are.
    for (int i = 0; i < std::min(balls.size(), FPlanets.size()); ++i)
        for (int j = 0; j < std::min(balls[i].size(), FPlanets[i].Tunnels.size()); ++j)
            FPlanets[i].Tunnels[j].Ball = balls[i][j];
    // Stamps are derived from the balls' places, so they are rebuilt at the next request. The
    // scale and centre do not depend on the balls and stay valid.
    FBallStamps.Valid = false;
}

void TLabPlanets::MoveBallsLater(const std::function<QList<QList<QPointF>>()>& Places)
{
    if (isVisible())
        MoveBalls(Places());
    else
        FPending = Places;
}

void TLabPlanets::MoveBalls(const QList<QList<QPointF>>& Balls)
{
    // Pending places are older than Balls. Applied now they are overwritten below; left pending,
    // they would later put the balls back.
    CatchUp();
    // Hidden, the balls only move: showing paints them all.
    if (!isVisible()) {
        for (int i = 0; i < std::min(Balls.size(), FPlanets.size()); ++i)
            for (int j = 0; j < std::min(Balls[i].size(), FPlanets[i].Tunnels.size()); ++j)
                FPlanets[i].Tunnels[j].Ball = Balls[i][j];
        FBallStamps.Valid = false;
        return;
    }
    // Only where a ball was and is now is drawn again.
    const qreal ratio = devicePixelRatioF();
    // Called for its side effect: the cache must hold the places from before the move, since
    // Covers then tells which pixels the old ball leaves.
    BallStamps();
    QList<QRect> parts;
    // Index of planet i's first ball in the flat stamp list. It must grow by all the planet's
    // tunnels, even those given no new place, to stay in step with the order BallStamps builds.
    qsizetype first = 0;
    for (int i = 0; i < FPlanets.size(); first += FPlanets[i].Tunnels.size(), ++i)
        for (int j = 0; j < std::min(i < Balls.size() ? Balls[i].size() : 0, FPlanets[i].Tunnels.size()); ++j) {
            QPointF& ball = FPlanets[i].Tunnels[j].Ball;
            if (ball == Balls[i][j])
                continue;
            // The exact place is kept even when the stamp stays, so a run of tiny moves adds up
            // and shifts the stamp once it amounts to a new place.
            ball = Balls[i][j];
            // Most ticks move a ball by less than a pixel: its stamp stays.
            TBallStamp& stamp = FBallStamps.Balls[first + j];
            // A copy, because PlaceBall overwrites Covers and both the old and the new pixels need
            // repainting.
            const QRect was = stamp.Covers;
            if (BallStamp(i, ball, ratio) == stamp.Place)
                continue;
            // The sprite is kept, as colour, size and ratio do not change with a move.
            PlaceBall(stamp, i, ball, ratio);
            AddMoved(parts, was, stamp.Covers);
        }
    if (!parts.isEmpty())
        GatherStamps();
    UpdateParts(this, parts);
}

QRectF TLabPlanets::PanelRect(int Planet) const
{
    // Side by side, or one above the other in a tall narrow view.
    const auto count = double(std::max<qsizetype>(1, FPlanets.size()));
    // With two planets a view of 300 by 400 pixels is stacked, since 400 > 360, in two panels of
    // 300 by 200. The max above keeps the division valid without planets.
    if (height() > width() * 1.2) {
        const double h = height() / count;
        return QRectF(0, h * Planet, width(), h);
    }
    const double w = width() / count;
    return QRectF(w * Planet, 0, w, height());
}

QRectF TLabPlanets::PictureRect(int Planet) const
{
    const double fh = FFontHeight;
    // The top margin is the height of the strip into which DrawPanel writes the planet's name; the
    // two must change together.
    return PanelRect(Planet).adjusted(2, fh * 1.4, -2, -2);
}

// Finds the scale at zoom step 0, in pixels per metre. The largest radius sets it for all planets,
// so their sizes can be compared, and panel 0 stands for all because the panels are equally large.
double TLabPlanets::DefaultScale() const
{
    if (FPlanets.isEmpty())
        return 1;
    const QRectF picture = PictureRect(0);
    const double radius = PlanetRadius(FPlanets);
    // A radius of 0.47 of the shorter side makes the largest planet fill 94% of it, leaving a thin
    // margin.
    const double whole = std::min(picture.width(), picture.height()) * 0.47 / radius;
    const TExtent& e = FExtent;
    if (!FZoomable || !e.Any)
        return whole;
    // The floor of 1 m avoids dividing by zero for a box without width or height; the other side
    // then decides. The tighter of the two fits wins.
    const double framed = std::min(picture.width() * 0.88 / std::max(1.0, e.MaxX - e.MinX),
                                   picture.height() * 0.6 / std::max(1.0, e.MaxY - e.MinY));
    // A frame hardly larger than the whole planet would only cut it.
    return framed > 1.5 * whole ? framed : whole;
}

double TLabPlanets::Scale() const
{
    return View().Scale;
}

const TLabPlanets::TView& TLabPlanets::View() const
{
    // A hidden view is laid out before it hears of its new size.
    if (FView.Valid && FView.Size == size() && FView.FontHeight == FFontHeight)
        return FView;
    FView.Valid = false;
    FView.Size = size();
    FView.FontHeight = FFontHeight;
    // DefaultScale and ViewCentre must not call View, Scale or ToPixels, which would come back
    // here while the cache is not yet valid.
    FView.Scale = DefaultScale() * std::pow(ZoomFactor, FZoomSteps);
    FView.Centre = ViewCentre(0);
    FView.Valid = true;
    return FView;
}

void TLabPlanets::Zoom(int Steps)
{
    if (!FZoomable)
        return;
    // Out at most to the whole planet, in to a few kilometres a pixel's width.
    const QRectF picture = PictureRect(0);
    const double whole = std::min(picture.width(), picture.height()) * 0.47 / PlanetRadius(FPlanets);
    int steps = std::clamp(FZoomSteps + Steps, -MostZoomSteps, MostZoomSteps);
    // Steps out are taken back until the whole planet just fills the picture, with 1% left for
    // rounding. With a default 16 times the whole-planet scale, step −12 gives 1.10 times and
    // stays, while −13 would give 0.88. The loop ends at 0 at the latest.
    while (steps < 0 && DefaultScale() * std::pow(ZoomFactor, steps) < whole * 0.99)
        ++steps;
    // At a limit nothing changes, so the costly static picture is kept.
    if (steps == FZoomSteps)
        return;
    FZoomSteps = steps;
    Invalidate();
}

// Slides the centre from the planet's middle, when the whole planet shows, to the middle of the
// tunnels' box at the default frame and closer. The planet index is not used: all panels share one
// centre.
QPointF TLabPlanets::ViewCentre(int) const
{
    const TExtent& e = FExtent;
    if (!FZoomable || !e.Any)
        return {0, 0};
    const QRectF picture = PictureRect(0);
    const double whole = std::min(picture.width(), picture.height()) * 0.47 / PlanetRadius(FPlanets);
    const double s = DefaultScale() * std::pow(ZoomFactor, FZoomSteps);
    const QPointF box((e.MinX + e.MaxX) / 2, (e.MinY + e.MaxY) / 2);
    // Keeps the logarithm below above zero when the default already is the whole planet. Then step
    // 0 is centred on the planet and the first step in goes straight to the box.
    const double framed = std::max(whole * 1.0001, DefaultScale());
    // Logarithms make equal zoom steps move the centre equally. Six steps out from a default 16
    // times the whole scale, s is 4.2 times it and t about 0.52.
    const double t = std::clamp(std::log(s / whole) / std::log(framed / whole), 0.0, 1.0);
    return box * t;
}

QPointF TLabPlanets::ToPixels(int Planet, QPointF Metres) const
{
    const QRectF picture = PictureRect(Planet);
    const TView& view = View();
    const QPointF centre = view.Centre;
    const double s = view.Scale;
    // Y is subtracted because metres grow upwards and pixels downwards.
    return {picture.center().x() + (Metres.x() - centre.x()) * s, picture.center().y() - (Metres.y() - centre.y()) * s};
}

double TLabPlanets::TunnelPixels(int Planet, int Tunnel) const
{
    const QList<QPointF>& path = FPlanets[Planet].Tunnels[Tunnel].Path;
    double length = 0;
    // Adds up the straight pieces as they are drawn, including those outside the picture; a path
    // of fewer than two points gives 0. The indices are not checked.
    for (int i = 1; i < path.size(); ++i) {
        const QPointF d = ToPixels(Planet, path[i]) - ToPixels(Planet, path[i - 1]);
        length += std::hypot(d.x(), d.y());
    }
    return length;
}

void TLabPlanets::DrawPanel(QPainter& Painter, int Planet) const
{
    const TLabPlanet& planet = FPlanets[Planet];
    const QRectF picture = PictureRect(Planet);
    const double fh = QFontMetricsF(font()).height();
    Painter.setPen(Qt::black);
    QFont bold = font();
    bold.setBold(true);
    Painter.setFont(bold);
    // Written before the clip is set, since the name's strip lies above the picture.
    Painter.drawText(QRectF(PanelRect(Planet).left(), PanelRect(Planet).top(), PanelRect(Planet).width(), fh * 1.4), Qt::AlignCenter,
                     planet.Name);
    Painter.setFont(font());
    Painter.save();
    Painter.setClipRect(picture);
    Painter.fillRect(picture, QColor(250, 250, 250));
    Painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = ToPixels(Planet, {0, 0});
    const double s = Scale();
    const double outline = std::max(1.5, fh / 10);
    // Each disc filled plainly, its outline smooth over the filled edge:
    // filling large discs smoothly costs most of a redraw.
    QList<QPair<double, QColor>> discs;
    // Discs go from the outermost in, so that each smaller one covers the middle of the one before
    // and leaves a ring.
    if (planet.Layered) {
        const QList<double> tops = LayerTops(planet.Radius);
        const QList<QColor> colours = LayerColours();
        for (int i = 0; i < tops.size(); ++i)
            discs.append({tops[i] * s, colours[i]});
    } else {
        // Of planets without layers, just the first takes the uniform colour; one further along is
        // grey.
        discs.append({planet.Radius * s, Planet == 0 ? UniformColour() : QColor(200, 200, 200)});
    }
    for (const auto& [radius, colour] : discs) {
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(colour);
        Painter.drawEllipse(centre, radius, radius);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(QPen(OutlineColour(), outline));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawEllipse(centre, radius, radius);
    }
    // Each tunnel a white band outlined in black, its centre line in its
    // curve's colour and style; then the balls over all of them.
    const double band = std::max(4.0, fh * 0.55);
    for (const TLabTunnel& tunnel : planet.Tunnels) {
        QPainterPath path;
        for (int i = 0; i < tunnel.Path.size(); ++i) {
            const QPointF p = ToPixels(Planet, tunnel.Path[i]);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        Painter.setBrush(Qt::NoBrush);
        // The black stroke is wider than the white one by an outline on both sides. Flat caps end
        // both strokes at the same line, so the tunnel's mouths stay open.
        Painter.setPen(QPen(Qt::black, band + 2 * outline, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        Painter.drawPath(path);
        Painter.setPen(QPen(Qt::white, band, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        Painter.drawPath(path);
        Painter.setPen(QPen(tunnel.Colour, std::max(1.5, band / 3), tunnel.Dashed ? Qt::DashLine : Qt::SolidLine,
                            Qt::FlatCap, Qt::RoundJoin));
        Painter.drawPath(path);
    }
    // Names come after the tunnels so that the bands do not cover them, and before restore so that
    // they stay clipped to the picture.
    if (planet.Layered)
        DrawLayerNames(Painter, Planet);
    Painter.restore();
}

double TLabPlanets::BallRadius() const
{
    return FFontHeight * 0.45;
}

// Draws the balls smoothly at their exact places for Render; the widget's own painting uses stamps
// instead. The clip set here replaces the painter's current one until restore.
void TLabPlanets::DrawBalls(QPainter& Painter, int Planet) const
{
    Painter.save();
    Painter.setClipRect(PictureRect(Planet));
    Painter.setRenderHint(QPainter::Antialiasing);
    for (const TLabTunnel& tunnel : FPlanets[Planet].Tunnels)
        DrawDisc(Painter, ToPixels(Planet, tunnel.Ball), BallRadius(), tunnel.Colour, BallOutline());
    Painter.restore();
}

QPointF TLabPlanets::BallStamp(int Planet, QPointF Ball, qreal Ratio) const
{
    return DiscStampPlace(ToPixels(Planet, Ball), BallRadius(), BallOutline(), Ratio);
}

double TLabPlanets::BallOutline() const
{
    // The same thickness as the outline in DrawPanel, so balls and planets look alike.
    return std::max(1.5, FFontHeight / 10);
}

QRect TLabPlanets::BallRect(int Planet, QPointF Ball, qreal Ratio) const
{
    return DiscStampRect(ToPixels(Planet, Ball), BallRadius(), BallOutline(), Ratio);
}

void TLabPlanets::StampBalls(QPainter& Painter, const QRect& Part) const
{
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < FPlanets.size(); ++i) {
        const QRectF picture = PictureRect(i);
        for (const TLabTunnel& tunnel : FPlanets[i].Tunnels) {
            const QRect covers = BallRect(i, tunnel.Ball, ratio);
            if (!covers.intersects(Part))
                continue;
            // Within its picture, as most balls are, a ball needs no clip
            // of its own.
            if (picture.contains(QRectF(covers))) {
                Painter.drawPixmap(BallStamp(i, tunnel.Ball, ratio),
                                   DiscSprite(BallRadius(), tunnel.Colour, BallOutline(), ratio));
                continue;
            }
            Painter.save();
            // Intersecting keeps a clip already set on the painter, which a plain setClipRect
            // would replace.
            Painter.setClipRect(picture, Qt::IntersectClip);
            DrawDisc(Painter, ToPixels(i, tunnel.Ball), BallRadius(), tunnel.Colour, BallOutline());
            Painter.restore();
        }
    }
}

// Fills all of a stamp except its sprite, which BallStamps sets once, so moving a ball costs no
// new image.
void TLabPlanets::PlaceBall(TBallStamp& Stamp, int Planet, QPointF Ball, qreal Ratio) const
{
    Stamp.Place = BallStamp(Planet, Ball, Ratio);
    Stamp.Covers = BallRect(Planet, Ball, Ratio);
    Stamp.Picture = PictureRect(Planet);
    Stamp.Inside = Stamp.Picture.contains(QRectF(Stamp.Covers));
}

void TLabPlanets::GatherStamps() const
{
    FBallStamps.Stamps.clear();
    // An empty rectangle marks a ball that needs no clipping. The order of Balls is kept, so later
    // balls lie over earlier ones.
    for (const TBallStamp& stamp : std::as_const(FBallStamps.Balls))
        FBallStamps.Stamps.append({stamp.Place, stamp.Sprite, stamp.Inside ? QRectF() : stamp.Picture});
}

const TLabPlanets::TBallStamps& TLabPlanets::BallStamps() const
{
    const qreal ratio = devicePixelRatioF();
    TBallStamps& cache = FBallStamps;
    // Changes of ratio, size and font height show themselves here; moved balls, new planets or
    // zoom must clear Valid.
    if (cache.Valid && cache.Ratio == ratio && cache.Size == size() && cache.FontHeight == FFontHeight)
        return cache;
    cache.Balls.clear();
    for (int i = 0; i < FPlanets.size(); ++i)
        for (const TLabTunnel& tunnel : FPlanets[i].Tunnels) {
            TBallStamp stamp;
            PlaceBall(stamp, i, tunnel.Ball, ratio);
            stamp.Sprite = DiscSprite(BallRadius(), tunnel.Colour, BallOutline(), ratio).toImage();
            cache.Balls.append(stamp);
        }
    cache.Ratio = ratio;
    cache.Size = size();
    cache.FontHeight = FFontHeight;
    cache.Valid = true;
    // Must follow the loop, since it copies from the finished Balls list.
    GatherStamps();
    return cache;
}

namespace {

void DrawNameBox(QPainter& Painter, const QRectF& Box, const QString& Name)
{
    Painter.setPen(Qt::NoPen);
    // Slightly see-through white keeps the name readable over dark layers without hiding them
    // fully.
    Painter.setBrush(QColor(255, 255, 255, 225));
    Painter.drawRoundedRect(Box, 3, 3);
    Painter.setPen(Qt::black);
    Painter.drawText(Box, Qt::AlignCenter, Name);
}

} // namespace

void TLabPlanets::DrawLayerNames(QPainter& Painter, int Planet) const
{
    const QRectF picture = PictureRect(Planet);
    const QFontMetricsF metrics(font());
    const double fh = metrics.height();
    const double s = Scale();
    const QPointF centre = ToPixels(Planet, {0, 0});
    const double radius = FPlanets[Planet].Radius;
    const QList<double> tops = LayerTops(radius);
    // The planet counts as whole when its centre is in view and its diameter fits the height, with
    // a pixel allowed for rounding.
    const bool whole = picture.contains(centre) && 2 * radius * s <= picture.height() + 1;
    if (whole) {
        // Down the lower half, right of the line through the centre, where
        // no tunnel and no ball runs: each name at the middle of its layer;
        // a name that would cover another is left out.
        const double left = centre.x() + std::max(4.0, fh * 0.55) / 2 + BallRadius() + fh * 0.3;
        QList<QRectF> drawn;
        // The crust, thinnest, last: on the surface, within the picture.
        for (const int i : {1, 2, 3, 0}) {
            const QString name = QString::fromUtf8(LayerNames[i]);
            const double outer = tops[i];
            const double inner = i + 1 < tops.size() ? tops[i + 1] : 0;
            // The crust is named at its surface, the other layers halfway between their top and
            // bottom.
            const double middle = i == 0 ? outer : (outer + inner) / 2;
            const double h = fh * 1.1;
            // Near the lower edge the box is pushed up to stay within the picture, which may make
            // it meet a name already drawn.
            const double top = std::min(centre.y() + middle * s - h / 2, picture.bottom() - h - 1);
            const QRectF box(left, top, metrics.horizontalAdvance(name) + fh * 0.4, h);
            const bool covers = std::any_of(drawn.begin(), drawn.end(), [&box](const QRectF& Other) {
                return Other.intersects(box);
            });
            if (!covers && picture.contains(box)) {
                DrawNameBox(Painter, box, name);
                drawn.append(box);
                continue;
            }
            // The crust beside the planet's upper right, a leader to its
            // surface there: outside the planet no tunnel runs.
            const QPointF surface = centre + QPointF(std::cos(0.5), -std::sin(0.5)) * radius * s;
            const QRectF beside(surface.x() + fh * 0.8, surface.y() - fh * 1.2 - h / 2, box.width(), h);
            if (i == 0 && picture.contains(beside)) {
                Painter.setPen(QPen(Qt::black, 1));
                Painter.drawLine(surface, QPointF(beside.left(), beside.center().y()));
                DrawNameBox(Painter, beside, name);
            }
        }
        return;
    }
    // Zoomed in: each layer named where a line down the picture's left part
    // crosses it, if enough of it shows there.
    const double column = picture.left() + picture.width() * 0.22;
    // From here lengths are in metres from the planet's centre, so they compare directly with the
    // layers' radii.
    const double x = (column - centre.x()) / s;
    const double visibleTop = (centre.y() - picture.top()) / s;
    const double visibleBottom = (centre.y() - picture.bottom()) / s;
    for (int i = 0; i < tops.size(); ++i) {
        const double outer = tops[i];
        const double inner = i + 1 < tops.size() ? tops[i + 1] : 0;
        // The column passes outside this layer altogether, and the square root below would have a
        // negative argument.
        if (std::abs(x) >= outer)
            continue;
        // Takes the layer's stretch above the centre, cut to what is in view. With x = 3000 km, a
        // top at 5000 and a bottom at 3400, it runs from 4000 down to 1600 km and is named at
        // 2800.
        const double high = std::min(std::sqrt(outer * outer - x * x), visibleTop);
        const double low = std::max(std::abs(x) < inner ? std::sqrt(inner * inner - x * x) : 0.0, visibleBottom);
        // A layer out of view gives a negative stretch and is skipped here too. The limit is a
        // little more than the box's height of 1.1 lines.
        if ((high - low) * s < fh * 1.3)
            continue;
        const QString name = QString::fromUtf8(LayerNames[i]);
        const double row = centre.y() - (high + low) / 2 * s;
        DrawNameBox(Painter,
                    QRectF(column - metrics.horizontalAdvance(name) / 2 - fh * 0.2, row - fh * 0.55,
                           metrics.horizontalAdvance(name) + fh * 0.4, fh * 1.1),
                    name);
    }
}

// Draws everything afresh, using neither the static picture nor the stamps. The balls follow in a
// loop of their own, after all the panels.
void TLabPlanets::Render(QPainter& Painter) const
{
    CatchUp();
    Painter.fillRect(rect(), palette().window());
    for (int i = 0; i < FPlanets.size(); ++i)
        DrawPanel(Painter, i);
    for (int i = 0; i < FPlanets.size(); ++i)
        DrawBalls(Painter, i);
}

void TLabPlanets::paintEvent(QPaintEvent* Event)
{
    // Must come before BallStamps, as fetching pending places makes the stamps stale.
    CatchUp();
    const QList<TStamp>& stamps = BallStamps().Stamps;
    const auto plain = [](const QRect&) { return true; };
    // A tick moves only balls: their pixels need no painter (unless the
    // planets are rendered into another painter, which may move or clip
    // them).
    QPoint offset;
    // When the direct way is not possible, the painter below does the whole job.
    if (!sharedPainter() && FStatic.PaintStraight(*this, redirected(&offset), offset, Event->region(), stamps, plain))
        return;
    QPainter painter(this);
    FStatic.Paint(
        painter, *this, Event->region(),
        [this](QPainter& Picture) {
            // This picture is kept between ticks, so no ball may be drawn into it.
            Picture.fillRect(rect(), palette().window());
            for (int i = 0; i < FPlanets.size(); ++i)
                DrawPanel(Picture, i);
        },
        stamps, plain, [this](QPainter& Shown, const QRect& Part) { StampBalls(Shown, Part); });
}

void TLabPlanets::Invalidate()
{
    FView.Valid = false;
    FBallStamps.Valid = false;
    FStatic.Invalidate();
    update();
}

void TLabPlanets::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The view and the stamps compare sizes themselves and need no clearing here.
    FStatic.Invalidate();
}

void TLabPlanets::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // The height must be renewed before Invalidate, so that what is rebuilt uses the new font. A
    // palette change matters because the window's background is part of the static picture.
    if (Event->type() == QEvent::FontChange)
        FFontHeight = QFontMetricsF(font()).height();
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::PaletteChange)
        Invalidate();
}

void TLabPlanets::wheelEvent(QWheelEvent* Event)
{
    // Qt reports 120 for a usual wheel notch, so a delta of 240 zooms two steps.
    const int steps = Event->angleDelta().y() / 120;
    if (steps != 0)
        Zoom(steps);
    // Accepted even when nothing zooms, so that the wheel does not scroll a parent meanwhile.
    Event->accept();
}

void TLabPlanets::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Plus:
    // Plus shares its key with = on many keyboards, so it works without Shift.
    case Qt::Key_Equal:
        Zoom(1);
        break;
    case Qt::Key_Minus:
        Zoom(-1);
        break;
    default:
        // Other keys go to the base class, which lets them travel on to the parent.
        QWidget::keyPressEvent(Event);
    }
}
