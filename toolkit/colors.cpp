// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

namespace {

// Converts stored colour integers to QColor and back: negative values go through RoleOfSystemColor
// to the current palette, the others are unpacked byte by byte.
QPalette::ColorRole RoleOfSystemColor(int Index)
{
    switch (Index) {
    case 5: return QPalette::Base;              // window
    case 8: return QPalette::Text;              // window text
    case 13: return QPalette::Highlight;
    case 16: return QPalette::Dark;             // button shadow
    case 20: return QPalette::Light;            // button highlight
    default: return QPalette::Button;           // button face and the rest
    }
}

} // namespace

QColor ToQColor(std::int32_t Color)
{
    // clBtnShadow is 0x80000010, so it is negative and its low byte, 16, gives the palette's Dark.
    if (Color < 0)
        return QGuiApplication::palette().color(RoleOfSystemColor(Color & 0xFF));
    const auto bits = static_cast<std::uint32_t>(Color);
    // Red is lowest: 0x0000FF gives 255, 0, 0.
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

std::int32_t FromQColor(const QColor& Color)
{
    const QColor rgb = Color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace tk
