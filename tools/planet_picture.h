// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's planet picture: the Earth in a dark frame, cut by the
// tunnel from pole to pole, with a dotted grid, the axes, a centre mark and
// the distance scale along the tunnel. The body moves over it at 32 000 m per
// pixel, so the tunnel is exactly the body's width and the labels sit at
// 1000 km steps of that scale.

#include "planet_globe.h"

#include <QImage>

namespace planet {

constexpr int PictureSize = 440;

// `scale` 2 draws the picture for screens of twice the resolution: 880 × 880,
// each of the picture's pixels covering 2 × 2, with the same grid, axes,
// marks and tunnel on the same places, and the globe and the labels drawn at
// the finer resolution.
QImage DrawPlanetPicture(const WorldMap& map, int scale = 1);

} // namespace planet
