// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/lab_tables.h"

#include "infos/chord_tunnels.h"
#include "infos/fallpage_text.h"
#include "physics/planet_data.h"
#include "physics/tunnel_angle.h"
#include "toolkit/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Builds numeric tables of falls over time and of tunnels over angle, and writes a table as CSV
// text. FallTable and ChordTable check their step, lay out the columns, fill rows in exactly that
// order, and then let SetDecimals choose a number format per column from its largest value.
// CsvText relies on those formats, so a table needs them set before it is written. A missing value
// travels as NaN and ends as an empty field.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int SignificantDigits = 6;
constexpr int MostDecimals = 12;

// The decimal exponent of the largest value in the column, 0 for a column
// without one.
int TopExponent(const std::vector<std::vector<double>>& Rows, std::size_t Column)
{
    double top = 0;
    // NaN entries are passed over, so an absent model does not spoil its column. Every row must
    // reach as far as Column.
    for (const auto& row : Rows)
        if (std::isfinite(row[Column]))
            top = std::max(top, std::abs(row[Column]));
    return top > 0 ? int(std::floor(std::log10(top))) : 0;
}

// Decimals for SignificantDigits of a largest value of decimal exponent
// Exponent; more than MostDecimals go to an exponent form instead.
int DecimalsFor(int Exponent)
{
    // A largest value of 6370 has exponent 3 and gets 2 decimals; one of 84.4 has exponent 1 and
    // gets 4.
    return std::max(0, SignificantDigits - 1 - Exponent);
}

// Value / 10^Exponent, in two steps where one power of ten would leave the
// doubles' range (the tiniest start heights).
double Mantissa(double Value, int Exponent)
{
    // For exponent −320 the factor 10^320 would be infinite, so the value is multiplied by 10^300
    // and then by 10^20.
    const int first = std::clamp(-Exponent, -300, 300);
    return Value * std::pow(10.0, first) * std::pow(10.0, -Exponent - first);
}

