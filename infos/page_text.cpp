// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/page_text.h"

#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <algorithm>

// Formats the live pages' rows and numbers; TabbedRow tracks in pixels where the text so far ends,
// to know how many tabs reach the next column.
QString TabbedRow(const QString& Name, const QStringList& Cells, std::span<const int> Columns, int TabStop,
                  const QFontMetrics& Metrics)
{
    QString row = Name;
    int end = Metrics.horizontalAdvance(Name);
    // Cells without a column, or columns without a cell, are left out.
    const std::size_t cells = std::min(std::size_t(Cells.size()), Columns.size());
    for (std::size_t i = 0; i < cells; ++i) {
        // With stops every 40 pixels, a name ending at 50 and a column at 120 give 3 - 1 = 2 tabs,
        // through 80 to 120.
        const int tabs = std::max(1, Columns[i] / TabStop - end / TabStop);
        row += QString(tabs, QLatin1Char('\t')) + Cells[qsizetype(i)];
        end = Columns[i] + Metrics.horizontalAdvance(Cells[qsizetype(i)]);
    }
    return row;
}

QString MinutesText(double Seconds)
{
    return tk::FloatToStrFixed(Seconds / 60, 2);
}

QString WholeKmText(double Metres)
{
    return tk::IntToStr(tk::Round(Metres / 1000));
}

QString ConstantColumnName()
{
    return QStringLiteral("Пост. g");
}

TSpeedUnit SpeedUnitFor(double Slowest)
{
    // Two decimals of km/s are three significant digits from 1 km/s up.
    if (Slowest >= 1000)
        return {1000, QStringLiteral("км/с"), 2};
    return {1, QStringLiteral("м/с"), 0};
}
