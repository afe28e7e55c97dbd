// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/fallpage.h"

#include "infos/fallpage_graphs.h"
#include "infos/lab_window.h"
#include "infos/page_controls.h"
#include "infos/planet_picture.h"
#include "infos/resource_text.h"
#include "physics/gravity_field.h"
#include "physics/tunnel_oscillator.h"
#include "plot/fobdraw.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/rounding.h"
#include "toolkit/shape.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The live view: two planets of PlanetRadius pixels, their centres on one
// row, so low that a ball at the top pole stays within the picture; under
// each its name and its ball's state, right of the layered one its layers'
// names.
constexpr QRect ViewBounds(8, 8, 345, 116);
constexpr int PlanetRadius = 36;
constexpr int PlanetRow = 37;
constexpr int UniformColumn = 68;
constexpr int LayeredColumn = 226;
constexpr int TunnelWidth = 5;
constexpr int BallSize = 9;
constexpr int CaptionRow = 76;
constexpr int StateRow = 89;
// Where the layers' names begin, right of the layered planet.
constexpr int LayerNameColumn = 270;

constexpr QRect TextBounds(8, 126, 345, 227);
constexpr QRect LegendBounds(8, 355, 345, 13);
constexpr QRect MotionBounds(8, 369, 170, 96);
constexpr QRect GravityBounds(183, 369, 170, 96);

constexpr double GreatestGravity = 12; // m/s^2, the g(r) graph's top
constexpr double MinuteSeconds = 60;

// The layers' names' rows, in LayerCaptions' order; each name's leader line
// ends at its row.
constexpr TLayerRows LayerNameRows{0, 16, 33, 50};

// The point of a layer its leader line starts from: the fraction of the
// radius and the angle above the horizontal; in LayerCaptions' order.
struct TLeader {
    double Fraction;
    double Degrees;
};
const TLeader Leaders[] = {{0.985, 50}, {0.75, 25}, {0.4, -5}, {0.18, -35}};
static_assert(std::size(Leaders) == std::size(LayerNameRows));

QPointF LayerPoint(const TLeader& Layer)
{
    const double angle = Layer.Degrees * std::numbers::pi / 180;
    const double r = Layer.Fraction * PlanetRadius;
    return {LayeredColumn + 0.5 + r * std::cos(angle), PlanetRow + 0.5 - r * std::sin(angle)};
}

// In the uniform planet g = omega^2 r, whatever the start height.
double UniformG(double R)
{
    static const double omega = phys::TUniformFall(1).Omega();
    return omega * omega * R;
}
// So near the centre that the mass within R underflows, the pull of the
// centre's density, as the small swing there feels it.
double LayeredG(double R)
{
    const double g = phys::EarthGravity().Acceleration(R);
    if (g > 0 || R == 0)
        return g;
    return 4.0 / 3.0 * std::numbers::pi * phys::EarthGravity().G() * CentralDensity() * std::abs(R);
}

QPointF Centre(int Column)
{
    return {Column + 0.5, PlanetRow + 0.5};
}

// A planet's tunnel from pole to pole.
void DrawTunnel(QPainter& Painter, int Column)
{
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Painter.drawRect(Column - TunnelWidth / 2, PlanetRow - PlanetRadius, TunnelWidth, 2 * PlanetRadius + 1);
}

// A line from each layer to its name, in the picture's pixels.
void DrawLeaders(QPainter& Painter, int NameRow)
{
    Painter.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < std::size(Leaders); ++i)
        Painter.drawLine(LayerPoint(Leaders[i]), QPointF(LayerNameColumn - 2, LayerNameRows[i] + NameRow));
}

