// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's modal question box: caption "Confirm", the question icon,
// and our buttons (so they read "OK" and "Cancel" in any locale), laid out
// left to right as listed. The first is the default button; the last answers
// Esc and the box's close box. The box is centred on the screen.
//
// Over QMessageBox::question: the caption and buttons stay English
// whatever translation Qt loads, the box is centred on the screen rather
// than over the window (toolkit/centredbox.h), and the answer is the
// design's TModalResult.

#include <QString>
#include <initializer_list>

namespace tk {

enum TMsgDlgType { mtConfirmation };
enum TMsgDlgBtn { mbOK, mbCancel };
enum TModalResult { mrOk = 1, mrCancel = 2 };

// Shows the box and waits for the answer.
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, std::initializer_list<TMsgDlgBtn> Buttons);

} // namespace tk
