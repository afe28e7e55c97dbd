// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's action list and the binding of every event to its
// handler. The toolkit runs each event through tk::Guarded, so an error that
// escapes a handler ends up in the error box.

#include "earth/form1.h"

#include "toolkit/actions.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

namespace {

struct TActionDesign {
    tk::TAction* TForm1::*Field;
    const char* Name;
    int Shortcut; // the key's code, no modifier
    const char* Caption;
};

// In list order: the first action with a key's shortcut wins.
const TActionDesign ActionDesigns[] = {
    {&TForm1::APause, "APause", 'P', ""},
    {&TForm1::ATimer, "ATimer", 'T', ""},
    {&TForm1::Action1, "Action1", 'G', "Action1"},
    {&TForm1::AExit, "AExit", 'X', ""},
    {&TForm1::ARestart, "ARestart", 'A', ""},
    {&TForm1::AFast, "AFast", 'F', ""},
    {&TForm1::ANormal, "ANormal", 'N', ""},
    {&TForm1::ASlow, "ASlow", 'S', ""},
    {&TForm1::AReal, "AReal", 'R', ""},
    {&TForm1::AMax, "AMax", 'M', ""},
    {&TForm1::AInfoOpen, "AInfoOpen", 0, "Открыть"},
};

using THandler = void (TForm1::*)(QObject*);
using TChangingHandler = void (TForm1::*)(QObject*, bool&);
using TKeyPressHandler = void (TForm1::*)(QObject*, QChar&);

} // namespace

void TForm1::BuildActions()
{
    ActionList1 = new tk::TActionList(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (const TActionDesign& design : ActionDesigns) {
        tk::TAction* action = ActionList1->Add(QString::fromLatin1(design.Name));
        action->SetShortcut(design.Shortcut);
        action->SetCaption(QString::fromUtf8(design.Caption));
        this->*design.Field = action;
    }
}

void TForm1::BindEvents()
{
    auto bind = [this](THandler Handler) { return [this, Handler](QObject* Sender) { (this->*Handler)(Sender); }; };
    auto bindChanging = [this](TChangingHandler Handler) {
        return [this, Handler](QObject* Sender, bool& AllowChange) { (this->*Handler)(Sender, AllowChange); };
    };
    auto bindKeyPress = [this](TKeyPressHandler Handler) {
        return [this, Handler](QObject* Sender, QChar& Key) { (this->*Handler)(Sender, Key); };
    };

    APause->OnExecute = bind(&TForm1::APauseExecute);
    ATimer->OnExecute = bind(&TForm1::ATimerExecute);
    Action1->OnExecute = bind(&TForm1::APauseExecute);
    AExit->OnExecute = bind(&TForm1::AExitExecute);
    ARestart->OnExecute = bind(&TForm1::ARestartExecute);
    AFast->OnExecute = bind(&TForm1::AFastExecute);
    ANormal->OnExecute = bind(&TForm1::ANormalExecute);
    ASlow->OnExecute = bind(&TForm1::ASlowExecute);
    AReal->OnExecute = bind(&TForm1::ARealExecute);
    AMax->OnExecute = bind(&TForm1::AMaxExecute);
    AInfoOpen->OnExecute = bind(&TForm1::AInfoOpenExecute);

    // Speed buttons bound to actions run them (sender: the action); the
    // presets call the same handlers through their clicks (sender: the button).
    SpeedButton2->SetAction(ARestart);
    BStart->SetAction(APause);
    BTimer->SetAction(ATimer);
    SpeedButton1->SetAction(AExit);
    BFast->OnClick = bind(&TForm1::AFastExecute);
    BNormal->OnClick = bind(&TForm1::ANormalExecute);
    BSlow->OnClick = bind(&TForm1::ASlowExecute);
    BReal->OnClick = bind(&TForm1::ARealExecute);
    BMax->OnClick = bind(&TForm1::AMaxExecute);
    Button1->OnClick = bind(&TForm1::Button1Click);

    for (tk::TEdit* edit : {EInterval, ETimeScale, EHeight}) {
        edit->OnEnter = bind(&TForm1::EditEnter);
        edit->OnExit = bind(&TForm1::EditExit);
    }
    EInterval->OnKeyPress = bindKeyPress(&TForm1::EIntervalKeyPress);
    ETimeScale->OnKeyPress = bindKeyPress(&TForm1::ETimeScaleKeyPress);
    EHeight->OnKeyPress = bindKeyPress(&TForm1::EHeightKeyPress);
    UDInterval->OnChanging = bindChanging(&TForm1::UDIntervalChanging);
    UDTimeScale->OnChanging = bindChanging(&TForm1::UDTimeScaleChanging);

    Timer1->OnTimer = bind(&TForm1::Timer1Timer);
}
