// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include "toolkit/colors.h"
#include "toolkit/frame3d.h"

#include <QPaintEvent>
#include <QPainter>

namespace tk {

TPanel::TPanel(QWidget* Parent)
    : QWidget(Parent)
{
    // The tab key skips panels; only the window puts the focus on one.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(colours);
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    update();
}

void TPanel::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    update();
}

int TPanel::BevelsWidth() const
{
    return (FBevelOuter != bvNone ? 1 : 0) + (FBevelInner != bvNone ? 1 : 0);
}

void TPanel::paintEvent(QPaintEvent* Event)
{
    // Only the bevels are ours to draw; a repaint inside them (under a
    // moving body or a readout) has nothing to do here.
    if (rect().adjusted(2, 2, -2, -2).contains(Event->rect()))
        return;
    QPainter painter(this);
    QRect frame = rect();
    for (TBevelCut cut : {FBevelOuter, FBevelInner}) {
        if (cut == bvNone)
            continue;
        // A spacing bevel is drawn exactly like a raised one.
        DrawFrame3D(painter, frame, cut != bvLowered);
        frame.adjust(1, 1, -1, -1);
    }
}

} // namespace tk
