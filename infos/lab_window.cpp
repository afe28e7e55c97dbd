// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/lab_window.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/fallpage_text.h"
#include "infos/lab_planets.h"
#include "infos/lab_tables.h"
#include "infos/page_text.h"
#include "physics/gravity_field.h"
#include "physics/tunnel_angle.h"
#include "plot/chart.h"
#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPaintEngine>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The curves' colours and styles: each planet its colour, as on the pages.
const QColor UniformColour(213, 94, 0);
const QColor LayeredColour(0, 114, 178);
const QColor ConstantColour(0, 0, 0);
// Seconds in a minute. The models take seconds and the graphs show minutes, so times are
// multiplied or divided by it at each crossing; it is also the step of the saved fall table.
constexpr double Minute = 60;

// The chord rows' columns (ChordRow): time and depth of each tunnel.
enum TChordColumn {
    // The values index a ChordRow directly, so their order must stay that of its columns: a time
    // at each even index and the same tunnel's depth right after it, as with 6 and 7 for the
    // fastest uniform tunnel.
    StraightUniformTime,
    StraightUniformDepth,
    StraightLayeredTime,
    StraightLayeredDepth,
    StraightConstantTime,
    StraightConstantDepth,
    FastestUniformTime,
    FastestUniformDepth,
    FastestLayeredTime,
    FastestLayeredDepth,
};

// Pull at R metres from the centre of the uniform planet. It grows in proportion to R, which makes
// the fall a harmonic motion with g = ω²R.
double UniformG(double R)
{
    // In a harmonic motion ω does not depend on the start height, so a fall from 1 serves for
    // every R. Being static, it is worked out on the first call and kept.
    static const double omega = phys::TUniformFall(1).Omega();
    return omega * omega * R;
}

// Pull at R metres from the layered Earth's centre, with a fallback close to the centre so that
// the curve has no false zeros there.
double LayeredG(double R)
{
    const double g = phys::EarthGravity().Acceleration(std::abs(R));
    // The model's own value stands wherever it is positive, and at the centre itself, where zero
    // is right. The test also fails for NaN, which then goes on to the fallback.
    if (g > 0 || R == 0)
        return g;
    // Close enough to the centre the density is nearly constant, so the pull is that of a uniform
    // ball of the central density: 4/3·π·G·ρ·r.
    return 4.0 / 3.0 * std::numbers::pi * phys::EarthGravity().G() * CentralDensity() * std::abs(R);
}

// Decimals that give a value of the size Top five significant digits.
int FiveDigits(double Top)
{
    // Written as a negation so that NaN lands here as well as zero and negatives; the logarithm
    // below has no usable integer for any of them.
    if (!(Top > 0))
        return 2;
    // The floor of the logarithm is the number of digits before the point less one. For 6371 it is
    // 3, giving 1 decimal; for 7.9 it is 0, giving 4. The clamp stops at 0 decimals from 100000 up
    // and at 10 for very small values.
    return std::clamp(4 - int(std::floor(std::log10(Top))), 0, 10);
}

QString Km(double Metres, double Top)
{
    return BallDistanceText(std::abs(Metres), Top);
}

} // namespace

