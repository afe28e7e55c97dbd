// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/cinematic.h"

TCinematic::TCinematic(QWidget* Parent)
    : TPhisicCommon(Parent)
{
}

void TCinematic::Step()
{
    phys::TAcceleratedBody next = FMotion;
    next.Step();
    // Through the setters, which place the shape column first, then row.
    SetX(next.X());
    SetY(next.Y());
    SetVelocityX(next.VelocityX());
    SetVelocityY(next.VelocityY());
}
