// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/updown.h"

#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "toolkit/frame3d.h"
#include "toolkit/numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tk {

namespace {

// Holding an arrow down repeats the step, as a keyboard repeats a key.
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 60;

} // namespace

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&FRepeat, &QTimer::timeout, this, &TUpDown::RepeatStep);
}

void TUpDown::SetPosition(int Value)
{
    const int held = std::clamp(Value, FMin, FMax);
    if (held == FPosition)
        return;
    FPosition = held;
    ShowPosition();
    NotifyValueChanged(this, FPosition);
    // The edit with its up-down is one spin box to a screen reader.
    if (FAssociate)
        NotifyValueChanged(FAssociate, FPosition);
    if (OnChanging) {
        bool allowChange = true;
        Guarded([this, &allowChange] { OnChanging(this, allowChange); });
    }
}

void TUpDown::SetAssociate(TEdit* Value)
{
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = Value;
    if (!FAssociate)
        return;
    FAssociate->installEventFilter(this);
    move(FAssociate->x() + FAssociate->width(), FAssociate->y());
    resize(width(), FAssociate->height());
    ShowPosition();
}

void TUpDown::Step(int Direction)
{
    // Computed in 64 bits so that a step near the int range cannot overflow.
    const long long next = static_cast<long long>(FPosition) + Direction * static_cast<long long>(FIncrement);
    SetPosition(static_cast<int>(std::clamp<long long>(next, FMin, FMax)));
    ShowPosition();
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    // The type first: while the edit is being destroyed its events still pass
    // here, and comparing with the guarded pointer would cast a dying object.
    if (Event->type() == QEvent::KeyPress && Watched == FAssociate) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                Step(key->key() == Qt::Key_Up ? +1 : -1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TUpDown::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const QPoint at = Event->position().toPoint();
    FPressed = ArrowRect(arUp).contains(at) ? arUp : ArrowRect(arDown).contains(at) ? arDown : arNone;
    if (FPressed == arNone)
        return;
    update();
    RepeatStep();
    FRepeat.start(RepeatDelayMs);
}

void TUpDown::mouseReleaseEvent(QMouseEvent*)
{
    FRepeat.stop();
    FPressed = arNone;
    update();
}

void TUpDown::RepeatStep()
{
    if (FRepeat.isActive())
        FRepeat.setInterval(RepeatIntervalMs);
    Step(FPressed == arUp ? +1 : -1);
}

QRect TUpDown::ArrowRect(TArrow Arrow) const
{
    const int upperHeight = height() / 2;
    if (Arrow == arUp)
        return QRect(0, 0, width(), upperHeight);
    return QRect(0, upperHeight, width(), height() - upperHeight);
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor glyph = palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText);
    for (TArrow arrow : {arUp, arDown}) {
        const QRect button = ArrowRect(arrow);
        painter.fillRect(button, ToQColor(clBtnFace));
        DrawFrame3D(painter, button, FPressed != arrow);
        // A small solid triangle in the middle, pointing the way it steps.
        const int middleX = button.left() + (button.width() - 1) / 2;
        const int middleY = button.top() + (button.height() - 1) / 2 + (FPressed == arrow ? 1 : 0);
        for (int row = 0; row < 3; ++row) {
            const int y = arrow == arUp ? middleY - 1 + row : middleY + 1 - row;
            painter.fillRect(middleX - row, y, 2 * row + 1, 1, glyph);
        }
    }
}

void TUpDown::ShowPosition()
{
    if (FAssociate)
        FAssociate->SetText(IntToStr(FPosition));
}

} // namespace tk
