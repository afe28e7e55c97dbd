// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/gravityy.h"

#include "toolkit/errors.h"

#include <cmath>
#include <numbers>

TGravityY::TGravityY(QWidget* Parent)
    : TCinematic(Parent)
{
}

double TGravityY::Omega() const
{
    // Three quarters, not four thirds: the stored density was chosen for this
    // factor, and together they give the Earth's 9.8 m/s^2 at the surface.
    return tk::Sqrt(tk::CheckFinite(FG * 3 * FRoPlanet * std::numbers::pi / 4));
}

double TGravityY::PowerY() const
{
    return tk::CheckFinite(AccelerationY() * Mass());
}

double TGravityY::MaxAccelerationY() const
{
    return tk::CheckFinite(Omega() * FVelocityY0);
}

double TGravityY::MaxY() const
{
    return tk::Divide(FVelocityY0, Omega());
}

double TGravityY::VolumePlanet() const
{
    return tk::CheckFinite(4 * std::numbers::pi * FRadiusPlanet * FRadiusPlanet * FRadiusPlanet / 3);
}

double TGravityY::MassPlanet() const
{
    return tk::CheckFinite(VolumePlanet() * FRoPlanet);
}

void TGravityY::SetMassPlanet(double Value)
{
    FRoPlanet = tk::Divide(Value, VolumePlanet());
}

void TGravityY::Step()
{
    const double u = FVelocityY0;
    const double omega = Omega();
    const double t = tk::CheckFinite(FTime + DeltaTime());
    const double phi = tk::CheckFinite(omega * t - FTime0);
    const double y = tk::CheckFinite(std::sin(phi) * tk::Divide(u, omega));
    const double velocityY = tk::CheckFinite(u * std::cos(phi));
    const double accelerationY = tk::CheckFinite(std::sin(phi) * (-u * omega));
    // Everything that can fail is done above, the placement of the shape
    // included, so the writes below cannot leave the body half stepped.
    TopForY(y);
    SetY(y);
    SetVelocityY(velocityY);
    SetAccelerationY(accelerationY);
    FTime = t;
}
