// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/centredbox.h"
#include "toolkit/errors.h"

namespace tk {

namespace {

QString& Title()
{
    static QString title;
    return title;
}

} // namespace

void SetApplicationTitle(const QString& title)
{
    Title() = title;
}

QString ApplicationTitle()
{
    return Title();
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message)
{
    ShowCentredBox({.Name = QStringLiteral("ErrorBox"),
                    .Icon = QMessageBox::Critical,
                    .Caption = ApplicationTitle(),
                    .Text = ErrorBoxText(message),
                    .Buttons = {QStringLiteral("OK")}});
}

void Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        ShowErrorBox(error.Message());
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace tk
