// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/report.h"

#include "bench/chord_goals.h"
#include "bench/table.h"
#include "bench/worker.h"

#include <QFile>
#include <QSysInfo>
#include <cmath>
#include <functional>
#include <thread>
#include <utility>

namespace bench {

namespace {

// Goals.
constexpr double StartupRatioGoal = 1.25;
// The goal texts in the rows are typed separately, so a change here needs the matching text
// changed too, such as "<= 1.30" in AddStartup.
constexpr double MemoryRatioGoal = 1.30;
// Applies to the median of each preset's tick, handler and paint together; the p99 beside it is
// shown but not judged.
constexpr double TickMedianGoalUs = 50;
// A tick with the fall page shown moves its balls and time mark too.
constexpr double FallPageTickFactor = 2;
// A lower bound, unlike the other ratio goals: at a nominal 100 ticks per second, 98 still meets
// it. AddRates and AddDrift share it.
constexpr double RateRatioGoal = 0.98;
// A fraction of one core, compared with the raw figure, while the row shows percent.
constexpr double FastCpuGoal = 0.05;
// Beside the bare Qt program doing the same per-tick work.
constexpr double BareTickRatioGoal = 0.75;
// For a tick with the fall or chord page shown, over a tick of the main window alone.
constexpr double LivePageRatioGoal = 1.25;
constexpr double AngleEveryGoalMs = 1;

// Takes the first "model name" line, which serves for the whole machine. A /proc file reports size
// zero, so it is read whole rather than by its size.
QString CpuModel()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
        }
    }
    // Reached when the file cannot be opened or has no such line, as on processors whose cpuinfo
    // lacks that field.
    return QStringLiteral("unknown CPU");
}

// One row: a figure per platform, the goal and the verdict over platforms.
class Rows {
public:
    // Keeps references to both arguments, so the table and the runs must outlive this object.
    // Report declares the table before it for that reason.
    Rows(Table& Out, const std::vector<PlatformRun>& Runs)
        : FOut(Out), FRuns(Runs) {}

    using Cell = std::function<QString(const PlatformRun&)>;
    using Check = std::function<bool(const PlatformRun&)>;

    // Calls Value once for each run, in the order of the runs, and Met too when one is given. Goal
    // is only text to print: the verdict comes from Met alone, so the two have to be kept in step
    // by hand. Without Met the verdict is left blank, which is how check rows are made.
    void Add(const QString& Measure, const Cell& Value, const QString& Goal = {}, const Check& Met = {})
    {
        QStringList values;
        std::vector<bool> met;
        for (const PlatformRun& run : FRuns) {
            values << Value(run);
            if (Met)
                met.push_back(Met(run));
        }
        FOut.Row(Measure, values, Goal, Met ? Verdict(met) : QString());
    }

private:
    Table& FOut;
    const std::vector<PlatformRun>& FRuns;
};

// Units cancel, so the figures go in as stored: 54 ms over 45 ms gives 1.2. For figures that are
// not negative, a zero bottom gives infinity or NaN, and neither passes a <= goal.
double Ratio(const Results& From, const QString& Top, const QString& Bottom)
{
    return From.Get(Top) / From.Get(Bottom);
}

