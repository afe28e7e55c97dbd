// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/speedbutton.h"

#include "toolkit/application.h"
#include "toolkit/button.h"

#include <QStyleOption>

namespace tk {

// Passes Qt's clicked signal on to a bound action or a handler, and leaves the drawing to
// DrawButton. The caption and the key name are set separately, and each setter rebuilds the spoken
// name from both.
TSpeedButton::TSpeedButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TSpeedButton::Click);
}

void TSpeedButton::SetCaption(const QString& Value)
{
    setText(Value);
    UpdateSpokenName();
}

void TSpeedButton::SetKeyName(const QString& Value)
{
    FKeyName = Value;
    UpdateSpokenName();
}

void TSpeedButton::UpdateSpokenName()
{
    // Qt announces a changed accessible name to a screen reader.
    const QString name = FKeyName.isEmpty() ? text() : text() + QStringLiteral(" (") + FKeyName + QLatin1Char(')');
    if (name != accessibleName())
        setAccessibleName(name);
}

void TSpeedButton::Click()
{
    // FAction is a QPointer, so it reads null once the action is destroyed, and clicks then go to
    // OnClick.
    if (FAction)
        FAction->Execute();
    else if (OnClick)
        Guarded([this] { OnClick(this); });
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawButton(*this, option);
}

} // namespace tk
