// The simulation loop: creation set-up, timer ticks, start/pause, restart and
// the readouts they refresh.
#include "earth/form1.h"

#include "infos/form2.h"
#include "toolkit/errors.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <QApplication>

namespace {

// The phase that puts the body at the top of its swing at time 0.
constexpr double kTopOfSwing = -1.5707963267948966;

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

// The bars and the four motion labels, in the order the window refreshes
// them. The acceleration label and the displacement label show the given
// values: the current ones on a tick, the amplitudes after a restart.
void ShowMotion(TForm1& Form, double ShownAcceleration, double ShownY)
{
    const TGravityY& body = *Form.GravityY1;
    Form.TrackBarV->SetPosition(BarPosition(body.VelocityY(), body.VelocityY0()));
    Form.LabelV->SetCaption(RoundedText(body.VelocityY()));
    Form.TrackBarA->SetPosition(BarPosition(body.AccelerationY(), body.MaxAccelerationY()));
    Form.LabelA->SetCaption(WithDecimals(ShownAcceleration, 1));
    Form.TrackBarY->SetPosition(BarPosition(body.Y(), body.MaxY()));
    Form.LabelY->SetCaption(RoundedText(ShownY / 1000));
    Form.LabelT->SetCaption(RoundedText(body.Time() / 60));
}

} // namespace

void TForm1::FormCreate(QObject* /*Sender*/)
{
    GravityY1->SetVelocityY0(GravityY1->Omega() * GravityY1->RadiusPlanet());
    ARestartExecute(qApp);
    UDInterval->SetPosition(Timer1->Interval() / 10);
    UDTimeScale->SetPosition(int(tk::Round(GravityY1->DeltaTime())));
}

void TForm1::Timer1Timer(QObject* /*Sender*/)
{
    if (!FRunning)
        return;
    GravityY1->Step();
    ShowMotion(*this, GravityY1->AccelerationY(), GravityY1->Y());
}

void TForm1::APauseExecute(QObject* /*Sender*/)
{
    FRunning = !FRunning;
    BStart->SetCaption(FRunning ? QStringLiteral("Пауза") : QStringLiteral("Старт"));
}

void TForm1::ARestartExecute(QObject* /*Sender*/)
{
    FRunning = false;
    BStart->SetCaption(QStringLiteral("Старт"));
    FStopwatchOn = false;
    BTimer->SetCaption(QStringLiteral("Таймер"));

    GravityY1->SetTime(0);
    GravityY1->SetTime0(kTopOfSwing);
    GravityY1->SetY(GravityY1->MaxY());
    GravityY1->SetAccelerationY(-GravityY1->MaxAccelerationY());
    GravityY1->SetVelocityY(0);
    GravityY1->Repaint();

    ShowMotion(*this, GravityY1->MaxAccelerationY(), GravityY1->MaxY());
    EHeight->SetText(WithDecimals(GravityY1->MaxY() / 1000, 2));
    LabelVC->SetCaption(RoundedText(GravityY1->VelocityY0()));
}

void TForm1::AInfoOpenExecute(QObject* /*Sender*/)
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button1Click(QObject* Sender)
{
    AInfoOpenExecute(Sender);
}
