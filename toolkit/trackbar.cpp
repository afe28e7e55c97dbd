// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/trackbar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace tk {

TTrackBar::TTrackBar(QWidget* Parent)
    : QSlider(Qt::Horizontal, Parent)
{
    setRange(0, 10);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setFocusPolicy(Qt::NoFocus);
    // A display only: nothing the user does moves it.
    setEnabled(false);
    // Its background filled by itself, in the window colour the panel
    // beneath shows: a move repaints the bar alone, not the panel under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Positions beyond this many are drawn by the style at every move.
constexpr int CachedPositions = 1000;

} // namespace

QRect TTrackBar::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect TTrackBar::HandleRectAt(int Value) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = Value;
    option.sliderValue = Value;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// The groove and the handle at Value on the background, as paintEvent draws
// them for a move.
QImage TTrackBar::Rendered(int Value) const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), palette().brush(backgroundRole()));
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = Value;
    option.sliderValue = Value;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    return image;
}

void TTrackBar::DropCache()
{
    FCache = TMoveCache();
}

// The bar at its position put together from the cached parts, where that
// was found to be what the style draws; false where the style must draw.
bool TTrackBar::PaintMoveFromCache(QPainter& Painter)
{
    const qint64 positions = qint64(maximum()) - minimum() + 1;
    if (devicePixelRatioF() != 1 || orientation() != Qt::Horizontal || positions > CachedPositions || size().isEmpty())
        return false;
    if (FCache.Checked.empty()) {
        FCache.LeftPart = Rendered(maximum());
        FCache.RightPart = Rendered(minimum());
        FCache.Handle = Rendered(value());
        FCache.HandleAt = HandleRectAt(value());
        FCache.Checked.assign(std::size_t(positions), 0);
    }
    const QRect handle = HandleRectAt(value());
    const auto compose = [&](QPainter& Onto) {
        Onto.drawImage(QPoint(0, 0), FCache.LeftPart, QRect(0, 0, handle.left(), height()));
        // The handle's columns, from the top of the bar to its bottom.
        Onto.drawImage(QPoint(handle.left(), 0), FCache.Handle,
                       QRect(FCache.HandleAt.left(), 0, FCache.HandleAt.width(), height()));
        const int right = handle.right() + 1;
        Onto.drawImage(QPoint(right, 0), FCache.RightPart, QRect(right, 0, width() - right, height()));
    };
    signed char& checked = FCache.Checked[std::size_t(value() - minimum())];
    if (checked == 0) {
        const bool sameHandle = handle.size() == FCache.HandleAt.size() && handle.top() == FCache.HandleAt.top();
        QImage composed(size(), QImage::Format_RGB32);
        if (sameHandle) {
            QPainter onto(&composed);
            compose(onto);
        }
        const QImage drawn = Rendered(value());
        checked = sameHandle && composed == drawn ? 1 : -1;
        Painter.drawImage(QPoint(0, 0), drawn);
        return true;
    }
    if (checked < 0)
        return false;
    compose(Painter);
    return true;
}

// QSlider's own painting, except that the tick marks, which cost most of it,
// are left out when the repaint does not reach below the handle (a move).
void TTrackBar::paintEvent(QPaintEvent* Event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect belowHandle(0, handle.bottom() + 1, width(), height());
    if (tickPosition() != NoTicks && Event->region().intersects(belowHandle))
        option.subControls |= QStyle::SC_SliderTickmarks;
    QStylePainter painter(this);
    // A move: the style's drawing, put together from what it drew before.
    if (!(option.subControls & QStyle::SC_SliderTickmarks) && PaintMoveFromCache(painter))
        return;
    painter.fillRect(Event->rect(), palette().brush(backgroundRole()));
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void TTrackBar::sliderChange(SliderChange Change)
{
    const QRect handle = HandleRect();
    if (Change == SliderValueChange && !FHandle.isNull()) {
        // The groove fills up to the handle, so the stretch between the old
        // and the new place is repainted with the handle; the ticks stay.
        update(FHandle.united(handle));
    } else {
        if (Change != SliderValueChange)
            DropCache();
        QSlider::sliderChange(Change);
    }
    FHandle = handle;
}

void TTrackBar::resizeEvent(QResizeEvent* Event)
{
    FHandle = QRect();
    DropCache();
    QSlider::resizeEvent(Event);
}

void TTrackBar::changeEvent(QEvent* Event)
{
    // A new style, font, palette or state may place the handle elsewhere,
    // or draw the bar otherwise.
    FHandle = QRect();
    DropCache();
    QSlider::changeEvent(Event);
}

} // namespace tk
