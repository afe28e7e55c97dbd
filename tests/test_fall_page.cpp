// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's page "Падение - сравнение": the two balls of the
// live view at given model times and start heights, the numbers of its text
// in the locale's form, a new start height, and how the page follows the main
// window's ticks while it shows and does nothing while it is hidden.

#include "earth/form1.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "support/program.h"
#include "toolkit/image.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/shape.h"

#include <QLocale>
#include <QtTest>

namespace {

// Opens the information window with "Дополнительно" and clicks the page's tab.
void OpenThePage()
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    tk::TPageControl* control = Form2->PageControl1;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->TabRect(5).center());
    QVERIFY(Form2->TabSheet6->isVisible());
}

TFallPage* Page()
{
    return Form2->FallPage;
}

// A ball's centre, in the view picture's pixels.
QPoint BallCentre(tk::TShape* Ball)
{
    return Ball->geometry().center() - Page()->ImageTunnels->pos() + QPoint(1, 1) / 2;
}

// The planet's outline rows in the ball's column: where it is black, the
// first and the last of them its poles.
QPair<int, int> Poles(int Column)
{
    const QImage& picture = Page()->ImageTunnels->Picture();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (qGray(picture.pixel(Column - 4, y)) < 60) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return {top, bottom};
}

// Where along its tunnel a ball is, from 0 at the start pole to 1 at the far one.
double WayDown(tk::TShape* Ball)
{
    const QPoint centre = BallCentre(Ball);
    const auto [top, bottom] = Poles(centre.x());
    return double(centre.y() - top) / (bottom - top);
}

// Puts the body at the model time T after a start at the height: a restart
// there, then one tick of T.
void RunTo(TForm1* f, double HeightKm, double T)
{
    testing::Commit(f->EHeight, QString::number(HeightKm));
    QTest::keyClick(f, Qt::Key_P);
    f->GravityY1->SetDeltaTime(T);
    testing::Tick();
}

// The model times of the cases, from the start height.
double TimeOf(const QString& When, double HeightKm)
{
    const TFallPair falls(HeightKm * 1000);
    if (When == "layered transit")
        return falls.Layered.TransitTime();
    if (When == "uniform transit")
        return falls.Uniform.TransitTime();
    if (When == "uniform quarter")
        return falls.Uniform.Period() / 4;
    return When.toDouble();
}

// The system locale's fixed form of a number, independently of the program's.
QString Fixed(double Value)
{
    return QLocale::system().toString(Value, 'f', 2).remove(QLocale::system().groupSeparator());
}

QString LineStarting(const QString& Start)
{
    for (const QString& line : Page()->RichEditFall->Lines())
        if (line.startsWith(Start))
            return line;
    return {};
}

// A row of the table, split at its tabs.
QStringList Cells(const QString& Start)
{
    return LineStarting(Start).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

// The column a row's cell starts at: tab stops every 48 pixels.
int CellColumn(const QString& Line, int Cell)
{
    const QFontMetrics metrics = Page()->RichEditFall->fontMetrics();
    int column = 0;
    int cell = 0;
    for (const QString& part : Line.split(QLatin1Char('\t'))) {
        if (!part.isEmpty() && cell++ == Cell)
            return column;
        column += metrics.horizontalAdvance(part);
        column = (column / 48 + 1) * 48;
    }
    return -1;
}

} // namespace

