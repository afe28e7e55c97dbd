// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body in the tunnel through a uniform planet: the view of the observed
// body (phys::TBody), whose closed-form swing along Y it shows. Every write
// goes through the body, so each of its observers hears of it.

#include "ShapeWithScale/cinematic.h"
#include "physics/body.h"
#include "physics/tunnel_oscillator.h"

class TGravityY : public TCinematic {
    Q_OBJECT

public:
    explicit TGravityY(QWidget* Parent);

    // Model time of the present position, s.
    double Time() const { return FBody.Oscillator().Time(); }
    void SetTime(double Value) { Change(&phys::TTunnelOscillator::SetTime, Value); }
    // Phase offset subtracted from Omega * Time, rad.
    double Time0() const { return FBody.Oscillator().Time0(); }
    void SetTime0(double Value) { Change(&phys::TTunnelOscillator::SetTime0, Value); }
    // Gravitational constant, m^3/(kg s^2).
    double G() const { return FBody.Oscillator().G(); }
    void SetG(double Value) { Change(&phys::TTunnelOscillator::SetG, Value); }
    // Uniform density of the planet, kg/m^3.
    double RoPlanet() const { return FBody.Oscillator().RoPlanet(); }
    void SetRoPlanet(double Value) { Change(&phys::TTunnelOscillator::SetRoPlanet, Value); }
    // Speed with which the body passes the centre, m/s.
    double VelocityY0() const { return FBody.Oscillator().VelocityY0(); }
    void SetVelocityY0(double Value) { Change(&phys::TTunnelOscillator::SetVelocityY0, Value); }
    double RadiusPlanet() const { return FBody.Oscillator().RadiusPlanet(); }
    void SetRadiusPlanet(double Value) { Change(&phys::TTunnelOscillator::SetRadiusPlanet, Value); }

    // Angular frequency, 1/s: sqrt(G * 3 * RoPlanet * pi / 4).
    double Omega() const { return FBody.Oscillator().Omega(); }
    // Force along Y, N.
    double PowerY() const { return FMotion.PowerY(); }
    // Acceleration amplitude, m/s^2.
    double MaxAccelerationY() const { return FBody.Oscillator().MaxAccelerationY(); }
    // Displacement amplitude, m.
    double MaxY() const { return FBody.Oscillator().MaxY(); }
    // 4/3 pi RadiusPlanet^3, m^3.
    double VolumePlanet() const { return FBody.Oscillator().VolumePlanet(); }
    // Derived from RoPlanet; the write sets RoPlanet for the present radius.
    double MassPlanet() const { return FBody.Oscillator().MassPlanet(); }
    void SetMassPlanet(double Value) { Change(&phys::TTunnelOscillator::SetMassPlanet, Value); }

    // The swing this body shows.
    const phys::TTunnelOscillator& Oscillator() const { return FBody.Oscillator(); }
    // The body the views observe: its swing, start height, time and whether
    // it runs.
    phys::TBody& Body() { return FBody; }
    const phys::TBody& Body() const { return FBody; }

    // Advances Time by DeltaTime and sets Y, VelocityY and AccelerationY for
    // the new time. A step that fails changes nothing.
    void Step() override;
    // Step, giving the new state, so that its views need not read it back.
    phys::TMotionState Advance();

private:
    // One property of the swing written through the body; a write that
    // raises changes nothing and tells no one.
    void Change(void (phys::TTunnelOscillator::*Setter)(double), double Value);

    phys::TBody FBody;
};
