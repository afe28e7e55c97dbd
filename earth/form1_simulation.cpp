// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation loop: creation set-up, timer ticks, start/pause, restart and
// the readouts they refresh.
#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "earth/info_window.h"
#include "earth/run_speed.h"
#include "physics/tunnel_oscillator.h"
#include "toolkit/edit.h"
#include "toolkit/errors.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"
#include "toolkit/updown.h"

#include <QApplication>

namespace {

// Position of a bar showing `value` out of `-amplitude..amplitude`.
int BarPosition(double value, double amplitude)
{
    return int(tk::Round(tk::Divide(50 * value, amplitude))) + 50;
}

QString RoundedText(double value)
{
    return tk::IntToStr(tk::Round(value));
}

// The value with at most `decimals` decimals, in the general format.
QString WithDecimals(double value, int decimals)
{
    const double scale = decimals == 1 ? 10.0 : 100.0;
    return tk::FloatToStr(double(tk::Round(value * scale)) / scale);
}

// What the three bars and the four motion labels show, computed before any
// of it is shown. The acceleration label and the displacement label show the
// given values: the current ones on a tick, the amplitudes after a restart.
struct TMotionView {
    int BarV, BarA, BarY;
    QString V, A, Y, T;
};

struct TMotion {
    double Y, VelocityY, AccelerationY, Time;
};

TMotionView ViewOf(const phys::TTunnelOscillator& Body, const TMotion& Motion, double ShownAcceleration,
                   double ShownY)
{
    return {BarPosition(Motion.VelocityY, Body.VelocityY0()),
            BarPosition(Motion.AccelerationY, Body.MaxAccelerationY()),
            BarPosition(Motion.Y, Body.MaxY()),
            RoundedText(Motion.VelocityY),
            WithDecimals(ShownAcceleration, 1),
            RoundedText(ShownY / 1000),
            RoundedText(Motion.Time / 60)};
}

// In the order the window refreshes them.
void Show(TForm1& Form, const TMotionView& View)
{
    Form.TrackBarV->SetPosition(View.BarV);
    Form.LabelV->SetCaption(View.V);
    Form.TrackBarA->SetPosition(View.BarA);
    Form.LabelA->SetCaption(View.A);
    Form.TrackBarY->SetPosition(View.BarY);
    Form.LabelY->SetCaption(View.Y);
    Form.LabelT->SetCaption(View.T);
}

// Everything the restart shows: the body at the top of its swing.
struct TRestartView {
    TMotionView Motion;
    QString Height, VelocityAtCentre;
};

TRestartView RestartViewOf(const phys::TTunnelOscillator& Body)
{
    const double top = Body.MaxY();
    const double pull = Body.MaxAccelerationY();
    return {ViewOf(Body, {top, 0, -pull, 0}, pull, top), WithDecimals(top / 1000, 2),
            RoundedText(Body.VelocityY0())};
}

} // namespace

void TForm1::FormCreate(QObject* /*Sender*/)
{
    GravityY1->SetVelocityY0(GravityY1->Omega() * GravityY1->RadiusPlanet());
    ARestartExecute(qApp);
    UDInterval->SetPosition(PositionOfInterval(Timer1->Interval()));
    UDTimeScale->SetPosition(int(tk::Round(GravityY1->DeltaTime())));
}

void TForm1::Timer1Timer(QObject* /*Sender*/)
{
    if (!FRunning)
        return;
    GravityY1->Step();
    const TGravityY& body = *GravityY1;
    Show(*this, ViewOf(body.Oscillator(), {body.Y(), body.VelocityY(), body.AccelerationY(), body.Time()},
                       body.AccelerationY(), body.Y()));
    FInfoWindow.BodyMoved();
}

void TForm1::APauseExecute(QObject* /*Sender*/)
{
    FRunning = !FRunning;
    BStart->SetCaption(FRunning ? QStringLiteral("Пауза") : QStringLiteral("Старт"));
}

bool TForm1::RestartShowable(double VelocityY0)
{
    // A motion whose amplitudes underflow (a start height of 1e-321 km) would
    // fault in the restart's bars, and in every tick after it.
    phys::TTunnelOscillator candidate = GravityY1->Oscillator();
    candidate.SetVelocityY0(VelocityY0);
    try {
        RestartViewOf(candidate);
    } catch (const tk::EMathError&) {
        return false;
    }
    return true;
}

void TForm1::ARestartExecute(QObject* /*Sender*/)
{
    const TRestartView view = RestartViewOf(GravityY1->Oscillator());
    FRunning = false;
    BStart->SetCaption(QStringLiteral("Старт"));
    FStopwatchOn = false;
    BTimer->SetCaption(QStringLiteral("Таймер"));

    GravityY1->SetTime(0);
    GravityY1->SetTime0(phys::TopOfSwing);
    GravityY1->SetY(GravityY1->MaxY());
    GravityY1->SetAccelerationY(-GravityY1->MaxAccelerationY());
    GravityY1->SetVelocityY(0);
    GravityY1->Repaint();

    Show(*this, view.Motion);
    EHeight->SetText(view.Height);
    LabelVC->SetCaption(view.VelocityAtCentre);
    FInfoWindow.BodyMoved();
}

void TForm1::AInfoOpenExecute(QObject* /*Sender*/)
{
    // Built here when the user asks for it before the start-up built it.
    QWidget& window = FInfoWindow.Window();
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm1::Button1Click(QObject* Sender)
{
    AInfoOpenExecute(Sender);
}
