// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/page_notices.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "infos/graph_descriptions.h"
#include "toolkit/edit.h"
#include "toolkit/notice.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/spoken_motion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

// Turns the motion of the balls into words and notices. Each time change is compared with the one
// before, and arrivals falling between the two are joined into one notice; a request for the
// spoken state reads the balls at the body's present time instead. Both look at whichever live
// page is visible, the fall first. Graph descriptions are renewed through a zero timer, started
// when a live page is shown or the start height changes.
double ArrivalBetween(const TPageBall& Ball, double From, double To)
{
    // The negated comparisons also turn away a NaN period or time. Before the first transit ends
    // there is no arrival to find.
    if (!(Ball.Period > 0) || !(To > From) || To < Ball.TransitTime)
        return -1;
    // The arrivals are at TransitTime + k Period, k = 0, 1, ...
    const double latest = Ball.TransitTime + std::floor((To - Ball.TransitTime) / Ball.Period) * Ball.Period;
    // With a transit of 2300 s and a period of 4600 s, the step from 6800 to 7000 finds 6900. From
    // is excluded and To included, so an arrival exactly on the border of two steps is told once.
    // A step spanning several arrivals gives only the last.
    return latest > From ? latest : -1;
}

namespace {

bool Shown(const tk::TTabSheet* Page)
{
    return Page && Page->isVisible();
}

} // namespace

TPageNotices::TPageNotices(TForm2& Window, QWidget& MainWindow, const phys::TBody& Body)
    : QObject(&Window)
    , FWindow(Window)
    , FMainWindow(MainWindow)
    , FBody(Body)
{
    setObjectName(QStringLiteral("PageNotices"));
    FBody.Subscribe(*this);
    Window.installEventFilter(this);
    // The graphs are described once the pages have drawn what they show:
    // after the event that built or changed them.
    FDescribe.setSingleShot(true);
    // Being single-shot, the timer merges several starts within one event into one description.
    connect(&FDescribe, &QTimer::timeout, this, [this] { DescribeGraphs(FWindow); });
    // Either sheet may be null and is then skipped.
    for (QWidget* page : {static_cast<QWidget*>(Window.TabSheet6), static_cast<QWidget*>(Window.TabSheet7)})
        if (page)
            page->installEventFilter(this);
    // Gives the graphs a description at once, before any page is shown or height changed.
    DescribeGraphs(Window);
}

TPageNotices::~TPageNotices()
{
    FBody.Unsubscribe(*this);
}

QList<TPageBall> TPageNotices::ShownBalls() const
{
    // The page object and its results are each tested, as either pointer may be null while the
    // sheet is already visible.
    if (Shown(FWindow.TabSheet6) && FWindow.FallPage && FWindow.FallPage->Falls()) {
        const TFallPair& falls = *FWindow.FallPage->Falls();
        // A page that has not yet followed a new start height says nothing.
        if (falls.StartHeight != FBody.StartHeight())
            return {};
        return {{QStringLiteral("однородная"), falls.Uniform.TransitTime(), falls.Uniform.Period()},
                {QStringLiteral("слоистая"), falls.Layered.TransitTime(), falls.Layered.Period()}};
    }
    if (Shown(FWindow.TabSheet7) && FWindow.ChordPage && FWindow.ChordPage->Tunnels()) {
        const TChordTunnels& t = *FWindow.ChordPage->Tunnels();
        return {{QStringLiteral("однородная, прямой"), t.StraightUniform.TransitTime(), t.StraightUniform.Period()},
                {QStringLiteral("однородная, быстрейший"), t.FastestUniform.TransitTime(),
                 t.FastestUniform.Period()},
                {QStringLiteral("слоистая, прямой"), t.StraightLayered.TransitTime(), t.StraightLayered.Period()},
                {QStringLiteral("слоистая, быстрейший"), t.FastestLayered.TransitTime(),
                 t.FastestLayered.Period()}};
    }
    return {};
}