// Enough decimals that every multiple of Step shows apart from its neighbours.
int DecimalsOfStep(double Step)
{
    int decimals = 0;
    // A step of 0.25 gives 2, since 0.25 and 2.5 are not whole but 25 is. The tolerance absorbs
    // binary rounding, and a step such as 1/3 stops at 6.
    while (decimals < 6 && std::abs(Step * std::pow(10.0, decimals) - std::round(Step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

void SetDecimals(TLabTable& Table, int FirstColumnAtLeast)
{
    Table.Decimals.clear();
    Table.Exponents.clear();
    for (std::size_t c = 0; c < std::size_t(Table.Columns.size()); ++c) {
        const int exponent = TopExponent(Table.Rows, c);
        // True from exponent −8 down: 5 + 8 = 13 decimals exceed 12, while −7 still fits with
        // exactly 12.
        const bool tiny = DecimalsFor(exponent) > MostDecimals;
        Table.Decimals.push_back(tiny ? SignificantDigits - 1 : DecimalsFor(exponent));
        Table.Exponents.push_back(tiny ? exponent : 0);
    }
    if (!Table.Decimals.empty()) {
        // The first column holds the running time or angle. It gets at most 4 decimals for its
        // size, but more if the step needs them to keep rows apart, and never an exponent.
        Table.Decimals[0] = std::max(std::min(Table.Decimals[0], 4), FirstColumnAtLeast);
        Table.Exponents[0] = 0;
    }
}

// The models' names in the header, as the pages name them.
const QString Uniform = QStringLiteral("однородная");
const QString Layered = QStringLiteral("слоистая");
const QString Constant = QStringLiteral("g пост.");

} // namespace

TLabTable FallTable(double StartHeight, double StepSeconds)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(StartHeight > 0 && StartHeight <= phys::EarthRadius))
        throw std::invalid_argument("the start height must lie within (0, 6370] km");
    const double stepMinutes = StepSeconds / 60;
    if (!(stepMinutes >= SmallestFallStepMinutes && stepMinutes <= LargestFallStepMinutes))
        throw std::invalid_argument("the step must lie within [0.01, 1000] min");
    const TFallPair falls(StartHeight);
    TLabTable table;
    table.Columns.append({QStringLiteral("t"), QStringLiteral("мин")});
    // The order of models and of y, v, a must match the order in which the rows are filled below.
    for (const QString& model : {Uniform, Layered, Constant})
        table.Columns += {{QStringLiteral("y ") + model, QStringLiteral("км")},
                          {QStringLiteral("v ") + model, QStringLiteral("км/с")},
                          {QStringLiteral("a ") + model, QStringLiteral("м/с²")}};
    double period = std::max(falls.Uniform.Period(), falls.Layered.Period());
    if (falls.Constant)
        period = std::max(period, falls.Constant->Period());
    // Bounded by the step's bounds: the longest period is under two hours.
    const auto steps = std::int64_t(std::floor(period / StepSeconds * (1 + 1e-12)));
    table.Rows.reserve(std::size_t(steps + 1));
    for (std::int64_t i = 0; i <= steps; ++i) {
        // Multiplying instead of adding up the step keeps rounding errors from growing down the
        // table.
        const double t = double(i) * StepSeconds;
        const auto add = [](std::vector<double>& Row, const phys::TMotionState& State) {
            // Metres become kilometres for y and v; the acceleration stays in m/s².
            Row.insert(Row.end(), {State.Y / 1000, State.V / 1000, State.A});
        };
        std::vector<double> row{t / 60};
        add(row, falls.Uniform.At(t));
        add(row, falls.Layered.At(t));
        if (falls.Constant)
            add(row, falls.Constant->At(t));
        else
            row.insert(row.end(), {NoValue, NoValue, NoValue});
        table.Rows.push_back(std::move(row));
    }
    SetDecimals(table, DecimalsOfStep(stepMinutes));
    return table;
}

std::vector<double> ChordRow(double Degrees)
{
    // Smaller angles, zero included, are computed as the smallest one the tunnel classes are given
    // here.
    const double angle = std::max(Degrees, phys::SmallestTunnelAngle);
    const phys::TStraightTunnel straightUniform(angle, UniformPull());
    const phys::TStraightTunnel straightLayered(angle, LayeredPull());
    const phys::TStraightTunnel straightConstant(angle, ConstantPull());
    const phys::TFastestTunnel fastestUniform(angle, UniformPull());
    const phys::TFastestTunnel fastestLayered(angle, LayeredPull());
    std::vector<double> row;
    // Gives minutes and kilometres, straight tunnels first, then the fastest ones, which have no
    // constant-g variant. ChordTable's header lists the ten columns in this same order.
    for (const phys::TStraightTunnel* t : {&straightUniform, &straightLayered, &straightConstant})
        row.insert(row.end(), {t->TransitTime() / 60, t->DeepestDepth() / 1000});
    for (const phys::TFastestTunnel* t : {&fastestUniform, &fastestLayered})
        row.insert(row.end(), {t->TransitTime() / 60, t->DeepestDepth() / 1000});
    return row;
}

TLabTable ChordTable(double StepDegrees)
{
    if (!(StepDegrees >= SmallestChordStepDegrees && StepDegrees <= LargestChordStepDegrees))
        throw std::invalid_argument("the step must lie within [0.1, 180] degrees");
    TLabTable table;
    table.Columns.append({QStringLiteral("угол"), QStringLiteral("°")});
    const QString straight = QStringLiteral("прямой ");
    const QString fastest = QStringLiteral("быстрейший ");
    for (const QString& tunnel : {straight + Uniform, straight + Layered, straight + Constant, fastest + Uniform,
                                  fastest + Layered})
        table.Columns += {{QStringLiteral("время ") + tunnel, QStringLiteral("мин")},
                          {QStringLiteral("глубина ") + tunnel, QStringLiteral("км")}};
    const auto steps = std::int64_t(std::floor(phys::LargestTunnelAngle / StepDegrees * (1 + 1e-12)));
    table.Rows.reserve(std::size_t(steps));
    // Starts at 1, since angle 0 joins a point to itself and has no tunnel.
    for (std::int64_t i = 1; i <= steps; ++i) {
        // Rounding in the product must not carry the last angle past the largest one allowed.
        const double angle = std::min(double(i) * StepDegrees, phys::LargestTunnelAngle);
        std::vector<double> row{angle};
        const std::vector<double> tunnels = ChordRow(angle);
        row.insert(row.end(), tunnels.begin(), tunnels.end());
        table.Rows.push_back(std::move(row));
    }
    SetDecimals(table, DecimalsOfStep(StepDegrees));
    // Replaces what SetDecimals chose: angles are exact multiples of the step, so a step of 0.5
    // needs just one decimal.
    table.Decimals[0] = DecimalsOfStep(StepDegrees);
    return table;
}

QChar CsvSeparator()
{
    // Where the decimal sign is a comma, a comma between fields would split the numbers, so a
    // semicolon is used.
    return tk::DecimalSeparator() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

// Fixed-point, or for a column of tiny values its mantissa and exponent
// ("1,23457E-300"), as spreadsheets read them.
QString Field(double Value, int Decimals, int Exponent)
{
    // Exponent 0 marks a fixed-point column, as SetDecimals stores it for all but the tiny ones.
    if (Exponent == 0)
        return tk::FloatToStrFixed(Value, Decimals);
    return tk::FloatToStrFixed(Mantissa(Value, Exponent), Decimals) + QStringLiteral("E") + QString::number(Exponent);
}

} // namespace

QString CsvText(const TLabTable& Table)
{
    const QChar separator = CsvSeparator();
    QStringList header;
    for (const TLabColumn& column : Table.Columns)
        header << column.Name + QStringLiteral(" (") + column.Unit + QLatin1Char(')');
    QString text = header.join(separator) + QLatin1Char('\n');
    for (const auto& row : Table.Rows) {
        QStringList fields;
        // A missing value leaves its field empty but keeps its separator, so later columns stay in
        // place. Decimals and Exponents must be at least as long as the row.
        for (std::size_t c = 0; c < row.size(); ++c)
            fields << (std::isfinite(row[c]) ? Field(row[c], Table.Decimals[c], Table.Exponents[c]) : QString());
        text += fields.join(separator) + QLatin1Char('\n');
    }
    return text;
}
