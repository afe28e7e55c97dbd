// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include "toolkit/colors.h"
#include "toolkit/image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace tk {

TShape::TShape(QWidget* Parent)
    : QWidget(Parent)
    , THinted(this)
    , FBrushColor(clWhite)
    , FPenColor(clBlack)
{
    // Whatever the parent shows beneath must stay there: the exclusive-or
    // mode combines the figure with it, and the corners outside an ellipse
    // show it unchanged.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    ApplyGeometry();
}

void TShape::SetLeft(int Value)
{
    FLeft = Value;
    ApplyGeometry();
}

void TShape::SetTop(int Value)
{
    FTop = Value;
    ApplyGeometry();
}

void TShape::SetWidth(int Value)
{
    FWidth = Value;
    ApplyGeometry();
}

void TShape::SetHeight(int Value)
{
    FHeight = Value;
    ApplyGeometry();
}

void TShape::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    ApplyGeometry();
}

void TShape::SetBrushColor(std::int32_t Value)
{
    FBrushColor = Value;
    FFigure = QImage();
    update();
}

void TShape::SetBrushStyle(TBrushStyle Value)
{
    FBrushStyle = Value;
    FFigure = QImage();
    update();
}

void TShape::SetPenColor(std::int32_t Value)
{
    FPenColor = Value;
    FFigure = QImage();
    update();
}

void TShape::SetPenWidth(int Value)
{
    FPenWidth = std::max(0, Value);
    FFigure = QImage();
    update();
}

void TShape::SetPenMode(TPenMode Value)
{
    FPenMode = Value;
    FFigure = QImage();
    update();
}

void TShape::SetShape(TShapeType Value)
{
    FShape = Value;
    FFigure = QImage();
    update();
}

void TShape::Repaint()
{
    repaint();
}

void TShape::SetDrawnBy(TImage* Picture)
{
    if (FDrawnBy) {
        FDrawnBy->RemoveMark(this);
        if (DrawnByPicture()) {
            // Out from beneath the picture that drew it.
            raise();
            setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    }
    if (!FDrawnBy)
        FOpaqueShown = testAttribute(Qt::WA_OpaquePaintEvent);
    FDrawnBy = Picture;
    if (FDrawnBy)
        FDrawnBy->AddMark(this);
    ApplyGeometry();
}

TImage* TShape::DrawnBy() const
{
    return FDrawnBy;
}

QRect TShape::InPicture(const QRect& Bounds) const
{
    return Bounds.translated(-FDrawnBy->pos());
}

bool TShape::DrawnByPicture() const
{
    return testAttribute(Qt::WA_DontShowOnScreen);
}

void TShape::ApplyGeometry()
{
    const QRect bounds(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
    const bool within = FDrawnBy && FDrawnBy->parentWidget() == parentWidget()
        && FDrawnBy->rect().contains(InPicture(bounds));
    if (within && DrawnByPicture()) {
        // Not shown on the screen, the control moves without repainting
        // anything; the picture repaints where the figure was and is.
        const QRect old = geometry();
        setGeometry(bounds);
        if (isVisible()) {
            // A ball moves a pixel or two a tick: one rectangle round both
            // places is cheaper to repaint than the two apart.
            if (old.intersects(bounds)) {
                FDrawnBy->update(InPicture(old.united(bounds)));
            } else {
                FDrawnBy->update(InPicture(old));
                FDrawnBy->update(InPicture(bounds));
            }
        }
        return;
    }
    // Qt's own move and resize repaint the old and the new place in the
    // parent, and nothing more; whoever draws the figure at paint time draws
    // it there. Drawn by the picture, the control must not hide the
    // picture's paint beneath it, as an opaque control would.
    const bool wasDrawn = DrawnByPicture();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    if (!mask().isEmpty())
        clearMask();
    if (FDrawnBy)
        setAttribute(Qt::WA_OpaquePaintEvent, FOpaqueShown);
    // Painting itself again: over its siblings, as marks are put.
    if (wasDrawn)
        raise();
    setGeometry(bounds);
    if (within) {
        setAttribute(Qt::WA_DontShowOnScreen, true);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // Qt still sends a control not shown on the screen the paint events
        // of the picture's repaints beneath it; masked to none of itself,
        // it is left out of them.
        setMask(QRegion(-1, -1, 1, 1));
        // Beneath the picture: Qt takes any control over a repainted place
        // as overlapping it, mask or none, and repaints the place from the
        // window down instead of the picture alone.
        stackUnder(FDrawnBy);
        if (isVisible())
            FDrawnBy->update(InPicture(bounds));
    }
}

// The figure is drawn once into a transparent image and combined with the
// screen in one pass, so that every pixel meets the raster mode once: fill
// and outline drawn separately in exclusive-or would cancel where they
// overlap. Transparent pixels (all bits 0) leave the screen as it is. The
// image is kept until the figure changes: moving repaints it often.
const QImage& TShape::Figure()
{
    if (FFigure.size() != size()) {
        FFigure = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        FFigure.fill(Qt::transparent);
        QPainter imagePainter(&FFigure);
        DrawFigure(imagePainter);
    }
    return FFigure;
}

void TShape::DrawOnto(QPainter& Painter, QPoint PictureOrigin)
{
    if (width() <= 0 || height() <= 0)
        return;
    const QPainter::CompositionMode mode = Painter.compositionMode();
    if (FPenMode == pmXor)
        Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.drawImage(pos() - PictureOrigin, Figure());
    Painter.setCompositionMode(mode);
}

void TShape::paintEvent(QPaintEvent* /*Event*/)
{
    if (width() <= 0 || height() <= 0 || DrawnByPicture())
        return;
    QPainter painter(this);
    if (FPenMode == pmXor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, Figure());
}

void TShape::DrawFigure(QPainter& Painter) const
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The outline runs inside the bounds. Integer rectangles keep Qt's
    // aliased ellipse symmetric; a pen of width 1 covers the rectangle plus
    // one pixel, hence the size less the pen width.
    QRect figure(0, 0, width(), height());
    if (FPenWidth > 0) {
        QPen pen(ToQColor(FPenColor));
        pen.setWidth(FPenWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        Painter.setPen(pen);
        figure = QRect(FPenWidth / 2, FPenWidth / 2, width() - FPenWidth, height() - FPenWidth);
    } else {
        Painter.setPen(Qt::NoPen);
    }
    if (FBrushStyle == bsSolid)
        Painter.setBrush(ToQColor(FBrushColor));
    else
        Painter.setBrush(Qt::NoBrush);

    if (FShape == stEllipse)
        Painter.drawEllipse(figure);
    else
        Painter.drawRect(figure);
}

} // namespace tk
