// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind student hears beyond the controls themselves: F2 says where
// the ball is, in words, in either window; the moments that matter come as
// notices while it moves, no more than one a second; the chord angle is
// heard with its times; Escape closes the information window; a text box
// without the focus tells nothing of its caret.

#include "support/program.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "toolkit/accessibility.h"
#include "toolkit/accessible_pace.h"
#include "toolkit/announcement.h"
#include "toolkit/image.h"
#include "toolkit/notice.h"
#include "toolkit/numbers.h"
#include "toolkit/richedit.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

QString Announced(QWidget* Window)
{
    auto* announcement = Window->findChild<tk::TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    return announcement ? announcement->accessibleName() : QString();
}

// Every notice and announcement a window shows, with when it showed.
struct TSaid : QObject {
    QElapsedTimer Clock;
    QList<std::pair<qint64, QString>> Heard;

    explicit TSaid(QWidget* Window)
    {
        Clock.start();
        tk::Announce(Window, QString()); // made now, to be watched
        Window->findChild<tk::TAnnouncement*>()->installEventFilter(this);
        Heard.clear();
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            Heard.append({Clock.elapsed(), static_cast<QWidget*>(Watched)->accessibleName()});
        return false;
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& [at, text] : Heard)
            texts << text;
        return texts;
    }

    // The shortest time between two of them, ms.
    qint64 ShortestGap() const
    {
        qint64 gap = 1'000'000;
        for (int i = 1; i < Heard.size(); ++i)
            gap = std::min(gap, Heard[i].first - Heard[i - 1].first);
        return gap;
    }
};

// A readout's number as the program shows it, as a double.
double Number(const tk::TLabel* Readout)
{
    return Readout->Caption().replace(tk::DecimalSeparator(), QLatin1Char('.')).toDouble();
}

// A spoken number ("4 687", "9,8") as a double.
double SpokenValue(QString Text)
{
    return Text.remove(QLatin1Char(' ')).replace(tk::DecimalSeparator(), QLatin1Char('.')).toDouble();
}

// News the pace hands on while a reader listens, by kind and source.
QList<std::pair<QAccessible::Event, QPointer<QObject>>> Events;
void Hear(QAccessibleEvent* Event)
{
    Events.append({Event->type(), Event->object()});
}

} // namespace

class TestSpokenState : public QObject {
    Q_OBJECT

private slots:
    void f2SaysTheStateInWords_data();
    void f2SaysTheStateInWords();
    void f2InTheInformationWindowAddsTheBalls_data();
    void f2InTheInformationWindowAddsTheBalls();
    void theCentreAndTheTurnsAreNoticed();
    void atFastOnlyArrivalsAreNoticed();
    void theChordAngleIsHeardWithItsTimes();
    void aRefusedAngleIsTold_data();
    void aRefusedAngleIsTold();
    void escapeClosesTheInformationWindow();
    void aWindowShownAgainTellsNoOldNews();
    void anUnfocusedTextBoxTellsNoCaret();
    void graphsAreDescribedWithTheirNumbers();
};

void TestSpokenState::f2SaysTheStateInWords_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("running");
    QTest::newRow("at the start") << 0 << false;
    QTest::newRow("falling, paused") << 40 << false;
    QTest::newRow("past the centre, running") << 100 << true;
    QTest::newRow("back above, running") << 150 << true;
}

