// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/fallpage.h"

#include "ShapeWithScale/gravityy.h"
#include "infos/resource_text.h"
#include "plot/fobdraw.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/rounding.h"
#include "toolkit/shape.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The live view: two planets of PlanetRadius pixels, their centres on one
// row, so low that a ball at the top pole stays within the picture.
constexpr QRect ViewBounds(8, 8, 345, 110);
constexpr int PlanetRadius = 44;
constexpr int PlanetRow = 48;
constexpr int UniformColumn = 86;
constexpr int LayeredColumn = 259;
constexpr int TunnelWidth = 5;
constexpr int BallSize = 9;

constexpr QRect TextBounds(8, 122, 345, 222);
constexpr QRect MotionBounds(8, 350, 170, 115);
constexpr QRect GravityBounds(183, 350, 170, 115);

// The columns of the numbers in the text, at the box's tab stops.
constexpr int UniformTextColumn = 4 * tk::RichEditTabStop;
constexpr int LayeredTextColumn = 6 * tk::RichEditTabStop;

// The plot module's dot is blue; the uniform planet's curves are redrawn green.
const QRgb PlotBlue = qRgb(0, 0, 240);
const QRgb UniformGreen = qRgb(0, 150, 0);
const QRgb White = qRgb(255, 255, 255);
constexpr std::int32_t MarkBlack = tk::clBlack;
constexpr double GreatestGravity = 12; // m/s^2, the g(r) graph's top

// The plot module takes plain functions; they plot the falls being drawn.
const TFallPair* GPlotted = nullptr;

double UniformY(double T) { return GPlotted->Uniform.At(T).Y; }
double LayeredY(double T) { return GPlotted->Layered.At(T).Y; }
// In the uniform planet g = omega^2 r, whatever the start height.
double UniformG(double R)
{
    static const double omega = phys::TUniformFall(1).Omega();
    return omega * omega * R;
}
double LayeredG(double R) { return phys::EarthGravity().Acceleration(R); }

double EarthRadiusM() { return phys::EarthGravity().Radius(); }

// The layered ball starts where the uniform one does, within the Earth.
double LayeredStart(double StartHeight)
{
    return std::min(StartHeight, EarthRadiusM());
}

// The tabs that take text ending at the pixel From on to the tab stop To;
// at least one.
QString TabsTo(int From, int To)
{
    return QString(std::max(1, To / tk::RichEditTabStop - From / tk::RichEditTabStop), QLatin1Char('\t'));
}

// One row of the table: a name, then the uniform and the layered planet's value.
QString TableRow(const QString& Name, const QString& Uniform, const QString& Layered, const QFontMetrics& Metrics)
{
    return Name + TabsTo(Metrics.horizontalAdvance(Name), UniformTextColumn) + Uniform
           + TabsTo(UniformTextColumn + Metrics.horizontalAdvance(Uniform), LayeredTextColumn) + Layered;
}

QString Minutes(double Seconds) { return tk::FloatToStrFixed(Seconds / 60, 2); }
QString KmPerSecond(double Speed) { return tk::FloatToStrFixed(Speed / 1000, 2); }
QString Kilometres(double Metres) { return tk::FloatToStr(double(tk::Round(Metres / 10)) / 100); }

tk::TImage* NewImage(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName)
{
    auto* image = new tk::TImage(Page);
    image->setObjectName(QLatin1String(Name));
    image->SetBounds(Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height());
    image->setAccessibleName(SpokenName);
    return image;
}

tk::TShape* NewMark(QWidget* Page, const char* Name, tk::TShapeType Type, const QString& SpokenName)
{
    auto* shape = new tk::TShape(Page);
    shape->setObjectName(QLatin1String(Name));
    shape->SetShape(Type);
    shape->SetBrushColor(tk::clRed);
    shape->SetPenColor(tk::clRed);
    shape->setAccessibleName(SpokenName);
    return shape;
}

