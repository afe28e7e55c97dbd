// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tunnel between two places on the surface an angle phi apart at the
// centre, symmetric about its middle, through which a ball let go at rest at
// one end swings without friction: what the straight tunnel
// (straight_tunnel.h) and the fastest one (fastest_tunnel.h) both answer,
// each computed once for its angle and looked up for any model time.

#include "physics/tunnel_path.h"

#include <cstddef>
#include <vector>

namespace phys {

class TTunnel {
public:
    virtual ~TTunnel() = default;

    // Degrees between the ends.
    virtual double Angle() const = 0;
    // Along the surface between the ends, R phi, m.
    virtual double SurfaceDistance() const = 0;
    // Along the tunnel end to end, m.
    virtual double Length() const = 0;
    // Of the deepest point, the middle, below the surface, m.
    virtual double DeepestDepth() const = 0;
    virtual TTunnelPoint DeepestPoint() const = 0;
    // Points along the tunnel from the start end to the far end.
    virtual std::vector<TTunnelPoint> Shape() const = 0;

    // End to end, s, and there and back again.
    virtual double TransitTime() const = 0;
    virtual double Period() const = 0;
    // At the deepest point, m/s.
    virtual double TopSpeed() const = 0;
    // At the model time T (s): the ball leaves the start end at rest at time
    // 0 and swings end to end.
    virtual TTunnelState At(double T) const = 0;
    // Intervals of the lookup table.
    virtual std::size_t TableSize() const = 0;

protected:
    // Copied and moved only as the tunnel it is.
    TTunnel() = default;
    TTunnel(const TTunnel&) = default;
    TTunnel(TTunnel&&) = default;
    TTunnel& operator=(const TTunnel&) = default;
    TTunnel& operator=(TTunnel&&) = default;
};

} // namespace phys