// Reads from each run's Startup results, where the later sections read InProcess.
void AddStartup(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("1. Start-up: launch to first flushed paint, median; peak memory ru_maxrss, median"));
    // These two make cells from a key. The inner lambda holds the key by value, because it is used
    // after the outer call has returned.
    auto startup = [](const QString& key) { return [key](const PlatformRun& r) { return Fixed(r.Startup.Get(key), 1); }; };
    // Memory is stored in KiB, so 51200 is shown as 50.0 MiB.
    auto mib = [](const QString& key) { return [key](const PlatformRun& r) { return Fixed(r.Startup.Get(key) / 1024, 1); }; };
    rows.Add(QStringLiteral("earth-tunnel start-up, ms"), startup(QStringLiteral("startup.earth")));
    rows.Add(QStringLiteral("bare Qt window start-up, ms"), startup(QStringLiteral("startup.bare")));
    // The verdict uses the unrounded ratio, not the printed one: 1.254 misses the goal of 1.25
    // however it is shown.
    rows.Add(QStringLiteral("start-up ratio"),
            [](const PlatformRun& r) { return Fixed(Ratio(r.Startup, "startup.earth", "startup.bare"), 2); },
            QStringLiteral("<= 1.25"),
            [](const PlatformRun& r) { return Ratio(r.Startup, "startup.earth", "startup.bare") <= StartupRatioGoal; });
    // A cross-check on the medians, with no goal: the fastest runs carry the least noise from the
    // rest of the machine.
    rows.Add(QStringLiteral("check: ratio of the fastest runs"), [](const PlatformRun& r) {
        return Fixed(r.Startup.Get("startup.earth.fastest"), 1) + " / " + Fixed(r.Startup.Get("startup.bare.fastest"), 1)
            + " = " + Fixed(Ratio(r.Startup, "startup.earth.fastest", "startup.bare.fastest"), 2);
    });
    rows.Add(QStringLiteral("earth-tunnel peak memory, MiB"), mib(QStringLiteral("memory.earth")));
    rows.Add(QStringLiteral("bare Qt window peak memory, MiB"), mib(QStringLiteral("memory.bare")));
    rows.Add(QStringLiteral("peak memory ratio"),
            [](const PlatformRun& r) { return Fixed(Ratio(r.Startup, "memory.earth", "memory.bare"), 2); },
            QStringLiteral("<= 1.30"),
            [](const PlatformRun& r) { return Ratio(r.Startup, "memory.earth", "memory.bare") <= MemoryRatioGoal; });
    // Compares the two programs by another measure of peak memory than ru_maxrss; it has no
    // verdict.
    rows.Add(QStringLiteral("check: VmHWM after 1 s idle, earth-tunnel / bare, MiB"), [](const PlatformRun& r) {
        return Fixed(r.Startup.Get("settled.earth") / 1024, 1) + " / " + Fixed(r.Startup.Get("settled.bare") / 1024, 1);
    });
}

// The chord page: hidden, a tick is the plain one above, as the page is not
// even built until first shown.
void AddChordPage(Rows& rows)
{
    // The goal is relative to the plain tick in the same run's results: a normal median of 30 us
    // allows 60 us here. The plain preset must therefore be measured in the same run.
    rows.Add(QStringLiteral("Нормально, страница хорды открыта: tick median / p99"),
            [](const PlatformRun& r) {
                return Fixed(r.InProcess.Get("chord.tick.median"), 1) + " / " + Fixed(r.InProcess.Get("chord.tick.p99"), 1);
            },
            QStringLiteral("median <= 2 x Нормально"),
            [](const PlatformRun& r) {
                return r.InProcess.Get("chord.tick.median") <= FallPageTickFactor * r.InProcess.Get("normal.tick.median");
            });
    rows.Add(QStringLiteral("Нормально, страница хорды открыта:   handler / paint"), [](const PlatformRun& r) {
        return Fixed(r.InProcess.Get("chord.handler.median"), 1) + " / " + Fixed(r.InProcess.Get("chord.paint.median"), 1);
    });
    // The limit itself is ChordFirstShowGoalMs; the 50 in the goal text is typed here and has to
    // follow it.
    rows.Add(QStringLiteral("страница хорды: первый показ с кривыми графика, ms"),
            [](const PlatformRun& r) { return Fixed(r.InProcess.Get("chord.first_show"), 1); },
            QStringLiteral("<= 50"),
            [](const PlatformRun& r) { return r.InProcess.Get("chord.first_show") <= ChordFirstShowGoalMs; });
    // Only the maximum is judged, so one slow angle fails the row even when the median and p99 are
    // low.
    rows.Add(QStringLiteral("страница хорды: новый угол, ms median / p99 / max"),
            [](const PlatformRun& r) {
                return Fixed(r.InProcess.Get("chord.angle.median"), 2) + " / " + Fixed(r.InProcess.Get("chord.angle.p99"), 2)
                    + " / " + Fixed(r.InProcess.Get("chord.angle.max"), 2);
            },
            QStringLiteral("max <= 5"),
            [](const PlatformRun& r) { return r.InProcess.Get("chord.angle.max") <= ChordAngleGoalMs; });
}

