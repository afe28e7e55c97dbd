// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's modal message boxes: the kind gives the caption and the
// icon, the buttons are ours (so they read "OK" and "Cancel" in any locale),
// laid out left to right as listed. OK is the default button; Cancel, when
// present, answers Esc and the box's close box, otherwise OK does. The box is
// centred on the screen.

#include <QString>
#include <initializer_list>

namespace tk {

enum TMsgDlgType { mtInformation, mtConfirmation };
enum TMsgDlgBtn { mbOK, mbCancel };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Shows the box and waits for the answer.
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, std::initializer_list<TMsgDlgBtn> Buttons);

} // namespace tk
