// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "earth/motion_readouts.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/panel.h"

#include <QApplication>
#include <QShowEvent>

TForm1::TForm1(TInfoWindowLink& InfoWindow)
    : QWidget(nullptr)
    , FInfoWindow(InfoWindow)
{
    // The stored design, component by component, then the creation handler.
    BuildWindow();
    BuildPicturePanel();
    BuildReadoutPanel();
    BuildControlPanel();
    BuildTimer();
    BuildActions();
    BindEvents();
    WatchSessionEnd();
    FReadouts = std::make_unique<TMotionReadouts>(*this, GravityY1->Body());
    tk::Guarded([this] { FormCreate(qApp); });
}

// The readouts go before the body they observe, which the window's children
// take with them.
TForm1::~TForm1() = default;

void TForm1::BuildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    // A window of fixed size offers no maximize.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Земля - колебания тела в грвитационном поле"));
    // The window's font is the application's (set at start-up); setting it
    // here too would override the text controls' own on a scaled screen.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, tk::ToQColor(tk::clBtnFace));
    setPalette(colours);

    // The panels fill a 708 x 453 client area exactly; the 1-pixel border
    // around it makes the window 710 x 455, and the user cannot resize it.
    constexpr int ClientWidth = 708;
    constexpr int ClientHeight = 453;
    constexpr int BorderWidth = 1;
    FClientArea = new QWidget(this);
    FClientArea->setObjectName(QStringLiteral("ClientArea"));
    FClientArea->setGeometry(BorderWidth, BorderWidth, ClientWidth, ClientHeight);
    setFixedSize(ClientWidth + 2 * BorderWidth, ClientHeight + 2 * BorderWidth);
    move(48, 74);
}

void TForm1::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    WatchWindowClose();
    // The design gives the focus to the picture panel, so that a letter acts
    // only as a shortcut until the user moves the focus.
    if (!FFirstShown) {
        FFirstShown = true;
        Panel1->setFocus(Qt::OtherFocusReason);
    }
}
