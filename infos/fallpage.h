// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Падение - сравнение": the ball falling through the main window's
// uniform planet and through the layered Earth of the density graph, side by
// side and live, each ball's present state beside it, the table of both
// falls and of a fall under constant gravity with the facts to quote, and
// y(t) and g(r) of both planets with their scales and a legend. A live page
// (infos/live_page.h): nothing of it is built or computed until it is first
// shown, and while it is hidden the main window's ticks cost it nothing. Its
// falls start where the body starts: a new start height gives new falls,
// at once while the page shows, else at its next showing.

#include "infos/fallpage_graphs.h"
#include "infos/fallpage_text.h"
#include "infos/live_page.h"
#include "infos/page_controls.h"
#include "infos/planet_picture.h"
#include "plot/fob.h"

#include <QColor>

class TLabLink;

#include <limits>
#include <memory>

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

class TFallPage : public TLivePage {
    Q_OBJECT

public:
    // The page's falls start where Body starts, and its balls follow Body's
    // model time.
    // "Крупно" opens the lab through Lab (none: the button is disabled).
    TFallPage(tk::TTabSheet* Page, const phys::TBody& Body, TLabLink* Lab = nullptr);
    ~TFallPage() override;

    // A ball's state text changes at most this often (ms of wall time), so
    // that its numbers stay readable and are not formatted on every tick;
    // the last state always shows.
    static constexpr int StateInterval = 250;

    // The components, created when the page is first shown.
    // (LabelUniform, LabelLayered and the layers' names are the live page's.)
    tk::TImage* ImageTunnels = nullptr;
    tk::TLabel* LabelUniformState = nullptr;
    tk::TLabel* LabelLayeredState = nullptr;
    tk::TShape* ShapeUniformBall = nullptr;
    tk::TShape* ShapeLayeredBall = nullptr;
    tk::TRichEdit* RichEditFall = nullptr;
    tk::TImage* ImageLegend = nullptr;
    tk::TImage* ifunMotion = nullptr;
    // Each ball's mark on its curve of y(t): the uniform one's, the layered one's.
    tk::TShape* ShapeNow = nullptr;
    tk::TShape* ShapeLayeredNow = nullptr;
    tk::TImage* ifunGravity = nullptr;

    bool Built() const override { return ImageTunnels != nullptr; }
    // The falls shown, once the page has been shown.
    const TFallPair* Falls() const { return FFalls.get(); }

protected:
    void Build() override;
    void CatchUp() override;
    void FollowTime(double Time) override;
    void Describe() override;
    void StartHeightChanged(const phys::TBody& Body) override;

private:
    TLabLink* FLab = nullptr;

    void BuildView();
    void BuildGraphs();
    // Shows the body as it is now: new falls if its start height is new,
    // the balls and the time mark at its model time.
    void Follow();
    void ShowFalls();
    void DrawMotionGraph();
    void DrawGravityGraph();
    // Each fall's Y (m) at the model time Time, found once for the ball and
    // its mark.
    struct TPlaces {
        double Uniform;
        double Layered;
    };
    void PlaceBalls(TPlaces Y);
    void PlaceNowMark(double Time, TPlaces Y);

    std::unique_ptr<TFallPair> FFalls;
    // The body's start height has changed since the falls were made.
    bool FStartMoved = false;
    // The model time the balls were last placed at.
    double FFollowedTime = std::numeric_limits<double>::quiet_NaN();
    // Read before anything is built, so that a text the build left out
    // fails the build whole and the next showing tries it again.
    QList<TTableGravity> FAccelerationRows;
    TFob FMotionPlot;
    // y(t)'s frame and length unit, found when it is drawn, not at each tick.
    TGraphFrame FMotionFrame{0, 0};
    double FMotionUnit = 1;
};
