// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's information box: caption "Information", the information
// icon, the text and one "OK" button that Enter and Esc both take, centred
// on the screen. A carriage return starts a new line, and no line wraps;
// tabs go to the next tab stop, so tab-separated label and value pairs line
// up in columns, in whichever face the box shows.
//
// Over QMessageBox::information: the fixed caption and button, the
// centring, and tab stops placed where the lines form the fewest columns,
// which QMessageBox has no setting for.

#include <QString>

namespace tk {

// Shows the box modally and returns once the user has closed it.
void ShowInformation(const QString& Text);

} // namespace tk
