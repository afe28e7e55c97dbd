// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scaled shape showing a physical body: X and Y in metres are mapped onto
// the shape's centre through an origin pixel and a direction for each axis.
// The body's motion is a value of the physics library; this is its view.

#include "ShapeWithScale/shapewithscale.h"
#include "physics/accelerated_body.h"

class TPhisicCommon : public TShapeWithScale {
    Q_OBJECT

public:
    explicit TPhisicCommon(QWidget* Parent);

    // Position of the centre in metres; each write moves the shape.
    double X() const { return FMotion.X(); }
    void SetX(double Value);
    double Y() const { return FMotion.Y(); }
    void SetY(double Value);

    // Model time of one step, in seconds.
    double DeltaTime() const { return FMotion.DeltaTime(); }
    void SetDeltaTime(double Value) { FMotion.SetDeltaTime(Value); }

    // The mapping; writing these does not move the shape.
    bool ScreenXRight() const { return FScreenXRight; }
    void SetScreenXRight(bool Value) { FScreenXRight = Value; }
    bool ScreenYUp() const { return FScreenYUp; }
    void SetScreenYUp(bool Value) { FScreenYUp = Value; }
    int ScreenX0() const { return FScreenX0; }
    void SetScreenX0(int Value) { FScreenX0 = Value; }
    int ScreenY0() const { return FScreenY0; }
    void SetScreenY0(int Value) { FScreenY0 = Value; }

    // Sets X and Y from the shape's place without moving it.
    void UpdateFromScreen() override;

protected:
    // The Top that writing Y := Value would give; raises what the write
    // would raise, without changing anything.
    int TopForY(double Value) const;
    // Writes Y := Value with its Top, as found by TopForY, so that the
    // write cannot fail.
    void PlaceAtY(double Value, int Top);

    phys::TAcceleratedBody FMotion;

private:
    int ScreenXForX(double Value) const;
    int ScreenYForY(double Value) const;

    int FScreenX0 = 300;
    int FScreenY0 = 200;
    bool FScreenXRight = true;
    bool FScreenYUp = true;
};
