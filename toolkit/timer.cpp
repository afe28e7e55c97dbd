// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"

namespace tk {

bool TimerStarted(int TimerId)
{
    return TimerId > 0;
}

TTimer::TTimer(QObject* Parent)
    : QObject(Parent)
{
    // Ticks as close to the interval as the system allows: the run speed of
    // the simulation is set in 10 ms steps.
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TTimer::Tick);
    UpdateTimer();
}

void TTimer::SetInterval(int Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    FTimer.stop();
    if (!FEnabled || FInterval <= 0)
        return;
    FTimer.start(FInterval);
    if (!TimerStarted(FTimer.timerId())) {
        FTimer.stop(); // so that it no longer reads as active
        throw EOutOfResources(QStringLiteral("Not enough timers available"));
    }
}

void TTimer::Tick()
{
    if (OnTimer)
        Guarded([this] { OnTimer(this); });
}

} // namespace tk
