// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/fastest_tunnel.h"

#include "physics/tunnel_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace phys {

namespace {

using TDip = TFastestTunnel::TDip;

constexpr double HalfPi = std::numbers::pi / 2;
// Pieces of the whole integrals no wider than this in either variable.
constexpr double MaxPiece = 0.5;

// The half path has two stretches, each in a variable that takes the
// square-root singularity out of its end. From the surface to the depth D1,
// d = 2 D1 sin^2(w/2), w from 0 to pi/2: the speed there goes as sqrt(d) =
// sqrt(2 D1) sin(w/2). From D1 to the deepest point, r = R0 cosh z, z from Z1
// down to 0: near R0 the path runs across the radius, cos(psi) goes as
// sqrt(r - R0) = sqrt(2 R0) sinh(z/2), and when R0 is tiny the path turns
// through nearly pi/2 within a few R0 of the centre, which z spreads out
// evenly. The parameter u is w on the first stretch, pi/2 + Z1 - z on the
// second.

struct TPoint {
    double Depth;
    double R;
    // R - R0.
    double AboveDeepest;
};

TPoint PointAt(const TDip& Dip, double U)
{
    if (U <= HalfPi) {
        const double s = std::sin(U / 2);
        const double depth = 2 * Dip.D1 * s * s;
        return {depth, Dip.R - depth, Dip.D0 - depth};
    }
    const double s = std::sinh((Dip.Z1 - (U - HalfPi)) / 2);
    const double above = 2 * Dip.R0 * s * s;
    return {Dip.D0 - above, Dip.R0 + above, above};
}

// cos(psi), from r sin(psi) / v = R0 / v0 written without cancellation:
// v0^2 r^2 - R0^2 v^2 = (r - R0) (v0^2 (r + R0) + 2 R0^2 Mi), Mi the mean
// pull between R0 and r.
double CosPsi(const TDip& Dip, const TCentralPull& Pull, const TPoint& Point)
{
    if (Dip.R0 == 0)
        return 1.0;
    const double inner = Pull.MeanAcceleration(Dip.R0, Point.AboveDeepest);
    const double square =
        Point.AboveDeepest * (Dip.V0Squared * (Point.R + Dip.R0) + 2 * Dip.R0 * Dip.R0 * inner);
    return std::sqrt(square) / (std::sqrt(Dip.V0Squared) * Point.R);
}

TPathRates OuterRates(const TDip& Dip, const TCentralPull& Pull, double W)
{
    const TPoint point = PointAt(Dip, W);
    const double mean = Pull.MeanAcceleration(point.R, point.Depth);
    const double cosPsi = CosPsi(Dip, Pull, point);
    const double arc = Dip.D1 * std::sin(W) / cosPsi;
    double turn = 0.0;
    if (Dip.R0 > 0) {
        const double speed = 2 * std::sqrt(Dip.D1 * mean) * std::sin(W / 2);
        const double sinPsi = Dip.R0 * speed / (std::sqrt(Dip.V0Squared) * point.R);
        turn = sinPsi / cosPsi / point.R * Dip.D1 * std::sin(W);
    }
    return {std::sqrt(Dip.D1 / mean) * std::cos(W / 2) / cosPsi, arc, turn};
}

TPathRates InnerRates(const TDip& Dip, const TCentralPull& Pull, double U)
{
    const double z = Dip.Z1 - (U - HalfPi);
    const TPoint point = PointAt(Dip, U);
    const double c = std::cosh(z / 2);
    const double inner = Pull.MeanAcceleration(Dip.R0, point.AboveDeepest);
    const double speed = Pull.SpeedAtDepth(point.Depth);
    const double across = std::sqrt(Dip.V0Squared + Dip.R0 * inner / (c * c));
    const double arc = std::sqrt(Dip.V0Squared) * point.R / across;
    return {arc / speed, arc, Dip.R0 / point.R * speed / across};
}

std::vector<TPathSegment> DipSegments(const TDip& Dip, const TCentralPull& Pull)
{
    std::vector<double> outerKinks;
    std::vector<double> innerKinks;
    const double r1 = Dip.R - Dip.D1;
    for (double b : Pull.Kinks()) {
        if (b > r1 && b < Dip.R)
            outerKinks.push_back(2 * std::asin(std::sqrt((Dip.R - b) / (2 * Dip.D1))));
        else if (b > Dip.R0 && b <= r1 && Dip.R0 > 0)
            innerKinks.push_back(HalfPi + Dip.Z1 -
                                 2 * std::asinh(std::sqrt((Dip.D0 - (Dip.R - b)) / (2 * Dip.R0))));
    }
    std::vector<TPathSegment> segments{
        {0.0, HalfPi, [Dip, &Pull](double w) { return OuterRates(Dip, Pull, w); }, outerKinks}};
    if (Dip.Z1 > 0)
        segments.push_back({HalfPi, HalfPi + Dip.Z1,
                            [Dip, &Pull](double u) { return InnerRates(Dip, Pull, u); }, innerKinks});
    return segments;
}

// The deepest point of a path short of the diameter comes no nearer to the
// centre than this fraction of the radius (6 nm in the Earth): nearer, its
// span would differ from pi/2 by less than the doubles resolve, and the inner
// stretch's variable, which grows as log(R / R0), reaches about 34.5 at most.
constexpr double LeastRadiusFraction = 1e-15;

// The path whose deepest point is S of the radius below the surface, or, by
// radius, S of the radius from the centre: the smaller of the two is the
// one given, so that each keeps its digits.
TDip DipOf(const TCentralPull& Pull, double S, bool ByRadius)
{
    const double radius = Pull.Radius();
    const double s = ByRadius ? std::max(S, LeastRadiusFraction) : S;
    const double d0 = ByRadius ? radius - s * radius : s * radius;
    const double r0 = ByRadius ? s * radius : radius - d0;
    const double v0Squared = 2 * d0 * Pull.MeanAcceleration(r0, d0);
    return {radius, d0, r0, v0Squared, d0 / 2, 2 * std::asinh(std::sqrt(d0 / (4 * r0)))};
}

// Through the centre: the diameter, with no inner stretch.
TDip DiameterDip(const TCentralPull& Pull)
{
    const double radius = Pull.Radius();
    return {radius, radius, 0.0, 2 * radius * Pull.MeanAcceleration(0.0, radius), radius, 0.0};
}

double HalfSpan(const TDip& Dip, const TCentralPull& Pull)
{
    return IntegratePath(DipSegments(Dip, Pull), MaxPiece).Turn;
}

using TSearch = TFastestTunnel::TSearch;

// The deepest point whose path spans the angle, by the Illinois variant of
// regula falsi on the half span, started from the uniform planet's
// hypocycloid (R0 = R (1 - phi / pi)). The span grows with the depth from 0
// (at the surface) to pi/2 (through the centre), so [0, 1] brackets it.
TSearch FindDip(double Degrees, const TCentralPull& Pull)
{
    if (Degrees == LargestTunnelAngle)
        return {DiameterDip(Pull), 0};
    const bool byRadius = Degrees > 90;
    const double target = HalfAngle(Degrees);
    // Oriented to grow with S.
    const auto miss = [&](double s) {
        const double span = HalfSpan(DipOf(Pull, s, byRadius), Pull);
        return byRadius ? target - span : span - target;
    };
    double a = 0;
    double b = 1;
    double fa = byRadius ? target - HalfPi : -target;
    double fb = byRadius ? target : HalfPi - target;
    double s = byRadius ? (180 - Degrees) / 180 : Degrees / 180;
    int side = 0;
    int iterations = 0;
    bool found = false;
    while (!found && iterations < TFastestTunnel::MaxIterations) {
        const double f = miss(s);
        ++iterations;
        // Within the quadrature's own rounding of the span: nothing to gain.
        if (std::fabs(f) <= 1e-15 * target) {
            found = true;
            break;
        }
        if (f < 0) {
            a = s;
            fa = f;
            if (side < 0)
                fb /= 2;
            side = -1;
        } else {
            b = s;
            fb = f;
            if (side > 0)
                fa /= 2;
            side = 1;
        }
        // Paths nearer the centre than the least radius are not tried.
        const double falsi = (a * fb - b * fa) / (fb - fa);
        const double next = byRadius ? std::max(falsi, LeastRadiusFraction) : falsi;
        found = std::fabs(next - s) <= 1e-15 * s || b - a <= 1e-15 * s;
        s = next;
    }
    // A search that ran out of steps has no path of this span to offer.
    if (!found)
        throw std::runtime_error("the fastest tunnel's deepest point was not found");
    return {DipOf(Pull, s, byRadius), iterations};
}

} // namespace

