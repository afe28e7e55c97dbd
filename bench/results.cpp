// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/results.h"

#include <cmath>
#include <cstdio>

namespace bench {

double Results::Get(const QString& Name) const
{
    return FValues.value(Name, std::nan(""));
}

// Lines follow the map's key order, and 17 significant digits let FromText recover exactly the
// same double. A name must hold no space, or FromText drops its line.
QByteArray Results::ToText() const
{
    QByteArray text;
    for (auto it = FValues.cbegin(); it != FValues.cend(); ++it)
        text += it.key().toUtf8() + ' ' + QByteArray::number(it.value(), 'g', 17) + '\n';
    return text;
}

Results Results::FromText(const QByteArray& Text)
{
    Results results;
    for (const QByteArray& line : Text.split('\n')) {
        // Only a line of exactly two fields can set ok. The empty piece after the last line break
        // gives one field and is skipped.
        const QList<QByteArray> fields = line.trimmed().split(' ');
        bool ok = false;
        const double value = fields.size() == 2 ? fields[1].toDouble(&ok) : 0.0;
        if (ok)
            results.Set(QString::fromUtf8(fields[0]), value);
    }
    return results;
}

void Results::Merge(const QString& Prefix, const Results& Other)
{
    // A figure already stored under the prefixed name is replaced.
    for (auto it = Other.FValues.cbegin(); it != Other.FValues.cend(); ++it)
        FValues.insert(Prefix + it.key(), it.value());
}

void WriteOut(const QByteArray& Text)
{
    std::fwrite(Text.constData(), 1, size_t(Text.size()), stdout);
    std::fflush(stdout);
}

} // namespace bench
