// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's action list and the binding of every event to its
// handler. The toolkit runs each event through tk::Guarded, so an error that
// escapes a handler ends up in the error box.

#include "earth/form1.h"

#include "toolkit/actions.h"
#include "toolkit/announcement.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <functional>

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

// The key code Enter gives an edit's key handler.
constexpr char16_t EnterCode = 13;

using THandler = void (TForm1::*)(QObject*);
using TChangingHandler = void (TForm1::*)(QObject*, bool&);
using TKeyPressHandler = void (TForm1::*)(QObject*, QChar&);

// What a command did, in the words a screen reader speaks after it (the
// buttons never take the focus, so nothing else would be heard); none
// where a box the command opens says it.
using TReport = std::function<QString()>;

QString MotionReport(const TForm1& Form)
{
    return Form.BStart->Caption() == QStringLiteral("Пауза") ? QStringLiteral("Старт") : QStringLiteral("Пауза");
}

QString StopwatchReport(const TForm1& Form)
{
    return Form.BTimer->Caption() == QStringLiteral("Стоп") ? QStringLiteral("Таймер запущен") : QString();
}

// "Заново, 6370 км": the height the body starts from again.
QString HeightReport(const QString& Command, const TForm1& Form)
{
    return Command + QStringLiteral(", ") + Form.EHeight->Text() + QStringLiteral(" км");
}

// "Быстро: 10 мс, 150 с": the timer's interval and the model time a step.
QString PresetReport(const tk::TSpeedButton* Preset, const TForm1& Form)
{
    return Preset->Caption() + QStringLiteral(": ") + QString::number(Form.Timer1->Interval())
           + QStringLiteral(" мс, ") + QString::number(Form.UDTimeScale->Position()) + QStringLiteral(" с");
}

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
    // A command, then the news of what it did.
    auto told = [this](THandler Handler, TReport Report) {
        return [this, Handler, Report](QObject* Sender) {
            (this->*Handler)(Sender);
            if (const QString news = Report(); !news.isEmpty())
                tk::Announce(this, news);
        };
    };
    const TReport motion = [this] { return MotionReport(*this); };
    auto preset = [this](tk::TSpeedButton* Button) { return [this, Button] { return PresetReport(Button, *this); }; };

    APause->OnExecute = told(&TForm1::APauseExecute, motion);
    ATimer->OnExecute = told(&TForm1::ATimerExecute, [this] { return StopwatchReport(*this); });
    Action1->OnExecute = told(&TForm1::APauseExecute, motion);
    AExit->OnExecute = bind(&TForm1::AExitExecute);
    ARestart->OnExecute =
        told(&TForm1::ARestartExecute, [this] { return HeightReport(QStringLiteral("Заново"), *this); });
    AFast->OnExecute = told(&TForm1::AFastExecute, preset(BFast));
    ANormal->OnExecute = told(&TForm1::ANormalExecute, preset(BNormal));
    ASlow->OnExecute = told(&TForm1::ASlowExecute, preset(BSlow));
    AReal->OnExecute = told(&TForm1::ARealExecute, preset(BReal));
    AMax->OnExecute = told(&TForm1::AMaxExecute, [this] { return HeightReport(QStringLiteral("Максимум"), *this); });
    AInfoOpen->OnExecute = bind(&TForm1::AInfoOpenExecute);

    // Speed buttons bound to actions run them (sender: the action); the
    // presets call the same handlers through their clicks (sender: the button).
    SpeedButton2->SetAction(ARestart);
    BStart->SetAction(APause);
    BTimer->SetAction(ATimer);
    SpeedButton1->SetAction(AExit);
    BFast->OnClick = told(&TForm1::AFastExecute, preset(BFast));
    BNormal->OnClick = told(&TForm1::ANormalExecute, preset(BNormal));
    BSlow->OnClick = told(&TForm1::ASlowExecute, preset(BSlow));
    BReal->OnClick = told(&TForm1::ARealExecute, preset(BReal));
    BMax->OnClick = told(&TForm1::AMaxExecute, [this] { return HeightReport(QStringLiteral("Максимум"), *this); });
    Button1->OnClick = bind(&TForm1::Button1Click);

    for (tk::TEdit* edit : {EInterval, ETimeScale, EHeight}) {
        edit->OnEnter = bind(&TForm1::EditEnter);
        edit->OnExit = bind(&TForm1::EditExit);
    }
    EInterval->OnKeyPress = bindKeyPress(&TForm1::EIntervalKeyPress);
    ETimeScale->OnKeyPress = bindKeyPress(&TForm1::ETimeScaleKeyPress);
    // Enter in the start height's edit restarts the motion from the height
    // typed, told as "A" tells it; a refused height puts the last one back
    // into the edit, where the reader hears it.
    EHeight->OnKeyPress = [this](QObject* Sender, QChar& Key) {
        const bool entered = Key == QChar(EnterCode);
        const QString typed = EHeight->Text();
        EHeightKeyPress(Sender, Key);
        if (entered && EHeight->Text() == typed)
            tk::Announce(this, HeightReport(QStringLiteral("Заново"), *this));
    };
    UDInterval->OnChanging = bindChanging(&TForm1::UDIntervalChanging);
    UDTimeScale->OnChanging = bindChanging(&TForm1::UDTimeScaleChanging);

    Timer1->OnTimer = bind(&TForm1::Timer1Timer);
}
