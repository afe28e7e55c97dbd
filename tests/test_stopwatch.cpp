// The stopwatch through the real window, its report answered in the real box.
#include "earth/form1.h"
#include "ShapeWithScale/gravityy.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/application.h"
#include "toolkit/speedbutton.h"

#include <QMessageBox>
#include <QTest>


using testing::Local;
using testing::Tick;

namespace {

// The report as the box shows it: one line per carriage return.
QString Report(const char* seconds, const char* metres, const char* minutes, const char* km,
               const char* hours, const char* percent)
{
    return QStringLiteral("Время\t\t\t\tПуть\n"
                          "в секундах:\t%1\t\tв метрах:\t%2\n"
                          "в минутах:\t%3\t\tв километрах:\t%4\n"
                          "в часах:\t%5\t\tв процентах:\t%6")
        .arg(Local(seconds), Local(metres), Local(minutes), Local(km), Local(hours),
             Local(percent));
}

} // namespace

class TestStopwatch : public testing::ProgramTest {
    Q_OBJECT

    // Stops the stopwatch with T and answers its report with `key`.
    void StopAndRead(testing::SeenBox& box, int key = Qt::Key_Return)
    {
        testing::AnswerNextBox(box, testing::PressKey(key));
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(box.shown);
        QVERIFY(testing::NoModalOpen());
    }

private slots:
    void measuresFromTheTopToTheOtherPole()
    {
        QTest::mouseClick(f->BTimer, Qt::LeftButton);
        QVERIFY(f->StopwatchOn());
        QVERIFY(f->Running());
        QCOMPARE(f->BTimer->Caption(), QStringLiteral("Стоп"));
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Пауза"));
        Tick(84);
        testing::SeenBox box;
        StopAndRead(box, Qt::Key_Escape);
        QCOMPARE(box.caption, QStringLiteral("Information"));
        QCOMPARE(box.icon, int(QMessageBox::Information));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.defaultButton, QStringLiteral("OK"));
        QCOMPARE(box.text, Report("2520", "-12739139", "42.00", "-12739.1", "0.70", "100"));
        QCOMPARE(f->StopwatchTime(), 2520.0);
        QVERIFY(!f->StopwatchOn());
        QVERIFY(!f->Running());
        QCOMPARE(f->BTimer->Caption(), QStringLiteral("Таймер"));
    }

    void stopBeforeAnyTickReportsZeros()
    {
        QTest::keyClick(f, Qt::Key_T);
        testing::SeenBox box;
        StopAndRead(box);
        QCOMPARE(box.text, Report("0", "0", "0.00", "0.0", "0.00", "0"));
    }

    void stopPausesBeforeTheBoxShows()
    {
        QTest::keyClick(f, Qt::Key_T);
        Tick(3);
        QString startCaption;
        bool running = true;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* shown) {
            startCaption = f->BStart->Caption();
            running = f->Running();
            QTest::keyClick(shown, Qt::Key_Return);
        });
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(box.shown);
        QCOMPARE(startCaption, QStringLiteral("Старт"));
        QVERIFY(!running);
    }

    void startWhileRunningKeepsRunning()
    {
        QTest::keyClick(f, Qt::Key_P);
        Tick(2);
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(f->Running());
        QCOMPARE(f->StopwatchTime(), 60.0);
        // Stopped while paused, the simulation stays paused.
        QTest::keyClick(f, Qt::Key_P);
        testing::SeenBox box;
        StopAndRead(box);
        QVERIFY(!f->Running());
        QCOMPARE(f->BStart->Caption(), QStringLiteral("Старт"));
    }

    void pausedTimeDoesNotCount()
    {
        QTest::keyClick(f, Qt::Key_T);
        Tick(10);
        QTest::keyClick(f, Qt::Key_P);
        Tick(50);
        QTest::qWait(100);
        QTest::keyClick(f, Qt::Key_P);
        Tick(10);
        testing::SeenBox box;
        StopAndRead(box);
        QCOMPARE(f->StopwatchTime(), 600.0);
        QVERIFY(box.text.startsWith(QStringLiteral("Время\t\t\t\tПуть\nв секундах:\t600\t")));
    }

    void halfAndWholeSwing_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("percent");
        // 5066.5 s period at 30 s a tick: a quarter is about 42 ticks.
        QTest::newRow("to the centre") << 42 << "50";
        QTest::newRow("to the other end") << 84 << "100";
        QTest::newRow("a whole period") << 169 << "0";
    }
    void halfAndWholeSwing()
    {
        QFETCH(int, ticks);
        QFETCH(QString, percent);
        QTest::keyClick(f, Qt::Key_T);
        Tick(ticks);
        testing::SeenBox box;
        StopAndRead(box);
        QVERIFY2(box.text.endsWith("\t" + percent), qPrintable(box.text));
    }

    void restartWhileMeasuringThenANewMeasurement()
    {
        QTest::keyClick(f, Qt::Key_T);
        Tick(5);
        QTest::keyClick(f, Qt::Key_A);
        QVERIFY(!f->StopwatchOn());
        QVERIFY(testing::NoModalOpen());
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(f->StopwatchOn());
        Tick(2);
        testing::SeenBox box;
        StopAndRead(box);
        QCOMPARE(f->StopwatchTime(), 60.0);
    }
};

QTEST_MAIN(TestStopwatch)
#include "test_stopwatch.moc"
