#pragma once
// A timer that runs OnTimer every Interval milliseconds while Enabled, on the
// user-interface thread (so a tick never interleaves with a handler; modal
// boxes keep ticks coming). Interval 0 stops it like Enabled false.

#include <QObject>
#include <QTimer>
#include <functional>

namespace tk {

class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject* Parent = nullptr);

    int Interval() const { return FInterval; }
    // A different interval restarts the countdown; the same one changes nothing.
    void SetInterval(int Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    std::function<void(QObject*)> OnTimer;

private:
    // Starts or stops the system timer to match the settings; raises
    // EOutOfResources when the system gives no timer.
    void UpdateTimer();
    void Tick();

    int FInterval = 1000;
    bool FEnabled = true;
    QTimer FTimer;
};

} // namespace tk
