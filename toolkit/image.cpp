// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/colors.h"
#include "toolkit/raw_picture.h"
#include "toolkit/shape.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tk {

namespace {

// Point sizes are turned into pixels at the 96 dots per inch the stored
// layouts were designed for.
int PixelHeightOf(const QFont& Font)
{
    if (Font.pixelSize() > 0)
        return Font.pixelSize();
    return static_cast<int>(std::lround(Font.pointSizeF() * 96.0 / 72.0));
}

// Qt's name for a picture's form at twice the resolution: "name@2x.ext",
// with the picture's own extension unless another is given.
QString AtTwiceTheResolution(const QString& Path, const QString& Extension = {})
{
    const qsizetype dot = Path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    const qsizetype stemEnd = dot > slash ? dot : Path.size();
    const QString extension = Extension.isEmpty() ? Path.mid(stemEnd) : Extension;
    return Path.left(stemEnd) + QStringLiteral("@2x") + extension;
}

// The bytes of a resource as the program holds them: the file itself when
// rcc stored it uncompressed, as raw pictures are.
QByteArrayView StoredBytes(const QResource& Resource)
{
    if (!Resource.isValid())
        return {};
    return QByteArrayView(Resource.data(), Resource.size());
}

} // namespace

// ---------------------------------------------------------------- TFont

TFont::TFont()
    : FFont(QGuiApplication::font())
{
    const int pixels = PixelHeightOf(FFont);
    FFont.setPixelSize(pixels);
    FHeight = -pixels;
}

QFont TFont::QtFont() const
{
    QFont font = FFont;
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// -------------------------------------------------------------- TCanvas

TCanvas::TCanvas(TImage& Owner)
    : FOwner(Owner)
{
}

QImage& TCanvas::Bitmap()
{
    FOwner.Canvas(); // gives a picture without a bitmap its white one
    // What is drawn now is not in the picture's "@2x" form.
    FOwner.FDetailedPath.clear();
    FOwner.FDetailed = QImage();
    return FOwner.FPicture;
}

void TCanvas::Changed()
{
    FOwner.PictureChanged();
}

void TCanvas::PlotPixel(QImage& Image, int X, int Y, QRgb Color)
{
    if (X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height())
        Image.setPixel(X, Y, Color);
}

void TCanvas::MoveTo(int X, int Y)
{
    FPenPos = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y)
{
    // Bresenham, stopping one step short of the end point.
    QImage& image = Bitmap();
    const QRgb color = ToQColor(FPen.Color()).rgb();
    int x = FPenPos.x();
    int y = FPenPos.y();
    const int dx = std::abs(X - x);
    const int dy = -std::abs(Y - y);
    const int stepX = x < X ? 1 : -1;
    const int stepY = y < Y ? 1 : -1;
    int error = dx + dy;
    // The bitmap is always 32 bits a pixel (TImage::Canvas), so the pixels are
    // written in place, the bounds and the row step read once: setPixel's
    // checks and format dispatch per pixel made up most of a line's cost.
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    while (x != X || y != Y) {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    FPenPos = QPoint(X, Y);
    Changed();
}

void TCanvas::FillRect(int Left, int Top, int Right, int Bottom)
{
    QImage& image = Bitmap();
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)), ToQColor(FBrush.Color()));
    painter.end();
    Changed();
}

// Outside the bitmap there is no colour: -1, as the platform reports it.
std::int32_t TCanvas::Pixels(int X, int Y) const
{
    const QImage& image = FOwner.FPicture;
    if (X < 0 || Y < 0 || X >= image.width() || Y >= image.height())
        return -1;
    return FromQColor(image.pixelColor(X, Y));
}

void TCanvas::SetPixels(int X, int Y, std::int32_t Color)
{
    PlotPixel(Bitmap(), X, Y, ToQColor(Color).rgb());
    Changed();
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    QImage& image = Bitmap();
    const QFont font = FFont.QtFont();
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(Text);
    QPainter painter(&image);
    painter.fillRect(X, Y, width, metrics.height(), ToQColor(FBrush.Color()));
    painter.setFont(font);
    painter.setPen(ToQColor(FFont.Color()));
    painter.drawText(X, Y + metrics.ascent(), Text);
    painter.end();
    FPenPos = QPoint(X + width, Y);
    Changed();
}

int TCanvas::TextWidth(const QString& Text) const
{
    return QFontMetrics(FFont.QtFont()).horizontalAdvance(Text);
}

// --------------------------------------------------------------- TImage

