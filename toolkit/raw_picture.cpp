// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/raw_picture.h"

#include <QtEndian>
#include <cstring>

namespace tk {

namespace {

constexpr char Tag[4] = {'R', 'A', 'W', 'P'};
// Beyond this a side is no picture of ours.
constexpr quint32 LargestSide = 32768;

quint32 WordAt(QByteArrayView Data, qsizetype Offset)
{
    return qFromLittleEndian<quint32>(Data.data() + Offset);
}

void AppendWord(QByteArray& Bytes, quint32 Value)
{
    char word[4];
    qToLittleEndian(Value, word);
    Bytes.append(word, 4);
}

bool OnWordBoundary(const void* Pointer)
{
    return reinterpret_cast<quintptr>(Pointer) % alignof(quint32) == 0;
}

// The fallback: the rows copied into the image's own memory, each pixel read
// as the little-endian word it is stored as.
QImage CopiedPicture(const uchar* Pixels, int Width, int Height)
{
    QImage copy(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < Width; ++x)
            line[x] = qFromLittleEndian<quint32>(Pixels + (qsizetype(y) * Width + x) * 4);
    }
    return copy;
}

} // namespace

bool IsRawPicture(QByteArrayView Data)
{
    return Data.size() >= qsizetype(sizeof Tag) && std::memcmp(Data.data(), Tag, sizeof Tag) == 0;
}

QImage RawPicture(QByteArrayView Data)
{
    if (!IsRawPicture(Data) || Data.size() < RawPictureHeaderSize)
        return {};
    const quint32 width = WordAt(Data, 4);
    const quint32 height = WordAt(Data, 8);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide
        || WordAt(Data, 12) != QImage::Format_RGB32)
        return {};
    // Counted in 64 bits, which no side up to LargestSide can overflow, also
    // where qsizetype has 32.
    const qint64 bytesPerLine = qint64(width) * 4;
    if (qint64(Data.size()) != RawPictureHeaderSize + bytesPerLine * height)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(Data.data()) + RawPictureHeaderSize;
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || !OnWordBoundary(pixels))
        return CopiedPicture(pixels, int(width), int(height));
    // Read-only: Qt copies the pixels on the first write, never into the bytes.
    return QImage(pixels, int(width), int(height), qsizetype(bytesPerLine), QImage::Format_RGB32);
}

QByteArray RawPictureBytes(const QImage& Picture)
{
    const QImage rgb = Picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(Tag, sizeof Tag);
    AppendWord(bytes, quint32(rgb.width()));
    AppendWord(bytes, quint32(rgb.height()));
    AppendWord(bytes, quint32(QImage::Format_RGB32));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            AppendWord(bytes, line[x]);
    }
    return bytes;
}

} // namespace tk
