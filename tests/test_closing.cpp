// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main window: every way of asking brings up the exit question;
// Cancel keeps the window and the running simulation, OK ends the program
// even with the information window open.
#include "earth/form1.h"
#include "earth/session_manager.h"
#include "infos/form2.h"
#include "support/modal.h"
#include "support/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using TCloseRequest = std::function<void(TForm1*)>;

// Waits, inside the open box, until the running simulation has moved on.
bool SimulationMovesOn(TForm1* form)
{
    // Simulated time at the start is the reference, so only progress made after this call counts.
    const double atOpen = form->GravityY1->Time();
    // At most 500 rounds of 10 ms, about five seconds. qWait keeps processing events, which lets
    // timers fire even while a modal box is open, and the loop stops at the first change.
    for (int i = 0; i < 500 && form->GravityY1->Time() == atOpen; ++i)
        QTest::qWait(10);
    // The time is read again here, so a wait that ran out gives false. An exact comparison is
    // enough, because any change at all counts as movement.
    return form->GravityY1->Time() != atOpen;
}

// The session manager, as a log-off or shut-down brings it: it lets the
// program ask, and keeps what it is told.
struct TSessionRecord : TSessionManager {
    // Counted, not flagged, so that a repeated call shows up as 2 where a test expects 1.
    int Releases = 0;
    int Cancels = 0;
    // The question was still open when the manager was released.
    bool ReleasedWhileAsking = false;

    bool AllowsInteraction() override { return true; }
    void Release() override
    {
        ++Releases;
        // Once true the flag stays true: a later release with no box open cannot hide an earlier
        // one made too soon.
        ReleasedWhileAsking = ReleasedWhileAsking || !testing::NoModalOpen();
    }
    void Cancel() override { ++Cancels; }
};

} // namespace

// Qt Test stores column values through the meta-type system, so both function types must be
// declared before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(TCloseRequest)
Q_DECLARE_METATYPE(std::function<void(QMessageBox*)>)

class TestClosing : public testing::ProgramTest {
    Q_OBJECT

    static void closeRequests()
    {
        // The column name must match the variable name that QFETCH uses in the test.
        QTest::addColumn<TCloseRequest>("request");
        // The lambda is wrapped by hand because the stream operator takes the type of its
        // argument, and a bare lambda would not match the column type.
        QTest::newRow("Выход") << TCloseRequest([](TForm1* form) {
            QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        });
        QTest::newRow("key X") << TCloseRequest([](TForm1* form) { QTest::keyClick(form->Panel1, 'x'); });
        // The close box, the system menu, Alt+F4 and the task bar all reach
        // the window as the window system's close request.
        QTest::newRow("window system") << TCloseRequest([](TForm1* form) { form->windowHandle()->close(); });
        QTest::newRow("close()") << TCloseRequest([](TForm1* form) { form->close(); });
    }

    // Every way of asking, followed by every way of asking again while the
    // question is open.
    static void pairsOfCloseRequests()
    {
        QTest::addColumn<TCloseRequest>("request");
        QTest::addColumn<TCloseRequest>("again");
        // The declared element type turns each lambda into a TCloseRequest, so the rows below can
        // stream the entries without wrapping them.
        const std::pair<const char*, TCloseRequest> first[] = {
            {"Выход", [](TForm1* form) { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton); }},
            {"key X", [](TForm1* form) { QTest::keyClick(form->Panel1, 'x'); }},
            {"window system", [](TForm1* form) { form->windowHandle()->close(); }},
            {"close()", [](TForm1* form) { form->close(); }},
        };
        // The window manager's close request (close box, Alt+F4) arrives as
        // a close event of the window, as the platform delivers it.
        const std::pair<const char*, TCloseRequest> second[] = {
            {"close box",
             [](TForm1* form) {
                 // sendEvent delivers at once and does not take ownership, so the event can live
                 // on the stack and has been handled when the call returns.
                 QCloseEvent event;
                 QCoreApplication::sendEvent(form->windowHandle(), &event);
             }},
            {"close()", [](TForm1* form) { form->close(); }},
            {"Выход", [](TForm1* form) { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton); }},
        };
        // Four first requests times three second ones give twelve rows, with names such as "key X,
        // then close box".
        for (const auto& [firstName, request] : first)
            for (const auto& [secondName, again] : second)
                QTest::addRow("%s, then %s", firstName, secondName) << request << again;
    }

