// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window: an about page, the density graph with its crust
// fragment, and the tables of density, temperature and free-fall
// acceleration by depth, and the fall through the layered Earth beside the
// uniform planet (infos/fallpage.h), following the main window live. Created hidden at start-up; its close button only
// hides it, so it keeps its page, typed text and plots.

#include "plot/fob.h"
#include "toolkit/fonts.h"

#include <QWidget>

namespace tk {
class TImage;
class TLabel;
class TPageControl;
class TRichEdit;
class TShape;
class TTabSheet;
} // namespace tk

class TFallPage;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* Parent = nullptr);

    tk::TPageControl* PageControl1;
    tk::TTabSheet* TabSheet1;
    tk::TTabSheet* TabSheet2;
    tk::TTabSheet* TabSheet3;
    tk::TImage* ixy;
    tk::TImage* ifun;
    tk::TImage* ixy2;
    tk::TImage* ifun2;
    tk::TShape* Shape1;
    tk::TShape* Shape2;
    tk::TShape* Shape3;
    tk::TLabel* Label1;
    tk::TLabel* Label2;
    tk::TLabel* Label3;
    tk::TLabel* Label4;
    tk::TRichEdit* RichEdit1;
    tk::TTabSheet* TabSheet4;
    tk::TRichEdit* RichEdit2;
    tk::TRichEdit* RichEdit3;
    tk::TTabSheet* TabSheet5;
    tk::TRichEdit* RichEdit4;
    tk::TRichEdit* RichEdit5;
    tk::TTabSheet* TabSheet6;
    TFallPage* FallPage;

    // Draws the two density plots, once, while the window is being created.
    void FormCreate(QObject* Sender);

    // The main window's body has moved or restarted; the fall page follows
    // it while it shows.
    void BodyMoved();

    // Every line of the text pages and every layer name, with its room.
    static QList<tk::TTextRoom> TextRooms();

private:
    void CreateComponents();
    void BuildPages();
    void BuildGraphPage();
    void BuildTextPages();
    void StackGraphPage();
    void PlaceOnMainMonitor();

    TFob FEarthPlot;     // the whole Earth, centre to surface
    TFob FFragmentPlot;  // the outermost stretch, crust magnified
};

extern TForm2* Form2;
