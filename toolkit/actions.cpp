#include "toolkit/actions.h"

#include "toolkit/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tk {

TAction::TAction(QObject* Parent)
    : QObject(Parent)
{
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

namespace {

// The key codes that shortcuts can name are those where Qt's codes and the
// platform key codes we store agree: letters and digits.
int KeyCodeOf(int QtKey)
{
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
        return QtKey;
    return 0;
}

} // namespace

int ShortcutOf(const QKeyEvent& Event)
{
    const int code = KeyCodeOf(Event.key());
    if (code == 0)
        return 0;
    const Qt::KeyboardModifiers modifiers = Event.modifiers();
    return code + (modifiers & Qt::ShiftModifier ? scShift : 0) + (modifiers & Qt::ControlModifier ? scCtrl : 0)
        + (modifiers & Qt::AltModifier ? scAlt : 0);
}

TShortcutRouter::TShortcutRouter(TActionList* Actions, QWidget* MainWindow)
    : QObject(Actions)
    , FActions(Actions)
    , FMainWindow(MainWindow)
{
    qApp->installEventFilter(this);
}

TShortcutRouter::~TShortcutRouter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TShortcutRouter::Routing(QObject* Watched) const
{
    // Key events pass the window object before its focused widget; routing
    // only the widget's copy runs each action once.
    if (!Watched->isWidgetType() || !FActions || !FMainWindow)
        return false;
    return FMainWindow->isEnabled() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool TShortcutRouter::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (!Routing(Watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(Event);
    const int value = ShortcutOf(*key);
    TAction* action = FActions->FindShortcut(value);
    if (!action || !action->Enabled() || !action->OnExecute)
        return false;
    // Accepting the override keeps a line edit's own handling and any Qt
    // shortcut off the key; the action runs on the key press that follows.
    key->accept();
    if (type == QEvent::KeyPress)
        action->Execute();
    return true;
}

} // namespace tk
