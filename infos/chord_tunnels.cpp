// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chord_tunnels.h"

#include "infos/page_text.h"
#include "physics/tunnel_angle.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The table's columns, in pixels from the text's left edge: the name, then
// the uniform planet, the layered Earth and constant gravity.
constexpr int UniformColumn = 152;
constexpr int LayeredColumn = 224;
constexpr int ConstantColumn = 288;

// The angle at which a curve's sample is computed. At 0° the two ends coincide and leave no tunnel
// to time, so the first sample takes phys::SmallestTunnelAngle instead; other degrees pass
// unchanged.
double GraphAngle(int Degrees)
{
    return Degrees == 0 ? phys::SmallestTunnelAngle : Degrees;
}

// Samples Transit at whole degrees, so an entry's index is its angle and CurveAt needs no separate
// list of angles. Transit is a function pointer, which lets the straight and the fastest times
// share one loop.
std::vector<double> Curve(double (*Transit)(double, const phys::TCentralPull&), const phys::TCentralPull& Pull)
{
    std::vector<double> times;
    times.reserve(TChordCurves::Samples);
    for (int degrees = 0; degrees < TChordCurves::Samples; ++degrees)
        times.push_back(Transit(GraphAngle(degrees), Pull));
    return times;
}

// Cells come in column order: uniform, layered, constant. A row with no figure for a column passes
// None there, which keeps each row at three cells.
QString TableRow(const QString& Name, const QStringList& Cells, const QFontMetrics& Metrics)
{
    static constexpr int Columns[] = {UniformColumn, LayeredColumn, ConstantColumn};
    return TabbedRow(Name, Cells, Columns, ChordTabStop, Metrics);
}

// Fills the constant-gravity column in the speed rows and in the fastest tunnel's rows; no fastest
// tunnel is computed for that pull.
const QString None = QStringLiteral("-");

} // namespace

// Built on the first call and kept until the program ends, so tunnels, curves and page text work
// from one model. Being a local static, it does not depend on the order in which other files'
// statics are initialised. The layered and constant pulls follow the same pattern.
const phys::TCentralPull& UniformPull()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Uniform();
    return pull;
}

const phys::TCentralPull& LayeredPull()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Layered();
    return pull;
}

const phys::TCentralPull& ConstantPull()
{
    static const phys::TCentralPull pull = phys::TCentralPull::Constant();
    return pull;
}

// The angle goes to the five tunnels as given; the replacement GraphAngle makes for 0 applies to
// the curves alone.
TChordTunnels::TChordTunnels(int Angle)
    : Degrees(Angle)
    , StraightUniform(Angle, UniformPull())
    , StraightLayered(Angle, LayeredPull())
    , StraightConstant(Angle, ConstantPull())
    , FastestUniform(Angle, UniformPull())
    , FastestLayered(Angle, LayeredPull())
{
}

// Computes a transit time for each sampled degree of four curves. Nothing here depends on the
// chosen angle, so one object serves whatever angle the page shows.
TChordCurves::TChordCurves()
    : StraightUniform(Curve(phys::StraightTransitTime, UniformPull()))
    , StraightLayered(Curve(phys::StraightTransitTime, LayeredPull()))
    , FastestUniform(Curve(phys::FastestTransitTime, UniformPull()))
    , FastestLayered(Curve(phys::FastestTransitTime, LayeredPull()))
{
}

// Reads a curve between its whole-degree samples by linear interpolation: 90.25 gives the sample
// at 90 plus a quarter of the step to the one at 91. Curve needs at least two entries, because two
// neighbours are read and the unsigned size() - 2 would wrap.
double CurveAt(const std::vector<double>& Curve, double Degrees)
{
    // Angles beyond the curve take the value at its nearer end.
    const double at = std::clamp(Degrees, 0.0, double(Curve.size() - 1));
    // The cast drops the fraction. At the last sample the cap steps back by one so that below + 1
    // still exists: with 181 entries, 180 gives below 179 and part 1, which lands on entry 180.
    const auto below = std::min(std::size_t(at), Curve.size() - 2);
    const double part = at - double(below);
    return Curve[below] + (Curve[below + 1] - Curve[below]) * part;
}

