// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as main() builds it, for tests that drive the real windows:
// the application title and font, Form1 shown and active, and the hidden
// Form2, built as the program builds it after the main window's first paint.
// Destroyed again at the end of each test.

#include "app/program.h"
// The main window declares its controls by name only; the tests reach every
// one of them, so they get them all here.
#include "ShapeWithScale/gravityy.h"
#include "earth/form1.h"
#include "toolkit/actions.h"
#include "toolkit/bevel.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/panel.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"
#include "toolkit/updown.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace testing {

class Program {
public:
    enum TInfoWindow {
        InfoWindowBuilt,   // built once the main window is active
        InfoWindowDeferred // left to the event loop, as in the program
    };

    // With InfoWindowDeferred the main window is only shown: no event has
    // been processed yet, so it is not painted and Form2 is not there.
    explicit Program(TInfoWindow InfoWindow = InfoWindowBuilt);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1* Main() const;

private:
    std::unique_ptr<TProgram> FProgram;
};

// A QtTest class whose every test function runs against a freshly started
// program: `f` is its main window.
class ProgramTest : public QObject {
    Q_OBJECT

protected:
    // For a test class with an init() of its own, which must call this first.
    void StartProgram();

    std::unique_ptr<Program> program;
    TForm1* f = nullptr;

private slots:
    void init() { StartProgram(); }
    void cleanup();
};

// The number text in the locale's form: "-9.8" reads "-9,8" under Russian
// settings.
QString Local(QString text);

// Gives the edit the focus with a click, as a user would, and selects its
// text so that what is typed next replaces it.
void ClickInto(tk::TEdit* edit);

// Replaces the edit's text by typing: digits, signs and separators are typed
// key by key; text with letters is pasted from the clipboard (Ctrl+V), since
// plain letters are the window's shortcuts.
void TypeInto(tk::TEdit* edit, const QString& text);

// ClickInto, TypeInto and Enter.
void Commit(tk::TEdit* edit, const QString& text);

// Right-clicks the middle of the control through its window, as the mouse
// does, and returns the context menu that opens (null when none does).
QWidget* OpenContextMenu(QWidget* control);

// Clicks the tab of the information window's page, as the mouse does.
void ClickTab(tk::TTabSheet* page);

// Opens the information window as a user does, with a click on
// "Дополнительно", waits for it to be shown and active, and clicks the page's
// tab. True when the window came and the page is the one shown.
bool OpenInfoPage(tk::TTabSheet* page);

// Ticks the main window's timer `count` times, as the system timer does:
// an error escaping a tick shows in the error box.
void Tick(int count = 1);

// Runs the application's event loop, as main() does, until the program ends
// it; should it not end within `milliseconds`, ends it with exit code 1.
// Returns the loop's exit code.
int RunEventLoop(int milliseconds = 10000);

} // namespace testing
