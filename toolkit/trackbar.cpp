#include "toolkit/trackbar.h"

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
}

} // namespace tk
