// SPDX-License-Identifier: GPL-3.0-or-later
// Bad text committed in each of the three edits, as a user types or pastes
// it: a text that is no number gives the error box with that very text, a
// start height out of range is refused without a word, and either way
// nothing else in the window moves: not the spin values, the timer, the
// time step, the body, the run state, the other edits or the saved text.
#include "earth/form1.h"
#include "ShapeWithScale/gravityy.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/edit.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>


using testing::Local;

namespace {

enum TOutcome { IntegerBox, FloatBox, Refused };

const char* const EditNames[] = {"EInterval", "ETimeScale", "EHeight"};

// Everything a bad commit must leave alone, the committed edit's own text
// aside (that one is checked on its own).
struct WindowState {
    int interval, timeScale, timerInterval;
    double deltaTime, velocity0, time, y;
    int bodyTop;
    bool running, stopwatchOn;
    QStringList otherTexts;
    QString savedText;

    static WindowState Of(TForm1* f, const QString& committed)
    {
        QStringList others;
        for (const char* name : EditNames)
            if (QLatin1String(name) != committed)
                others << f->findChild<tk::TEdit*>(QLatin1String(name))->Text();
        return {f->UDInterval->Position(), f->UDTimeScale->Position(), f->Timer1->Interval(),
                f->GravityY1->DeltaTime(), f->GravityY1->VelocityY0(), f->GravityY1->Time(),
                f->GravityY1->Y(), f->GravityY1->Top(), f->Running(), f->StopwatchOn(),
                others, f->SavedText()};
    }
    bool operator==(const WindowState&) const = default;
};

QString OtherLocalesSeparator()
{
    return tk::DecimalSeparator() == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",");
}

// Size characters: digits only (a number far beyond any range), or digits
// and letters.
QString LongText(bool withLetters, qsizetype size)
{
    const QString cycle = withLetters ? QStringLiteral("0123456789abcdefghij") : QStringLiteral("9876543210");
    return cycle.repeated(size / cycle.size() + 1).left(size);
}

// What an edit keeps of a paste: Qt's limit.
constexpr qsizetype EditLimit = 32767;

// Nobody types thousands of characters: they are pasted, like anything with
// letters (plain letters are the window's shortcuts).
void Enter(tk::TEdit* edit, const QString& text)
{
    if (text.size() < 100) {
        testing::TypeInto(edit, text);
        return;
    }
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QString BoxText(TOutcome outcome, const QString& typed)
{
    const char* kind = outcome == IntegerBox ? "integer" : "floating point";
    return QStringLiteral("'") + typed + QStringLiteral("' is not a valid ") + QLatin1String(kind)
        + QStringLiteral(" value.");
}

} // namespace

Q_DECLARE_METATYPE(TOutcome)

