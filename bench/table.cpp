// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/table.h"

#include <algorithm>
#include <cmath>

namespace bench {

Table::Table(QStringList Platforms)
    : FPlatforms(std::move(Platforms))
{
}

void Table::Section(const QString& Title)
{
    FLines.push_back({true, {Title}});
}

// Values needs one entry per platform. Cells are joined by position, so with one entry too few the
// goal would land in the last platform's column.
void Table::Row(const QString& Measure, const QStringList& Values, const QString& Goal, const QString& Verdict)
{
    QStringList cells{Measure};
    cells << Values << Goal << Verdict;
    FLines.push_back({false, cells});
}

QString Table::Render() const
{
    QStringList titles{QStringLiteral("Measure")};
    titles << FPlatforms << QStringLiteral("Goal") << QStringLiteral("Met");
    std::vector<qsizetype> widths;
    for (const QString& title : titles)
        widths.push_back(title.size());
    for (const TLine& line : FLines) {
        // A section title is printed on a line of its own, so a long one must not widen the first
        // column.
        if (line.IsSection)
            continue;
        for (size_t i = 0; i < widths.size() && i < size_t(line.Cells.size()); ++i)
            widths[i] = std::max(widths[i], line.Cells[qsizetype(i)].size());
    }
    // The titles alone set the column count: cells a row lacks come out blank, and cells past the
    // last column are dropped.
    auto render = [&](const QStringList& cells) {
        QString text;
        for (size_t i = 0; i < widths.size(); ++i) {
            const QString cell = cells.value(qsizetype(i));
            text += i == 0 ? cell.leftJustified(widths[i]) : QStringLiteral(" | ") + cell.rightJustified(widths[i]);
        }
        return text + '\n';
    };

    QString text = FHeader.join('\n') + QStringLiteral("\n\n") + render(titles);
    // Each column adds its width plus a three-character separator, and the last has none after it:
    // widths 7, 5, 4 and 3 give 19 + 12 - 3 = 28 dashes.
    qsizetype total = 0;
    for (qsizetype w : widths)
        total += w + 3;
    const QString rule = QString(total - 3, QLatin1Char('-')) + '\n';
    text += rule;
    for (const TLine& line : FLines)
        text += line.IsSection ? QStringLiteral("[") + line.Cells[0] + QStringLiteral("]\n") : render(line.Cells);
    text += rule;
    if (!FNotes.isEmpty())
        text += FNotes.join('\n') + '\n';
    return text;
}

// An empty list gives "yes", because all_of over nothing is true.
QString Verdict(const std::vector<bool>& Met)
{
    return std::all_of(Met.begin(), Met.end(), [](bool m) { return m; }) ? QStringLiteral("yes")
                                                                         : QStringLiteral("NO");
}

QString Fixed(double Value, int Decimals)
{
    // Results::Get gives NaN for a missing figure, which is shown as a dash.
    if (std::isnan(Value))
        return QStringLiteral("-");
    return QString::number(Value, 'f', Decimals);
}

} // namespace bench
