// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the live pages' texts: a table row laid out with tabs, and the
// numbers both pages write the same way.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <span>

// A table's row for a text box whose tab stops are TabStop pixels apart:
// Name, then each cell at its column (pixels from the text's left edge),
// with at least one tab before each.
QString TabbedRow(const QString& Name, const QStringList& Cells, std::span<const int> Columns, int TabStop,
                  const QFontMetrics& Metrics);

// Seconds as minutes with two decimals; metres as whole kilometres.
QString MinutesText(double Seconds);
QString WholeKmText(double Metres);
