// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/trackbar.h"

#include <QPaintEvent>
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

QRect TTrackBar::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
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
        QSlider::sliderChange(Change);
    }
    FHandle = handle;
}

void TTrackBar::resizeEvent(QResizeEvent* Event)
{
    FHandle = QRect();
    QSlider::resizeEvent(Event);
}

void TTrackBar::changeEvent(QEvent* Event)
{
    // A new style, font or state may place the handle elsewhere.
    FHandle = QRect();
    QSlider::changeEvent(Event);
}

} // namespace tk
