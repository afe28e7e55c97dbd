// SPDX-License-Identifier: GPL-3.0-or-later
// The body in the tunnel as a component: the settings the main window stores
// for it, the shape's place for each step of its swing, and the faults that
// leave the body as it was. The swing's arithmetic is the tunnel
// oscillator's own test (tests/physics).

#include "ShapeWithScale/gravityy.h"
#include "ShapeWithScale/gravityy1_settings.h"
#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "support/faults.h"
#include "support/modal.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <numbers>

using testing::FaultOf;

namespace {

constexpr double kPi = std::numbers::pi;

// As the main window starts the motion: the speed at the centre from the
// planet data, the top of the swing at time 0.
void RestartAtTheNorthPole(TGravityY& body)
{
    body.SetVelocityY0(body.Omega() * body.RadiusPlanet());
    body.SetTime(0);
    body.SetTime0(-kPi / 2);
}

} // namespace

class TestGravityY : public QObject {
    Q_OBJECT

private slots:
    void storedSettings();
    void steps_data();
    void steps();
    void stepDependsOnlyOnTime();
    void stepKeepsTheColumn();
    void stepsStayInTheTunnel_data();
    void stepsStayInTheTunnel();
    void failingStepChangesNothing_data();
    void failingStepChangesNothing();
    void failingStepShowsItsFault_data();
    void failingStepShowsItsFault();

private:
    QWidget FParent;
};

void TestGravityY::storedSettings()
{
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    QCOMPARE(body.objectName(), QStringLiteral("GravityY1"));
    QCOMPARE(body.geometry(), QRect(214, 213, 15, 15));
    QCOMPARE(body.Left(), 214);
    QCOMPARE(body.Top(), 213);
    QCOMPARE(body.ScreenX(), 221);
    QCOMPARE(body.ScreenY(), 220);
    QCOMPARE(body.BrushColor(), 0xFFFFFF);
    QCOMPARE(body.PenMode(), tk::pmXor);
    QCOMPARE(body.PenColor(), 0);
    QCOMPARE(body.Shape(), tk::stEllipse);
    QCOMPARE(body.Hint(), QStringLiteral("Тело"));
    QVERIFY(body.ShowHint());
    QVERIFY(!body.ParentShowHint());
    QCOMPARE(body.toolTip(), QStringLiteral("Тело"));
    QCOMPARE(body.ScaleX(), 32000.0);
    QCOMPARE(body.ScaleY(), 32000.0);
    QCOMPARE(body.Radius(), 490000.0);
    QCOMPARE(body.DeltaTime(), 30.0);
    QCOMPARE(body.ScreenX0(), 223);
    QCOMPARE(body.ScreenY0(), 222);
    QCOMPARE(body.X(), 0.0);
    QCOMPARE(body.Y(), 0.0);
    QCOMPARE(body.AccelerationY(), -9.8);
    QCOMPARE(body.VelocityY(), 0.0);
    QCOMPARE(body.Time(), 0.0);
    QCOMPARE(body.Time0(), -1.570796327);
    QCOMPARE(body.G(), 6.67e-11);
    QCOMPARE(body.VelocityY0(), 7900.0);
    QCOMPARE(body.RadiusPlanet(), 6370000.0);
    QCOMPARE(body.RoPlanet(), 9785.999999999996);
}

void TestGravityY::steps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 15;    // row 23
    QTest::newRow("42") << 42 << 212; // row 220
    QTest::newRow("43") << 43 << 219; // row 227
    QTest::newRow("84") << 84 << 413; // row 421
}

void TestGravityY::steps()
{
    QFETCH(int, count);
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    RestartAtTheNorthPole(body);
    // None of the restart's writes moves the shape.
    QCOMPARE(body.Top(), 213);

    for (int i = 0; i < count; ++i)
        body.Step();

    // The body shows its swing at the new time, to the bit.
    QCOMPARE(body.Time(), count * body.DeltaTime());
    const phys::TMotionState swing = body.Oscillator().At(body.Time());
    QVERIFY(body.Y() == swing.Y && body.VelocityY() == swing.V && body.AccelerationY() == swing.A);
    QTEST(body.Top(), "top");
}

void TestGravityY::stepDependsOnlyOnTime()
{
    TGravityY coarse(&FParent);
    TGravityY fine(&FParent);
    for (TGravityY* body : {&coarse, &fine}) {
        ApplyGravityY1Settings(*body);
        RestartAtTheNorthPole(*body);
    }
    for (int i = 0; i < 10; ++i)
        coarse.Step();
    // 300 s of model time in steps of 10 s, then 20 s, then 270 s.
    fine.SetDeltaTime(10);
    fine.Step();
    fine.SetDeltaTime(20);
    fine.Step();
    fine.SetDeltaTime(270);
    fine.Step();
    QCOMPARE(fine.Top(), coarse.Top());
}

