// SPDX-License-Identifier: GPL-3.0-or-later
// The tunnel oscillator: the planet's data, the closed-form step, the
// settings the main window stores for its body, and the faults that leave
// the body as it was.

#include "ShapeWithScale/gravityy.h"
#include "ShapeWithScale/gravityy1_settings.h"
#include "toolkit/errors.h"
#include "support/faults.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <numbers>

using testing::FaultOf;

namespace {

constexpr double kPi = std::numbers::pi;

bool Near(double actual, double expected, double tolerance)
{
    if (std::fabs(actual - expected) <= tolerance)
        return true;
    qWarning("%.17g differs from %.17g by more than %g", actual, expected, tolerance);
    return false;
}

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
    void defaults();
    void storedSettings();
    void omegaUsesThreeQuarters();
    void amplitudesFromTheSpeedAtTheCentre();
    void massPlanetRoundTrip();
    void powerY();
    void steps_data();
    void steps();
    void stepDependsOnlyOnTime();
    void stepKeepsTheColumn();
    void failingStepChangesNothing_data();
    void failingStepChangesNothing();
    void derivedValuesRaise_data();
    void derivedValuesRaise();
    void massPlanetWithoutRadius();

private:
    QWidget FParent;
};

void TestGravityY::defaults()
{
    TGravityY body(&FParent);
    QCOMPARE(body.Time(), 0.0);
    QCOMPARE(body.Time0(), 0.0);
    QCOMPARE(body.VelocityY0(), 0.0);
    QCOMPARE(body.G(), 1.0);
    QCOMPARE(body.RoPlanet(), 1.0);
    QCOMPARE(body.RadiusPlanet(), 0.0);
    QVERIFY(Near(body.Omega(), 1.53499, 5e-6));
    QCOMPARE(body.MaxY(), 0.0);
    QCOMPARE(body.MaxAccelerationY(), 0.0);
    // What it inherits starts as in any body.
    QCOMPARE(body.Width(), 20);
    QCOMPARE(body.DeltaTime(), 0.5);
    QCOMPARE(body.Mass(), 1.0);
}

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
    QVERIFY(Near(body.Omega(), 0.00124014107, 5e-12));
    QVERIFY(Near(body.VolumePlanet(), 1.08270e21, 5e15));
    QVERIFY(Near(body.MassPlanet(), 1.059527218076e+25, 1e12));
    QVERIFY(Near(body.MaxY(), 6370243.02, 0.005));
    QVERIFY(Near(body.MaxAccelerationY(), 9.797114, 5e-7));
}

void TestGravityY::omegaUsesThreeQuarters()
{
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    const double omega = body.Omega();
    QVERIFY(Near(2 * kPi / omega, 5066.51, 0.005));
    QVERIFY(Near(kPi / omega, 2533.25, 0.005)); // pole to pole
    QVERIFY(Near(omega * body.RadiusPlanet(), 7899.7, 0.05));
    QVERIFY(Near(omega * omega * body.RadiusPlanet(), 9.797, 5e-4));
}

void TestGravityY::amplitudesFromTheSpeedAtTheCentre()
{
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    body.SetVelocityY0(body.Omega() * body.RadiusPlanet());
    QVERIFY(Near(body.VelocityY0(), 7899.6986, 5e-5));
    QVERIFY(Near(body.MaxY(), 6370000, 1e-6));
    QVERIFY(Near(body.MaxAccelerationY(), 9.79674, 5e-6));
}

void TestGravityY::massPlanetRoundTrip()
{
    TGravityY body(&FParent);
    body.SetRadiusPlanet(6370000);
    body.SetMassPlanet(1.059527218076e+25);
    QCOMPARE(body.RoPlanet(), 9785.999999999996);
    QVERIFY(Near(body.MassPlanet(), 1.059527218076e+25, 1e12));

    // The mass is always derived: a new radius changes it, not the density.
    body.SetRadiusPlanet(2 * 6370000);
    QCOMPARE(body.RoPlanet(), 9785.999999999996);
    QVERIFY(Near(body.MassPlanet(), 8 * 1.059527218076e+25, 1e13));
}