// Builds both tabs, fills the fall view and then starts listening to the body. The body is kept by
// reference, so it must outlive the window, whose destructor still calls it.
TLabWindow::TLabWindow(const phys::TBody& Body, QWidget* Parent)
    : QWidget(Parent, Qt::Window)
    , FBody(Body)
{
    setObjectName(QStringLiteral("LabWindow"));
    setWindowTitle(QStringLiteral("Лаборатория: падение сквозь Землю и тоннели"));
    setMinimumSize(SmallestWidth, SmallestHeight);
    // The desktop's scalable face at its size, the least the text may be.
    QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // pointSizeF() is negative for a font whose size is set in pixels; 10 points then serve as the
    // base. resizeEvent multiplies this base, so it must be set before the window gets its size.
    FBaseFontSize = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    setFont(base);
    auto* layout = new QVBoxLayout(this);
    TabsLab = new QTabWidget(this);
    TabsLab->setObjectName(QStringLiteral("TabsLab"));
    // The tabs' order is a rule: View() and ShowView() take index 0 for the falls and 1 for the
    // tunnels.
    TabsLab->addTab(BuildFallView(), QStringLiteral("Падение сквозь три планеты"));
    TabsLab->addTab(BuildChordView(), QStringLiteral("Тоннели между двумя точками"));
    layout->addWidget(TabsLab, 1);
    auto* buttons = new QHBoxLayout;
    ButtonSaveTable = new QPushButton(QStringLiteral("Сохранить таблицу…"), this);
    ButtonSaveTable->setObjectName(QStringLiteral("ButtonSaveTable"));
    ButtonSavePicture = new QPushButton(QStringLiteral("Сохранить рисунок…"), this);
    ButtonSavePicture->setObjectName(QStringLiteral("ButtonSavePicture"));
    auto* hint = new QLabel(QStringLiteral("F11 - во весь экран и обратно. Масштаб планет: колесо мыши, + и −. "
                                           "Значения на графике: указатель или стрелки."),
                            this);
    hint->setObjectName(QStringLiteral("LabelLabHint"));
    hint->setWordWrap(true);
    LabelRunning = new QLabel(this);
    LabelRunning->setObjectName(QStringLiteral("LabelRunning"));
    LabelRunning->setTextFormat(Qt::PlainText);
    buttons->addWidget(LabelRunning);
    buttons->addWidget(ButtonSaveTable);
    buttons->addWidget(ButtonSavePicture);
    buttons->addWidget(hint, 1);
    layout->addLayout(buttons);
    // The click handlers throw when a file cannot be written, so they run inside tk::Guarded
    // instead of being connected directly.
    connect(ButtonSaveTable, &QPushButton::clicked, this, [this] { tk::Guarded([this] { SaveTableClick(); }); });
    connect(ButtonSavePicture, &QPushButton::clicked, this, [this] { tk::Guarded([this] { SavePictureClick(); }); });
    // Connected after both tabs are added, so that adding them does not start it. The chord view
    // gets its contents here on its first showing, which spares a user of the falls alone the cost
    // of 181 chord rows.
    connect(TabsLab, &QTabWidget::currentChanged, this, [this] {
        tk::Guarded([this] {
            if (View() == TLabView::Chord)
                ShowAngle();
        });
    });
    resize(1024, 720);
    // Makes FFalls, which MoveFall and SpokenState dereference without a check; it must be there
    // before the constructor ends.
    ShowFalls();
    ShowRunning();
    // Last, so that no notice from the body can reach a window whose widgets or falls are not made
    // yet.
    FBody.Subscribe(*this);
}

// Takes the window off the body's list, as the body lives on and would otherwise notify a
// destroyed observer.
TLabWindow::~TLabWindow()
{
    FBody.Unsubscribe(*this);
}

// Makes the fall view's widgets and their connections without any data; ShowFalls gives the graphs
// and planets their contents. The view gets its parent when the constructor adds it as a tab.
QWidget* TLabWindow::BuildFallView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LabFallView"));
    auto* row = new QHBoxLayout(view);
    auto* left = new QVBoxLayout;
    PlanetsFall = new TLabPlanets(view);
    PlanetsFall->setObjectName(QStringLiteral("PlanetsFall"));
    PlanetsFall->setAccessibleName(QStringLiteral("Три планеты с тоннелями и шарами"));
    left->addWidget(PlanetsFall, 1);
    CheckUniform = new QCheckBox(QStringLiteral("Однородная планета"), view);
    CheckLayered = new QCheckBox(QStringLiteral("Слоистая Земля"), view);
    CheckConstant = new QCheckBox(QStringLiteral("Постоянное g"), view);
    int n = 0;
    for (QCheckBox* check : {CheckUniform, CheckLayered, CheckConstant}) {
        check->setObjectName(QStringList{QStringLiteral("CheckUniform"), QStringLiteral("CheckLayered"),
                                         QStringLiteral("CheckConstant")}[n++]);
        // Checked before the connection below: toggled leads to ShowCurves, which uses all the
        // graphs, and those are still null at this point.
        check->setChecked(true);
        left->addWidget(check);
        connect(check, &QCheckBox::toggled, this, [this] { ShowCurves(); });
    }
    row->addLayout(left, 2);
    auto* grid = new QGridLayout;
    ChartY = new TChart(view);
    ChartV = new TChart(view);
    ChartA = new TChart(view);
    ChartG = new TChart(view);
    const char* names[] = {"ChartY", "ChartV", "ChartA", "ChartG"};
    n = 0;
    for (TChart* chart : {ChartY, ChartV, ChartA, ChartG}) {
        chart->setObjectName(QString::fromLatin1(names[n]));
        // Fills the two by two grid row by row: n = 2, the acceleration graph, goes to row 1,
        // column 0.
        grid->addWidget(chart, n / 2, n % 2);
        ++n;
    }
    row->addLayout(grid, 5);
    return view;
}