QStringList TPageNotices::BallStates(double Time) const
{
    QStringList states;
    if (Shown(FWindow.TabSheet6) && FWindow.FallPage && FWindow.FallPage->Falls()) {
        const TFallPair& falls = *FWindow.FallPage->Falls();
        for (const auto& [name, state] : {std::pair{QStringLiteral("однородная"), falls.Uniform.At(Time)},
                                          std::pair{QStringLiteral("слоистая"), falls.Layered.At(Time)}})
            states << name + QStringLiteral(": ") + tk::SpokenPlace(state.Y) + QStringLiteral(", ")
                          + tk::SpokenVelocity(state.V);
    } else if (Shown(FWindow.TabSheet7) && FWindow.ChordPage && FWindow.ChordPage->Tunnels()) {
        const TChordTunnels& t = *FWindow.ChordPage->Tunnels();
        // The generic parameter lets one lambda serve all four tunnels, whatever their types, as
        // long as At(Time) has an Along. Its place is in metres, hence the division for
        // kilometres.
        const auto say = [&states, Time](const QString& Name, const auto& Tunnel) {
            const phys::TMotionState along = Tunnel.At(Time).Along;
            states << Name + QStringLiteral(": ") + tk::SpokenNumber(along.Y / 1000)
                          + QStringLiteral(" км от середины тоннеля, ") + tk::SpokenNumber(along.V)
                          + QStringLiteral(" м/с");
        };
        say(QStringLiteral("однородная, прямой"), t.StraightUniform);
        say(QStringLiteral("однородная, быстрейший"), t.FastestUniform);
        say(QStringLiteral("слоистая, прямой"), t.StraightLayered);
        say(QStringLiteral("слоистая, быстрейший"), t.FastestLayered);
    }
    return states;
}

QString TPageNotices::SpokenState() const
{
    // With no live page shown the list is empty, and so is the text.
    return BallStates(FBody.Time()).join(QStringLiteral("; "));
}

void TPageNotices::StartHeightChanged(const phys::TBody&)
{
    // The next time change only records a new starting point, so no arrival is sought across the
    // change of height.
    FHasLast = false;
    FDescribe.start(0);
}

void TPageNotices::TimeChanged(const phys::TBody& Body)
{
    const double time = Body.Time();
    const double last = FLastTime;
    // Arrivals count only when a running body moves forward from a known time; a jump back or a
    // change while stopped only moves the starting point.
    const bool stepped = FHasLast && Body.Running() && time > last;
    // Stored before the early return, so that time passed while the window was hidden is not
    // searched for arrivals when it is shown again.
    FLastTime = time;
    FHasLast = true;
    if (!stepped || !FWindow.isVisible())
        return;
    QStringList arrivals;
    // ArrivalBetween answers -1 for none, which the test for at >= 0 filters out.
    for (const TPageBall& ball : ShownBalls())
        if (const double at = ArrivalBetween(ball, last, time); at >= 0)
            arrivals << ball.Name + QStringLiteral(": у другого конца, ") + tk::SpokenMinutes(at, 2);
    if (!arrivals.isEmpty())
        tk::Notice(&FWindow, arrivals.join(QStringLiteral("; ")));
}

bool TPageNotices::eventFilter(QObject* Watched, QEvent* Event)
{
    // Escape that no control of the window took closes it, as its close
    // button does: hidden, its page kept; the main window has the focus. In
    // an edit, Escape is the edit's: it puts back the committed text.
    if (Watched != &FWindow && Event->type() == QEvent::Show)
        FDescribe.start(0);
    // Escape with a modifier such as Shift is left to the default handling.
    if (Watched == &FWindow && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent*>(Event)->modifiers() == Qt::NoModifier
        && !qobject_cast<tk::TEdit*>(QApplication::focusWidget())) {
        FWindow.close();
        FMainWindow.activateWindow();
        FMainWindow.raise();
        // The key counts as handled, so the window itself does not receive it.
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void AttachPageNotices(TForm2& Window, QWidget& MainWindow, const phys::TBody& Body)
{
    // The window owns the object as its QObject parent, so the pointer need not be kept. Body must
    // outlive it, because the destructor unsubscribes.
    new TPageNotices(Window, MainWindow, Body);
}
