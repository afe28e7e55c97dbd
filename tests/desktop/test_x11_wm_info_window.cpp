// SPDX-License-Identifier: GPL-3.0-or-later
// The information window under a window manager, opened with real clicks on
// "Дополнительно": built by the event loop once the main window is painted,
// one window, in front and active, brought forward again when another window
// covers it, reopened on the page it was closed on.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/program.h"
#include "support/xdo.h"
#include "toolkit/pagecontrol.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

bool OnTop(QWidget* window)
{
    const QList<WId> stack = testing::XStacking();
    return !stack.isEmpty() && stack.last() == window->winId();
}

} // namespace

class TestX11WmInfoWindow : public testing::ProgramTest {
    Q_OBJECT

private slots:
    // As the program runs: the event loop builds the window after the main
    // window's first paint, and the button shows it in its place, in front.
    void theButtonOpensTheWindowTheEventLoopBuilt()
    {
        program.reset();
        program = std::make_unique<testing::Program>(testing::Program::InfoWindowDeferred);
        f = program->Main();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_VERIFY(Form2 != nullptr);
        QVERIFY(!Form2->isVisible());
        QTRY_COMPARE(testing::XActiveWindow(), f->winId());
        QVERIFY(testing::XClick(f->Button1));
        QTRY_VERIFY(Form2->isActiveWindow());
        QTRY_VERIFY(OnTop(Form2));
        QCOMPARE(Form2->pos(), f->screen()->geometry().topLeft() + QPoint(236, 27));
        QCOMPARE(Form2->PageControl1->ActivePageIndex(), 0);
    }

    // Pressed while the window is in front and active: it stays so, once.
    void theButtonOpensItInFront()
    {
        QVERIFY(testing::XClick(f->Button1));
        QTRY_VERIFY(Form2->isActiveWindow());
        QTRY_VERIFY(OnTop(Form2));
        QCOMPARE(Form2->PageControl1->ActivePageIndex(), 0);
        int windows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows += widget->isVisible() && qobject_cast<TForm2*>(widget) ? 1 : 0;
        QCOMPARE(windows, 1);
    }

    void theButtonBringsItForwardAgain()
    {
        // The main window is clicked and covers it.
        ClickTheMainWindow();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(testing::XClick(f->Button1));
        ExpectActiveInFront(Form2);
    }

    void closedByItsCloseBoxItReopensOnItsPage()
    {
        ClickTheMainWindow();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(testing::XClick(f->Button1));
        ExpectActiveInFront(Form2);
        if (QTest::currentTestFailed())
            return;
        Form2->PageControl1->SetActivePage(Form2->PageControl1->Pages(2));
        QVERIFY(testing::XKeyToWindow(Form2, QStringLiteral("alt+F4")));
        QTRY_VERIFY(!Form2->isVisible());
        QVERIFY(f->isVisible());
        QVERIFY(testing::XClick(f->Button1));
        QTRY_VERIFY(Form2->isActiveWindow());
        QCOMPARE(Form2->PageControl1->ActivePageIndex(), 2);
    }

private:
    // The main window made active by a click, so that the press that follows
    // shows the information window becoming active rather than finding it
    // active from the step before. The caption clicked lies outside the
    // information window in its place.
    void ClickTheMainWindow()
    {
        const QPoint caption = f->Label10->mapToGlobal(f->Label10->rect().center());
        QVERIFY2(!Form2->isVisible() || !Form2->frameGeometry().contains(caption),
                 "the information window covers the caption clicked");
        QVERIFY(testing::XClick(f->Label10));
        ExpectActiveInFront(f);
    }

    // In front and active, as the window manager and Qt both see it.
    static void ExpectActiveInFront(QWidget* Window)
    {
        QTRY_VERIFY(OnTop(Window));
        QTRY_COMPARE(testing::XActiveWindow(), Window->winId());
        QTRY_VERIFY(Window->isActiveWindow());
    }
};

QTEST_MAIN(TestX11WmInfoWindow)
#include "test_x11_wm_info_window.moc"
