// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/state_speech.h"

#include "ShapeWithScale/gravityy.h"
#include "earth/form1.h"
#include "toolkit/actions.h"
#include "toolkit/announcement.h"
#include "toolkit/notice.h"
#include "toolkit/spoken_motion.h"
#include "toolkit/timer.h"

#include <QApplication>

#include <cmath>
#include <numbers>

namespace {

// The side of zero, a value within Tolerance of it on neither: the body at
// rest at the top has a speed of rounding's size, of either sign.
int Sign(double Value, double Tolerance)
{
    return (Value > Tolerance) - (Value < -Tolerance);
}

constexpr double PlaceTolerance = 1e-3; // m
constexpr double SpeedTolerance = 1e-6; // m/s

} // namespace

TStateSpeech::TStateSpeech(TForm1& Form)
    : QObject(&Form)
    , FForm(Form)
    , FGravityY(Form.GravityY1)
    , FActions(new tk::TActionList(this))
{
    setObjectName(QStringLiteral("StateSpeech"));
    FActions->setObjectName(QStringLiteral("ActionListSpeech"));
    tk::TAction* say = FActions->Add(QStringLiteral("ASayState"));
    say->SetShortcut(Qt::Key_F2);
    say->OnExecute = [this](QObject*) { SayState(); };
    FGravityY->Body().Subscribe(*this);
}

TStateSpeech::~TStateSpeech()
{
    // The body goes with the main window's controls, which may go first.
    if (FGravityY)
        FGravityY->Body().Unsubscribe(*this);
}

QString TStateSpeech::SpokenState() const
{
    const phys::TBody& body = FGravityY->Body();
    const phys::TMotionState state = body.State();
    return tk::SpokenBodyState(state.Y, state.V, state.A, body.Time(), body.Running());
}

void TStateSpeech::SayState()
{
    // The window the key was typed in; the main window when none of ours is
    // active (a bare X server).
    QWidget* active = QApplication::activeWindow();
    if (!active || active->isHidden())
        active = &FForm;
    tk::Announce(active, tk::SpokenStateIn(&FForm, active));
}

void TStateSpeech::StartHeightChanged(const phys::TBody&)
{
    FHasLast = false;
}

// Quarter swings come this far apart in wall time; a notice each is heard
// only where that is at least the gap between notices.
bool TStateSpeech::NoticesHeard() const
{
    const double omega = FGravityY->Oscillator().Omega();
    const double step = FGravityY->DeltaTime();
    if (!(omega > 0) || !(step > 0))
        return false;
    const double quarterMs = std::numbers::pi / 2 / omega / step * FForm.Timer1->Interval();
    return quarterMs >= tk::NoticeGapMs;
}

void TStateSpeech::TimeChanged(const phys::TBody& Body)
{
    const phys::TMotionState now = Body.State();
    const double time = Body.Time();
    const bool stepped = FHasLast && Body.Running() && time > FLastTime;
    const phys::TMotionState last = FLast;
    const double lastTime = FLastTime;
    FLast = now;
    FLastTime = time;
    FHasLast = true;
    if (!stepped || !NoticesHeard())
        return;
    const int lastSide = Sign(last.Y, PlaceTolerance);
    const int lastWay = Sign(last.V, SpeedTolerance);
    if (lastSide != 0 && Sign(now.Y, PlaceTolerance) != lastSide) {
        tk::Notice(&FForm, QStringLiteral("центр, ") + tk::SpokenNumber(Body.Oscillator().Amplitudes().V)
                               + QStringLiteral(" м/с"));
    } else if (lastWay != 0 && Sign(now.V, SpeedTolerance) != lastWay) {
        // The turn between the two steps, where the speed, nearly straight
        // there, passes zero.
        const double turn = lastTime + (time - lastTime) * last.V / (last.V - now.V);
        const double top = Body.StartHeight();
        tk::Notice(&FForm, QStringLiteral("остановка, ") + tk::SpokenPlace(last.Y > 0 ? top : -top)
                               + QStringLiteral(", ") + tk::SpokenMinutes(turn, 1));
    }
}
