// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/monkey.h"

#include "app/program.h"
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/invariants.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <array>

namespace testing {

namespace {

// Drives the running program with random user events and checks between them that its invariants
// hold. Run enters the event loop, where a single-shot timer calls Step; Step sends one event,
// checks the rules and starts the timer again. An answer is armed before each event in case it
// opens a message box, and the box seen is then sorted into a kind and logged. The first failure
// is kept, ends the loop and is reported with the latest events. Choices come from one seeded
// generator, so adding, removing or reordering draws changes what a seed replays.
const QString ExitQuestion = QStringLiteral("Вы уверены, что хотите выйти?");

// One exit question in this many is answered OK, which ends the program.
constexpr std::uint32_t OneOkIn = 25;

// A box still open this long after it came up was not answered.
constexpr int ForgottenBoxMs = 3000;

// The length of the log in a failure report: the 21st entry pushes out the oldest.
constexpr int RecentEvents = 20;

// What the user pastes: numbers good and bad, in and out of range.
const char* const PastedTexts[] = {"", " ", "abc", "%s%n", "12", "-5", "3185", "1e400", "0", "7000",
                                   "2147483648", "1.5", "1,5", "6370", " 42", "42 ", "1e3", "-0"};

// A widget without an object name goes by its class name, so a log line still tells what was hit.
QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

// A box's text as one short line of the event log.
QString Excerpt(const QString& text, int length)
{
    // The cut comes before the replacing, so length counts characters of the original text; each
    // newline then grows into three characters, and the result can be longer than length.
    QString line = text.left(length);
    line.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text.size() > length ? line + QStringLiteral("...") : line;
}

// The quoted value is whatever was typed or pasted, so the dot must match newlines as well. The
// text 'abc' is not a valid integer value. matches, with its quotes and full stop.
bool IsErrorBoxText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^'.*' is not a valid (integer|floating point) value\\.$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(text).hasMatch();
}

// ClickButton picks from this list by a drawn index, so its order is part of what a seed replays.
QList<QAbstractButton*> MainWindowButtons()
{
    return {Form1->SpeedButton2, Form1->BStart, Form1->BTimer, Form1->BFast, Form1->BNormal, Form1->BSlow,
            Form1->BReal, Form1->BMax, Form1->SpeedButton1, Form1->Button1};
}

// The controls of `window` a click or the mouse can give the focus to.
QList<QWidget*> FocusableIn(QWidget* window)
{
    QList<QWidget*> found;
    // The ClickFocus bit is also set in StrongFocus and WheelFocus, while a widget with TabFocus
    // alone is left out. Buttons are left out too, as ClickButton handles them.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)
            && !qobject_cast<QAbstractButton*>(widget))
            found << widget;
    return found;
}

} // namespace

