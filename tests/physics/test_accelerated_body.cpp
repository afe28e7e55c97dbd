// SPDX-License-Identifier: GPL-3.0-or-later
// The constant-acceleration body on its own: its starting values, the force
// along Y, the step, and the faults that leave it as it was.

#include "physics/accelerated_body.h"
#include "support/faults.h"

#include <QtTest>
#include <limits>

using testing::FaultOf;

// Each test builds its own body, so no state carries over from one to the next. The expected
// numbers also pin the defaults of a new body, such as a mass of 1 and a step of 0.5.
class TestAcceleratedBody : public QObject {
    Q_OBJECT

private slots:
    void powerY();
    void constantAccelerationStep();
    void failingStepChangesNothing_data();
    void failingStepChangesNothing();
};

void TestAcceleratedBody::powerY()
{
    phys::TAcceleratedBody body;
    body.SetAccelerationY(-9.8);
    QCOMPARE(body.PowerY(), -9.8);
    // The force is mass times acceleration, worked out from the current mass: 2 * -9.8 = -19.6.
    body.SetMass(2);
    QCOMPARE(body.PowerY(), -19.6);
}

void TestAcceleratedBody::constantAccelerationStep()
{
    phys::TAcceleratedBody body;
    body.SetAccelerationY(-9.8);
    body.Step();
    // From rest, -9.8 * 0.5 * 0.5 / 2 = -1.225; the second step adds -4.9 * 0.5 - 1.225, which
    // makes -4.9.
    QCOMPARE(body.Y(), -1.225);
    QCOMPARE(body.VelocityY(), -4.9);
    body.Step();
    QCOMPARE(body.Y(), -4.9);
    QCOMPARE(body.VelocityY(), -9.8);
    QCOMPARE(body.AccelerationY(), -9.8);

    // Positions use the velocities before the step.
    body.SetDeltaTime(2);
    body.SetVelocityX(3);
    body.SetAccelerationX(0.5);
    body.Step();
    // 6 + 0 + 1 = 7; with the velocity after the step, 4, it would be 9.
    QCOMPARE(body.X(), 3 * 2 + 0 + 2 * 2 * 0.5 / 2);
    QCOMPARE(body.VelocityX(), 0.5 * 2 + 3);
    QCOMPARE(body.AccelerationX(), 0.5);
}

void TestAcceleratedBody::failingStepChangesNothing_data()
{
    // Each row breaks one of the four results, those before it finite.
    QTest::addColumn<double>("deltaTime");
    QTest::addColumn<double>("velocityX");
    QTest::addColumn<double>("velocityY");
    QTest::addColumn<double>("accelerationX");
    QTest::addColumn<double>("accelerationY");
    QTest::addColumn<QString>("fault");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("X beyond a double") << 4.0 << 1e308 << 0.0 << 0.0 << 0.0 << "EOverflow";
    // Infinity plus minus infinity has no value, hence the invalid operation rather than an
    // overflow.
    QTest::newRow("X not a number") << 4.0 << inf << 0.0 << -inf << 0.0 << "EInvalidOp";
    QTest::newRow("Y beyond a double") << 4.0 << 0.0 << -1e308 << 0.0 << 0.0 << "EOverflow";
    // The half step keeps X finite, at about 0.875e308, while the velocity reaches 2e308, past the
    // largest double of about 1.8e308.
    QTest::newRow("VelocityX beyond a double") << 0.5 << 1.5e308 << 0.0 << 1e308 << 0.0 << "EOverflow";
    QTest::newRow("VelocityY beyond a double") << 0.5 << 0.0 << -1.5e308 << 0.0 << -1e308 << "EOverflow";
}

void TestAcceleratedBody::failingStepChangesNothing()
{
    QFETCH(double, deltaTime);
    QFETCH(double, velocityX);
    QFETCH(double, velocityY);
    QFETCH(double, accelerationX);
    QFETCH(double, accelerationY);
    phys::TAcceleratedBody body;
    // Starting places other than zero, and unlike each other, show up a reset or a swap.
    body.SetX(1);
    body.SetY(2);
    body.SetDeltaTime(deltaTime);
    body.SetVelocityX(velocityX);
    body.SetVelocityY(velocityY);
    body.SetAccelerationX(accelerationX);
    body.SetAccelerationY(accelerationY);

    // QTEST compares with the row's "fault" column itself, so that column is not fetched above.
    QTEST(FaultOf([&] { body.Step(); }), "fault");
    QCOMPARE(body.X(), 1.0);
    QCOMPARE(body.Y(), 2.0);
    QCOMPARE(body.VelocityX(), velocityX);
    QCOMPARE(body.VelocityY(), velocityY);
}

QTEST_APPLESS_MAIN(TestAcceleratedBody)
#include "test_accelerated_body.moc"
