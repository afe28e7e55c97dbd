// SPDX-License-Identifier: GPL-3.0-or-later
// The news a screen reader gets, as the platform's bridge would get it: the
// readouts and bars that follow the ticks tell of it at a pace, and tell
// what they show once they rest; a renamed button tells its new name once;
// each command is announced, the focus staying where it was. Qt hands news
// over only while a reader listens, which on the offscreen platform none
// does, so the pace is given the news the controls send (tk::pace::Take)
// and hands it on to this test's listener.

#include "support/program.h"

#include "earth/form1.h"
#include "toolkit/accessibility.h"
#include "toolkit/accessible_pace.h"
#include "toolkit/announcement.h"
#include "toolkit/label.h"
#include "toolkit/speedbutton.h"
#include "toolkit/trackbar.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// One piece of news as the bridge would send it: read when it is sent.
struct TNews {
    QPointer<QObject> Source;
    QAccessible::Event Type;
    QString Name;
    QString Text; // a text's whole text, a value's value
    QAccessible::Role Role;
    qint64 At; // ms, when it was sent
};

QList<TNews> Heard;
QElapsedTimer Clock;

// The pace's output in this test.
void Hear(QAccessibleEvent* Event)
{
    QAccessibleInterface* accessible = Event->accessibleInterface();
    if (!accessible)
        return;
    QString text;
    if (QAccessibleTextInterface* texts = accessible->textInterface())
        text = texts->text(0, texts->characterCount());
    if (Event->type() == QAccessible::ValueChanged)
        text = static_cast<QAccessibleValueChangeEvent*>(Event)->value().toString();
    Heard.append({Event->object(), Event->type(), accessible->text(QAccessible::Name), text, accessible->role(),
                  Clock.elapsed()});
}

QList<TNews> HeardFrom(const QObject* Source, QAccessible::Event Type)
{
    QList<TNews> found;
    for (const TNews& news : Heard)
        if (news.Source == Source && news.Type == Type)
            found.append(news);
    return found;
}

// A readout and a bar that follow the ticks, as the main window's do, with
// the news each change of theirs sends.
struct TReadouts {
    QWidget Window;
    tk::TLabel* Readout = new tk::TLabel(&Window);
    tk::TTrackBar* Bar = new tk::TTrackBar(&Window);

    void Tick(int Step)
    {
        const QString before = Readout->Caption();
        Readout->SetCaption(QString::number(Step));
        QAccessibleTextUpdateEvent text(Readout, 0, before, Readout->Caption());
        tk::pace::Take(&text);
        Bar->SetPosition(Step % 10);
        QAccessibleValueChangeEvent value(Bar, Bar->Position());
        tk::pace::Take(&value);
    }
};

// What the window's announcement says now.
QString Announced(QWidget* Window)
{
    auto* announcement = Window->findChild<tk::TAnnouncement*>();
    return announcement ? announcement->accessibleName() : QString();
}

} // namespace

class TestAccessibleNews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tk::InstallAccessibility();
        tk::pace::SetOutput(Hear);
        Clock.start();
    }
    void cleanupTestCase() { tk::pace::SetOutput(nullptr); }
    void init() { Heard.clear(); }

    void ticksAreToldAtAPace();
    void restingReadoutsTellWhatTheyShow();
    void aRenamedButtonTellsItsWholeNewNameOnce();
    void theFocusedControlIsToldAtOnce();
    void commandsAreAnnounced_data();
    void commandsAreAnnounced();
    void announcingLeavesTheFocusAndTheScreen();
    void aBurstOfCommandsSendsHeldNewsAtAPace();
    void noControlIsHeardMoreThanAFewTimesASecond();
    void anEnteredStartHeightIsAnnounced_data();
    void anEnteredStartHeightIsAnnounced();
};

// A hundred ticks in a row: the readout and the bar tell of the first
// change at once and hold the rest, which go out in turn, a few a second.
void TestAccessibleNews::ticksAreToldAtAPace()
{
    TReadouts readouts;
    for (int step = 1; step <= 100; ++step)
        readouts.Tick(step);
    QCOMPARE(HeardFrom(readouts.Readout, QAccessible::TextUpdated).size(), 1);
    QCOMPARE(HeardFrom(readouts.Bar, QAccessible::ValueChanged).size(), 1);
    // Held news goes out in its turn while the ticks go on.
    for (int step = 101; HeardFrom(readouts.Readout, QAccessible::TextUpdated).size() < 2; ++step) {
        QVERIFY(step < 1000);
        readouts.Tick(step);
        QTest::qWait(20);
    }
    const QString told = HeardFrom(readouts.Readout, QAccessible::TextUpdated).last().Text;
    QCOMPARE(told, readouts.Readout->Caption());
}

