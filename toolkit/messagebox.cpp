// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/messagebox.h"

#include "toolkit/centredbox.h"

#include <QList>

namespace tk {

namespace {

// Translates the requested buttons into English captions for ShowCentredBox, then uses the number
// it returns as an index into the same list to find the result.
QString CaptionOf(TMsgDlgBtn Button)
{
    return Button == mbOK ? QStringLiteral("OK") : QStringLiteral("Cancel");
}

} // namespace

TModalResult MessageDlg(const QString& Msg, TMsgDlgType, std::initializer_list<TMsgDlgBtn> Buttons)
{
    const QList<TMsgDlgBtn> listed(Buttons);
    QStringList captions;
    // Captions keep the order of `listed`; the lookup below depends on both lists matching
    // position by position.
    for (TMsgDlgBtn button : listed)
        captions << CaptionOf(button);
    const int answer = ShowCentredBox({.Name = QStringLiteral("MessageDlg"),
                                       .Icon = QMessageBox::Question,
                                       .Caption = QStringLiteral("Confirm"),
                                       .Text = Msg,
                                       .Buttons = captions});
    // With {mbOK, mbCancel}, answer 1 finds mbCancel and gives mrCancel.
    return listed.value(answer, mbOK) == mbOK ? mrOk : mrCancel;
}

} // namespace tk