class TestFallPage : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void theSixthPageIsBuiltWhenFirstShown()
    {
        tk::TPageControl* control = Form2->PageControl1;
        QCOMPARE(control->PageCount(), 7);
        QCOMPARE(control->Pages(5), Form2->TabSheet6);
        QCOMPARE(Form2->TabSheet6->Caption(), QStringLiteral("Падение - сравнение"));
        QCOMPARE(Form2->TabSheet6->accessibleName(), QStringLiteral("Падение - сравнение"));
        testing::Tick(3);
        QVERIFY(!Page()->Built());
        QVERIFY(!Page()->Falls());
        OpenThePage();
        QVERIFY(Page()->Built());
        QCOMPARE(Page()->Falls()->StartHeight, f->GravityY1->MaxY());
    }

    void everyControlHasItsNameAndASpokenName()
    {
        OpenThePage();
        for (QWidget* control : Form2->TabSheet6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!control->objectName().isEmpty(), qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY(control->isVisible());
            QVERIFY(Form2->TabSheet6->rect().contains(control->geometry()));
        }
        QCOMPARE(Page()->ImageTunnels->objectName(), QStringLiteral("ImageTunnels"));
        QCOMPARE(Page()->RichEditFall->objectName(), QStringLiteral("RichEditFall"));
        // The balls speak their distance from the centre.
        QCOMPARE(Page()->ShapeUniformBall->accessibleDescription(), QStringLiteral("6370 км от центра"));
    }

    void ballsAtTheModelTime_data()
    {
        QTest::addColumn<double>("heightKm");
        QTest::addColumn<QString>("when");
        QTest::addColumn<double>("uniformWay");
        QTest::addColumn<double>("layeredWay");
        // From 0, the start pole, to 1, the far one; -1: behind the other
        // ball (or on its way back), -2: ahead of it, within the tunnel.
        QTest::newRow("surface, start") << 6370.0 << "0" << 0.0 << 0.0;
        QTest::newRow("surface, layered across") << 6370.0 << "layered transit" << -1.0 << 1.0;
        QTest::newRow("surface, uniform quarter") << 6370.0 << "uniform quarter" << 0.5 << -2.0;
        QTest::newRow("surface, uniform across") << 6370.0 << "uniform transit" << 1.0 << -1.0;
        QTest::newRow("surface, a period later") << 6370.0 << "5066.5" << 0.0 << -2.0;
        QTest::newRow("half way, start") << 3185.0 << "0" << 0.25 << 0.25;
        QTest::newRow("half way, layered across") << 3185.0 << "layered transit" << -1.0 << 0.75;
        QTest::newRow("half way, uniform across") << 3185.0 << "uniform transit" << 0.75 << -1.0;
    }
    void ballsAtTheModelTime()
    {
        QFETCH(double, heightKm);
        QFETCH(QString, when);
        QFETCH(double, uniformWay);
        QFETCH(double, layeredWay);
        OpenThePage();
        f->Timer1->SetEnabled(false); // only our ticks
        RunTo(f, heightKm, TimeOf(when, heightKm));
        const double uniform = WayDown(Page()->ShapeUniformBall);
        const double layered = WayDown(Page()->ShapeLayeredBall);
        // A pixel and a half of the 88 from pole to pole: the outline is
        // drawn smoothed.
        constexpr double pixel = 1.5 / 88;
        if (uniformWay >= 0)
            QVERIFY2(std::abs(uniform - uniformWay) <= pixel, qPrintable(QString::number(uniform)));
        if (layeredWay >= 0)
            QVERIFY2(std::abs(layered - layeredWay) <= pixel, qPrintable(QString::number(layered)));
        // The ball not at its mark, against the other.
        if (uniformWay == -1)
            QVERIFY(uniform > 0 && uniform < layered);
        if (layeredWay == -1)
            QVERIFY(layered > 0 && layered < uniform);
        if (layeredWay == -2)
            QVERIFY(layered > uniform && layered < 1);
    }

    void theTextGivesBothFallsInTheLocalesForm()
    {
        OpenThePage();
        const TFallPair falls(f->GravityY1->MaxY());
        QCOMPARE(Cells("Пролёт"), (QStringList{"Пролёт, мин", Fixed(falls.Uniform.TransitTime() / 60),
                                                Fixed(falls.Layered.TransitTime() / 60)}));
        QCOMPARE(Cells("Период"), (QStringList{"Период, мин", Fixed(falls.Uniform.Period() / 60),
                                                Fixed(falls.Layered.Period() / 60)}));
        QCOMPARE(Cells("Скорость"), (QStringList{"Скорость в центре, км/с", Fixed(falls.Uniform.TopSpeed() / 1000),
                                                  Fixed(falls.Layered.TopSpeed() / 1000)}));
        // The numbers stand in two columns under their planets' names.
        const QString header = Page()->RichEditFall->Lines().at(2);
        QCOMPARE(header.split(QLatin1Char('\t'), Qt::SkipEmptyParts), (QStringList{"Однородная", "Слоистая"}));
        for (const char* row : {"Пролёт", "Период", "Скорость"})
            for (int cell : {1, 2})
                QCOMPARE(CellColumn(LineStarting(row), cell), CellColumn(header, cell - 1));
        // Pole to pole from the surface: 42.22 min through the uniform planet.
        QVERIFY(LineStarting("Пролёт").contains(testing::Local("42.22")));
        QVERIFY(!LineStarting("     Шары отпущены с высоты 6370 км:").isEmpty());
        QVERIFY(Page()->RichEditFall->isReadOnly());
    }

    void aNewStartHeightGivesANewTable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("heightKm");
        QTest::newRow("3185") << "3185" << 3185.0;
        QTest::newRow("1000") << "1000" << 1000.0;
        QTest::newRow("a fraction") << testing::Local("100.5") << 100.5;
        QTest::newRow("a metre") << testing::Local("0.001") << 0.001;
        QTest::newRow("next to nothing") << "1E-300" << 1e-300;
    }
    void aNewStartHeightGivesANewTable()
    {
        QFETCH(QString, typed);
        QFETCH(double, heightKm);
        OpenThePage();
        const QString surfacePeriod = LineStarting("Период");
        testing::Commit(f->EHeight, typed);
        QCOMPARE(Page()->Falls()->StartHeight, heightKm * 1000);
        const phys::TLayeredFall layered(heightKm * 1000);
        QVERIFY(LineStarting("Период") != surfacePeriod);
        QVERIFY(LineStarting("Период").endsWith(Fixed(layered.Period() / 60)));
        // The uniform planet's period stays what it was.
        QCOMPARE(Cells("Период").at(1), surfacePeriod.split(QLatin1Char('\t'), Qt::SkipEmptyParts).at(1));
    }

    void aHiddenPageWaitsForTheNextShowing()
    {
        OpenThePage();
        Form2->PageControl1->SetActivePage(Form2->TabSheet5);
        testing::Commit(f->EHeight, QStringLiteral("3185"));
        QCOMPARE(Page()->Falls()->StartHeight, 6370000.0);
        Form2->PageControl1->SetActivePage(Form2->TabSheet6);
        QCOMPARE(Page()->Falls()->StartHeight, 3185000.0);
    }

    void followsTheTicksWhileShown()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        QList<int> rows;
        // 40 ticks of 30 s: near the surface the uniform planet pulls a
        // little harder, deeper down the layered Earth much harder.
        for (int tick = 0; tick < 40; ++tick) {
            testing::Tick();
            rows << BallCentre(Page()->ShapeLayeredBall).y();
        }
        // Falling: down the tunnel tick by tick, the layered ball ahead.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i] >= rows[i - 1]);
        QVERIFY(rows.last() > rows.first());
        QVERIFY(WayDown(Page()->ShapeLayeredBall) > WayDown(Page()->ShapeUniformBall));
        // The mark on y(t) moves with the time.
        const int markBefore = Page()->ShapeNow->x();
        testing::Tick(10);
        QVERIFY(Page()->ShapeNow->x() > markBefore);
    }

    void standsStillWhileHidden()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        const QRect ball = Page()->ShapeLayeredBall->geometry();
        const QRect mark = Page()->ShapeNow->geometry();
        Form2->hide();
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(20);
        QCOMPARE(Page()->ShapeLayeredBall->geometry(), ball);
        QCOMPARE(Page()->ShapeNow->geometry(), mark);
        // Shown again, it is at the present time at once.
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(Page()->ShapeLayeredBall->geometry() != ball);
    }

    void pauseAndRestartDriveBothBalls()
    {
        OpenThePage();
        f->Timer1->SetEnabled(false);
        QTest::keyClick(f, Qt::Key_P);
        testing::Tick(30);
        QTest::keyClick(f, Qt::Key_P);
        const QRect paused = Page()->ShapeUniformBall->geometry();
        testing::Tick(5);
        QCOMPARE(Page()->ShapeUniformBall->geometry(), paused);
        f->ARestartExecute(f);
        QVERIFY(std::abs(WayDown(Page()->ShapeUniformBall)) <= 0.02);
        QVERIFY(std::abs(WayDown(Page()->ShapeLayeredBall)) <= 0.02);
    }

    void gravityGraphMarksTheTable()
    {
        const QList<TTableGravity> table = AccelerationTable();
        QCOMPARE(table.size(), 14);
        QCOMPARE(table.first().Depth, 0.0);
        QCOMPARE(table.first().Acceleration, 9.81);
        QCOMPARE(table[7].Depth, 2900000.0);
        QCOMPARE(table[7].Acceleration, 10.40);
        OpenThePage();
        // Each row's cross is black at its centre in the layered curve.
        const QImage& curve = Page()->ifunGravity->Picture();
        const double kx = curve.width() / 6371000.0;
        const double ky = curve.height() / 12.0;
        for (const TTableGravity& row : table) {
            const QPoint p(qRound((6371000.0 - row.Depth) * kx), qRound(curve.height() - row.Acceleration * ky));
            if (curve.rect().contains(p) && p != QPoint(0, curve.height() - 1))
                QVERIFY2(qGray(curve.pixel(p)) == 0, qPrintable(QString::number(row.Depth)));
        }
    }
};

QTEST_MAIN(TestFallPage)
#include "test_fall_page.moc"
