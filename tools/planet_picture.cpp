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

void Lighten(QImage& image, int x, int y, double share)
{
    image.setPixel(x, y, ToQRgb(Mix(PixelAt(image, x, y), White, share)));
}

// The tunnel keeps a faint trace of the ground it cuts through.
Rgb TunnelShade(Rgb ground) { return Rgb{10 / 255.0, 10 / 255.0, 11 / 255.0} + ground * 0.055; }

void PaintPlanet(QImage& picture, const WorldMap& map)
{
    const QImage globe = RenderGlobe(map, picture.size(), Earth, 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb g = globe.pixel(x, y);
            const double cover = qAlpha(g) / 255.0;
            if (cover == 0)
                continue;
            Rgb ground = FromQRgb(g);
            if (x >= TunnelLeft && x <= TunnelRight)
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

// A filled disc 8 pixels across on the crossing of the axes, edges antialiased.
void PaintCentreMark(QImage& picture)
{
    constexpr double radius = 4;
    constexpr int n = 4;
    const double cx = Axis + 0.5;
    const double cy = Axis + 0.5;
    for (int y = Axis - 5; y <= Axis + 5; ++y)
        for (int x = Axis - 5; x <= Axis + 5; ++x) {
            int inside = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    inside += std::hypot(x + (i + 0.5) / n - cx, y + (j + 0.5) / n - cy) <= radius;
            if (inside)
                picture.setPixel(x, y, ToQRgb(Mix(PixelAt(picture, x, y), CentreMark, inside / double(n * n))));
        }
}

void DrawAllLabels(QImage& image)
{
    for (const Label& label : Labels)
        DrawText(image, QString::fromLatin1(label.text), LabelRight, label.row, LabelInk);
    DrawText(image, u"0", CentreLabelRight, Axis, LabelInk);
}

// A dark rim round the glyphs keeps the labels readable over desert and ice:
// strong beside a glyph's pixel, weaker at its corners.
void DarkenAroundInk(QImage& picture, const QImage& ink)
{
    const auto inked = [&ink](int x, int y) {
        return x >= 0 && y >= 0 && x < ink.width() && y < ink.height() && ink.pixel(x, y) == LabelInk;
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (inked(x, y))
                continue;
            double keep = 1;
            if (inked(x - 1, y) || inked(x + 1, y) || inked(x, y - 1) || inked(x, y + 1))
                keep = 0.35;
            else if (inked(x - 1, y - 1) || inked(x + 1, y - 1) || inked(x - 1, y + 1) || inked(x + 1, y + 1))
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
        picture.setPixel(along, 0, grey);
        picture.setPixel(along, PictureSize - 1, grey);
        picture.setPixel(0, along, grey);
        picture.setPixel(PictureSize - 1, along, grey);
    }
}

} // namespace

QImage DrawPlanetPicture(const WorldMap& map)
{
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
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
