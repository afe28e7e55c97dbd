// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/body.h"

#include <algorithm>
#include <exception>

namespace phys {

void TBodyObserver::StartHeightChanged(const TBody& /*Body*/) {}
void TBodyObserver::TimeChanged(const TBody& /*Body*/) {}
void TBodyObserver::RunningChanged(const TBody& /*Body*/) {}

namespace {

bool SameSwing(const TTunnelOscillator& A, const TTunnelOscillator& B)
{
    return A.VelocityY0() == B.VelocityY0() && A.G() == B.G() && A.RoPlanet() == B.RoPlanet()
        && A.RadiusPlanet() == B.RadiusPlanet();
}

bool SameTime(const TTunnelOscillator& A, const TTunnelOscillator& B)
{
    return A.Time() == B.Time() && A.Time0() == B.Time0();
}

} // namespace

void TBody::SetOscillator(const TTunnelOscillator& Value)
{
    const bool swingChanged = !SameSwing(FOscillator, Value);
    const bool timeChanged = !SameTime(FOscillator, Value);
    FOscillator = Value;
    if (swingChanged)
        Tell(&TBodyObserver::StartHeightChanged);
    if (timeChanged)
        Tell(&TBodyObserver::TimeChanged);
}

void TBody::SetRunning(bool Value)
{
    if (FRunning == Value)
        return;
    FRunning = Value;
    Tell(&TBodyObserver::RunningChanged);
}

void TBody::Subscribe(TBodyObserver& Observer) const
{
    if (std::find(FObservers.begin(), FObservers.end(), &Observer) == FObservers.end())
        FObservers.push_back(&Observer);
}

void TBody::Unsubscribe(TBodyObserver& Observer) const
{
    std::erase(FObservers, &Observer);
}

void TBody::Tell(TNotice Notice) const
{
    // A copy, since an observer may subscribe or unsubscribe while told; one
    // unsubscribed meanwhile is not told. An observer that raises keeps
    // none of the others from hearing the change; the first fault is raised
    // again once all have heard.
    const std::vector<TBodyObserver*> observers = FObservers;
    std::exception_ptr fault;
    for (TBodyObserver* observer : observers) {
        if (std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
            continue;
        try {
            (observer->*Notice)(*this);
        } catch (...) {
            if (!fault)
                fault = std::current_exception();
        }
    }
    if (fault)
        std::rethrow_exception(fault);
}

} // namespace phys
