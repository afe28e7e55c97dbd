// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit with the events of the window's focus and keyboard.
// OnEnter and OnExit fire only when the focus moves between controls of the
// window, not when the whole window is activated or deactivated or a popup
// comes and goes. OnKeyPress runs for every character key (Enter as 13, Esc
// as 27, Backspace as 8) before the edit handles it; a handler that sets the
// key to 0 swallows it, otherwise the edit still receives it.
//
// What QLineEdit lacks: focus events that tell a move between controls from
// the window or a popup coming and going (Qt's carry only a reason), and the
// character-wise key event that can swallow a key. Text and SetText are the
// design's names for text and setText.

#include <QLineEdit>
#include <functional>

namespace tk {

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* Parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& Value) { setText(Value); }

    std::function<void(QObject*)> OnEnter;
    std::function<void(QObject*)> OnExit;
    std::function<void(QObject*, QChar&)> OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};

// The character a key press reports to OnKeyPress; a null character for keys
// that type nothing (arrows, function keys, lone modifiers).
QChar KeyPressChar(const QKeyEvent& Event);

} // namespace tk
