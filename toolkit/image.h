// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture control and its drawing canvas. The control shows a bitmap at
// its top-left corner; the canvas draws into that bitmap pixel-exactly (no
// antialiasing), so what a drawing routine puts there can be read back.
// QPainter has no pen position, draws line ends and antialiases; a QLabel
// with a pixmap has no canvas, and leaves no colour out.

#include "toolkit/hint.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace tk {

class TImage;
class TShape;

// The pen, brush and font hold what the plot sets and nothing more: colours
// in the stored 32-bit form (toolkit/colors.h), the font's height in the
// stored convention. QPen, QBrush and QFont know neither form; the holders
// let the plot be written as the design writes it (Canvas()->Pen().SetColor).

// Pen of a canvas: the colour of lines, always one pixel wide.
class TPen {
public:
    std::int32_t Color() const { return FColor; }
    void SetColor(std::int32_t Value) { FColor = Value; }

private:
    std::int32_t FColor = 0x000000;
};

// Brush of a canvas: the solid colour that fills rectangles and the
// background of text.
class TBrush {
public:
    std::int32_t Color() const { return FColor; }
    void SetColor(std::int32_t Value) { FColor = Value; }

private:
    std::int32_t FColor = 0xFFFFFF;
};

// Font of a canvas: the application font, at its pixel size. Height follows
// the stored convention: negative, the character height in pixels (the em
// size).
class TFont {
public:
    TFont();

    std::int32_t Color() const { return FColor; }
    void SetColor(std::int32_t Value) { FColor = Value; }
    int Height() const { return FHeight; }

    // The font to draw with, at its pixel size and without antialiasing.
    QFont QtFont() const;

private:
    QFont FFont;
    int FHeight = 0;
    std::int32_t FColor = 0x000000;
};

// Draws into the bitmap of one picture control. Coordinates are bitmap
// pixels; whatever falls outside the bitmap is left out.
class TCanvas {
public:
    explicit TCanvas(TImage& Owner);

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    TFont& Font() { return FFont; }
    QPoint PenPos() const { return FPenPos; }

    void MoveTo(int X, int Y);
    // A line from the pen position to (X, Y), without its end point; the pen
    // position moves to (X, Y).
    void LineTo(int X, int Y);
    // Fills columns Left..Right-1 and rows Top..Bottom-1 with the brush.
    void FillRect(int Left, int Top, int Right, int Bottom);
    std::int32_t Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, std::int32_t Color);
    // Text placed by the top-left corner of its character cell, on a
    // background of the brush colour; the pen position moves to its end.
    void TextOut(int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const;

private:
    QImage& Bitmap();
    void Changed();
    void PlotPixel(QImage& Bitmap, int X, int Y, QRgb Color);

    TImage& FOwner;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    QPoint FPenPos;
};

// The picture control. Transparent leaves out the colour of the bitmap's
// bottom-left pixel, so the controls beneath show through it. A picture
// without see-through pixels that covers the whole control paints it
// opaquely: what lies beneath is not painted first (the planet picture under
// the moving body).
class TImage : public QWidget, public THinted {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int Left, int Top, int AWidth, int AHeight);

    // Asking a picture that holds no bitmap yet for its canvas gives it a
    // white bitmap of the control's present size.
    TCanvas* Canvas();

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& Value);
    // Loads a picture from a resource path such as ":/planet.png"; false when
    // it cannot be read, leaving the picture as it was. A raw picture
    // (raw_picture.h), such as ":/planet.rgb32", is shown from the resource's
    // own memory, undecoded. A screen of twice the resolution is shown the
    // picture's "@2x" form (":/planet@2x.png"; a PNG for a raw picture too),
    // where there is one, until the canvas draws on the picture.
    bool LoadFromResource(const QString& Path);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Makes the control the size of its picture, now and whenever the
    // picture changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    // The marks it draws over its bitmap, in this order (TShape::SetDrawnBy).
    void AddMark(TShape* Mark);
    void RemoveMark(TShape* Mark);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TCanvas;
    void PictureChanged();
    void CoverWhenOpaque();
    void ApplyAutoSize();
    const QImage& Shown();
    const QImage* Detailed();

    QImage FPicture;
    QImage FShown;          // the picture as painted, with the see-through colour left out
    bool FShownValid = false;
    QString FDetailedPath;  // the "@2x" form of a loaded picture, read when first shown
    QImage FDetailed;
    TCanvas FCanvas;
    bool FTransparent = false;
    bool FAutoSize = false;
    bool FCovers = false;   // the picture covers the control: nothing beneath is painted
    QList<TShape*> FMarks;
};

} // namespace tk
