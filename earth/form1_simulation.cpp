// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation loop: creation set-up, timer ticks, start/pause and restart.
// The readouts observe the body (earth/motion_readouts.h).
#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "earth/info_window.h"
#include "earth/motion_view.h"
#include "earth/run_speed.h"
#include "physics/tunnel_oscillator.h"
#include "toolkit/edit.h"
#include "toolkit/rounding.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QTimer>

namespace {

// How long a window asked to come forward is given to become active: a
// window manager that grants the request does so well within it.
constexpr int ActivationWaitMs = 250;

} // namespace

void TForm1::FormCreate(QObject* /*Sender*/)
{
    GravityY1->SetVelocityY0(GravityY1->Omega() * GravityY1->RadiusPlanet());
    ARestartExecute(qApp);
    UDInterval->SetPosition(PositionOfInterval(Timer1->Interval()));
    UDTimeScale->SetPosition(int(tk::Round(GravityY1->DeltaTime())));
}

bool TForm1::Running() const
{
    return GravityY1->Body().Running();
}

// The readouts and the information window's pages observe the body: a step
// shows on them as it is written.
void TForm1::Timer1Timer(QObject* /*Sender*/)
{
    if (!Running())
        return;
    GravityY1->Advance();
}

void TForm1::APauseExecute(QObject* /*Sender*/)
{
    GravityY1->Body().SetRunning(!Running());
    BStart->SetCaption(Running() ? QStringLiteral("Пауза") : QStringLiteral("Старт"));
}

void TForm1::ARestartExecute(QObject* /*Sender*/)
{
    Restart(RestartViewOf(GravityY1->Oscillator().Amplitudes()));
}

void TForm1::Restart(const TRestartView& View)
{
    GravityY1->Body().SetRunning(false);
    BStart->SetCaption(QStringLiteral("Старт"));
    FStopwatchOn = false;
    BTimer->SetCaption(QStringLiteral("Таймер"));

    GravityY1->SetY(View.Swing.Y);
    GravityY1->SetAccelerationY(-View.Swing.A);
    GravityY1->SetVelocityY(0);
    GravityY1->Repaint();

    // The swing of View, at its start, in one write: the body's observers
    // (the readouts first) hear of the new start height, then of the time,
    // each once, with the body whole.
    phys::TTunnelOscillator start = GravityY1->Oscillator();
    start.SetVelocityY0(View.Swing.V);
    start.SetTime(0);
    start.SetTime0(phys::TopOfSwing);
    GravityY1->Body().SetOscillator(start);

    // Typing not committed is undone, as leaving the edit undoes it.
    EHeight->SetText(View.Height);
}

void TForm1::AInfoOpenExecute(QObject* /*Sender*/)
{
    // Built here when the user asks for it before the start-up built it.
    QWidget& window = FInfoWindow.Window();
    const bool wasShown = window.isVisible();
    window.show();
    window.raise();
    window.activateWindow();
    // Some compositors (sway, weston) refuse to raise a shown window and at
    // most mark it urgent.
    if (wasShown)
        CheckInfoWindowRaisedSoon();
}

void TForm1::CheckInfoWindowRaisedSoon()
{
    if (!FRaiseCheck) {
        FRaiseCheck = new QTimer(this);
        FRaiseCheck->setSingleShot(true);
        FRaiseCheck->setInterval(ActivationWaitMs);
        connect(FRaiseCheck, &QTimer::timeout, this, [this] { ShowInfoWindowAgainIfNotRaised(); });
    }
    // Presses in quick succession wait for one check, from the last.
    FActiveAtRaise = FInfoWindow.DesktopActiveWindow();
    FRaiseCheck->start();
}

void TForm1::ShowInfoWindowAgainIfNotRaised()
{
    // Still not active shortly after the request, the window is hidden and
    // shown again, which such compositors bring forward with the focus as a
    // new window; it keeps its page, and its place where the compositor
    // keeps places. Not if the user has made another window active since:
    // the focus is theirs to give.
    QWidget& window = FInfoWindow.Window();
    QWidget* const active = FInfoWindow.DesktopActiveWindow();
    if (!window.isVisible() || active == &window || active != FActiveAtRaise)
        return;
    const QPoint place = window.pos();
    window.hide();
    window.move(place);
    window.show();
    window.activateWindow();
    // Under sway's XWayland Qt took the window for active before (see
    // DesktopActiveWindow): its focus window is that window still, so it
    // drops the focus the compositor now gives it as no change, and the
    // hidden window's activity is not restored. Once the desktop says the
    // window is active, Qt is told too.
    QTimer::singleShot(ActivationWaitMs, &window, [this, &window] {
        if (FInfoWindow.DesktopActiveWindow() == &window && QApplication::activeWindow() != &window
            && QGuiApplication::focusWindow() == window.windowHandle())
            QApplication::setActiveWindow(&window);
    });
}

void TForm1::Button1Click(QObject* Sender)
{
    AInfoOpenExecute(Sender);
}
