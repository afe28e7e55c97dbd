#include "toolkit/speedbutton.h"

#include "toolkit/application.h"
#include "toolkit/button.h"

#include <QStyleOption>

namespace tk {

TSpeedButton::TSpeedButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TSpeedButton::Click);
}

void TSpeedButton::Click()
{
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
