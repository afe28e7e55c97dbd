// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes under a window manager: each belongs to the main window,
// so a click on the main window while a box is open leaves the box on top
// with the keyboard, and Esc or Enter still answer it; and each is wide
// enough for its whole caption in openbox's title bar. With SHOTS set to a
// folder, a picture of each box and its frame is left there.
#include "earth/form1.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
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

    static void Boxes()
    {
        QTest::addColumn<TOpen>("open");
        QTest::addColumn<QString>("caption");
        QTest::newRow("exit question") << TOpen([](TForm1*) { return testing::XKey(QStringLiteral("x")); })
                                       << "Confirm";
        QTest::newRow("stopwatch report") << TOpen([](TForm1*) {
            return testing::XKey(QStringLiteral("t")) && testing::XKey(QStringLiteral("t"));
        }) << "Information";
        QTest::newRow("error box") << TOpen([](TForm1* form) {
            return testing::XClick(form->EInterval) && testing::XKey(QStringLiteral("End"))
                && testing::XKey(QStringLiteral("semicolon")) && testing::XKey(QStringLiteral("Return"));
        }) << "Земля - колебания тела в гавитационном поле";
    }

    // Opens the box by Open and runs Answer with it once it is up and the
    // window manager has made it active; true when Open could type and the
    // box was answered and is gone.
    static bool AnswerActiveBox(const TOpen& Open, TForm1* Form, const std::function<void(QMessageBox*)>& Answer)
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
            Answer(box);
        });
        watcher.start();
        return Open(Form) && QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000);
    }

private slots:
    void aClickOnTheMainWindowLeavesTheBoxOnTop_data() { Boxes(); }
    void theWholeCaptionFitsTheTitleBar_data() { Boxes(); }

    // Openbox (default settings, as the session runs it) writes the caption
    // in bold "sans" of 8 points, between the window icon at the left and
    // three buttons at the right, each a square as high as the title bar,
    // and ellipsizes it where the gap is too short.
    void theWholeCaptionFitsTheTitleBar()
    {
        QFETCH(TOpen, open);
        QFETCH(QString, caption);
        QRect frame;
        QRect inside;
        QVERIFY(AnswerActiveBox(open, f, [&](QMessageBox* box) {
            // The frame's extents come from the window manager a moment
            // after the box is mapped.
            if (QTest::qWaitFor([box] { return box->frameGeometry() != box->geometry(); }, 2000))
                QTest::qWait(100);
            frame = box->frameGeometry();
            if (const QString shots = qEnvironmentVariable("SHOTS"); !shots.isEmpty())
                box->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(shots + QStringLiteral("/x11-box-%1.png").arg(QTest::currentDataTag()));
            inside = box->geometry();
            testing::XKey(QStringLiteral("Escape"));
        }));
        const int titleHeight = inside.top() - frame.top();
        QVERIFY2(titleHeight > 0, "the window manager has framed the box");
        QFont font(QStringLiteral("sans"), 8);
        font.setBold(true);
        const int needed = QFontMetrics(font).horizontalAdvance(caption) + 4 * titleHeight
            + (frame.width() - inside.width());
        QVERIFY2(frame.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(frame.width()).arg(needed)));
    }

    void aClickOnTheMainWindowLeavesTheBoxOnTop()
    {
        QFETCH(TOpen, open);
        QFETCH(QString, caption);
        bool onTopAfterTheClick = false;
        bool activeAfterTheClick = false;
        bool belongsToTheMainWindow = false;
        QVERIFY(AnswerActiveBox(open, f, [&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), caption);
            belongsToTheMainWindow = box->windowHandle()->transientParent() == f->windowHandle();
            testing::XClick(f->Label10);
            QTest::qWait(400);
            const QList<WId> stack = testing::XStacking();
            onTopAfterTheClick = !stack.isEmpty() && stack.last() == box->winId();
            activeAfterTheClick = box->isActiveWindow();
            testing::XKey(QStringLiteral("Escape"));
        }));
        QVERIFY2(onTopAfterTheClick, "the box stays above the main window");
        QVERIFY2(activeAfterTheClick, "the box keeps the keyboard");
        QVERIFY(belongsToTheMainWindow);
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(TestX11WmBoxes)
#include "test_x11_wm_boxes.moc"
