// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the tunnel oscillator: ten million steps of the largest time
// step (200 s, the top of the time-scale control) from each start height of
// the table below, with the body's settings as the main window stores them
// and its shape moving on a shown parent. After every step the position,
// velocity and acceleration must lie within their amplitudes and on the
// closed form of that time. The counts and the wall time are printed.

#include "ShapeWithScale/gravityy.h"
#include "ShapeWithScale/gravityy1_settings.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr qint64 kSteps = 10'000'000;
constexpr double kLargestDeltaTime = 200;
// Paint requests pile up while the loop runs; let them through now and then,
// as the event loop would between ticks.
constexpr qint64 kStepsBetweenEvents = 100'000;
constexpr int kBodyColumn = 214; // Left of the body, which no step changes

// The worst relative error of one closed-form value against the reference.
// The body computes sin(omega t + pi/2) where the reference computes
// cos(omega t) from the same product omega t: they differ by the rounding of
// that sum (half an ulp of the phase, 2.3e-10 rad at t = 2e9 s, where the
// phase is 2.5e6 rad), the rounding of pi/2 itself and a few ulps of sin,
// cos and the products.
double Tolerance(double phase)
{
    const double halfUlpOfSum = std::ldexp(1.0, std::ilogb(std::fabs(phase) + 2) - 53);
    return halfUlpOfSum + 1e-16 + 8 * std::numeric_limits<double>::epsilon();
}

// As the main window's restart does for a committed start height.
void RestartFrom(TGravityY& Body, double Height)
{
    Body.SetVelocityY0(Body.Omega() * Height);
    Body.SetTime(0);
    Body.SetTime0(-std::numbers::pi / 2);
    Body.SetY(Body.MaxY());
    Body.SetAccelerationY(-Body.MaxAccelerationY());
    Body.SetVelocityY(0);
}

struct Deviation {
    double Worst = 0; // relative to the amplitude
    qint64 AtStep = 0;

    void Note(double Error, qint64 Step)
    {
        if (Error > Worst) {
            Worst = Error;
            AtStep = Step;
        }
    }
};

} // namespace

class TestModelSoak : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheClosedForm_data();
    void staysOnTheClosedForm();
    void cleanupTestCase();

private:
    qint64 FTotalSteps = 0;
    QElapsedTimer FTotalTime;
};

void TestModelSoak::staysOnTheClosedForm_data()
{
    // "Every" start height, as a table: the edit takes any height above 0 up
    // to the planet's radius, so the table spans that range by decades from
    // 1 m (the body never leaves the centre row) to the surface (the largest
    // height, which "Максимум" gives), with half the radius between.
    QTest::addColumn<double>("height");
    QTest::newRow("1 m") << 1.0;
    QTest::newRow("1 km") << 1e3;
    QTest::newRow("100 km") << 1e5;
    QTest::newRow("1000 km") << 1e6;
    QTest::newRow("3185 km") << 3.185e6;
    QTest::newRow("6370 km") << 6.37e6;
}

void TestModelSoak::staysOnTheClosedForm()
{
    QFETCH(double, height);
    if (!FTotalTime.isValid())
        FTotalTime.start();

    QWidget parent;
    parent.resize(440, 440);
    TGravityY body(&parent);
    ApplyGravityY1Settings(body);
    QVERIFY(height <= body.RadiusPlanet());
    parent.show();
    RestartFrom(body, height);
    body.SetDeltaTime(kLargestDeltaTime);

    const double omega = body.Omega();
    const double u = body.VelocityY0();
    const double maxY = body.MaxY();
    const double maxA = body.MaxAccelerationY();
    QCOMPARE(maxY, height); // within rounding: MaxY gives the height back
    // The rows that the body's centre may take for |Y| <= MaxY: the exact
    // row, give or take the two truncations, of the row and of Top.
    const double reach = maxY / body.ScaleY() + 2;
    const double lowestRow = body.ScreenY0() - reach;
    const double highestRow = body.ScreenY0() + reach;

    Deviation position, velocity, acceleration;
    QElapsedTimer clock;
    clock.start();
    for (qint64 step = 1; step <= kSteps; ++step) {
        body.Step();
        // Whole multiples of 200 add up exactly far beyond 2e9 s.
        const double t = kLargestDeltaTime * double(step);
        const double phase = omega * t;
        const double tolerance = Tolerance(phase);
        const double y = body.Y();
        const double v = body.VelocityY();
        const double a = body.AccelerationY();
        const double errorY = std::fabs(y - maxY * std::cos(phase)) / maxY;
        const double errorV = std::fabs(v + u * std::sin(phase)) / u;
        const double errorA = std::fabs(a + maxA * std::cos(phase)) / maxA;
        position.Note(errorY, step);
        velocity.Note(errorV, step);
        acceleration.Note(errorA, step);
        const bool withinAmplitudes =
            std::fabs(y) <= maxY && std::fabs(v) <= u && std::fabs(a) <= maxA;
        const bool onTheClosedForm =
            errorY <= tolerance && errorV <= tolerance && errorA <= tolerance;
        const bool inTheTunnel = body.Left() == kBodyColumn && body.ScreenY() >= lowestRow
            && body.ScreenY() <= highestRow;
        if (body.Time() != t || !withinAmplitudes || !onTheClosedForm || !inTheTunnel) {
            QFAIL(qPrintable(QStringLiteral("step %1, time %2 s: Y %3, VelocityY %4, "
                                            "AccelerationY %5, Left %6, ScreenY %7")
                                 .arg(step)
                                 .arg(body.Time(), 0, 'g', 17)
                                 .arg(y, 0, 'g', 17)
                                 .arg(v, 0, 'g', 17)
                                 .arg(a, 0, 'g', 17)
                                 .arg(body.Left())
                                 .arg(body.ScreenY())));
        }
        if (step % kStepsBetweenEvents == 0)
            QCoreApplication::processEvents();
    }
    FTotalSteps += kSteps;
    qInfo("%s", qPrintable(QStringLiteral("soak from %1 m: %2 steps of %3 s in %4 s wall time; "
                                          "largest relative deviation from the closed form: "
                                          "Y %5 (step %6), VelocityY %7, AccelerationY %8")
                               .arg(height)
                               .arg(kSteps)
                               .arg(kLargestDeltaTime)
                               .arg(double(clock.elapsed()) / 1000, 0, 'f', 1)
                               .arg(position.Worst, 0, 'g', 3)
                               .arg(position.AtStep)
                               .arg(velocity.Worst, 0, 'g', 3)
                               .arg(acceleration.Worst, 0, 'g', 3)));
}

void TestModelSoak::cleanupTestCase()
{
    if (FTotalTime.isValid())
        qInfo("%s", qPrintable(QStringLiteral("soak: %1 steps in all, %2 s wall time")
                                   .arg(FTotalSteps)
                                   .arg(double(FTotalTime.elapsed()) / 1000, 0, 'f', 1)));
}

QTEST_MAIN(TestModelSoak)
#include "test_model_soak.moc"