QImage PlanetsPicture(const tk::TLabel* Uniform, const tk::TLabel* Layered, int NameRow)
{
    QImage picture(ViewBounds.size(), QImage::Format_RGB32);
    picture.fill(tk::ToQColor(tk::clBtnFace));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawUniformPlanet(painter, Centre(UniformColumn), PlanetRadius);
    DrawTunnel(painter, UniformColumn);
    DrawLayeredPlanet(painter, Centre(LayeredColumn), PlanetRadius, EarthRadiusM());
    DrawTunnel(painter, LayeredColumn);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint origin = ViewBounds.topLeft();
    DrawSwatch(painter, Uniform->geometry().translated(-origin), UniformCurveColour);
    DrawSwatch(painter, Layered->geometry().translated(-origin), LayeredCurveColour);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawLeaders(painter, NameRow);
    return picture;
}

// A small cross; the picture's bottom-left pixel stays white, as the
// see-through colour of a transparent picture is read there.
void DrawCross(tk::TCanvas& Canvas, int X, int Y, int H)
{
    for (int d = -2; d <= 2; ++d)
        for (const QPoint p : {QPoint(X + d, Y + d), QPoint(X + d, Y - d)})
            if (p != QPoint(0, H - 1))
                Canvas.SetPixels(p.x(), p.y(), tk::clBlack);
}

} // namespace

QList<TTableGravity> AccelerationTable()
{
    // Rows: the depth in km, blanks and tabs, the acceleration with a point.
    static const QRegularExpression row(QStringLiteral("^(\\d+)\\s+(\\d+(?:\\.\\d+)?)"));
    QList<TTableGravity> table;
    for (const QString& line : ResourceText(QStringLiteral(":/texts/acceleration.txt")).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            table.append({match.captured(1).toDouble() * 1000, match.captured(2).toDouble()});
    }
    return table;
}

TFallPage::TFallPage(tk::TTabSheet* Page, const phys::TBody& Body, TLabLink* Lab)
    : TLivePage(Page, Body, ViewBounds, StateInterval)
    , FLab(Lab)
{
}

TFallPage::~TFallPage() = default;

void TFallPage::Build()
{
    FAccelerationRows = AccelerationTable();
    BuildView();
    NewLabButton(FPage, TLabView::Fall, QRect(126, 10, 60, 20), FLab);
    RichEditFall = NewReadOnlyTextBox(FPage, "RichEditFall", TextBounds);
    // Narrower than the box's default: the table has four columns.
    RichEditFall->setTabStopDistance(FallTabStop);
    BuildGraphs();
    ShowBuiltControls();
    Follow();
}

void TFallPage::CatchUp()
{
    Follow();
}

void TFallPage::StartHeightChanged(const phys::TBody& /*Body*/)
{
    FStartMoved = true;
    if (Following())
        Follow();
}

void TFallPage::FollowTime(double Time)
{
    // After a new start height the balls are at its time already.
    if (Time != FFollowedTime)
        Follow();
}

void TFallPage::BuildView()
{
    ImageTunnels = NewPageImage(FPage, "ImageTunnels", ViewBounds,
                            QStringLiteral("Тоннели: однородная планета и слоистая Земля"));
    CoverWhatIsBeneath(ImageTunnels);
    BuildPlanetNames(UniformColumn, LayeredColumn, CaptionRow);
    LabelUniformState = NewViewLabel(FPage, "LabelUniformState", QString());
    LabelLayeredState = NewViewLabel(FPage, "LabelLayeredState", QString());
    for (tk::TLabel* state : {LabelUniformState, LabelLayeredState})
        state->setAlignment(Qt::AlignHCenter);
    LabelUniformState->setAccessibleName(QStringLiteral("Шар в однородной планете сейчас"));
    LabelLayeredState->setAccessibleName(QStringLiteral("Шар в слоистой Земле сейчас"));
    BuildLayerNames(LayerNameColumn, LayerNameRows);
    ImageTunnels->SetPicture(PlanetsPicture(LabelUniform, LabelLayered, LabelCrust->height() / 2));
    ShapeUniformBall = NewPageMark(FPage, "ShapeUniformBall", tk::stEllipse, BallColour,
                               QStringLiteral("Шар в однородной планете"));
    ShapeLayeredBall = NewPageMark(FPage, "ShapeLayeredBall", tk::stEllipse, BallColour,
                               QStringLiteral("Шар в слоистой Земле"));
}

