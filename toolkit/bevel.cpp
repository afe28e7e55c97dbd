// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bevel.h"

#include "toolkit/frame3d.h"

#include <QPainter>

namespace tk {

// Each paint event hands the widget's whole rectangle to DrawBottomGroove, while clicks fall
// through to what lies beneath.
TBevel::TBevel(QWidget* Parent)
    : QWidget(Parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::SetShape(TBevelShape Value)
{
    FShape = Value;
    // Only queues a repaint, so several changes in a row paint once.
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBottomGroove(painter, rect());
}

} // namespace tk
