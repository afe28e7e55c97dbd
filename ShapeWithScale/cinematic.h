// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A physical body with velocity, acceleration, mass and charge that moves
// under constant acceleration.

#include "ShapeWithScale/phisiccommon.h"

class TCinematic : public TPhisicCommon {
    Q_OBJECT

public:
    explicit TCinematic(QWidget* Parent);

    double VelocityX() const { return FVelocityX; }
    void SetVelocityX(double Value) { FVelocityX = Value; }
    double VelocityY() const { return FVelocityY; }
    void SetVelocityY(double Value) { FVelocityY = Value; }
    double AccelerationX() const { return FAccelerationX; }
    void SetAccelerationX(double Value) { FAccelerationX = Value; }
    // Positive in the direction of growing Y.
    double AccelerationY() const { return FAccelerationY; }
    void SetAccelerationY(double Value) { FAccelerationY = Value; }
    double Mass() const { return FMass; }
    void SetMass(double Value) { FMass = Value; }
    // Carried for derived bodies; nothing here uses it.
    double Charge() const { return FCharge; }
    void SetCharge(double Value) { FCharge = Value; }

    // One step of DeltaTime under the present accelerations; both position
    // setters run, so the shape is placed even when nothing moves.
    void Step() override;

private:
    double FAccelerationX = 0.0;
    double FAccelerationY = 0.0;
    double FVelocityX = 0.0;
    double FVelocityY = 0.0;
    double FMass = 1.0;
    double FCharge = 1.0;
};