// Fills section 0 from the keys that begin with "pair.". It is the one section a pair-only report
// has, so it must not read figures that such a run leaves out.
void AddSideBySide(Table& Out, Rows& rows, const Options& Given)
{
    Out.Section(QStringLiteral("0. Beside a bare Qt program doing the same per-tick work: one process of each, %1 rounds "
                               "of %2 ticks, interleaved; medians over the rounds")
                    .arg(Given.Rounds)
                    .arg(Given.PairTicks));
    for (const Preset& p : Presets()) {
        // The key prefix, for instance "pair.normal.". The lambdas below copy it, since they read
        // it when Add calls them.
        const QString k = QStringLiteral("pair.") + p.Key + '.';
        // The ratio is read as stored, not divided from the two figures before it, and need not
        // equal their quotient. With rounds of 10/20, 30/30 and 40/50 the medians are 30 and 30,
        // but the median of the ratios is 0.8.
        rows.Add(p.Caption + QStringLiteral(": tick earth-tunnel / bare Qt, us = ratio"),
                [k](const PlatformRun& r) {
                    return Fixed(r.InProcess.Get(k + "earth"), 1) + " / " + Fixed(r.InProcess.Get(k + "bare"), 1) + " = "
                        + Fixed(r.InProcess.Get(k + "ratio"), 2);
                },
                QStringLiteral("<= 0.75"),
                [k](const PlatformRun& r) { return r.InProcess.Get(k + "ratio") <= BareTickRatioGoal; });
    }
    // The captions are Cyrillic and go through fromUtf8 below; the keys are plain ASCII, so
    // QLatin1String is enough for them.
    for (const auto& [key, caption] : {std::pair{"fall", "страница падения"}, std::pair{"chord", "страница хорды"}}) {
        const QString k = QStringLiteral("pair.") + QLatin1String(key) + '.';
        rows.Add(QStringLiteral("Нормально, %1 открыта: tick, us = x main window alone").arg(QString::fromUtf8(caption)),
                [k](const PlatformRun& r) {
                    return Fixed(r.InProcess.Get(k + "earth"), 1) + " = " + Fixed(r.InProcess.Get(k + "ratio"), 2);
                },
                QStringLiteral("<= 1.25"),
                [k](const PlatformRun& r) { return r.InProcess.Get(k + "ratio") <= LivePageRatioGoal; });
    }
    // Shown without a goal, as a scale for the tick figures: what a full repaint costs where a
    // tick should paint only small parts.
    rows.Add(QStringLiteral("check: a whole window repainted, ms: main / information (fall page)"),
            [](const PlatformRun& r) {
                return Fixed(r.InProcess.Get("pair.expose.main"), 2) + " / " + Fixed(r.InProcess.Get("pair.expose.info"), 2);
            });
    // The verdict looks at pair.angle.max alone. The worst round in parentheses and the two end
    // angles are there to read, so a single disturbed round does not decide the row by itself.
    rows.Add(QStringLiteral("новый угол 1..180, ms median / max (worst round); at 1 / at 180"),
            [](const PlatformRun& r) {
                return Fixed(r.InProcess.Get("pair.angle.median"), 2) + " / " + Fixed(r.InProcess.Get("pair.angle.max"), 2)
                    + " (" + Fixed(r.InProcess.Get("pair.angle.worst"), 2) + "); "
                    + Fixed(r.InProcess.Get("pair.angle.at1"), 2) + " / " + Fixed(r.InProcess.Get("pair.angle.at180"), 2);
            },
            QStringLiteral("max <= 1"),
            [](const PlatformRun& r) { return r.InProcess.Get("pair.angle.max") <= AngleEveryGoalMs; });
}