// Makes the chord view's widgets, again without data. ShowAngle fills them when the tab is first
// opened or the angle changes.
QWidget* TLabWindow::BuildChordView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LabChordView"));
    auto* row = new QHBoxLayout(view);
    auto* left = new QVBoxLayout;
    auto* angleRow = new QHBoxLayout;
    auto* angleLabel = new QLabel(QStringLiteral("Угол между концами тоннеля (с вершиной в центре Земли), °:"), view);
    angleLabel->setWordWrap(true);
    SpinAngle = new QSpinBox(view);
    SpinAngle->setObjectName(QStringLiteral("SpinAngle"));
    SpinAngle->setRange(1, 180);
    // Set before valueChanged is connected at the end, so that the starting value does not call
    // ShowAngle while the graphs are still missing.
    SpinAngle->setValue(TChordPage::StartAngle);
    SpinAngle->setAccessibleName(QStringLiteral("Угол между концами тоннеля, градусы"));
    angleLabel->setBuddy(SpinAngle);
    angleRow->addWidget(angleLabel, 1);
    angleRow->addWidget(SpinAngle);
    left->addLayout(angleRow);
    PlanetsChord = new TLabPlanets(view);
    PlanetsChord->setObjectName(QStringLiteral("PlanetsChord"));
    PlanetsChord->setAccessibleName(QStringLiteral("Тоннели в трёх планетах"));
    left->addWidget(PlanetsChord, 1);
    auto* checks = new QGridLayout;
    // The same order as the curves of ChartTime, three straight tunnels and then two fastest.
    // ShowCurves pairs boxes and curves by index alone, so a change here needs the same change
    // there.
    const QStringList tunnels{QStringLiteral("Прямой, однородная"), QStringLiteral("Прямой, слоистая"),
                              QStringLiteral("Прямой, g пост."), QStringLiteral("Быстрейший, однородная"),
                              QStringLiteral("Быстрейший, слоистая")};
    for (int i = 0; i < tunnels.size(); ++i) {
        auto* check = new QCheckBox(tunnels[i], view);
        check->setObjectName(QStringLiteral("CheckTunnel%1").arg(i + 1));
        check->setChecked(true);
        // Fills column by column: the straight tunnels take rows 0 to 2 of column 0, and i = 3,
        // the first fastest one, starts column 1.
        checks->addWidget(check, i % 3, i / 3);
        CheckTunnels.append(check);
        connect(check, &QCheckBox::toggled, this, [this] { ShowCurves(); });
    }
    left->addLayout(checks);
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    ChartTime = new TChart(view);
    ChartTime->setObjectName(QStringLiteral("ChartTime"));
    ChartDepth = new TChart(view);
    ChartDepth->setObjectName(QStringLiteral("ChartDepth"));
    right->addWidget(ChartTime, 1);
    right->addWidget(ChartDepth, 1);
    row->addLayout(right, 1);
    connect(SpinAngle, &QSpinBox::valueChanged, this, [this] { tk::Guarded([this] { ShowAngle(); }); });
    return view;
}

// Switching to the other tab emits currentChanged, so asking for the tunnels also runs ShowAngle.
// Asking for the tab already shown changes nothing.
void TLabWindow::ShowView(TLabView View)
{
    TabsLab->setCurrentIndex(View == TLabView::Fall ? 0 : 1);
}

TLabView TLabWindow::View() const
{
    return TabsLab->currentIndex() == 0 ? TLabView::Fall : TLabView::Chord;
}

int TLabWindow::Angle() const { return SpinAngle->value(); }

// Goes through the spin box, which holds the value within 1 to 180 and reports a real change to
// ShowAngle; setting the same angle again does no work.
void TLabWindow::SetAngle(int Degrees) { SpinAngle->setValue(Degrees); }

// New falls are costly to show, so a hidden window only notes that they are out of date. Several
// changes while it is closed then cost one rebuild, done by Follow.
void TLabWindow::StartHeightChanged(const phys::TBody&)
{
    if (isVisible())
        tk::Guarded([this] { ShowFalls(); });
    else
        FFallsStale = true;
}

// Needs no check for visibility, as it sets one label's text; that text is also the first sentence
// of SpokenState.
void TLabWindow::RunningChanged(const phys::TBody&)
{
    ShowRunning();
}

void TLabWindow::ShowRunning()
{
    LabelRunning->setText(FBody.Running() ? QStringLiteral("Шары летят") : QStringLiteral("Пауза"));
}

void TLabWindow::TimeChanged(const phys::TBody&)
{
    // Closed, a tick costs the window one check; it catches up when shown.
    if (isVisible())
        tk::Guarded([this] { Follow(); });
}

void TLabWindow::Follow()
{
    // Comes before the balls are moved, or they would be placed at the new time in falls from the
    // old start height.
    if (FFallsStale)
        ShowFalls();
    MoveFall();
    // There are no tunnels until ShowAngle has run once, and MoveChord relies on them.
    if (FTunnels)
        MoveChord();
}

