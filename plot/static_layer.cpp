// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/static_layer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// X × A / 255 on each of a pixel's four bytes, rounded as the painter
// rounds it.
quint32 ByteMul(quint32 X, quint32 A)
{
    constexpr quint64 Lanes = 0x00ff00ff00ff00ffULL;
    quint64 t = ((quint64(X) | (quint64(X) << 24)) & Lanes) * A;
    t = ((t + ((t >> 8) & Lanes) + 0x0080008000800080ULL) >> 8) & Lanes;
    return quint32(t) | quint32(t >> 24);
}

bool Pixels32(QImage::Format Format)
{
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32_Premultiplied;
}

// The image the painter paints on and where the widget's origin lies on
// it, when parts can be written straight into it: a raster of whole
// device pixels to a pixel, moved without turning or scaling otherwise,
// with nothing between (a clip, opacity, another way to compose).
QImage* StraightRaster(QPainter& Painter, int Ratio, QPoint& Origin)
{
    QPaintEngine* engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    // A shared image would be copied at the first write, away from where
    // the painter paints.
    if (!Pixels32(image->format()) || !image->isDetached())
        return nullptr;
    if (Painter.hasClipping() || Painter.opacity() != 1.0
        || Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QTransform t = Painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != Ratio || t.m22() != Ratio || t.dx() != std::round(t.dx())
        || t.dy() != std::round(t.dy()))
        return nullptr;
    Origin = QPoint(int(t.dx()), int(t.dy()));
    return image;
}

// One row of a premultiplied sprite over a row of To, as the painter
// composes them: the sprite's pixel plus what its transparency leaves of
// the one beneath.
void BlendRow(quint32* To, const quint32* From, int Count)
{
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, the painter's own arithmetic.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xff000000U));
    const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i highBytes = _mm_set1_epi32(int(0xff00ff00U));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    for (; x + 4 <= Count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff)
            continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), alphas)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(To + x), s);
            continue;
        }
        __m128i left = _mm_srli_epi32(s, 24);
        left = _mm_sub_epi16(full, _mm_or_si128(left, _mm_slli_epi32(left, 16)));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(To + x));
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), left);
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, lowBytes), left);
        ag = _mm_and_si128(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), highBytes);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(To + x), _mm_add_epi8(s, _mm_or_si128(ag, rb)));
    }
#endif
    for (; x < Count; ++x) {
        const quint32 s = From[x];
        if (s >= 0xff000000U)
            To[x] = s;
        else if (s != 0)
            To[x] = s + ByteMul(To[x], 255 - (s >> 24));
    }
}

} // namespace

void TStaticLayer::Prepare(const QWidget& Widget, const std::function<void(QPainter&)>& Draw)
{
    const qreal ratio = Widget.devicePixelRatioF();
    if (FValid && FPicture.size() == Widget.size() * ratio)
        return;
    FPicture = QPixmap(Widget.size() * ratio);
    FPicture.setDevicePixelRatio(ratio);
    QPainter picture(&FPicture);
    Draw(picture);
    picture.end();
    FImage = FPicture.toImage();
    FValid = true;
}

bool TStaticLayer::Writable(const QWidget& Widget, const QList<TStamp>& Stamps) const
{
    // Whole device pixels to a pixel, so that each part lies on both
    // rasters; the picture's pixels all opaque, so that a copy is what
    // the painter would compose.
    const qreal ratio = Widget.devicePixelRatioF();
    return ratio == std::round(ratio) && FImage.format() == QImage::Format_RGB32
           && std::all_of(Stamps.begin(), Stamps.end(),
                          [](const TStamp& S) { return S.Sprite.format() == QImage::Format_ARGB32_Premultiplied; });
}

