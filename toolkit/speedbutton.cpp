#include "toolkit/speedbutton.h"

#include "toolkit/application.h"
#include "toolkit/label.h"

#include <QStyleOption>
#include <QStylePainter>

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

// The style draws the button without its caption, which goes where the
// style would put it.
void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    DrawCaptionText(painter, contents, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace tk
