// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes under a window manager: each belongs to the main window,
// so a click on the main window while a box is open leaves the box on top
// with the keyboard, and Esc or Enter still answer it.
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

using TOpen = std::function<bool(TForm1*)>;

} // namespace

// Lets Qt Test carry the function that opens a box as a column of the data table.
Q_DECLARE_METATYPE(TOpen)

class TestX11WmBoxes : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void aClickOnTheMainWindowLeavesTheBoxOnTop_data()
    {
        // Each row's function only sends the input and tells whether that worked; the box itself
        // is awaited by the test.
        QTest::addColumn<TOpen>("open");
        QTest::addColumn<QString>("caption");
        QTest::newRow("exit question") << TOpen([](TForm1*) { return testing::XKey(QStringLiteral("x")); })
                                       << "Confirm";
        QTest::newRow("stopwatch report") << TOpen([](TForm1*) {
            return testing::XKey(QStringLiteral("t")) && testing::XKey(QStringLiteral("t"));
        }) << "Information";
        QTest::newRow("error box") << TOpen([](TForm1* form) {
            // End puts the caret behind the field's text, so the semicolon is appended to it
            // before Return enters it.
            return testing::XClick(form->EInterval) && testing::XKey(QStringLiteral("End"))
                && testing::XKey(QStringLiteral("semicolon")) && testing::XKey(QStringLiteral("Return"));
        }) << "Земля - колебания тела в гавитационном поле";
    }
    void aClickOnTheMainWindowLeavesTheBoxOnTop()
    {
        QFETCH(TOpen, open);
        QFETCH(QString, caption);
        // These start false, so a box that is never examined fails the test.
        bool onTopAfterTheClick = false;
        bool activeAfterTheClick = false;
        bool belongsToTheMainWindow = false;
        bool answered = false;
        QTimer watcher;
        watcher.setInterval(20);
        // The box runs its own event loop while open, so a timer polls for it and does the
        // examining from inside that loop. It waits until the box is active, since the keys go to
        // whichever window has the keyboard.
        connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || answered)
                return;
            // Set before the waiting below, which runs the event loop and could otherwise let the
            // timer enter here again.
            answered = true;
            watcher.stop();
            QCOMPARE(box->windowTitle(), caption);
            belongsToTheMainWindow = box->windowHandle()->transientParent() == f->windowHandle();
            testing::XClick(f->Label10);
            // The expected outcome is that nothing changes, which can't be waited for, so the
            // window manager gets a fixed time to react to the click.
            QTest::qWait(400);
            const QList<WId> stack = testing::XStacking();
            // The last window in the list is taken as the topmost; an empty list counts as a
            // failure.
            onTopAfterTheClick = !stack.isEmpty() && stack.last() == box->winId();
            activeAfterTheClick = box->isActiveWindow();
            testing::XKey(QStringLiteral("Escape"));
        });
        watcher.start();
        QVERIFY(open(f));
        // Both conditions are needed: there is no modal box before it opens either, and answered
        // is already true while the box is still up. Passing also shows that Escape reached the
        // box.
        QVERIFY(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000));
        QVERIFY2(onTopAfterTheClick, "the box stays above the main window");
        QVERIFY2(activeAfterTheClick, "the box keeps the keyboard");
        QVERIFY(belongsToTheMainWindow);
        // For the exit question this shows that Escape cancelled it.
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(TestX11WmBoxes)
#include "test_x11_wm_boxes.moc"
