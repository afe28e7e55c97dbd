// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Падение - сравнение": the ball falling through the main window's
// uniform planet and through the layered Earth of the density graph, side by
// side and live, with y(t) and g(r) of both and the numbers of both falls.
// Nothing of it is built or computed until the page is first shown, and
// while it is hidden the main window's ticks cost it nothing.

#include "physics/layered_fall.h"
#include "physics/uniform_fall.h"
#include "plot/fob.h"

#include <QFontMetrics>
#include <QObject>
#include <QStringList>

#include <memory>

namespace tk {
class TImage;
class TLabel;
class TRichEdit;
class TShape;
class TTabSheet;
} // namespace tk

class TGravityY;

// Both falls from one start height, as the page shows them.
struct TFallPair {
    explicit TFallPair(double StartHeight);

    double StartHeight;
    phys::TUniformFall Uniform;
    phys::TLayeredFall Layered;
};

// One row of the information window's acceleration table.
struct TTableGravity {
    double Depth;        // m below the surface
    double Acceleration; // m/s^2
};

// The rows of the acceleration table, as shipped with the program.
QList<TTableGravity> AccelerationTable();

// The page's text for both falls: the numbers, in columns at the box's tab
// stops for text of these metrics, then why they differ.
QStringList FallPageText(const TFallPair& Falls, const QFontMetrics& Metrics);

class TFallPage : public QObject {
    Q_OBJECT

public:
    // The page's falls start where Body starts, and its balls follow Body.
    TFallPage(tk::TTabSheet* Page, const TGravityY& Body);
    ~TFallPage() override;

    // The components, created when the page is first shown.
    tk::TImage* ImageTunnels = nullptr;
    tk::TLabel* LabelUniform = nullptr;
    tk::TLabel* LabelLayered = nullptr;
    tk::TShape* ShapeUniformBall = nullptr;
    tk::TShape* ShapeLayeredBall = nullptr;
    tk::TRichEdit* RichEditFall = nullptr;
    tk::TImage* ifunMotion = nullptr;
    tk::TShape* ShapeNow = nullptr;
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
    void BuildGraphs();
    void Follow();
    void ShowFalls();
    void DrawMotionGraph();
    void DrawGravityGraph();
    void PlaceBalls(double Time);
    void PlaceNowMark(double Time);

    tk::TTabSheet* FPage;
    const TGravityY& FBody;
    std::unique_ptr<TFallPair> FFalls;
    TFob FMotionPlot;
    TFob FGravityPlot;
};
