// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/picture_text.h"

#include "toolkit/image.h"

#include <QColor>

namespace testing {

// Draws the text alone on a canvas of the picture's size and tests the picture only where that
// drawing is fully black, so grey edge pixels and other ink in the picture do not matter.
bool ShowsText(const QImage& Picture, QPoint At, const QString& Text)
{
    tk::TImage alone;
    alone.resize(Picture.size());
    alone.Canvas()->TextOut(At.x(), At.y(), Text);
    const QImage& expected = alone.Picture();
    int inked = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qGray(expected.pixel(x, y)) == 0) {
                ++inked;
                if (qGray(Picture.pixel(x, y)) != 0)
                    return false;
            }
    return inked > 0;
}

} // namespace testing