void TestGravityY::stepKeepsTheColumn()
{
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    RestartAtTheNorthPole(body);
    body.SetX(64000);
    body.SetVelocityX(5);
    body.SetAccelerationX(2);
    const int left = body.Left();
    body.Step();
    QCOMPARE(body.X(), 64000.0);
    QCOMPARE(body.VelocityX(), 5.0);
    QCOMPARE(body.AccelerationX(), 2.0);
    QCOMPARE(body.Left(), left);
}

void TestGravityY::stepsStayInTheTunnel_data()
{
    QTest::addColumn<double>("height");
    QTest::newRow("1 m") << 1.0;
    QTest::newRow("1000 km") << 1e6;
    QTest::newRow("6370 km") << 6.37e6;
}

void TestGravityY::stepsStayInTheTunnel()
{
    // A hundred swings in the largest time steps, on a shown parent.
    QFETCH(double, height);
    QWidget parent;
    parent.resize(440, 440);
    TGravityY body(&parent);
    ApplyGravityY1Settings(body);
    parent.show();
    body.SetVelocityY0(body.Omega() * height);
    body.SetTime(0);
    body.SetTime0(-kPi / 2);
    body.SetDeltaTime(200);
    const int column = body.Left();
    // The rows that the body's centre may take for |Y| <= MaxY: the exact
    // row, give or take the two truncations, of the row and of Top.
    const double reach = body.MaxY() / body.ScaleY() + 2;
    const double lowestRow = body.ScreenY0() - reach;
    const double highestRow = body.ScreenY0() + reach;
    for (int step = 1; step <= 2500; ++step) {
        body.Step();
        if (body.Left() != column || body.ScreenY() < lowestRow || body.ScreenY() > highestRow)
            QFAIL(qPrintable(QStringLiteral("step %1: Left %2, ScreenY %3").arg(step).arg(body.Left()).arg(body.ScreenY())));
    }
    QCOMPARE(column, 214);
}

void TestGravityY::failingStepChangesNothing_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("velocityY0");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<QString>("fault");
    QTest::newRow("negative G x RoPlanet") << -6.67e-11 << 7900.0 << 32000.0 << "EInvalidOp";
    QTest::newRow("zero G, moving") << 0.0 << 7900.0 << 32000.0 << "EZeroDivide";
    QTest::newRow("zero G, at rest") << 0.0 << 0.0 << 32000.0 << "EInvalidOp";
    QTest::newRow("zero scale") << 6.67e-11 << 7900.0 << 0.0 << "EZeroDivide";
    // The row fits a double but not a pixel coordinate.
    QTest::newRow("row beyond 32 bits") << 6.67e-11 << 7900.0 << 1e-9 << "EOverflow";
}

void TestGravityY::failingStepChangesNothing()
{
    QFETCH(double, g);
    QFETCH(double, velocityY0);
    QFETCH(double, scaleY);
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    RestartAtTheNorthPole(body);
    body.Step();
    body.SetG(g);
    body.SetVelocityY0(velocityY0);
    FaultOf([&] { body.SetScaleY(scaleY); }); // a zero scale is stored and raises
    const QRect bounds = body.geometry();
    const double time = body.Time();
    const double y = body.Y();
    const double velocityY = body.VelocityY();
    const double accelerationY = body.AccelerationY();

    QTEST(FaultOf([&] { body.Step(); }), "fault");
    QCOMPARE(body.Time(), time);
    QCOMPARE(body.Y(), y);
    QCOMPARE(body.VelocityY(), velocityY);
    QCOMPARE(body.AccelerationY(), accelerationY);
    QCOMPARE(body.geometry(), bounds);
}

void TestGravityY::failingStepShowsItsFault_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<double>("deltaTime");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero scale") << 6.67e-11 << 0.0 << 30.0 << "Floating point division by zero.";
    QTest::newRow("negative G") << -6.67e-11 << 32000.0 << 30.0 << "Invalid floating point operation.";
    QTest::newRow("time beyond a double") << 6.67e-11 << 32000.0 << 1.7e308 << "Floating point overflow.";
}

void TestGravityY::failingStepShowsItsFault()
{
    // As a tick runs it: the error box shows the fault, the program goes on.
    QFETCH(double, g);
    QFETCH(double, scaleY);
    QFETCH(double, deltaTime);
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    RestartAtTheNorthPole(body);
    body.SetTime(1.7e308);
    body.SetG(g);
    FaultOf([&] { body.SetScaleY(scaleY); });
    body.SetDeltaTime(deltaTime);
    testing::SeenBox box;
    testing::AnswerNextBox(box, testing::ClickButton(QStringLiteral("OK")));
    tk::Guarded([&] { body.Step(); });
    QVERIFY(box.shown);
    QCOMPARE(box.caption, tk::ApplicationTitle());
    QTEST(box.text, "text");
    QCOMPARE(body.Time(), 1.7e308);
}

QTEST_MAIN(TestGravityY)
#include "test_gravity_y.moc"
