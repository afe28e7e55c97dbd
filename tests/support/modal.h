// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal boxes a test provokes, as a user would: wait until the
// box is the active modal widget, read it, then press a key or click one of
// its buttons.

#include <QRect>
#include <QString>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QMessageBox;
class QWidget;

namespace testing {

// What a test saw of a modal message box before answering it. While armed,
// it watches for the box; going out of scope disarms it.
struct SeenBox {
    SeenBox() = default;
    SeenBox(const SeenBox&) = delete;
    SeenBox& operator=(const SeenBox&) = delete;
    ~SeenBox();

    bool shown = false;
    QString caption;
    QString text;
    int icon = 0;            // QMessageBox::Icon
    QStringList buttons;     // button texts, left to right
    QString defaultButton;   // text of the default button
    QRect place;             // where it stood, with its frame
    QRect screen;            // the screen's room for windows
    QPointer<QTimer> watcher;
};

// Arms an answer for the next modal message box: when it is up, `answer` runs
// with it (click or key press), after its look has been stored in `seen`.
// Call before the action that opens the box.
void AnswerNextBox(SeenBox& seen, std::function<void(QMessageBox*)> answer);

// Ready-made answers.
std::function<void(QMessageBox*)> PressKey(int key);        // e.g. Qt::Key_Return
std::function<void(QMessageBox*)> ClickButton(const QString& text);

// True when no modal widget is open.
bool NoModalOpen();

} // namespace testing
