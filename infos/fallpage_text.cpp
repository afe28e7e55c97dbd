// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/fallpage_text.h"

#include "infos/page_text.h"
#include "physics/earth_layers.h"
#include "physics/gravity_field.h"
#include "physics/planet_data.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// The columns of the numbers in the table, at the box's tab stops.
constexpr int UniformTextColumn = 6 * FallTabStop;
constexpr int LayeredTextColumn = 9 * FallTabStop;
constexpr int ConstantTextColumn = 12 * FallTabStop;

// Decimals beyond which a number goes into exponent form.
constexpr int MostDecimals = 6;

const QString Dash = QStringLiteral("-");

double SphereVolume(double Radius)
{
    // Written with doubles, as the integer quotient 4 / 3 would be 1.
    return 4.0 / 3.0 * std::numbers::pi * Radius * Radius * Radius;
}

// The layered ball starts where the uniform one does, within the Earth.
double LayeredStart(double StartHeight)
{
    return std::min(StartHeight, EarthRadiusM());
}

// Empty for a start below the surface; the table then shows dashes and ConstantNote takes its
// other wording. A start above the radius still gives the fall from the surface itself.
std::optional<phys::TConstantGravityFall> ConstantFallFrom(double StartHeight)
{
    // The model stands for a ball let go at the surface, under the surface's pull.
    if (StartHeight < EarthRadiusM())
        return std::nullopt;
    return phys::TConstantGravityFall(EarthRadiusM(), LayeredSurfaceGravity());
}

// One row of the table: a name, then the three falls' values.
QString TableRow(const QString& Name, const QStringList& Values, const QFontMetrics& Metrics)
{
    static constexpr int Columns[] = {UniformTextColumn, LayeredTextColumn, ConstantTextColumn};
    return TabbedRow(Name, Values, Columns, FallTabStop, Metrics);
}

// Thousands grouped with the locale's separator: "17 000".
QString Grouped(std::int64_t Value)
{
    QString digits = tk::IntToStr(Value);
    // Going from the right keeps the positions still to come valid: 1234567 becomes "1234 567",
    // then "1 234 567". Value must not be negative, as the minus sign would count as a digit.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, tk::ThousandSeparator());
    return digits;
}

// A value of the constant-gravity fall, or a dash where it does not apply.
template <typename TValue>
QString ConstantValue(const TFallPair& Falls, TValue Value)
{
    return Falls.Constant ? Value(*Falls.Constant) : Dash;
}

QStringList FallTable(const TFallPair& Falls, const QFontMetrics& Metrics)
{
    const phys::TUniformFall& u = Falls.Uniform;
    const phys::TLayeredFall& l = Falls.Layered;
    double slowest = std::min(u.TopSpeed(), l.TopSpeed());
    if (Falls.Constant)
        slowest = std::min(slowest, Falls.Constant->TopSpeed());
    const TSpeedUnit speed = SpeedUnitFor(slowest);
    const auto speedText = [&](double V) {
        return ThreeDigits(V / speed.Divisor, slowest / speed.Divisor, speed.Decimals);
    };
    const double uniformSurfaceG = u.Omega() * u.Omega() * phys::EarthRadius;
    return {
        TableRow(QString(), {QStringLiteral("Однородная"), QStringLiteral("Слоистая"), ConstantColumnName()},
                 Metrics),
        TableRow(QStringLiteral("Пролёт, мин"),
                 {MinutesText(u.TransitTime()), MinutesText(l.TransitTime()),
                  ConstantValue(Falls, [](const auto& c) { return MinutesText(c.TransitTime()); })},
                 Metrics),
        TableRow(QStringLiteral("Период, мин"),
                 {MinutesText(u.Period()), MinutesText(l.Period()),
                  ConstantValue(Falls, [](const auto& c) { return MinutesText(c.Period()); })},
                 Metrics),
        TableRow(QStringLiteral("Скорость в центре, ") + speed.Name,
                 {speedText(u.TopSpeed()), speedText(l.TopSpeed()),
                  ConstantValue(Falls, [&](const auto& c) { return speedText(c.TopSpeed()); })},
                 Metrics),
        TableRow(QStringLiteral("g на поверхности, м/с²"),
                 {tk::FloatToStrFixed(uniformSurfaceG, 2), tk::FloatToStrFixed(LayeredSurfaceGravity(), 2),
                  tk::FloatToStrFixed(LayeredSurfaceGravity(), 2)},
                 Metrics),
        TableRow(QStringLiteral("Ср. плотность, кг/м³"),
                 {tk::IntToStr(tk::Round(UniformPhysicalDensity())), tk::IntToStr(tk::Round(LayeredMeanDensity())),
                  Dash},
                 Metrics),
        TableRow(QStringLiteral("Масса, 10²⁴ кг"),
                 {tk::FloatToStrFixed(UniformPhysicalDensity() * SphereVolume(phys::EarthRadius) / 1e24, 2),
                  tk::FloatToStrFixed(LayeredMass() / 1e24, 2), Dash},
                 Metrics),
    };
}

