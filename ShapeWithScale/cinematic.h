// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A physical body with velocity, acceleration, mass and charge that moves
// under constant acceleration.

#include "ShapeWithScale/phisiccommon.h"

class TCinematic : public TPhisicCommon {
    Q_OBJECT

public:
    explicit TCinematic(QWidget* Parent);

    double VelocityX() const { return FMotion.VelocityX(); }
    void SetVelocityX(double Value) { FMotion.SetVelocityX(Value); }
    double VelocityY() const { return FMotion.VelocityY(); }
    void SetVelocityY(double Value) { FMotion.SetVelocityY(Value); }
    double AccelerationX() const { return FMotion.AccelerationX(); }
    void SetAccelerationX(double Value) { FMotion.SetAccelerationX(Value); }
    // Positive in the direction of growing Y.
    double AccelerationY() const { return FMotion.AccelerationY(); }
    void SetAccelerationY(double Value) { FMotion.SetAccelerationY(Value); }
    double Mass() const { return FMotion.Mass(); }
    void SetMass(double Value) { FMotion.SetMass(Value); }
    // Carried for derived bodies; nothing here uses it.
    double Charge() const { return FMotion.Charge(); }
    void SetCharge(double Value) { FMotion.SetCharge(Value); }

    // One step of DeltaTime under the present accelerations; both position
    // setters run, so the shape is placed even when nothing moves.
    void Step() override;
};
