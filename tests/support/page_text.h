// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a page's text box as a reader of the page would: its lines, the
// cells of a table row, where a cell starts, and a number in the system
// locale's own fixed form, independently of the program's number texts.

#include "toolkit/richedit.h"

#include <QFontMetrics>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace testing {

inline QString Fixed(double Value)
{
    return QLocale::system().toString(Value, 'f', 2).remove(QLocale::system().groupSeparator());
}

// The first line of the box that starts with Start, or nothing.
inline QString LineStarting(const tk::TRichEdit& Box, const QString& Start)
{
    for (const QString& line : Box.Lines())
        if (line.startsWith(Start))
            return line;
    return {};
}

// A row of a table, split at its tabs.
inline QStringList Cells(const tk::TRichEdit& Box, const QString& Start)
{
    return LineStarting(Box, Start).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

// The pixel at which a row's cell starts, the box's tab stops every TabStop
// pixels; -1 if the row has no such cell.
inline int CellColumn(const tk::TRichEdit& Box, const QString& Line, int Cell, int TabStop)
{
    const QFontMetrics metrics = Box.fontMetrics();
    int column = 0;
    int cell = 0;
    for (const QString& part : Line.split(QLatin1Char('\t'))) {
        if (!part.isEmpty() && cell++ == Cell)
            return column;
        column += metrics.horizontalAdvance(part);
        column = (column / TabStop + 1) * TabStop;
    }
    return -1;
}

} // namespace testing
