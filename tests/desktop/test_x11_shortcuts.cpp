// SPDX-License-Identifier: GPL-3.0-or-later
// The letter shortcuts with real X key events under the Russian keyboard
// layout: the key that is P in the Latin group is the shortcut P in the
// Cyrillic group too, acts before the focused control and types nothing.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QTest>

namespace {

// Which actions ran; their own handlers are set aside, so that any key can be
// pressed without its consequences.
struct ActionLog {
    QStringList ran;

    void Record(TForm1* form)
    {
        for (tk::TAction* action : form->ActionList1->Actions())
            action->OnExecute = [this, action](QObject*) { ran << action->objectName(); };
    }
};

enum class Place { MainWindow, StartHeight, InformationWindow };

} // namespace

Q_DECLARE_METATYPE(Place)

class TestX11Shortcuts : public testing::ProgramTest {
    Q_OBJECT

    // Puts the keyboard focus where the user would, with real clicks.
    void FocusOn(Place place)
    {
        switch (place) {
        case Place::MainWindow:
            QVERIFY(f->Panel1->hasFocus());
            break;
        case Place::StartHeight:
            QVERIFY(testing::XClick(f->EHeight));
            QTRY_VERIFY(f->EHeight->hasFocus());
            // A click where the last test clicked may count as a double
            // click and select the text.
            QVERIFY(testing::XKey(QStringLiteral("End")));
            break;
        case Place::InformationWindow:
            QVERIFY(testing::XClick(f->Button1));
            QTRY_VERIFY(Form2->isActiveWindow());
            break;
        }
    }

private slots:
    void initTestCase()
    {
        // The server starts in the Latin group; the Russian one is locked for
        // every test but the last.
        QVERIFY(testing::XNextGroup());
    }

    void theCyrillicGroupIsActive()
    {
        FocusOn(Place::StartHeight);
        // The key right of L types "ж" in the Russian group, ";" in the Latin.
        QVERIFY(testing::XKey(QStringLiteral("Cyrillic_zhe")));
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6370ж"));
    }

    void eachShortcutKeyActsInTheCyrillicGroup_data()
    {
        QTest::addColumn<QString>("keysym");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Place>("place");
        // What the Latin letter keys type in the Russian layout.
        const std::pair<const char*, const char*> keys[] = {
            {"Cyrillic_ze", "APause"},  {"Cyrillic_ie", "ATimer"}, {"Cyrillic_pe", "Action1"},
            {"Cyrillic_che", "AExit"},  {"Cyrillic_ef", "ARestart"}, {"Cyrillic_a", "AFast"},
            {"Cyrillic_te", "ANormal"}, {"Cyrillic_yeru", "ASlow"}, {"Cyrillic_ka", "AReal"},
            {"Cyrillic_softsign", "AMax"},
        };
        const std::pair<const char*, Place> places[] = {{"main window", Place::MainWindow},
                                                        {"start height", Place::StartHeight},
                                                        {"information window", Place::InformationWindow}};
        for (const auto& [placeName, place] : places)
            for (const auto& [keysym, action] : keys)
                QTest::addRow("%s in the %s", keysym, placeName) << keysym << action << place;
    }
    void eachShortcutKeyActsInTheCyrillicGroup()
    {
        QFETCH(QString, keysym);
        QFETCH(QString, action);
        QFETCH(Place, place);
        ActionLog log;
        log.Record(f);
        FocusOn(place);
        QVERIFY(testing::XKey(keysym));
        QTRY_COMPARE(log.ran, QStringList{action});
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
    }

    void pStartsAndPausesTheRealProgram()
    {
        FocusOn(Place::StartHeight);
        QVERIFY(testing::XKey(QStringLiteral("Cyrillic_ze")));
        QTRY_VERIFY(f->Running());
        QVERIFY(testing::XKey(QStringLiteral("Cyrillic_ze")));
        QTRY_VERIFY(!f->Running());
        QCOMPARE(f->EHeight->Text(), QStringLiteral("6370"));
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
    }

    void shiftTypesTheCapitalAndRunsNothing()
    {
        ActionLog log;
        log.Record(f);
        FocusOn(Place::StartHeight);
        QVERIFY(testing::XKey(QStringLiteral("shift+Cyrillic_ze")));
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6370З"));
        QCOMPARE(log.ran, QStringList{});
    }

    void ctrlRunsNothing()
    {
        ActionLog log;
        log.Record(f);
        FocusOn(Place::StartHeight);
        QVERIFY(testing::XKey(QStringLiteral("ctrl+Cyrillic_ze")));
        QVERIFY(testing::XKey(QStringLiteral("Cyrillic_zhe")));
        // The second key shows that the first has been handled.
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6370ж"));
        QCOMPARE(log.ran, QStringList{});
    }

    void editingKeysStillEdit()
    {
        ActionLog log;
        log.Record(f);
        FocusOn(Place::StartHeight);
        QVERIFY(testing::XKey(QStringLiteral("BackSpace")));
        QVERIFY(testing::XKey(QStringLiteral("Left")));
        QVERIFY(testing::XKey(QStringLiteral("1")));
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6317"));
        QVERIFY(testing::XKey(QStringLiteral("ctrl+a")));
        QVERIFY(testing::XKey(QStringLiteral("Delete")));
        QTRY_COMPARE(f->EHeight->Text(), QString());
        QCOMPARE(log.ran, QStringList{});
    }

    void theLatinGroupActsAsBefore()
    {
        QVERIFY(testing::XNextGroup());
        ActionLog log;
        log.Record(f);
        FocusOn(Place::StartHeight);
        QVERIFY(testing::XKey(QStringLiteral("p")));
        QVERIFY(testing::XKey(QStringLiteral("semicolon")));
        QTRY_COMPARE(f->EHeight->Text(), QStringLiteral("6370;"));
        QCOMPARE(log.ran, QStringList{"APause"});
    }
};

QTEST_MAIN(TestX11Shortcuts)
#include "test_x11_shortcuts.moc"
