// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour values as the program stores them: a signed 32-bit integer with red
// in the low byte, green in the second and blue in the third. Negative values
// refer to a system colour (its index in the low byte); they are resolved
// against the application palette when a colour is drawn.
//
// QColor stores neither form: the stored settings and the plot write colours
// as these integers, and a system colour follows the palette when it is drawn.

#include <QColor>
#include <cstdint>

namespace tk {

constexpr std::int32_t clBlack = 0x000000;
constexpr std::int32_t clRed = 0x0000FF;
constexpr std::int32_t clWhite = 0xFFFFFF;

// System colour references: the high bit set, the system colour's index below.
constexpr std::int32_t SystemColor(int Index)
{
    return static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(Index));
}
constexpr std::int32_t clWindow = SystemColor(5);
constexpr std::int32_t clWindowText = SystemColor(8);
constexpr std::int32_t clHighlight = SystemColor(13);
constexpr std::int32_t clBtnFace = SystemColor(15);
constexpr std::int32_t clBtnShadow = SystemColor(16);
constexpr std::int32_t clBtnHighlight = SystemColor(20);

// The colour to paint with; a system colour comes from the application
// palette (an index not named above gives the button face).
QColor ToQColor(std::int32_t Color);

// The stored form of an opaque colour (alpha is dropped).
std::int32_t FromQColor(const QColor& Color);

} // namespace tk
