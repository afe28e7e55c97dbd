// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch through the real window, its report answered in the real box.
#include "earth/form1.h"
#include "ShapeWithScale/gravityy.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/application.h"
#include "toolkit/speedbutton.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>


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

bool IsInk(QRgb Pixel)
{
    return qGray(Pixel) < 128;
}

// The runs of picture rows with ink in them, top and bottom row of each: one
// run for each line of text shown.
QList<QPair<int, int>> InkBands(const QImage& Picture)
{
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < Picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < Picture.width() && !ink; ++x)
            ink = IsInk(Picture.pixel(x, y));
        if (ink && !inBand)
            bands.append({y, y});
        if (ink)
            bands.last().second = y;
        inBand = ink;
    }
    return bands;
}

// The first picture column from `From` on with ink between the two rows.
int FirstInk(const QImage& Picture, const QPair<int, int>& Band, int From)
{
    for (int x = std::max(From, 0); x < Picture.width(); ++x)
        for (int y = Band.first; y <= Band.second; ++y)
            if (IsInk(Picture.pixel(x, y)))
                return x;
    return -1;
}

// Where the box shows its text: one row per line shown, and in each the
// screen column, in device pixels, at which each of the line's texts between
// tabs begins, found as the first ink past the end of the text before it.
QList<QList<int>> TextColumns(QMessageBox* Box)
{
    QLabel* shown = nullptr;
    for (QLabel* label : Box->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == Box->text())
            shown = label;
    if (!shown)
        return {};
    const QImage picture = shown->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QFontMetricsF metrics(shown->font());
    const QStringList lines = Box->text().split(QLatin1Char('\n'));
    const QList<QPair<int, int>> bands = InkBands(picture);
    QList<QList<int>> columns;
    for (int i = 0; i < bands.size(); ++i) {
        QList<int> starts;
        int from = 0;
        for (const QString& text : lines.value(i).split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
            const int start = FirstInk(picture, bands[i], from);
            starts << start;
            from = start + int(std::ceil(metrics.horizontalAdvance(text) * scale));
        }
        columns << starts;
    }
    return columns;
}

QString Describe(const QList<QList<int>>& Columns)
{
    QStringList rows;
    for (const QList<int>& row : Columns) {
        QStringList starts;
        for (int x : row)
            starts << QString::number(x);
        rows << starts.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" | "));
}

// The offscreen platform's screen, with or without window frames.
bool WriteScreen(const QString& Path, QSize Size, bool Frames)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"windowFrameMargins": %1, "screens": [{"name": "screen", "x": 0, "y": 0, )"
                              R"("width": %2, "height": %3, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(Frames ? "true" : "false")
                   .arg(Size.width())
                   .arg(Size.height())
                   .toUtf8());
    return true;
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

    // On this process's screen: the report stands in the middle, frame
    // included, shows each line on one row, and its time labels, time
    // values, path labels (under "Путь") and path values each begin at one
    // column. Starts may differ by the side bearings of their first letters.
    void theReportIsCentredWithItsColumnsInLine()
    {
        QTest::keyClick(f, Qt::Key_T);
        Tick(84);
        QPoint offset;
        qreal scale = 0;
        QList<QList<int>> columns;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* shown) {
            offset = shown->frameGeometry().center() - shown->screen()->availableGeometry().center();
            scale = shown->devicePixelRatio();
            columns = TextColumns(shown);
            QTest::keyClick(shown, Qt::Key_Return);
        });
        QTest::keyClick(f, Qt::Key_T);
        QVERIFY(box.shown);
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("the box's centre is %1, %2 px off the screen's")
                                .arg(offset.x())
                                .arg(offset.y())));
        const QString seen = Describe(columns);
        QVERIFY2(columns.size() == 4, qPrintable(QStringLiteral("rows shown: ") + seen));
        QVERIFY2(columns[0].size() == 2, qPrintable(seen));
        const int bearings = int(std::ceil(2 * scale));
        for (int line = 1; line < 4; ++line) {
            QVERIFY2(columns[line].size() == 4, qPrintable(seen));
            for (int column = 0; column < 4; ++column)
                QVERIFY2(std::abs(columns[line][column] - columns[1][column]) <= bearings, qPrintable(seen));
        }
        QVERIFY2(std::abs(columns[0][0] - columns[1][0]) <= bearings, qPrintable(seen));
        QVERIFY2(std::abs(columns[0][1] - columns[1][2]) <= bearings, qPrintable(seen));
    }

    // The same on other screens, in a run of this test program of its own:
    // Qt takes the scale factor and the screen only as it starts. Without
    // frames, as under X without a window manager, Qt would place a box by
    // a made-up frame.
    void theReportOnOtherScreens_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<QSize>("screen");
        for (const char* scale : {"1", "1.5", "2"})
            for (bool frames : {true, false})
                QTest::addRow("scale %s, %s", scale, frames ? "framed" : "no frames")
                    << QString::fromLatin1(scale) << frames << QSize(1920, 1080);
        QTest::newRow("scale 2, 1366 x 768") << QStringLiteral("2") << true << QSize(1366, 768);
    }
    void theReportOnOtherScreens()
    {
        QFETCH(QString, scale);
        QFETCH(bool, frames);
        QFETCH(QSize, screen);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QVERIFY(WriteScreen(config, screen, frames));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("theReportIsCentredWithItsColumnsInLine")});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    }
};

QTEST_MAIN(TestStopwatch)
#include "test_stopwatch.moc"
