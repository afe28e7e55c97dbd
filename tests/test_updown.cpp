// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down spin control on its own: stepping by its arrows and by the Up
// and Down keys in its edit, stopping at the bounds, and one notification per
// real change of the value, with the new value already in place.
#include "toolkit/edit.h"
#include "toolkit/numbers.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// An edit with its up-down in a small window, as the control panel has them.
struct SpinControl {
    QWidget window;
    tk::TEdit* edit;
    tk::TUpDown* upDown;
    QList<int> notified;     // the value seen by each notification
    QStringList textsSeen;   // and the edit's text at that moment

    SpinControl(int min, int max, int increment, int position)
    {
        edit = new tk::TEdit(&window);
        edit->setGeometry(24, 144, 41, 21);
        upDown = new tk::TUpDown(&window);
        upDown->setGeometry(0, 0, 15, 10);
        upDown->SetMin(min);
        upDown->SetMax(max);
        upDown->SetIncrement(increment);
        upDown->SetPosition(position);
        upDown->SetAssociate(edit);
        upDown->OnChanging = [this](QObject* sender, bool& allowChange) {
            QCOMPARE(sender, upDown);
            QVERIFY(allowChange);
            notified << upDown->Position();
            textsSeen << edit->Text();
        };
        window.resize(120, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    void ClickArrow(bool up)
    {
        const int y = up ? upDown->height() / 4 : upDown->height() * 3 / 4;
        QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, QPoint(upDown->width() / 2, y));
    }
    void PressArrowKey(bool up) { QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down); }
};

} // namespace

class TestUpDown : public QObject {
    Q_OBJECT

    static void steps()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        // The time-scale control: 1..200 in steps of 2.
        QTest::newRow("30 up") << 30 << true << 32;
        QTest::newRow("30 down") << 30 << false << 28;
        QTest::newRow("2 down stops at 1") << 2 << false << 1;
        QTest::newRow("1 down stays") << 1 << false << 1;
        QTest::newRow("1 up") << 1 << true << 3;
        QTest::newRow("199 up stops at 200") << 199 << true << 200;
        QTest::newRow("200 up stays") << 200 << true << 200;
    }

    static void checkStep(SpinControl& spin, int position, int expected)
    {
        QCOMPARE(spin.upDown->Position(), expected);
        QCOMPARE(spin.edit->Text(), tk::IntToStr(expected));
        const QList<int> once{expected};
        QCOMPARE(spin.notified, expected == position ? QList<int>{} : once);
        QCOMPARE(spin.textsSeen, expected == position ? QStringList{} : QStringList{tk::IntToStr(expected)});
    }

private slots:
    void sitsAgainstItsEdit()
    {
        SpinControl spin(1, 200, 2, 1);
        QCOMPARE(spin.upDown->geometry(), QRect(65, 144, 15, 21));
        QCOMPARE(spin.edit->Text(), QStringLiteral("1"));
        QCOMPARE(spin.upDown->focusPolicy(), Qt::NoFocus);
    }

    void arrowClicksStepAndStopAtTheBounds_data() { steps(); }
    void arrowClicksStepAndStopAtTheBounds()
    {
        QFETCH(int, position);
        QFETCH(bool, up);
        QFETCH(int, expected);
        SpinControl spin(1, 200, 2, position);
        spin.ClickArrow(up);
        checkStep(spin, position, expected);
        // The click leaves the focus in the edit.
        QCOMPARE(QApplication::focusWidget(), spin.edit);
    }

    void arrowKeysStepAndStopAtTheBounds_data() { steps(); }
    void arrowKeysStepAndStopAtTheBounds()
    {
        QFETCH(int, position);
        QFETCH(bool, up);
        QFETCH(int, expected);
        SpinControl spin(1, 200, 2, position);
        spin.PressArrowKey(up);
        checkStep(spin, position, expected);
    }

    void settingAValueClampsItAndRewritesTheEdit_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<QString>("text");
        QTest::newRow("within") << 7 << 7 << 1 << "7";
        QTest::newRow("above") << 100000 << 100 << 1 << "100";
        QTest::newRow("below") << -100000 << 1 << 1 << "1";
        // The value it already has changes nothing, what was typed included.
        QTest::newRow("the value it has") << 10 << 10 << 0 << "abc";
        QTest::newRow("above, while at the top") << 101 << 100 << 1 << "100";
    }
    void settingAValueClampsItAndRewritesTheEdit()
    {
        QFETCH(int, value);
        QFETCH(int, held);
        QFETCH(int, notifications);
        QFETCH(QString, text);
        SpinControl spin(1, 100, 1, 10);
        // What the user typed is replaced by the value held when it changes.
        spin.edit->SetText(QStringLiteral("abc"));
        spin.upDown->SetPosition(value);
        QCOMPARE(spin.upDown->Position(), held);
        QCOMPARE(spin.edit->Text(), text);
        QCOMPARE(spin.notified.size(), notifications);
    }

    void arrowsAtABoundShowTheHeldValue()
    {
        SpinControl spin(1, 100, 1, 100);
        spin.edit->SetText(QStringLiteral("77"));
        spin.PressArrowKey(true);
        QCOMPARE(spin.edit->Text(), QStringLiteral("100"));
        QVERIFY(spin.notified.isEmpty());
    }

    void stepsFromTheHeldValueNotTheTypedText()
    {
        SpinControl spin(1, 100, 1, 10);
        spin.edit->SetText(QStringLiteral("50"));
        spin.PressArrowKey(true);
        QCOMPARE(spin.upDown->Position(), 11);
        QCOMPARE(spin.edit->Text(), QStringLiteral("11"));
    }

    void otherKeysAreTheEdits()
    {
        SpinControl spin(1, 100, 1, 10);
        spin.edit->end(false);
        QTest::keyClick(spin.edit, '5');
        QTest::keyClick(spin.edit, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(spin.edit->Text(), QStringLiteral("105"));
        QCOMPARE(spin.upDown->Position(), 10);
        QVERIFY(spin.notified.isEmpty());
    }
};

QTEST_MAIN(TestUpDown)
#include "test_updown.moc"
