// SPDX-License-Identifier: GPL-3.0-or-later
// The scaled shape and the physical body: sizes from scale and radius, the
// centre, the colour bytes, the mapping between metres and pixels and the
// shape following the constant-acceleration step.

#include "ShapeWithScale/cinematic.h"
#include "physics/accelerated_body.h"
#include "toolkit/errors.h"
#include "support/faults.h"

#include <QtTest>
#include <functional>

using testing::FaultOf;

namespace {

// The kind of arithmetic fault an action raised, "" when it raised none.
// The body as the main window sets it up: 15 x 15 pixels, 32 km a pixel,
// the origin at (223, 222).
void SetUpAsOnThePlanet(TCinematic& body)
{
    body.SetScale(32000);
    body.SetRadius(490000);
    body.SetScreenX0(223);
    body.SetScreenY0(222);
}

} // namespace

class TestBodyModel : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void sizeFollowsScaleAndRadiusInWriteOrder();
    void sizePerAxis();
    void centre_data();
    void centre();
    void readColourBytes_data();
    void readColourBytes();
    void writeColourBytes_data();
    void writeColourBytes();
    void positionX_data();
    void positionX();
    void positionY_data();
    void positionY();
    void mappingWritesDoNotMoveTheShape();
    void updateFromScreen_data();
    void updateFromScreen();
    void constantAccelerationStep();
    void zeroScale_data();
    void zeroScale();

private:
    QWidget FParent;
};

void TestBodyModel::defaults()
{
    // Beyond the initialisers, what the constructor's setters make, which no
    // other test sees: the colour 0x640000, the 20 x 20 ellipse, and a shape
    // not yet placed at its origin.
    TCinematic body(&FParent);
    QCOMPARE(body.parentWidget(), &FParent);
    QCOMPARE(body.Shape(), tk::stEllipse);
    QCOMPARE(body.Width(), 20);
    QCOMPARE(body.Height(), 20);
    QCOMPARE(body.BrushColor(), 0x640000);
    QCOMPARE(int(body.Red()), 0);
    QCOMPARE(int(body.Green()), 0);
    QCOMPARE(int(body.Blue()), 100);
    QCOMPARE(body.ScaleX(), 1.0);
    QCOMPARE(body.ScaleY(), 1.0);
    QCOMPARE(body.Radius(), 20.0);
    QCOMPARE(body.ScreenX0(), 300);
    QCOMPARE(body.ScreenY0(), 200);
    QVERIFY(body.ScreenXRight());
    QVERIFY(body.ScreenYUp());
    QCOMPARE(body.DeltaTime(), 0.5);
    QCOMPARE(body.X(), 0.0);
    QCOMPARE(body.Y(), 0.0);
    // The origin is not applied to the shape until X or Y is written.
    QCOMPARE(body.Left(), 0);
    QCOMPARE(body.Top(), 0);
    QCOMPARE(body.VelocityX(), 0.0);
    QCOMPARE(body.VelocityY(), 0.0);
    QCOMPARE(body.AccelerationX(), 0.0);
    QCOMPARE(body.AccelerationY(), 0.0);
    QCOMPARE(body.Mass(), 1.0);
    QCOMPARE(body.Charge(), 1.0);
}

void TestBodyModel::sizeFollowsScaleAndRadiusInWriteOrder()
{
    TCinematic body(&FParent);
    body.SetScaleX(32000);
    QCOMPARE(body.Width(), 0);   // trunc(20 / 32000)
    QCOMPARE(body.Height(), 20); // ScaleY untouched
    body.SetScale(32000);
    QCOMPARE(body.Height(), 0);
    QCOMPARE(body.ScaleY(), 32000.0);
    body.SetRadius(490000);
    QCOMPARE(body.Width(), 15); // trunc(15.3125)
    QCOMPARE(body.Height(), 15);
    QCOMPARE(body.Scale(), 32000.0);
}

void TestBodyModel::sizePerAxis()
{
    TCinematic body(&FParent);
    body.SetScaleX(2);
    body.SetScaleY(-4);
    QCOMPARE(body.Width(), 10);
    QCOMPARE(body.Height(), -5);
    body.SetRadius(39);
    QCOMPARE(body.Width(), 19);  // 19.5 truncated
    QCOMPARE(body.Height(), -9); // -9.75 toward zero
}

void TestBodyModel::centre_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("readBack");
    QTest::newRow("odd size reads one less") << 15 << 222 << 214 << 221;
    QTest::newRow("even size is exact") << 14 << 222 << 215 << 222;
    QTest::newRow("odd size, negative corner") << 15 << 3 << -4 << 3;
    QTest::newRow("odd size, negative centre") << 15 << -10 << -17 << -9;
    QTest::newRow("even size, negative centre") << 14 << -10 << -17 << -10;
}

