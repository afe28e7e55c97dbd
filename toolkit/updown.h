// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An up-down spin control: two arrow buttons that sit against the right edge
// of their associate edit, which shows the held value in decimal. The value
// stays within [Min, Max]; an arrow click, or the Up or Down key in the edit,
// steps it by Increment and stops at a bound. OnChanging runs once a new value
// is in place, whatever changed it, and not when the value stays the same.
// The control never takes the focus and is not in the tab order. A screen
// reader sees a spin box with the value and bounds, whose increase and
// decrease actions step it as the arrows do (toolkit/accessibility.h).
//
// Not a QSpinBox, which is edit and arrows in one and takes its typed value
// as it goes: here the edit is a control of its own, whose text counts only
// once committed with Enter.

// Whole, not declared: the associate is held in a QPointer, which converts
// to TEdit* only where TEdit is complete.
#include "toolkit/edit.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tk {

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* Parent = nullptr);

    int Position() const { return FPosition; }
    // Clamps Value into [Min, Max]; when that changes the held value, shows
    // it in the associate and notifies. The value it already has changes
    // nothing, the associate's text included.
    void SetPosition(int Value);
    // Writes the held value into the associate, as a commit in the edit and
    // the arrows do whether or not the value changed.
    void ShowPosition();

    int Min() const { return FMin; }
    void SetMin(int Value) { FMin = Value; }
    int Max() const { return FMax; }
    void SetMax(int Value) { FMax = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }

    TEdit* Associate() const { return FAssociate; }
    // Moves the control against the edit's right edge, as tall as the edit,
    // and shows the value there.
    void SetAssociate(TEdit* Value);

    // Steps by Increment up (+1) or down (-1), stopping at a bound.
    void Step(int Direction);

    // The second argument is the permission to change; it is not consulted,
    // since the change has already been made when the handler runs.
    std::function<void(QObject*, bool&)> OnChanging;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    enum TArrow { arNone, arUp, arDown };
    QRect ArrowRect(TArrow Arrow) const;
    void RepeatStep();

    int FMin = 0;
    int FMax = 100;
    int FIncrement = 1;
    int FPosition = 0;
    QPointer<TEdit> FAssociate;
    TArrow FPressed = arNone;
    QTimer FRepeat;
};

} // namespace tk