void TestGravityY::powerY()
{
    TGravityY body(&FParent);
    body.SetAccelerationY(-9.8);
    QCOMPARE(body.PowerY(), -9.8);
    body.SetMass(2);
    QCOMPARE(body.PowerY(), -19.6);
}

void TestGravityY::steps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("yTolerance");
    QTest::addColumn<double>("velocityY");
    QTest::addColumn<double>("accelerationY");
    QTest::addColumn<double>("accelerationTolerance");
    QTest::addColumn<int>("top");
    // Velocities left out (NaN) are checked against the closed form only.
    const double none = std::nan("");
    QTest::newRow("1") << 1 << 30.0 << 6365591.98 << 0.005 << -293.834 << -9.78996 << 5e-6 << 15; // row 23
    QTest::newRow("42") << 42 << 1260.0 << 52351.7 << 0.05 << -7899.43 << -0.0805 << 5e-5 << 212; // row 220
    QTest::newRow("43") << 43 << 1290.0 << -184612.8 << 0.05 << none << 0.284 << 5e-4 << 219; // row 227
    QTest::newRow("84") << 84 << 2520.0 << -6369139.5 << 0.05 << none << none << 0.0 << 413; // row 421
}

void TestGravityY::steps()
{
    QFETCH(int, count);
    QFETCH(double, y);
    QFETCH(double, yTolerance);
    QFETCH(double, velocityY);
    QFETCH(double, accelerationY);
    QFETCH(double, accelerationTolerance);
    TGravityY body(&FParent);
    ApplyGravityY1Settings(body);
    RestartAtTheNorthPole(body);
    // None of the restart's writes moves the shape.
    QCOMPARE(body.Top(), 213);

    for (int i = 0; i < count; ++i)
        body.Step();

    QTEST(body.Time(), "time");
    QVERIFY(Near(body.Y(), y, yTolerance));
    if (!std::isnan(velocityY))
        QVERIFY(Near(body.VelocityY(), velocityY, 5e-3));
    if (!std::isnan(accelerationY))
        QVERIFY(Near(body.AccelerationY(), accelerationY, accelerationTolerance));
    // Velocity and acceleration are the derivatives of the same oscillation.
    const double omega = body.Omega();
    const double phase = omega * body.Time();
    QVERIFY(Near(body.VelocityY(), -body.VelocityY0() * std::sin(phase), 1e-6));
    QVERIFY(Near(body.AccelerationY(), -omega * omega * body.Y(), 1e-9));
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
    QCOMPARE(fine.Time(), coarse.Time());
    QVERIFY(Near(fine.Y(), coarse.Y(), 1e-6));
    QVERIFY(Near(fine.VelocityY(), coarse.VelocityY(), 1e-9));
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

void TestGravityY::derivedValuesRaise_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("omegaFault");
    QTest::addColumn<QString>("maxYFault");
    QTest::addColumn<QString>("maxAccelerationFault");
    QTest::newRow("negative") << -1.0 << "EInvalidOp" << "EInvalidOp" << "EInvalidOp";
    QTest::newRow("zero") << 0.0 << "" << "EZeroDivide" << "";
}

void TestGravityY::derivedValuesRaise()
{
    QFETCH(double, g);
    TGravityY body(&FParent);
    body.SetG(g);
    body.SetVelocityY0(7900);
    QTEST(FaultOf([&] { body.Omega(); }), "omegaFault");
    QTEST(FaultOf([&] { body.MaxY(); }), "maxYFault");
    QTEST(FaultOf([&] { body.MaxAccelerationY(); }), "maxAccelerationFault");
}

void TestGravityY::massPlanetWithoutRadius()
{
    TGravityY body(&FParent);
    body.SetRoPlanet(9786);
    QCOMPARE(FaultOf([&] { body.SetMassPlanet(1e25); }), QStringLiteral("EZeroDivide"));
    QCOMPARE(body.RoPlanet(), 9786.0);
    QCOMPARE(FaultOf([&] { body.SetMassPlanet(0); }), QStringLiteral("EInvalidOp"));
    QCOMPARE(body.RoPlanet(), 9786.0);
}

QTEST_MAIN(TestGravityY)
#include "test_gravity_y.moc"