void TestBodyModel::centre()
{
    QFETCH(int, size);
    QFETCH(int, written);
    QFETCH(int, corner);
    QFETCH(int, readBack);
    TCinematic body(&FParent);
    body.SetWidth(size);
    body.SetHeight(size);
    body.SetScreenX(written);
    body.SetScreenY(written);
    QCOMPARE(body.Left(), corner);
    QCOMPARE(body.Top(), corner);
    QCOMPARE(body.ScreenX(), readBack);
    QCOMPARE(body.ScreenY(), readBack);
    QCOMPARE(body.Width(), size);
}

void TestBodyModel::readColourBytes_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("positive") << 0x12345678 << 0x78 << 0x56 << 0x34;
    QTest::newRow("system colour") << int(0x8000000F) << 15 << 1 << 1;
    QTest::newRow("minus one") << -1 << 255 << 0 << 0;
}

void TestBodyModel::readColourBytes()
{
    QFETCH(int, colour);
    TCinematic body(&FParent);
    body.SetBrushColor(colour);
    QTEST(int(body.Red()), "red");
    QTEST(int(body.Green()), "green");
    QTEST(int(body.Blue()), "blue");
}

void TestBodyModel::writeColourBytes_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("red keeps byte 3") << 0x12345678 << 1 << 0x11 << 0x12345611;
    QTest::newRow("green keeps byte 3") << 0x12345678 << 2 << 0x22 << 0x12342278;
    QTest::newRow("blue clears byte 3") << 0x12345678 << 3 << 100 << 0x00645678;
    QTest::newRow("red of a negative colour") << int(0x8000000F) << 1 << 255 << int(0x800001FF);
    QTest::newRow("green of a negative colour") << int(0x8000000F) << 2 << 0x22 << int(0x8001210F);
    QTest::newRow("blue of a negative colour") << int(0x8000000F) << 3 << 100 << 0x0063000F;
    QTest::newRow("blue of the largest colour") << 0x7FFFFFFF << 3 << 255 << 0x00FFFFFF;
}

void TestBodyModel::writeColourBytes()
{
    QFETCH(int, colour);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(int, result);
    TCinematic body(&FParent);
    body.SetBrushColor(colour);
    const auto byte = static_cast<std::uint8_t>(value);
    if (index == 1)
        body.SetRed(byte);
    else if (index == 2)
        body.SetGreen(byte);
    else
        body.SetBlue(byte);
    QCOMPARE(body.BrushColor(), result);
}

void TestBodyModel::positionX_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("left");
    QTest::newRow("to the right") << true << 64000.0 << 225 << 217;
    QTest::newRow("to the left") << false << 64000.0 << 221 << 213;
    QTest::newRow("part of a pixel") << true << 50000.0 << 224 << 216;
    QTest::newRow("part of a pixel, leftwards") << true << -50000.0 << 221 << 213;
}

void TestBodyModel::positionX()
{
    QFETCH(bool, right);
    QFETCH(double, x);
    TCinematic body(&FParent);
    SetUpAsOnThePlanet(body);
    body.SetScreenXRight(right);
    body.SetX(x);
    QCOMPARE(body.X(), x);
    QTEST(body.Left(), "left");
    // The odd width reads one less than the centre column written.
    QFETCH(int, centre);
    QCOMPARE(body.ScreenX(), centre - 1);
}

void TestBodyModel::positionY_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("top");
    QTest::newRow("north pole") << true << 6370000.0 << 14;  // row 22
    QTest::newRow("south pole") << true << -6370000.0 << 413; // row 421
    QTest::newRow("centre") << true << 0.0 << 214; // row 222
    QTest::newRow("downwards") << false << 6370000.0 << 413; // row 421
}

void TestBodyModel::positionY()
{
    QFETCH(bool, up);
    QFETCH(double, y);
    TCinematic body(&FParent);
    SetUpAsOnThePlanet(body);
    body.SetLeft(100);
    body.SetScreenYUp(up);
    body.SetY(y);
    QCOMPARE(body.Y(), y);
    QTEST(body.Top(), "top");
    QCOMPARE(body.Left(), 100);
}

void TestBodyModel::mappingWritesDoNotMoveTheShape()
{
    TCinematic body(&FParent);
    body.SetBounds(214, 213, 15, 15);
    body.SetScreenX0(1);
    body.SetScreenY0(2);
    body.SetScreenXRight(false);
    body.SetScreenYUp(false);
    body.SetDeltaTime(30);
    QCOMPARE(body.geometry(), QRect(214, 213, 15, 15));
}

void TestBodyModel::updateFromScreen_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("up");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("right and up") << true << true << -64000.0 << 64000.0;
    QTest::newRow("left and down") << false << false << 64000.0 << -64000.0;
}

