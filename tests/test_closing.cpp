// Closing the main window: every way of asking brings up the exit question;
// Cancel keeps the window and the running simulation, OK ends the program
// even with the information window open.
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/modal.h"
#include "support/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using TCloseRequest = std::function<void(TForm1*)>;

// Waits, inside the open box, until the running simulation has moved on.
bool SimulationMovesOn(TForm1* form)
{
    const double atOpen = form->GravityY1->Time();
    for (int i = 0; i < 500 && form->GravityY1->Time() == atOpen; ++i)
        QTest::qWait(10);
    return form->GravityY1->Time() != atOpen;
}

} // namespace

Q_DECLARE_METATYPE(TCloseRequest)
Q_DECLARE_METATYPE(std::function<void(QMessageBox*)>)

class TestClosing : public testing::ProgramTest {
    Q_OBJECT

    static void closeRequests()
    {
        QTest::addColumn<TCloseRequest>("request");
        QTest::newRow("Выход") << TCloseRequest([](TForm1* form) {
            QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        });
        QTest::newRow("key X") << TCloseRequest([](TForm1* form) { QTest::keyClick(form->Panel1, 'x'); });
        // The close box, the system menu, Alt+F4 and the task bar all reach
        // the window as the window system's close request.
        QTest::newRow("window system") << TCloseRequest([](TForm1* form) { form->windowHandle()->close(); });
        QTest::newRow("close()") << TCloseRequest([](TForm1* form) { form->close(); });
    }

private slots:
    void everyRequestAsksAndCancelKeepsTheSimulationRunning_data() { closeRequests(); }
    void everyRequestAsksAndCancelKeepsTheSimulationRunning()
    {
        QFETCH(TCloseRequest, request);
        f->APause->Execute();
        QVERIFY(f->Running());
        const QString heightText = f->EHeight->Text();
        bool movedWhileAsking = false;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            movedWhileAsking = SimulationMovesOn(f);
            testing::ClickButton(QStringLiteral("Cancel"))(open);
        });
        request(f);
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Вы уверены, что хотите выйти?"));
        QVERIFY(movedWhileAsking);
        QVERIFY(f->isVisible());
        QVERIFY(f->Running());
        QCOMPARE(f->EHeight->Text(), heightText);
        QVERIFY(SimulationMovesOn(f));
    }

    void theQuestionLooksAsDesigned()
    {
        QPoint boxCentre, screenCentre;
        testing::SeenBox box;
        testing::AnswerNextBox(box, [&](QMessageBox* open) {
            boxCentre = open->frameGeometry().center();
            screenCentre = open->screen()->availableGeometry().center();
            QTest::keyClick(open, Qt::Key_Escape);
        });
        f->close();
        QVERIFY(box.shown);
        QCOMPARE(box.caption, QStringLiteral("Confirm"));
        QCOMPARE(box.icon, int(QMessageBox::Question));
        QCOMPARE(box.buttons, (QStringList{"OK", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("OK"));
        QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 2, "the box stands in the middle of the screen");
    }

    void escapeAndTheBoxsCloseBoxAnswerCancel_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::newRow("Esc") << testing::PressKey(Qt::Key_Escape);
        QTest::newRow("close box") << std::function<void(QMessageBox*)>([](QMessageBox* open) {
            open->windowHandle()->close();
        });
    }
    void escapeAndTheBoxsCloseBoxAnswerCancel()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        f->close();
        QVERIFY(box.shown);
        QVERIFY(f->isVisible());
        QVERIFY(testing::NoModalOpen());
    }

    void okEndsTheProgramWithTheInformationWindowOpen_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("answer");
        QTest::newRow("Enter") << testing::PressKey(Qt::Key_Return);
        QTest::newRow("OK") << testing::ClickButton(QStringLiteral("OK"));
    }
    void okEndsTheProgramWithTheInformationWindowOpen()
    {
        QFETCH(std::function<void(QMessageBox*)>, answer);
        Form2->show();
        testing::SeenBox box;
        testing::AnswerNextBox(box, answer);
        QTimer::singleShot(0, f, [this] { QTest::keyClick(f->Panel1, 'x'); });
        // Should the loop not end, this ends it with a failing code.
        QTimer safetyNet;
        safetyNet.setSingleShot(true);
        connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safetyNet.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(box.shown);
        QVERIFY(!f->isVisible());
        QVERIFY(!Form2->isVisible());
    }
};

QTEST_MAIN(TestClosing)
#include "test_closing.moc"