// The captions under the planets, in their curves' colours.
tk::TLabel* NewCaption(QWidget* Page, const char* Name, const QString& Caption, int Centre, QRgb Colour)
{
    auto* label = new tk::TLabel(Page);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(Colour));
    label->setPalette(colours);
    label->setObjectName(QLatin1String(Name));
    label->SetCaption(Caption);
    label->setAccessibleName(Caption);
    label->move(ViewBounds.left() + Centre - label->width() / 2,
                ViewBounds.top() + PlanetRow + PlanetRadius + 5);
    label->setAutoFillBackground(false);
    return label;
}

// The control paints all of itself: when a ball or the time mark moves over
// it, or it moves, what lies beneath (the page, the tab control with all its
// tabs) needs no repaint.
void CoverWhatIsBeneath(QWidget* Control)
{
    Control->setAttribute(Qt::WA_OpaquePaintEvent);
}

// A planet with its tunnel from pole to pole; Shells from the surface inwards,
// as fractions of the radius with their colours.
void DrawPlanet(QPainter& Painter, int Column, const QList<QPair<double, QColor>>& Shells)
{
    Painter.setPen(Qt::black);
    for (const auto& [fraction, colour] : Shells) {
        const double r = PlanetRadius * fraction;
        Painter.setBrush(colour);
        Painter.drawEllipse(QPointF(Column + 0.5, PlanetRow + 0.5), r, r);
    }
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Painter.drawRect(Column - TunnelWidth / 2, PlanetRow - PlanetRadius, TunnelWidth, 2 * PlanetRadius + 1);
}

QImage PlanetsPicture()
{
    QImage picture(ViewBounds.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = EarthRadiusM();
    const auto fraction = [radius](double Depth) { return (radius - Depth) / radius; };
    DrawPlanet(painter, UniformColumn, {{1.0, QColor(196, 160, 110)}});
    DrawPlanet(painter, LayeredColumn,
               {{1.0, QColor(150, 120, 90)},
                {fraction(phys::CrustBottom), QColor(205, 140, 80)},
                {fraction(phys::MantleBottom), QColor(235, 175, 60)},
                {fraction(phys::OuterCoreBottom), QColor(250, 220, 90)}});
    return picture;
}

// Both planets' curves in one picture: the uniform planet's, drawn in the
// plot module's blue, turns green, and the layered one's lies over it with
// the title.
void DrawBothCurves(const TFob& Layered, const TFob& Uniform, tk::TImage* Curve)
{
    DrawFobCurve(Uniform, Curve);
    const QImage uniform = Curve->Picture();
    DrawFobCurve(Layered, Curve);
    QImage both = Curve->Picture();
    for (int y = 0; y < both.height(); ++y)
        for (int x = 0; x < both.width(); ++x)
            if ((uniform.pixel(x, y) | 0xFF000000u) == PlotBlue && (both.pixel(x, y) | 0xFF000000u) == White)
                both.setPixel(x, y, UniformGreen);
    Curve->SetPicture(both);
}

// The grid and both curves in the one picture, the curves over the grid: the
// time mark moving over the graph repaints that picture alone, with no
// see-through picture to blend. No scale labels in so small a graph (the
// text tells what it spans).
void DrawGraph(const TFob& Layered, const TFob& Uniform, tk::TImage* Graph)
{
    tk::TImage grid;
    grid.resize(Graph->size());
    // The labels go into the curves' picture, which the curves clear.
    DrawFobGrid(Uniform, &grid, Graph, 1, 1);
    DrawBothCurves(Layered, Uniform, Graph);
    QImage picture = grid.Picture();
    const QImage& curves = Graph->Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((curves.pixel(x, y) | 0xFF000000u) != White)
                picture.setPixel(x, y, curves.pixel(x, y));
    Graph->SetPicture(picture);
}

// A small cross; the picture's bottom-left pixel stays white, as the
// see-through colour of a transparent picture is read there.
void DrawCross(tk::TCanvas& Canvas, int X, int Y, int H)
{
    for (int d = -2; d <= 2; ++d)
        for (const QPoint p : {QPoint(X + d, Y + d), QPoint(X + d, Y - d)})
            if (p != QPoint(0, H - 1))
                Canvas.SetPixels(p.x(), p.y(), MarkBlack);
}

} // namespace

TFallPair::TFallPair(double Height)
    : StartHeight(Height)
    , Uniform(Height)
    , Layered(LayeredStart(Height))
{
}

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

