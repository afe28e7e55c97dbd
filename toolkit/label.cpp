// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/accessibility.h"
#include "toolkit/colors.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tk {

TLabel::TLabel(QWidget* Parent)
    : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    colours.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(colours);
    FitCaption();
}

void TLabel::SetCaption(const QString& Value)
{
    const QString previous = text();
    setText(Value);
    FitCaption();
    NotifyTextChanged(this, previous, Value);
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    FitCaption();
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitCaption();
}

// The background is filled by Qt beforehand (or left to the parent); only
// the caption is ours to draw.
void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    DrawCaptionText(painter, contentsRect(), int(alignment()), text());
}

void TLabel::FitCaption()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text)
{
    // At one device pixel per pixel there is nothing to enlarge (and no need
    // to ask the font database, which is slow, on every paint).
    const bool scaled = Painter.device()->devicePixelRatio() != 1;
    const QFontInfo face(Painter.font());
    if (!scaled || Bounds.isEmpty() || QFontDatabase::isSmoothlyScalable(face.family(), face.styleName())) {
        // One line at the top left needs no text layout, the larger part of
        // drawText's work.
        if (Flags == int(Qt::AlignLeft | Qt::AlignTop) && !Text.contains(QLatin1Char('\n')))
            Painter.drawText(QPointF(Bounds.left(), Bounds.top() + QFontMetricsF(Painter.font()).ascent()), Text);
        else
            Painter.drawText(Bounds, Flags, Text);
        return;
    }
    QImage designSize(Bounds.size(), QImage::Format_ARGB32_Premultiplied);
    designSize.fill(Qt::transparent);
    QPainter text(&designSize);
    text.setFont(Painter.font());
    text.setPen(Painter.pen());
    text.drawText(designSize.rect(), Flags, Text);
    text.end();
    // Without smoothing Qt enlarges by repeating pixels: the glyphs keep
    // their hard edges instead of blurring.
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(Bounds.topLeft(), designSize);
}

} // namespace tk
