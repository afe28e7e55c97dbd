// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A body in the tunnel through a uniform planet: simple harmonic motion along
// the tunnel, in closed form from the model time, so that no error builds up
// over any number of steps. All arithmetic is checked: what cannot be
// computed raises, and changes nothing.

#include "physics/motion_state.h"

// Not <numbers> alone: moc, which reads this header for the tests, cannot
// parse it before another standard header has defined the library's macros.
#include <cmath>
#include <numbers>

namespace phys {

// The phase offset that puts the body at the top of its swing at time 0.
inline constexpr double TopOfSwing = -std::numbers::pi / 2;

// How far the swing reaches, all three from one angular frequency: the speed
// at the centre (m/s), the displacement (m) and the size of the
// acceleration (m/s^2) at the top of the swing.
struct TAmplitudes {
    double V;
    double Y;
    double A;
};

class TTunnelOscillator {
public:
    // Model time of the present position, s.
    double Time() const { return FTime; }
    void SetTime(double Value) { FTime = Value; }
    // Phase offset subtracted from Omega * Time, rad.
    double Time0() const { return FTime0; }
    void SetTime0(double Value) { FTime0 = Value; }
    // Gravitational constant, m^3/(kg s^2).
    double G() const { return FG; }
    void SetG(double Value) { FG = Value; }
    // Uniform density of the planet, kg/m^3.
    double RoPlanet() const { return FRoPlanet; }
    void SetRoPlanet(double Value) { FRoPlanet = Value; }
    // Speed with which the body passes the centre, m/s.
    double VelocityY0() const { return FVelocityY0; }
    void SetVelocityY0(double Value) { FVelocityY0 = Value; }
    double RadiusPlanet() const { return FRadiusPlanet; }
    void SetRadiusPlanet(double Value) { FRadiusPlanet = Value; }

    // Angular frequency, 1/s: sqrt(G * 3 * RoPlanet * pi / 4).
    double Omega() const;
    // Acceleration amplitude, m/s^2.
    double MaxAccelerationY() const;
    // Displacement amplitude, m.
    double MaxY() const;
    // 4/3 pi RadiusPlanet^3, m^3.
    double VolumePlanet() const;
    // Derived from RoPlanet; the write sets RoPlanet for the present radius.
    double MassPlanet() const;
    void SetMassPlanet(double Value);

    // VelocityY0, MaxY and MaxAccelerationY, with Omega computed once; raises
    // what MaxY, then MaxAccelerationY would raise.
    TAmplitudes Amplitudes() const;

    // Where the body is at the model time T (s), whatever Time is.
    TMotionState At(double T) const;
    // Advances Time by DeltaTime (s) and gives the state at the new time. A
    // step that fails changes nothing.
    TMotionState Step(double DeltaTime);

private:
    TMotionState StateAt(double T, double Omega) const;

    double FTime = 0.0;
    double FTime0 = 0.0;
    double FVelocityY0 = 0.0;
    double FG = 1.0;
    double FRoPlanet = 1.0;
    double FRadiusPlanet = 0.0;
};

} // namespace phys
