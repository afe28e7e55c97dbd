// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information window: an about page, the density graph with its crust
// fragment, and the tables of density, temperature and free-fall
// acceleration by depth, and the fall through the layered Earth beside the
// uniform planet (infos/fallpage.h), following the main window's body live.
// Built hidden by the start-up once the main window has been painted, or
// earlier when the user opens it; its close button only hides it, so it keeps
// its page, typed text and plots.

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

class QScreen;
class TChordPage;
class TFallPage;

namespace phys {
class TBody;
}

class TLabLink;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Placed on Screen; the fall page and the chord page follow Body, the
    // main window's, by observing it, and open the lab through Lab.
    TForm2(const phys::TBody& Body, QScreen* Screen, TLabLink* Lab = nullptr);

    tk::TPageControl* PageControl1 = nullptr;
    tk::TTabSheet* TabSheet1 = nullptr;
    tk::TTabSheet* TabSheet2 = nullptr;
    tk::TTabSheet* TabSheet3 = nullptr;
    tk::TImage* ixy = nullptr;
    tk::TImage* ifun = nullptr;
    tk::TImage* ixy2 = nullptr;
    tk::TImage* ifun2 = nullptr;
    tk::TShape* Shape1 = nullptr;
    tk::TShape* Shape2 = nullptr;
    tk::TShape* Shape3 = nullptr;
    tk::TLabel* Label1 = nullptr;
    tk::TLabel* Label2 = nullptr;
    tk::TLabel* Label3 = nullptr;
    tk::TLabel* Label4 = nullptr;
    tk::TRichEdit* RichEdit1 = nullptr;
    tk::TTabSheet* TabSheet4 = nullptr;
    tk::TRichEdit* RichEdit2 = nullptr;
    tk::TRichEdit* RichEdit3 = nullptr;
    tk::TTabSheet* TabSheet5 = nullptr;
    tk::TRichEdit* RichEdit4 = nullptr;
    tk::TRichEdit* RichEdit5 = nullptr;
    tk::TTabSheet* TabSheet6 = nullptr;
    TFallPage* FallPage = nullptr;
    tk::TTabSheet* TabSheet7 = nullptr;
    TChordPage* ChordPage = nullptr;

    // Draws the two density plots, once, while the window is being created.
    void FormCreate(QObject* Sender);

    // Every line of the text pages and every layer name, with its room.
    static QList<tk::TTextRoom> TextRooms();

private:
    void CreateComponents(const phys::TBody& Body, TLabLink* Lab);
    void BuildPages(const phys::TBody& Body, TLabLink* Lab);
    void BuildGraphPage();
    void BuildTextPages();
    void StackGraphPage();
    void PlaceOn(QScreen* Screen);

    TFob FEarthPlot;     // the whole Earth, centre to surface
    TFob FFragmentPlot;  // the outermost stretch, crust magnified
};