// Ticks that came while the window was hidden were dropped, so the falls, marks and balls are
// brought up to the body's present state here.
void TLabWindow::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    tk::Guarded([this] {
        Follow();
        ShowRunning();
    });
}

// Makes the falls for the body's start height and hands every graph and planet of the fall view
// its new contents, then puts back what SetGraph and SetPlanets do not know: the boxes' choice of
// curves and the present time.
void TLabWindow::ShowFalls()
{
    // The graphs' curves hold plain pointers into the previous falls, which this assignment may
    // free. The y, v and a graphs must therefore all get new curves below, before anything draws
    // them.
    FFalls = std::make_shared<const TFallPair>(FBody.StartHeight());
    // Cleared after the new falls exist: if making them throws, the mark stays and the next Follow
    // tries again.
    FFallsStale = false;
    const TFallPair& falls = *FFalls;
    // The constant pull has a fall only for some start heights. Its box is disabled without one
    // but keeps its check mark.
    const bool constant = falls.Constant.has_value();
    CheckConstant->setEnabled(constant);
    // The time axis reaches to the longest period present, so that each ball's whole cycle fits on
    // it.
    double period = std::max(falls.Uniform.Period(), falls.Layered.Period());
    if (constant)
        period = std::max(period, falls.Constant->Period());
    // In minutes: a period of 5064 s ends the axis at 84.4.
    const TChartAxis time{QStringLiteral("t"), QStringLiteral("мин"), 0, period / Minute};
    using TPick = double (*)(const phys::TMotionState&);
    // Makes the three curves of one quantity, which Pick takes from a motion's state. The order
    // uniform, layered, constant is the one ShowCurves and MoveFall count on.
    const auto curves = [&falls](TPick Pick) {
        const TFallPair* f = &falls;
        return QList<TChartCurve>{
            {QStringLiteral("однородная"), [f, Pick](double T) { return Pick(f->Uniform.At(T * Minute)); },
             UniformColour, Qt::SolidLine},
            {QStringLiteral("слоистая"), [f, Pick](double T) { return Pick(f->Layered.At(T * Minute)); },
             LayeredColour, Qt::DashLine},
            {QStringLiteral("g пост."),
             [f, Pick](double T) {
                 // NaN keeps the third curve in its place when there is no constant pull, so the
                 // indices of curves and marks do not shift.
                 return f->Constant ? Pick(f->Constant->At(T * Minute)) : std::numeric_limits<double>::quiet_NaN();
             },
             ConstantColour, Qt::DashDotLine},
        };
    };
    const double top = falls.StartHeight;
    ChartY->SetGraph(QStringLiteral("y(t): положение шара"), time,
                     {QStringLiteral("y"), QStringLiteral("км"), 0, 0},
                     curves([](const phys::TMotionState& S) { return S.Y / 1000; }));
    ChartY->SetReadoutDecimals(2, FiveDigits(top / 1000));
    double topSpeed = std::max(falls.Uniform.TopSpeed(), falls.Layered.TopSpeed());
    ChartV->SetGraph(QStringLiteral("v(t): скорость шара"), time, {QStringLiteral("v"), QStringLiteral("км/с"), 0, 0},
                     curves([](const phys::TMotionState& S) { return S.V / 1000; }));
    ChartV->SetReadoutDecimals(2, FiveDigits(topSpeed / 1000));
    ChartA->SetGraph(QStringLiteral("a(t): ускорение шара"), time, {QStringLiteral("a"), QStringLiteral("м/с²"), 0, 0},
                     curves([](const phys::TMotionState& S) { return S.A; }));
    ChartA->SetReadoutDecimals(2, FiveDigits(LayeredSurfaceGravity()));
    QList<QPointF> table;
    // The table gives depths in metres while the axis is the distance from the centre in
    // kilometres: with a radius of 6371 km, a depth of 1000 km is drawn at 5371.
    for (const TTableGravity& row : AccelerationTable())
        table.append({(EarthRadiusM() - row.Depth) / 1000, row.Acceleration});
    // Copied into the curve below by value, as the graph keeps calling that curve after this
    // function has returned.
    const double surfaceG = LayeredSurfaceGravity();
    const double radius = EarthRadiusM();
    ChartG->SetGraph(QStringLiteral("g(r): притяжение внутри планеты"),
                     {QStringLiteral("r"), QStringLiteral("км"), 0, radius / 1000},
                     {QStringLiteral("g"), QStringLiteral("м/с²"), 0, 0},
                     {{QStringLiteral("однородная"), [](double R) { return UniformG(R * 1000); }, UniformColour,
                       Qt::SolidLine},
                      {QStringLiteral("слоистая"), [](double R) { return LayeredG(R * 1000); }, LayeredColour,
                       Qt::DashLine},
                      {QStringLiteral("g пост."), [surfaceG](double) { return surfaceG; }, ConstantColour,
                       Qt::DashDotLine}},
                     {{QStringLiteral("таблица ускорений"), table, QColor(0, 0, 0)}});
    ChartG->SetReadoutDecimals(1, 3);
    // The tunnel is the vertical line through the centre between the start point and its opposite,
    // the same line in all three planets.
    const double r = falls.StartHeight;
    const QList<QPointF> tunnel{{0, -r}, {0, r}};
    // The planets' order is that of the ball lists in MoveFall. Without a constant pull the third
    // planet stays but has no tunnel, and MoveFall gives it an empty list to match.
    PlanetsFall->SetPlanets({{QStringLiteral("Однородная"), false, phys::EarthRadius,
                              {{tunnel, {}, UniformColour, false, QStringLiteral("однородная")}}},
                             {QStringLiteral("Слоистая"), true, EarthRadiusM(),
                              {{tunnel, {}, LayeredColour, false, QStringLiteral("слоистая")}}},
                             {QStringLiteral("g пост."), false, EarthRadiusM(),
                              constant ? QList<TLabTunnel>{{tunnel, {}, ConstantColour, false, QStringLiteral("g пост.")}}
                                       : QList<TLabTunnel>{}}},
                            false);
    // Needed even though no box was clicked: enabling or disabling CheckConstant emits no toggled
    // signal, yet it changes whether that curve is shown.
    ShowCurves();
    MoveFall();
}

