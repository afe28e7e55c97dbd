// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/foblabels.h"

#include "toolkit/numbers.h"

namespace {

// The exponent counts the digits before the decimal point, so exponent + 1 is how many significant
// digits one decimal takes. 9.87 has exponent 1 and rounds to one decimal, 9.9; 123.4 has exponent
// 3 and rounds to two significant digits, 120.
tk::DecimalDigits LabelDigits(double Value)
{
    // The value is first taken to 18 significant digits, as an extended
    // precision conversion would see it; then the shorter rounding wins.
    const tk::DecimalDigits precise = tk::PreciseDigits(Value, 18);
    const int decimalsAsSignificant = precise.exponent + 1;
    return decimalsAsSignificant <= 2 ? tk::RoundDecimals(precise, 1)
                                      : tk::RoundSignificant(precise, 2);
}

QString Grouped(const QString& Whole)
{
    QString text;
    const int count = int(Whole.size());
    for (int i = 0; i < count; ++i) {
        // Separators go where a multiple of three digits remains: 1234567 gets them before the 2
        // and the 5. The test i > 0 keeps 123 from starting with one.
        if (i > 0 && (count - i) % 3 == 0)
            text += tk::ThousandSeparator();
        text += Whole[i];
    }
    return text;
}

QString LabelText(double Value, bool Thousands)
{
    const tk::DecimalDigits number = LabelDigits(Value);
    QString whole = QStringLiteral("0");
    QString fraction = QStringLiteral("0");
    const bool zero = number.digits == QLatin1String("0");
    if (!zero) {
        const QString& digits = number.digits;
        const int point = number.exponent;
        // Rounding may leave fewer digits than the whole part needs, so zeros fill it up: digits
        // 12 with exponent 3 give 120.
        if (point > 0)
            whole = digits.left(point).leftJustified(point, QLatin1Char('0'));
        if (point >= 0 && point < digits.size())
            fraction = digits.mid(point, 1);
    }
    if (Thousands)
        whole = Grouped(whole);
    // A small negative value that rounds to zero loses its sign.
    const QString sign = number.negative && !zero ? QStringLiteral("-") : QString();
    return sign + whole + tk::DecimalSeparator() + fraction;
}

} // namespace

QString FobArgumentLabel(double Value)
{
    return LabelText(Value, false);
}

QString FobValueLabel(double Value)
{
    return LabelText(Value, true);
}
