// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's readouts of the body: the three bars and the four motion
// labels, and the speed at the centre. They observe the body, so whatever
// moves it (a tick, a restart, a new start height, another window) shows
// here at once, and nothing has to push it.

#include "physics/body.h"

#include <QtGlobal>

#include <vector>

class TForm1;

namespace tk {
class TLabel;
}

class TMotionReadouts final : public phys::TBodyObserver {
public:
    // Shows Body on Form's readouts from now on, until destroyed.
    TMotionReadouts(TForm1& Form, const phys::TBody& Body);
    ~TMotionReadouts();
    TMotionReadouts(const TMotionReadouts&) = delete;
    TMotionReadouts& operator=(const TMotionReadouts&) = delete;

    void StartHeightChanged(const phys::TBody& Body) override;
    void TimeChanged(const phys::TBody& Body) override;

private:
    // The view is computed whole before any of it is shown, so that a fault
    // in it changes nothing on the screen. At its start (model time 0, the
    // top of its swing) the body shows the restart's view, with the size of
    // the pull; moving, the tick's.
    void Show(const phys::TBody& Body, bool NewSwing);

    // A readout keeps its design width; a caption that outgrows it (the model
    // time past 99 999 min) widens it to the right, and its unit moves along
    // where it would cover a digit. Measured only when the caption's length
    // changes, not at every tick.
    struct TReadoutPlace {
        tk::TLabel* Readout;
        tk::TLabel* Unit;
        int Width;
        int UnitLeft;
        qsizetype Length = 0;
    };
    void FitReadouts();

    TForm1& FForm;
    const phys::TBody& FBody;
    std::vector<TReadoutPlace> FPlaces;
};