TFastestTunnel::TFastestTunnel(double Degrees, const TCentralPull& Pull)
    : FPull(Pull)
    , FDegrees(CheckedTunnelAngle(Degrees))
    , FSearch(FindDip(FDegrees, FPull))
    , FHalf(DipSegments(FSearch.Dip, FPull), MaxTableSize)
{
}

double TFastestTunnel::SurfaceDistance() const
{
    return FPull.Radius() * 2 * HalfAngle(FDegrees);
}

double TFastestTunnel::TopSpeed() const
{
    return std::sqrt(FSearch.Dip.V0Squared);
}

TTunnelPoint TFastestTunnel::PlaceOf(const TPathPlace& Place) const
{
    const double r = PointAt(FSearch.Dip, Place.U).R;
    const double fromMiddle = HalfAngle(FDegrees) - Place.Turn;
    return {-r * std::sin(fromMiddle), r * std::cos(fromMiddle)};
}

std::vector<TTunnelPoint> TFastestTunnel::Shape() const
{
    std::vector<TTunnelPoint> points;
    const std::vector<TPathPlace> places = FHalf.Places();
    for (const TPathPlace& place : places)
        points.push_back(PlaceOf(place));
    // The middle is the deepest point, on the axis, whatever the rounding of
    // the angle turned on the way.
    points.back() = DeepestPoint();
    for (std::size_t i = places.size() - 1; i-- > 0;)
        points.push_back({-points[i].X, points[i].Y});
    return points;
}

TTunnelState TFastestTunnel::HalfAt(double T) const
{
    const TPathPlace place = FHalf.At(T);
    const TPoint point = PointAt(FSearch.Dip, place.U);
    const double along = FHalf.Length() - place.Arc;
    const double pull = -FPull.Acceleration(point.R) * CosPsi(FSearch.Dip, FPull, point);
    return {{along, -FPull.SpeedAtDepth(point.Depth), pull}, PlaceOf(place)};
}

TTunnelState TFastestTunnel::At(double T) const
{
    return SwingAt(T, FHalf.Duration(), [this](double t) { return HalfAt(t); });
}

double FastestTransitTime(double Degrees, const TCentralPull& Pull)
{
    const TSearch search = FindDip(CheckedTunnelAngle(Degrees), Pull);
    return 2 * IntegratePath(DipSegments(search.Dip, Pull), MaxPiece).Time;
}

} // namespace phys