// Only sets the timers up; Run starts the step timer and the forgotten-box watch, and Step starts
// the loop-end watch after an OK to the exit question.
Monkey::Monkey(std::uint32_t seed)
    : FRandom(seed)
{
    FStepTimer.setSingleShot(true);
    // Interval 0 still goes back to the event loop between two steps, so the program handles its
    // own pending events there.
    FStepTimer.setInterval(0);
    connect(&FStepTimer, &QTimer::timeout, this, &Monkey::Step);
    // Should the program not end its loop after an OK, this ends it.
    FLoopEndWatch.setSingleShot(true);
    FLoopEndWatch.setInterval(2000);
    // Any code but 0 lets Run tell this forced end from the program's own.
    connect(&FLoopEndWatch, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    // This timer repeats, since it has to keep firing inside the loop of an open box while Step is
    // still waiting for its event to return.
    FForgottenBoxWatch.setInterval(250);
    connect(&FForgottenBoxWatch, &QTimer::timeout, this, &Monkey::WatchForForgottenBoxes);
}

// The bound must not be 0. The result lies in 0..bound - 1, so Below(3) == 0 holds about one time
// in three.
std::uint32_t Monkey::Below(std::uint32_t bound)
{
    return Draw() % bound;
}

std::uint32_t Monkey::Draw()
{
    // std::mt19937 draws 32 bits, held in a wider type on this platform.
    return static_cast<std::uint32_t>(FRandom());
}

// The count is a total over the calls, as FSent is not reset: if the program ended at event 120 of
// 500, the next Run(500) sends the remaining 380.
Monkey::TEnd Monkey::Run(int events)
{
    FTotal = events;
    FEnd = TEnd::EventsSent;
    FEndsProgram = false;
    FWindow = Form1;
    if (FSent > 0)
        Remember(QStringLiteral("(the program started again)"));
    CountTimerTicks();
    FStepTimer.start();
    FForgottenBoxWatch.start();
    // Blocks until Step exits with 0 (all sent) or 1 (failure), the loop-end watch exits with 3,
    // or the program ends the loop itself.
    const int code = QCoreApplication::exec();
    FStepTimer.stop();
    FForgottenBoxWatch.stop();
    FLoopEndWatch.stop();
    // Only a program that was told OK is judged by the code; after a failure FEnd is Failed, so
    // Step's own exit code 1 is not reported a second time.
    if (FEnd == TEnd::ProgramEnded && code != 0)
        Fail(QStringLiteral("the OK to the exit question did not end the event loop (code %1)").arg(code));
    return FEnd;
}

// Wraps the handler in place and passes the tick on to it. It must run once for each Form1: a
// second wrapping would count every tick twice. The wrapper holds this, so the Monkey must outlive
// the ticks.
void Monkey::CountTimerTicks()
{
    auto tick = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [this, tick](QObject* sender) {
        ++FTimerTicks;
        tick(sender);
    };
}

// The timer is started again only at the end, so steps do not nest even while an event sits in a
// message box with a loop of its own.
void Monkey::Step()
{
    if (FSent >= FTotal) {
        QCoreApplication::exit(0);
        return;
    }
    SendOneEvent();
    if (FFailure.isEmpty() && FEndsProgram) {
        // Once both windows are hidden no further event is sent: Step returns without starting its
        // timer and leaves it to the program to end the loop, with the watch as the time limit.
        if (!Form1->isVisible() && !Form2->isVisible()) {
            FEnd = TEnd::ProgramEnded;
            FLoopEndWatch.start();
            return;
        }
        Fail(QStringLiteral("the OK to the exit question left a window open"));
    }
    // Reached without a failure only when no OK was given, so a hidden main window here means that
    // it closed unasked.
    if (FFailure.isEmpty() && !Form1->isVisible())
        Fail(QStringLiteral("the main window closed without an OK to the exit question"));
    CheckInvariants();
    // Every few events the tick handler runs as the timer would, so that
    // the body moves however slow the timer is set.
    if (FFailure.isEmpty() && Below(3) == 0) {
        // One to three ticks. They call the handler directly and so bypass the counting wrapper,
        // which is why they have a counter of their own.
        const int ticks = 1 + int(Below(3));
        for (int i = 0; i < ticks; ++i)
            Form1->Timer1Timer(Form1->Timer1);
        FDirectTicks += ticks;
        CheckInvariants();
    }
    if (!FFailure.isEmpty()) {
        QCoreApplication::exit(1);
        return;
    }
    FStepTimer.start();
}

// The flags are cleared and the answer armed before the event, because Answer sets them while the
// event is still being sent. BoxSeen comes after the event, and the log line last, as it includes
// what BoxSeen returns.
void Monkey::SendOneEvent()
{
    ReturnToWindow();
    FEndsProgram = false;
    FAnswer.clear();
    ArmAnswer();
    ++FSent;
    const QString event = SendRandomEvent();
    const QString box = BoxSeen();
    Remember(QStringLiteral("#%1 %2%3").arg(FSent).arg(event, box.isEmpty() ? QString() : QStringLiteral("; ") + box));
}

void Monkey::CheckInvariants()
{
    if (!FFailure.isEmpty())
        return;
    if (const QString broken = BrokenInvariant(); !broken.isEmpty())
        Fail(broken);
}

void Monkey::Remember(const QString& event)
{
    FRecent << event;
    if (FRecent.size() > RecentEvents)
        FRecent.removeFirst();
}

QString Monkey::SendRandomEvent()
{
    struct TKind {
        const char* name;
        int weight;
        QString (*send)(Monkey&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers. A further row needs
    // the size 14 raised to compile, and any change of a weight shifts what a seed replays.
    static const std::array<TKind, 14> kinds{{
        {"letter", 20, [](Monkey& m) { return m.PressLetter(false); }},
        {"Shift+letter", 6, [](Monkey& m) { return m.PressLetter(true); }},
        {"digit", 12, [](Monkey& m) { return m.PressDigit(); }},
        {"Enter", 9, [](Monkey& m) { return m.PressEnter(); }},
        {"Esc", 4, [](Monkey& m) { return m.PressKey("Esc", Qt::Key_Escape); }},
        {"Tab", 5, [](Monkey& m) { return m.PressTab(); }},
        {"arrow", 8, [](Monkey& m) { return m.PressArrow(); }},
        {"paste", 3, [](Monkey& m) { return m.Paste(); }},
        {"button", 12, [](Monkey& m) { return m.ClickButton(); }},
        {"spin arrow", 10, [](Monkey& m) { return m.ClickSpinArrow(); }},
        {"focus", 7, [](Monkey& m) { return m.MoveFocus(); }},
        {"window switch", 3, [](Monkey& m) { return m.SwitchWindow(); }},
        {"information window close", 2, [](Monkey& m) { return m.CloseInformationWindow(); }},
        {"main window close box", 1, [](Monkey& m) { return m.CloseMainWindow(); }},
    }};
    static const int totalWeight = [] {
        int sum = 0;
        for (const TKind& kind : kinds)
            sum += kind.weight;
        return sum;
    }();
    // Now and then the user pauses and the real timer ticks on its own.
    if (Below(50) == 0) {
        ++FEvents[QStringLiteral("pause")];
        return Wait();
    }
    // Walks the rows, taking off each weight passed. The weights add up to 102; a draw of 30
    // passes letter (10 left) and Shift+letter (4 left) and lands on digit, as 4 is below 12.
    int pick = int(Below(totalWeight));
    for (const TKind& kind : kinds) {
        if (pick < kind.weight) {
            ++FEvents[QLatin1String(kind.name)];
            return kind.send(*this);
        }
        pick -= kind.weight;
    }
    return {};
}

// Keeps the window the user was in: if neither form is active, the last one used is activated
// again, or Form1 when that one is gone or hidden.
void Monkey::ReturnToWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (active == Form1 || active == Form2) {
        FWindow = active;
        return;
    }
    if (!FWindow || !FWindow->isVisible())
        FWindow = Form1;
    // The box just answered took the activation with it: the user clicks
    // back into the window.
    FWindow->activateWindow();
    // A window that does not become active within a second is only counted, not taken as a
    // failure; the keys are sent to a widget directly anyway.
    if (!QTest::qWaitForWindowActive(FWindow, 1000))
        ++FActivationTimeouts;
}

void Monkey::ActivateIfNeeded(QWidget* window)
{
    // A click in the other window makes it the active one first.
    FWindow = window;
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 1000))
        ++FActivationTimeouts;
}