class TestBadInput : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void init()
    {
        StartProgram();
        // Away from the start-up values, so that a reset or a stray commit
        // shows: committed speeds, a lower start, the body mid-swing, paused
        // (a running body would move while the box is open).
        testing::Commit(f->EInterval, QStringLiteral("7"));
        testing::Commit(f->ETimeScale, QStringLiteral("41"));
        testing::Commit(f->EHeight, QStringLiteral("3185"));
        QTest::keyClick(f->Panel1, Qt::Key_P);
        testing::Tick(9);
        QTest::keyClick(f->Panel1, Qt::Key_P);
    }

    void badTextChangesNothingElse_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TOutcome>("outcome");

        const QStringList everyEdit{"", "   ", "abc", "%s%n", "%1%2", LongText(true, 50)};
        for (const char* edit : EditNames) {
            const bool height = QLatin1String(edit) == QLatin1String("EHeight");
            const TOutcome box = height ? FloatBox : IntegerBox;
            auto row = [&](const QString& label, const QString& typed, TOutcome outcome) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(edit), label)))
                    << QString::fromLatin1(edit) << typed << outcome;
            };
            for (const QString& typed : everyEdit)
                row(typed.size() > 20 ? QStringLiteral("%1 chars, %2").arg(typed.size()).arg(typed.left(3))
                                      : "'" + typed + "'",
                    typed, box);
            if (height) {
                for (const char* typed : {"1e400", "-1e400"})
                    row(QLatin1String(typed), QLatin1String(typed), FloatBox);
                row(QStringLiteral("other separator"), QStringLiteral("3185") + OtherLocalesSeparator() + "5",
                    FloatBox);
                for (const char* typed : {"7000", "0", "-0", "-100"})
                    row(QLatin1String(typed), QLatin1String(typed), Refused);
            } else {
                // Leading blanks are allowed, trailing ones are not.
                for (const char* typed : {"2147483648", "-2147483649", "99999999999999999999", "5 "})
                    row("'" + QLatin1String(typed) + "'", QLatin1String(typed), IntegerBox);
            }
        }
    }
    void badTextChangesNothingElse()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(TOutcome, outcome);
        auto* target = f->findChild<tk::TEdit*>(edit);
        testing::ClickInto(target);
        const QString committed = target->Text();
        const WindowState before = WindowState::Of(f, edit);
        QCOMPARE(before.savedText, committed);

        Enter(target, typed);
        QCOMPARE(target->Text(), typed);
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        QTest::keyClick(target, Qt::Key_Return);

        QVERIFY(testing::NoModalOpen());
        QCOMPARE(box.shown, outcome != Refused);
        if (outcome == Refused) {
            QCOMPARE(target->Text(), committed);
        } else {
            QCOMPARE(box.caption, QStringLiteral("Земля - колебания тела в гавитационном поле"));
            QCOMPARE(box.icon, int(QMessageBox::Critical));
            QCOMPARE(box.text, BoxText(outcome, typed));
            // The typed text stays until the edit is left.
            QCOMPARE(target->Text(), typed);
        }
        QVERIFY(WindowState::Of(f, edit) == before);

        // Leaving puts the committed text back; the next control, when it is
        // an edit, takes its own text as the saved one. The box took the
        // activation with it: the user clicks the window's title first.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(target, Qt::Key_Tab);
        QCOMPARE(target->Text(), committed);
        WindowState after = WindowState::Of(f, edit);
        after.savedText = before.savedText;
        QVERIFY(after == before);
    }

    // A paste of any size: the edit keeps the first 32767 characters, and the
    // error box quotes what the edit holds, elided in its middle to fit on
    // the screen with both its ends, so that nothing is done with more.
    void longPastesAreCutAtTheLimit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<qsizetype>("pasted");
        QTest::addColumn<bool>("withLetters");
        const qsizetype megabyte = 1 << 20;
        for (const char* edit : EditNames)
            for (qsizetype size : {EditLimit, EditLimit + 1, megabyte, 16 * megabyte, 40 * megabyte})
                QTest::addRow("%s, %lld characters", edit, qlonglong(size))
                    << QString::fromLatin1(edit) << size << (size % 2 == 0);
    }
    void longPastesAreCutAtTheLimit()
    {
        QFETCH(QString, edit);
        QFETCH(qsizetype, pasted);
        QFETCH(bool, withLetters);
        auto* target = f->findChild<tk::TEdit*>(edit);
        testing::ClickInto(target);
        const WindowState before = WindowState::Of(f, edit);
        const QString kept = [&] {
            const QString text = LongText(withLetters, pasted);
            Enter(target, text);
            QApplication::clipboard()->clear();
            return text.left(EditLimit);
        }();
        QCOMPARE(target->Text(), kept);

        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(box.shown);
        const QString whole = BoxText(edit == QLatin1String("EHeight") ? FloatBox : IntegerBox, kept);
        const qsizetype ellipsis = box.text.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 10, qPrintable(box.text.left(80)));
        QVERIFY(whole.startsWith(box.text.left(ellipsis)));
        const QString end = box.text.mid(ellipsis + 1);
        QVERIFY(end.contains(QStringLiteral("' is not a valid ")));
        QVERIFY(whole.endsWith(end));
        QVERIFY2(box.screen.contains(box.place), qPrintable(QStringLiteral("%1 wide").arg(box.place.width())));
        QCOMPARE(target->Text(), kept);
        QVERIFY(WindowState::Of(f, edit) == before);
    }

    // The edit shows a taken start height with two decimals, or with two
    // significant digits where two decimals would read 0; either way a text
    // that is taken again, never one that would be refused.
    void smallStartHeightsShowWhatWasTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << "12.3456" << "12.35";
        QTest::newRow("0.006 km") << "0.006" << "0.01";
        QTest::newRow("0.005 km, which two decimals make 0") << "0.005" << "0.005";
        QTest::newRow("0.001234 km") << "0.001234" << "0.0012";
        QTest::newRow("1e-300 km") << "1e-300" << "1E-300";
        QTest::newRow("1e-318 km") << "1e-318" << "1E-318";
    }
    void smallStartHeightsShowWhatWasTaken()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        testing::Commit(f->EHeight, Local(typed));
        QCOMPARE(f->EHeight->Text(), Local(shown));
        const double taken = f->GravityY1->VelocityY0();
        QVERIFY(taken > 0);
        // The shown text committed as it stands is the same height, rounded.
        QTest::keyClick(f->EHeight, Qt::Key_Return);
        QCOMPARE(f->EHeight->Text(), Local(shown));
        QVERIFY(f->GravityY1->VelocityY0() > 0);
        if (typed == shown)
            QCOMPARE(f->GravityY1->VelocityY0(), taken);
    }

    // Down to where heights are refused, every height the edit takes shows a
    // text it takes again.
    void noShownHeightIsRefused()
    {
        int taken = 0;
        for (double height = 1e-322; height < 1e-316; height *= 1.05) {
            testing::Commit(f->EHeight, QStringLiteral("3185"));
            const double before = f->GravityY1->VelocityY0();
            const QString typed = tk::FloatToStr(height);
            testing::Commit(f->EHeight, typed);
            if (f->GravityY1->VelocityY0() == before)
                continue; // refused
            ++taken;
            const QString shown = f->EHeight->Text();
            QTest::keyClick(f->EHeight, Qt::Key_Return);
            QVERIFY2(f->EHeight->Text() == shown && f->GravityY1->VelocityY0() > 0,
                     qPrintable(typed + " shown as " + shown));
        }
        QVERIFY(taken > 10);
    }

    // Start heights so small that the motion's amplitudes underflow: the
    // acceleration amplitude of 1e-321 km is below the smallest double.
    // Such a height is refused like one not above 0; a tiny one that can be
    // computed is taken. Either way no tick raises an error afterwards.
    void tinyStartHeights_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("1e-321") << "1e-321" << false;
        QTest::newRow("5e-324") << "5e-324" << false;
        QTest::newRow("1e-318") << "1e-318" << true;
        QTest::newRow("1e-300") << "1e-300" << true;
    }
    void tinyStartHeights()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        testing::ClickInto(f->EHeight);
        const QString committed = f->EHeight->Text();
        const WindowState before = WindowState::Of(f, QStringLiteral("EHeight"));
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        testing::Commit(f->EHeight, Local(typed));
        QVERIFY2(!box.shown, qPrintable(box.text));
        if (taken) {
            QVERIFY(f->GravityY1->VelocityY0() > 0);
            QVERIFY(f->GravityY1->VelocityY0() < 1e-290);
        } else {
            QCOMPARE(f->EHeight->Text(), committed);
            QVERIFY(WindowState::Of(f, QStringLiteral("EHeight")) == before);
        }
        QTest::keyClick(f->Panel1, Qt::Key_P);
        QVERIFY(f->Running());
        // The ticks go through the timer's guard: a fault would show in a box.
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        testing::Tick(200);
        QVERIFY2(!box.shown, qPrintable(box.text));
    }

    // With the fall through both planets shown, every start height the
    // window takes is computed at once into a short table, from the surface
    // down to the smallest: there the layered Earth's crossing is the
    // centre's harmonic one, 1430.07 s (it used to never end at 1e-318 km,
    // and come out 23,15 min at 1e-317 km).
    void tinyStartHeightsOnTheFallPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("transitMinutes");
        QTest::newRow("1e-318, about the smallest taken") << "1e-318" << 23.8344;
        QTest::newRow("1e-317") << "1e-317" << 23.8344;
        QTest::newRow("1e-300") << "1e-300" << 23.8344;
        QTest::newRow("1e-6, a millimetre") << "1e-6" << 23.8344;
        QTest::newRow("6370, the surface") << "6370" << 38.3567;
    }
    void tinyStartHeightsOnTheFallPage()
    {
        QFETCH(QString, typed);
        QFETCH(double, transitMinutes);
        QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
        QVERIFY(Form2->FallPage->Built());

        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        testing::Commit(f->EHeight, Local(typed));
        QVERIFY2(!box.shown, qPrintable(box.text));
        const TFallPair* falls = Form2->FallPage->Falls();
        QVERIFY(falls->StartHeight > 0);
        QVERIFY(falls->Layered.TableSize() <= 500);
        QVERIFY(std::fabs(falls->Layered.TransitTime() / 60 - transitMinutes) < 1e-4);
        QTest::keyClick(f->Panel1, Qt::Key_P);
        testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
        testing::Tick(200);
        QVERIFY2(!box.shown, qPrintable(box.text));
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
