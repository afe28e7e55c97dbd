// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer that runs OnTimer every Interval milliseconds while Enabled, on the
// user-interface thread (so a tick never interleaves with a handler; modal
// boxes keep ticks coming). Interval 0 stops it like Enabled false.
//
// What QTimer lacks: Interval 0 as a stop, an unchanged interval that keeps
// the countdown, a refused system timer raised (EOutOfResources) instead of a
// timer that reads active and never fires, and OnTimer run through the error
// box (tk::Guarded).

#include <QObject>
#include <QTimer>
#include <functional>

namespace tk {

// Whether QTimer::start got a system timer, told from the timer's id: a
// running timer has a positive one, a stopped one -1. When Qt cannot start a
// timer it keeps the 0 that QObject::startTimer gave, and isActive() reads
// true all the same, so neither -1 nor isActive() tells a refusal.
bool TimerStarted(int TimerId);

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject* Parent = nullptr);

    int Interval() const { return FInterval; }
    // A different interval restarts the countdown; the same one changes nothing.
    void SetInterval(int Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    std::function<void(QObject*)> OnTimer;

    // One tick, as the system timer gives it: OnTimer with this timer as the
    // sender, an escaping error shown in the error box.
    void Tick();

private:
    // Starts or stops the system timer to match the settings; raises
    // EOutOfResources when the system gives no timer.
    void UpdateTimer();

    int FInterval = 1000;
    bool FEnabled = true;
    QTimer FTimer;
};

} // namespace tk