// Puts the marks on the four graphs and the balls in the planets at the body's time. It makes no
// new falls, so it is cheap enough for every tick.
void TLabWindow::MoveFall()
{
    const TFallPair& falls = *FFalls;
    // Model time runs on without end while the axis covers one stretch, so it is wrapped for the
    // marks: 6000 s in a period of 5064 s leaves 936 s, a mark at 15.6 min.
    const double t = FBody.Time();
    // Each ball's mark at its own time within its own period.
    const std::optional<double> uniform = std::fmod(t, falls.Uniform.Period()) / Minute;
    const std::optional<double> layered = std::fmod(t, falls.Layered.Period()) / Minute;
    const std::optional<double> constant =
        falls.Constant ? std::optional<double>(std::fmod(t, falls.Constant->Period()) / Minute) : std::nullopt;
    const QList<std::optional<double>> now{uniform, layered, constant};
    for (TChart* chart : {ChartY, ChartV, ChartA})
        chart->SetNowMarks(now);
    // Y is negative on the far side of the centre, while the axis of g(r) starts at 0 and knows
    // only the distance.
    const auto r = [](double Y) { return std::optional<double>(std::abs(Y) / 1000); };
    ChartG->SetNowMarks({r(falls.Uniform.At(t).Y), r(falls.Layered.At(t).Y),
                         falls.Constant ? r(falls.Constant->At(t).Y) : std::nullopt});
    // May run later than this call, so it owns a share of the falls and a copy of the time. It
    // must not capture the reference above, whose object a new start height can release.
    PlanetsFall->MoveBallsLater([f = FFalls, t] {
        QList<QList<QPointF>> balls{{QPointF(0, f->Uniform.At(t).Y)}, {QPointF(0, f->Layered.At(t).Y)}};
        balls.append(f->Constant ? QList<QPointF>{QPointF(0, f->Constant->At(t).Y)} : QList<QPointF>{});
        return balls;
    });
}

