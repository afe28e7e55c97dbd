// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_icon.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace planet {

// Draws the globe as a square icon and can reduce such an icon to a small indexed palette. For the
// reduction the opaque pixels are gathered, ChoosePalette derives the colours from them, and every
// pixel is then mapped to its nearest entry, with index 0 kept for transparency.
QImage DrawGlobeIcon(const WorldMap& map, int size)
{
    // Average the map down to about two texels per pixel of the globe's
    // equator before sampling, or a small globe would come out as noise.
    const double radius = size / 2.0 - 0.5;
    // Size 32 gives a radius of 15.5 and a map 390 columns wide; the floor of 64 takes over for
    // tiny icons.
    const int mapWidth = std::max(64, int(std::ceil(4 * 3.14159 * radius * 2)));
    const GlobeView view{QPointF(size / 2.0, size / 2.0), radius, 20};
    return RenderGlobe(map.ReducedTo(mapWidth), QSize(size, size), view, 4);
}

namespace {

double Distance2(Rgb a, Rgb b)
{
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// On a tie the lowest index wins, which keeps the result repeatable.
int Nearest(const std::vector<Rgb>& palette, Rgb colour)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const double d = Distance2(palette[i], colour);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// k-means, seeded farthest-first from the darkest colour so that small but
// distinct areas (ice, desert) get colours of their own; the same on every run.
std::vector<Rgb> ChoosePalette(const std::vector<Rgb>& colours, int size)
{
    // `colours` must not be empty, as the result of min_element is dereferenced; the icon
    // therefore needs at least one opaque pixel.
    std::vector<Rgb> palette{*std::min_element(colours.begin(), colours.end(), [](Rgb a, Rgb b) {
        return a.r + a.g + a.b < b.r + b.g + b.b;
    })};
    while (int(palette.size()) < size) {
        Rgb farthest = colours[0];
        // Starting below zero means a colour is picked even when all distances are 0, so with too
        // few distinct colours the palette fills up with duplicates and the loop still ends.
        double farthestDistance = -1;
        for (Rgb c : colours) {
            const double d = Distance2(c, palette[Nearest(palette, c)]);
            if (d > farthestDistance) {
                farthestDistance = d;
                farthest = c;
            }
        }
        palette.push_back(farthest);
    }
    for (int round = 0; round < 30; ++round) {
        std::vector<Rgb> sums(size);
        std::vector<int> counts(size);
        for (Rgb c : colours) {
            const int k = Nearest(palette, c);
            sums[k] = sums[k] + c;
            ++counts[k];
        }
        // An entry that no pixel chose keeps its colour, which also avoids dividing by zero.
        for (int k = 0; k < size; ++k)
            if (counts[k])
                palette[k] = sums[k] * (1.0 / counts[k]);
    }
    return palette;
}

} // namespace

QImage ReduceToColours(const QImage& icon, int colours)
{
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    // A pixel half covered, 8 of 16 samples, has alpha 128 and counts as opaque; 7 samples give
    // 112 and it becomes transparent.
    const auto opaque = [](QRgb p) { return qAlpha(p) >= 128; };

    std::vector<Rgb> disc;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (opaque(source.pixel(x, y)))
                disc.push_back(FromQRgb(source.pixel(x, y)));
    // One colour is set aside for transparency, so 16 colours leave 15 for the globe.
    const std::vector<Rgb> palette = ChoosePalette(disc, colours - 1);

    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (Rgb c : palette)
        table.append(ToQRgb(c));
    QImage reduced(source.size(), QImage::Format_Indexed8);
    // The table has to be in place before the pixels, since setPixel on an indexed image takes an
    // index into it. Palette entry k sits at index k + 1, hence the 1 added below.
    reduced.setColorTable(table);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            reduced.setPixel(x, y, opaque(p) ? 1 + Nearest(palette, FromQRgb(p)) : 0);
        }
    return reduced;
}

} // namespace planet
