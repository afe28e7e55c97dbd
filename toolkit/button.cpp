// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include "toolkit/application.h"
#include "toolkit/label.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tk {

// Passes Qt's click on to OnClick and paints in two steps: paintEvent fills the style option from
// the button's present state, then DrawButton has the style draw the face and draws the caption
// over it.
TButton::TButton(QWidget* Parent)
    : QPushButton(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Outside a dialog Qt ignores Enter on a focused button; we want it to click.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at each click, so OnClick may be set or replaced after construction.
        if (OnClick)
            Guarded([this] { OnClick(this); });
    });
}

void TButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawButton(*this, option);
}

void DrawButton(QWidget& Button, QStyleOptionButton Option)
{
    QStylePainter painter(&Button);
    const QString caption = Option.text;
    // Option is our own copy, so the button keeps its text; left in, the style would draw the
    // caption too.
    Option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, Option);
    const QRect contents = Button.style()->subElementRect(QStyle::SE_PushButtonContents, &Option, &Button);
    painter.setPen(Option.palette.color(QPalette::ButtonText));
    DrawCaptionText(painter, contents, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace tk
