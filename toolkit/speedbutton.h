// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lightweight button that never takes the keyboard focus, so clicking it
// leaves the focus where it was. Bound to an action, a click executes the
// action (the action is the sender); otherwise it runs OnClick with the
// button as sender. Its caption is centred and it does not stay pressed;
// on a scaled screen it is enlarged like a label's (tk::DrawCaptionText).
//
// What QPushButton lacks: no focus by click or Tab, the action binding, and
// the spoken name that carries the shortcut key (SetKeyName).

#include "toolkit/actions.h"

#include <QPushButton>
#include <QPointer>
#include <functional>

namespace tk {

class TSpeedButton : public QPushButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    // The spoken name follows the caption, so a screen reader hears what
    // the button shows now ("Пауза" once running); the change is announced.
    void SetCaption(const QString& Value);

    // The key that does what the button does, spoken after the caption:
    // "Старт (P)".
    QString KeyName() const { return FKeyName; }
    void SetKeyName(const QString& Value);

    TAction* Action() const { return FAction; }
    void SetAction(TAction* Value) { FAction = Value; }

    std::function<void(QObject*)> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Click();
    void UpdateSpokenName();

    QPointer<TAction> FAction;
    QString FKeyName;
};

} // namespace tk