private slots:
    // Qt Test finds the rows by the _data suffix, so this name must follow the name of the test
    // below.
    void aSecondRequestWhileAskingIsNoAnswer_data() { pairsOfCloseRequests(); }
    void aSecondRequestWhileAskingIsNoAnswer()
    {
        QFETCH(TCloseRequest, request);
        QFETCH(TCloseRequest, again);
        // The simulation has to be running before the box opens, or the Running() and
        // SimulationMovesOn checks at the end would have nothing to show.
        f->APause->Execute();
        // Starts as false, so the test also fails if the callback is never reached.
        bool openAfterSecondRequest = false;
        testing::SeenBox box;
        // Set up before request(f), because the box is answered while that call is still in
        // progress.
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            again(f);
            // Sampled after the second request but before Cancel is clicked, so it describes the
            // state that request alone left behind. The handle check makes sure the native window
            // still exists, not just the widget.
            openAfterSecondRequest = open->isVisible() && f->windowHandle()->handle() && f->isVisible();
            testing::ClickButton(QStringLiteral("Cancel"))(open);
        });
        request(f);
        QVERIFY(box.shown);
        QVERIFY2(openAfterSecondRequest, "the question and the window stay");
        QVERIFY(f->isVisible());
        // The widget's own visibility flag is not enough here: the platform window and the QWindow
        // are checked separately, since a close at that level could leave the widget looking open.
        QVERIFY(f->windowHandle()->handle());
        QVERIFY(f->windowHandle()->isVisible());
        QVERIFY(f->Running());
        QVERIFY(SimulationMovesOn(f));
        QVERIFY(testing::NoModalOpen());
    }

    void okAfterASecondRequestEndsTheProgramOnce_data() { pairsOfCloseRequests(); }
    void okAfterASecondRequestEndsTheProgramOnce()
    {
        QFETCH(TCloseRequest, request);
        QFETCH(TCloseRequest, again);
        int quits = 0;
        // Serves as the connection's context. It is destroyed before quits, which takes the
        // connection down, so the lambda cannot write to a dead counter when a later row runs.
        QObject counting;
        connect(qApp, &QCoreApplication::aboutToQuit, &counting, [&] { ++quits; });
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            again(f);
            testing::ClickButton(QStringLiteral("OK"))(open);
        });
        // Queued so that the request runs inside the event loop started on the next line; quitting
        // has no effect on a loop that has not begun.
        QTimer::singleShot(0, f, [&] { request(f); });
        QCOMPARE(testing::RunEventLoop(), 0);
        QVERIFY(box.shown);
        QCOMPARE(quits, 1);
        QVERIFY(!f->isVisible());
    }

    // The session's end, its question open or the exit question open: a
    // second request asks nothing and is refused.
    void aRequestWhileAskingAsksNothing_data()
    {
        QTest::addColumn<TCloseRequest>("request");
        QTest::addColumn<TCloseRequest>("again");
        const TCloseRequest close = [](TForm1* form) { form->close(); };
        // A failing QVERIFY records the failure and returns from this lambda only. The refusal is
        // expected in both roles: as the first request because the answer is Cancel, as the second
        // because a question is already open.
        const TCloseRequest sessionEnd = [](TForm1* form) { QVERIFY(!form->AgreeToSessionEnd()); };
        QTest::newRow("close(), then the session's end") << close << sessionEnd;
        QTest::newRow("the session's end, then close()") << sessionEnd << close;
        QTest::newRow("the session's end twice") << sessionEnd << sessionEnd;
    }
    void aRequestWhileAskingAsksNothing()
    {
        QFETCH(TCloseRequest, request);
        QFETCH(TCloseRequest, again);
        bool askedTwice = false;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            // Were it asked a second time, that question would get OK.
            testing::SeenBox second;
            testing::AnswerNextBox(second, testing::ClickButton(QStringLiteral("OK")));
            again(f);
            // Read right after the second request, while the first box still waits for its Cancel.
            askedTwice = second.shown;
            testing::ClickButton(QStringLiteral("Cancel"))(open);
        });
        request(f);
        QVERIFY(box.shown);
        QVERIFY2(!askedTwice, "one question at a time");
        QVERIFY(f->isVisible());
        QVERIFY(testing::NoModalOpen());
    }

    void theSessionsEndRefusedIsCancelled_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::newRow("Cancel") << testing::ClickButton(QStringLiteral("Cancel"));
        QTest::newRow("Esc") << testing::PressKey(Qt::Key_Escape);
    }
    void theSessionsEndRefusedIsCancelled()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        QVERIFY(!f->AgreeToSessionEnd());
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Вы уверены, что хотите выйти?"));
        QVERIFY(f->isVisible());
        // Nothing agreed is left behind: the next close asks again.
        testing::SeenBox next;
        testing::AnswerNextBox(next, testing::ClickButton(QStringLiteral("Cancel")));
        f->close();
        QVERIFY(next.shown);
        QVERIFY(f->isVisible());
    }

    // The user's answer goes back to the session manager: a refused end is
    // cancelled, once; an agreed one never is. Either way the manager is let
    // go once the question is answered.
    void theSessionManagerIsToldTheAnswer_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::addColumn<int>("cancels");
        // The number is the expected count of Cancel() calls: 1 for a refusal, 0 for an agreement.
        QTest::newRow("Cancel") << testing::ClickButton(QStringLiteral("Cancel")) << 1;
        QTest::newRow("Esc") << testing::PressKey(Qt::Key_Escape) << 1;
        QTest::newRow("OK") << testing::ClickButton(QStringLiteral("OK")) << 0;
        QTest::newRow("Enter") << testing::PressKey(Qt::Key_Return) << 0;
    }
    void theSessionManagerIsToldTheAnswer()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        QFETCH(int, cancels);
        // A fresh record for each row, so the counters start from 0.
        TSessionRecord session;
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        f->AnswerSessionEnd(session);
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Вы уверены, что хотите выйти?"));
        QCOMPARE(session.Cancels, cancels);
        QCOMPARE(session.Releases, 1);
        QVERIFY(!session.ReleasedWhileAsking);
        // Holds for the OK and Enter rows too: agreeing to the session's end does not itself close
        // the window.
        QVERIFY(f->isVisible());
    }

    void theSessionsEndAgreedClosesWithoutAskingAgain()
    {
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        QVERIFY(f->AgreeToSessionEnd());
        QVERIFY(box.shown);
        // The session then closes the window, which asks no more.
        testing::SeenBox again;
        // Were the question asked again, Cancel would answer it and again.shown would give it
        // away.
        testing::AnswerNextBox(again, testing::ClickButton(QStringLiteral("Cancel")));
        QTimer::singleShot(0, f, [this] { f->close(); });
        QCOMPARE(testing::RunEventLoop(), 0);
        QVERIFY(!again.shown);
        QVERIFY(!f->isVisible());
    }

    void everyRequestAsksAndCancelKeepsTheSimulationRunning_data() { closeRequests(); }
    void everyRequestAsksAndCancelKeepsTheSimulationRunning()
    {
        QFETCH(TCloseRequest, request);
        f->APause->Execute();
        QVERIFY(f->Running());
        // Kept for comparison, to show that asking and cancelling leave the height field as it
        // was.
        const QString heightText = f->EHeight->Text();
        bool movedWhileAsking = false;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            // Checked before Cancel is clicked, so the movement must happen while the question is
            // open.
            movedWhileAsking = SimulationMovesOn(f);
            testing::ClickButton(QStringLiteral("Cancel"))(open);
        });
        request(f);
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Вы уверены, что хотите выйти?"));
        QVERIFY(movedWhileAsking);
        QVERIFY(f->isVisible());
        QVERIFY(f->Running());
        QCOMPARE(f->EHeight->Text(), heightText);
        // Takes a new starting time, so the movement seen during the question does not count for
        // this check.
        QVERIFY(SimulationMovesOn(f));
    }

    void theQuestionLooksAsDesigned()
    {
        // Filled in by the callback, because the box's geometry has to be read while it is still
        // open.
        QPoint boxCentre, screenCentre;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            // The frame is included on the box's side, while the screen's side leaves out areas
            // such as task bars.
            boxCentre = open->frameGeometry().center();
            screenCentre = open->screen()->availableGeometry().center();
            QTest::keyClick(open, Qt::Key_Escape);
        });
        f->close();
        QVERIFY(box.shown);
        QCOMPARE(box.caption, QStringLiteral("Confirm"));
        QCOMPARE(box.icon, int(QMessageBox::Question));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(box.buttons, (QStringList{"OK", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("OK"));
        // The distance is the sum of both offsets, which leaves room for rounding: one pixel off
        // in each direction gives 2 and passes, two and one give 3 and fail.
        QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 2, "the box stands in the middle of the screen");
    }

    void escapeAndTheBoxsCloseBoxAnswerCancel_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::newRow("Esc") << testing::PressKey(Qt::Key_Escape);
        // Closes the box through its window without pressing any button, so the answer has to come
        // from how the box treats being closed.
        QTest::newRow("close box") << std::function<void(QMessageBox*)>([](QMessageBox* open) {
            open->windowHandle()->close();
        });
    }
    void escapeAndTheBoxsCloseBoxAnswerCancel()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        f->close();
        QVERIFY(box.shown);
        QVERIFY(f->isVisible());
        QVERIFY(testing::NoModalOpen());
    }

    void okEndsTheProgramWithTheInformationWindowOpen_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::newRow("Enter") << testing::PressKey(Qt::Key_Return);
        QTest::newRow("OK") << testing::ClickButton(QStringLiteral("OK"));
    }
    void okEndsTheProgramWithTheInformationWindowOpen()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        // Shown before the request, so a second window is open when the question is answered; the
        // last check wants it gone as well.
        Form2->show();
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        QTimer::singleShot(0, f, [this] { QTest::keyClick(f->Panel1, 'x'); });
        QCOMPARE(testing::RunEventLoop(), 0);
        QVERIFY(box.shown);
        QVERIFY(!f->isVisible());
        QVERIFY(!Form2->isVisible());
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc
// include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestClosing)
#include "test_closing.moc"
