// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Half of a tunnel between two places on the surface, from the end where the
// ball starts at rest to the tunnel's middle, its deepest point: the tunnel
// classes describe it by a parameter u along it and the rates of time, arc
// length and polar angle per unit of u, chosen so that these rates stay
// finite and smooth at both the end (where the speed vanishes) and the
// middle. Here they are integrated: once over a few pieces for the totals,
// or into a table of bounded size, looked up by time with cubic Hermite
// interpolation, as the layered fall is.

#include "physics/motion_state.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace phys {

// A point in the tunnel's plane, m: the planet's centre at the origin, the
// tunnel's middle on the positive Y axis, the start end on the left (X < 0).
struct TTunnelPoint {
    double X;
    double Y;
};

// Where the ball is at one moment: along the tunnel from its middle (the arc
// length, positive towards the start end; velocity and acceleration along
// it), and in the plane.
struct TTunnelState {
    TMotionState Along;
    TTunnelPoint Place;
};

// Per unit of the parameter: time (s), arc length (m), polar angle turned
// about the centre (rad).
struct TPathRates {
    double Time;
    double Arc;
    double Turn;
};

// One stretch of the parameter, From < To, with one formula for the rates;
// Kinks are the parameters within it where the rates' slopes jump.
struct TPathSegment {
    double From;
    double To;
    std::function<TPathRates(double)> Rates;
    std::vector<double> Kinks;
};

// Where the ball is on the half path at one time: parameter, arc length and
// polar angle from the end.
struct TPathPlace {
    double U;
    double Arc;
    double Turn;
};

// The segments' rates integrated over their whole length by Gauss-Legendre
// quadrature, 16 points on each piece no longer than MaxPiece of the
// parameter and not straddling a kink.
TPathRates IntegratePath(const std::vector<TPathSegment>& Segments, double MaxPiece);

class THalfPathTable {
public:
    // Each piece between kinks is cut into intervals no wider than this in
    // the parameter: the Hermite lookup's error then stays below about 1e-10
    // of the motion's own scale (below a millimetre in the Earth).
    static constexpr double MaxWidth = 1.0 / 96;
    // And into at least this many: a piece's rates may change on the scale
    // of the piece itself however short it is (the inner stretch of a short
    // fastest tunnel ends 0.4 of its length short of where its speed would
    // vanish), so each piece is cut as finely, relative to its length, as
    // pi/2 of the parameter is.
    static constexpr int MinIntervals = 48;

    // The table has about the parameter's length / MaxWidth intervals,
    // MinIntervals more per piece at most. One of more than MaxSize is
    // refused before any rate is computed or any row allocated:
    // std::length_error.
    THalfPathTable(const std::vector<TPathSegment>& Segments, std::size_t MaxSize);

    double Duration() const { return FSteps.back().T1; }
    double Length() const { return FSteps.back().Arc1; }
    double Turn() const { return FSteps.back().Turn1; }
    std::size_t Size() const { return FSteps.size(); }
    // At the time T from the end, clamped to [0, Duration()].
    TPathPlace At(double T) const;
    // The table's points, from the end to the middle.
    std::vector<TPathPlace> Places() const;

private:
    // One interval of the table: its ends' time, parameter, arc, angle and
    // rates, each end's rates by its own segment's formula.
    struct TStep {
        double T0, U0, Arc0, Turn0;
        double T1, U1, Arc1, Turn1;
        TPathRates R0, R1;
    };

    void AddPiece(const TPathSegment& Segment, double From, double To);

    std::vector<TStep> FSteps;
};

} // namespace phys

namespace phys {

// The swing end to end and back of a tunnel symmetric about its middle, from
// its way in: HalfAt(t) for 0 <= t <= Half, the start end to the middle; the
// way out is that run backwards on the far side, the way back both mirrored.
// Any T; the motion repeats every 4 Half.
TTunnelState SwingAt(double T, double Half, const std::function<TTunnelState(double)>& HalfAt);

} // namespace phys
