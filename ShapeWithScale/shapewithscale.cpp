// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/shapewithscale.h"

#include "toolkit/errors.h"
#include "toolkit/rounding.h"

namespace {

// Pixels that a size in metres covers at a scale, the fraction dropped.
int PixelsOf(double Metres, double Scale)
{
    return tk::Trunc32(tk::Divide(Metres, Scale));
}

// Integer arithmetic on the colour is done wide and wrapped back to 32 bits,
// so that no value of the colour can overflow it.
std::int32_t Wrap32(std::int64_t Value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

} // namespace

TShapeWithScale::TShapeWithScale(QWidget* Parent)
    : tk::TShape(Parent)
{
    SetShape(tk::stEllipse);
    SetRed(0);
    SetGreen(0);
    SetBlue(100);
    // Both scales size the shape from a Radius of 0 until Radius is written.
    SetScaleX(1.0);
    SetScaleY(1.0);
    SetRadius(20.0);
}

int TShapeWithScale::ScreenX() const
{
    return tk::Trunc32(Left() + Width() / 2.0);
}

void TShapeWithScale::SetScreenX(int Value)
{
    SetLeft(tk::Trunc32(Value - Width() / 2.0));
}

int TShapeWithScale::ScreenY() const
{
    return tk::Trunc32(Top() + Height() / 2.0);
}

void TShapeWithScale::SetScreenY(int Value)
{
    SetTop(TopForScreenY(Value));
}

int TShapeWithScale::TopForScreenY(int Value) const
{
    return tk::Trunc32(Value - Height() / 2.0);
}

void TShapeWithScale::SetScaleX(double Value)
{
    FScaleX = Value;
    SetWidth(PixelsOf(FRadius, FScaleX));
}

void TShapeWithScale::SetScaleY(double Value)
{
    FScaleY = Value;
    SetHeight(PixelsOf(FRadius, FScaleY));
}

void TShapeWithScale::SetScale(double Value)
{
    SetScaleX(Value);
    SetScaleY(Value);
}

void TShapeWithScale::SetRadius(double Value)
{
    FRadius = Value;
    // Both sizes first, so that a zero scale leaves the bounds as they were.
    const int width = PixelsOf(FRadius, FScaleX);
    const int height = PixelsOf(FRadius, FScaleY);
    SetWidth(width);
    SetHeight(height);
}

std::uint8_t TShapeWithScale::GetColorByte(int Index) const
{
    // C++ division and remainder truncate toward zero, so a negative colour
    // (a system colour reference) gives the same bytes as it always has.
    const std::int32_t c = BrushColor();
    switch (Index) {
    case 1: return static_cast<std::uint8_t>(c % 256);
    case 2: return static_cast<std::uint8_t>((c / 256) % 256);
    case 3: return static_cast<std::uint8_t>(c / 65536);
    default: return 0;
    }
}

void TShapeWithScale::SetColorByte(int Index, std::uint8_t Value)
{
    const std::int64_t c = BrushColor();
    const std::int64_t v = Value;
    std::int64_t result = c;
    switch (Index) {
    case 1: result = (c / 256) * 256 + v; break;
    case 2: result = c - (c % 65536) + (c % 256) + v * 256; break;
    case 3: result = (c % 65536) + v * 65536; break;
    default: return;
    }
    SetBrushColor(Wrap32(result));
}
