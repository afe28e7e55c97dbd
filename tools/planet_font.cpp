// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_font.h"

#include <array>
#include <iterator>
#include <string_view>

namespace planet {

namespace {

// Sets short labels into an image by copying the ink of glyphs held as tables of strings. A label
// is always measured with the small face, whatever the scale: TextWidth adds up the glyph widths,
// DrawText derives the top-left corner from that, and Draw looks up each character and sets its
// ink, moving right as it goes. For the large face the corner is simply doubled, which holds only
// while both faces keep the same proportions, so that is checked at compile time. A character must
// be in the tables to be set, and pixels without ink are left untouched.
template <int Height>
struct Glyph {
    char character;
    std::array<std::string_view, Height> rows; // '#' is ink
};

using SmallGlyph = Glyph<GlyphHeight>;
using LargeGlyph = Glyph<2 * GlyphHeight>;

// Widths vary by glyph: '-' and 'k' take 4 columns, the others 5. Within a glyph all rows must be
// equally wide, since the width is read from the first row and then used to index every row. A new
// character has to go into both faces at the same position.
constexpr SmallGlyph SmallFace[] = {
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

// The same letters twice as large, with two-pixel strokes whose curves and
// slants take half steps: on a screen of twice the resolution they read as
// crisply as the small face does on an ordinary one.
constexpr LargeGlyph LargeFace[] = {
    {'0', {"..######..", ".########.", "###....###", "##......##", "##......##", "##......##", "##......##",
           "##......##", "##......##", "##......##", "##......##", "###....###", ".########.", "..######.."}},
    {'1', {"....##....", "...###....", "..####....", "....##....", "....##....", "....##....", "....##....",
           "....##....", "....##....", "....##....", "....##....", "....##....", "..######..", "..######.."}},
    {'2', {"..######..", ".########.", "###....###", "##......##", "........##", ".......###", "......###.",
           ".....###..", "....###...", "...###....", "..###.....", ".###......", "##########", "##########"}},
    {'3', {"..######..", ".########.", "###....###", "##......##", "........##", ".......###", "....#####.",
           "....#####.", ".......###", "........##", "##......##", "###....###", ".########.", "..######.."}},
    {'4', {"......##..", ".....###..", "....####..", "...#####..", "..###.##..", ".###..##..", "###...##..",
           "##....##..", "##########", "##########", "......##..", "......##..", "......##..", "......##.."}},
    {'5', {"##########", "##########", "##........", "##........", "########..", "#########.", ".......###",
           "........##", "........##", "........##", "##......##", "###....###", ".########.", "..######.."}},
    {'6', {"....####..", "...#####..", "..###.....", ".###......", "###.......", "##........", "########..",
           "#########.", "###....###", "##......##", "##......##", "###....###", ".########.", "..######.."}},
    {'7', {"##########", "##########", "........##", ".......###", "......###.", ".....###..", "....###...",
           "...###....", "..###.....", "..##......", "..##......", "..##......", "..##......", "..##......"}},
    {'8', {"..######..", ".########.", "###....###", "##......##", "##......##", "###....###", ".########.",
           ".########.", "###....###", "##......##", "##......##", "###....###", ".########.", "..######.."}},
    {'9', {"..######..", ".########.", "###....###", "##......##", "##......##", "###....###", ".#########",
           "..########", "........##", ".......###", "......###.", ".....###..", "..#####...", "..####...."}},
    {'-', {"........", "........", "........", "........", "........", "........", "########",
           "########", "........", "........", "........", "........", "........", "........"}},
    {'k', {"##......", "##......", "##......", "##......", "##....##", "##...###", "##..###.",
           "##.###..", "#####...", "#####...", "##.###..", "##..###.", "##...###", "##....##"}},
    {'m', {"..........", "..........", "..........", "..........", "####.###..", "##########", "##..##..##",
           "##..##..##", "##..##..##", "##..##..##", "##..##..##", "##..##..##", "##..##..##", "##..##..##"}},
};

// Each large glyph is a small one at twice the width, so that a label of
// either face covers the same part of the picture.
consteval bool FacesMatch()
{
    // Comes first so that the loop below can index both faces with the same i without running past
    // the shorter one.
    if (std::size(SmallFace) != std::size(LargeFace))
        return false;
    for (std::size_t i = 0; i < std::size(SmallFace); ++i) {
        if (SmallFace[i].character != LargeFace[i].character)
            return false;
        // Every large row is measured, not just the first, because Draw indexes each of them up to
        // the first row's width.
        for (std::string_view row : LargeFace[i].rows)
            if (row.size() != 2 * SmallFace[i].rows[0].size())
                return false;
    }
    return true;
}
// A mismatch between the faces stops the build, so no check is needed at run time.
static_assert(FacesMatch());

// The result refers into the face itself, which has static storage here, so it stays valid after
// the call. Taking the array by reference lets Height and Count be deduced from the face passed
// in.
template <int Height, std::size_t Count>
const Glyph<Height>& GlyphOf(const Glyph<Height> (&face)[Count], QChar character)
{
    for (const Glyph<Height>& glyph : face)
        if (QChar(glyph.character) == character)
            return glyph;
    // Q_ASSERT_X does nothing in a build with QT_NO_DEBUG. There an unknown character falls
    // through to the first glyph, '0', so a label with a new character needs its glyph added
    // first.
    Q_ASSERT_X(false, "planet::GlyphOf", "character not in the label face");
    return face[0];
}

template <int Height>
int GlyphWidth(const Glyph<Height>& glyph)
{
    return int(glyph.rows[0].size());
}

// Sets the ink of `text` in device pixels: `left` and `top` are the first
// glyph's top-left corner, `gap` the blank columns between glyphs.
template <int Height, std::size_t Count>
void Draw(QImage& image, const Glyph<Height> (&face)[Count], QStringView text, int left, int top, int gap, QRgb colour)
{
    // `left` is a by-value copy used as the pen position. After each glyph it moves on by that
    // glyph's own width plus the gap, so narrow glyphs are not padded to a common cell.
    for (QChar c : text) {
        const Glyph<Height>& glyph = GlyphOf(face, c);
        for (int row = 0; row < Height; ++row)
            for (int column = 0; column < GlyphWidth(glyph); ++column)
                if (glyph.rows[row][column] == '#')
                    image.setPixel(left + column, top + row, colour);
        left += GlyphWidth(glyph) + gap;
    }
}

} // namespace

int TextWidth(QStringView text)
{
    // Each glyph is counted with one blank column after it, and the last blank is taken off at the
    // end. "-1000km" has 33 columns of glyphs and 7 blanks, 40 in all, which gives 39. Empty text
    // is handled apart, as it would otherwise come out as -1.
    int width = 0;
    for (QChar c : text)
        width += GlyphWidth(GlyphOf(SmallFace, c)) + 1;
    return text.isEmpty() ? 0 : width - 1;
}

void DrawText(QImage& image, QStringView text, int rightColumn, int middleRow, QRgb colour, int scale)
{
    // Both ends are inclusive, hence the + 1: a 39-column label ending at column 239 starts at
    // 201. GlyphHeight / 2 is 3, so middle row 219 gives rows 216 to 222.
    const int left = rightColumn - TextWidth(text) + 1;
    const int top = middleRow - GlyphHeight / 2;
    // Doubling the corner and the gap keeps the large label on the same place: the 39 columns from
    // 201 to 239 become the 78 image columns from 402 to 479.
    if (scale == 2)
        Draw(image, LargeFace, text, 2 * left, 2 * top, 2, colour);
    else
        Draw(image, SmallFace, text, left, top, 1, colour);
}

} // namespace planet
