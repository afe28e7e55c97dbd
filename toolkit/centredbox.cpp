// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/centredbox.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

namespace tk {

namespace {

QWidget* OwnerWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active ? active->window() : nullptr;
}

class TScreenCentredBox : public QMessageBox {
    Q_OBJECT

public:
    TScreenCentredBox(QMessageBox::Icon Kind, const QString& Title, const QString& Text)
        : QMessageBox(Kind, Title, Text, QMessageBox::NoButton, OwnerWindow(),
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
    }

protected:
    void showEvent(QShowEvent* Event) override
    {
        // The message box takes its final size here; a frame that a window
        // manager adds only later is not known yet.
        QMessageBox::showEvent(Event);
        QRect place = frameGeometry();
        place.moveCenter(screen()->availableGeometry().center());
        move(place.topLeft());
    }
};

// A lone button stands where the platform puts an OK. Several share one
// role: every platform's button layout keeps such buttons in the order they
// were added.
QList<QPushButton*> AddButtons(QMessageBox& Box, const QStringList& Captions)
{
    const auto role = Captions.size() == 1 ? QMessageBox::AcceptRole : QMessageBox::ActionRole;
    QList<QPushButton*> buttons;
    for (const QString& caption : Captions)
        buttons << Box.addButton(caption, role);
    if (!buttons.isEmpty()) {
        Box.setDefaultButton(buttons.first());
        Box.setEscapeButton(buttons.last());
    }
    return buttons;
}

} // namespace

int ShowCentredBox(const TBoxContent& Content)
{
    TScreenCentredBox box(Content.Icon, Content.Caption, Content.Text);
    box.setObjectName(Content.Name);
    box.setTextFormat(Qt::PlainText);
    const QList<QPushButton*> buttons = AddButtons(box, Content.Buttons);
    if (Content.Arrange)
        Content.Arrange(box);
    box.exec();
    const qsizetype clicked = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return int(clicked >= 0 ? clicked : buttons.size() - 1);
}

} // namespace tk

#include "centredbox.moc"
