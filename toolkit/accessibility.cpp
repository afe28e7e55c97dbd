// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/accessible_controls.h"
#include "toolkit/accessible_pace.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tk {

namespace {

// Our windows are plain widgets, which Qt presents as a mere filler; a
// screen reader announces a window by its role.
bool IsForm(const QWidget* Widget)
{
    return Widget->windowType() == Qt::Window && Widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

// Qt asks with the name of each of the object's classes, most derived
// first; we answer the first question, by the object's meta-object, and
// leave the others to Qt's own interfaces.
QAccessibleInterface* Interface(const QString& ClassName, QObject* Object)
{
    if (!Object || !Object->isWidgetType() || ClassName != QLatin1String(Object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(Object);
    // Our controls first: one made before its parent is a window as well.
    if (QAccessibleInterface* control = ControlInterface(widget))
        return control;
    return IsForm(widget) ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// The pace, which takes every piece of news after the filter below.
QAccessible::UpdateHandler PaceHandler = nullptr;

// A text box that does not have the focus moves its caret only because the
// program changed its text; told of it, a screen reader takes the caret's
// box for the focus and goes silent on the next Tab. Such news is dropped.
bool StrayCaretNews(const QAccessibleEvent* Event)
{
    if (Event->type() != QAccessible::TextCaretMoved && Event->type() != QAccessible::TextSelectionChanged)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(Event->object());
    return widget && !widget->hasFocus();
}

void TakeNews(QAccessibleEvent* Event)
{
    if (!StrayCaretNews(Event) && PaceHandler)
        PaceHandler(Event);
}

} // namespace

void TakeAccessibleNews(QAccessibleEvent* Event)
{
    TakeNews(Event);
}

void InstallAccessibility()
{
    // Once, however often the start-up runs (each window test starts it anew).
    static const bool installed = [] {
        QAccessible::installFactory(Interface);
        pace::Install();
        PaceHandler = QAccessible::installUpdateHandler(TakeNews);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyTextChanged(QWidget* Control, const QString& OldText, const QString& NewText)
{
    if (OldText == NewText)
        return;
    QAccessibleTextUpdateEvent event(Control, 0, OldText, NewText);
    QAccessible::updateAccessibility(&event);
}

void NotifyValueChanged(QWidget* Control, int Value)
{
    QAccessibleValueChangeEvent event(Control, Value);
    QAccessible::updateAccessibility(&event);
}

void NotifyFocusMoved(QWidget* Control)
{
    QAccessibleEvent event(Control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectedChanged(QWidget* Control)
{
    // A selection event, not a state change: Qt 6.4's AT-SPI bridge passes
    // on only the former, as the item's state-changed:selected.
    QAccessibleEvent event(Control, QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

} // namespace tk
