// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/motion_readouts.h"

#include "earth/form1.h"
#include "earth/motion_view.h"
#include "toolkit/label.h"
#include "toolkit/trackbar.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The room kept between a widened readout's last digit and its unit.
constexpr int UnitGap = 4;

bool AtStart(const phys::TBody& Body)
{
    // TForm1::Restart writes exactly 0 and TopOfSwing, so exact comparison recognises it. Time 0
    // alone is not enough, as the swing could begin at another phase.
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
    // Form's labels must already exist at their design places: the widths and unit positions
    // recorded here are the minimum that FitReadouts goes back to.
    const std::pair<tk::TLabel*, tk::TLabel*> pairs[] = {{Form.LabelY, Form.Label6}, {Form.LabelV, Form.Label7},
                                                         {Form.LabelA, Form.Label8}, {Form.LabelT, Form.Label9},
                                                         {Form.LabelVC, Form.Label11}};
    for (const auto& [readout, unit] : pairs)
        FPlaces.push_back({readout, unit, readout->width(), unit->x()});
    // Subscribed last, so that a notification finds FPlaces filled.
    FBody.Subscribe(*this);
}

TMotionReadouts::~TMotionReadouts()
{
    // FBody must outlive this object, since it is still called here.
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
        // A start height changed in mid-swing shows the tick's motion, with signed acceleration,
        // yet still needs this view for the speed at the centre.
        const TRestartView start = RestartViewOf(swing);
        const TMotionView motion = AtStart(Body) ? start.Motion : TickViewOf(swing, Body.State(), Body.Time());
        ShowMotion(FForm, motion);
        if (NewSwing)
            FForm.LabelVC->SetCaption(start.VelocityAtCentre);
    } else {
        ShowMotion(FForm, TickViewOf(swing, Body.State(), Body.Time()));
    }
    FitReadouts();
}

void TMotionReadouts::FitReadouts()
{
    for (TReadoutPlace& place : FPlaces) {
        const QString& caption = place.Readout->Caption();
        if (caption.size() == place.Length)
            continue;
        place.Length = caption.size();
        const int needed = QFontMetrics(place.Readout->font()).horizontalAdvance(caption);
        // The design width is the floor, so a readout shrinks back once its caption is short
        // again.
        const int width = std::max(place.Width, needed);
        place.Readout->resize(width, place.Readout->height());
        // LabelT starts at 56 with its unit at 118: a caption 50 pixels wide needs 56 + 50 + 4 =
        // 110, so the unit stays; one of 70 needs 130, so it moves there.
        const int unitLeft = std::max(place.UnitLeft, place.Readout->x() + needed + UnitGap);
        place.Unit->move(unitLeft, place.Unit->y());
    }
}
