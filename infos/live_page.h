// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the information window's two live pages, the fall and the chord,
// share: their life and the frame of their live view. A page is built when
// first shown, not before; it observes the main window's body and follows
// its model time only while shown (hidden, a tick costs it one check), and
// catches up when shown again; what it describes in words changes at most
// once an interval of wall time, the last state always told. The view shows
// the uniform planet and the layered Earth side by side, each named under
// it, the layered one's layers named on its right.

#include "infos/page_controls.h"
#include "physics/body.h"

#include <QObject>
#include <QRect>

namespace tk {
class TLabel;
class TShape;
class TTabSheet;
} // namespace tk

class TLivePage : public QObject, protected phys::TBodyObserver {
    Q_OBJECT

public:
    ~TLivePage() override;

    // The view's names, created when the page is first shown.
    tk::TLabel* LabelUniform = nullptr;
    tk::TLabel* LabelLayered = nullptr;
    tk::TLabel* LabelCrust = nullptr;
    tk::TLabel* LabelMantle = nullptr;
    tk::TLabel* LabelCore = nullptr;
    tk::TLabel* LabelInnerCore = nullptr;

    // Its controls are there: the first showing built them.
    virtual bool Built() const = 0;

protected:
    // The page on Page, following Body; its live view at ViewBounds of the
    // page; its description at most once a DescriptionInterval (ms).
    TLivePage(tk::TTabSheet* Page, const phys::TBody& Body, QRect ViewBounds, int DescriptionInterval);

    // What each page does itself. Build: at the first showing, the controls,
    // showing the body as it is then; a build that raises leaves the page
    // unbuilt, and the next showing tries again. CatchUp: at a later
    // showing, whatever the body did meanwhile. FollowTime: shown, the body's
    // model time is now Time. Describe: the words, paced.
    virtual void Build() = 0;
    virtual void CatchUp() = 0;
    virtual void FollowTime(double Time) = 0;
    virtual void Describe() = 0;

    // Describe now if the interval since the last is over, else at its end.
    void DescribeSoon() { FDescribePace.Soon(); }
    // Describe at once; the interval starts again.
    void DescribeNow() { FDescribePace.Now(); }
    // Shown and built: ready to follow the body.
    bool Following() const;

    // The planets' names, each a little right of its planet's column (room
    // for the colour swatch on its left), at Row of the view.
    void BuildPlanetNames(int UniformColumn, int LayeredColumn, int Row);
    // The layers' names at Column of the view, each at its row.
    void BuildLayerNames(int Column, const TLayerRows& Rows);
    // Sized to its caption and centred under Column of the view at Row,
    // within that planet's half of the view.
    void CentreUnder(tk::TLabel* Label, int Column, int Row) const;
    // The controls the build created, shown at its end.
    void ShowBuiltControls();
    // A ball or mark to Bounds; where it already is, nothing: a mark drawn
    // by its picture repaints its place at each move, and a tick that moves
    // no mark by a pixel then repaints nothing of the page (nor, under X11,
    // waits on the server for the window's last image).
    static void MoveMark(tk::TShape* Mark, QRect Bounds);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void TimeChanged(const phys::TBody& Body) override;

    tk::TTabSheet* const FPage;
    const phys::TBody& FBody;

private:
    const QRect FViewBounds;
    TPacedShow FDescribePace;
};