// Why the falls differ, for the part of the Earth the ball swings through.
QString Explanation(double StartHeight)
{
    if (StartHeight >= EarthRadiusM())
        return QStringLiteral("     Плотность Земли растёт к центру: ускорение в глубине почти "
                              "не убывает, а у ядра оно больше, чем на поверхности, и шар "
                              "раньше долетает до другого полюса.");
    if (StartHeight > InnerCoreRadius())
        return QStringLiteral("     Плотность Земли растёт к центру: ускорение в глубине почти "
                              "не убывает, и шар раньше долетает до точки напротив.");
    return QStringLiteral("     Шар не выходит из внутреннего ядра, а его плотность - около %1 кг/м³ "
                          "против %2 у однородной планеты; при малой амплитуде период стремится к %3 мин.")
        .arg(Grouped(tk::Round(CentralDensity() / 1000) * 1000), tk::IntToStr(tk::Round(UniformPhysicalDensity())),
             MinutesText(SmallSwingPeriod()));
}

QString ConstantNote(const TFallPair& Falls)
{
    const QString g = tk::FloatToStrFixed(LayeredSurfaceGravity(), 2);
    // From rest at constant g the way R to the centre takes √(2R/g), and the climb to the far side
    // lasts as long, hence the factor 2.
    if (Falls.Constant)
        return QStringLiteral("     Пост. g - ускорение %1 м/с² всюду к центру, пролёт 2·√(2R/g).").arg(g);
    return QStringLiteral("     Пост. g (%1 м/с² к центру): только для старта с поверхности.").arg(g);
}

} // namespace

double PowerOfTen(int Exponent)
{
    // In two steps: a power of ten below the double range is not a double.
    const int first = std::max(Exponent, -300);
    // For -320 the factors are 1e-300 and 1e-20, both normal doubles, and only their product is
    // subnormal. From -300 up the second factor is 1.
    return std::pow(10.0, first) * std::pow(10.0, Exponent - first);
}

TFallPair::TFallPair(double Height)
    : StartHeight(Height)
    , Uniform(Height)
    , Layered(LayeredStart(Height))
    , Constant(ConstantFallFrom(Height))
{
}

double EarthRadiusM() { return phys::EarthGravity().Radius(); }

double LayeredSurfaceGravity() { return phys::EarthGravity().Acceleration(EarthRadiusM()); }

double LayeredMass() { return phys::EarthGravity().TotalMass(); }

double LayeredMeanDensity() { return LayeredMass() / SphereVolume(EarthRadiusM()); }

// The two factors come to 9/16: a stored density of 16000 would give 9000.
double UniformPhysicalDensity()
{
    // The same pull G rho 3 pi / 4 as G rho' 4 pi / 3.
    return phys::UniformDensity * (3.0 / 4.0) / (4.0 / 3.0);
}

double CentralDensity() { return phys::EarthDensityAt(0); }

double SmallSwingPeriod()
{
    // Close to the centre the density hardly changes, so the pull is 4/3 pi G rho r and the swing
    // is harmonic, with the root as its angular frequency. The period then does not depend on the
    // start height.
    return 2 * std::numbers::pi / std::sqrt(4.0 / 3.0 * std::numbers::pi * phys::GravitationalConstant * CentralDensity());
}

// The constant is a depth below the surface, so it is taken from the radius.
double InnerCoreRadius() { return EarthRadiusM() - phys::OuterCoreBottom; }

