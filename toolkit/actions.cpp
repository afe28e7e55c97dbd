// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/actions.h"

#include "toolkit/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tk {

TAction::TAction(QObject* Parent)
    : QObject(Parent)
{
}

void TAction::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    emit EnabledChanged();
}

bool TAction::Execute()
{
    if (!OnExecute)
        return false;
    Guarded([this] { OnExecute(this); });
    return true;
}

TActionList::TActionList(QObject* Parent)
    : QObject(Parent)
{
}

TAction* TActionList::Add(const QString& Name)
{
    auto* action = new TAction(this);
    action->setObjectName(Name);
    FActions.append(action);
    return action;
}

TAction* TActionList::FindShortcut(int Value) const
{
    if (Value == 0)
        return nullptr;
    for (TAction* action : FActions)
        if (action->Shortcut() == Value)
            return action;
    return nullptr;
}

QKeyCombination KeyOfShortcut(int Value)
{
    Qt::KeyboardModifiers modifiers;
    if (Value & scShift)
        modifiers |= Qt::ShiftModifier;
    if (Value & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (Value & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeyCombination(modifiers, Qt::Key(Value & ~(scShift | scCtrl | scAlt)));
}

TShortcutRouter::TShortcutRouter(TActionList* Actions, QWidget* MainWindow)
    : QObject(Actions)
    , FActions(Actions)
    , FMainWindow(MainWindow)
{
    QList<int> values;
    for (const TAction* action : Actions->Actions())
        if (action->Shortcut() != 0 && !values.contains(action->Shortcut()))
            values.append(action->Shortcut());
    for (int value : values)
        AddShortcut(value);
    qApp->installEventFilter(this);
}

TShortcutRouter::~TShortcutRouter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void TShortcutRouter::AddShortcut(int Value)
{
    // Qt's shortcut map finds the key in every keyboard group and refuses it
    // while a modal box shadows the main window or the main window is
    // disabled; an application shortcut acts from every window of the program.
    auto* shortcut = new QShortcut(QKeySequence(KeyOfShortcut(Value)), FMainWindow, nullptr, nullptr,
                                   Qt::ApplicationShortcut);
    shortcut->setAutoRepeat(true);
    connect(shortcut, &QShortcut::activated, this, [this, Value] { Activated(Value); });
    // A key whose action is disabled goes to the focused control as usual.
    TAction* action = FActions->FindShortcut(Value);
    auto follow = [shortcut, action] { shortcut->setEnabled(action->Enabled()); };
    connect(action, &TAction::EnabledChanged, shortcut, follow);
    follow();
}

bool TShortcutRouter::Routing() const
{
    return FActions && FMainWindow && FMainWindow->isEnabled() && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget();
}

void TShortcutRouter::Activated(int Value)
{
    if (!Routing())
        return;
    // The first action in list order with the key's shortcut runs.
    TAction* action = FActions->FindShortcut(Value);
    if (action && action->Enabled())
        action->Execute();
}

bool TShortcutRouter::eventFilter(QObject* Watched, QEvent* Event)
{
    // Before Qt looks a key up in its shortcut map it asks the focused control
    // whether it wants the key itself; an edit wants every letter. Asked here
    // first, the question goes unanswered, so the shortcuts come before the
    // control; a key that names none (Ctrl+V, Enter, a digit) still reaches
    // the control as usual.
    if (Event->type() != QEvent::ShortcutOverride || !Watched->isWidgetType() || !Routing())
        return false;
    // Qt matches application shortcuts only while one of the program's
    // windows is active. A bare X server (a kiosk, no window manager) sends
    // the keys to the window under the pointer and never makes it active;
    // the window typed into is made the active one, and the shortcut map
    // then matches the key as anywhere else.
    QWidget* typedInto = static_cast<QWidget*>(Watched)->window();
    if (!QApplication::activeWindow() && typedInto->isVisible())
        QApplication::setActiveWindow(typedInto);
    auto* key = static_cast<QKeyEvent*>(Event);
    key->ignore();
    return true;
}

} // namespace tk
