// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_globe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace planet {

// Turns a flat world map into a shaded picture of a globe. RenderGlobe takes a grid of samples in
// each pixel; SampleGlobe projects each one back onto the sphere to get a latitude and longitude,
// WorldMap::At blends the four nearest texels there, and Shade adjusts the result. Colours stay in
// floating point along the whole way and are rounded to 8 bits only when the pixel is written.
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb Mix(Rgb from, Rgb to, double share) { return from * (1 - share) + to * share; }

Rgb FromQRgb(QRgb colour)
{
    return {qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0};
}

QRgb ToQRgb(Rgb colour, double alpha)
{
    // Clamping comes before rounding because qRgba keeps just the low 8 bits of a channel: 256
    // would wrap to 0.
    const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return qRgba(byte(colour.r), byte(colour.g), byte(colour.b), byte(alpha));
}

// Texel reads scan lines as QRgb, which needs this 32-bit format whatever the file held.
WorldMap::WorldMap(const QImage& image) : FImage(image.convertToFormat(QImage::Format_RGB32)) {}

WorldMap WorldMap::ReducedTo(int width) const
{
    // A map is never enlarged; one already this narrow is returned as it is.
    if (width >= FImage.width())
        return *this;
    return WorldMap(FImage.scaled(width, width / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Rgb WorldMap::Texel(int column, int row) const
{
    const int w = FImage.width();
    // The remainder of a negative number is negative in C++, so w is added and the remainder taken
    // again: column -1 becomes w - 1.
    column = ((column % w) + w) % w; // the map wraps round in longitude
    row = std::clamp(row, 0, FImage.height() - 1);
    return FromQRgb(reinterpret_cast<const QRgb*>(FImage.constScanLine(row))[column]);
}

Rgb WorldMap::At(double latitude, double longitude) const
{
    using std::numbers::pi;
    // Texel centres sit at half-texel offsets from the map's edges.
    const double u = (longitude + pi) / (2 * pi) * FImage.width() - 0.5;
    const double v = (pi / 2 - latitude) / pi * FImage.height() - 0.5;
    // floor, not a plain cast, so that positions left of the first texel centre go to column -1.
    // On a map 360 wide, longitude 0 gives u = 179.5, an even mix of columns 179 and 180.
    const int c = int(std::floor(u));
    const int r = int(std::floor(v));
    const double fu = u - c;
    const double fv = v - r;
    const Rgb top = Mix(Texel(c, r), Texel(c + 1, r), fu);
    const Rgb bottom = Mix(Texel(c, r + 1), Texel(c + 1, r + 1), fu);
    return Mix(top, bottom, fv);
}

namespace {

// Slight limb darkening and a trace of blue air towards the rim give the
// flat map a round look; `facing` is the cosine between the surface normal
// and the line of sight.
Rgb Shade(Rgb surface, double facing)
{
    // Facing us (1) the surface keeps its colour; at the rim (0) it drops to 0.62 of it and takes
    // 45% air.
    const Rgb air{0.36, 0.55, 0.92};
    const Rgb darkened = surface * (0.62 + 0.38 * std::sqrt(facing));
    return Mix(darkened, air, 0.45 * std::pow(1 - facing, 4));
}

struct Sample {
    bool onDisc = false;
    Rgb colour;
};

Sample SampleGlobe(const WorldMap& map, const GlobeView& view, double x, double y)
{
    const double nx = (x - view.centre.x()) / view.radius;
    const double ny = (view.centre.y() - y) / view.radius;
    const double rr = nx * nx + ny * ny;
    // Also keeps the square root below from a negative argument.
    if (rr > 1)
        return {};
    const double facing = std::sqrt(1 - rr);
    // On the unit sphere ny is the sine of the latitude. The longitude may pass 180 degrees, which
    // Texel wraps.
    const double latitude = std::asin(ny);
    const double longitude = view.centralLongitude * std::numbers::pi / 180 + std::atan2(nx, facing);
    return {true, Shade(map.At(latitude, longitude), facing)};
}

} // namespace

QImage RenderGlobe(const WorldMap& map, QSize size, const GlobeView& view, int samplesPerAxis)
{
    QImage image(size, QImage::Format_ARGB32);
    const int n = samplesPerAxis;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            Rgb sum;
            int inside = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const Sample s = SampleGlobe(map, view, x + (i + 0.5) / n, y + (j + 0.5) / n);
                    if (s.onDisc) {
                        sum = sum + s.colour;
                        ++inside;
                    }
                }
            // The mean is over the samples on the disc only, so edge colours are not darkened;
            // coverage goes into alpha alone. With 4 of 16 inside, alpha is 64.
            line[x] = inside ? ToQRgb(sum * (1.0 / inside), double(inside) / (n * n)) : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace planet
