// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a picture the program drew carries a given text where it should.

#include <QImage>
#include <QPoint>
#include <QString>

namespace testing {

// True when the picture shows Text with its cell's top-left at At, as a
// canvas writes it: every pixel the text blackens on white, within the
// picture, is black there too, and there is at least one such pixel.
bool ShowsText(const QImage& Picture, QPoint At, const QString& Text);

} // namespace testing
