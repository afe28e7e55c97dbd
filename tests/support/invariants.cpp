// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/invariants.h"

#include "ShapeWithScale/gravityy.h"
#include "app/program.h"
#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QMessageBox>

namespace testing {

namespace {

// The tunnel's band on the picture panel: the body's columns and rows.
constexpr int TunnelLeft = 214;
// Both ends of the band belong to it: the check compares the last column covered, Left + Width -
// 1, so from 214 to 228 a body may be at most 15 columns wide.
constexpr int TunnelRight = 228;
constexpr int TunnelTop = 14;
constexpr int TunnelBottom = 427;

// The rule functions below report through this and return an empty string when their rule holds,
// so a non-empty result is itself the sign of a broken rule.
QString Broken(const char* rule, const QString& values)
{
    return QLatin1String(rule) + QStringLiteral(": ") + values;
}

QString BarsInRange(const TForm1& f)
{
    for (const tk::TTrackBar* bar : {f.TrackBarY, f.TrackBarV, f.TrackBarA})
        if (bar->Position() < 0 || bar->Position() > 100)
            return Broken("a bar outside 0..100", bar->objectName() + QStringLiteral(" = ") + QString::number(bar->Position()));
    return {};
}

// Each setting must have reached its target and lie in range. The interval counts tens of
// milliseconds: position 5 must give 50 ms, and 10..1000 ms allows positions 1..100. The time
// scale goes into DeltaTime as it is, and an int converts to double exactly, so comparing with !=
// is sound here.
QString SpeedApplied(const TForm1& f)
{
    const int interval = f.UDInterval->Position();
    const int timeScale = f.UDTimeScale->Position();
    if (f.Timer1->Interval() != interval * 10 || f.Timer1->Interval() < 10 || f.Timer1->Interval() > 1000)
        return Broken("Timer1.Interval is not UDInterval x 10 within 10..1000",
                      QStringLiteral("%1 ms, UDInterval %2").arg(f.Timer1->Interval()).arg(interval));
    if (f.GravityY1->DeltaTime() != double(timeScale) || timeScale < 1 || timeScale > 200)
        return Broken("DeltaTime is not UDTimeScale within 1..200",
                      QStringLiteral("%1 s, UDTimeScale %2").arg(f.GravityY1->DeltaTime()).arg(timeScale));
    return {};
}

// The last column and row are inclusive: a body at Left 214 with Width 15 ends at 228. Y and the
// time are printed with 17 significant digits, enough to restore the same double when replaying
// the case.
QString BodyInTheTunnel(const TForm1& f)
{
    const TGravityY& body = *f.GravityY1;
    const int right = body.Left() + body.Width() - 1;
    const int bottom = body.Top() + body.Height() - 1;
    if (body.Left() < TunnelLeft || right > TunnelRight || body.Top() < TunnelTop || bottom > TunnelBottom)
        return Broken("the body outside the tunnel",
                      QStringLiteral("columns %1..%2, rows %3..%4, Y %5 m, time %6 s")
                          .arg(body.Left()).arg(right).arg(body.Top()).arg(bottom)
                          .arg(body.Y(), 0, 'g', 17).arg(body.Time(), 0, 'g', 17));
    return {};
}

// BStart must read "Пауза" while the program runs and BTimer "Стоп" while the stopwatch is on; the
// literals have to match the form's captions letter for letter.
QString CaptionsMatchTheState(const TForm1& f)
{
    const QString start = f.Running() ? QStringLiteral("Пауза") : QStringLiteral("Старт");
    if (f.BStart->Caption() != start)
        return Broken("BStart's caption against the run state",
                      QStringLiteral("'%1' while %2").arg(f.BStart->Caption(), f.Running() ? "running" : "paused"));
    const QString timer = f.StopwatchOn() ? QStringLiteral("Стоп") : QStringLiteral("Таймер");
    if (f.BTimer->Caption() != timer)
        return Broken("BTimer's caption against the stopwatch",
                      QStringLiteral("'%1' while %2").arg(f.BTimer->Caption(), f.StopwatchOn() ? "measuring" : "idle"));
    return {};
}

// Created once at start-up, its close only hides it: exactly one, Form2.
QString OneInformationWindow()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm2*>(window))
            ++count;
    // topLevelWidgets lists hidden windows too, so a closed but living Form2 still counts as one.
    if (count != 1 || !Form2)
        return Broken("not one information window", QString::number(count));
    return {};
}

// The second pass finds visible message boxes that are not the active modal widget, such as one
// lying under another.
QString NoBoxOpen()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return Broken("a modal window left open", modal->objectName() + QLatin1Char(' ') + modal->windowTitle());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return Broken("a message box left open", box->text().left(200));
    return {};
}

} // namespace

// Form1 is tested first because the checks dereference it. The braced list runs all six checks, in
// order, before the loop looks at the first result, so each must cope with a state in which an
// earlier rule is already broken; the earliest broken rule is the one reported.
QString BrokenInvariant()
{
    if (!Form1)
        return QStringLiteral("no main window");
    for (const QString& broken : {BarsInRange(*Form1), SpeedApplied(*Form1), BodyInTheTunnel(*Form1),
                                  CaptionsMatchTheState(*Form1), OneInformationWindow(), NoBoxOpen()})
        if (!broken.isEmpty())
            return broken;
    return {};
}

} // namespace testing
