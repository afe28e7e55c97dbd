// SPDX-License-Identifier: GPL-3.0-or-later
// The run-speed and start-height controls, typed into and clicked as a user
// does, with the error boxes answered.
#include "earth/form1.h"
#include "ShapeWithScale/gravityy.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/application.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QMessageBox>
#include <QTest>


using testing::Commit;
using testing::Local;
using testing::Tick;

namespace {

// What the speed and height settings hold, to check that a failure changed
// nothing.
struct Settings {
    // timerInterval is in milliseconds, ten for one step of interval: position 7 goes with 70.
    int interval, timeScale, timerInterval;
    double deltaTime, velocity0, time;
    bool running;
    // The text that Esc, or leaving the edit, puts back. It belongs to the edit in use, so a
    // snapshot has to be taken after clicking into that edit.
    QString savedText;

    static Settings Of(TForm1* f)
    {
        // The values are matched to the fields by position, so this list must keep the order of
        // the declarations. A new field needs its value here too.
        return {f->UDInterval->Position(), f->UDTimeScale->Position(), f->Timer1->Interval(),
                f->GravityY1->DeltaTime(), f->GravityY1->VelocityY0(), f->GravityY1->Time(),
                f->Running(), f->SavedText()};
    }
    // Compares field by field, the doubles exactly. That is wanted: a refused input must not even
    // recompute a value to a slightly different one.
    bool operator==(const Settings&) const = default;
};

// What the window shows of the motion and where the body stands.
QStringList Readouts(TForm1* f)
{
    // Seventeen significant digits tell any two different doubles apart, so comparing these texts
    // compares Y() exactly, beyond the rounding of the captions.
    return {f->LabelY->Caption(), f->LabelV->Caption(), f->LabelA->Caption(), f->LabelT->Caption(),
            f->LabelVC->Caption(), QString::number(f->TrackBarY->Position()),
            QString::number(f->TrackBarV->Position()), QString::number(f->TrackBarA->Position()),
            QString::number(f->GravityY1->Y(), 'g', 17), QString::number(f->GravityY1->Top())};
}

// Which actions ran; each still does what it does.
struct ActionLog {
    QStringList ran;

    void Record(TForm1* f)
    {
        // The old handler is copied into the new one before it is replaced, so the action still
        // works. The handlers keep a pointer to this log, which therefore has to live as long as
        // actions may run.
        for (tk::TAction* action : f->ActionList1->Actions())
            action->OnExecute = [this, action, run = action->OnExecute](QObject* sender) {
                // Logged ahead of the call, so the name is there even while the handler waits in a
                // box, as the exit question does.
                ran << action->objectName();
                run(sender);
            };
    }
};

void ClickArrow(tk::TUpDown* upDown, bool up)
{
    // Aims at the middle of the upper or lower half: with a height of 24, y is 6 for up and 18 for
    // down.
    const int y = up ? upDown->height() / 4 : upDown->height() * 3 / 4;
    QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, QPoint(upDown->width() / 2, y));
}

} // namespace

