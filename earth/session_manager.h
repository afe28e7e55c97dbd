// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session manager as the main window answers it when the session ends
// (log-off, shut-down). Qt's QSessionManager cannot be made outside Qt, so
// the window answers through this: Qt's own behind it in the program, the
// tests' own in the tests.

class QSessionManager;

class TSessionManager {
public:
    virtual ~TSessionManager() = default;
    // Whether the manager lets the program ask the user.
    virtual bool AllowsInteraction() = 0;
    // The asking is over: the session's other programs may ask in turn.
    virtual void Release() = 0;
    // The session is not to end.
    virtual void Cancel() = 0;
};

// Qt's session manager, for the length of one request.
class TQtSessionManager final : public TSessionManager {
public:
    explicit TQtSessionManager(QSessionManager& Manager)
        : FManager(Manager)
    {
    }

    bool AllowsInteraction() override;
    void Release() override;
    void Cancel() override;

private:
    QSessionManager& FManager;
};
