// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit.h"

#include "toolkit/application.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tk {

namespace {

// Focus that comes or goes with the window (or a popup menu over it) is not
// a move between the window's controls.
bool MovesBetweenControls(Qt::FocusReason Reason)
{
    return Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason;
}

} // namespace

TEdit::TEdit(QWidget* Parent)
    : QLineEdit(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // No number is longer than Qt's limit of 32767 characters, which it
    // keeps: a longer paste is cut there, and whatever is done with the
    // text later is bounded by it.
}

void TEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    if (OnEnter && MovesBetweenControls(Event->reason()))
        Guarded([this] { OnEnter(this); });
}

void TEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (OnExit && MovesBetweenControls(Event->reason()))
        Guarded([this] { OnExit(this); });
}

void TEdit::keyPressEvent(QKeyEvent* Event)
{
    QChar key = KeyPressChar(*Event);
    if (OnKeyPress && !key.isNull()) {
        Guarded([this, &key] { OnKeyPress(this, key); });
        if (key.isNull()) {
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

QChar KeyPressChar(const QKeyEvent& Event)
{
    switch (Event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    default:
        return Event.text().isEmpty() ? QChar() : Event.text().front();
    }
}

} // namespace tk
