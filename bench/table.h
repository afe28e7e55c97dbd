// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table the benchmark prints: header lines, then sections of rows
// with one value column per platform, the goal and whether it was met.

#include <QString>
#include <QStringList>
#include <vector>

namespace bench {

class Table {
public:
    explicit Table(QStringList Platforms);

    void Header(const QString& Text) { FHeader << Text; }
    void Section(const QString& Title);
    // Verdict: empty for a figure without a goal.
    void Row(const QString& Measure, const QStringList& Values, const QString& Goal = {},
             const QString& Verdict = {});
    void Note(const QString& Text) { FNotes << Text; }

    QString Render() const;

private:
    struct TLine {
        bool IsSection;
        QStringList Cells;
    };

    QStringList FPlatforms;
    QStringList FHeader;
    std::vector<TLine> FLines;
    QStringList FNotes;
};

// "yes" when every value met the goal, else "NO".
QString Verdict(const std::vector<bool>& Met);

QString Fixed(double Value, int Decimals);

} // namespace bench
