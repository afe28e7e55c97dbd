// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/messagebox.h"

#include "toolkit/centredbox.h"

#include <QPushButton>

namespace tk {

namespace {

QString CaptionOf(TMsgDlgType DlgType)
{
    return DlgType == mtConfirmation ? QStringLiteral("Confirm") : QStringLiteral("Information");
}

QMessageBox::Icon IconOf(TMsgDlgType DlgType)
{
    return DlgType == mtConfirmation ? QMessageBox::Question : QMessageBox::Information;
}

} // namespace

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, std::initializer_list<TMsgDlgBtn> Buttons)
{
    TScreenCentredBox box(IconOf(DlgType), CaptionOf(DlgType), Msg);
    box.setObjectName(QStringLiteral("MessageDlg"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    for (TMsgDlgBtn button : Buttons) {
        // One role for all: every platform's button layout keeps such
        // buttons in the order they were added.
        if (button == mbOK)
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
        else
            cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::ActionRole);
    }
    if (ok)
        box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    if (ok && box.clickedButton() == ok)
        return mrOk;
    return cancel ? mrCancel : mrOk;
}

} // namespace tk
