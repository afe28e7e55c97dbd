// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/cinematic.h"

#include "toolkit/errors.h"

TCinematic::TCinematic(QWidget* Parent)
    : TPhisicCommon(Parent)
{
}

void TCinematic::Step()
{
    const double dt = DeltaTime();
    // The positions use the velocities from before the step.
    const double x = tk::CheckFinite(FVelocityX * dt + X() + dt * dt * FAccelerationX / 2);
    const double y = tk::CheckFinite(FVelocityY * dt + Y() + dt * dt * FAccelerationY / 2);
    const double velocityX = tk::CheckFinite(FAccelerationX * dt + FVelocityX);
    const double velocityY = tk::CheckFinite(FAccelerationY * dt + FVelocityY);
    SetX(x);
    SetY(y);
    FVelocityX = velocityX;
    FVelocityY = velocityY;
}
