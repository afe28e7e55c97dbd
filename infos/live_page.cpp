// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/live_page.h"

#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/shape.h"

#include <QEvent>

#include <algorithm>

// Ties a tab page to a body for as long as both are in use: the constructor filters the page's
// events and subscribes to the body, and the destructor unsubscribes, so the body must outlive
// this object. A Show event leads to Build or CatchUp, and a time change reaches FollowTime only
// when Following allows it. Derived pages supply those steps, and use the helpers here to place
// names and marks within the view.
TLivePage::TLivePage(tk::TTabSheet* Page, const phys::TBody& Body, QRect ViewBounds, int DescriptionInterval)
    : QObject(Page)
    , FPage(Page)
    , FBody(Body)
    , FViewBounds(ViewBounds)
    , FDescribePace(Page, DescriptionInterval, [this] { Describe(); })
{
    Page->installEventFilter(this);
    FBody.Subscribe(*this);
}

TLivePage::~TLivePage()
{
    FBody.Unsubscribe(*this);
}

bool TLivePage::eventFilter(QObject* Watched, QEvent* Event)
{
    // A fault here (a text the build left out) shows in the error box
    // rather than escaping into the event loop.
    if (Watched == FPage && Event->type() == QEvent::Show)
        tk::Guarded([this] {
            if (!Built())
                Build();
            else
                CatchUp();
        });
    return QObject::eventFilter(Watched, Event);
}

bool TLivePage::Following() const
{
    // The one check a tick costs while the page is hidden.
    return FPage->isVisible() && Built();
}

void TLivePage::TimeChanged(const phys::TBody& Body)
{
    if (Following())
        FollowTime(Body.Time());
}

void TLivePage::BuildPlanetNames(int UniformColumn, int LayeredColumn, int Row)
{
    LabelUniform = NewViewLabel(FPage, "LabelUniform", QStringLiteral("Однородная"));
    LabelLayered = NewViewLabel(FPage, "LabelLayered", QStringLiteral("Слоистая"));
    CentreUnder(LabelUniform, UniformColumn + 9, Row);
    CentreUnder(LabelLayered, LayeredColumn + 9, Row);
}

void TLivePage::BuildLayerNames(int Column, const TLayerRows& Rows)
{
    NewLayerNames(FPage, FViewBounds.topLeft() + QPoint(Column, 0), Rows,
                  {&LabelCrust, &LabelMantle, &LabelCore, &LabelInnerCore});
}

void TLivePage::CentreUnder(tk::TLabel* Label, int Column, int Row) const
{
    // The width must be the caption's before it is used to centre the label below.
    Label->adjustSize();
    const int half = FViewBounds.width() / 2;
    const int first = Column < half ? 0 : half;
    // In a view 400 wide, a label 60 wide under column 390 would start at 360; its half ends at
    // 400, so it starts at 340. The inner max keeps the upper bound from falling below the lower,
    // which std::clamp forbids, when a label is wider than its half.
    const int left = std::clamp(Column - Label->width() / 2, first, std::max(first, first + half - Label->width()));
    Label->move(FViewBounds.left() + left, FViewBounds.top() + Row);
}

void TLivePage::MoveMark(tk::TShape* Mark, QRect Bounds)
{
    if (Mark->geometry() != Bounds)
        Mark->SetBounds(Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height());
}

void TLivePage::ShowBuiltControls()
{
    // Qt leaves a child hidden when it is created under a parent already visible, as here during
    // the page's Show event.
    for (QWidget* control : FPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->show();
}
