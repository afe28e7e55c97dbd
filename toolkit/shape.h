// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape control: a rectangle or an ellipse filled with a brush and
// outlined with a pen, placed by integer bounds in its parent. The pen's
// exclusive-or mode combines the figure with whatever the parent shows beneath
// it, so the control never paints a background of its own.
//
// Qt has no shape control; what this adds over painting a QWidget is the
// one raster-op pass (fill and outline drawn apart would cancel where they
// meet), integer bounds kept as written, and a move that repaints only the
// old and the new place.

#include "toolkit/hint.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace tk {

class TImage;

enum TBrushStyle { bsSolid, bsClear };
enum TPenMode { pmCopy, pmXor };
enum TShapeType { stRectangle, stEllipse };

class TShape : public QWidget, public THinted {
    Q_OBJECT

public:
    explicit TShape(QWidget* Parent = nullptr);

    // Bounds in pixels relative to the parent. The values are kept as written
    // (a negative size shows as nothing); move and resize go through these.
    int Left() const { return FLeft; }
    void SetLeft(int Value);
    int Top() const { return FTop; }
    void SetTop(int Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // Fill: a colour value (see toolkit/colors.h) and a style.
    std::int32_t BrushColor() const { return FBrushColor; }
    void SetBrushColor(std::int32_t Value);
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle Value);

    // Outline: colour, width in pixels (0: none) and raster mode.
    std::int32_t PenColor() const { return FPenColor; }
    void SetPenColor(std::int32_t Value);
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int Value);
    TPenMode PenMode() const { return FPenMode; }
    void SetPenMode(TPenMode Value);

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value);

    // Redraws at once rather than at the next pass of the event loop.
    void Repaint();

    // A mark that moves over a picture often (a live page's ball): wherever
    // it lies wholly within the picture, the picture draws it in its own
    // paint, and a move asks the picture to repaint the old and the new
    // place, instead of moving a control over it. The control keeps its
    // place, for the mouse and a screen reader, but is not shown there;
    // meanwhile it lies just beneath the picture among its siblings.
    // Sticking out of the picture, it paints itself as any shape does, over
    // all its siblings, and covers what is beneath if it did so before. The
    // picture must be a sibling beneath it.
    void SetDrawnBy(TImage* Picture);
    TImage* DrawnBy() const;
    // Whether the picture draws it now.
    bool DrawnByPicture() const;
    // Draws the figure as it would paint itself, at its place in the
    // picture's coordinates.
    void DrawOnto(QPainter& Painter, QPoint PictureOrigin);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ApplyGeometry();
    void DrawFigure(QPainter& Painter) const;
    const QImage& Figure();
    QRect InPicture(const QRect& Bounds) const;

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 65;
    int FHeight = 65;
    std::int32_t FBrushColor;
    TBrushStyle FBrushStyle = bsSolid;
    std::int32_t FPenColor;
    int FPenWidth = 1;
    TPenMode FPenMode = pmCopy;
    TShapeType FShape = stRectangle;
    QImage FFigure;
    QPointer<TImage> FDrawnBy;
    bool FOpaqueShown = false; // painting itself, it covers what is beneath
};

} // namespace tk
