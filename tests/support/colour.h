// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The WCAG measures of colour: sRGB channels made linear, a colour's relative
// luminance, and the contrast ratio of two colours.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace testing {

// An sRGB channel, 0..255, as linear light, 0..1.
inline double LinearChannel(int Channel)
{
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(QRgb Colour)
{
    return 0.2126 * LinearChannel(qRed(Colour)) + 0.7152 * LinearChannel(qGreen(Colour))
           + 0.0722 * LinearChannel(qBlue(Colour));
}

// 1 for equal lightness up to 21 for black on white.
inline double Contrast(QRgb A, QRgb B)
{
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace testing
