// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/gravityy.h"

TGravityY::TGravityY(QWidget* Parent)
    : TCinematic(Parent)
{
}

void TGravityY::Step()
{
    Advance();
}

phys::TMotionState TGravityY::Advance()
{
    phys::TTunnelOscillator next = FBody.Oscillator();
    const phys::TMotionState state = next.Step(DeltaTime());
    // The shape's place for the new Y can fail too (a zero ScaleY, a row
    // beyond 32 bits); it is found before anything is written.
    const int top = TopForY(state.Y);
    PlaceAtY(state.Y, top);
    SetVelocityY(state.V);
    SetAccelerationY(state.A);
    FBody.SetOscillator(next);
    return state;
}

void TGravityY::Change(void (phys::TTunnelOscillator::*Setter)(double), double Value)
{
    phys::TTunnelOscillator next = FBody.Oscillator();
    (next.*Setter)(Value);
    FBody.SetOscillator(next);
}