QStringList FallPageText(const TFallPair& Falls, const QFontMetrics& Metrics)
{
    const phys::TUniformFall& u = Falls.Uniform;
    const phys::TLayeredFall& l = Falls.Layered;
    return {
        QStringLiteral("     Шары отпущены с высоты %1 км: слева - однородная "
                       "планета программы, справа - Земля из слоёв графика плотности.")
            .arg(Kilometres(Falls.StartHeight)),
        QString(),
        TableRow(QString(), QStringLiteral("Однородная"), QStringLiteral("Слоистая"), Metrics),
        TableRow(QStringLiteral("Пролёт, мин"), Minutes(u.TransitTime()), Minutes(l.TransitTime()), Metrics),
        TableRow(QStringLiteral("Период, мин"), Minutes(u.Period()), Minutes(l.Period()), Metrics),
        TableRow(QStringLiteral("Скорость в центре, км/с"), KmPerSecond(u.TopSpeed()), KmPerSecond(l.TopSpeed()),
                 Metrics),
        QString(),
        QStringLiteral("     Плотность Земли растёт к центру: ускорение в глубине почти "
                       "не убывает, а у ядра оно больше, чем на поверхности, и шар "
                       "раньше долетает до другого полюса."),
        QStringLiteral("     В однородной планете ускорение пропорционально расстоянию "
                       "до центра, и период от высоты старта не зависит; в слоистой "
                       "Земле зависит."),
        QStringLiteral("     Внизу - y(t) за период и g(r) от центра до поверхности; "
                       "крестики - таблица ускорения."),
    };
}

TFallPage::TFallPage(tk::TTabSheet* Page, const TGravityY& Body)
    : QObject(Page)
    , FPage(Page)
    , FBody(Body)
{
    Page->installEventFilter(this);
}

TFallPage::~TFallPage() = default;

bool TFallPage::eventFilter(QObject* Watched, QEvent* Event)
{
    // A fault here (a text the build left out) shows in the error box
    // rather than escaping into the event loop.
    if (Watched == FPage && Event->type() == QEvent::Show)
        tk::Guarded([this] {
            if (!Built())
                Build();
            Follow();
        });
    return QObject::eventFilter(Watched, Event);
}

void TFallPage::BodyMoved()
{
    // The one check a tick costs while the page is hidden.
    if (FPage->isVisible())
        Follow();
}