void TFallPage::BuildGraphs()
{
    ImageLegend = NewPageImage(FPage, "ImageLegend", LegendBounds, FallLegendText());
    DrawFallLegend(ImageLegend);
    ifunMotion = NewPageImage(FPage, "ifunMotion", MotionBounds,
                          QStringLiteral("График y(t) за период: красно-оранжевая линия - однородная планета, "
                                         "синяя - слоистая Земля"));
    ShapeNow = NewPageMark(FPage, "ShapeNow", tk::stEllipse, MarkColour,
                       QStringLiteral("Шар однородной планеты на графике y(t)"));
    ShapeLayeredNow = NewPageMark(FPage, "ShapeLayeredNow", tk::stEllipse, MarkColour,
                              QStringLiteral("Шар слоистой Земли на графике y(t)"));
    ifunGravity = NewPageImage(FPage, "ifunGravity", GravityBounds,
                           QStringLiteral("График g(r) от центра до поверхности: красно-оранжевая линия - "
                                          "однородная планета, синяя - слоистая Земля, крестики - таблица "
                                          "ускорения"));
    // The marks are round: their corners show the graph.
    for (QWidget* cover : std::initializer_list<QWidget*>{ImageLegend, ifunMotion, ifunGravity})
        CoverWhatIsBeneath(cover);
    // The marks over the pictures.
    for (QWidget* control : std::initializer_list<QWidget*>{ShapeNow, ShapeLayeredNow, ShapeUniformBall, ShapeLayeredBall})
        control->raise();
    // Moved every tick: drawn by the pictures they move over, the layered
    // one's mark over the uniform one's, as the controls were stacked.
    DrawOver(ImageTunnels, {ShapeUniformBall, ShapeLayeredBall});
    DrawOver(ifunMotion, {ShapeNow, ShapeLayeredNow});
    // g(r) is the same for every start height.
    DrawGravityGraph();
}

void TFallPage::Follow()
{
    // Asked only when it has changed: a tick does not ask.
    const bool newStart = !FFalls || (FStartMoved && FFalls->StartHeight != FBody.StartHeight());
    if (newStart) {
        FFalls = std::make_unique<TFallPair>(FBody.StartHeight());
        ShowFalls();
    }
    FStartMoved = false;
    FFollowedTime = FBody.Time();
    const TPlaces y{FFalls->Uniform.At(FFollowedTime).Y, FFalls->Layered.At(FFollowedTime).Y};
    PlaceBalls(y);
    PlaceNowMark(FFollowedTime, y);
    // A new start shows its state at once.
    if (newStart)
        DescribeNow();
    else
        DescribeSoon();
}

void TFallPage::ShowFalls()
{
    RichEditFall->SetLines(FallPageText(*FFalls, RichEditFall->fontMetrics()));
    DrawMotionGraph();
}

void TFallPage::DrawMotionGraph()
{
    const TLengthScale scale = MotionScale(FFalls->StartHeight);
    const double period = FFalls->Uniform.Period();
    FMotionPlot = MakeFob({}, QString(), 0, period, -scale.Top, scale.Top);
    // Each curve holds the fall it plots (the page keeps the falls while it draws).
    const phys::TUniformFall& uniform = FFalls->Uniform;
    const phys::TLayeredFall& layered = FFalls->Layered;
    const double unit = scale.Unit;
    FMotionUnit = unit;
    FMotionFrame = FallGraphFrame(ifunMotion->Height());
    DrawFallGraph({FMotionPlot, {20 * MinuteSeconds, MinuteSeconds}, {scale.Top / 2, 1},
                   QStringLiteral("t, мин"), QStringLiteral("y, ") + scale.Name,
                   {{[&uniform, unit](double T) { return uniform.At(T).Y / unit; }, UniformCurveColour},
                    {[&layered, unit](double T) { return layered.At(T).Y / unit; }, LayeredCurveColour}}},
                  ifunMotion);
}

