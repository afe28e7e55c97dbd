// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the raw form of a picture (toolkit/raw_picture.h), which the
// program shows without decoding.

#include <QImage>
#include <QString>

namespace planet {

// The raw form's name beside a picture: "planet.png" -> "planet.rgb32".
QString RawPicturePath(const QString& picturePath);

// False, and says so, when the file cannot be written.
bool SaveRawPicture(const QImage& picture, const QString& path);

} // namespace planet