// QTest sends a key to the widget it is given, so the focus has to be looked up first; a window
// without a focus widget gets the key itself.
QWidget* Monkey::KeyTarget() const
{
    QWidget* focus = FWindow->focusWidget();
    return focus ? focus : FWindow.data();
}

QString Monkey::PressLetter(bool shift)
{
    const char letter = char('a' + Below(26));
    QWidget* target = KeyTarget();
    if (shift) {
        const char capital = char(letter - 'a' + 'A');
        QTest::keyClick(target, capital, Qt::ShiftModifier);
        return QStringLiteral("key Shift+%1 to %2").arg(QLatin1Char(capital)).arg(NameOf(target));
    }
    QTest::keyClick(target, letter);
    return QStringLiteral("key %1 to %2").arg(QLatin1Char(letter)).arg(NameOf(target));
}

QString Monkey::PressDigit()
{
    const char digit = char('0' + Below(10));
    QWidget* target = KeyTarget();
    QTest::keyClick(target, digit);
    return QStringLiteral("key %1 to %2").arg(QLatin1Char(digit)).arg(NameOf(target));
}

QString Monkey::PressKey(const char* name, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = KeyTarget();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    return QStringLiteral("key %1 to %2").arg(QLatin1String(name), NameOf(target));
}

QString Monkey::PressEnter()
{
    // One Enter in four comes from the keypad, which Qt reports as a different key, Key_Enter
    // instead of Key_Return.
    if (Below(4) == 0)
        return PressKey("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier);
    return PressKey("Enter", Qt::Key_Return);
}

QString Monkey::PressTab()
{
    // Qt reports Shift+Tab as the key Backtab, not as Tab with a modifier.
    if (Below(3) == 0)
        return PressKey("Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier);
    return PressKey("Tab", Qt::Key_Tab);
}

QString Monkey::PressArrow()
{
    static const std::pair<const char*, int> arrows[] = {
        {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}};
    const auto& [name, key] = arrows[Below(4)];
    return PressKey(name, key);
}

// Half the time Ctrl+A comes first, so the text replaces the field's content; otherwise it goes in
// at the cursor and can join what is there, as "12" pasted after "3" gives "312". The text travels
// through the real clipboard and overwrites what it held.
QString Monkey::Paste()
{
    const QString text = QLatin1String(PastedTexts[Below(std::size(PastedTexts))]);
    QWidget* target = KeyTarget();
    const bool replace = Below(2) == 0;
    if (replace)
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("%1paste '%2' to %3").arg(replace ? "Ctrl+A, " : "", text, NameOf(target));
}

QString Monkey::ClickButton()
{
    const QList<QAbstractButton*> buttons = MainWindowButtons();
    QAbstractButton* button = buttons[int(Below(std::uint32_t(buttons.size())))];
    ActivateIfNeeded(Form1);
    // Read before the click, since the click may change the caption, as it does when BStart
    // changes the run state.
    const QString caption = button->text();
    QTest::mouseClick(button, Qt::LeftButton);
    return QStringLiteral("click %1 '%2'").arg(NameOf(button), caption);
}

QString Monkey::ClickSpinArrow()
{
    tk::TUpDown* upDown = Below(2) == 0 ? Form1->UDInterval : Form1->UDTimeScale;
    const bool up = Below(2) == 0;
    ActivateIfNeeded(Form1);
    // The upper half steps up, the lower half down.
    const QPoint at(upDown->width() / 2, up ? upDown->height() / 4 : upDown->height() * 3 / 4);
    QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("click %1 %2").arg(NameOf(upDown), up ? "up" : "down");
}

QString Monkey::MoveFocus()
{
    const QList<QWidget*> candidates = FocusableIn(FWindow);
    if (candidates.isEmpty())
        return QStringLiteral("focus: nothing to focus in %1").arg(NameOf(FWindow));
    // No number is drawn when there is nothing to focus, so the replay also depends on which
    // controls are enabled and visible.
    QWidget* widget = candidates[int(Below(std::uint32_t(candidates.size())))];
    // A line edit gets a real click, which also places its cursor; other controls get the focus
    // alone, so that the event does not press or move them.
    if (qobject_cast<QLineEdit*>(widget))
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        widget->setFocus(Qt::MouseFocusReason);
    return QStringLiteral("focus to %1").arg(NameOf(widget));
}

QString Monkey::SwitchWindow()
{
    if (!Form2->isVisible())
        return QStringLiteral("switch windows: the information window is not open");
    QWidget* other = FWindow == Form1 ? static_cast<QWidget*>(Form2) : Form1;
    ActivateIfNeeded(other);
    return QStringLiteral("switch to %1").arg(NameOf(other));
}

QString Monkey::CloseInformationWindow()
{
    if (!Form2->isVisible())
        return QStringLiteral("close the information window: not open");
    // Closing through the QWindow takes the route of a close from the window system, so the form's
    // own close handling runs.
    Form2->windowHandle()->close();
    return QStringLiteral("close box of the information window");
}

QString Monkey::CloseMainWindow()
{
    Form1->windowHandle()->close();
    return QStringLiteral("close box of the main window");
}

QString Monkey::Wait()
{
    const int ms = int(Below(20));
    QTest::qWait(ms);
    return QStringLiteral("pause %1 ms").arg(ms);
}

void Monkey::ArmAnswer()
{
    // Drawn before the event, whether or not a box comes, so that a replay
    // draws the same numbers.
    const std::uint32_t choice = Draw();
    AnswerNextBox(FSeen, [this, choice](QMessageBox* box) { Answer(box, choice); });
}

// One draw settles both whether and how: the remainder by 25 decides on OK, the quotient picks the
// way. A choice of 50 leaves 0 with quotient 2, which is even, so OK by Enter; 27 leaves 2 with
// quotient 1, so Cancel by Esc.
void Monkey::Answer(QMessageBox* box, std::uint32_t choice)
{
    if (box->text() == ExitQuestion) {
        const std::uint32_t how = choice / OneOkIn;
        if (choice % OneOkIn == 0) {
            FEndsProgram = true;
            FAnswer = how % 2 ? QStringLiteral("OK (click)") : QStringLiteral("OK (Enter)");
            // The testing:: prefix is needed because the Monkey's own ClickButton and PressKey
            // hide the free functions of the same names.
            how % 2 ? testing::ClickButton(QStringLiteral("OK"))(box) : testing::PressKey(Qt::Key_Return)(box);
            return;
        }
        switch (how % 3) {
        case 0:
            FAnswer = QStringLiteral("Cancel (click)");
            testing::ClickButton(QStringLiteral("Cancel"))(box);
            return;
        case 1:
            FAnswer = QStringLiteral("Cancel (Esc)");
            testing::PressKey(Qt::Key_Escape)(box);
            return;
        default:
            FAnswer = QStringLiteral("Cancel (close box)");
            box->windowHandle()->close();
            return;
        }
    }
    // For any other box the remainder by 4 picks one of four ways to close it, about equally
    // often.
    switch (choice % 4) {
    case 0:
        FAnswer = QStringLiteral("OK (click)");
        testing::ClickButton(QStringLiteral("OK"))(box);
        return;
    case 1:
        FAnswer = QStringLiteral("OK (Enter)");
        testing::PressKey(Qt::Key_Return)(box);
        return;
    case 2:
        FAnswer = QStringLiteral("Esc");
        testing::PressKey(Qt::Key_Escape)(box);
        return;
    default:
        FAnswer = QStringLiteral("close box");
        box->windowHandle()->close();
        return;
    }
}

// Sorts the box by its title and its text together; one that fits no known kind is a failure, but
// is still counted and logged. The counter's key joins kind and answer, as in "exit question,
// Cancel (Esc)".
QString Monkey::BoxSeen()
{
    delete FSeen.watcher; // no box came: disarm
    if (!FSeen.shown)
        return {};
    QString kind;
    if (FSeen.caption == QLatin1String("Confirm") && FSeen.text == ExitQuestion)
        kind = QStringLiteral("exit question");
    else if (FSeen.caption == QLatin1String("Information") && FSeen.text.startsWith(QStringLiteral("Время")))
        kind = QStringLiteral("stopwatch report");
    else if (FSeen.caption == tk::ApplicationTitle() && IsErrorBoxText(FSeen.text))
        kind = QStringLiteral("error box");
    else
        Fail(QStringLiteral("an unexpected box: '%1' '%2'").arg(FSeen.caption, Excerpt(FSeen.text, 200)));
    if (kind.isEmpty())
        kind = QStringLiteral("unexpected box");
    ++FBoxes[kind + QStringLiteral(", ") + FAnswer];
    return QStringLiteral("%1 '%2' answered %3").arg(kind, Excerpt(FSeen.text, 60), FAnswer);
}

void Monkey::WatchForForgottenBoxes()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A change of the modal widget, also to none, restarts the clock. The time runs from the first
    // tick that sees the box, so one is reported up to about two ticks of 250 ms after its 3000 ms
    // are over.
    if (modal != FOpenBox) {
        FOpenBox = modal;
        FOpenFor.start();
        return;
    }
    if (!modal || FOpenFor.elapsed() < ForgottenBoxMs)
        return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    Fail(QStringLiteral("a box left unanswered for %1 ms: '%2' '%3'")
             .arg(ForgottenBoxMs)
             .arg(modal->windowTitle(), box ? Excerpt(box->text(), 200) : NameOf(modal)));
    // Closing the box lets the event that opened it return; without this Step would stay blocked
    // and could not end the loop on the failure just noted.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    // Should the same box still be open at the next tick, it counts as new and is given the full
    // time again.
    FOpenBox = nullptr;
}

// Keeps only the first failure, as later ones may merely follow from it. It does not stop the loop
// itself; Step does so when it next looks at FFailure.
void Monkey::Fail(const QString& what)
{
    if (!FFailure.isEmpty())
        return;
    FEnd = TEnd::Failed;
    FFailure = QStringLiteral("event #%1: %2").arg(FSent).arg(what);
}

// The log is joined on when asked for, not when the failure is noted, so it includes the failing
// event even if BoxSeen failed before that event was logged.
QString Monkey::Failure() const
{
    if (FFailure.isEmpty())
        return {};
    return FFailure + QStringLiteral("\nthe last events:\n  ") + FRecent.join(QStringLiteral("\n  "));
}

} // namespace testing