// Writes three kinds of rows into one section: two for each preset, then the fall page's, then the
// chord page's.
void AddTickCost(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("2. Tick cost, us: Timer1Timer + the paint it causes (median / p99); parts at the median"));
    for (const Preset& p : Presets()) {
        // Joins with the measure's name to make the key, such as "normal.tick.median". The fall
        // rows further down spell that key out, so the preset's key must stay "normal".
        const QString k = p.Key + '.';
        rows.Add(p.Caption + QStringLiteral(": tick median / p99"),
                [k](const PlatformRun& r) {
                    return Fixed(r.InProcess.Get(k + "tick.median"), 1) + " / " + Fixed(r.InProcess.Get(k + "tick.p99"), 1);
                },
                QStringLiteral("median <= 50"),
                [k](const PlatformRun& r) { return r.InProcess.Get(k + "tick.median") <= TickMedianGoalUs; });
        // Splits the tick above into its parts. Each part is a median of its own, so handler and
        // paint need not add up exactly to the tick's median.
        rows.Add(p.Caption + QStringLiteral(":   handler / paint / Step alone (p99)"), [k](const PlatformRun& r) {
            return Fixed(r.InProcess.Get(k + "handler.median"), 1) + " / " + Fixed(r.InProcess.Get(k + "paint.median"), 1)
                + " / " + Fixed(r.InProcess.Get(k + "step.median"), 2) + " (" + Fixed(r.InProcess.Get(k + "step.p99"), 2) + ")";
        });
    }
    // The information window open on the fall page, which follows each tick.
    rows.Add(QStringLiteral("Нормально, страница падения открыта: tick median / p99"),
            [](const PlatformRun& r) {
                // Same form as a preset's row, but judged against twice the plain tick instead of
                // the fixed 50 us.
                return Fixed(r.InProcess.Get("fall.tick.median"), 1) + " / " + Fixed(r.InProcess.Get("fall.tick.p99"), 1);
            },
            QStringLiteral("median <= 2 x Нормально"),
            [](const PlatformRun& r) {
                return r.InProcess.Get("fall.tick.median") <= FallPageTickFactor * r.InProcess.Get("normal.tick.median");
            });
    rows.Add(QStringLiteral("Нормально, страница падения открыта:   handler / paint"), [](const PlatformRun& r) {
        return Fixed(r.InProcess.Get("fall.handler.median"), 1) + " / " + Fixed(r.InProcess.Get("fall.paint.median"), 1);
    });
    // Opens no section of its own, so it has to be called here for its rows to stand under the
    // tick costs.
    AddChordPage(rows);
}

// Sets what each preset achieved against what its settings promise. Only model time per second has
// a goal; the tick rate and the intervals help to explain a miss.
void AddRates(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("3. Rate fidelity: achieved / nominal, first to last tick of the run"));
    for (const Preset& p : Presets()) {
        const QString k = p.Key + '.';
        // The nominal rates come from the preset itself, so a changed preset needs no change here.
        // The lambdas copy them.
        const double nominalTicks = p.TicksPerSecond();
        const double nominalModel = p.ModelRate();
        // A nominal rate below 10 is captioned without decimals, others with one: 1 stays "1" and
        // 100 becomes "100.0".
        rows.Add(p.Caption + QStringLiteral(": ticks/s vs ") + Fixed(nominalTicks, nominalTicks < 10 ? 0 : 1),
                [k, nominalTicks](const PlatformRun& r) {
                    const double achieved = r.InProcess.Get(k + "ticks_per_s");
                    return Fixed(achieved, 3) + " = " + Fixed(achieved / nominalTicks, 4);
                });
        rows.Add(p.Caption + QStringLiteral(": model s/s vs ") + Fixed(nominalModel, 0),
                [k, nominalModel](const PlatformRun& r) {
                    const double achieved = r.InProcess.Get(k + "model_per_s");
                    return Fixed(achieved, 2) + " = " + Fixed(achieved / nominalModel, 4);
                },
                QStringLiteral(">= 0.98"),
                [k, nominalModel](const PlatformRun& r) {
                    // For a nominal 60 model seconds per second, 58.8 is the least that passes.
                    return r.InProcess.Get(k + "model_per_s") / nominalModel >= RateRatioGoal;
                });
        // A p99 close to the timer's period with a large maximum points to a single stall, not to
        // a timer that is slow throughout.
        rows.Add(p.Caption + QStringLiteral(":   ticks, interval p99 / max ms"), [k](const PlatformRun& r) {
            return Fixed(r.InProcess.Get(k + "ticks"), 0) + ", " + Fixed(r.InProcess.Get(k + "interval.p99"), 2) + " / "
                + Fixed(r.InProcess.Get(k + "interval.max"), 2);
        });
    }
}

