// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/constant_gravity_fall.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace phys {

namespace {

bool FiniteAndPositive(double X)
{
    return std::isfinite(X) && X > 0;
}

} // namespace

TConstantGravityFall::TConstantGravityFall(double Y0, double G)
    : FY0(Y0)
    , FG(G)
{
    if (!FiniteAndPositive(Y0) || !FiniteAndPositive(G))
        throw std::invalid_argument("the start height and the pull must be finite and above 0");
    FFallTime = std::sqrt(2 * Y0 / G);
}

TMotionState TConstantGravityFall::At(double T) const
{
    // The swing is symmetric in time about each pole and in space about the
    // centre: fold t into the time since the nearest pole, s in [0, half a
    // transit], and the side the ball is on.
    const double period = Period();
    const double phase = std::clamp(T - period * std::floor(T / period), 0.0, period);
    const double sinceStart = std::min(phase, period - phase);           // 0 .. transit
    const bool farSide = sinceStart > FFallTime;
    const double sincePole = farSide ? 2 * FFallTime - sinceStart : sinceStart;
    const double side = farSide ? -1.0 : 1.0;
    // Away from the start pole in the first half of the period, back after.
    const double way = phase <= period / 2 ? -1.0 : 1.0;

    const double distance = FY0 - FG * sincePole * sincePole / 2;
    const double y = side * std::max(distance, 0.0);
    const double speed = FG * sincePole;
    const double a = y > 0 ? -FG : (y < 0 ? FG : 0.0);
    return {y, way * speed, a};
}

} // namespace phys
