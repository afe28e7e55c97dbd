// SPDX-License-Identifier: GPL-3.0-or-later
// The run-speed and start-height controls: the spin controls' changes, the
// editing protocol of the three edits, the presets and "Максимум".
//
// FSavedText is the committed text of the edit being edited (the one that has
// the focus within the window). Esc and leaving the edit put it back, so only
// typing that was not committed with Enter is undone. When a spin control, a
// preset or an arrow key changes the value of the edit being edited, the new
// value counts as committed too; otherwise leaving the edit would show a value
// the simulation no longer uses.
#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "earth/motion_view.h"
#include "earth/run_speed.h"
#include "toolkit/edit.h"
#include "toolkit/numbers.h"
#include "toolkit/rounding.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>

namespace {

const QChar EnterKey(13);
const QChar EscapeKey(27);

// The edit that has the focus within its window, whether or not the window
// is active: switching windows is not leaving the edit.
bool IsBeingEdited(const QWidget* Edit)
{
    return Edit->window()->focusWidget() == Edit;
}

void CommitSpinEdit(tk::TEdit* Edit, tk::TUpDown* UpDown, QChar Key, QString& SavedText)
{
    if (Key == EscapeKey) {
        Edit->SetText(SavedText);
    } else if (Key == EnterKey) {
        // The whole typed value is brought within the control's range.
        UpDown->SetPosition(tk::StrToInt(Edit->Text()));
        // The edit shows the value the control holds, even when it was
        // already that value ("007" shows "7").
        UpDown->ShowPosition();
        SavedText = Edit->Text();
    }
}

void ApplyPreset(const TSpeedPreset& Preset, tk::TUpDown* Interval, tk::TUpDown* TimeScale)
{
    Interval->SetPosition(Preset.IntervalPosition);
    TimeScale->SetPosition(Preset.TimeScale);
}

} // namespace

void TForm1::UDIntervalChanging(QObject* /*Sender*/, bool& /*AllowChange*/)
{
    Timer1->SetInterval(IntervalOfPosition(UDInterval->Position()));
    if (IsBeingEdited(EInterval))
        FSavedText = EInterval->Text();
}

void TForm1::UDTimeScaleChanging(QObject* /*Sender*/, bool& /*AllowChange*/)
{
    GravityY1->SetDeltaTime(UDTimeScale->Position());
    if (IsBeingEdited(ETimeScale))
        FSavedText = ETimeScale->Text();
}

void TForm1::EditEnter(QObject* Sender)
{
    if (auto* edit = qobject_cast<tk::TEdit*>(Sender))
        FSavedText = edit->Text();
}

void TForm1::EditExit(QObject* Sender)
{
    if (auto* edit = qobject_cast<tk::TEdit*>(Sender))
        edit->SetText(FSavedText);
}

void TForm1::EIntervalKeyPress(QObject* /*Sender*/, QChar& Key)
{
    CommitSpinEdit(EInterval, UDInterval, Key, FSavedText);
}

void TForm1::ETimeScaleKeyPress(QObject* /*Sender*/, QChar& Key)
{
    CommitSpinEdit(ETimeScale, UDTimeScale, Key, FSavedText);
}

void TForm1::EHeightKeyPress(QObject* /*Sender*/, QChar& Key)
{
    if (Key == EscapeKey) {
        EHeight->SetText(FSavedText);
        return;
    }
    if (Key != EnterKey)
        return;
    // A height whose motion cannot be computed in doubles is refused like one
    // not above 0, and so is one whose text, as the edit would show it, would
    // be refused in its turn.
    const auto viewOf = [this](const QString& Text) -> std::optional<TRestartView> {
        const double height = tk::StrToFloat(Text) * 1000;
        if (height > GravityY1->RadiusPlanet() || height <= 0)
            return std::nullopt;
        return RestartViewWith(GravityY1->Oscillator(), GravityY1->Omega() * height);
    };
    std::optional<TRestartView> view = viewOf(EHeight->Text());
    if (view && !viewOf(view->Height))
        view.reset();
    if (!view) {
        if (IsBeingEdited(EHeight))
            EHeight->SetText(FSavedText);
        return;
    }
    // "Максимум" commits here while another edit may be being edited: the
    // saved text is that edit's, not ours.
    if (IsBeingEdited(EHeight))
        FSavedText = EHeight->Text();
    Restart(*view);
}

void TForm1::AFastExecute(QObject* /*Sender*/)
{
    ApplyPreset(FastPreset, UDInterval, UDTimeScale);
}

void TForm1::ANormalExecute(QObject* /*Sender*/)
{
    ApplyPreset(NormalPreset, UDInterval, UDTimeScale);
}

void TForm1::ASlowExecute(QObject* /*Sender*/)
{
    ApplyPreset(SlowPreset, UDInterval, UDTimeScale);
}

void TForm1::ARealExecute(QObject* /*Sender*/)
{
    ApplyPreset(RealPreset, UDInterval, UDTimeScale);
}

void TForm1::AMaxExecute(QObject* Sender)
{
    EHeight->SetText(tk::IntToStr(tk::Round(GravityY1->RadiusPlanet() / 1000)));
    QChar enter = EnterKey;
    EHeightKeyPress(Sender, enter);
}
