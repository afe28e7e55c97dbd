#pragma once
// The program's font: "MS Sans Serif" at 8 points (11 pixels, 13-pixel
// lines), the font the window layout was measured in. A free re-creation
// ships with Debian's fonts-wine; fontconfig skips it as a bitmap font, so it
// is loaded from its file. Without it a sans-serif font of the same pixel
// size stands in.

#include <QFont>
#include <QString>

namespace tk {

// Where fonts-wine puts the font.
QString ProgramFontFile();

// Loads the font once; false when its file is missing or unreadable.
bool LoadProgramFont();

// The font to use (the fallback when LoadProgramFont failed).
QFont ProgramFont();

// On a scaled screen Qt draws a bitmap font's glyphs at their design size
// with scaled spacing wherever it lays text out itself (edits, text boxes,
// message boxes); those get a scalable sans-serif face of the same pixel
// size there. Labels and buttons enlarge the bitmap font instead. Call once
// the QApplication exists, after setting the program font.
void AdaptFontToScreen();

// The italic of a font. The bitmap font has no italic face and Qt cannot
// slant a bitmap, so it gets a scalable sans-serif italic a pixel smaller
// (that face runs wider).
QFont ItalicOf(const QFont& Base);

} // namespace tk
