// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body in the tunnel through a uniform planet: the view of a tunnel
// oscillator, whose closed-form swing along Y it shows.

#include "ShapeWithScale/cinematic.h"
#include "physics/tunnel_oscillator.h"

class TGravityY : public TCinematic {
    Q_OBJECT

public:
    explicit TGravityY(QWidget* Parent);

    // Model time of the present position, s.
    double Time() const { return FOscillator.Time(); }
    void SetTime(double Value) { FOscillator.SetTime(Value); }
    // Phase offset subtracted from Omega * Time, rad.
    double Time0() const { return FOscillator.Time0(); }
    void SetTime0(double Value) { FOscillator.SetTime0(Value); }
    // Gravitational constant, m^3/(kg s^2).
    double G() const { return FOscillator.G(); }
    void SetG(double Value) { FOscillator.SetG(Value); }
    // Uniform density of the planet, kg/m^3.
    double RoPlanet() const { return FOscillator.RoPlanet(); }
    void SetRoPlanet(double Value) { FOscillator.SetRoPlanet(Value); }
    // Speed with which the body passes the centre, m/s.
    double VelocityY0() const { return FOscillator.VelocityY0(); }
    void SetVelocityY0(double Value) { FOscillator.SetVelocityY0(Value); }
    double RadiusPlanet() const { return FOscillator.RadiusPlanet(); }
    void SetRadiusPlanet(double Value) { FOscillator.SetRadiusPlanet(Value); }

    // Angular frequency, 1/s: sqrt(G * 3 * RoPlanet * pi / 4).
    double Omega() const { return FOscillator.Omega(); }
    // Force along Y, N.
    double PowerY() const { return FMotion.PowerY(); }
    // Acceleration amplitude, m/s^2.
    double MaxAccelerationY() const { return FOscillator.MaxAccelerationY(); }
    // Displacement amplitude, m.
    double MaxY() const { return FOscillator.MaxY(); }
    // 4/3 pi RadiusPlanet^3, m^3.
    double VolumePlanet() const { return FOscillator.VolumePlanet(); }
    // Derived from RoPlanet; the write sets RoPlanet for the present radius.
    double MassPlanet() const { return FOscillator.MassPlanet(); }
    void SetMassPlanet(double Value) { FOscillator.SetMassPlanet(Value); }

    // The swing this body shows.
    const phys::TTunnelOscillator& Oscillator() const { return FOscillator; }

    // Advances Time by DeltaTime and sets Y, VelocityY and AccelerationY for
    // the new time. A step that fails changes nothing.
    void Step() override;
    // Step, giving the new state, so that its views need not read it back.
    phys::TMotionState Advance();

private:
    phys::TTunnelOscillator FOscillator;
};