QString StartHeightText(double Metres)
{
    // Rounds to hundredths first, so that no needless zeros follow: 1234,567 gives "1234,57",
    // 100,5 stays "100,5".
    const auto twoDecimals = [](double Value) { return tk::FloatToStr(double(tk::Round(Value * 100)) / 100); };
    if (Metres >= 1000)
        return twoDecimals(Metres / 1000) + QStringLiteral(" км");
    // Down to a centimetre as the main window rounds; below, as typed, but
    // for the heights under the normal doubles, which hold fewer digits.
    if (Metres >= 0.01)
        return twoDecimals(Metres) + QStringLiteral(" м");
    return (Metres >= DBL_MIN ? tk::FloatToStr(Metres) : ThreeDigits(Metres, Metres)) + QStringLiteral(" м");
}

QString ThreeDigits(double Value, double Top, int MinDecimals)
{
    // Zero, negative, infinite and NaN tops have no usable logarithm; the negated test catches NaN
    // too. Value then gets just MinDecimals.
    if (!(Top > 0) || !std::isfinite(Top))
        return tk::FloatToStrFixed(Value, MinDecimals);
    // Floor, not truncation, so that tops below 1 work: 0,05 has the logarithm -1,3 and the
    // exponent -2.
    int exponent = int(std::floor(std::log10(Top)));
    // A top that rounds up to the next power of ten (9,996 to 10,0) takes its exponent.
    if (std::round(Top / PowerOfTen(exponent) * 100) >= 1000)
        ++exponent;
    // Top 7,9 gives 2 decimals, 250 gives none and 0,05 gives 4. From 1000 up the difference is
    // negative and MinDecimals holds. A top of 0,00022 just fits with 6; 0,000022 would need 7 and
    // goes into exponent form.
    const int decimals = std::max(MinDecimals, 2 - exponent);
    if (decimals <= MostDecimals)
        return tk::FloatToStrFixed(Value, decimals);
    // Without this a ball at rest or at the centre would read "0,00E-7".
    if (Value == 0)
        return QStringLiteral("0");
    // Scaled by Top's exponent, not Value's own, so readings of one fall keep the same power of
    // ten: 1,1E-8 under a top of 2,2E-7 shows as "0,11E-7".
    const double mantissa = Value / PowerOfTen(exponent);
    return tk::FloatToStrFixed(mantissa, 2) + QStringLiteral("E") + tk::IntToStr(exponent);
}

QStringList FallPageText(const TFallPair& Falls, const QFontMetrics& Metrics)
{
    QStringList lines{
        QStringLiteral("     Шары отпущены без начальной скорости в %1 от центра Земли (амплитуда). "
                       "Под планетами их смещение y, скорость v и ускорение a, как в главном окне.")
            .arg(StartHeightText(Falls.StartHeight)),
    };
    lines += FallTable(Falls, Metrics);
    lines += {
        Explanation(Falls.StartHeight),
        ConstantNote(Falls),
        QStringLiteral("     Настоящая Земля (сейсмическая модель): пролёт около 38 мин "
                       "(A. R. Klotz, Am. J. Phys. 83, 231, 2015)."),
    };
    return lines;
}

QString BallDistanceText(double Distance, double Top)
{
    // The unit follows Top, not Distance, so it does not switch while the ball passes the centre:
    // 12 400 m in a fall from 6370 km reads "12 км".
    const bool kilometres = Top >= 1000;
    const double metresPer = kilometres ? 1000 : 1;
    return ThreeDigits(Distance / metresPer, Top / metresPer) + (kilometres ? QStringLiteral(" км") : QStringLiteral(" м"));
}

QString SpeedText(double Speed, double TopSpeed)
{
    if (std::abs(Speed) >= 1000)
        return tk::FloatToStrFixed(Speed / 1000, 2) + QStringLiteral(" км/с");
    // Below 1 km/s in m/s: whole metres a second for a fast fall, three
    // digits of its top speed for a slow one.
    return ThreeDigits(Speed, std::min(TopSpeed, 999.0)) + QStringLiteral(" м/с");
}

QString BallStateText(const TBallState& Now, const TBallState& Top)
{
    return QStringLiteral("y = ") + BallDistanceText(Now.Distance, Top.Distance) + QStringLiteral(", v = ")
           + SpeedText(Now.Speed, Top.Speed) + QStringLiteral("\na = ") + ThreeDigits(Now.Gravity, Top.Gravity, 2)
           + QStringLiteral(" м/с²");
}
