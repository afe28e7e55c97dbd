// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's tables, for a spreadsheet: the three falls from one start height
// step by step over a period, and the five tunnels between two places angle
// by angle. The same models as the live pages, written with at least two
// more digits than the pages show. One table for the window's "Сохранить
// таблицу…" and for the command line's --table.

#include <QList>
#include <QString>

#include <vector>

// One quantity: its name and its unit, as the header shows them.
struct TLabColumn {
    QString Name;
    QString Unit;
};

// Rows of values in the columns' order; NaN where a model gives no value
// (the constant pull stands only for a start at the surface).
struct TLabTable {
    QList<TLabColumn> Columns;
    std::vector<std::vector<double>> Rows;
    // Decimals of each column, for six significant digits of its largest
    // value (or more, so that the steps of the first column stay apart).
    std::vector<int> Decimals;
    // 0, or for a column whose values are too small for fixed-point text
    // the decimal exponent its values are written with ("1,23457E-300").
    std::vector<int> Exponents;
};

// The steps a table may take: within them every table has at most a few
// thousand rows. A step outside them is refused, not capped, so that a
// worksheet never silently gets other rows than it asked for.
inline constexpr double SmallestFallStepMinutes = 0.01;
inline constexpr double LargestFallStepMinutes = 1000;
inline constexpr double SmallestChordStepDegrees = 0.1;
inline constexpr double LargestChordStepDegrees = 180;

// Model time from 0 to the longest of the falls' periods, every StepSeconds;
// for each fall (uniform, layered, constant pull) y (km), v (km/s), a (m/s²).
// StartHeight in metres from the centre, 0 < StartHeight <= the uniform
// planet's radius; the step within the bounds above; else
// std::invalid_argument.
TLabTable FallTable(double StartHeight, double StepSeconds);

// The angle every StepDegrees from StepDegrees up to 180; for each tunnel
// (straight: uniform, layered, constant pull; fastest: uniform, layered)
// its time end to end (min) and its deepest point's depth (km).
TLabTable ChordTable(double StepDegrees);

// The tunnels' columns for one angle (degrees), in ChordTable's order
// without the angle: the row the window's graphs read their values from.
std::vector<double> ChordRow(double Degrees);

// The field separator for the locale's decimal mark: ';' where it is a
// comma, else ','.
QChar CsvSeparator();
// The whole table as CSV: a header of "name (unit)", then one line a row;
// numbers with the locale's decimal mark, an empty field where NaN.
QString CsvText(const TLabTable& Table);
