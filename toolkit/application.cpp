// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/centredbox.h"
#include "toolkit/errors.h"

namespace tk {

namespace {

// Catches errors that escape a user's action: Guarded runs the handler and hands a caught error's
// message to ShowErrorBox, which captions the box with the one title string kept here.
QString& Title()
{
    static QString title;
    return title;
}

} // namespace

void SetApplicationTitle(const QString& Value)
{
    Title() = Value;
}

QString ApplicationTitle()
{
    return Title();
}

QString ErrorBoxText(const QString& Message)
{
    // "Failed" gains a full stop because "d" is above "." (46); "Failed!" stays as it is, "!"
    // being 33. The empty test must come first, since back() needs a character.
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void ShowErrorBox(const QString& Message)
{
    ShowCentredBox({.Name = QStringLiteral("ErrorBox"),
                    .Icon = QMessageBox::Critical,
                    .Caption = ApplicationTitle(),
                    .Text = ErrorBoxText(Message),
                    .Buttons = {QStringLiteral("OK")}});
}

void Guarded(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const Exception& error) {
        ShowErrorBox(error.Message());
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace tk