// Once the ticks stop, the last news of each is what it shows.
void TestAccessibleNews::restingReadoutsTellWhatTheyShow()
{
    TReadouts readouts;
    for (int step = 1; step <= 57; ++step)
        readouts.Tick(step);
    QTRY_COMPARE_WITH_TIMEOUT(HeardFrom(readouts.Readout, QAccessible::TextUpdated).last().Text,
                              QStringLiteral("57"), 3 * tk::pace::RestMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeardFrom(readouts.Bar, QAccessible::ValueChanged).last().Text, QStringLiteral("7"),
                              3 * tk::pace::RestMs);
}

// P changes a speed button's caption, then its spoken name; Qt tells of the
// first change while the name still reads "Старт (P)". One piece of news
// goes out, with the whole new name.
void TestAccessibleNews::aRenamedButtonTellsItsWholeNewNameOnce()
{
    QWidget window;
    auto* button = new tk::TSpeedButton(&window);
    button->SetKeyName(QStringLiteral("P"));
    button->SetCaption(QStringLiteral("Старт"));
    QCoreApplication::processEvents();
    Heard.clear();
    button->setText(QStringLiteral("Пауза"));
    QAccessibleEvent captionNews(button, QAccessible::NameChanged);
    tk::pace::Take(&captionNews);
    button->SetCaption(QStringLiteral("Пауза"));
    QAccessibleEvent nameNews(button, QAccessible::NameChanged);
    tk::pace::Take(&nameNews);
    QTRY_VERIFY(!HeardFrom(button, QAccessible::NameChanged).isEmpty());
    QCoreApplication::processEvents();
    const QList<TNews> renames = HeardFrom(button, QAccessible::NameChanged);
    QCOMPARE(renames.size(), 1);
    QCOMPARE(renames.first().Name, QStringLiteral("Пауза (P)"));
}

// What a reader is reading, the control with the focus, is never held:
// each arrow in a spin edit is heard.
void TestAccessibleNews::theFocusedControlIsToldAtOnce()
{
    testing::Program program;
    TForm1* form = program.Main();
    testing::ClickInto(form->EInterval);
    Heard.clear();
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(form->EInterval, Qt::Key_Up);
        QAccessibleValueChangeEvent value(form->EInterval, form->UDInterval->Position());
        tk::pace::Take(&value);
    }
    QCOMPARE(HeardFrom(form->EInterval, QAccessible::ValueChanged).size(), 5);
}

void TestAccessibleNews::commandsAreAnnounced_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("said");
    const auto row = [](const char* keys, const char* said) {
        QTest::addRow("%s", keys) << QString::fromLatin1(keys) << QString::fromUtf8(said);
    };
    row("P", "Старт");
    row("PP", "Пауза");
    row("G", "Старт");
    row("PA", "Заново, 6370 км");
    row("T", "Таймер запущен");
    row("F", "Быстро: 10 мс, 150 с");
    row("N", "Нормально: 30 мс, 30 с");
    row("S", "Медлено: 10 мс, 1 с");
    row("R", "Реально: 1000 мс, 1 с");
    row("M", "Максимум, 6370 км");
}

// Each command's letter, typed with the focus on the picture panel, leaves
// the news of what it did, shown anew as a notification.
void TestAccessibleNews::commandsAreAnnounced()
{
    QFETCH(QString, keys);
    QFETCH(QString, said);

    testing::Program program;
    TForm1* form = program.Main();
    for (QChar key : keys)
        QTest::keyClick(form->Panel1, key.toLatin1());
    QCOMPARE(Announced(form), said);
    auto* announcement = form->findChild<tk::TAnnouncement*>();
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
    QVERIFY(announcement->isVisible());
}

// With the focus in an edit being typed in, the command's news comes and
// the focus and the typed text stay; the announcement takes no room.
void TestAccessibleNews::announcingLeavesTheFocusAndTheScreen()
{
    testing::Program program;
    TForm1* form = program.Main();
    testing::ClickInto(form->EHeight);
    QTest::keyClicks(form->EHeight, QStringLiteral("12"));
    QTest::keyClick(form->EHeight, Qt::Key_P);
    QCOMPARE(Announced(form), QStringLiteral("Старт"));
    QCOMPARE(QApplication::focusWidget(), form->EHeight);
    QCOMPARE(form->EHeight->Text(), QStringLiteral("12"));
    auto* announcement = form->findChild<tk::TAnnouncement*>();
    QVERIFY(announcement->geometry().isEmpty());
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
}


