// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main window: every request asks first, and the main window
// closing ends the program.

#include "earth/form1.h"

#include "earth/session_manager.h"
#include "toolkit/application.h"
#include "toolkit/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QWindow>
#include <utility>

void TForm1::AExitExecute(QObject*)
{
    close();
}

void TForm1::FormCloseQuery(QObject*, bool& CanClose)
{
    if (tk::MessageDlg(QStringLiteral("Вы уверены, что хотите выйти?"), tk::mtConfirmation, {tk::mbOK, tk::mbCancel})
        == tk::mrCancel)
        CanClose = false;
}

bool TForm1::QueryClose()
{
    // A request that comes while the question is open is no answer to it.
    if (FAsking)
        return false;
    const QScopedValueRollback asking(FAsking, true);
    bool canClose = true;
    bool answered = false;
    // An error in the handler keeps the window open, as a refusal would.
    tk::Guarded([&] {
        FormCloseQuery(this, canClose);
        answered = true;
    });
    return answered && canClose;
}

void TForm1::WatchWindowClose()
{
    if (windowHandle())
        windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event)
{
    // The question is asked inside the window's closing, and Qt takes a second
    // close request from the window system in that time (the close box,
    // Alt+F4) as agreed without asking the widget again: the window would
    // vanish behind the open question. Such a request is refused here.
    if (Watched == windowHandle() && Event->type() == QEvent::Close && FAsking) {
        Event->ignore();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    // The close box, Alt+F4, the task bar, close() and the end of the
    // session all come here.
    if (!std::exchange(FSessionEndAgreed, false) && !QueryClose()) {
        Event->ignore();
        return;
    }
    Event->accept();
    EndProgram();
}

void TForm1::EndProgram()
{
    // The other windows go with the main one, without a question of their
    // own: hidden, they are not asked to close when the event loop quits.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
    QCoreApplication::quit();
}

void TForm1::WatchSessionEnd()
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::SessionCommitData);
}

bool TForm1::AgreeToSessionEnd()
{
    // A log-off or shut-down asks like any close request; Cancel refuses it.
    if (!QueryClose())
        return false;
    FSessionEndAgreed = true;
    return true;
}

void TForm1::SessionCommitData(QSessionManager& Manager)
{
    TQtSessionManager session(Manager);
    AnswerSessionEnd(session);
}

void TForm1::AnswerSessionEnd(TSessionManager& Session)
{
    if (!Session.AllowsInteraction())
        return;
    const bool agreed = AgreeToSessionEnd();
    Session.Release();
    if (!agreed)
        Session.Cancel();
}
