// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two small bitmap faces for the distance labels of the planet picture: the
// digits, the minus sign, 'k' and 'm', 7 pixels high for the picture and 14
// for its twice-as-large form, where the strokes are drawn finer rather than
// repeated. Drawn pixel by pixel so the picture comes out the same whatever
// fonts the machine has.

#include <QImage>
#include <QStringView>

namespace planet {

constexpr int GlyphHeight = 7; // in the picture's own pixels, at either size

// Width in the picture's own pixels of `text` as DrawText sets it, one blank
// column between glyphs. The large face is exactly twice as wide.
int TextWidth(QStringView text);

// Sets the glyphs' pixels to `colour`: the last glyph's rightmost column is
// `rightColumn` and the glyphs' middle row is `middleRow`, both in the
// picture's own pixels; `scale` 2 draws the large face into an image twice
// the size, over the same place.
void DrawText(QImage& image, QStringView text, int rightColumn, int middleRow, QRgb colour, int scale = 1);

} // namespace planet
