// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight tunnel between two places on the surface an angle phi apart at
// the centre: a chord, nearest to the centre at p = R cos(phi/2) in its
// middle, R sin(phi/2) long on either side. Without friction the ball feels
// the pull's component along it, and its speed depends only on its distance
// r from the centre: v(r)^2 = 2 * integral of g from r to R. Computed once
// for the angle, then looked up for any model time; a TTunnel (tunnel.h).

#include "physics/central_pull.h"
#include "physics/tunnel.h"
#include "physics/tunnel_path.h"

#include <cstddef>
#include <vector>

namespace phys {

class TStraightTunnel final : public TTunnel {
public:
    // The largest lookup table, in intervals; a longer one is refused
    // (std::length_error, THalfPathTable). None is: pi/2 of the parameter
    // is cut into intervals of THalfPathTable::MaxWidth, 151 of them, and
    // each piece between the pull's boundaries (three in the Earth) and the
    // three marks graded towards the middle adds at most
    // THalfPathTable::MinIntervals = 48, so at most 151 + 6 * 48 = 439 (the
    // longest found is 375, in the layered Earth at 165.75 degrees).
    static constexpr std::size_t MaxTableSize = 500;

    // Degrees between the ends, SmallestTunnelAngle..180, or
    // std::invalid_argument.
    explicit TStraightTunnel(double Degrees, const TCentralPull& Pull = TCentralPull::Layered());

    // The chord's numbers: the radius, half length L, distance of the middle
    // from the centre P and its depth D = R - P = L^2 / (R + P), each without
    // cancellation, so that the tiniest tunnel keeps its digits.
    struct TChord {
        double R;
        double L;
        double P;
        double D;
    };

    double Angle() const override { return FDegrees; }
    // Along the surface between the ends, R phi, m.
    double SurfaceDistance() const override;
    // End to end, m.
    double Length() const override { return 2 * FChord.L; }
    // Of the middle below the surface, m.
    double DeepestDepth() const override { return FChord.D; }
    TTunnelPoint DeepestPoint() const override { return {0.0, FChord.P}; }
    // Both ends, the start end first.
    std::vector<TTunnelPoint> Shape() const override;

    // End to end, s, and there and back again.
    double TransitTime() const override { return 2 * FHalf.Duration(); }
    double Period() const override { return 4 * FHalf.Duration(); }
    // In the middle, m/s.
    double TopSpeed() const override;
    // At the model time T (s): the ball leaves the start end at rest at time
    // 0 and swings end to end.
    TTunnelState At(double T) const override;
    // Intervals of the lookup table.
    std::size_t TableSize() const override { return FHalf.Size(); }

private:
    // The state on the way in, 0 <= t <= half the transit, before mirroring.
    TTunnelState HalfAt(double T) const;
    // Speed where the ball is Along from the middle; Sine = sin u of the
    // chord's parameter, sqrt(1 - (Along / half length)^2).
    double SpeedAt(double Along, double Sine) const;

    TCentralPull FPull;
    double FDegrees;
    TChord FChord;
    THalfPathTable FHalf;
};

// The time end to end alone, s, for a graph over many angles: the same
// integral as the tunnel's table, over a few pieces.
double StraightTransitTime(double Degrees, const TCentralPull& Pull = TCentralPull::Layered());

} // namespace phys