void TFallPage::DrawGravityGraph()
{
    const TFob range = MakeFob({}, QString(), 0, EarthRadiusM(), 0, GreatestGravity);
    DrawFallGraph({range, {2e6, 1e6}, {4, 1}, QStringLiteral("r, тыс. км"), QStringLiteral("g, м/с²"),
                   {{UniformG, UniformCurveColour}, {LayeredG, LayeredCurveColour}}},
                  ifunGravity);
    for (const TTableGravity& row : FAccelerationRows) {
        const QPoint at = FallGraphPoint(range, ifunGravity->size(), EarthRadiusM() - row.Depth, row.Acceleration);
        DrawCross(*ifunGravity->Canvas(), at.x(), at.y(), ifunGravity->Height());
    }
}

// Each ball on its tunnel, at its fall's position.
void TFallPage::PlaceBalls(TPlaces Y)
{
    const auto place = [](tk::TShape* Ball, int Column, double At, double Radius) {
        const int row = tk::Round32(PlanetRow - At / Radius * PlanetRadius);
        MoveMark(Ball, QRect(ViewBounds.left() + Column - BallSize / 2, ViewBounds.top() + row - BallSize / 2,
                             BallSize, BallSize));
    };
    place(ShapeUniformBall, UniformColumn, Y.Uniform, FBody.Oscillator().RadiusPlanet());
    place(ShapeLayeredBall, LayeredColumn, Y.Layered, EarthRadiusM());
}

void TFallPage::PlaceNowMark(double Time, TPlaces Y)
{
    const auto place = [&](tk::TShape* Mark, double Period, double At) {
        const QPoint at = NowMarkPoint(FMotionPlot, MotionBounds.size(), FMotionFrame, Period, Time, At / FMotionUnit);
        MoveMark(Mark, QRect(MotionBounds.left() + at.x() - NowMarkSize / 2,
                             MotionBounds.top() + at.y() - NowMarkSize / 2, NowMarkSize, NowMarkSize));
    };
    place(ShapeNow, FFalls->Uniform.Period(), Y.Uniform);
    place(ShapeLayeredNow, FFalls->Layered.Period(), Y.Layered);
}

void TFallPage::Describe()
{
    const double time = FBody.Time();
    const double start = FFalls->StartHeight;
    const phys::TMotionState uniform = FFalls->Uniform.At(time);
    const phys::TMotionState layered = FFalls->Layered.At(time);
    const double layeredStart = FFalls->Layered.StartHeight();
    const TBallState uniformTop{start, FFalls->Uniform.TopSpeed(), UniformG(start)};
    const TBallState layeredTop{layeredStart, FFalls->Layered.TopSpeed(), LayeredG(layeredStart)};
    const auto show = [this](tk::TLabel* Label, int Column, const TBallState& Now, const TBallState& Top) {
        Label->SetCaption(BallStateText(Now, Top));
        CentreUnder(Label, Column, StateRow);
    };
    // The main window's signs: y up, the pull towards the centre.
    const auto pull = [](double Y, double G) { return Y > 0 ? -G : Y < 0 ? G : 0.0; };
    show(LabelUniformState, UniformColumn, {uniform.Y, uniform.V, pull(uniform.Y, UniformG(std::abs(uniform.Y)))},
         uniformTop);
    show(LabelLayeredState, LayeredColumn, {layered.Y, layered.V, pull(layered.Y, LayeredG(std::abs(layered.Y)))},
         layeredTop);
    ShapeUniformBall->setAccessibleDescription(BallDistanceText(std::abs(uniform.Y), start)
                                               + QStringLiteral(" от центра"));
    ShapeLayeredBall->setAccessibleDescription(BallDistanceText(std::abs(layered.Y), layeredStart)
                                               + QStringLiteral(" от центра"));
    const QString minutes = QStringLiteral("%1 мин").arg(tk::IntToStr(tk::Round(time / 60)));
    ShapeNow->setAccessibleDescription(minutes);
    ShapeLayeredNow->setAccessibleDescription(minutes);
}