// Called only when Long is set, as the "drift." figures belong to that extra run.
void AddDrift(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("3b. Drift (--long): 60 s at \"Быстро\""));
    rows.Add(QStringLiteral("ticks/s overall = ratio"),
            [](const PlatformRun& r) {
                // The 100 is the nominal tick rate the ratio is taken against. It is written out
                // here and in the check below, not taken from Presets(), so it must follow the
                // preset by hand.
                const double achieved = r.InProcess.Get("drift.ticks_per_s");
                return Fixed(achieved, 3) + " = " + Fixed(achieved / 100, 4);
            },
            QStringLiteral(">= 0.98"),
            [](const PlatformRun& r) { return r.InProcess.Get("drift.ticks_per_s") / 100 >= RateRatioGoal; });
    // Six seconds is a tenth of the 60 s run, the share that rate.first and rate.last cover. Two
    // different rates mean the timer slowed or sped up on the way.
    rows.Add(QStringLiteral("ticks/s first / last 6 s"), [](const PlatformRun& r) {
        return Fixed(r.InProcess.Get("drift.rate.first"), 2) + " / " + Fixed(r.InProcess.Get("drift.rate.last"), 2);
    });
    // Shows what a ratio hides: at 100 ticks per second, a ratio of 0.999 over 60 s is already
    // about 60 ms.
    rows.Add(QStringLiteral("behind schedule after 60 s, ms"),
            [](const PlatformRun& r) { return Fixed(r.InProcess.Get("drift.lag.ms"), 1); });
}

// The stored share is a fraction, multiplied by 100 only for show: 0.031 prints as 3.10 and is
// compared with 0.05 as it is. As all threads count, it can exceed 100 %.
void AddCpu(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("4. CPU share: process CPU time (all threads) / real time, % of one core"));
    for (const Preset& p : Presets()) {
        const QString k = p.Key + QStringLiteral(".cpu");
        // Only this preset has a goal. The others get an empty text and an empty Check, for which
        // Add leaves the verdict blank.
        const bool fast = p.Key == QLatin1String("fast");
        rows.Add(p.Caption, [k](const PlatformRun& r) { return Fixed(100 * r.InProcess.Get(k), 2); },
                fast ? QStringLiteral("<= 5") : QString(),
                fast ? Rows::Check([k](const PlatformRun& r) { return r.InProcess.Get(k) <= FastCpuGoal; })
                     : Rows::Check());
    }
}

// The goal is not a small area but no needless one: what was painted is held against what each
// tick had to paint.
void AddRepaint(Table& Out, Rows& rows)
{
    Out.Section(QStringLiteral("5. Repaint area per tick, px (body 15x15 = 225, old+new <= 450; picture 440x440 = 193600)"));
    for (const Preset& p : Presets()) {
        const QString k = p.Key + '.';
        rows.Add(p.Caption + QStringLiteral(": painted mean / max"), [k](const PlatformRun& r) {
            return Fixed(r.InProcess.Get(k + "repaint.mean"), 0) + " / " + Fixed(r.InProcess.Get(k + "repaint.max"), 0);
        });
        // The body's share is in parentheses; the rest of the needed area is changed readouts.
        // Overlap makes the body's part smaller than 450: moved one pixel sideways, it covers
        // 16x15 = 240.
        rows.Add(p.Caption + QStringLiteral(":   needed mean (body part)"), [k](const PlatformRun& r) {
            return Fixed(r.InProcess.Get(k + "needed.mean"), 0) + " (" + Fixed(r.InProcess.Get(k + "body.mean"), 0) + ")";
        });
        // A single tick that paints outside its needed area fails the row. Comparing a double with
        // 0 is exact here, since the figure is a count of ticks.
        rows.Add(p.Caption + QStringLiteral(":   ticks painting more, max px"),
                [k](const PlatformRun& r) {
                    return Fixed(r.InProcess.Get(k + "excess.ticks"), 0) + ", " + Fixed(r.InProcess.Get(k + "excess.max"), 0);
                },
                QStringLiteral("0"),
                [k](const PlatformRun& r) { return r.InProcess.Get(k + "excess.ticks") == 0; });
    }
}