// Builds the paragraphs and table rows in display order from one set of tunnels, so the sentences
// and the table agree on the angle. Metrics serves the table rows only.
QStringList ChordPageText(const TChordTunnels& t, const QFontMetrics& Metrics)
{
    // In the uniform planet this time is the same for any angle, so one figure can stand for all
    // straight tunnels in both the summary and the spring paragraph.
    const QString straightMinutes = MinutesText(t.StraightUniform.TransitTime());
    // Each row of speeds in one unit, m/s where its slowest is below 1 km/s.
    const auto speedRow = [&](const QString& Name, const auto& Uniform, const auto& Layered) {
        // The slower of the two top speeds picks the unit for both, so the figures compare
        // directly: 900 and 1100 m/s are both shown in m/s.
        const double slowest = std::min(Uniform.TopSpeed(), Layered.TopSpeed());
        const TSpeedUnit unit = SpeedUnitFor(slowest);
        const auto text = [&unit](double Speed) { return tk::FloatToStrFixed(Speed / unit.Divisor, unit.Decimals); };
        return TableRow(Name + unit.Name, {text(Uniform.TopSpeed()), text(Layered.TopSpeed()), None}, Metrics);
    };
    // In the paragraph on the layered Earth the markers start at %2. QString::arg fills them in
    // rising order of number, so the layered surface g goes into both places marked %2 and the
    // uniform one into %3. The wording calls the first smaller than the second and also gives it
    // as the constant g, so it holds only while the three pulls keep that relation.
    return {
        QStringLiteral("     Главное: в однородной планете шар проходит любой прямой тоннель за одно и то "
                       "же время, %1 мин, а изогнутый быстрейший тоннель - быстрее. В слоистой Земле "
                       "длинные прямые тоннели тоже быстрее.")
            .arg(straightMinutes),
        QStringLiteral("     Угол между концами с вершиной в центре Земли - %1°, по поверхности %2 км.")
            .arg(tk::IntToStr(t.Degrees), WholeKmText(t.StraightLayered.SurfaceDistance())),
        TableRow(QString(), {QStringLiteral("Однородная"), QStringLiteral("Слоистая"), ConstantColumnName()},
                 Metrics),
        TableRow(QStringLiteral("Прямой, мин"),
                 {MinutesText(t.StraightUniform.TransitTime()), MinutesText(t.StraightLayered.TransitTime()),
                  MinutesText(t.StraightConstant.TransitTime())},
                 Metrics),
        TableRow(QStringLiteral("   длина, км"),
                 {WholeKmText(t.StraightUniform.Length()), WholeKmText(t.StraightLayered.Length()),
                  WholeKmText(t.StraightConstant.Length())},
                 Metrics),
        TableRow(QStringLiteral("   глубина, км"),
                 {WholeKmText(t.StraightUniform.DeepestDepth()), WholeKmText(t.StraightLayered.DeepestDepth()),
                  WholeKmText(t.StraightConstant.DeepestDepth())},
                 Metrics),
        speedRow(QStringLiteral("   скорость, "), t.StraightUniform, t.StraightLayered),
        TableRow(QStringLiteral("Быстрейший, мин"),
                 {MinutesText(t.FastestUniform.TransitTime()), MinutesText(t.FastestLayered.TransitTime()), None}, Metrics),
        TableRow(QStringLiteral("   длина, км"),
                 {WholeKmText(t.FastestUniform.Length()), WholeKmText(t.FastestLayered.Length()), None}, Metrics),
        TableRow(QStringLiteral("   глубина, км"),
                 {WholeKmText(t.FastestUniform.DeepestDepth()), WholeKmText(t.FastestLayered.DeepestDepth()), None},
                 Metrics),
        speedRow(QStringLiteral("   скорость, "), t.FastestUniform, t.FastestLayered),
        QString(),
        QStringLiteral("     В однородной планете притяжение вдоль прямого тоннеля растёт "
                       "пропорционально расстоянию от его середины, как сила пружины: шар "
                       "колеблется с тем же периодом, что и в тоннеле через центр, и проходит "
                       "любой прямой тоннель, короткий или длинный, за те же %1 мин.")
            .arg(straightMinutes),
        QStringLiteral("     В слоистой Земле притяжение в глубине не слабеет, а у ядра оно даже "
                       "больше, чем на поверхности: длинный тоннель уходит глубже, шар там "
                       "разгоняется сильнее и приходит раньше. Короткий прямой тоннель идёт у "
                       "самой поверхности, где g слоистой Земли %2 м/с², меньше, чем %3 м/с² у "
                       "однородной планеты, и шар проходит его медленнее. При постоянном g (%2 м/с² "
                       "на любой глубине) длинный тоннель тоже быстрее.")
            .arg(tk::FloatToStrFixed(LayeredPull().SurfaceAcceleration(), 2),
                 tk::FloatToStrFixed(UniformPull().SurfaceAcceleration(), 2)),
        QStringLiteral("     Быстрейший тоннель изогнут и уходит глубже прямого: шар сначала падает "
                       "почти отвесно и набирает скорость, а большую часть пути проходит в "
                       "глубине, где он быстрее всего. В однородной планете это гипоциклоида - "
                       "линия, которую чертит точка обода колеса, катящегося по поверхности планеты "
                       "изнутри."),
        QStringLiteral("     Так рассчитал и А. Р. Клотц (A. R. Klotz, \"The gravity tunnel in a "
                       "non-uniform Earth\", Am. J. Phys. 83, 231 (2015)) для Земли из "
                       "сейсмических данных: прямые тоннели - от 42 минут для коротких до 38 для "
                       "диаметра, а быстрейший тоннель уходит глубже, чем в однородной планете, и "
                       "приходит раньше."),
        QStringLiteral("     Вверху кружок - шар в прямом тоннеле, квадратик - шар в быстрейшем "
                       "(с пунктиром); кольцо на дальнем конце можно тянуть мышью. Внизу - время из "
                       "конца в конец от угла между концами тоннеля; чёрная черта - выбранный угол."),
    };
}
