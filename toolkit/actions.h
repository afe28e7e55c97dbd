// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Actions with one-key shortcuts, and the routing that offers every key of
// the program's windows to the main window's action list before the focused
// control sees it.

#include <QKeyCombination>
#include <QObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tk {

// Shortcut values: the key's code (a letter's is its capital's) plus these.
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;

class TAction : public QObject {
    Q_OBJECT

public:
    explicit TAction(QObject* Parent = nullptr);

    int Shortcut() const { return FShortcut; }
    void SetShortcut(int Value) { FShortcut = Value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    std::function<void(QObject*)> OnExecute;

    // Runs OnExecute with the action as sender; an escaping error goes to the
    // error box. False when there is nothing to run.
    bool Execute();

signals:
    void EnabledChanged();

private:
    int FShortcut = 0;
    QString FCaption;
    bool FEnabled = true;
};

class TActionList : public QObject {
    Q_OBJECT

public:
    explicit TActionList(QObject* Parent = nullptr);

    // Creates an action owned by the list, at the end of the list order.
    TAction* Add(const QString& Name);
    const QList<TAction*>& Actions() const { return FActions; }

    // The first action in list order with this shortcut value, or none.
    TAction* FindShortcut(int Value) const;

private:
    QList<TAction*> FActions;
};

// The key a shortcut value names, with its modifiers: the value is the key's
// code (a letter's is its capital's) plus scShift, scCtrl and scAlt.
QKeyCombination KeyOfShortcut(int Value);

// Offers the keys typed in any window of the program to Actions before the
// focused control receives them, while MainWindow is enabled and no modal box
// or popup is open. A key that runs an action is used up: no control sees
// it. Held keys repeat the action.
//
// A key is matched the way Qt's shortcut map matches it, so a letter key is
// its Latin letter in every keyboard group: the P key that types "з" under a
// Russian layout is still the shortcut P. Takes the shortcuts the list holds
// when the router is made.
class TShortcutRouter : public QObject {
    Q_OBJECT

public:
    TShortcutRouter(TActionList* Actions, QWidget* MainWindow);
    ~TShortcutRouter() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Routing() const;
    void AddShortcut(int Value);
    void Activated(int Value);

    QPointer<TActionList> FActions;
    QPointer<QWidget> FMainWindow;
};

} // namespace tk
