// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A body with position, velocity, acceleration, mass and charge in a plane,
// moving under constant acceleration in steps of DeltaTime.

namespace phys {

class TAcceleratedBody {
public:
    // Position, m.
    double X() const { return FX; }
    void SetX(double Value) { FX = Value; }
    double Y() const { return FY; }
    void SetY(double Value) { FY = Value; }
    // m/s.
    double VelocityX() const { return FVelocityX; }
    void SetVelocityX(double Value) { FVelocityX = Value; }
    double VelocityY() const { return FVelocityY; }
    void SetVelocityY(double Value) { FVelocityY = Value; }
    // m/s^2, positive in the direction of growing X and Y.
    double AccelerationX() const { return FAccelerationX; }
    void SetAccelerationX(double Value) { FAccelerationX = Value; }
    double AccelerationY() const { return FAccelerationY; }
    void SetAccelerationY(double Value) { FAccelerationY = Value; }
    // kg.
    double Mass() const { return FMass; }
    void SetMass(double Value) { FMass = Value; }
    // Carried for derived bodies; nothing here uses it.
    double Charge() const { return FCharge; }
    void SetCharge(double Value) { FCharge = Value; }
    // Model time of one step, s.
    double DeltaTime() const { return FDeltaTime; }
    void SetDeltaTime(double Value) { FDeltaTime = Value; }

    // Force along Y, N.
    double PowerY() const;

    // One step of DeltaTime under the present accelerations. A step that
    // fails changes nothing.
    void Step();

private:
    double FX = 0.0;
    double FY = 0.0;
    double FVelocityX = 0.0;
    double FVelocityY = 0.0;
    double FAccelerationX = 0.0;
    double FAccelerationY = 0.0;
    double FMass = 1.0;
    double FCharge = 1.0;
    double FDeltaTime = 0.5;
};

} // namespace phys