void TFallPage::Build()
{
    BuildView();
    RichEditFall = new tk::TRichEdit(FPage);
    RichEditFall->setObjectName(QStringLiteral("RichEditFall"));
    RichEditFall->SetBounds(TextBounds.left(), TextBounds.top(), TextBounds.width(), TextBounds.height());
    RichEditFall->setAccessibleName(FPage->accessibleName());
    RichEditFall->SetReadOnly(true);
    RichEditFall->SetColor(tk::clBtnFace);
    RichEditFall->SetWordWrap(true);
    BuildGraphs();
    for (QWidget* control : FPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->show();
}

void TFallPage::BuildView()
{
    ImageTunnels = NewImage(FPage, "ImageTunnels", ViewBounds,
                            QStringLiteral("Тоннели: однородная планета и слоистая Земля"));
    ImageTunnels->SetPicture(PlanetsPicture());
    CoverWhatIsBeneath(ImageTunnels);
    LabelUniform = NewCaption(FPage, "LabelUniform", QStringLiteral("Однородная"), UniformColumn, UniformGreen);
    LabelLayered = NewCaption(FPage, "LabelLayered", QStringLiteral("Слоистая"), LayeredColumn, PlotBlue);
    ShapeUniformBall = NewMark(FPage, "ShapeUniformBall", tk::stEllipse,
                               QStringLiteral("Шар в однородной планете"));
    ShapeLayeredBall = NewMark(FPage, "ShapeLayeredBall", tk::stEllipse,
                               QStringLiteral("Шар в слоистой Земле"));
}

void TFallPage::BuildGraphs()
{
    ifunMotion = NewImage(FPage, "ifunMotion", MotionBounds,
                          QStringLiteral("График y(t): синий - слоистая Земля, зелёный - однородная планета"));
    ShapeNow = NewMark(FPage, "ShapeNow", tk::stRectangle, QStringLiteral("Момент времени на графике y(t)"));
    ifunGravity = NewImage(FPage, "ifunGravity", GravityBounds,
                           QStringLiteral("График g(r): синий - слоистая Земля, зелёный - однородная планета, "
                                          "крестики - таблица ускорения"));
    for (QWidget* cover : std::initializer_list<QWidget*>{ifunMotion, ifunGravity, ShapeNow})
        CoverWhatIsBeneath(cover);
    // The marks over the pictures.
    for (QWidget* control : std::initializer_list<QWidget*>{ShapeNow, ShapeUniformBall, ShapeLayeredBall})
        control->raise();
    // g(r) is the same for every start height.
    FGravityPlot = MakeFob(LayeredG, QStringLiteral("g(r)"), 0, EarthRadiusM(), 0, GreatestGravity);
    DrawGravityGraph();
}

void TFallPage::Follow()
{
    if (!FFalls || FFalls->StartHeight != FBody.MaxY()) {
        FFalls = std::make_unique<TFallPair>(FBody.MaxY());
        ShowFalls();
    }
    PlaceBalls(FBody.Time());
    PlaceNowMark(FBody.Time());
}

void TFallPage::ShowFalls()
{
    RichEditFall->SetLines(FallPageText(*FFalls, RichEditFall->fontMetrics()));
    DrawMotionGraph();
}

void TFallPage::DrawMotionGraph()
{
    GPlotted = FFalls.get();
    const double radius = EarthRadiusM();
    FMotionPlot = MakeFob(UniformY, QString(), 0, FFalls->Uniform.Period(), -radius, radius);
    TFob layered = FMotionPlot;
    layered.Func = LayeredY;
    layered.Title = QStringLiteral("y(t)");
    DrawGraph(layered, FMotionPlot, ifunMotion);
    GPlotted = nullptr;
}

void TFallPage::DrawGravityGraph()
{
    TFob uniform = FGravityPlot;
    uniform.Func = UniformG;
    uniform.Title = QString();
    DrawGraph(FGravityPlot, uniform, ifunGravity);
    const int W = ifunGravity->Width();
    const int H = ifunGravity->Height();
    const double kx = FobScaleX(FGravityPlot, W);
    const double ky = FobScaleY(FGravityPlot, H);
    for (const TTableGravity& row : AccelerationTable())
        DrawCross(*ifunGravity->Canvas(), tk::Round32((EarthRadiusM() - row.Depth) * kx),
                  tk::Round32(H - row.Acceleration * ky), H);
}

// Each ball on its tunnel, at its fall's position at the model time.
void TFallPage::PlaceBalls(double Time)
{
    const auto place = [](tk::TShape* Ball, int Column, double Y, double Radius) {
        const int row = tk::Round32(PlanetRow - Y / Radius * PlanetRadius);
        Ball->SetBounds(ViewBounds.left() + Column - BallSize / 2, ViewBounds.top() + row - BallSize / 2,
                        BallSize, BallSize);
        // Whole kilometres, as the main window's readout: a cheap text on every tick.
        Ball->setAccessibleDescription(QStringLiteral("%1 км от центра").arg(tk::IntToStr(tk::Round(Y / 1000))));
    };
    const double uniformRadius = FBody.RadiusPlanet();
    place(ShapeUniformBall, UniformColumn, FFalls->Uniform.At(Time).Y, uniformRadius);
    place(ShapeLayeredBall, LayeredColumn, FFalls->Layered.At(Time).Y, EarthRadiusM());
}

void TFallPage::PlaceNowMark(double Time)
{
    const double period = FFalls->Uniform.Period();
    const double phase = std::fmod(Time, period);
    // The period's end is the next period's start, within the graph.
    const int column = std::min(tk::Round32(phase * FobScaleX(FMotionPlot, MotionBounds.width())),
                                MotionBounds.width() - 1);
    ShapeNow->SetBounds(MotionBounds.left() + column, MotionBounds.top(), 1, MotionBounds.height());
    ShapeNow->setAccessibleDescription(QStringLiteral("%1 мин").arg(tk::IntToStr(tk::Round(Time / 60))));
}
