// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page "Хорда - сравнение": a straight tunnel and the fastest tunnel
// between two places on the surface, in the main window's uniform planet and
// in the layered Earth side by side, a ball in each tunnel moving with the
// main window's model time; the angle between the ends, typed, stepped or
// dragged; the numbers for that angle and the graph of the time end to end
// against the angle. A live page (infos/live_page.h): nothing of it is built
// or computed until it is first shown, and while it is hidden the main
// window's ticks cost it nothing. The main window's start height does not
// apply to it: its tunnels start at the surface, whatever height the body
// falls from, and only the model time moves its balls.

#include "infos/live_page.h"
#include "infos/page_controls.h"
#include "toolkit/fonts.h"

#include <QList>

class TLabLink;
#include <QString>

#include <memory>

namespace tk {
class TEdit;
class TImage;
class TLabel;
class TRichEdit;
class TShape;
class TTabSheet;
class TUpDown;
} // namespace tk

class QMouseEvent;
struct TChordCurves;
struct TChordTunnels;

class TChordPage : public TLivePage {
    Q_OBJECT

public:
    // The angle the page starts with, degrees.
    static constexpr int StartAngle = 90;
    // A ball's description changes at most this often (ms of wall time), as
    // the fall page's state texts do, so that its number stays readable and
    // is not formatted on every tick; the last place always shows.
    static constexpr int DescriptionInterval = 250;

    // The page's captions, each with its room, for a stand-in font to fit.
    static QList<tk::TTextRoom> TextRooms();

    // The balls follow Body's model time.
    // "Крупно" opens the lab through Lab (none: the button is disabled).
    TChordPage(tk::TTabSheet* Page, const phys::TBody& Body, TLabLink* Lab = nullptr);
    ~TChordPage() override;

    // The components, created when the page is first shown.
    // (LabelUniform, LabelLayered and the layers' names are the live page's.)
    tk::TImage* ImageChords = nullptr;
    tk::TShape* ShapeUniformStraight = nullptr;
    tk::TShape* ShapeUniformFastest = nullptr;
    tk::TShape* ShapeLayeredStraight = nullptr;
    tk::TShape* ShapeLayeredFastest = nullptr;
    tk::TLabel* LabelAngle = nullptr;
    tk::TEdit* EAngle = nullptr;
    tk::TUpDown* UDAngle = nullptr;
    tk::TRichEdit* RichEditChord = nullptr;
    tk::TImage* ImageChordLegend = nullptr;
    tk::TImage* ifunChord = nullptr;
    tk::TShape* ShapeAngle = nullptr;

    bool Built() const override { return ImageChords != nullptr; }
    // The tunnels shown and the graph's curves, once the page has been shown.
    const TChordTunnels* Tunnels() const { return FTunnels.get(); }
    const TChordCurves* Curves() const { return FCurves.get(); }
    // The angle shown, degrees.
    int Angle() const;

    // The edit's commit protocol, as the main window's edits have it: Enter
    // takes a whole number of degrees 1..180, Esc and leaving the edit put
    // back the committed text.
    void EAngleKeyPress(QObject* Sender, QChar& Key);
    void EAngleEnter(QObject* Sender);
    void EAngleExit(QObject* Sender);
    void UDAngleChanging(QObject* Sender, bool& AllowChange);
    // Dragging a far end.
    void ImageChordsMouseDown(QObject* Sender, QMouseEvent* Event);
    void ImageChordsMouseMove(QObject* Sender, QMouseEvent* Event);
    void ImageChordsMouseUp(QObject* Sender, QMouseEvent* Event);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void Build() override;
    void CatchUp() override;
    void FollowTime(double Time) override;
    void Describe() override;

private:
    TLabLink* FLab = nullptr;

    void BuildView();
    void BuildAngleEdit();
    void BuildGraph();
    void ShowAngle(int Degrees);
    void PlaceBalls(double Time);
    void PlaceAngleMark();

    std::unique_ptr<TChordTunnels> FTunnels;
    std::unique_ptr<TChordCurves> FCurves;
    QString FSavedText;
    // The planet whose far end is being dragged: its column, or 0.
    int FDragged = 0;
};
