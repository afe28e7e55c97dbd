// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Earth as a sphere painted from an equirectangular world map and seen
// from far out over the equator, North Pole up (orthographic projection).

#include <QImage>
#include <QPointF>
#include <QSize>

namespace planet {

// A colour with channels 0..1, for mixing without 8-bit rounding at each step.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b);
Rgb operator*(Rgb a, double k);
Rgb Mix(Rgb from, Rgb to, double share);
Rgb FromQRgb(QRgb colour);
QRgb ToQRgb(Rgb colour, double alpha = 1);

// Longitude -180..180 degrees left to right, latitude 90..-90 top to bottom.
class WorldMap {
public:
    explicit WorldMap(const QImage& image);

    // The same map averaged down to `width` columns, so that a small globe
    // sampled from it does not alias.
    WorldMap ReducedTo(int width) const;
    int Width() const { return FImage.width(); }

    // Bilinear colour at a point of the sphere (radians).
    Rgb At(double latitude, double longitude) const;

private:
    Rgb Texel(int column, int row) const;

    QImage FImage;
};

struct GlobeView {
    QPointF centre;            // pixel (x, y) spans x..x+1 and y..y+1
    double radius = 0;         // pixels
    double centralLongitude = 0; // degrees east, the meridian facing us
};

// Each pixel gets the mean colour of the globe over it and, as alpha, the
// share of the pixel the disc covers: samplesPerAxis² samples per pixel.
QImage RenderGlobe(const WorldMap& map, QSize size, const GlobeView& view, int samplesPerAxis);

} // namespace planet
