// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include "toolkit/colors.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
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

void TShape::ApplyGeometry()
{
    // Qt's own move and resize repaint the old and the new place in the
    // parent, and nothing more.
    setGeometry(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

void TShape::paintEvent(QPaintEvent* /*Event*/)
{
    if (width() <= 0 || height() <= 0)
        return;
    // The figure is drawn once into a transparent image and combined with
    // the screen in one pass, so that every pixel meets the raster mode once:
    // fill and outline drawn separately in exclusive-or would cancel where
    // they overlap. Transparent pixels (all bits 0) leave the screen as it is.
    // The image is kept until the figure changes: moving repaints it often.
    if (FFigure.size() != size()) {
        FFigure = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        FFigure.fill(Qt::transparent);
        QPainter imagePainter(&FFigure);
        DrawFigure(imagePainter);
    }
    QPainter painter(this);
    if (FPenMode == pmXor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, FFigure);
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