class TestControls : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void intervalCommitIsClamped_data()
    {
        // The position is held between 1 and 100, and the timer gets ten milliseconds for each
        // step: 500 is cut to 100, which makes 1000 ms.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("500") << "500" << "100" << 1000;
        QTest::newRow("0") << "0" << "1" << 10;
        QTest::newRow("-5") << "-5" << "1" << 10;
        // Cut to a signed 16-bit number, 100000 would become -31072 and end at 1. The limit has to
        // be applied to the full number.
        QTest::newRow("beyond 16 bits") << "100000" << "100" << 1000;
        // 65541 is 65536 + 5, so keeping only the low 16 bits would give a valid 5.
        QTest::newRow("65541 is not 5") << "65541" << "100" << 1000;
        // The reverse case: the low 16 bits of -100000 read as 31072, which would end at 100 in
        // place of 1.
        QTest::newRow("far below") << "-100000" << "1" << 10;
        QTest::newRow("in range") << "7" << "7" << 70;
    }
    void intervalCommitIsClamped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, milliseconds);
        Commit(f->EInterval, typed);
        QCOMPARE(f->EInterval->Text(), shown);
        QCOMPARE(f->Timer1->Interval(), milliseconds);
        // What is saved is the corrected text, unlike the start height, whose saved text stays as
        // typed.
        QCOMPARE(f->SavedText(), shown);
    }

    void timeScaleArrowsStepByTwo_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        // A step adds or takes 2 from the current position and is then cut to the range 1 to 200:
        // 2 down would be 0 and becomes 1, 199 up would be 201 and becomes 200. Odd values stay
        // odd, so 1 up gives 3.
        QTest::newRow("30 up") << "30" << true << 32;
        QTest::newRow("30 down") << "30" << false << 28;
        QTest::newRow("2 down") << "2" << false << 1;
        QTest::newRow("1 down") << "1" << false << 1;
        QTest::newRow("1 up") << "1" << true << 3;
        QTest::newRow("199 up") << "199" << true << 200;
        QTest::newRow("200 up") << "200" << true << 200;
    }
    void timeScaleArrowsStepByTwo()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(int, expected);
        // The start value is committed again for the second pass, so that the click and the arrow
        // key begin from the same position.
        for (bool byKey : {false, true}) {
            Commit(f->ETimeScale, start);
            if (byKey)
                QTest::keyClick(f->ETimeScale, up ? Qt::Key_Up : Qt::Key_Down);
            else
                ClickArrow(f->UDTimeScale, up);
            QCOMPARE(f->UDTimeScale->Position(), expected);
            QCOMPARE(f->ETimeScale->Text(), QString::number(expected));
            QCOMPARE(f->GravityY1->DeltaTime(), double(expected));
        }
    }

    void arrowClickAppliesBeforeTheNextTick()
    {
        ClickArrow(f->UDTimeScale, true);
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("32"));
        QTest::keyClick(f, Qt::Key_P);
        Tick();
        // One tick advances the time by DeltaTime, so the 32 proves that the arrow took effect
        // without Enter.
        QCOMPARE(f->GravityY1->Time(), 32.0);
        ClickArrow(f->UDInterval, false);
        // The interval arrow moves by one step, not two: from 3 to 2, which is 20 ms.
        QCOMPARE(f->Timer1->Interval(), 20);
    }

    void presets_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("timeScale");
        // The interval column is in milliseconds while the edit shows tens of them, so "real" with
        // 1000 must show 100. The keys are cast because the column type is int.
        QTest::newRow("fast") << int(Qt::Key_F) << "BFast" << 10 << 150;
        QTest::newRow("normal") << int(Qt::Key_N) << "BNormal" << 30 << 30;
        QTest::newRow("slow") << int(Qt::Key_S) << "BSlow" << 10 << 1;
        QTest::newRow("real") << int(Qt::Key_R) << "BReal" << 1000 << 1;
    }
    void presets()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(int, interval);
        QFETCH(int, timeScale);
        Commit(f->EHeight, QStringLiteral("3185"));
        QTest::keyClick(f, Qt::Key_P);
        Tick(2);
        // Read from a run under way at half the radius. A preset that restarted the motion or
        // reset the height would change the state compared below.
        const double velocity0 = f->GravityY1->VelocityY0();
        for (bool byKey : {true, false}) {
            Commit(f->EInterval, QStringLiteral("50")); // away from every preset
            if (byKey)
                QTest::keyClick(f, Qt::Key(key));
            else
                QTest::mouseClick(f->findChild<tk::TSpeedButton*>(button), Qt::LeftButton);
            QCOMPARE(f->Timer1->Interval(), interval);
            QCOMPARE(f->GravityY1->DeltaTime(), double(timeScale));
            QCOMPARE(f->EInterval->Text(), QString::number(interval / 10));
            QCOMPARE(f->ETimeScale->Text(), QString::number(timeScale));
            QVERIFY(f->Running());
            QCOMPARE(f->GravityY1->VelocityY0(), velocity0);
            QCOMPARE(f->EHeight->Text(), QStringLiteral("3185"));
        }
    }

    // A preset leaves a spin control that already has its value alone: the
    // text being typed there stays, and leaving the edit still restores the
    // saved text.
    void aPresetLeavesAValueItAlreadyHas_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key R") << true;
        QTest::newRow("button Реально") << false;
    }
    void aPresetLeavesAValueItAlreadyHas()
    {
        QFETCH(bool, byKey);
        // Puts both spin controls at the values of this preset, so that choosing it again in the
        // loop has nothing to change.
        QTest::mouseClick(f->BReal, Qt::LeftButton);
        for (tk::TEdit* edit : {f->ETimeScale, f->EInterval}) {
            testing::ClickInto(edit);
            // Read after the click, because the saved text goes with the edit that has just been
            // entered.
            const QString saved = f->SavedText();
            testing::TypeInto(edit, QStringLiteral("77"));
            if (byKey)
                QTest::keyClick(edit, Qt::Key_R);
            else
                QTest::mouseClick(f->BReal, Qt::LeftButton);
            // 77 was typed but not committed, so the position is still the preset's own and the
            // edit is not rewritten.
            QCOMPARE(edit->Text(), QStringLiteral("77"));
            QCOMPARE(f->SavedText(), saved);
            QCOMPARE(f->Timer1->Interval(), 1000);
            QCOMPARE(f->GravityY1->DeltaTime(), 1.0);
            QTest::keyClick(edit, Qt::Key_Escape);
            // Esc still finds the text from before the typing, so the preset did not touch the
            // saved text either.
            QCOMPARE(edit->Text(), saved);
        }
    }

    void escapeAndLeavingRestoreTheSavedText()
    {
        testing::ClickInto(f->ETimeScale);
        testing::TypeInto(f->ETimeScale, QStringLiteral("77"));
        QTest::keyClick(f->ETimeScale, Qt::Key_Escape);
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("30"));

        testing::TypeInto(f->ETimeScale, QStringLiteral("55"));
        QTest::keyClick(f->ETimeScale, Qt::Key_Tab);
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("30"));
        // The time step shows that 55 was dropped: leaving the edit restores the text and commits
        // nothing.
        QCOMPARE(f->GravityY1->DeltaTime(), 30.0);

        // A committed value stays when the edit is left.
        Commit(f->ETimeScale, QStringLiteral("41"));
        QTest::keyClick(f->ETimeScale, Qt::Key_Tab);
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("41"));
        // So does one an arrow set while the edit was being edited.
        testing::ClickInto(f->ETimeScale);
        ClickArrow(f->UDTimeScale, true);
        QTest::keyClick(f->ETimeScale, Qt::Key_Tab);
        // 41 plus one arrow step of 2. The arrow renews the saved text as well; otherwise leaving
        // the edit would bring back 41.
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("43"));
        QCOMPARE(f->GravityY1->DeltaTime(), 43.0);
    }

    // The focus goes to the context menu and comes back: the edit was never
    // left, so the text typed before stays, to be committed or undone.
    void aContextMenuIsNoLeavingOfTheEdit()
    {
        testing::ClickInto(f->EHeight);
        testing::TypeInto(f->EHeight, QStringLiteral("1234"));
        QWidget* menu = testing::OpenContextMenu(f->EHeight);
        QVERIFY(menu);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("1234"));
        QTest::keyClick(menu, Qt::Key_Escape);
        // Focus returns through the event loop after the menu closes, so this retries for a while
        // instead of checking once.
        QTRY_COMPARE(QApplication::focusWidget(), f->EHeight);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("1234"));
        // Still the text committed before the menu is the one Esc brings back.
        QTest::keyClick(f->EHeight, Qt::Key_Escape);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
    }

    void escapeInTheStartHeightPutsTheSavedTextBack()
    {
        // The saved text is the typed one, not the rounded one the restart shows.
        Commit(f->EHeight, Local("1234.567"));
        QTest::keyClick(f, Qt::Key_P);
        // Moves the body away from its start, so that an Esc which restarted the motion would
        // change the readouts.
        Tick(3);
        const Settings before = Settings::Of(f);
        const QStringList shown = Readouts(f);
        testing::TypeInto(f->EHeight, QStringLiteral("1000"));
        QTest::keyClick(f->EHeight, Qt::Key_Escape);
        QCOMPARE(f->EHeight->Text(), Local("1234.567"));
        // Esc changes the edit's text alone; time, body and captions stay where the three ticks
        // left them.
        QCOMPARE(Readouts(f), shown);
        QVERIFY(Settings::Of(f) == before);
    }

    void startHeightCommits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("labelY");
        QTest::addColumn<QString>("centreSpeed");
        QTest::addColumn<QString>("acceleration");
        QTest::addColumn<QString>("shown");
        // Speed at the centre and acceleration grow in proportion to the start height: half of
        // 6370 gives half of 7900 and of 9.8. For 1500 it is 7900 * 1500 / 6370, about 1860.
        QTest::newRow("surface") << "6370" << "6370" << "7900" << "9.8" << "6370";
        QTest::newRow("half the radius") << "3185" << "3185" << "3950" << "4.9" << "3185";
        QTest::newRow("three decimals") << "1234.567" << "1235" << "1531" << "1.9" << "1234.57";
        QTest::newRow("exponent") << "1.5e3" << "1500" << "1860" << "2.3" << "1500";
        // The edit shows round(MaxY / 1000 * 100) / 100, rounding halves to
        // even. 1234.565 reads as the double 1234.56500000000005457, a little
        // above the half, but * 1000 gives exactly 1234565 m, MaxY gives that
        // back, and / 1000 * 100 comes out as exactly 123456.5: a tie, which
        // goes to the even 123456, so 1234.56 shows, not 1234.57. 1234.575
        // (1234.57500000000004547) ties at 123457.5 and goes up to 123458.
        QTest::newRow("half to even, down") << "1234.565" << "1235" << "1531" << "1.9" << "1234.56";
        QTest::newRow("half to even, up") << "1234.575" << "1235" << "1531" << "1.9" << "1234.58";
    }
    void startHeightCommits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, labelY);
        QFETCH(QString, centreSpeed);
        QFETCH(QString, acceleration);
        QFETCH(QString, shown);
        QTest::keyClick(f, Qt::Key_P);
        // The run is under way before the commit, so the checks below prove that a new height
        // stops it and sets the time back to zero.
        Tick(3);
        Commit(f->EHeight, Local(typed));
        QVERIFY(!f->Running());
        QCOMPARE(f->GravityY1->Time(), 0.0);
        QCOMPARE(f->LabelY->Caption(), labelY);
        QCOMPARE(f->LabelVC->Caption(), centreSpeed);
        QCOMPARE(f->LabelA->Caption(), Local(acceleration));
        QCOMPARE(f->EHeight->Text(), Local(shown));
        // The bar is full for each height in the table, so it shows a share of the start height
        // and not of the Earth's radius.
        QCOMPARE(f->TrackBarY->Position(), 100);
        // The period does not depend on the height.
        QVERIFY(qAbs(2 * M_PI / f->GravityY1->Omega() - 5066.51) < 0.01);
        // The saved text is the typed one: leaving the edit shows it again.
        QTest::keyClick(f->EHeight, Qt::Key_Tab);
        // For "exponent" the edit goes from 1500 back to 1.5e3.
        QCOMPARE(f->EHeight->Text(), Local(typed));
    }

    void startHeightOutOfRangeIsRefusedSilently_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("running");
        // The limits are tried from close by: 0 is already refused, and 6370.001 is just above the
        // largest height, 6370.
        for (const char* typed : {"7000", "0", "-100", "6370.001"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 paused").arg(typed))) << typed << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 running").arg(typed))) << typed << true;
        }
    }
    void startHeightOutOfRangeIsRefusedSilently()
    {
        QFETCH(QString, typed);
        QFETCH(bool, running);
        if (running)
            QTest::keyClick(f, Qt::Key_P);
        Tick(2);
        testing::ClickInto(f->EHeight);
        const Settings before = Settings::Of(f);
        testing::SeenBox box;
        // Set up only to catch a box that should not come; Return would close it, and box.shown
        // would give it away.
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Return));
        testing::TypeInto(f->EHeight, Local(typed));
        QTest::keyClick(f->EHeight, Qt::Key_Return);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QVERIFY(Settings::Of(f) == before);
        // Gives a box opened by a delayed event the time to appear before the test says that none
        // did.
        QTest::qWait(20);
        QVERIFY(!box.shown);
    }

    void maximumWhileRunning()
    {
        Commit(f->EHeight, QStringLiteral("1000"));
        QTest::keyClick(f, Qt::Key_P);
        Tick(7);
        // Editing is under way in another edit when the button is clicked, which matters for the
        // saved text checked below.
        testing::ClickInto(f->ETimeScale);
        QTest::mouseClick(f->BMax, Qt::LeftButton);
        QVERIFY(!f->Running());
        QCOMPARE(f->GravityY1->Time(), 0.0);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("6370"));
        QCOMPARE(f->LabelVC->Caption(), QStringLiteral("7900"));
        QCOMPARE(f->GravityY1->Top(), 14);
        // The time-scale edit keeps its own saved text.
        QTest::keyClick(f->ETimeScale, Qt::Key_Tab);
        // Had the button put its height into the saved text, leaving this edit would show 6370.
        QCOMPARE(f->ETimeScale->Text(), QStringLiteral("30"));
        // And the key M does the same from the edit, typing nothing.
        Commit(f->EHeight, QStringLiteral("2000"));
        QTest::keyClick(f->EHeight, Qt::Key_M);
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("6370"));
    }

    void shortcutLettersTypedIntoAnEditAct()
    {
        testing::ClickInto(f->EInterval);
        QTest::keyClicks(f->EInterval, QStringLiteral("4"));
        QTest::keyClicks(f->EInterval, QStringLiteral("f"));
        // The typed 4 is gone without having been committed: "fast" sets 10 ms, shown as 1.
        QCOMPARE(f->EInterval->Text(), QStringLiteral("1")); // the preset rewrote it
        QCOMPARE(f->GravityY1->DeltaTime(), 150.0);
        QTest::keyClicks(f->EInterval, QStringLiteral("p"));
        QVERIFY(f->Running());
        QCOMPARE(f->EInterval->Text(), QStringLiteral("1"));
    }

    void lettersTypedIntoAnEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("action"); // empty: no shortcut
        QTest::addColumn<QString>("shown");
        // What EInterval, ETimeScale and EHeight show afterwards, from 3, 30
        // and 6370: the presets rewrite the speed edits, and "Максимум" and
        // the restart rewrite the height with the 6370 it already shows.
        struct Letter {
            char letter;
            const char* action;
            const char* shown[3];
        };
        // The three texts stand in the order of edits below, as one index picks both. The last two
        // letters have no action and must arrive in the edit as plain text.
        const Letter letters[] = {
            {'f', "AFast", {"1", "150", "6370"}},   {'n', "ANormal", {"3", "30", "6370"}},
            {'s', "ASlow", {"1", "1", "6370"}},     {'r', "AReal", {"100", "1", "6370"}},
            {'m', "AMax", {"3", "30", "6370"}},     {'p', "APause", {"3", "30", "6370"}},
            {'g', "Action1", {"3", "30", "6370"}},  {'a', "ARestart", {"3", "30", "6370"}},
            {'t', "ATimer", {"3", "30", "6370"}},   {'x', "AExit", {"3", "30", "6370"}},
            {'b', "", {"3b", "30b", "6370b"}},      {'q', "", {"3q", "30q", "6370q"}},
        };
        const char* edits[] = {"EInterval", "ETimeScale", "EHeight"};
        // Twelve letters in three edits make 36 rows.
        for (const Letter& l : letters)
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s %c", edits[i], l.letter)
                    << edits[i] << l.letter << l.action << l.shown[i];
    }
    void lettersTypedIntoAnEdit()
    {
        QFETCH(QString, edit);
        QFETCH(char, letter);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        ActionLog log;
        // Recording has to start before the key is sent, as it replaces the handlers.
        log.Record(f);
        auto* target = f->findChild<tk::TEdit*>(edit);
        testing::ClickInto(target);
        // Moves the cursor to the end and drops any selection, so b makes "3b"; typed over
        // selected text it would leave only "b".
        target->end(false);
        testing::SeenBox box; // X asks whether to exit
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("Cancel")));
        QTest::keyClick(target, letter);
        // Comparing the whole list shows that the one expected action ran, ran once, and that no
        // other ran with it.
        QCOMPARE(log.ran, action.isEmpty() ? QStringList{} : QStringList{action});
        QCOMPARE(target->Text(), shown);
        QCOMPARE(box.shown, action == QLatin1String("AExit"));
        QVERIFY(f->isVisible());
        QCOMPARE(f->focusWidget(), target);
    }

    void badIntegersShowTheErrorBox_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        for (const char* edit : {"EInterval", "ETimeScale"}) {
            // 4294967296 is 2 to the power of 32, which would turn into 0 if cut to 32 bits.
            // "%s%n" must come out in the message as typed, not be taken for formatting. Both
            // decimal separators are tried, since neither makes a whole number.
            for (const char* typed : {"", "abc", "1.5", "1,5", "4294967296", " ", "%s%n"})
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(edit, typed)))
                    << edit << typed;
        }
    }
    void badIntegersShowTheErrorBox()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        auto* target = f->findChild<tk::TEdit*>(edit);
        testing::ClickInto(target);
        const Settings before = Settings::Of(f);
        testing::TypeInto(target, typed);
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(box.shown);
        QCOMPARE(box.caption, QStringLiteral("Земля - колебания тела в гавитационном поле"));
        QCOMPARE(box.text, "'" + typed + "' is not a valid integer value.");
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(Settings::Of(f) == before);
        // The wrong text stays in the edit for the user to correct, while the settings stay as
        // they were.
        QCOMPARE(target->Text(), typed);
        // Esc then puts the saved text back.
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(target->Text(), before.savedText);
    }

    void badHeightsShowTheErrorBox_data()
    {
        QTest::addColumn<QString>("typed");
        // "nan" and "inf" are texts that number parsers may accept, so they need refusing in their
        // own right. 1e400 is beyond the largest double, about 1.8e308.
        for (const char* typed : {"abc", "nan", "inf", "1e400", "12.3.4", "", "5 km"})
            QTest::newRow(typed) << Local(typed);
    }
    void badHeightsShowTheErrorBox()
    {
        QFETCH(QString, typed);
        testing::ClickInto(f->EHeight);
        const Settings before = Settings::Of(f);
        testing::TypeInto(f->EHeight, typed);
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Escape));
        QTest::keyClick(f->EHeight, Qt::Key_Return);
        QVERIFY(box.shown);
        QCOMPARE(box.text, "'" + typed + "' is not a valid floating point value.");
        QVERIFY(Settings::Of(f) == before);
        // The Esc that closed the box must not reach the edit as well, or the saved 6370 would
        // stand here.
        QCOMPARE(f->EHeight->Text(), typed);
        QCOMPARE(f->LabelY->Caption(), QStringLiteral("6370"));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
