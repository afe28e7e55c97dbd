// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/worker.h"

#include "app/program.h"
#include "app/startup.h"
#include "bench/chord_page_cost.h"
#include "bench/clock.h"
#include "bench/rate.h"
#include "bench/repaint_area.h"
#include "bench/results.h"
#include "bench/tick_cost.h"
#include "bench/wait_for_paint.h"
#include "earth/form1.h"
#include "earth/run_speed.h"
#include "infos/form2.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/speedbutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace bench {

namespace {

// Repaint-area ticks: the event filter costs time, so fewer than the timed ones.
constexpr int RepaintTicks = 3000;


// The normal preset's ticks with the information window open on the fall
// page, which follows every tick; the window is hidden again afterwards.
Results MeasureTickCostWithFallPage(TForm1& Form, const Options& Given)
{
    Form2->PageControl1->SetActivePage(Form2->TabSheet6);
    ShowAndWaitForPaint(*Form2);
    RunAtPreset(Form, Presets()[1]);
    Results results = MeasureTickCost(Form, Given.Ticks);
    Form2->hide();
    Form2->PageControl1->SetActivePage(Form2->TabSheet5);
    return results;
}

// The same ticks with the information window open on the chord page, after
// its first showing and a sweep of the angle; the window is hidden again
// afterwards.
Results MeasureChordPageShown(TForm1& Form, const Options& Given)
{
    Form2->PageControl1->SetActivePage(Form2->TabSheet5);
    ShowAndWaitForPaint(*Form2);
    RunAtPreset(Form, Presets()[1]);
    Results results = MeasureChordPage(Form, Given.Ticks);
    Form2->hide();
    Form2->PageControl1->SetActivePage(Form2->TabSheet5);
    return results;
}

Results MeasureAll(TForm1& Form, const Options& Given)
{
    Results all;
    for (const Preset& preset : Presets()) {
        RunAtPreset(Form, preset);
        const QString prefix = preset.Key + '.';
        // The rate first: the preset has just restarted the timer's
        // countdown, while the direct ticks below would leave it overdue and
        // make the first interval of a run short.
        const bool real = preset.Key == QLatin1String("real");
        all.Merge(prefix, MeasureRate(Form, real ? Given.RealSeconds : Given.PresetSeconds));
        all.Merge(prefix, MeasureTickCost(Form, Given.Ticks));
        all.Merge(prefix, MeasureRepaintArea(Form, RepaintTicks));
    }
    all.Merge(QStringLiteral("fall."), MeasureTickCostWithFallPage(Form, Given));
    all.Merge(QStringLiteral("chord."), MeasureChordPageShown(Form, Given));
    if (Given.Long) {
        RunAtPreset(Form, Presets()[0]);
        all.Merge(QStringLiteral("drift."), MeasureRate(Form, 60.0));
    }
    return all;
}

} // namespace

const std::array<Preset, 4>& Presets()
{
    static const std::array<Preset, 4> presets{{
        {QStringLiteral("fast"), QStringLiteral("Быстро"), &TForm1::BFast, FastPreset},
        {QStringLiteral("normal"), QStringLiteral("Нормально"), &TForm1::BNormal, NormalPreset},
        {QStringLiteral("slow"), QStringLiteral("Медлено"), &TForm1::BSlow, SlowPreset},
        {QStringLiteral("real"), QStringLiteral("Реально"), &TForm1::BReal, RealPreset},
    }};
    return presets;
}

void RunAtPreset(TForm1& Form, const Preset& Chosen)
{
    (Form.*Chosen.Button)->click();
    if (!Form.Running())
        Form.APauseExecute(&Form);
}

int RunWorker(int argc, char* argv[], const Options& Given)
{
    QApplication application(argc, argv);
    SetUpApplication();
    Results all;
    {
        TProgram program;
        program.Show();
        ShowAndWaitForPaint(program.Main());
        // As main()'s event loop would right after that paint.
        program.BuildInfoWindow();
        all = MeasureAll(program.Main(), Given);
    }
    WriteOut(all.ToText());
    return 0;
}

} // namespace bench