// A command sends the held news, so that a reader hears what it changed; a
// burst of commands (a key held down) sends it once a turn at most, and what
// is shown after the last command still goes out.
void TestAccessibleNews::aBurstOfCommandsSendsHeldNewsAtAPace()
{
    TReadouts readouts;
    readouts.Tick(1);
    Heard.clear();
    for (int press = 2; press <= 31; ++press) {
        readouts.Tick(press);
        tk::Announce(&readouts.Window, QStringLiteral("Быстро"));
    }
    QVERIFY(HeardFrom(readouts.Readout, QAccessible::TextUpdated).size() <= 1);
    QTRY_VERIFY(!HeardFrom(readouts.Readout, QAccessible::TextUpdated).isEmpty());
    QTRY_COMPARE(HeardFrom(readouts.Readout, QAccessible::TextUpdated).last().Text, QStringLiteral("31"));
    QVERIFY(HeardFrom(readouts.Readout, QAccessible::TextUpdated).size() <= 2);
}

// A reader keeps up with a few pieces of news a second from a control. The
// readouts tick on, a command comes with every tick (a key held down), they
// rest and start again: in no second is either heard more than that, and
// each still tells of its changes and, at rest, what it shows.
void TestAccessibleNews::noControlIsHeardMoreThanAFewTimesASecond()
{
    constexpr int AFewASecond = 4;
    TReadouts readouts;
    const auto run = [&](int Ms, bool Commands) {
        QElapsedTimer running;
        running.start();
        for (int step = 0; running.elapsed() < Ms; ++step) {
            readouts.Tick(step);
            if (Commands)
                tk::Announce(&readouts.Window, QStringLiteral("Быстро"));
            QTest::qWait(15);
        }
    };
    run(500, false);
    run(1500, true);
    QTest::qWait(tk::pace::RestMs + 100);
    run(1000, true);
    QTRY_COMPARE_WITH_TIMEOUT(HeardFrom(readouts.Readout, QAccessible::TextUpdated).last().Text,
                              readouts.Readout->Caption(), 3 * tk::pace::RestMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeardFrom(readouts.Bar, QAccessible::ValueChanged).last().Text,
                              QString::number(readouts.Bar->Position()), 3 * tk::pace::RestMs);
    for (const QObject* control : {static_cast<QObject*>(readouts.Readout), static_cast<QObject*>(readouts.Bar)}) {
        QList<qint64> times;
        for (const TNews& news : Heard)
            if (news.Source == control)
                times.append(news.At);
        QVERIFY2(times.size() >= 6, qPrintable(QString::number(times.size())));
        // A few milliseconds for the two clocks' readings.
        for (qsizetype i = AFewASecond; i < times.size(); ++i)
            QVERIFY2(times[i] - times[i - AFewASecond] >= 995,
                     qPrintable(QStringLiteral("%1 pieces of news from %2 ms to %3 ms")
                                    .arg(AFewASecond + 1)
                                    .arg(times[i - AFewASecond])
                                    .arg(times[i])));
    }
}

void TestAccessibleNews::anEnteredStartHeightIsAnnounced_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("taken") << "5000" << QStringLiteral("Заново, 5000 км");
    QTest::newRow("the same again") << "6370" << QStringLiteral("Заново, 6370 км");
    QTest::newRow("refused: not above 0") << "0" << QString();
    QTest::newRow("refused: beyond the surface") << "7000" << QString();
}

// Enter in the start height's edit restarts the motion, which the focused
// edit alone would not tell; a refused height only comes back into the edit.
void TestAccessibleNews::anEnteredStartHeightIsAnnounced()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    testing::Program program;
    TForm1* form = program.Main();
    QTest::keyClick(form->Panel1, Qt::Key_P);
    testing::Commit(form->EHeight, typed);
    QCOMPARE(Announced(form), said.isEmpty() ? QStringLiteral("Старт") : said);
    QCOMPARE(QApplication::focusWidget(), form->EHeight);
}

QTEST_MAIN(TestAccessibleNews)
#include "test_accessible_news.moc"
