// SPDX-License-Identifier: GPL-3.0-or-later
// The lab window under a window manager, opened with real clicks on
// "Крупно": an ordinary top-level window that takes the sizes a projector
// needs, lays everything out inside itself at each, and goes full screen
// with F11 and back with F11 or Esc. With LAB_PNG_DIR set, the pictures at
// each size are left there to be looked at.
#include "infos/form2.h"
#include "infos/lab_planets.h"
#include "infos/lab_window.h"
#include "plot/chart.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

class TestX11WmLabWindow : public testing::ProgramTest {
    Q_OBJECT

    TLabWindow* Open(tk::TTabSheet* Page, const char* Button)
    {
        if (!testing::OpenInfoPage(Page))
            return nullptr;
        auto* button = Page->findChild<QPushButton*>(Button);
        if (!button || !testing::XClick(button))
            return nullptr;
        if (!QTest::qWaitFor([] { return LabWindow() && LabWindow()->isActiveWindow(); }))
            return nullptr;
        return LabWindow();
    }

    // Every graph and picture of the shown view inside the window, none
    // smaller than it may be.
    static bool LaidOutInside(TLabWindow* Lab)
    {
        const QRect inside = Lab->rect();
        QWidget* view = Lab->TabsLab->currentWidget();
        for (QWidget* part : view->findChildren<QWidget*>()) {
            if (!qobject_cast<TChart*>(part) && !qobject_cast<TLabPlanets*>(part))
                continue;
            const QRect placed(part->mapTo(Lab, QPoint(0, 0)), part->size());
            if (!inside.contains(placed) || part->width() < part->minimumWidth() || part->height() < part->minimumHeight())
                return false;
        }
        return true;
    }

private slots:
    void resizedToClassroomSizes_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("fall") << int(TLabView::Fall);
        QTest::newRow("tunnels") << int(TLabView::Chord);
    }

    void resizedToClassroomSizes()
    {
        QFETCH(int, view);
        const bool fall = view == int(TLabView::Fall);
        TLabWindow* lab = Open(fall ? Form2->TabSheet6 : Form2->TabSheet7, fall ? "ButtonLabFall" : "ButtonLabChord");
        QVERIFY(lab);
        if (!fall)
            lab->SetAngle(1);
        double previousFont = 0;
        for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
            lab->resize(size);
            QTRY_COMPARE(lab->size(), size);
            QTest::qWait(300);
            QVERIFY2(LaidOutInside(lab), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            QVERIFY(lab->font().pointSizeF() > previousFont);
            previousFont = lab->font().pointSizeF();
            const QByteArray dir = qgetenv("LAB_PNG_DIR");
            if (!dir.isEmpty())
                QVERIFY(lab->grab().save(QStringLiteral("%1/lab-%2-%3.png")
                                             .arg(QString::fromLocal8Bit(dir), fall ? "fall" : "tunnels")
                                             .arg(size.width())));
        }
        // Not below its smallest size.
        lab->resize(500, 400);
        QTest::qWait(300);
        QVERIFY(lab->width() >= 800 && lab->height() >= 600);
    }

    void fullScreenWithF11AndBack_data()
    {
        QTest::addColumn<QString>("back");
        QTest::newRow("F11") << QStringLiteral("F11");
        QTest::newRow("Esc") << QStringLiteral("Escape");
    }

    void fullScreenWithF11AndBack()
    {
        QFETCH(QString, back);
        TLabWindow* lab = Open(Form2->TabSheet6, "ButtonLabFall");
        QVERIFY(lab);
        lab->resize(900, 700);
        QTRY_COMPARE(lab->size(), QSize(900, 700));
        QVERIFY(testing::XKeyToWindow(lab, QStringLiteral("F11")));
        QTRY_VERIFY(lab->isFullScreen());
        QTRY_COMPARE(lab->geometry(), lab->screen()->geometry());
        QVERIFY(testing::XKeyToWindow(lab, back));
        QTRY_VERIFY(!lab->isFullScreen());
        QTRY_COMPARE(lab->size(), QSize(900, 700));
    }
};

QTEST_MAIN(TestX11WmLabWindow)
#include "test_x11_wm_lab_window.moc"