// Computes the tunnels' numbers once for the life of the window and sets both graphs from them.
// They depend on neither the start height nor the chosen angle, so nothing has to make them anew.
void TLabWindow::EnsureChordRows()
{
    if (!FChordRows.empty())
        return;
    FChordRows.reserve(181);
    // There is no tunnel of angle 0, so row 0 holds the smallest angle the models take. The row's
    // index is thus the angle in degrees, on which the lookup below rests.
    for (int degrees = 0; degrees <= 180; ++degrees)
        FChordRows.push_back(ChordRow(degrees == 0 ? phys::SmallestTunnelAngle : degrees));
    // Makes a curve from one column by straight lines between whole degrees. At 45.25° it takes
    // row 45 plus a quarter of the step to row 46.
    const auto column = [this](int Column) {
        return [this, Column](double Degrees) {
            const double at = std::clamp(Degrees, 0.0, 180.0);
            // Held at 179 so that 180° uses rows 179 and 180 with a part of 1, instead of reaching
            // for a row 181 past the end.
            const auto below = std::min<std::size_t>(std::size_t(at), 179);
            const double part = at - double(below);
            return FChordRows[below][Column] + (FChordRows[below + 1][Column] - FChordRows[below][Column]) * part;
        };
    };
    const TChartAxis angle{QStringLiteral("угол"), QStringLiteral("°"), 0, 180};
    // The curves stand in the order of CheckTunnels, which ShowCurves needs to pair them.
    ChartTime->SetGraph(QStringLiteral("Время из конца в конец тоннеля"), angle,
                        {QStringLiteral("время"), QStringLiteral("мин"), 0, 0},
                        {{QStringLiteral("прямой, однородная"), column(StraightUniformTime), UniformColour, Qt::SolidLine},
                         {QStringLiteral("прямой, слоистая"), column(StraightLayeredTime), LayeredColour, Qt::DashDotLine},
                         {QStringLiteral("прямой, g пост."), column(StraightConstantTime), ConstantColour,
                          Qt::DashDotDotLine},
                         {QStringLiteral("быстрейший, однородная"), column(FastestUniformTime), UniformColour,
                          Qt::DashLine},
                         {QStringLiteral("быстрейший, слоистая"), column(FastestLayeredTime), LayeredColour,
                          Qt::DotLine}});
    ChartTime->SetCursorStep(1);
    ChartTime->SetReadoutDecimals(0, 2);
    // How deep a straight tunnel runs is geometry alone, R·(1 − cos(angle/2)), about 0.134 R at
    // 60°, whatever the pull. One curve therefore stands for all the straight tunnels, and this
    // graph has three curves against the other's five.
    ChartDepth->SetGraph(QStringLiteral("Глубина самой нижней точки тоннеля"), angle,
                         {QStringLiteral("глубина"), QStringLiteral("км"), 0, 0},
                         {{QStringLiteral("прямой, любая планета"), column(StraightLayeredDepth), ConstantColour,
                           Qt::SolidLine},
                          {QStringLiteral("быстрейший, однородная"), column(FastestUniformDepth), UniformColour,
                           Qt::DashLine},
                          {QStringLiteral("быстрейший, слоистая"), column(FastestLayeredDepth), LayeredColour,
                           Qt::DotLine}});
    ChartDepth->SetCursorStep(1);
    ChartDepth->SetReadoutDecimals(0, 1);
}

// Brings the chord view to the spin box's angle. It runs when the tab is opened and when the angle
// changes, and makes the graphs' rows first if they are still missing.
void TLabWindow::ShowAngle()
{
    EnsureChordRows();
    const int degrees = Angle();
    // Coming back to the tab with the same angle keeps the tunnels and the drawn planets; what
    // follows this block is done either way.
    if (!FTunnels || FTunnels->Degrees != degrees) {
        FTunnels = std::make_shared<const TChordTunnels>(degrees);
        const auto path = [](const auto& Tunnel) {
            QList<QPointF> points;
            for (const phys::TTunnelPoint& p : Tunnel.Shape())
                points.append({p.X, p.Y});
            return points;
        };
        const TChordTunnels& t = *FTunnels;
        // The order of planets, and of tunnels within each, straight before fastest, must match
        // the ball lists in MoveChord. The constant pull has a straight tunnel alone.
        PlanetsChord->SetPlanets(
            {{QStringLiteral("Однородная"), false, phys::EarthRadius,
              {{path(t.StraightUniform), {}, UniformColour, false, QStringLiteral("прямой")},
               {path(t.FastestUniform), {}, UniformColour, true, QStringLiteral("быстрейший")}}},
             {QStringLiteral("Слоистая"), true, EarthRadiusM(),
              {{path(t.StraightLayered), {}, LayeredColour, false, QStringLiteral("прямой")},
               {path(t.FastestLayered), {}, LayeredColour, true, QStringLiteral("быстрейший")}}},
             {QStringLiteral("g пост."), false, EarthRadiusM(),
              {{path(t.StraightConstant), {}, ConstantColour, false, QStringLiteral("прямой")}}}},
            true);
    }
    // One mark for each curve, all at the same angle: five for the times, three for the depths.
    const std::optional<double> at = degrees;
    ChartTime->SetNowMarks({at, at, at, at, at});
    ChartDepth->SetNowMarks({at, at, at});
    ShowCurves();
    MoveChord();
}