// F2, typed in the start height's edit, says the readouts' state in words
// with Russian units, whether it runs; the edit keeps its focus and text.
void TestSpokenState::f2SaysTheStateInWords()
{
    QFETCH(int, ticks);
    QFETCH(bool, running);
    testing::Program program;
    TForm1* form = program.Main();
    if (ticks > 0) {
        form->APauseExecute(qApp);
        form->Timer1->SetEnabled(false); // the ticks below only
        testing::Tick(ticks);
        if (!running)
            form->APauseExecute(qApp);
    }
    testing::ClickInto(form->EHeight);
    const QString typed = form->EHeight->Text();
    QTest::keyClick(form->EHeight, Qt::Key_F2);
    const QString said = Announced(form);
    const QRegularExpression words(QStringLiteral(
        "^(?:(?<y>[\\d ]+) км (?<side>выше|ниже) центра|в центре), скорость (?<v>[\\d ]+) м/с(?: (?<vd>вверх|вниз))?, "
        "ускорение (?<a>[\\d ,.]+) м/с²(?: (?<ad>вверх|вниз))?, время (?<t>[\\d ,.]+) мин, (?<run>движется|пауза)$"));
    const QRegularExpressionMatch match = words.match(said);
    QVERIFY2(match.hasMatch(), qPrintable(said));
    const double y = Number(form->LabelY);
    QCOMPARE(SpokenValue(match.captured(u"y")), std::abs(y));
    QCOMPARE(match.captured(u"side"), y > 0 ? QStringLiteral("выше") : QStringLiteral("ниже"));
    const double v = Number(form->LabelV);
    QCOMPARE(SpokenValue(match.captured(u"v")), std::abs(v));
    QCOMPARE(match.captured(u"vd"), v > 0 ? QStringLiteral("вверх") : v < 0 ? QStringLiteral("вниз") : QString());
    const double a = Number(form->LabelA);
    // At the start the readout shows the pull's size; it points down.
    QCOMPARE(SpokenValue(match.captured(u"a")), std::abs(a));
    QCOMPARE(match.captured(u"ad"), ticks > 0 && a > 0 ? QStringLiteral("вверх") : QStringLiteral("вниз"));
    QVERIFY(std::abs(SpokenValue(match.captured(u"t")) - Number(form->LabelT)) <= 0.5);
    QCOMPARE(match.captured(u"run"), running ? QStringLiteral("движется") : QStringLiteral("пауза"));
    if (ticks == 0)
        QCOMPARE(said, testing::Local(QStringLiteral(
                           "6 370 км выше центра, скорость 0 м/с, ускорение 9.8 м/с² вниз, время 0.0 мин, пауза")));
    QCOMPARE(QApplication::focusWidget(), form->EHeight);
    QCOMPARE(form->EHeight->Text(), typed);
}

void TestSpokenState::f2InTheInformationWindowAddsTheBalls_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("balls");
    QTest::newRow("fall page") << "TabSheet6" << QStringList{"однородная", "слоистая"};
    QTest::newRow("chord page") << "TabSheet7"
                                << QStringList{"однородная, прямой", "однородная, быстрейший", "слоистая, прямой",
                                               "слоистая, быстрейший"};
    QTest::newRow("about page") << "TabSheet5" << QStringList{};
}

// In the information window F2 says the main window's state, then, on a
// live page, each ball's by its planet's name; it is told there.
void TestSpokenState::f2InTheInformationWindowAddsTheBalls()
{
    QFETCH(QString, page);
    QFETCH(QStringList, balls);
    testing::Program program;
    TForm1* form = program.Main();
    QVERIFY(testing::OpenInfoPage(Form2->findChild<tk::TTabSheet*>(page)));
    form->APauseExecute(qApp);
    testing::Tick(30);
    form->APauseExecute(qApp);
    QTest::keyClick(Form2->PageControl1, Qt::Key_F2);
    const QString said = Announced(Form2);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form->Panel1, Qt::Key_F2);
    const QString mainState = Announced(form);
    QVERIFY(!mainState.isEmpty());
    QVERIFY(said.startsWith(mainState));
    QStringList parts = said.mid(mainState.size()).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    QCOMPARE(parts.size(), balls.size());
    for (int i = 0; i < balls.size(); ++i)
        QVERIFY2(parts[i].startsWith(balls[i] + QStringLiteral(": ")) && parts[i].contains(QStringLiteral(" м/с")),
                 qPrintable(parts[i]));
    if (page == QLatin1String("TabSheet6")) {
        // The layered ball's place, as the page puts it.
        const double y = Form2->FallPage->Falls()->Layered.At(form->GravityY1->Time()).Y;
        QVERIFY2(parts[1].contains(QString::number(std::round(std::abs(y) / 1000)).right(3)), qPrintable(parts[1]));
    }
}