void TStaticLayer::Write(QImage& Into, QPoint Origin, int Ratio, const QRect& Part, const QList<TStamp>& Stamps) const
{
    const QRect to = QRect(Part.topLeft() * Ratio, Part.size() * Ratio).translated(Origin) & Into.rect();
    if (to.isEmpty())
        return;
    uchar* pixels = Into.bits();
    const qsizetype toLine = Into.bytesPerLine();
    const qsizetype fromLine = FImage.bytesPerLine();
    const uchar* from = FImage.constBits() + (to.top() - Origin.y()) * fromLine + qsizetype(to.left() - Origin.x()) * 4;
    uchar* into = pixels + to.top() * toLine + qsizetype(to.left()) * 4;
    for (int y = 0; y < to.height(); ++y)
        std::memcpy(into + y * toLine, from + y * fromLine, std::size_t(to.width()) * 4);
    for (const TStamp& stamp : Stamps) {
        const QPoint at =
            QPoint(int(std::lround(stamp.Place.x() * Ratio)), int(std::lround(stamp.Place.y() * Ratio))) + Origin;
        QRect meets = to & QRect(at, stamp.Sprite.size());
        if (!stamp.Within.isEmpty()) {
            // A painter's clip: its corners rounded to the raster.
            const auto corner = [&](QPointF P) {
                return QPoint(int(std::floor(P.x() * Ratio + 0.5)), int(std::floor(P.y() * Ratio + 0.5))) + Origin;
            };
            meets &= QRect(corner(stamp.Within.topLeft()), corner(stamp.Within.bottomRight())).adjusted(0, 0, -1, -1);
        }
        if (meets.isEmpty())
            continue;
        const qsizetype spriteLine = stamp.Sprite.bytesPerLine();
        const uchar* sprite =
            stamp.Sprite.constBits() + (meets.top() - at.y()) * spriteLine + qsizetype(meets.left() - at.x()) * 4;
        uchar* under = pixels + meets.top() * toLine + qsizetype(meets.left()) * 4;
        for (int y = 0; y < meets.height(); ++y)
            BlendRow(reinterpret_cast<quint32*>(under + y * toLine),
                     reinterpret_cast<const quint32*>(sprite + y * spriteLine), meets.width());
    }
}

bool TStaticLayer::PaintStraight(const QWidget& Widget, QPaintDevice* Device, QPoint Offset, const QRegion& Region,
                                 const QList<TStamp>& Stamps, const std::function<bool(const QRect&)>& Plain) const
{
    const qreal ratio = Widget.devicePixelRatioF();
    if (!FValid || FPicture.size() != Widget.size() * ratio || !Writable(Widget, Stamps) || !Device
        || Device->devType() != QInternal::Image)
        return false;
    auto* image = static_cast<QImage*>(Device);
    // A shared image would be copied at the first write.
    if (!Pixels32(image->format()) || !image->isDetached() || image->devicePixelRatio() != ratio)
        return false;
    for (const QRect& part : Region)
        if (!Plain(part))
            return false;
    const int whole = int(ratio);
    for (const QRect& part : Region)
        Write(*image, -Offset * whole, whole, part, Stamps);
    return true;
}

void TStaticLayer::Paint(QPainter& Painter, const QWidget& Widget, const QRegion& Region,
                         const std::function<void(QPainter&)>& Draw, const QList<TStamp>& Stamps,
                         const std::function<bool(const QRect&)>& Plain,
                         const std::function<void(QPainter&, const QRect&)>& Moving)
{
    Prepare(Widget, Draw);
    const qreal ratio = Widget.devicePixelRatioF();
    const int whole = int(ratio);
    QPoint origin;
    QImage* straight = Writable(Widget, Stamps) ? StraightRaster(Painter, whole, origin) : nullptr;
    // A region of one rectangle is the painter's own clip already.
    const bool one = Region.rectCount() == 1;
    for (const QRect& part : Region) {
        if (straight && Plain(part)) {
            Write(*straight, origin, whole, part, Stamps);
            continue;
        }
        if (!one)
            Painter.setClipRect(part);
        Painter.drawPixmap(part, FPicture, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
        Moving(Painter, part);
    }
}
