// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/gravityy1_settings.h"

#include "physics/planet_data.h"

void ApplyGravityY1Settings(TGravityY& Body)
{
    Body.setObjectName(QStringLiteral("GravityY1"));
    // Order matters: every setter acts with the values set before it, e.g.
    // the scales size the shape 0 x 0 until Radius is written.
    Body.SetLeft(215);
    Body.SetTop(214);
    Body.SetWidth(15);
    Body.SetHeight(15);
    Body.SetHint(QStringLiteral("Тело"));
    Body.SetParentShowHint(false);
    Body.SetPenMode(tk::pmXor);
    Body.SetShape(tk::stEllipse);
    Body.SetShowHint(true);
    Body.SetRed(255);
    Body.SetGreen(255);
    Body.SetBlue(255);
    Body.SetScreenX(222);
    Body.SetScreenY(221);
    Body.SetScaleX(32000);
    Body.SetScaleY(32000);
    Body.SetScale(32000);
    Body.SetRadius(490000);
    Body.SetDeltaTime(30);
    Body.SetScreenXRight(true);
    Body.SetScreenYUp(true);
    Body.SetScreenX0(223);
    Body.SetScreenY0(222);
    Body.SetAccelerationY(-9.8);
    Body.SetMass(1);
    Body.SetCharge(1);
    // -pi/2 as the stored settings round it, kept so; every restart sets
    // the exact phys::TopOfSwing.
    Body.SetTime0(-1.570796327);
    Body.SetG(phys::GravitationalConstant);
    Body.SetRoPlanet(phys::UniformDensity);
    Body.SetVelocityY0(7900);
    Body.SetRadiusPlanet(phys::EarthRadius);
    Body.SetMassPlanet(1.059527218076e+25);
}
