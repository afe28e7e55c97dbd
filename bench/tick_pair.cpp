// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tick_pair.h"

#include "bench/stats.h"
#include "bench/worker.h"

#include <QMap>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

namespace bench {

namespace {

// Keeps the fields that parse as numbers and demands exactly Count of them. The tick server
// answers a command it does not accept with "?", which yields no number, so the run ends in the
// exception instead of a false figure.
std::vector<double> Numbers(const QByteArray& Answer, std::size_t Count)
{
    std::vector<double> numbers;
    for (const QByteArray& field : Answer.trimmed().split(' ')) {
        bool ok = false;
        const double value = field.toDouble(&ok);
        if (ok)
            numbers.push_back(value);
    }
    if (numbers.size() != Count)
        throw std::runtime_error("a benchmark child answered \"" + Answer.toStdString() + '"');
    return numbers;
}

double Medianed(const QMap<QString, std::vector<double>>& Samples, const QString& Name)
{
    return Median(Samples.value(Name));
}

} // namespace

Results MeasureSideBySide(const Environment& Platform, const Options& Given)
{
    Child bare = LaunchTalking(QStringLiteral(BENCH_BARE_QT_WINDOW), {QStringLiteral("--ticks")}, Platform);
    Child earth = LaunchTalking(OwnExecutable(), {QStringLiteral("--tick-server")}, Platform);
    // The spaces are built in, so a request to the server can carry two in a row, as in "main
    // normal 200  50"; its sscanf skips any run of them.
    const QByteArray ticks = QByteArray::number(Given.PairTicks) + ' ';
    const QByteArray gap = ' ' + QByteArray::number(Given.GapUs);
    QMap<QString, std::vector<double>> samples;
    for (int round = 0; round < Given.Rounds; ++round) {
        QMap<QString, double> earthTick;
        for (const Preset& preset : Presets()) {
            const QByteArray scale = QByteArray::number(preset.Speed.TimeScale);
            const double theirs = Numbers(Ask(bare, "tick " + ticks + scale + gap), 2)[0];
            // The server answers with the median and the 99th percentile; only the median is kept.
            const double ours = Numbers(Ask(earth, "main " + preset.Key.toLatin1() + ' ' + ticks + gap), 2)[0];
            const QString k = QStringLiteral("pair.") + preset.Key + '.';
            samples[k + "earth"].push_back(ours);
            samples[k + "bare"].push_back(theirs);
            // Both ticks come from the same round, so a slowdown that hits both cancels out: 300 /
            // 200 and 600 / 400 are both 1.5.
            samples[k + "ratio"].push_back(ours / theirs);
            earthTick[preset.Key] = ours;
        }
        for (const char* page : {"fall", "chord"}) {
            const double shown = Numbers(Ask(earth, QByteArray(page) + ' ' + ticks + gap), 2)[0];
            const QString k = QStringLiteral("pair.") + QLatin1String(page) + '.';
            samples[k + "earth"].push_back(shown);
            // The server runs both pages at the "normal" preset, so the loop above must have
            // stored that key first; operator[] would otherwise supply 0 as the divisor.
            samples[k + "ratio"].push_back(shown / earthTick[QStringLiteral("normal")]);
        }
        const std::vector<double> exposes = Numbers(Ask(earth, "expose 20"), 2);
        samples[QStringLiteral("pair.expose.main")].push_back(exposes[0]);
        samples[QStringLiteral("pair.expose.info")].push_back(exposes[1]);
        const std::vector<double> angles = Numbers(Ask(earth, "angles"), 4);
        samples[QStringLiteral("pair.angle.median")].push_back(angles[0]);
        samples[QStringLiteral("pair.angle.max")].push_back(angles[1]);
        samples[QStringLiteral("pair.angle.at1")].push_back(angles[2]);
        samples[QStringLiteral("pair.angle.at180")].push_back(angles[3]);
    }
    // Both children are ended before either status is checked, so a failure of one does not skip
    // ending the other.
    const Finished earthEnd = Hang(earth);
    const Finished bareEnd = Hang(bare);
    // WIFEXITED is tested first because the exit code means something only for a child that
    // exited, not for one killed by a signal.
    for (const Finished& end : {earthEnd, bareEnd})
        if (!WIFEXITED(end.Status) || WEXITSTATUS(end.Status) != 0)
            throw std::runtime_error("a side-by-side benchmark child failed");

    Results results;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
        results.Set(it.key(), Medianed(samples, it.key()));
    // pair.angle.max is the median of the rounds' maxima, while fraction 1.0 takes the largest of
    // them: 3, 4 and 9 ms give max 4 and worst 9.
    results.Set(QStringLiteral("pair.angle.worst"), Quantile(samples.value(QStringLiteral("pair.angle.max")), 1.0));
    results.Set(QStringLiteral("pair.rounds"), Given.Rounds);
    return results;
}

} // namespace bench
