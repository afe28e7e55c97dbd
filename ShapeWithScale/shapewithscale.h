// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape control with a physical size: metres per pixel on each axis and a
// size in metres, from which the shape's size in pixels follows. It also reads
// and writes the fill colour byte by byte and the shape's centre in pixels.
// Every setter acts at once with the other properties' present values, so the
// order in which settings are applied matters.

#include "toolkit/shape.h"

#include <cstdint>

class TShapeWithScale : public tk::TShape {
    Q_OBJECT

public:
    explicit TShapeWithScale(QWidget* Parent);

    // Bytes 0, 1 and 2 of the brush colour.
    std::uint8_t Red() const { return GetColorByte(1); }
    void SetRed(std::uint8_t Value) { SetColorByte(1, Value); }
    std::uint8_t Green() const { return GetColorByte(2); }
    void SetGreen(std::uint8_t Value) { SetColorByte(2, Value); }
    std::uint8_t Blue() const { return GetColorByte(3); }
    // Also clears the byte above blue.
    void SetBlue(std::uint8_t Value) { SetColorByte(3, Value); }

    // Centre in the parent's pixels; the write moves the shape.
    int ScreenX() const;
    void SetScreenX(int Value);
    int ScreenY() const;
    void SetScreenY(int Value);

    // Metres per pixel; each write resizes the shape from Radius.
    double ScaleX() const { return FScaleX; }
    void SetScaleX(double Value);
    double ScaleY() const { return FScaleY; }
    void SetScaleY(double Value);
    double Scale() const { return FScaleX; }
    void SetScale(double Value);

    // The body's full width (and height) in metres.
    double Radius() const { return FRadius; }
    void SetRadius(double Value);

    // Physical position from the shape's present place on the screen.
    virtual void UpdateFromScreen() = 0;
    // Advances the body by one time step.
    virtual void Step() = 0;

protected:
    // Index 1 red, 2 green, 3 blue.
    std::uint8_t GetColorByte(int Index) const;
    void SetColorByte(int Index, std::uint8_t Value);

    // The Top that writing the centre row Value would set.
    int TopForScreenY(int Value) const;

private:
    double FScaleX = 0.0;
    double FScaleY = 0.0;
    double FRadius = 0.0;
};