// At "Нормально" a swing lasts five seconds: the centre passed is told with
// its speed, the turn at the far end with the time, a second apart at least.
void TestSpokenState::theCentreAndTheTurnsAreNoticed()
{
    testing::Program program;
    TForm1* form = program.Main();
    QTest::keyClick(form->Panel1, Qt::Key_N);
    QTest::keyClick(form->Panel1, Qt::Key_P);
    QTest::qWait(100);
    // M puts the body back at rest at the top, its speed the size of a
    // rounding error, of either sign.
    QTest::keyClick(form->Panel1, Qt::Key_M);
    TSaid said(form);
    QTest::keyClick(form->Panel1, Qt::Key_P);
    QTest::qWait(5400);
    said.Heard.removeFirst(); // "Старт"
    const QStringList texts = said.Texts();
    const QString centre = QStringLiteral("центр, 7 900 м/с");
    QVERIFY2(texts.count(centre) == 2, qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY2(texts.contains(testing::Local(QStringLiteral("остановка, 6 370 км ниже центра, 42.2 мин"))),
             qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY(said.ShortestGap() >= tk::NoticeGapMs - 20);
    // Let go from rest at the top is no turn.
    QVERIFY2(!texts.contains(testing::Local(QStringLiteral("остановка, 6 370 км выше центра, 0.0 мин"))),
             qPrintable(texts.join(QStringLiteral(" | "))));
}

// At "Быстро" a swing takes a third of a second: the main window tells no
// moment; the fall page tells the arrivals, at most one a second, each at
// a time the ball does arrive.
void TestSpokenState::atFastOnlyArrivalsAreNoticed()
{
    testing::Program program;
    TForm1* form = program.Main();
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    QTest::keyClick(Form2->PageControl1, Qt::Key_F);
    TSaid main(form);
    TSaid info(Form2);
    QTest::keyClick(Form2->PageControl1, Qt::Key_P);
    QTest::qWait(3300);
    QTest::keyClick(Form2->PageControl1, Qt::Key_P);
    QCOMPARE(main.Texts(), (QStringList{QStringLiteral("Старт"), QStringLiteral("Пауза")}));
    QList<std::pair<qint64, QString>> arrivals = info.Heard;
    arrivals.removeIf([](const auto& Item) { return !Item.second.contains(QStringLiteral("у другого конца")); });
    QVERIFY2(arrivals.size() >= 2 && arrivals.size() <= 4, qPrintable(info.Texts().join(QStringLiteral(" | "))));
    const TFallPair& falls = *Form2->FallPage->Falls();
    const QRegularExpression arrival(QStringLiteral("(однородная|слоистая): у другого конца, ([\\d ,.]+) мин"));
    for (int i = 0; i < arrivals.size(); ++i) {
        if (i > 0)
            QVERIFY(arrivals[i].first - arrivals[i - 1].first >= tk::NoticeGapMs - 20);
        for (const QRegularExpressionMatch& match : arrival.globalMatch(arrivals[i].second)) {
            const bool uniform = match.captured(1) == QLatin1String("однородная");
            const double transit = uniform ? falls.Uniform.TransitTime() : falls.Layered.TransitTime();
            const double period = uniform ? falls.Uniform.Period() : falls.Layered.Period();
            const double laps = (SpokenValue(match.captured(2)) * 60 - transit) / period;
            QVERIFY2(std::abs(laps - std::round(laps)) * period < 60, qPrintable(arrivals[i].second));
        }
    }
}

// An angle entered, or stepped by an arrow, is told with the four times
// end to end that the page's table shows.
void TestSpokenState::theChordAngleIsHeardWithItsTimes()
{
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet7));
    TChordPage* page = Form2->ChordPage;
    testing::Commit(page->EAngle, QStringLiteral("60"));
    QString said = Announced(Form2);
    const QRegularExpression news(
        QStringLiteral("^60°: прямой ([\\d,.]+) и ([\\d,.]+) мин, быстрейший ([\\d,.]+) и ([\\d,.]+) мин$"));
    QRegularExpressionMatch match = news.match(said);
    QVERIFY2(match.hasMatch(), qPrintable(said));
    const QString table = page->RichEditChord->Lines().join(QLatin1Char('\n'));
    for (int i = 1; i <= 4; ++i)
        QVERIFY2(table.contains(match.captured(i)), qPrintable(match.captured(i)));
    QTest::keyClick(page->EAngle, Qt::Key_Up);
    QTRY_VERIFY2(Announced(Form2).startsWith(QStringLiteral("61°: прямой ")), qPrintable(Announced(Form2)));
}

void TestSpokenState::aRefusedAngleIsTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("0") << "0";
    QTest::newRow("200") << "200";
}

// An angle out of bounds is told as refused, and the edit shows the angle
// again.
void TestSpokenState::aRefusedAngleIsTold()
{
    QFETCH(QString, typed);
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet7));
    testing::Commit(Form2->ChordPage->EAngle, typed);
    QCOMPARE(Announced(Form2), QStringLiteral("Угол от 1 до 180°"));
    QCOMPARE(Form2->ChordPage->EAngle->Text(), QStringLiteral("90"));
}