// Describes how the figures are taken. The wording is fixed and only the counts and times come
// from Given, so a change to the measuring needs a change here.
void AddHeader(Table& Out, const Options& Given)
{
    // The CPU count is filled in first, then the four texts in one call, so a percent sign inside
    // one of them is not taken for a placeholder. hardware_concurrency may give 0 when the count
    // is not known.
    Out.Header(QStringLiteral("earth-tunnel-bench: %1 CPUs (nproc), %2; Qt %3; %4 %5")
                   .arg(std::thread::hardware_concurrency())
                   .arg(CpuModel(), QString::fromLatin1(qVersion()), QSysInfo::kernelType(), QSysInfo::kernelVersion()));
    Out.Header(QStringLiteral(
        "Start-up: %1 runs of each program, alternating, after a warm-up run; each a whole process. Time = from just\n"
        "  before posix_spawn to the moment the main window's first paint has been flushed, which an event filter in\n"
        "  the program reports on stdout (same monotonic clock). earth-tunnel-startup is app/main.cpp's start-up plus\n"
        "  that filter; bare-qt-window --first-paint (a 710x455 window with one label) carries the same filter.\n"
        "  earth-tunnel itself reads no environment and reports nothing; its idle VmHWM is the check row.\n"
        "  Every child runs with QT_QPA_PLATFORM set and DBUS_SESSION_BUS_ADDRESS=disabled: (no bus autolaunch).")
                   .arg(Given.StartupRuns));
    Out.Header(QStringLiteral(
        "Tick cost: %1 ticks per preset; Form1->Timer1Timer called directly while running, then the posted update\n"
        "  request delivered at once (paint and flush); Step alone: GravityY1->Step() with its paint untimed.")
                   .arg(Given.Ticks));
    Out.Header(QStringLiteral(
        "Rate/CPU: the real Timer1 in the event loop, %1 s per preset (\"Реально\" %2 s); ticks = model time / DeltaTime;\n"
        "  rates over the span from the first tick to the last. Repaint: paint events of all of Form1's widgets,\n"
        "  regions in window coordinates united per tick; needed = body old+new places + changed readouts' old+new places.")
                   .arg(Given.PresetSeconds)
                   .arg(Given.RealSeconds));
    Out.Header(QStringLiteral(
        "Side by side: bare-qt-window --ticks is plain Qt in the program's font: a 710x455 window, a 440x440 picture\n"
        "  (QLabel), a 15x15 body moved over it as a child widget, three disabled sliders with ticks, four number\n"
        "  labels, all set from the same swing each tick, its repaint delivered at once. Both processes stay alive;\n"
        "  each round runs every preset in both, then the program with each live page shown (ratio to its own\n"
        "  \"Нормально\" tick in that round), then every chord angle 1..180 in turn."));
    // Tells the reader why section 3b is absent; with Long set, AddDrift writes that section
    // instead.
    if (!Given.Long)
        Out.Header(QStringLiteral("Drift over a minute: not run (add --long)."));
}

// Names the widgets behind the excess that AddRepaint only counts.
void AddExcessNotes(Table& Out, const std::vector<PlatformRun>& Runs)
{
    for (const PlatformRun& run : Runs) {
        for (const Preset& p : Presets()) {
            const QString prefix = p.Key + QStringLiteral(".excess.by.");
            QStringList parts;
            // Which widgets appear depends on what was painted, so the keys are found by prefix
            // instead of being listed. The part after the prefix is the widget's name, followed by
            // its pixels over all ticks.
            for (const QString& name : run.InProcess.Names()) {
                if (name.startsWith(prefix))
                    parts << name.mid(prefix.size()) + ' ' + Fixed(run.InProcess.Get(name), 0);
            }
            // A preset with no excess gets no note, so a run without any adds nothing to the
            // report.
            if (!parts.isEmpty())
                Out.Note(QStringLiteral("%1, %2: pixels painted beyond the needed area, by widget: %3")
                             .arg(run.Name, p.Caption, parts.join(QStringLiteral(", "))));
        }
    }
}

} // namespace

// Builds the table section by section; the order of the calls is the order in the printed report.
QString Report(const std::vector<PlatformRun>& Runs, const Options& Given)
{
    // The column names are taken in the order of Runs, the same order in which Rows::Add gathers
    // its values, so each figure lands under its platform.
    QStringList names;
    for (const PlatformRun& run : Runs)
        names << run.Name;
    Table out(names);
    Rows rows(out, Runs);
    AddHeader(out, Given);
    AddSideBySide(out, rows, Given);
    // Ends here because the sections below read start-up and single-process figures, which a
    // pair-only run does not ask for.
    if (Given.PairOnly)
        return out.Render();
    AddStartup(out, rows);
    AddTickCost(out, rows);
    AddRates(out, rows);
    if (Given.Long)
        AddDrift(out, rows);
    AddCpu(out, rows);
    AddRepaint(out, rows);
    // Comes after all sections, as the notes explain rows of the last one and are not rows
    // themselves.
    AddExcessNotes(out, Runs);
    return out.Render();
}

} // namespace bench
