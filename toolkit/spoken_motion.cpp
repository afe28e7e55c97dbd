// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spoken_motion.h"

#include "toolkit/numbers.h"

#include <cmath>

namespace tk {

namespace {

// Up or down, for a value that rounds to something.
QString Direction(double Value)
{
    return Value > 0 ? QStringLiteral(" вверх") : QStringLiteral(" вниз");
}

// Scales the value so that half a unit of the last spoken decimal becomes 0.5: with one decimal
// 0.04 gives 0.4 and counts as zero, 0.06 gives 0.6 and does not. This keeps a direction from
// being spoken after a zero.
bool RoundsToZero(double Value, int Decimals)
{
    return std::abs(Value) * std::pow(10.0, Decimals) < 0.5;
}

} // namespace

// The sign is dropped here; callers that need it put it into words.
QString SpokenNumber(double Value, int Decimals)
{
    if (!std::isfinite(Value))
        return QStringLiteral("?");
    // Fixed digits of the C locale, then the groups and the separator.
    const QString digits = QString::number(std::abs(Value), 'f', Decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234
    // 567", then "1 234 567". Three digits or fewer get no space.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(' '));
    return point < 0 ? whole : whole + tk::DecimalSeparator() + digits.mid(point + 1);
}

QString SpokenMinutes(double Seconds, int Decimals)
{
    return SpokenNumber(Seconds / 60, Decimals) + QStringLiteral(" мин");
}

QString SpokenPlace(double Y)
{
    // Y is in metres and spoken in whole kilometres, so 400 m either way is still the centre.
    if (RoundsToZero(Y / 1000, 0))
        return QStringLiteral("в центре");
    return SpokenNumber(Y / 1000) + (Y > 0 ? QStringLiteral(" км выше центра") : QStringLiteral(" км ниже центра"));
}

QString SpokenVelocity(double V)
{
    return SpokenNumber(V) + QStringLiteral(" м/с") + (RoundsToZero(V, 0) ? QString() : Direction(V));
}

QString SpokenBodyState(double Y, double V, double A, double Time, bool Running)
{
    // One decimal in both calls, so that -0.04 is spoken as zero without a direction.
    const QString acceleration = SpokenNumber(A, 1) + QStringLiteral(" м/с²")
                                 + (RoundsToZero(A, 1) ? QString() : Direction(A));
    return SpokenPlace(Y) + QStringLiteral(", скорость ") + SpokenVelocity(V)
           + QStringLiteral(", ускорение ") + acceleration + QStringLiteral(", время ") + SpokenMinutes(Time, 1)
           + (Running ? QStringLiteral(", движется") : QStringLiteral(", пауза"));
}

} // namespace tk