TImage::TImage(QWidget* Parent)
    : QWidget(Parent)
    , THinted(this)
    , FCanvas(*this)
{
    // Only the bitmap is painted; around it, and through its see-through
    // colour, the parent and the controls beneath show.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TImage::SetBounds(int Left, int Top, int AWidth, int AHeight)
{
    setGeometry(Left, Top, AWidth, AHeight);
}

TCanvas* TImage::Canvas()
{
    if (FPicture.isNull()) {
        FPicture = QImage(std::max(0, width()), std::max(0, height()), QImage::Format_RGB32);
        FPicture.fill(Qt::white);
        PictureChanged();
    } else if (FPicture.format() != QImage::Format_RGB32 && FPicture.format() != QImage::Format_ARGB32) {
        // Indexed and other packed formats cannot be painted on.
        FPicture = FPicture.convertToFormat(FPicture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
    }
    return &FCanvas;
}

void TImage::SetPicture(const QImage& Value)
{
    FPicture = Value;
    FDetailedPath.clear();
    FDetailed = QImage();
    PictureChanged();
    ApplyAutoSize();
}

bool TImage::LoadFromResource(const QString& Path)
{
    const QByteArrayView stored = StoredBytes(QResource(Path));
    const bool raw = IsRawPicture(stored);
    // Only the 1x form is raw: the finer one is decoded only where it is
    // shown, and raw it would weigh four times as much.
    const QImage loaded = raw ? RawPicture(stored) : QImage(Path);
    if (loaded.isNull())
        return false;
    SetPicture(loaded);
    FDetailedPath = raw ? AtTwiceTheResolution(Path, QStringLiteral(".png")) : AtTwiceTheResolution(Path);
    return true;
}

void TImage::SetTransparent(bool Value)
{
    FTransparent = Value;
    PictureChanged();
}

void TImage::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    ApplyAutoSize();
}

void TImage::ApplyAutoSize()
{
    if (FAutoSize && !FPicture.isNull())
        resize(FPicture.size());
}

void TImage::PictureChanged()
{
    FShownValid = false;
    CoverWhenOpaque();
    update();
}

// Set and taken back as the picture and the size change.
void TImage::CoverWhenOpaque()
{
    const bool covers = !FPicture.isNull() && !FTransparent && !FPicture.hasAlphaChannel()
        && FPicture.width() >= width() && FPicture.height() >= height();
    if (covers == FCovers)
        return;
    FCovers = covers;
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    CoverWhenOpaque();
}

const QImage& TImage::Shown()
{
    if (!FShownValid) {
        FShown = FPicture;
        if (FTransparent && !FShown.isNull()) {
            FShown = FShown.convertToFormat(QImage::Format_ARGB32);
            const QRgb key = FShown.pixel(0, FShown.height() - 1);
            for (int y = 0; y < FShown.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(FShown.scanLine(y));
                for (int x = 0; x < FShown.width(); ++x)
                    if (line[x] == key)
                        line[x] = 0;
            }
        }
        FShownValid = true;
    }
    return FShown;
}

// The "@2x" form, on a screen of exactly twice the resolution. It is read on
// the first paint there, so that ordinary screens never pay for decoding it.
// Elsewhere, as at 1.5, the picture itself is enlarged: a finer form would
// have to be resampled there, blurring the grid and the labels.
const QImage* TImage::Detailed()
{
    if (devicePixelRatioF() != 2 || FTransparent || FDetailedPath.isEmpty())
        return nullptr;
    if (FDetailed.isNull()) {
        QImage loaded(FDetailedPath);
        if (loaded.size() != FPicture.size() * 2) {
            FDetailedPath.clear(); // none, or not of this picture: never look again
            return nullptr;
        }
        loaded.setDevicePixelRatio(2); // drawn over the picture's own 1x size
        FDetailed = loaded;
    }
    return &FDetailed;
}

void TImage::AddMark(TShape* Mark)
{
    if (!FMarks.contains(Mark)) {
        FMarks.append(Mark);
        // A mark that goes first goes out of the list with it.
        connect(Mark, &QObject::destroyed, this, [this, Mark] { FMarks.removeAll(Mark); });
    }
}

void TImage::RemoveMark(TShape* Mark)
{
    FMarks.removeAll(Mark);
    disconnect(Mark, &QObject::destroyed, this, nullptr);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    if (const QImage* detailed = Detailed()) {
        painter.drawImage(0, 0, *detailed);
    } else {
        // On a scaled screen the bitmap is enlarged by repeating pixels, never
        // smoothed: the scale's lines and labels stay hard-edged, and every
        // picture pixel covers exactly the screen pixels of its place, so that
        // what is drawn over it (the body) stays aligned with it.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(0, 0, Shown());
    }
    for (TShape* mark : std::as_const(FMarks))
        if (mark->DrawnByPicture() && !mark->isHidden())
            mark->DrawOnto(painter, pos());
}

} // namespace tk
