#pragma once
// A small bitmap face, 7 pixels high, for the distance labels of the planet
// picture: the digits, the minus sign, 'k' and 'm'. Drawn pixel by pixel so
// the picture comes out the same whatever fonts the machine has.

#include <QImage>
#include <QStringView>

namespace planet {

constexpr int GlyphHeight = 7;

// Width in pixels of `text` as DrawText sets it, one blank column between glyphs.
int TextWidth(QStringView text);

// Sets the glyphs' pixels to `colour`: the last glyph's rightmost column is
// `rightColumn` and the glyphs' middle row is `middleRow`.
void DrawText(QImage& image, QStringView text, int rightColumn, int middleRow, QRgb colour);

} // namespace planet
