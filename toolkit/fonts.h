// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's font: "MS Sans Serif" at 8 points (11 pixels, 13-pixel
// lines), the font the window layout was measured in. A free re-creation
// ships with Debian's fonts-wine; fontconfig skips it as a bitmap font, so it
// is loaded from its file. Without it a sans-serif font stands in, at the
// size at which the windows' texts fit their controls.

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

namespace tk {

// Where the font is loaded from: where fonts-wine puts it. Tests set
// another place, before anything loads the font, to run the program as
// without the package.
QString ProgramFontFile();
void SetProgramFontFile(const QString& Value);

// Loads the font once; false when its file is missing or unreadable.
bool LoadProgramFont();

// A text that a window must show whole on one line, and the width it has
// there. Tabs in it go to stops TabStop pixels apart.
struct TTextRoom {
    QString Text;
    int Width = 0;
    int TabStop = 0;
};

// The texts a stand-in font must fit; asked for only when it is needed.
using TTextRooms = std::function<QList<TTextRoom>()>;

// The font to use. When LoadProgramFont fails, a sans-serif font at the
// largest size, up to the designed one, at which its lines are no taller
// than the designed 13 pixels and each of MustFit's texts fits its width.
QFont ProgramFont(const TTextRooms& MustFit = {});

// On a scaled screen Qt draws a bitmap font's glyphs at their design size
// with scaled spacing wherever it lays text out itself (edits, text boxes,
// message boxes); those get a scalable sans-serif face of the same pixel
// size there. Labels and buttons enlarge the bitmap font instead. Call once
// the QApplication exists, after setting the program font.
void AdaptFontToScreen();

// The italic of a font. The bitmap font, always given in pixels, has no
// italic face and Qt cannot slant a bitmap, so it gets a scalable sans-serif
// italic a pixel smaller (that face runs wider).
QFont ItalicOf(const QFont& Base);

} // namespace tk
