// SPDX-License-Identifier: GPL-3.0-or-later
// The letter shortcuts on a bare X server, as in a kiosk: no window manager,
// the keyboard focus following the pointer, so that no window of the program
// is ever made active. With the pointer over a window and no click, a letter
// still acts, at start-up and after a box, in both keyboard groups; it does
// nothing while a box is up, and a disabled action's key reaches the control.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/modal.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

// Which actions ran; the handlers but the exit's are set aside, so that the
// keys can be pressed without their consequences.
struct ActionLog {
    QStringList ran;

    void Record(TForm1* form)
    {
        for (tk::TAction* action : form->ActionList1->Actions())
            if (action != form->AExit)
                action->OnExecute = [this, action](QObject*) { ran << action->objectName(); };
    }
};

// Moves the pointer over the middle of the widget, without a click.
bool XPointAt(const QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return testing::Xdo({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
}

} // namespace

class TestX11BareShortcuts : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::Program> program;
    TForm1* f = nullptr;
    ActionLog log;

    // Shown as the program shows it, without the tests' activation.
    void Start()
    {
        program = std::make_unique<testing::Program>(testing::Program::InfoWindowDeferred);
        f = program->Main();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_VERIFY(Form2 != nullptr);
        log.ran.clear();
        log.Record(f);
    }

    // Opens the exit question with X and answers it with Esc, typed with the
    // pointer over the box, as a user without a window manager would; a
    // letter typed into the main window under the box first does nothing.
    void OpenAndCancelTheExitQuestion()
    {
        const QStringList ranBefore = log.ran;
        testing::SeenBox seen;
        bool typed = false;
        testing::AnswerNextBox(seen, [&](QMessageBox* box) {
            typed = QTest::qWaitForWindowExposed(box) && XPointAt(f->Label10)
                && testing::XKey(QStringLiteral("n")) && XPointAt(box)
                && testing::XKey(QStringLiteral("Escape"));
        });
        QVERIFY(XPointAt(f));
        QVERIFY(testing::XKey(QStringLiteral("x")));
        QTRY_VERIFY(seen.shown);
        QVERIFY(typed);
        QTRY_VERIFY(testing::NoModalOpen());
        QVERIFY(f->isVisible());
        QCOMPARE(log.ran, ranBefore);
    }

private slots:
    void init() { Start(); }
    void cleanup()
    {
        f = nullptr;
        program.reset();
    }

    void noWindowIsActive()
    {
        // What the other tests stand on: the server gives the program no
        // active window.
        QVERIFY(XPointAt(f));
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

    void aLetterActsAtStartUp_data()
    {
        QTest::addColumn<bool>("cyrillic");
        QTest::addColumn<QString>("keysym");
        QTest::addColumn<QString>("action");
        QTest::newRow("P in the Latin group") << false << "p" << "APause";
        QTest::newRow("P in the Cyrillic group") << true << "Cyrillic_ze" << "APause";
        QTest::newRow("M in the Latin group") << false << "m" << "AMax";
        QTest::newRow("M in the Cyrillic group") << true << "Cyrillic_softsign" << "AMax";
    }
    void aLetterActsAtStartUp()
    {
        QFETCH(bool, cyrillic);
        QFETCH(QString, keysym);
        QFETCH(QString, action);
        if (cyrillic)
            QVERIFY(testing::XNextGroup());
        QVERIFY(XPointAt(f->Label10));
        QVERIFY(testing::XKey(keysym));
        if (cyrillic)
            QVERIFY(testing::XNextGroup());
        QTRY_COMPARE(log.ran, QStringList{action});
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
    }

    void aLetterActsInTheInformationWindow()
    {
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QVERIFY(XPointAt(Form2));
        QVERIFY(testing::XKey(QStringLiteral("t")));
        QTRY_COMPARE(log.ran, QStringList{"ATimer"});
    }

    void aLetterActsAfterABox()
    {
        OpenAndCancelTheExitQuestion();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(XPointAt(f->Label10));
        QVERIFY(testing::XKey(QStringLiteral("p")));
        QTRY_COMPARE(log.ran, QStringList{"APause"});
        OpenAndCancelTheExitQuestion();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(XPointAt(f->Label10));
        QVERIFY(testing::XKey(QStringLiteral("a")));
        QTRY_COMPARE(log.ran, (QStringList{"APause", "ARestart"}));
    }

    void aDisabledActionsKeyReachesTheControl()
    {
        f->EHeight->setFocus();
        f->APause->SetEnabled(false);
        QVERIFY(XPointAt(f->Label10));
        QVERIFY(testing::XKey(QStringLiteral("End")));
        QVERIFY(testing::XKey(QStringLiteral("p")));
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6370p"));
        QCOMPARE(log.ran, QStringList{});
    }
};

QTEST_MAIN(TestX11BareShortcuts)
#include "test_x11_bare_shortcuts.moc"
