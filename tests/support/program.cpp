// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program.h"

#include "app/startup.h"
#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/edit.h"
#include "toolkit/numbers.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace testing {

// Starts the real program for a test and drives its windows with simulated clicks, keys and timer
// ticks. A Program must be alive while the helpers that go through Form1 and Form2 run, and
// ClickTab also needs Form2 built, which OpenInfoPage checks before calling it. By default
// construction waits for activation, builds Form2 and delivers posted events, so that a test
// starts from settled windows; the deferred mode stops right after Show.
Program::Program(TInfoWindow InfoWindow)
{
    SetUpApplication();
    FProgram = std::make_unique<TProgram>();
    FProgram->Show();
    if (InfoWindow == InfoWindowDeferred)
        return;
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        qWarning("the main window did not become active");
    // The deferred step, should the wait not have run it yet, and then the
    // events the event loop would deliver next: the new controls' polish,
    // which gives them their class fonts.
    FProgram->BuildInfoWindow();
    QCoreApplication::sendPostedEvents();
}

Program::~Program() = default;

TForm1* Program::Main() const
{
    return &FProgram->Main();
}

void ProgramTest::StartProgram()
{
    program = std::make_unique<Program>();
    f = program->Main();
}

void ProgramTest::cleanup()
{
    // The pointer is cleared first, since the window it points to is destroyed with the program.
    f = nullptr;
    program.reset();
}

QString Local(QString text)
{
    return text.replace(QLatin1Char('.'), tk::DecimalSeparator());
}

void ClickInto(tk::TEdit* edit)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
}

QWidget* OpenContextMenu(QWidget* control)
{
    // Through the window, not the widget: the context menu event is made
    // from the window system's button press.
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
        return nullptr;
    return QApplication::activePopupWidget();
}

void TypeInto(tk::TEdit* edit, const QString& text)
{
    edit->selectAll();
    // "1e5" counts as having letters and is pasted; "-9,8" has none and is typed.
    const bool hasLetters = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isLetter();
    });
    if (!hasLetters) {
        // Typing an empty string would send no key and leave the selected text in place, so Delete
        // clears it.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Commit(tk::TEdit* edit, const QString& text)
{
    ClickInto(edit);
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ClickTab(tk::TTabSheet* page)
{
    tk::TPageControl* control = Form2->PageControl1;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->TabRect(control->IndexOf(page)).center());
}

bool OpenInfoPage(tk::TTabSheet* page)
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // The null check comes first because both waits need an existing window.
    if (!Form2 || !QTest::qWaitForWindowExposed(Form2) || !QTest::qWaitForWindowActive(Form2))
        return false;
    ClickTab(page);
    return page->isVisible();
}

void Tick(int count)
{
    for (int i = 0; i < count; ++i)
        Form1->Timer1->Tick();
}

int RunEventLoop(int milliseconds)
{
    // Being local, the timer dies with this call, so a loop that ends early leaves no pending
    // exit(1) to stop a later one.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(milliseconds);
    return QCoreApplication::exec();
}

} // namespace testing
