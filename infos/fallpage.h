// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Падение - сравнение": the ball falling through the main window's
// uniform planet and through the layered Earth of the density graph, side by
// side and live, each ball's present state beside it, the table of both
// falls and of a fall under constant gravity with the facts to quote, and
// y(t) and g(r) of both planets with their scales and a legend. Nothing of
// it is built or computed until the page is first shown, and while it is
// hidden the main window's ticks cost it nothing.

#include "infos/fallpage_text.h"
#include "infos/page_controls.h"
#include "infos/planet_picture.h"
#include "plot/fob.h"

#include <QColor>
#include <QObject>

#include <memory>

namespace phys {
class TTunnelOscillator;
}

namespace tk {
class TImage;
class TLabel;
class TRichEdit;
class TShape;
class TTabSheet;
} // namespace tk

// One row of the information window's acceleration table.
struct TTableGravity {
    double Depth;        // m below the surface
    double Acceleration; // m/s^2
};

// The rows of the acceleration table, as shipped with the program.
QList<TTableGravity> AccelerationTable();

class TFallPage : public QObject {
    Q_OBJECT

public:
    // The page's falls start where Body starts, and its balls follow Body's
    // model time.
    TFallPage(tk::TTabSheet* Page, const phys::TTunnelOscillator& Body);
    ~TFallPage() override;

    // A ball's state text changes at most this often (ms of wall time), so
    // that its numbers stay readable and are not formatted on every tick;
    // the last state always shows.
    static constexpr int StateInterval = 250;

    // The components, created when the page is first shown.
    tk::TImage* ImageTunnels = nullptr;
    tk::TLabel* LabelUniform = nullptr;
    tk::TLabel* LabelLayered = nullptr;
    tk::TLabel* LabelUniformState = nullptr;
    tk::TLabel* LabelLayeredState = nullptr;
    tk::TLabel* LabelCrust = nullptr;
    tk::TLabel* LabelMantle = nullptr;
    tk::TLabel* LabelCore = nullptr;
    tk::TLabel* LabelInnerCore = nullptr;
    tk::TShape* ShapeUniformBall = nullptr;
    tk::TShape* ShapeLayeredBall = nullptr;
    tk::TRichEdit* RichEditFall = nullptr;
    tk::TImage* ImageLegend = nullptr;
    tk::TImage* ifunMotion = nullptr;
    // Each ball's mark on its curve of y(t): the uniform one's, the layered one's.
    tk::TShape* ShapeNow = nullptr;
    tk::TShape* ShapeLayeredNow = nullptr;
    tk::TImage* ifunGravity = nullptr;

    // The main window's body moved or restarted: while the page shows, it
    // follows at once; otherwise it waits until it is shown.
    void BodyMoved();

    bool Built() const { return ImageTunnels != nullptr; }
    // The falls shown, once the page has been shown.
    const TFallPair* Falls() const { return FFalls.get(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Build();
    void BuildView();
    void BuildLayerNames();
    void BuildGraphs();
    void Follow();
    void ShowFalls();
    void DrawMotionGraph();
    void DrawGravityGraph();
    void PlaceBalls(double Time);
    void PlaceNowMark(double Time);
    void ShowState();

    tk::TTabSheet* FPage;
    const phys::TTunnelOscillator& FBody;
    std::unique_ptr<TFallPair> FFalls;
    // Read before anything is built, so that a text the build left out
    // fails the build whole and the next showing tries it again.
    QList<TTableGravity> FAccelerationRows;
    TFob FMotionPlot;
    // The balls' state texts, at most once a StateInterval.
    TPacedShow FStatePace;
};
