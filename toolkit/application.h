// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object's part that the program relies on: a title, which
// captions the error box, and one place where an error that escapes a user's
// action is caught and shown, after which the program goes on.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace tk {

void SetApplicationTitle(const QString& Value);
QString ApplicationTitle();

// The text the error box shows for a message: a full stop is appended when
// the last character has a higher code than the full stop.
QString ErrorBoxText(const QString& Message);

// Shows the modal error box (application title, error icon, one "OK").
void ShowErrorBox(const QString& Message);

// Runs a handler the user triggered; an error escaping it ends the handler
// there and is shown in the error box. Every event binding goes through this.
void Guarded(const std::function<void()>& Handler);

} // namespace tk
