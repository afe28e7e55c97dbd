// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/straight_tunnel.h"

#include "physics/tunnel_angle.h"

#include <cmath>
#include <numbers>

namespace phys {

namespace {

// Pieces of the whole integral over the half chord no wider than this.
constexpr double MaxPiece = std::numbers::pi / 8;

using TChord = TStraightTunnel::TChord;

TChord ChordOf(double Degrees, double R)
{
    const double l = R * std::sin(HalfAngle(Degrees));
    const double p = R * std::sin(HalfComplement(Degrees));
    return {R, l, p, l * l / (R + p)};
}

// With x = L cos u from the middle, u = 0 at the end and pi/2 in the middle:
// R - r = L^2 sin^2 u / (R + r), so v = L sin u sqrt(2 M / (R + r)), M the
// mean pull between r and R, and dt/du = L sin u / v has no singularity at
// the end: sqrt((R + r) / (2 M)).
TPathRates ChordRates(const TChord& Chord, const TCentralPull& Pull, double U)
{
    const double sine = Chord.L * std::sin(U);
    const double r = std::hypot(Chord.P, Chord.L * std::cos(U));
    const double depth = sine * sine / (Chord.R + r);
    const double mean = Pull.MeanAcceleration(r, depth);
    return {std::sqrt((Chord.R + r) / (2 * mean)), sine, 0.0};
}

// Where the chord crosses a radius at which the pull's slope jumps; and,
// graded towards the middle, where it is 4p, p and p/4 from it: a pull that
// stays strong at the centre (the constant one) turns within about p of the
// middle of a long chord, which the table's intervals must follow.
std::vector<double> ChordKinks(const TChord& Chord, const TCentralPull& Pull)
{
    std::vector<double> kinks;
    for (double x : {4 * Chord.P, Chord.P, Chord.P / 4})
        if (x > 0 && x < Chord.L / 2)
            kinks.push_back(std::atan2(std::sqrt((Chord.L - x) * (Chord.L + x)), x));
    for (double b : Pull.Kinks())
        if (b > Chord.P && b < Chord.R) {
            const double beyondMiddle = Chord.D - (Chord.R - b);
            kinks.push_back(std::atan2(std::sqrt((Chord.R - b) * (Chord.R + b)),
                                       std::sqrt(beyondMiddle * (b + Chord.P))));
        }
    return kinks;
}

std::vector<TPathSegment> ChordSegments(const TChord& Chord, const TCentralPull& Pull)
{
    return {{0.0, std::numbers::pi / 2,
             [Chord, &Pull](double u) { return ChordRates(Chord, Pull, u); }, ChordKinks(Chord, Pull)}};
}

} // namespace

TStraightTunnel::TStraightTunnel(double Degrees, const TCentralPull& Pull)
    : FPull(Pull)
    , FDegrees(CheckedTunnelAngle(Degrees))
    , FChord(ChordOf(FDegrees, FPull.Radius()))
    , FHalf(ChordSegments(FChord, FPull), MaxTableSize)
{
}

double TStraightTunnel::SurfaceDistance() const
{
    return FPull.Radius() * 2 * HalfAngle(FDegrees);
}

std::vector<TTunnelPoint> TStraightTunnel::Shape() const
{
    return {{-FChord.L, FChord.P}, {FChord.L, FChord.P}};
}

double TStraightTunnel::SpeedAt(double Along, double Sine) const
{
    const double r = std::hypot(FChord.P, Along);
    const double off = FChord.L * Sine;
    const double depth = off * off / (FPull.Radius() + r);
    return off * std::sqrt(2 * FPull.MeanAcceleration(r, depth) / (FPull.Radius() + r));
}

double TStraightTunnel::TopSpeed() const
{
    return SpeedAt(0.0, 1.0);
}

TTunnelState TStraightTunnel::HalfAt(double T) const
{
    const double u = FHalf.At(T).U;
    const double along = FChord.L * std::cos(u);
    const double r = std::hypot(FChord.P, along);
    const double pull = r > 0 ? -FPull.Acceleration(r) * along / r : 0.0;
    return {{along, -SpeedAt(along, std::sin(u)), pull}, {-along, FChord.P}};
}

TTunnelState TStraightTunnel::At(double T) const
{
    return SwingAt(T, FHalf.Duration(), [this](double t) { return HalfAt(t); });
}

double StraightTransitTime(double Degrees, const TCentralPull& Pull)
{
    const TChord chord = ChordOf(CheckedTunnelAngle(Degrees), Pull.Radius());
    return 2 * IntegratePath(ChordSegments(chord, Pull), MaxPiece).Time;
}

} // namespace phys
