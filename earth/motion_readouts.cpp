// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/motion_readouts.h"

#include "earth/form1.h"
#include "earth/motion_view.h"
#include "toolkit/label.h"
#include "toolkit/trackbar.h"

namespace {

bool AtStart(const phys::TBody& Body)
{
    return Body.Time() == 0 && Body.Oscillator().Time0() == phys::TopOfSwing;
}

// In the order the window refreshes them.
void ShowMotion(TForm1& Form, const TMotionView& View)
{
    Form.TrackBarV->SetPosition(View.BarV);
    Form.LabelV->SetCaption(View.V);
    Form.TrackBarA->SetPosition(View.BarA);
    Form.LabelA->SetCaption(View.A);
    Form.TrackBarY->SetPosition(View.BarY);
    Form.LabelY->SetCaption(View.Y);
    Form.LabelT->SetCaption(View.T);
}

} // namespace

TMotionReadouts::TMotionReadouts(TForm1& Form, const phys::TBody& Body)
    : FForm(Form)
    , FBody(Body)
{
    FBody.Subscribe(*this);
}

TMotionReadouts::~TMotionReadouts()
{
    FBody.Unsubscribe(*this);
}

void TMotionReadouts::StartHeightChanged(const phys::TBody& Body)
{
    Show(Body, true);
}

void TMotionReadouts::TimeChanged(const phys::TBody& Body)
{
    Show(Body, false);
}

void TMotionReadouts::Show(const phys::TBody& Body, bool NewSwing)
{
    const phys::TAmplitudes swing = Body.Oscillator().Amplitudes();
    // A tick shows no speed at the centre: only a new swing changes it.
    if (AtStart(Body) || NewSwing) {
        const TRestartView start = RestartViewOf(swing);
        const TMotionView motion = AtStart(Body) ? start.Motion : TickViewOf(swing, Body.State(), Body.Time());
        ShowMotion(FForm, motion);
        if (NewSwing)
            FForm.LabelVC->SetCaption(start.VelocityAtCentre);
        return;
    }
    ShowMotion(FForm, TickViewOf(swing, Body.State(), Body.Time()));
}
