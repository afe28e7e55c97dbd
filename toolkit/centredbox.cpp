// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/centredbox.h"

#include <QApplication>
#include <QScreen>

namespace tk {

namespace {

QWidget* OwnerWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active ? active->window() : nullptr;
}

} // namespace

TScreenCentredBox::TScreenCentredBox(QMessageBox::Icon Icon, const QString& Title, const QString& Text)
    : QMessageBox(Icon, Title, Text, QMessageBox::NoButton, OwnerWindow(),
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
{
}

void TScreenCentredBox::showEvent(QShowEvent* Event)
{
    // The message box takes its final size here; a frame that a window
    // manager adds only later is not known yet.
    QMessageBox::showEvent(Event);
    QRect place = frameGeometry();
    place.moveCenter(screen()->availableGeometry().center());
    move(place.topLeft());
}

} // namespace tk
