// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace testing {

namespace {

// A repeating timer does the waiting, because a modal box's own event loop holds up the test's
// call while still delivering timeouts. The tick that finds the box ends the polling, copies the
// box's look into the caller's SeenBox, then runs the answer. SeenBox keeps a guarded pointer to
// that timer, so arming again or leaving scope cancels a pending wait.
void Describe(QMessageBox* box, SeenBox& seen)
{
    seen.shown = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.place = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    seen.buttons.clear();
    auto buttons = box->findChildren<QPushButton*>();
    // findChildren gives no screen order, so the buttons are sorted by their global x.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    for (QPushButton* button : buttons) {
        seen.buttons << button->text();
        if (button->isDefault())
            seen.defaultButton = button->text();
    }
}

} // namespace

SeenBox::~SeenBox()
{
    // The QPointer is null once the timer has deleted itself, and deleting null does nothing.
    delete watcher;
}

void AnswerNextBox(SeenBox& seen, std::function<void(QMessageBox*)> answer)
{
    delete seen.watcher;
    seen.shown = false;
    seen.caption.clear();
    seen.text.clear();
    seen.icon = 0;
    seen.buttons.clear();
    seen.defaultButton.clear();
    // Poll until the box is up: it appears only once the action runs.
    auto* timer = new QTimer;
    seen.watcher = timer;
    timer->setInterval(5);
    // The timer holds seen by reference, so seen's destructor must end it; mutable lets tries
    // count across ticks.
    QObject::connect(timer, &QTimer::timeout, [timer, tries = 0, &seen, answer]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++tries > 2000) { // 10 s: give up, the test will fail on `seen`
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before answering, so events handled during the answer cannot trigger it twice;
        // deleteLater, because this lambda belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        Describe(box, seen);
        answer(box);
    });
    timer->start();
}

std::function<void(QMessageBox*)> PressKey(int key)
{
    return [key](QMessageBox* box) { QTest::keyClick(box, Qt::Key(key)); };
}

std::function<void(QMessageBox*)> ClickButton(const QString& text)
{
    return [text](QMessageBox* box) {
        // Without an exact text match nothing is clicked and the box stays open.
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    };
}

bool NoModalOpen()
{
    return QApplication::activeModalWidget() == nullptr;
}

} // namespace testing
