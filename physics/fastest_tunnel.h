// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fastest tunnel (the brachistochrone) between two places on the surface
// an angle phi apart at the centre. The speed depends only on the distance r
// from the centre, v(r)^2 = 2 * integral of g from r to R, so the path that
// takes least time bends like a ray of light where the refractive index is
// 1/v: r sin(psi) / v(r) stays the same all along it (psi the angle between
// the path and the radius), r0 / v(r0) at its deepest point r0, where it runs
// across the radius. The deepest point is found so that the path spans phi;
// then the path is integrated once and looked up for any model time; a
// TTunnel (tunnel.h).

#include "physics/central_pull.h"
#include "physics/tunnel.h"
#include "physics/tunnel_path.h"

#include <cstddef>
#include <vector>

namespace phys {

class TFastestTunnel final : public TTunnel {
public:
    // The most steps of the search for the deepest point; a search that
    // has not found it by then throws std::runtime_error (none does: the
    // most found is 46, under the constant pull 3e-12 degrees short of 180;
    // 28 in the uniform planet, 26 in the layered Earth).
    static constexpr int MaxIterations = 60;
    // The largest lookup table, in intervals; a longer one is refused
    // (std::length_error, THalfPathTable) before it is computed, as a search
    // that runs out of steps is. The outer stretch's pi/2 and the inner one's
    // at most 34.54 of the parameter are cut into intervals of
    // THalfPathTable::MaxWidth, about 3467 of them, and each piece between the
    // pull's boundaries may add up to THalfPathTable::MinIntervals = 48:
    // counted so, the Earth's three give 3612, past the bound, which is why
    // the table enforces it. The longest found is 3541, in the layered Earth
    // 4e-13 degrees short of 180.
    static constexpr std::size_t MaxTableSize = 3600;

    // Degrees between the ends, SmallestTunnelAngle..180, or
    // std::invalid_argument.
    explicit TFastestTunnel(double Degrees, const TCentralPull& Pull = TCentralPull::Layered());

    double Angle() const override { return FDegrees; }
    // Along the surface between the ends, R phi, m.
    double SurfaceDistance() const override;
    // Along the tunnel end to end, m.
    double Length() const override { return 2 * FHalf.Length(); }
    // Of the deepest point below the surface, m.
    double DeepestDepth() const override { return FSearch.Dip.D0; }
    TTunnelPoint DeepestPoint() const override { return {0.0, FSearch.Dip.R0}; }
    // Points along the tunnel from the start end to the far end, as many as
    // the table has on either side.
    std::vector<TTunnelPoint> Shape() const override;

    // End to end, s, and there and back again.
    double TransitTime() const override { return 2 * FHalf.Duration(); }
    double Period() const override { return 4 * FHalf.Duration(); }
    // At the deepest point, m/s.
    double TopSpeed() const override;
    // At the model time T (s): the ball leaves the start end at rest at time
    // 0 and swings end to end.
    TTunnelState At(double T) const override;

    // The cost: intervals of the lookup table, steps of the search.
    std::size_t TableSize() const override { return FHalf.Size(); }
    int Iterations() const { return FSearch.Iterations; }

    // The path's numbers: the planet's radius, the deepest point's depth D0
    // and distance R0 from the centre (each as precise as the other, from
    // whichever is smaller), the speed there squared, and where the
    // parameter's two stretches meet: at the depth D1 = D0 / 2, at Z1 of the
    // inner stretch's variable.
    struct TDip {
        double R;
        double D0;
        double R0;
        double V0Squared;
        double D1;
        double Z1;
    };
    // The search's result: the path found, and the steps it took.
    struct TSearch {
        TDip Dip;
        int Iterations;
    };

private:
    TTunnelState HalfAt(double T) const;
    TTunnelPoint PlaceOf(const TPathPlace& Place) const;

    TCentralPull FPull;
    double FDegrees;
    TSearch FSearch;
    THalfPathTable FHalf;
};

// The time end to end alone, s, for a graph over many angles: the same
// search and integral as the tunnel's, without the table.
double FastestTransitTime(double Degrees, const TCentralPull& Pull = TCentralPull::Layered());

} // namespace phys
