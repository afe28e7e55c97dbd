// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears of the main window's body beyond the
// readouts: its whole state in words on F2, in every window of the
// program, and, while it moves, the moments a sighted student watches for:
// the centre passed with its speed, a turning point reached with the time.
// Those come no faster than once a NoticeGapMs (toolkit/notice.h): at a run
// speed that would bring them closer together, none is told.

#include "physics/body.h"
#include "toolkit/spoken_state.h"

#include <QObject>
#include <QPointer>

class TForm1;
class TGravityY;

namespace tk {
class TActionList;
}

class TStateSpeech : public QObject, public tk::TSpokenState, public phys::TBodyObserver {
    Q_OBJECT

public:
    // Made a child of the main window; follows its body.
    explicit TStateSpeech(TForm1& Form);
    ~TStateSpeech() override;

    // The actions of the speech, F2 among them, for the shortcut router.
    tk::TActionList* Actions() const { return FActions; }

    // The body's state in words (toolkit/spoken_state.h).
    QString SpokenState() const override;

    // Speaks the state in the active window of the program (F2).
    void SayState();

    void StartHeightChanged(const phys::TBody& Body) override;
    void TimeChanged(const phys::TBody& Body) override;

private:
    bool NoticesHeard() const;

    TForm1& FForm;
    QPointer<TGravityY> FGravityY;
    tk::TActionList* FActions;
    // The body as the last step left it, to see what a step passed.
    phys::TMotionState FLast{};
    double FLastTime = 0;
    bool FHasLast = false;
};
