// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears of the information window's two live pages
// beyond their controls: on F2, each ball's state by its planet's name
// (toolkit/spoken_state.h), and, while the shown page follows the body,
// each ball's arrival at the far end of its tunnel with the model time
// ("слоистая: у другого конца, 38,36 мин"), at most one notice a second
// (toolkit/notice.h). Escape closes the window as its close button does.
// The graphs' descriptions follow what they show (infos/graph_descriptions.h).

#include "physics/body.h"
#include "toolkit/spoken_state.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class TForm2;

// A ball of a live page as the notices see it.
struct TPageBall {
    QString Name;       // "слоистая", "однородная, прямой"
    double TransitTime; // from end to end, s
    double Period;      // s
};

// The latest arrival at the far end after model time From and up to To
// (s), if any: its time; else a negative value.
double ArrivalBetween(const TPageBall& Ball, double From, double To);

class TPageNotices : public QObject, public tk::TSpokenState, public phys::TBodyObserver {
    Q_OBJECT

public:
    // Made a child of Window; MainWindow gets the focus back after Escape.
    TPageNotices(TForm2& Window, QWidget& MainWindow, const phys::TBody& Body);
    ~TPageNotices() override;

    QString SpokenState() const override;

    void StartHeightChanged(const phys::TBody& Body) override;
    void TimeChanged(const phys::TBody& Body) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The balls of the live page shown, with what each says of itself at
    // model time Time; none when no live page is shown.
    QList<TPageBall> ShownBalls() const;
    QStringList BallStates(double Time) const;

    TForm2& FWindow;
    QWidget& FMainWindow;
    const phys::TBody& FBody;
    double FLastTime = 0;
    bool FHasLast = false;
    QTimer FDescribe;
};

// Gives Window its notices and the F2 words of its live pages.
void AttachPageNotices(TForm2& Window, QWidget& MainWindow, const phys::TBody& Body);
