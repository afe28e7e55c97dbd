// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "ShapeWithScale/gravityy.h"
#include "app/after_first_paint.h"
#include "app/x_display.h"
#include "earth/form1.h"
#include "earth/state_speech.h"
#include "infos/page_notices.h"
#include "infos/form2.h"
#include "infos/lab_window.h"
#include "toolkit/actions.h"
#include "toolkit/application.h"

#include <QApplication>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

TProgram::TProgram()
{
    FMain = std::make_unique<TForm1>(*this);
    Form1 = FMain.get();
    // Keys reach the main window's actions before the focused control, in
    // this window and in the information window.
    new tk::TShortcutRouter(FMain->ActionList1, FMain.get());
    // F2, the state in words, the same way, beside the design's actions.
    new tk::TShortcutRouter((new TStateSpeech(*FMain))->Actions(), FMain.get());
}

TProgram::~TProgram()
{
    FLab.reset();
    FInfo.reset();
    Form2 = nullptr;
    FMain.reset();
    Form1 = nullptr;
}

void TProgram::Show()
{
    // A fault in the build shows in the error box; "Дополнительно" tries again.
    AfterFirstPaint(*FMain, [this] { tk::Guarded([this] { BuildInfoWindow(); }); });
    FMain->show();
}

void TProgram::BuildInfoWindow()
{
    if (FInfo)
        return;
    FInfo = std::make_unique<TForm2>(FMain->GravityY1->Body(), FMain->screen(), this);
    Form2 = FInfo.get();
    AttachPageNotices(*FInfo, *FMain, FMain->GravityY1->Body());
}

QWidget& TProgram::Window()
{
    BuildInfoWindow();
    return *FInfo;
}

QWidget* TProgram::DesktopActiveWindow()
{
    // Under sway's XWayland Qt takes a window it asked to activate for
    // active while the compositor has only marked it urgent; the window
    // manager's own property is the truth there.
    if (const std::optional<WId> active = XActiveWindow()) {
        QWidget* window = *active ? QWidget::find(*active) : nullptr;
        return window ? window->window() : nullptr;
    }
    return QApplication::activeWindow();
}

void TProgram::OpenLab(TLabView View)
{
    if (!FLab)
        FLab = std::make_unique<TLabWindow>(FMain->GravityY1->Body());
    FLab->ShowView(View);
    FLab->show();
    FLab->raise();
    FLab->activateWindow();
}
