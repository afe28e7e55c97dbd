// SPDX-License-Identifier: GPL-3.0-or-later
// The edit's events: OnKeyPress sees each character before the edit does and
// does not swallow Enter or Esc; OnEnter and OnExit mark moves of the focus
// between the window's controls, not the window's own activation.
#include "toolkit/edit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Shows two edits, one above the other, in an active window with the focus on the first. The log
// is emptied last, so a test sees only the events it causes itself. The handlers capture this, so
// an instance must stay where it was built.
struct TwoEdits {
    QStringList events; // outlives the window, whose edits report to it
    QWidget window;
    tk::TEdit* first = new tk::TEdit(&window);
    tk::TEdit* second = new tk::TEdit(&window);

    TwoEdits()
    {
        first->setObjectName("first");
        second->setObjectName("second");
        first->setGeometry(10, 10, 60, 21);
        second->setGeometry(10, 40, 60, 21);
        for (tk::TEdit* edit : {first, second}) {
            edit->OnEnter = [this](QObject* sender) { events << "enter " + sender->objectName(); };
            edit->OnExit = [this](QObject* sender) { events << "exit " + sender->objectName(); };
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus is set only once the window is active, as Qt delivers focus events to the
        // active window; the clear then drops whatever the setup logged.
        first->setFocus(Qt::TabFocusReason);
        events.clear();
    }
};

} // namespace

class TestEditEvents : public QObject {
    Q_OBJECT

private slots:
    void keyPressComesBeforeTheEdit_data()
    {
        QTest::addColumn<int>("key");
        // The character code the handler must receive: Key_Q without Shift gives lowercase 'q',
        // and both Enter keys give 13.
        QTest::addColumn<int>("reported");
        QTest::newRow("digit") << int(Qt::Key_7) << int('7');
        QTest::newRow("letter") << int(Qt::Key_Q) << int('q');
        QTest::newRow("Enter") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
    }
    void keyPressComesBeforeTheEdit()
    {
        QFETCH(int, key);
        QFETCH(int, reported);
        TwoEdits edits;
        edits.first->SetText(QStringLiteral("12"));
        // With the cursor at the end and nothing selected, 7 turns "12" into "127" and Backspace
        // leaves "1".
        edits.first->end(false);
        QList<int> keys;
        QStringList textsSeen;
        edits.first->OnKeyPress = [&](QObject* sender, QChar& Key) {
            QCOMPARE(sender, edits.first);
            keys << Key.unicode();
            // Reads the text inside the handler: still "12" here proves that the edit has not
            // handled the key yet.
            textsSeen << edits.first->Text();
        };
        QSignalSpy returnPressed(edits.first, &QLineEdit::returnPressed);
        QTest::keyClick(edits.first, Qt::Key(key), Qt::NoModifier);
        // Comparing the whole list also fails if one key press is reported twice.
        QCOMPARE(keys, QList<int>{reported});
        QCOMPARE(textsSeen, QStringList{"12"});
        // The edit still gets the key: it types, deletes or reports Enter.
        if (reported == '7' || reported == 'q')
            QCOMPARE(edits.first->Text(), "12" + QString(QChar(reported)));
        if (reported == 8)
            QCOMPARE(edits.first->Text(), QStringLiteral("1"));
        QCOMPARE(returnPressed.count(), reported == 13 ? 1 : 0);
    }

    void keyPressCanSwallowTheKey()
    {
        TwoEdits edits;
        // Key is a reference, so setting it to a null QChar cancels the character: "axb" arrives
        // as "ab".
        edits.first->OnKeyPress = [](QObject*, QChar& Key) {
            if (Key == QLatin1Char('x'))
                Key = QChar();
        };
        QTest::keyClicks(edits.first, QStringLiteral("axb"));
        QCOMPARE(edits.first->Text(), QStringLiteral("ab"));
    }

    void enterAndExitFollowTheFocusBetweenControls()
    {
        TwoEdits edits;
        QTest::keyClick(edits.first, Qt::Key_Tab);
        QCOMPARE(edits.events, (QStringList{"exit first", "enter second"}));
        // Leaves only the mouse click's events for the second comparison.
        edits.events.clear();
        QTest::mouseClick(edits.first, Qt::LeftButton);
        QCOMPARE(edits.events, (QStringList{"exit second", "enter first"}));
    }

    void switchingWindowsIsNotLeavingTheEdit()
    {
        TwoEdits edits;
        QWidget other;
        other.show();
        other.activateWindow();
        // Without this wait the window might never lose activation, and the empty log below would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        edits.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edits.window));
        // The first edit has the focus again, yet neither losing nor regaining activation was
        // logged.
        QCOMPARE(QApplication::focusWidget(), edits.first);
        QCOMPARE(edits.events, QStringList{});
    }
};

QTEST_MAIN(TestEditEvents)
#include "test_edit_events.moc"
