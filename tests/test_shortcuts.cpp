// SPDX-License-Identifier: GPL-3.0-or-later
// The one-letter shortcuts: offered to the action list before the focused
// control, from the main window and from the information window, never
// while a modal box is open; Shift, Ctrl and Alt make another key, Caps Lock
// does not.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/richedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>


namespace {

// Which actions ran, and with which sender; the actions' own handlers are
// set aside so that a test can press any key without its consequences.
struct ActionLog {
    // Action names in the order they ran, repeats included. The senders list grows in step with
    // it, so entry i of one belongs to entry i of the other.
    QStringList ran;
    QList<QObject*> senders;

    // Replaces OnExecute on each action in the form's list. The new handlers hold a pointer to
    // this log, so no action may run once the log has gone out of scope. A test that needs its own
    // handler has to set it after this call, or it is overwritten.
    void Record(TForm1* form)
    {
        for (tk::TAction* action : form->ActionList1->Actions())
            action->OnExecute = [this, action](QObject* sender) {
                ran << action->objectName();
                senders << sender;
            };
    }
};

// Returns the first box that accepts typing, or null when there is none, so the caller has to
// check the result before using it.
tk::TRichEdit* EditableBoxOf(TForm2* form)
{
    for (tk::TRichEdit* box : form->findChildren<tk::TRichEdit*>())
        if (!box->ReadOnly())
            return box;
    return nullptr;
}

// Showing and activating a window complete asynchronously, hence the wait before a test sets focus
// or sends keys. A failed check returns from this helper only: the calling test is marked as
// failed but runs on.
void ShowInformationWindow()
{
    Form2->show();
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name without that suffix, which then runs once per row.
class TestShortcuts : public testing::ProgramTest {
    Q_OBJECT

private slots:
    // A shortcut value is a key code in the low byte plus modifier bits: 0x2000 for Shift, 0x4000
    // for Ctrl, 0x8000 for Alt.
    void shortcutValuesNameTheirKeys_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::newRow("P") << 80 << "P";
        QTest::newRow("Shift+P") << 0x2000 + 80 << "Shift+P";
        QTest::newRow("Ctrl+P") << 0x4000 + 80 << "Ctrl+P";
        QTest::newRow("Alt+P") << 0x8000 + 80 << "Alt+P";
        // 0xE000 is 0x8000 + 0x4000 + 0x2000, all three modifiers at once, and 88 is the code of
        // X.
        QTest::newRow("Ctrl+Alt+Shift+X") << 0xE000 + 88 << "Ctrl+Alt+Shift+X";
        QTest::newRow("5") << 53 << "5";
    }
    void shortcutValuesNameTheirKeys()
    {
        QFETCH(int, value);
        QFETCH(QString, key);
        // The portable form does not change with platform or language, so the expected names can
        // be fixed strings.
        QCOMPARE(QKeySequence(tk::KeyOfShortcut(value)).toString(QKeySequence::PortableText), key);
    }

    // The same key is sent twice. While the action is disabled the letter is typed and nothing is
    // logged; once it is enabled the action runs and the text stays a single "r" instead of
    // growing to "rr".
    void aDisabledActionLeavesItsKeyToTheEdit()
    {
        ActionLog log;
        log.Record(f);
        f->AReal->SetEnabled(false);
        // The check below expects "r" alone, so this click has to leave the edit in a state where
        // typing replaces the old text.
        testing::ClickInto(f->EHeight);
        QTest::keyClick(f->EHeight, 'r');
        QCOMPARE(log.ran, QStringList{});
        QCOMPARE(f->EHeight->Text(), QStringLiteral("r"));
        f->AReal->SetEnabled(true);
        QTest::keyClick(f->EHeight, 'r');
        QCOMPARE(log.ran, QStringList{"AReal"});
        QCOMPARE(f->EHeight->Text(), QStringLiteral("r"));
    }

    void eachLetterRunsItsAction_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("action");
        const std::pair<char, const char*> keys[] = {{'p', "APause"}, {'t', "ATimer"}, {'g', "Action1"},
                                                     {'x', "AExit"},  {'a', "ARestart"}, {'f', "AFast"},
                                                     {'n', "ANormal"}, {'s', "ASlow"}, {'r', "AReal"},
                                                     {'m', "AMax"}};
        for (auto [letter, action] : keys)
            QTest::newRow(action) << letter << QString::fromLatin1(action);
    }
    void eachLetterRunsItsAction()
    {
        QFETCH(char, letter);
        QFETCH(QString, action);
        ActionLog log;
        log.Record(f);
        QTest::keyClick(f->Panel1, letter);
        // Comparing the whole list also catches a second action run by the same key.
        QCOMPARE(log.ran, QStringList{action});
        // The sender must be the action itself, not the widget that got the key. value(0) yields
        // null on an empty list, where indexing would be out of range.
        QCOMPARE(log.senders.value(0), f->ActionList1->findChild<tk::TAction*>(action));
    }

