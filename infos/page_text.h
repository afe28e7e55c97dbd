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

// The column of the fall and of the straight tunnel under constant gravity
// (the layered Earth's surface g everywhere), named alike on both pages.
QString ConstantColumnName();

// A row of speeds: in km/s with two decimals where its slowest is 1 km/s
// or more, else in m/s.
struct TSpeedUnit {
    double Divisor;
    QString Name;
    int Decimals; // at the least
};
TSpeedUnit SpeedUnitFor(double Slowest);