// Escape closes the information window as its close button does: its page
// is kept and the main window is active again.
void TestSpokenState::escapeClosesTheInformationWindow()
{
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    Form2->PageControl1->setFocus();
    QTest::keyClick(Form2->PageControl1, Qt::Key_Escape);
    QVERIFY(!Form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(program.Main()));
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet6);
}

// A reader speaks a notification as it shows: the window's last news must
// not show again with the window.
void TestSpokenState::aWindowShownAgainTellsNoOldNews()
{
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    tk::Notice(Form2, QStringLiteral("слоистая: у другого конца, 38,36 мин"));
    auto* announcement = Form2->findChild<tk::TAnnouncement*>();
    QVERIFY(announcement && announcement->isVisible());
    QTest::keyClick(Form2->PageControl1, Qt::Key_Escape);
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    QVERIFY(!announcement->isVisible());
}

// A text box's caret moves when the program rewrites its text (M with the
// focus on the fall page's tab): told of it, a reader would take the box
// for the focus. Without the focus the box tells nothing of its caret or
// selection; with it, it does. Qt hands news over only while a reader
// listens, so the news is given as the box sends it.
void TestSpokenState::anUnfocusedTextBoxTellsNoCaret()
{
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    tk::TRichEdit* box = Form2->FallPage->RichEditFall;
    Form2->PageControl1->setFocus();
    QTest::keyClick(Form2->PageControl1, Qt::Key_M);
    tk::pace::SetOutput(Hear);
    const auto caretNews = [box] {
        Events.clear();
        QAccessibleTextCursorEvent caret(box, box->textCursor().position());
        tk::TakeAccessibleNews(&caret);
        QAccessibleTextSelectionEvent selection(box, 0, 3);
        tk::TakeAccessibleNews(&selection);
        QAccessibleEvent focus(box, QAccessible::Focus);
        tk::TakeAccessibleNews(&focus);
        QStringList heard;
        for (const auto& [type, source] : Events)
            heard << QString::number(type);
        return heard;
    };
    const QStringList unfocused = caretNews();
    box->setFocus();
    const QStringList focused = caretNews();
    tk::pace::SetOutput(nullptr);
    QCOMPARE(unfocused, QStringList{QString::number(QAccessible::Focus)});
    QCOMPARE(focused, (QStringList{QString::number(QAccessible::TextCaretMoved),
                                   QString::number(QAccessible::TextSelectionChanged),
                                   QString::number(QAccessible::Focus)}));
}

// Each graph tells what it shows with its key numbers now: the fall
// page's y(t) the two periods, following a new start height; the chord
// graph the angle chosen; the density graphs their densities.
void TestSpokenState::graphsAreDescribedWithTheirNumbers()
{
    testing::Program program;
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet6));
    const QRegularExpression periods(QStringLiteral("^y\\(t\\): однородная ([\\d ,.]+) мин период, слоистая ([\\d ,.]+) мин$"));
    for (const QString& height : {QStringLiteral("6370"), QStringLiteral("2000")}) {
        if (height != QLatin1String("6370"))
            testing::Commit(program.Main()->EHeight, height);
        QTRY_COMPARE(Form2->FallPage->Falls()->StartHeight, height.toDouble() * 1000);
        const TFallPair& falls = *Form2->FallPage->Falls();
        QTRY_VERIFY(periods.match(Form2->FallPage->ifunMotion->accessibleDescription()).hasMatch());
        const QRegularExpressionMatch match = periods.match(Form2->FallPage->ifunMotion->accessibleDescription());
        QVERIFY(std::abs(SpokenValue(match.captured(1)) - falls.Uniform.Period() / 60) <= 0.005);
        QTRY_VERIFY2(std::abs(SpokenValue(periods.match(Form2->FallPage->ifunMotion->accessibleDescription())
                                              .captured(2)) - falls.Layered.Period() / 60) <= 0.005,
                     qPrintable(Form2->FallPage->ifunMotion->accessibleDescription()));
    }
    QVERIFY(Form2->FallPage->ifunGravity->accessibleDescription().startsWith(QStringLiteral("g(r): ")));
    QVERIFY(Form2->ifun->accessibleDescription().contains(QStringLiteral("кг/м³ в центре")));
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet7));
    testing::Commit(Form2->ChordPage->EAngle, QStringLiteral("45"));
    QVERIFY2(Form2->ChordPage->ifunChord->accessibleDescription().contains(QStringLiteral("при 45°: прямой ")),
             qPrintable(Form2->ChordPage->ifunChord->accessibleDescription()));
}

QTEST_MAIN(TestSpokenState)
#include "test_spoken_state.moc"
