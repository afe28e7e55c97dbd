// SPDX-License-Identifier: GPL-3.0-or-later
// One body, every view: the main window's readouts and the information
// window's live pages observe the body, so a change written to it from
// anywhere (here straight to TGravityY, as another window would) shows on
// each at once, without a tick; and a window's views leave the body with it.

#include "ShapeWithScale/gravityy.h"
#include "earth/form1.h"
#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "support/program.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/shape.h"

#include <QtTest>

#include <functional>
#include <memory>

class TestBodyViews : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void aNewStartHeightShowsAtOnce()
    {
        QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
        const double velocity = f->GravityY1->Omega() * 3185e3;
        f->GravityY1->SetVelocityY0(velocity);
        // The body is still at its start: the readouts show it there.
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("3185"));
        QCOMPARE(f->LabelVC->Caption(), QString::number(qRound(velocity)));
        QCOMPARE(Form2->FallPage->Falls()->StartHeight, f->GravityY1->MaxY());
    }

    void aNewModelTimeShowsAtOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("fall") << 5;
        QTest::newRow("chord") << 6;
    }
    void aNewModelTimeShowsAtOnce()
    {
        QFETCH(int, page);
        QVERIFY(testing::OpenInfoPage(Form2->PageControl1->Pages(page)));
        tk::TShape* ball = page == 5 ? Form2->FallPage->ShapeLayeredBall : Form2->ChordPage->ShapeLayeredStraight;
        const QRect atStart = ball->geometry();
        f->GravityY1->SetTime(600);
        QCOMPARE(f->LabelT->Caption(), QStringLiteral("10"));
        QVERIFY(ball->geometry() != atStart);
    }

    // Another information window on the same body: its pages subscribe when
    // made and unsubscribe when destroyed, shown or not; the body moves on
    // without them.
    void pagesLeaveWithTheirWindow()
    {
        const phys::TBody& body = f->GravityY1->Body();
        const std::size_t before = body.ObserverCount();
        auto window = std::make_unique<TForm2>(body, nullptr);
        QCOMPARE(body.ObserverCount(), before + 2);
        window->show();
        window->PageControl1->SetActivePage(window->TabSheet7);
        QVERIFY(window->ChordPage->Built());
        window.reset();
        QCOMPARE(body.ObserverCount(), before);
        f->GravityY1->SetTime(600);
        QCOMPARE(f->LabelT->Caption(), QStringLiteral("10"));
    }
};

QTEST_MAIN(TestBodyViews)
#include "test_body_views.moc"
