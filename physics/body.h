// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one body every view follows: its swing through the uniform planet (and
// so its start height and model time) and whether it is running. Views
// subscribe and are told of each kind of change as it happens, so none has
// to poll for it. Standard C++ only.

#include "physics/tunnel_oscillator.h"

#include <cstddef>
#include <vector>

namespace phys {

class TBody;

// What a view of the body hears. Each call comes after the change, with the
// body as it is now; a change that alters nothing is not told. A view that
// raises does so to whoever changed the body, after every view has heard.
class TBodyObserver {
public:
    // The swing's size changed (the speed at the centre, the planet), so the
    // start height did too; the model time may have changed with it.
    virtual void StartHeightChanged(const TBody& Body);
    // The model time or the phase changed: a step, or a restart.
    virtual void TimeChanged(const TBody& Body);
    // The body was started or paused.
    virtual void RunningChanged(const TBody& Body);

protected:
    ~TBodyObserver() = default;
};

class TBody {
public:
    TBody() = default;
    // Observers hold on to one body; copies would leave them behind.
    TBody(const TBody&) = delete;
    TBody& operator=(const TBody&) = delete;

    const TTunnelOscillator& Oscillator() const { return FOscillator; }
    // Replaces the swing whole and tells the observers what changed: the
    // start height first (a view rebuilds for it), then the time.
    void SetOscillator(const TTunnelOscillator& Value);

    // The distance from the centre the body starts from, m: the swing's
    // amplitude. Raises what TTunnelOscillator::MaxY raises.
    double StartHeight() const { return FOscillator.MaxY(); }
    // Model time of the present position, s.
    double Time() const { return FOscillator.Time(); }
    // Where the body is now.
    TMotionState State() const { return FOscillator.At(FOscillator.Time()); }

    bool Running() const { return FRunning; }
    void SetRunning(bool Value);

    // An observer stays subscribed until it unsubscribes (at the latest in
    // its destructor); subscribing twice counts once. Either may be called
    // while the observers are being told. A view that only reads the body
    // may subscribe to it: who listens is no part of the body's state.
    void Subscribe(TBodyObserver& Observer) const;
    void Unsubscribe(TBodyObserver& Observer) const;
    // How many are subscribed now: a view gone must have left.
    std::size_t ObserverCount() const { return FObservers.size(); }

private:
    using TNotice = void (TBodyObserver::*)(const TBody&);
    void Tell(TNotice Notice) const;

    TTunnelOscillator FOscillator;
    bool FRunning = false;
    mutable std::vector<TBodyObserver*> FObservers;
};

} // namespace phys
