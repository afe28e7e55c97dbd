// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button: takes the focus by Tab and by click; Space or Enter on the
// focused button clicks it. The click runs OnClick with the button as sender.
//
// What QPushButton lacks: OnClick with the button as sender, run through the
// error box (tk::Guarded), and a caption that stays sharp in the bitmap font
// on a scaled screen. Caption and SetCaption are the design's names for text
// and setText.

#include <QPushButton>
#include <functional>

class QStyleOptionButton;

namespace tk {

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }

    std::function<void(QObject*)> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Draws a push button's face and then its caption where the style would put
// it, through DrawCaptionText, so that a bitmap font stays sharp on a scaled
// screen.
void DrawButton(QWidget& Button, QStyleOptionButton Option);

} // namespace tk
