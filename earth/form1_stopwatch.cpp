// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch: measures model time and displacement between two presses.
#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "physics/planet_data.h"
#include "toolkit/infobox.h"
#include "toolkit/numbers.h"
#include "toolkit/speedbutton.h"

#include <QApplication>

#include <cmath>

namespace {

// The six values fill this row by row, time before path, so ATimerExecute must pass them in that
// order.
const QString ReportFormat = QStringLiteral(
    "Время\t\t\t\tПуть\r"
    "в секундах:\t%.0f\t\tв метрах:\t%.0f\r"
    "в минутах:\t%f\t\tв километрах:\t%.1f\r"
    "в часах:\t%f\t\tв процентах:\t%.0f");

} // namespace

void TForm1::ATimerExecute(QObject* /*Sender*/)
{
    if (!FStopwatchOn) {
        FStopwatchOn = true;
        BTimer->SetCaption(QStringLiteral("Стоп"));
        FStopwatchTime = GravityY1->Time();
        FStopwatchY = GravityY1->Y();
        // APauseExecute toggles, so it is called only for a paused body; one already moving would
        // be stopped by it.
        if (!Running())
            APauseExecute(qApp);
        return;
    }
    FStopwatchOn = false;
    if (Running())
        APauseExecute(qApp);
    BTimer->SetCaption(QStringLiteral("Таймер"));
    FStopwatchTime = GravityY1->Time() - FStopwatchTime;
    FStopwatchY = GravityY1->Y() - FStopwatchY;
    // The percentage is of the planet's diameter: a fall from +R to -R gives |-2R / R / 2 * 100| =
    // 100. Metres and kilometres keep their sign, negative for a net fall.
    tk::ShowInformation(tk::FormatFloats(ReportFormat,
        {FStopwatchTime, FStopwatchY, FStopwatchTime / 60, FStopwatchY / 1000,
         FStopwatchTime / 3600, std::fabs(FStopwatchY / phys::EarthRadius / 2 * 100)}));
}
