// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture kept as the very pixels a QImage holds, so that the program shows
// it straight from its resources, without decoding it first.
//
// The layout, all numbers 32-bit little-endian:
//   bytes 0..3    the tag "RAWP"
//   bytes 4..15   width, height, QImage::Format_RGB32
//   from byte 16  the rows, top first, 4 * width bytes each, every pixel one
//                 0xffRRGGBB word
// QImage needs its rows on 4-byte boundaries. rcc puts each file after a
// 4-byte length, and raw pictures, whose sizes are all multiples of 4, have
// an uncompressed resource of their own (resources/CMakeLists.txt): from the
// start of rcc's data array, which the x86-64 ABI puts on 16 bytes, every
// picture's rows stay aligned. Where they do not, RawPicture copies them.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace tk {

inline constexpr qsizetype RawPictureHeaderSize = 16;

// True when the bytes begin with a raw picture's tag, well formed or not.
bool IsRawPicture(QByteArrayView Data);

// The picture over the bytes themselves, which must then outlive it; a copy
// where its rows are not on 4-byte boundaries or the machine is big-endian.
// A null image when the bytes are not a whole, well-formed raw picture.
QImage RawPicture(QByteArrayView Data);

// The bytes of a picture in that layout.
QByteArray RawPictureBytes(const QImage& Picture);

} // namespace tk
