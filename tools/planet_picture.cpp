// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_picture.h"

#include "planet_font.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace planet {

namespace {

const Rgb Background{7 / 255.0, 7 / 255.0, 7 / 255.0};
const Rgb Frame{64 / 255.0, 64 / 255.0, 64 / 255.0};
const Rgb CentreMark{150 / 255.0, 150 / 255.0, 150 / 255.0};
constexpr QRgb LabelInk = 0xffffffff;

// The planet: centred on pixel 220, 219, covering rows 20 to 418 and columns 21 to 419.
const GlobeView Earth{QPointF(220.5, 219.5), 199.5, 20};

// The tunnel is the body's track: 15 pixels wide around the vertical axis.
constexpr int TunnelLeft = 212;
constexpr int TunnelRight = 226;

constexpr int Axis = 219; // both axes, and the centre of the body's travel

// About 15.7 pixels (500 km) apart, the axes left out.
constexpr int GridLines[] = {15,  31,  47,  62,  78,  94,  109, 125, 141, 157, 172, 188, 204,
                             235, 251, 267, 282, 298, 314, 329, 345, 361, 376, 392, 408, 424};

struct Label {
    int row;
    const char* text;
};

// Every second grid line and the horizontal axis: the distance from the centre.
constexpr Label Labels[] = {
    {31, "6000km"},   {62, "5000km"},   {94, "4000km"},   {125, "3000km"},  {157, "2000km"},
    {188, "1000km"},  {251, "-1000km"}, {282, "-2000km"}, {314, "-3000km"}, {345, "-4000km"},
    {376, "-5000km"}, {408, "-6000km"},
};
constexpr int LabelRight = 239;     // 20 pixels right of the axis, so the text crosses the tunnel
constexpr int CentreLabelRight = 210; // "0" keeps left of the tunnel, clear of the centre mark

// Shares of white that the grid and the axis add, chosen so that over the
// background they come to grey 60 and 55; over the photograph they lighten it.
constexpr double GridLightening = 0.214;
constexpr double AxisLightening = 0.194;
constexpr double AxisEdgeLightening = 0.08;

const Rgb White{1, 1, 1};

Rgb PixelAt(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

// The picture's scale: 1 for the picture itself, 2 for its form for screens
// of twice the resolution. Everything is placed on the picture's own pixels
// (x, y), which cover the scale squared pixels of the image.
int ScaleOf(const QImage& image) { return image.width() / PictureSize; }

template <typename F>
void ForEachDevicePixel(const QImage& image, int x, int y, F f)
{
    const int s = ScaleOf(image);
    for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx)
            f(s * x + dx, s * y + dy);
}

void Lighten(QImage& image, int x, int y, double share)
{
    ForEachDevicePixel(image, x, y, [&](int px, int py) {
        image.setPixel(px, py, ToQRgb(Mix(PixelAt(image, px, py), White, share)));
    });
}

void Set(QImage& image, int x, int y, QRgb colour)
{
    ForEachDevicePixel(image, x, y, [&](int px, int py) { image.setPixel(px, py, colour); });
}

// The tunnel keeps a faint trace of the ground it cuts through.
Rgb TunnelShade(Rgb ground) { return Rgb{10 / 255.0, 10 / 255.0, 11 / 255.0} + ground * 0.055; }

// The globe is sampled afresh at the image's resolution, not enlarged.
void PaintPlanet(QImage& picture, const WorldMap& map)
{
    const int s = ScaleOf(picture);
    const GlobeView view{Earth.centre * s, Earth.radius * s, Earth.centralLongitude};
    const QImage globe = RenderGlobe(map, picture.size(), view, 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb g = globe.pixel(x, y);
            const double cover = qAlpha(g) / 255.0;
            if (cover == 0)
                continue;
            Rgb ground = FromQRgb(g);
            if (x / s >= TunnelLeft && x / s <= TunnelRight)
                ground = TunnelShade(ground);
            picture.setPixel(x, y, ToQRgb(Mix(Background, ground, cover)));
        }
}

// Dotted lines: along each line every pixel with an odd coordinate is lit.
void PaintGrid(QImage& picture)
{
    for (int line : GridLines)
        for (int along = 1; along < PictureSize; along += 2) {
            Lighten(picture, line, along, GridLightening);
            Lighten(picture, along, line, GridLightening);
        }
}

// Three pixels wide with soft edges, the whole length of the picture.
void PaintAxes(QImage& picture)
{
    for (int along = 0; along < PictureSize; ++along) {
        for (int offset : {-1, 1}) {
            Lighten(picture, Axis + offset, along, AxisEdgeLightening);
            Lighten(picture, along, Axis + offset, AxisEdgeLightening);
        }
        Lighten(picture, Axis, along, AxisLightening);
        if (along != Axis)
            Lighten(picture, along, Axis, AxisLightening);
    }
}

// A filled disc 8 pixels across on the crossing of the axes, edges
// antialiased at the image's resolution.
void PaintCentreMark(QImage& picture)
{
    const int s = ScaleOf(picture);
    const double radius = 4.0 * s;
    constexpr int n = 4;
    const double cx = (Axis + 0.5) * s;
    const double cy = (Axis + 0.5) * s;
    for (int y = (Axis - 5) * s; y < (Axis + 6) * s; ++y)
        for (int x = (Axis - 5) * s; x < (Axis + 6) * s; ++x) {
            int inside = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    inside += std::hypot(x + (i + 0.5) / n - cx, y + (j + 0.5) / n - cy) <= radius;
            if (inside)
                picture.setPixel(x, y, ToQRgb(Mix(PixelAt(picture, x, y), CentreMark, inside / double(n * n))));
        }
}

// The labels are drawn in the face of the image's scale, so that at twice the
// size they are sharp letters rather than doubled pixels.
void DrawAllLabels(QImage& image)
{
    const int s = ScaleOf(image);
    for (const Label& label : Labels)
        DrawText(image, QString::fromLatin1(label.text), LabelRight, label.row, LabelInk, s);
    DrawText(image, u"0", CentreLabelRight, Axis, LabelInk, s);
}

// A dark rim round the glyphs keeps the labels readable over desert and ice:
// strong beside a glyph's pixel, weaker at its corners. The rim is one of the
// picture's own pixels wide, so as many image pixels as the scale.
void DarkenAroundInk(QImage& picture, const QImage& ink)
{
    const int s = ScaleOf(picture);
    const auto inked = [&ink](int x, int y) {
        return x >= 0 && y >= 0 && x < ink.width() && y < ink.height() && ink.pixel(x, y) == LabelInk;
    };
    const auto beside = [&](int x, int y) {
        for (int d = 1; d <= s; ++d)
            if (inked(x - d, y) || inked(x + d, y) || inked(x, y - d) || inked(x, y + d))
                return true;
        return false;
    };
    const auto atACorner = [&](int x, int y) {
        for (int dy = 1; dy <= s; ++dy)
            for (int dx = 1; dx <= s; ++dx)
                if (inked(x - dx, y - dy) || inked(x + dx, y - dy) || inked(x - dx, y + dy) || inked(x + dx, y + dy))
                    return true;
        return false;
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (inked(x, y))
                continue;
            double keep = 1;
            if (beside(x, y))
                keep = 0.35;
            else if (atACorner(x, y))
                keep = 0.6;
            if (keep < 1)
                picture.setPixel(x, y, ToQRgb(PixelAt(picture, x, y) * keep));
        }
}

void PaintLabels(QImage& picture)
{
    QImage ink(picture.size(), QImage::Format_RGB32);
    ink.fill(Qt::black);
    DrawAllLabels(ink);
    DarkenAroundInk(picture, ink);
    DrawAllLabels(picture);
}

void PaintFrame(QImage& picture)
{
    const QRgb grey = ToQRgb(Frame);
    for (int along = 0; along < PictureSize; ++along) {
        Set(picture, along, 0, grey);
        Set(picture, along, PictureSize - 1, grey);
        Set(picture, 0, along, grey);
        Set(picture, PictureSize - 1, along, grey);
    }
}

} // namespace

QImage DrawPlanetPicture(const WorldMap& map, int scale)
{
    QImage picture(PictureSize * scale, PictureSize * scale, QImage::Format_RGB32);
    picture.fill(ToQRgb(Background));
    PaintPlanet(picture, map);
    PaintGrid(picture);
    PaintAxes(picture);
    PaintCentreMark(picture);
    PaintLabels(picture);
    PaintFrame(picture);
    return picture;
}

} // namespace planet