    void otherKeysRunNothing_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("q") << 'q' << int(Qt::NoModifier);
        QTest::newRow("i: the information window has no key") << 'i' << int(Qt::NoModifier);
        // What makes this another key is the Shift modifier, not the capital: a 'P' sent without a
        // modifier stands for Caps Lock and does act.
        QTest::newRow("Shift+P") << 'P' << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+P") << 'p' << int(Qt::ControlModifier);
        QTest::newRow("Alt+X") << 'x' << int(Qt::AltModifier);
    }
    void otherKeysRunNothing()
    {
        QFETCH(char, letter);
        QFETCH(int, modifiers);
        ActionLog log;
        log.Record(f);
        QTest::keyClick(f->Panel1, letter, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(log.ran, QStringList{});
    }

    void xInTheStartHeightAsksAndLeavesTheText()
    {
        f->EHeight->setFocus(Qt::MouseFocusReason);
        // Puts the cursor at the end with nothing selected, so a letter that slipped through would
        // show as "6370x".
        f->EHeight->end(false);
        testing::SeenBox box;
        // The answer is arranged before the key press, because the checks straight after the press
        // expect the box to have been shown and closed already.
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("Cancel")));
        QTest::keyClick(f->EHeight, 'x');
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Вы уверены, что хотите выйти?"));
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QVERIFY(f->isVisible());
    }

    void shiftXTypesACapitalAndAsksNothing()
    {
        f->EHeight->setFocus(Qt::MouseFocusReason);
        f->EHeight->end(false);
        testing::SeenBox box;
        // No box is expected; should one open all the same, Escape is there to close it and the
        // check on box.shown then fails.
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Escape));
        QTest::keyClick(f->EHeight, 'X', Qt::ShiftModifier);
        QVERIFY(!box.shown);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370X"));
    }

    void pInAnEditStartsAndPausesWithCapsLockOnOrOff_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<char>("typed"); // Caps Lock on types the capital without Shift
        for (const char* edit : {"EInterval", "ETimeScale", "EHeight"}) {
            QTest::newRow(qPrintable(QString("%1, Caps Lock off").arg(edit))) << edit << 'p';
            QTest::newRow(qPrintable(QString("%1, Caps Lock on").arg(edit))) << edit << 'P';
        }
    }
    void pInAnEditStartsAndPausesWithCapsLockOnOrOff()
    {
        QFETCH(QString, edit);
        QFETCH(char, typed);
        auto* target = f->findChild<tk::TEdit*>(edit);
        target->setFocus(Qt::MouseFocusReason);
        const QString before = target->Text();
        QString reported;
        auto keyPress = target->OnKeyPress;
        // Wraps the edit's own handler, which must be set since it is called unconditionally. The
        // report staying empty shows that the shortcut took the key before the edit's key handling
        // saw it. The wrapper refers to local variables, so it is valid only while this function
        // runs.
        target->OnKeyPress = [&](QObject* sender, QChar& key) {
            reported += key;
            keyPress(sender, key);
        };
        const bool wasRunning = f->Running();
        QTest::keyClick(target, typed);
        QCOMPARE(f->Running(), !wasRunning);
        QTest::keyClick(target, typed);
        QCOMPARE(f->Running(), wasRunning);
        QCOMPARE(target->Text(), before);
        QCOMPARE(reported, QString());
    }

    void heldKeyRepeatsTheAction()
    {
        ActionLog log;
        log.Record(f);
        f->EHeight->setFocus(Qt::MouseFocusReason);
        for (bool repeat : {false, true, true}) {
            // Built by hand because keyClick offers no auto-repeat flag. One first press and two
            // repeats must give three runs of the action.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), repeat);
            QApplication::sendEvent(f->EHeight, &press);
        }
        QCOMPARE(log.ran, (QStringList{"ARestart", "ARestart", "ARestart"}));
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
    }

    void boundSpeedButtonsRunTheirActions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::newRow("Заново") << "SpeedButton2" << "ARestart";
        QTest::newRow("Старт") << "BStart" << "APause";
        QTest::newRow("Таймер") << "BTimer" << "ATimer";
        QTest::newRow("Выход") << "SpeedButton1" << "AExit";
    }
    void boundSpeedButtonsRunTheirActions()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        ActionLog log;
        log.Record(f);
        QTest::mouseClick(f->findChild<tk::TSpeedButton*>(button), Qt::LeftButton);
        QCOMPARE(log.ran, QStringList{action});
        // Even for a mouse click the sender is the bound action, not the button.
        QCOMPARE(log.senders.value(0), f->ActionList1->findChild<tk::TAction*>(action));
    }

    void lettersInTheInformationWindowActOnTheMainWindow()
    {
        ShowInformationWindow();
        tk::TRichEdit* box = EditableBoxOf(Form2);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        const QString before = box->toPlainText();
        const bool wasRunning = f->Running();
        QTest::keyClick(box, 'p');
        QCOMPARE(f->Running(), !wasRunning);
        QCOMPARE(box->toPlainText(), before);
        // A key that is no shortcut is the box's own.
        QTest::keyClick(box, 'q');
        // Only the length is compared, so the check does not depend on where the cursor stood in
        // the box.
        QCOMPARE(box->toPlainText().size(), before.size() + 1);
        QTest::keyClick(box, 'p');
        QCOMPARE(f->Running(), wasRunning);
    }

    void exitFromTheInformationWindowAsks()
    {
        ShowInformationWindow();
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Escape));
        // Sends the key to the widget that has the focus, or to the window itself when none has
        // it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form2, 'x');
        QVERIFY(box.shown);
        QCOMPARE(box.caption, QStringLiteral("Confirm"));
        QVERIFY(f->isVisible());
        QVERIFY(Form2->isVisible());
    }

    // The letters belong to an open menu (its entries' keys): "Быстро" and
    // the start wait until it is closed.
    void noShortcutActsWhileAContextMenuIsOpen()
    {
        testing::ClickInto(f->EHeight);
        QWidget* menu = testing::OpenContextMenu(f->EHeight);
        QVERIFY(menu);
        // The actions keep their real handlers in this test, so a leaked 'f' would be looked for
        // in these two positions and a leaked 'p' in the running state.
        const int interval = f->UDInterval->Position();
        const int timeScale = f->UDTimeScale->Position();
        QTest::keyClick(menu, 'f');
        QCOMPARE(f->UDInterval->Position(), interval);
        QCOMPARE(f->UDTimeScale->Position(), timeScale);
        QTest::keyClick(menu, 'p');
        QVERIFY(!f->Running());
        // A letter can itself close a menu by choosing an entry, so Escape is sent only if a popup
        // is still open.
        if (QApplication::activePopupWidget())
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        // With the menu gone, P acts again.
        QTest::keyClick(f->EHeight, 'p');
        QVERIFY(f->Running());
    }

    void noShortcutActsWhileAModalBoxIsOpen()
    {
        ActionLog log;
        log.Record(f);
        // Set after Record so that it stays in force: 'x' really tries to close the window and
        // brings up the box, and this action no longer writes to the log, which is why the log can
        // be expected empty below.
        f->AExit->OnExecute = [this](QObject*) { f->close(); };
        testing::SeenBox box;
        testing::AnswerNextBox(box, [](QMessageBox* open) {
            for (char letter : {'p', 'a', 't', 'f', 'x'})
                QTest::keyClick(open, letter);
            // Escape comes last, since the letters have to arrive while the box is still open.
            QTest::keyClick(open, Qt::Key_Escape);
        });
        QTest::keyClick(f->Panel1, 'x');
        QVERIFY(box.shown);
        QCOMPARE(log.ran, QStringList{});
        QVERIFY(f->isVisible());
        // Once the box is gone, the keys act again in the window that has
        // them (a window manager activates it; the offscreen platform not).
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->Panel1, 'a');
        QCOMPARE(log.ran, QStringList{"ARestart"});
    }
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
