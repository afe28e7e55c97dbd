// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded random user of the running program: keys, clicks on the buttons
// and spin arrows, focus moves and switches between the two windows, and
// random answers to every box these open. After each event it checks the
// program's invariants (support/invariants.h). The same seed sends the same
// events and gives the same answers, so a failure can be replayed; only the
// real timer's ticks, and so where the body is, depend on the wall clock.

#include "support/modal.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <random>

class QMessageBox;
class QWidget;

namespace testing {

class Monkey : public QObject {
    Q_OBJECT

public:
    explicit Monkey(std::uint32_t seed);

    enum class TEnd { EventsSent, ProgramEnded, Failed };

    // Drives the program that is up, from inside its event loop, until
    // `events` events have been sent in all (over every run), an OK to the
    // exit question has ended the program, or a rule broke.
    TEnd Run(int events);

    // What broke, at which event, and the events that led there; empty
    // while nothing did.
    QString Failure() const;
    int EventsSent() const { return FSent; }
    // Events sent, by kind; boxes answered, by kind and answer.
    const QMap<QString, int>& Events() const { return FEvents; }
    const QMap<QString, int>& Boxes() const { return FBoxes; }
    int DirectTicks() const { return FDirectTicks; }
    int TimerTicks() const { return FTimerTicks; }
    // Times a window the user went back to did not become active.
    int ActivationTimeouts() const { return FActivationTimeouts; }

private:
    void Step();
    void SendOneEvent();
    void CheckInvariants();
    void Remember(const QString& event);
    QString SendRandomEvent();
    void ReturnToWindow();
    void ActivateIfNeeded(QWidget* window);
    QWidget* KeyTarget() const;

    // The events, one per kind.
    QString PressLetter(bool shift);
    QString PressDigit();
    QString PressKey(const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString PressEnter();
    QString PressTab();
    QString PressArrow();
    QString Paste();
    QString ClickButton();
    QString ClickSpinArrow();
    QString MoveFocus();
    QString SwitchWindow();
    QString CloseInformationWindow();
    QString CloseMainWindow();
    QString Wait();

    void ArmAnswer();
    void Answer(QMessageBox* box, std::uint32_t choice);
    QString BoxSeen();
    void WatchForForgottenBoxes();
    void CountTimerTicks();
    void Fail(const QString& what);
    std::uint32_t Below(std::uint32_t bound);
    // The next 32-bit number of the seeded sequence.
    std::uint32_t Draw();

    std::mt19937 FRandom;
    int FTotal = 0;
    int FSent = 0;
    TEnd FEnd = TEnd::EventsSent;
    QString FFailure;
    QStringList FRecent; // the last events, for the failure report
    QMap<QString, int> FEvents;
    QMap<QString, int> FBoxes;
    int FDirectTicks = 0;
    int FTimerTicks = 0;
    int FActivationTimeouts = 0;

    QTimer FStepTimer;
    QPointer<QWidget> FWindow; // the window the user works in
    SeenBox FSeen;
    QString FAnswer;       // how the last box was answered
    bool FEndsProgram = false;

    QTimer FLoopEndWatch;
    QTimer FForgottenBoxWatch;
    QPointer<QWidget> FOpenBox;
    QElapsedTimer FOpenFor;
};

} // namespace testing
