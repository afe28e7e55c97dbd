#include "planet_font.h"

#include <array>
#include <string_view>

namespace planet {

namespace {

struct Glyph {
    char character;
    std::array<std::string_view, GlyphHeight> rows; // '#' is ink
};

constexpr Glyph Glyphs[] = {
    {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'-', {"....", "....", "....", "####", "....", "....", "...."}},
    {'k', {"#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
};

const Glyph& GlyphOf(QChar character)
{
    for (const Glyph& glyph : Glyphs)
        if (QChar(glyph.character) == character)
            return glyph;
    Q_ASSERT_X(false, "planet::GlyphOf", "character not in the label face");
    return Glyphs[0];
}

int GlyphWidth(const Glyph& glyph) { return int(glyph.rows[0].size()); }

} // namespace

int TextWidth(QStringView text)
{
    int width = 0;
    for (QChar c : text)
        width += GlyphWidth(GlyphOf(c)) + 1;
    return text.isEmpty() ? 0 : width - 1;
}

void DrawText(QImage& image, QStringView text, int rightColumn, int middleRow, QRgb colour)
{
    int left = rightColumn - TextWidth(text) + 1;
    const int top = middleRow - GlyphHeight / 2;
    for (QChar c : text) {
        const Glyph& glyph = GlyphOf(c);
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < GlyphWidth(glyph); ++column)
                if (glyph.rows[row][column] == '#')
                    image.setPixel(left + column, top + row, colour);
        left += GlyphWidth(glyph) + 1;
    }
}

} // namespace planet