// Needs FTunnels: ShowAngle calls it after making them and Follow after testing for them.
void TLabWindow::MoveChord()
{
    const double t = FBody.Time();
    const auto place = [t](const auto& Tunnel) {
        const phys::TTunnelPoint p = Tunnel.At(t).Place;
        return QPointF(p.X, p.Y);
    };
    // Holds its own share of the tunnels, so a change of angle before the balls are asked for
    // cannot free them. The return type is spelled out because the nested braces have none to
    // deduce.
    PlanetsChord->MoveBallsLater([tunnels = FTunnels, place]() -> QList<QList<QPointF>> {
        return {{place(tunnels->StraightUniform), place(tunnels->FastestUniform)},
                {place(tunnels->StraightLayered), place(tunnels->FastestLayered)},
                {place(tunnels->StraightConstant)}};
    });
}

// Applies the check boxes of both tabs to the curves. It is called on each toggle and after the
// graphs get new curves.
void TLabWindow::ShowCurves()
{
    // A checked but disabled box counts as off. Its curve returns by itself once the start height
    // allows the constant pull again.
    const bool shown[] = {CheckUniform->isChecked(), CheckLayered->isChecked(),
                          CheckConstant->isChecked() && CheckConstant->isEnabled()};
    for (TChart* chart : {ChartY, ChartV, ChartA, ChartG})
        for (int i = 0; i < 3; ++i)
            chart->SetCurveShown(i, shown[i]);
    for (int i = 0; i < CheckTunnels.size(); ++i)
        ChartTime->SetCurveShown(i, CheckTunnels[i]->isChecked());
    // The three straight tunnels share this depth curve, so it goes when all three of their boxes
    // are off. The fastest tunnels, boxes 3 and 4, then have curves 1 and 2.
    ChartDepth->SetCurveShown(0, CheckTunnels[0]->isChecked() || CheckTunnels[1]->isChecked()
                                     || CheckTunnels[2]->isChecked());
    ChartDepth->SetCurveShown(1, CheckTunnels[3]->isChecked());
    ChartDepth->SetCurveShown(2, CheckTunnels[4]->isChecked());
}

QString TLabWindow::SpokenState() const
{
    const double t = FBody.Time();
    const auto ball = [](const QString& Planet, const phys::TMotionState& State, double Top, double TopSpeed) {
        // The unit follows the fall's top speed rather than the present one, so it stays the same
        // through the whole flight.
        const TSpeedUnit speed = SpeedUnitFor(TopSpeed);
        return QStringLiteral("%1: шар в %2 от центра, скорость %3 %4, ускорение %5 м/с².")
            .arg(Planet, Km(State.Y, Top),
                 ThreeDigits(std::abs(State.V) / speed.Divisor, TopSpeed / speed.Divisor, speed.Decimals), speed.Name,
                 ThreeDigits(std::abs(State.A), 10, 2));
    };
    QStringList parts{LabelRunning->text() + QLatin1Char('.')};
    const TFallPair& falls = *FFalls;
    // The falls are also described when the chord tab has no tunnels yet, as there would be
    // nothing to say of them.
    if (View() == TLabView::Fall || !FTunnels) {
        parts << ball(QStringLiteral("Однородная планета"), falls.Uniform.At(t), falls.StartHeight, falls.Uniform.TopSpeed());
        parts << ball(QStringLiteral("Слоистая Земля"), falls.Layered.At(t), falls.Layered.StartHeight(),
                      falls.Layered.TopSpeed());
        if (falls.Constant)
            parts << ball(QStringLiteral("Постоянное g"), falls.Constant->At(t), falls.Constant->StartHeight(),
                          falls.Constant->TopSpeed());
        return parts.join(QLatin1Char(' '));
    }
    const auto tunnel = [t](const QString& Name, const auto& Tunnel) {
        // Along.Y is signed by the side of the middle; the sentence gives the distance alone.
        return QStringLiteral("%1: шар в %2 км от середины тоннеля.").arg(Name, WholeKmText(std::abs(Tunnel.At(t).Along.Y)));
    };
    const TChordTunnels& c = *FTunnels;
    return QStringList{LabelRunning->text() + QLatin1Char('.'),
                       QStringLiteral("Угол между концами тоннеля %1°.").arg(c.Degrees),
                       tunnel(QStringLiteral("Однородная планета, прямой тоннель"), c.StraightUniform),
                       tunnel(QStringLiteral("Однородная планета, быстрейший тоннель"), c.FastestUniform),
                       tunnel(QStringLiteral("Слоистая Земля, прямой тоннель"), c.StraightLayered),
                       tunnel(QStringLiteral("Слоистая Земля, быстрейший тоннель"), c.FastestLayered),
                       tunnel(QStringLiteral("Постоянное g, прямой тоннель"), c.StraightConstant)}
        .join(QLatin1Char(' '));
}

