// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows, owned by the start-up: the main window, created
// with the program, and the information window, built after the main
// window's first paint (so that it adds nothing to the wait for it) or
// earlier, when the user opens it first, and the lab window, made when a
// page's "Крупно" first opens it.

#include "earth/info_window.h"
#include "infos/lab_window.h"

#include <memory>

class TForm1;
class TForm2;

// The program-wide instances, set while their windows exist. Nothing in the
// program's own code reads them (the windows are wired through TProgram and
// TInfoWindowLink); they are kept for the tests, the benchmark and the
// tools, which reach the running program's windows by these names.
extern TForm1* Form1;
extern TForm2* Form2;

class TProgram final : public TInfoWindowLink, public TLabLink {
public:
    // Creates the main window, hidden, with the key routing to its actions.
    TProgram();
    // Destroys the windows, the last created first.
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    TForm1& Main() const { return *FMain; }

    // Shows the main window; the information window follows its first paint.
    void Show();

    // The deferred step: builds the hidden information window unless it is
    // built already.
    void BuildInfoWindow();

    QWidget& Window() override;
    QWidget* DesktopActiveWindow() override;

    // The lab window, made when first opened; it follows the main
    // window's body and goes before it.
    void OpenLab(TLabView View) override;
    TLabWindow* Lab() const { return FLab.get(); }

private:
    std::unique_ptr<TForm1> FMain;
    std::unique_ptr<TForm2> FInfo;
    std::unique_ptr<TLabWindow> FLab;
};
