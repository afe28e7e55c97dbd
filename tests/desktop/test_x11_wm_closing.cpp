// SPDX-License-Identifier: GPL-3.0-or-later
// Closing under a window manager, with real input: every way of asking brings
// up the exit question, and a second request while it is open is no answer
// to it. Cancel keeps the window and the running simulation; OK ends the
// program once.
#include "earth/form1.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using TRequest = std::function<bool(TForm1*)>;

// The close box at the right end of the title bar, as the window manager
// draws it.
bool ClickCloseBox(TForm1* form)
{
    const QRect frame = form->frameGeometry();
    const int titleHeight = form->geometry().top() - frame.top();
    const QPoint closeBox(frame.right() - titleHeight / 2 - 2, frame.top() + titleHeight / 2);
    return testing::Xdo({QStringLiteral("mousemove"), QString::number(closeBox.x()), QString::number(closeBox.y()),
                         QStringLiteral("click"), QStringLiteral("1")});
}

// The task bar's close command: the window manager is asked to close the
// window and sends it the close request.
bool CloseFromTheTaskBar(TForm1* form)
{
    return QProcess::execute(QStringLiteral("wmctrl"),
                             {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(form->winId())})
        == 0;
}

const std::pair<const char*, TRequest> kRequests[] = {
    {"Выход", [](TForm1* form) { return testing::XClick(form->SpeedButton1); }},
    {"key X", [](TForm1*) { return testing::XKey(QStringLiteral("x")); }},
    {"Alt+F4", [](TForm1* form) { return testing::XKeyToWindow(form, QStringLiteral("alt+F4")); }},
    {"close box", ClickCloseBox},
    {"task bar", CloseFromTheTaskBar},
};

// While the question is open the main window is blocked: its button and its
// keys do nothing, and Alt+F4 goes to the question itself. What the window
// manager sends the main window is what a user can still do to it.
const std::pair<const char*, TRequest> kRequestsWhileAsking[] = {
    {"close box", ClickCloseBox},
    {"task bar", CloseFromTheTaskBar},
    {"Выход", [](TForm1* form) { return testing::XClick(form->SpeedButton1); }},
};

bool MainWindowStands(TForm1* form)
{
    return form->isVisible() && form->windowHandle()->handle() && form->windowHandle()->isExposed();
}

} // namespace

Q_DECLARE_METATYPE(TRequest)

class TestX11WmClosing : public testing::ProgramTest {
    Q_OBJECT

    static void pairs()
    {
        QTest::addColumn<TRequest>("request");
        QTest::addColumn<TRequest>("again");
        for (const auto& [firstName, request] : kRequests)
            for (const auto& [secondName, again] : kRequestsWhileAsking)
                QTest::addRow("%s, then %s", firstName, secondName) << request << again;
    }

    // Opens the question with `request`, makes `again` while it is up, and
    // answers with `answer`. False when the question did not come up.
    bool AskTwice(const TRequest& request, const TRequest& again, const QString& answer, bool* standsWhileAsking)
    {
        bool answered = false;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || answered)
                return;
            answered = true;
            watcher.stop();
            again(f);
            QTest::qWait(300);
            *standsWhileAsking = box->isVisible() && MainWindowStands(f);
            // The question still has the keyboard.
            testing::XKey(answer);
        });
        watcher.start();
        if (!request(f))
            return false;
        return QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        if (QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-m")}) != 0)
            QSKIP("wmctrl finds no window manager");
    }

    void cancelKeepsTheWindowAndTheSimulation_data() { pairs(); }
    void cancelKeepsTheWindowAndTheSimulation()
    {
        QFETCH(TRequest, request);
        QFETCH(TRequest, again);
        f->APause->Execute();
        bool stood = false;
        QVERIFY2(AskTwice(request, again, QStringLiteral("Escape"), &stood), "the question came up and was answered");
        QVERIFY2(stood, "the main window stays while the question is open");
        QTest::qWait(200);
        QVERIFY(MainWindowStands(f));
        QVERIFY(f->Running());
        const double time = f->GravityY1->Time();
        QTRY_VERIFY(f->GravityY1->Time() > time);
    }

    void okEndsTheProgramOnce_data() { pairs(); }
    void okEndsTheProgramOnce()
    {
        QFETCH(TRequest, request);
        QFETCH(TRequest, again);
        int quits = 0;
        QObject counting;
        connect(qApp, &QCoreApplication::aboutToQuit, &counting, [&] { ++quits; });
        bool stood = false;
        bool asked = false;
        QTimer::singleShot(0, &counting, [&] {
            asked = AskTwice(request, again, QStringLiteral("Return"), &stood);
        });
        QCOMPARE(testing::RunEventLoop(15000), 0);
        QVERIFY(stood);
        QCOMPARE(quits, 1);
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(TestX11WmClosing)
#include "test_x11_wm_closing.moc"
