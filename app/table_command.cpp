// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_command.h"

#include "infos/lab_tables.h"
#include "physics/planet_data.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int BadArgument = 2;
constexpr double DefaultFallStepMinutes = 1;
constexpr double DefaultChordStepDegrees = 1;

struct TBadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number with a point, or with a comma where the locale writes one,
// nothing else: no "nan", no "inf". Elsewhere a comma would be a thousands
// separator ("6,370"), which must not quietly read as 6.37.
double NumberOf(const QString& Option, const QString& Text)
{
    QString plain = Text.trimmed();
    if (QLocale::system().decimalPoint() == QStringLiteral(","))
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        throw TBadArgument((Option + QStringLiteral(": not a number: '") + Text + QLatin1Char('\'')).toStdString());
    return value;
}

QString TableFor(const QStringList& Arguments)
{
    if (Arguments.size() < 2)
        throw TBadArgument("--table needs fall or chord");
    const QString kind = Arguments[1];
    const bool fall = kind == QStringLiteral("fall");
    if (!fall && kind != QStringLiteral("chord"))
        throw TBadArgument(("--table: unknown table '" + kind + "', expected fall or chord").toStdString());
    double heightKm = phys::EarthRadius / 1000;
    double step = fall ? DefaultFallStepMinutes : DefaultChordStepDegrees;
    bool heightGiven = false;
    bool stepGiven = false;
    for (qsizetype i = 2; i < Arguments.size(); i += 2) {
        const QString& option = Arguments[i];
        const bool isHeight = fall && option == QStringLiteral("--height") && !heightGiven;
        const bool isStep = option == QStringLiteral("--step") && !stepGiven;
        if (!isHeight && !isStep)
            throw TBadArgument(("unexpected argument '" + option + "'").toStdString());
        if (i + 1 >= Arguments.size())
            throw TBadArgument((option + QStringLiteral(" needs a value")).toStdString());
        (isHeight ? heightKm : step) = NumberOf(option, Arguments[i + 1]);
        (isHeight ? heightGiven : stepGiven) = true;
    }
    try {
        if (fall)
            return CsvText(FallTable(heightKm * 1000, step * 60));
        return CsvText(ChordTable(step));
    } catch (const std::invalid_argument& Error) {
        throw TBadArgument(Error.what());
    }
}

} // namespace

std::optional<int> RunTableCommand(int argc, char* argv[])
{
    if (argc < 2 || !argv[1] || QByteArray(argv[1]) != "--table")
        return std::nullopt;
    // No platform, no window: the locale and the text codecs only.
    int count = 1;
    QCoreApplication application(count, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        const QByteArray csv = TableFor(arguments).toUtf8();
        // A full disk or a closed pipe is no table written: glibc's fflush
        // reports success after a direct write has failed, so the stream's
        // error flag is asked too.
        const bool written = std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout) == std::size_t(csv.size())
                             && std::fflush(stdout) == 0 && !std::ferror(stdout);
        if (!written) {
            std::fprintf(stderr, "earth-tunnel: cannot write the table to standard output\n");
            return 1;
        }
        return 0;
    } catch (const TBadArgument& Error) {
        std::fprintf(stderr, "earth-tunnel: %s\n", Error.what());
        return BadArgument;
    }
}
