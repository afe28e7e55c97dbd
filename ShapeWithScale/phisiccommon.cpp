// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeWithScale/phisiccommon.h"

#include "toolkit/errors.h"
#include "toolkit/rounding.h"

#include <cstdint>

TPhisicCommon::TPhisicCommon(QWidget* Parent)
    : TShapeWithScale(Parent)
{
}

int TPhisicCommon::ScreenXForX(double Value) const
{
    const double pixels = tk::Divide(Value, ScaleX());
    return tk::Trunc32(FScreenXRight ? FScreenX0 + pixels : FScreenX0 - pixels);
}

int TPhisicCommon::ScreenYForY(double Value) const
{
    // Rows grow downwards, so "up" subtracts.
    const double pixels = tk::Divide(Value, ScaleY());
    return tk::Trunc32(FScreenYUp ? FScreenY0 - pixels : FScreenY0 + pixels);
}

int TPhisicCommon::TopForY(double Value) const
{
    return TopForScreenY(ScreenYForY(Value));
}

void TPhisicCommon::SetX(double Value)
{
    FMotion.SetX(Value);
    SetScreenX(ScreenXForX(Value));
}

void TPhisicCommon::SetY(double Value)
{
    // The value stays even when the shape cannot be placed for it.
    FMotion.SetY(Value);
    SetTop(TopForY(Value));
}

void TPhisicCommon::PlaceAtY(double Value, int Top)
{
    FMotion.SetY(Value);
    SetTop(Top);
}

void TPhisicCommon::UpdateFromScreen()
{
    // Pixel differences are whole numbers; only then is the scale applied.
    const std::int64_t dx = FScreenXRight ? std::int64_t(ScreenX()) - FScreenX0
                                          : std::int64_t(FScreenX0) - ScreenX();
    const std::int64_t dy = FScreenYUp ? std::int64_t(FScreenY0) - ScreenY()
                                       : std::int64_t(ScreenY()) - FScreenY0;
    FMotion.SetX(tk::CheckFinite(double(dx) * ScaleX()));
    FMotion.SetY(tk::CheckFinite(double(dy) * ScaleY()));
}
