// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/accelerated_body.h"

#include "physics/checked_math.h"

namespace phys {

// Advances a body by the closed formulas for constant acceleration, passing each result through
// CheckFinite, which throws on overflow or NaN.
double TAcceleratedBody::PowerY() const
{
    return CheckFinite(FAccelerationY * FMass);
}

void TAcceleratedBody::Step()
{
    const double dt = FDeltaTime;
    // The positions use the velocities from before the step.
    const double x = CheckFinite(FVelocityX * dt + FX + dt * dt * FAccelerationX / 2);
    const double y = CheckFinite(FVelocityY * dt + FY + dt * dt * FAccelerationY / 2);
    const double velocityX = CheckFinite(FAccelerationX * dt + FVelocityX);
    const double velocityY = CheckFinite(FAccelerationY * dt + FVelocityY);
    // Stored only after all four results have passed their checks, so a throw above leaves
    // position and velocity as they were.
    FX = x;
    FY = y;
    FVelocityX = velocityX;
    FVelocityY = velocityY;
}

} // namespace phys
