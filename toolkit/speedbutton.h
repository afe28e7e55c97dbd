#pragma once
// A lightweight button that never takes the keyboard focus, so clicking it
// leaves the focus where it was. Bound to an action, a click executes the
// action (the action is the sender); otherwise it runs OnClick with the
// button as sender. Its caption is centred and it does not stay pressed;
// on a scaled screen it is enlarged like a label's (tk::DrawCaptionText).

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
    void SetCaption(const QString& Value) { setText(Value); }

    TAction* Action() const { return FAction; }
    void SetAction(TAction* Value) { FAction = Value; }

    std::function<void(QObject*)> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Click();

    QPointer<TAction> FAction;
};

} // namespace tk
