// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: the globe of the planet picture on a transparent ground.

#include "planet_globe.h"

#include <QImage>

namespace planet {

// A size × size globe, the disc's edge antialiased in the alpha channel.
QImage DrawGlobeIcon(const WorldMap& map, int size);

// The icon in `colours` colours, one of them fully transparent: the classic
// small-icon form, with a hard edge where the disc covers half a pixel.
QImage ReduceToColours(const QImage& icon, int colours);

} // namespace planet
