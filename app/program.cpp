// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "ShapeWithScale/gravityy.h"
#include "app/after_first_paint.h"
#include "app/x_display.h"
#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/actions.h"
#include "toolkit/application.h"

#include <QApplication>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

TProgram::TProgram()
{
    // Made in the body: its creation already tells this program of the body.
    FMain = std::make_unique<TForm1>(*this);
    Form1 = FMain.get();
    // Keys reach the main window's actions before the focused control, in
    // this window and in the information window.
    new tk::TShortcutRouter(FMain->ActionList1, FMain.get());
}

TProgram::~TProgram()
{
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
    FInfo = std::make_unique<TForm2>(FMain->GravityY1->Oscillator(), FMain->screen());
    Form2 = FInfo.get();
}

QWidget& TProgram::Window()
{
    BuildInfoWindow();
    return *FInfo;
}

void TProgram::BodyMoved()
{
    if (FInfo)
        FInfo->BodyMoved();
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