bool TLabWindow::SaveTable(const QString& File) const
{
    // Made anew from the models, not read from the graphs, so unchecked curves are in the table
    // too. The steps are one minute for the falls and one degree for the tunnels.
    const TLabTable table = View() == TLabView::Fall ? FallTable(FBody.StartHeight(), Minute) : ChordTable(1);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed save
    // leaves an existing file as it was.
    QSaveFile file(File);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() need not be tested here: after a failed write commit() returns false.
    file.write(CsvText(table).toUtf8());
    return file.commit();
}

bool TLabWindow::SavePicture(const QString& File) const
{
    QWidget* view = TabsLab->currentWidget();
    // Anything but an .svg suffix is saved as PNG. The SVG holds the planets and graphs alone,
    // while the PNG is a shot of the whole view with its check boxes.
    if (File.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(File);
        svg.setSize(view->size());
        svg.setViewBox(QRect(QPoint(0, 0), view->size()));
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        // Each picture drawn as vectors, where it lies in the view.
        for (auto* planets : view->findChildren<TLabPlanets*>()) {
            painter.save();
            // The pictures are nested in the view, so mapTo gives each one's corner in the view's
            // coordinates. The save and restore around it keep one picture's shift from adding to
            // the next.
            painter.translate(planets->mapTo(view, QPoint(0, 0)));
            planets->Render(painter);
            painter.restore();
        }
        for (auto* chart : view->findChildren<TChart*>()) {
            painter.save();
            painter.translate(chart->mapTo(view, QPoint(0, 0)));
            chart->Render(painter);
            painter.restore();
        }
        return painter.end();
    }
    return view->grab().save(File, "PNG");
}

void TLabWindow::SaveTableClick()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить таблицу"), QString(),
                                                      QStringLiteral("Таблица CSV (*.csv)"));
    // An empty name means the dialog was cancelled, which is no error.
    if (!file.isEmpty() && !SaveTable(file))
        throw tk::Exception(QStringLiteral("Cannot write the file."));
}

void TLabWindow::SavePictureClick()
{
    QString filter;
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить рисунок"), QString(),
                                                QStringLiteral("Рисунок PNG (*.png);;Рисунок SVG (*.svg)"), &filter);
    if (file.isEmpty())
        return;
    // SavePicture goes by the suffix, so a name without one would become a PNG even with the SVG
    // filter chosen. "lab" with that filter becomes "lab.svg", and "lab.jpg" with the other
    // becomes "lab.jpg.png".
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && !file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        file += filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!SavePicture(file))
        throw tk::Exception(QStringLiteral("Cannot write the file."));
}

void TLabWindow::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F11) {
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        return;
    }
    // Escape is taken in full screen alone; otherwise it goes on to QWidget like any other key.
    if (Event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TLabWindow::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The text grows with the window, never below the desktop's size.
    const double grow = std::max(1.0, std::min(width() / double(SmallestWidth), height() / double(SmallestHeight)));
    // The smaller of the two ratios counts, so the text fits both ways: 1600 × 900 gives min(2,
    // 1.5), and 10 points become 15. Rounding to half points turns 10.8 into 11.
    const double size = std::round(FBaseFontSize * grow * 2) / 2;
    // Setting a font lays the whole window out again, so a resize that leaves the rounded size
    // unchanged skips it. Half points are exact in binary, which makes the plain comparison sound.
    if (font().pointSizeF() != size) {
        QFont scaled = font();
        scaled.setPointSizeF(size);
        setFont(scaled);
    }
}

// Looks the window up by its type and returns null before there is one. The Qt::Window flag makes
// it a top-level window even when it has a parent, so it is found here either way.
TLabWindow* LabWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* lab = qobject_cast<TLabWindow*>(window))
            return lab;
    return nullptr;
}

QPushButton* NewLabButton(QWidget* Page, TLabView View, const QRect& Bounds, TLabLink* Lab)
{
    auto* button = new QPushButton(QStringLiteral("Крупно"), Page);
    button->setObjectName(View == TLabView::Fall ? QStringLiteral("ButtonLabFall") : QStringLiteral("ButtonLabChord"));
    button->setAccessibleName(QStringLiteral("Крупно: открыть лабораторию"));
    button->setGeometry(Bounds);
    // The button can be reached with Tab, but a mouse click does not take the focus from the
    // page's own controls.
    button->setFocusPolicy(Qt::TabFocus);
    button->setEnabled(Lab != nullptr);
    // With the button as context the connection ends with it. Lab is kept as a plain pointer, so
    // it must live as long as the button can be clicked.
    QObject::connect(button, &QPushButton::clicked, button, [View, Lab] {
        tk::Guarded([View, Lab] {
            if (Lab)
                Lab->OpenLab(View);
        });
    });
    // A child added to a page that is already visible stays hidden until it is shown explicitly.
    button->show();
    return button;
}