void TestBodyModel::updateFromScreen()
{
    QFETCH(bool, right);
    QFETCH(bool, up);
    TCinematic body(&FParent);
    SetUpAsOnThePlanet(body);
    body.SetLeft(214);
    body.SetTop(213);
    body.SetScreenXRight(right);
    body.SetScreenYUp(up);
    body.UpdateFromScreen(); // centre (221, 220)
    QTEST(body.X(), "x");
    QTEST(body.Y(), "y");
    QCOMPARE(body.Left(), 214);
    QCOMPARE(body.Top(), 213);
}

void TestBodyModel::constantAccelerationStep()
{
    // The body's own arithmetic is tested on the value alone (tests/physics);
    // here the component must follow it and place the shape for it.
    TCinematic body(&FParent);
    phys::TAcceleratedBody alone;
    body.SetAccelerationY(-9.8);
    alone.SetAccelerationY(-9.8);
    body.Step();
    alone.Step();
    QCOMPARE(body.Y(), alone.Y());
    QCOMPARE(body.ScreenY(), 201); // trunc(200 + 1.225)
    QCOMPARE(body.Top(), 191);
    QCOMPARE(body.Left(), 290); // the column of X = 0 is placed too

    body.SetDeltaTime(2);
    alone.SetDeltaTime(2);
    body.SetVelocityX(3);
    alone.SetVelocityX(3);
    body.SetAccelerationX(0.5);
    alone.SetAccelerationX(0.5);
    for (int step = 0; step < 2; ++step) {
        body.Step();
        alone.Step();
    }
    QCOMPARE(body.X(), alone.X());
    QCOMPARE(body.Y(), alone.Y());
    QCOMPARE(body.VelocityX(), alone.VelocityX());
    QCOMPARE(body.VelocityY(), alone.VelocityY());
    // X is 7 m, then 16 m, at a metre a pixel right of the origin column 300.
    QCOMPARE(body.ScreenX(), 316);
    QCOMPARE(body.Left(), 306);
}

void TestBodyModel::zeroScale_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("fault");
    QTest::newRow("ScaleX") << "ScaleX" << 0.0 << "EZeroDivide";
    QTest::newRow("ScaleY") << "ScaleY" << 0.0 << "EZeroDivide";
    QTest::newRow("Scale") << "Scale" << 0.0 << "EZeroDivide";
    QTest::newRow("Radius 0 over 0") << "Radius" << 0.0 << "EInvalidOp";
    QTest::newRow("Radius") << "Radius" << 40.0 << "EZeroDivide";
    QTest::newRow("X") << "X" << 64000.0 << "EZeroDivide";
    QTest::newRow("X 0 over 0") << "X" << 0.0 << "EInvalidOp";
    QTest::newRow("Y") << "Y" << 64000.0 << "EZeroDivide";
}

void TestBodyModel::zeroScale()
{
    QFETCH(QString, write);
    QFETCH(double, value);
    TCinematic body(&FParent);
    body.SetBounds(214, 213, 20, 20);
    // Radius and positions divide by a zero scale already stored (for
    // Radius only the second one, so that the width could have changed);
    // the failing write itself stores it for the scale rows.
    if (write == "Radius" || write == "Y")
        QCOMPARE(FaultOf([&] { body.SetScaleY(0); }), QStringLiteral("EZeroDivide"));
    if (write == "X")
        QCOMPARE(FaultOf([&] { body.SetScaleX(0); }), QStringLiteral("EZeroDivide"));
    const std::function<void()> writes[] = {
        [&] { body.SetScaleX(value); }, [&] { body.SetScaleY(value); },
        [&] { body.SetScale(value); },  [&] { body.SetRadius(value); },
        [&] { body.SetX(value); },      [&] { body.SetY(value); },
    };
    const QStringList names = {"ScaleX", "ScaleY", "Scale", "Radius", "X", "Y"};
    QTEST(FaultOf(writes[names.indexOf(write)]), "fault");

    // The value written before the division stays; the bounds do not move.
    QCOMPARE(body.geometry(), QRect(214, 213, 20, 20));
    if (write.startsWith("Scale"))
        QCOMPARE(write == "ScaleY" ? body.ScaleY() : body.ScaleX(), value);
    if (write == "Scale")
        QCOMPARE(body.ScaleY(), 1.0); // the write stopped at ScaleX
    if (write == "Radius")
        QCOMPARE(body.Radius(), value);
    if (write == "X")
        QCOMPARE(body.X(), value);
    if (write == "Y")
        QCOMPARE(body.Y(), value);
}

QTEST_MAIN(TestBodyModel)
#include "test_body_model.moc"
