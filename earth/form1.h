// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the planet with the body swinging through its tunnel, the
// readouts on the right, the run, speed and start-height controls on the left.
// The window is built in code from its stored design (earth/form1_layout.cpp);
// its handlers live in the files named after what they handle.

#include "toolkit/fonts.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace tk {
class TAction;
class TActionList;
class TBevel;
class TButton;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TTimer;
class TTrackBar;
class TUpDown;
} // namespace tk

class QCloseEvent;
class QSessionManager;
class QTimer;
class TGravityY;
class TInfoWindowLink;
class TMotionReadouts;
class TSessionManager;
struct TRestartView;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Opens InfoWindow on request.
    explicit TForm1(TInfoWindowLink& InfoWindow);
    ~TForm1() override;

    // The components, in the order the window creates them.
    tk::TPanel* Panel1 = nullptr;
    tk::TImage* Image1 = nullptr;
    TGravityY* GravityY1 = nullptr;

    tk::TPanel* Panel2 = nullptr;
    tk::TLabel* Label1 = nullptr;
    tk::TTrackBar* TrackBarY = nullptr;
    tk::TLabel* LabelY = nullptr;
    tk::TLabel* Label6 = nullptr;
    tk::TLabel* Label3 = nullptr;
    tk::TTrackBar* TrackBarV = nullptr;
    tk::TLabel* LabelV = nullptr;
    tk::TLabel* Label7 = nullptr;
    tk::TLabel* Label4 = nullptr;
    tk::TTrackBar* TrackBarA = nullptr;
    tk::TLabel* LabelA = nullptr;
    tk::TLabel* Label8 = nullptr;
    tk::TLabel* Label5 = nullptr;
    tk::TLabel* LabelT = nullptr;
    tk::TLabel* Label9 = nullptr;
    tk::TLabel* Label10 = nullptr;
    tk::TBevel* Bevel1 = nullptr;
    tk::TLabel* LabelVC = nullptr;
    tk::TLabel* Label11 = nullptr;
    tk::TButton* Button1 = nullptr;

    tk::TPanel* Panel3 = nullptr;
    tk::TBevel* Bevel2 = nullptr;
    tk::TSpeedButton* SpeedButton2 = nullptr;
    tk::TSpeedButton* BStart = nullptr;
    tk::TSpeedButton* BTimer = nullptr;
    tk::TBevel* Bevel3 = nullptr;
    tk::TEdit* EInterval = nullptr;
    tk::TUpDown* UDInterval = nullptr;
    tk::TEdit* ETimeScale = nullptr;
    tk::TUpDown* UDTimeScale = nullptr;
    tk::TSpeedButton* BFast = nullptr;
    tk::TSpeedButton* BNormal = nullptr;
    tk::TSpeedButton* BSlow = nullptr;
    tk::TSpeedButton* BReal = nullptr;
    tk::TBevel* Bevel4 = nullptr;
    tk::TEdit* EHeight = nullptr;
    tk::TSpeedButton* BMax = nullptr;
    tk::TSpeedButton* SpeedButton1 = nullptr;

    tk::TTimer* Timer1 = nullptr;

    tk::TActionList* ActionList1 = nullptr;
    tk::TAction* APause = nullptr;
    tk::TAction* ATimer = nullptr;
    tk::TAction* Action1 = nullptr;
    tk::TAction* AExit = nullptr;
    tk::TAction* ARestart = nullptr;
    tk::TAction* AFast = nullptr;
    tk::TAction* ANormal = nullptr;
    tk::TAction* ASlow = nullptr;
    tk::TAction* AReal = nullptr;
    tk::TAction* AMax = nullptr;
    tk::TAction* AInfoOpen = nullptr;

    // Creation, closing and the simulation loop.
    void FormCreate(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void AExitExecute(QObject* Sender);
    // The session is ending (log-off, shut-down) and may ask: asks as any
    // close request does. True when the user agreed; the window's closing
    // that follows then asks no more. False, without asking, while the exit
    // question is already open.
    bool AgreeToSessionEnd();
    // The session manager's request at the session's end: asks, where the
    // manager lets it, and cancels the end when the user refuses.
    void AnswerSessionEnd(TSessionManager& Session);
    void Timer1Timer(QObject* Sender);
    void APauseExecute(QObject* Sender);
    void ARestartExecute(QObject* Sender);
    void ATimerExecute(QObject* Sender);

    // Run speed and start height.
    void UDIntervalChanging(QObject* Sender, bool& AllowChange);
    void UDTimeScaleChanging(QObject* Sender, bool& AllowChange);
    void EditEnter(QObject* Sender);
    void EditExit(QObject* Sender);
    void EIntervalKeyPress(QObject* Sender, QChar& Key);
    void ETimeScaleKeyPress(QObject* Sender, QChar& Key);
    void EHeightKeyPress(QObject* Sender, QChar& Key);
    void AFastExecute(QObject* Sender);
    void ANormalExecute(QObject* Sender);
    void ASlowExecute(QObject* Sender);
    void ARealExecute(QObject* Sender);
    void AMaxExecute(QObject* Sender);

    // The information window.
    void AInfoOpenExecute(QObject* Sender);
    void Button1Click(QObject* Sender);

    // The captions with the least room around them, with that room.
    static QList<tk::TTextRoom> TextRooms();

    // The private state, readable for the tests. Whether the body runs is
    // the body's own (GravityY1->Body()), which its views observe.
    bool Running() const;
    bool StopwatchOn() const { return FStopwatchOn; }
    double StopwatchTime() const { return FStopwatchTime; }
    double StopwatchY() const { return FStopwatchY; }
    QString SavedText() const { return FSavedText; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Construction, in order (earth/form1_layout.cpp, earth/form1_actions.cpp).
    void BuildWindow();
    void BuildPicturePanel();
    void BuildReadoutPanel();
    void BuildControlPanel();
    void BuildTimer();
    void BuildActions();
    void BindEvents();

    // Stops the motion and puts the body at the top of its swing, showing
    // View, computed for the body's swing beforehand (earth/form1_simulation.cpp).
    void Restart(const TRestartView& View);

    // The information window, asked to come forward while shown, is shown
    // anew where the compositor refused (earth/form1_simulation.cpp).
    void CheckInfoWindowRaisedSoon();
    void ShowInfoWindowAgainIfNotRaised();

    // Closing (earth/form1_close.cpp).
    void WatchSessionEnd();
    void WatchWindowClose();
    void SessionCommitData(QSessionManager& Manager);
    // Runs FormCloseQuery; true when the window may close.
    bool QueryClose();
    void EndProgram();

    bool FStopwatchOn = false;
    double FStopwatchTime = 0.0;
    double FStopwatchY = 0.0;
    QString FSavedText;

    TInfoWindowLink& FInfoWindow;
    // The bars and labels that show the body, observing it.
    std::unique_ptr<TMotionReadouts> FReadouts;
    // The panels stand inside a 1-pixel margin of the window colour.
    QWidget* FClientArea = nullptr;
    // Set when the user agreed to end the session, so that the closing that
    // follows does not ask a second time.
    bool FSessionEndAgreed = false;
    // The exit question is open.
    bool FAsking = false;
    bool FFirstShown = false;
    // One check after a burst of requests to bring the information window
    // forward, and the window that was active when the last was made.
    QTimer* FRaiseCheck = nullptr;
    QPointer<QWidget> FActiveAtRaise;
};
