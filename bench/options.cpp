// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/options.h"

#include <stdexcept>

namespace bench {

namespace {

// Takes Index by reference and moves it onto the number, so the caller's loop goes on after it.
// With "--runs 5" at index 1, Index becomes 2 and 5 comes back.
double NumberAfter(const QStringList& Arguments, qsizetype& Index)
{
    bool ok = false;
    // The size check comes first: when the option is the last argument nothing is read, ok stays
    // false and the throw below follows. Text that is no number ends the same way.
    const double value = ++Index < Arguments.size() ? Arguments[Index].toDouble(&ok) : 0.0;
    // Zero is refused along with negatives. Index already stands one past the option, so Index - 1
    // names it in the message.
    if (!ok || value <= 0)
        throw std::invalid_argument("a positive number must follow " + Arguments[Index - 1].toStdString());
    return value;
}

} // namespace

Options ParseOptions(const QStringList& Arguments)
{
    Options options;
    // Starts at 1 because element 0 is the program's name. An option given twice keeps its last
    // value.
    for (qsizetype i = 1; i < Arguments.size(); ++i) {
        const QString& a = Arguments[i];
        if (a == QLatin1String("--long"))
            options.Long = true;
        else if (a == QLatin1String("--worker"))
            options.Worker = true;
        else if (a == QLatin1String("--tick-server"))
            options.TickServer = true;
        else if (a == QLatin1String("--pair-only"))
            options.PairOnly = true;
        else if (a == QLatin1String("--rounds"))
            options.Rounds = int(NumberAfter(Arguments, i));
        else if (a == QLatin1String("--pair-ticks"))
            options.PairTicks = int(NumberAfter(Arguments, i));
        else if (a == QLatin1String("--gap"))
            options.GapUs = int(NumberAfter(Arguments, i));
        else if (a == QLatin1String("--runs"))
            options.StartupRuns = int(NumberAfter(Arguments, i));
        else if (a == QLatin1String("--ticks"))
            options.Ticks = int(NumberAfter(Arguments, i));
        else if (a == QLatin1String("--seconds"))
            options.PresetSeconds = NumberAfter(Arguments, i);
        else if (a == QLatin1String("--real-seconds"))
            options.RealSeconds = NumberAfter(Arguments, i);
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            options.Help = true;
        else
            throw std::invalid_argument("unknown option " + a.toStdString());
    }
    return options;
}

// Spells the options as ParseOptions reads them, so a renamed option must change in both. The
// start-up and side-by-side settings are not handed on.
QStringList WorkerArguments(const Options& Given)
{
    // The numbers are passed even at their defaults, so the worker follows Given. QString::number
    // keeps six significant digits of a double: 2.5 goes over as "2.5".
    QStringList arguments{QStringLiteral("--worker"),
                          QStringLiteral("--ticks"), QString::number(Given.Ticks),
                          QStringLiteral("--seconds"), QString::number(Given.PresetSeconds),
                          QStringLiteral("--real-seconds"), QString::number(Given.RealSeconds)};
    if (Given.Long)
        arguments << QStringLiteral("--long");
    return arguments;
}

QString Usage()
{
    // The defaults here are typed by hand and must follow those in Options. --worker and
    // --tick-server are left out, being internal.
    return QStringLiteral(
        "usage: earth-tunnel-bench [--long] [--runs N] [--ticks N] [--seconds S] [--real-seconds S]\n"
        "                          [--rounds N] [--pair-ticks N] [--gap US] [--pair-only]\n"
        "  --long          also run 60 s at \"Быстро\" to look for drift\n"
        "  --runs N        start-up runs of each program per platform (default 21)\n"
        "  --ticks N       timed ticks per preset (default 10000)\n"
        "  --seconds S     real time per preset run (default 5; the goals ask for 5 at least)\n"
        "  --real-seconds S  real time of the \"Реально\" run (default 10)\n"
        "  --rounds N      rounds beside the bare Qt program (default 9)\n"
        "  --pair-ticks N  ticks of each program per preset and round (default 2000)\n"
        "  --gap US        real time between those ticks, us (default 0)\n"
        "  --pair-only     measure only beside the bare Qt program\n"
        "Runs on the offscreen platform, and also on X11 when DISPLAY is set.\n");
}

} // namespace bench
