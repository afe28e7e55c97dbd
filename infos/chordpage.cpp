// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chordpage.h"

#include "infos/chord_angle_notice.h"
#include "infos/chord_tunnels.h"
#include "infos/chordpage_graph.h"
#include "infos/chordpage_view.h"
#include "infos/lab_window.h"
#include "infos/page_controls.h"
#include "infos/page_text.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/rounding.h"
#include "toolkit/shape.h"
#include "toolkit/updown.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Odd, so that a ball has a middle pixel: BallSize / 2 is 3, with three pixels on either side of
// the tunnel's point.
constexpr int BallSize = 7;
// A press this near a far end, in pixels, takes it.
constexpr double GripPixels = 8;

constexpr QRect AngleLabelBounds(8, 126, 220, 13);
constexpr QRect AngleEditBounds(232, 122, 41, 21);
// Text, legend and graph are stacked with the same left edge and width: the text ends at 307, the
// legend runs from 310 to 336, the graph starts at 338. A change to one height has to move those
// below it.
constexpr QRect TextBounds(8, 147, 345, 160);
constexpr QRect LegendBounds(8, 310, 345, 26);
constexpr QRect GraphBounds(8, 338, 345, 127);

const QString AngleCaption = QStringLiteral("Угол между концами тоннеля, градусы:");
// The caption ends short of the edit.
constexpr int AngleCaptionRoom = 220;

// The character codes by which EAngleKeyPress tells the two keys apart.
const QChar Enter(13);
const QChar Escape(27);

// A new angle's text: the lines that changed put in place of the old in one
// edit, so that the explanation below the table, the same at every angle,
// keeps its layout (shaping it anew was a fifth of a new angle). The caret
// and the scroll end at the start, where a whole new text leaves them.
void ShowChangedLines(tk::TRichEdit* Box, const QStringList& Lines)
{
    QTextDocument* document = Box->document();
    // Each line ends in a break: one more block than lines.
    if (document->blockCount() != Lines.size() + 1) {
        Box->SetLines(Lines);
        return;
    }
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (int i = 0; i < Lines.size(); ++i) {
        const QTextBlock block = document->findBlockByNumber(i);
        if (block.text() == Lines[i])
            continue;
        edit.setPosition(block.position());
        edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        edit.insertText(Lines[i]);
    }
    edit.endEditBlock();
    // The caret at the start, shown: the text scrolled back to its top.
    Box->setTextCursor(QTextCursor(document));
}


// Painting all of itself, so that a ball moving over it repaints nothing
// beneath.
tk::TImage* NewImage(QWidget* Page, const char* Name, QRect Bounds, const QString& SpokenName)
{
    tk::TImage* image = NewPageImage(Page, Name, Bounds, SpokenName);
    CoverWhatIsBeneath(image);
    return image;
}

// A ball or the angle mark: black, and no obstacle to the mouse that drags a
// far end beneath it.
tk::TShape* NewMark(QWidget* Page, const char* Name, tk::TShapeType Type, const QString& SpokenName)
{
    tk::TShape* shape = NewPageMark(Page, Name, Type, ChordBallColour, SpokenName);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

TChordPage::TChordPage(tk::TTabSheet* Page, const phys::TBody& Body, TLabLink* Lab)
    : TLivePage(Page, Body, ChordViewBounds, DescriptionInterval)
    , FLab(Lab)
{
}

// Defined here, where TChordTunnels and TChordCurves are complete types: the header only declares
// them, and unique_ptr cannot delete an incomplete type.
TChordPage::~TChordPage() = default;

// Static and drawn from constants alone, so it can be asked before any page is built. A layer's
// name may run from its column to the view's right edge.
QList<tk::TTextRoom> TChordPage::TextRooms()
{
    QList<tk::TTextRoom> rooms{{AngleCaption, AngleCaptionRoom}};
    for (const TLayerCaption& layer : LayerCaptions)
        rooms.append({QString::fromUtf8(layer.Caption), ChordViewBounds.width() - ChordLayerNameColumn});
    return rooms + ChordLegendRooms(LegendBounds.width());
}

// Before the first showing there are no tunnels to ask, so the angle the page will start with
// stands in.
int TChordPage::Angle() const
{
    return FTunnels ? FTunnels->Degrees : StartAngle;
}

bool TChordPage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (ImageChords && Watched == ImageChords) {
        // The picture has no mouse events of its own: they come here.
        const auto mouse = [Event] { return static_cast<QMouseEvent*>(Event); };
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            tk::Guarded([&] { ImageChordsMouseDown(ImageChords, mouse()); });
            return true;
        case QEvent::MouseMove:
            tk::Guarded([&] { ImageChordsMouseMove(ImageChords, mouse()); });
            return true;
        case QEvent::MouseButtonRelease:
            tk::Guarded([&] { ImageChordsMouseUp(ImageChords, mouse()); });
            return true;
        default:
            break;
        }
    }
    return TLivePage::eventFilter(Watched, Event);
}

void TChordPage::CatchUp()
{
    PlaceBalls(FBody.Time());
    DescribeNow();
}

void TChordPage::FollowTime(double Time)
{
    PlaceBalls(Time);
    DescribeSoon();
}

// Building shows the start angle, its balls placed and described.
void TChordPage::Build()
{
    BuildView();
    BuildAngleEdit();
    NewLabButton(FPage, TLabView::Chord, QRect(290, 122, 63, 21), FLab);
    RichEditChord = NewReadOnlyTextBox(FPage, "RichEditChord", TextBounds);
    // The explanation runs on below the table, longer than the box: unlike
    // the other pages' texts it scrolls, by the mouse as by the caret.
    RichEditChord->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEditChord->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка текста"));
    // Narrow: the table's columns are placed to the pixel.
    RichEditChord->setTabStopDistance(ChordTabStop);
    // Its text is replaced line by line at each angle: no undo steps pile up.
    RichEditChord->setUndoRedoEnabled(false);
    BuildGraph();
    ShowAngle(StartAngle);
    ShowBuiltControls();
}

void TChordPage::BuildView()
{
    ImageChords = NewImage(FPage, "ImageChords", ChordViewBounds,
                           QStringLiteral("Тоннели между двумя местами: однородная планета и слоистая "
                                          "Земля; белая полоса - прямой тоннель, с пунктиром - быстрейший; кружок - шар в "
                                          "прямом, квадратик - шар в быстрейшем"));
    ImageChords->setAccessibleDescription(
        QStringLiteral("Кольцо на дальнем конце тоннеля можно тянуть мышью: оно задаёт угол"));
    ImageChords->installEventFilter(this);
    BuildPlanetNames(ChordUniformColumn, ChordLayeredColumn, ChordCaptionRow);
    BuildLayerNames(ChordLayerNameColumn, ChordLayerNameRows);
    ShapeUniformStraight = NewMark(FPage, "ShapeUniformStraight", tk::stEllipse,
                                   QStringLiteral("Шар в прямом тоннеле однородной планеты"));
    ShapeUniformFastest = NewMark(FPage, "ShapeUniformFastest", tk::stRectangle,
                                  QStringLiteral("Шар в быстрейшем тоннеле однородной планеты"));
    ShapeLayeredStraight = NewMark(FPage, "ShapeLayeredStraight", tk::stEllipse,
                                   QStringLiteral("Шар в прямом тоннеле слоистой Земли"));
    ShapeLayeredFastest = NewMark(FPage, "ShapeLayeredFastest", tk::stRectangle,
                                  QStringLiteral("Шар в быстрейшем тоннеле слоистой Земли"));
}

void TChordPage::BuildAngleEdit()
{
    LabelAngle = new tk::TLabel(FPage);
    LabelAngle->setObjectName(QStringLiteral("LabelAngle"));
    LabelAngle->SetCaption(AngleCaption);
    LabelAngle->setAccessibleName(LabelAngle->Caption());
    LabelAngle->move(AngleLabelBounds.topLeft());
    EAngle = new tk::TEdit(FPage);
    EAngle->setObjectName(QStringLiteral("EAngle"));
    EAngle->setGeometry(AngleEditBounds);
    EAngle->setAccessibleName(QStringLiteral("Угол между концами тоннеля, градусы"));
    EAngle->setAccessibleDescription(QStringLiteral("Целое число от 1 до 180; Enter применяет"));
    UDAngle = new tk::TUpDown(FPage);
    UDAngle->setObjectName(QStringLiteral("UDAngle"));
    // QRect::right() is the last pixel inside, 232 + 41 - 1 = 272, so the arrows start at 273,
    // touching the edit.
    UDAngle->setGeometry(AngleEditBounds.right() + 1, AngleEditBounds.top(), 16, AngleEditBounds.height());
    // These limits also decide which typed numbers EAngleKeyPress accepts, and they keep the angle
    // within what TChordTunnels takes.
    UDAngle->SetMin(1);
    UDAngle->SetMax(180);
    UDAngle->SetIncrement(1);
    UDAngle->SetPosition(StartAngle);
    UDAngle->SetAssociate(EAngle);
    UDAngle->setAccessibleName(EAngle->accessibleName() + QStringLiteral(", больше/меньше"));
    LabelAngle->setBuddy(EAngle);
    EAngle->OnKeyPress = [this](QObject* Sender, QChar& Key) { EAngleKeyPress(Sender, Key); };
    EAngle->OnEnter = [this](QObject* Sender) { EAngleEnter(Sender); };
    EAngle->OnExit = [this](QObject* Sender) { EAngleExit(Sender); };
    // Connected after the starting position is set: a change reported sooner would run ShowAngle
    // while the text box and the graph's mark are still null.
    UDAngle->OnChanging = [this](QObject* Sender, bool& Allow) { UDAngleChanging(Sender, Allow); };
    // The starting text is the first committed one, so Esc has something to restore before any
    // Enter.
    FSavedText = EAngle->Text();
}

void TChordPage::BuildGraph()
{
    ImageChordLegend = NewImage(FPage, "ImageChordLegend", LegendBounds, ChordLegendText());
    DrawChordLegend(ImageChordLegend);
    ifunChord = NewImage(FPage, "ifunChord", GraphBounds,
                         QStringLiteral("График времени из конца в конец от угла между концами тоннеля, "
                                        "от 0 до 180 градусов, в минутах"));
    ShapeAngle = NewMark(FPage, "ShapeAngle", tk::stRectangle, QStringLiteral("Выбранный угол на графике"));
    // The four curves, once.
    FCurves = std::make_unique<TChordCurves>();
    DrawChordGraph(*FCurves, ifunChord);
    for (QWidget* control : std::initializer_list<QWidget*>{ShapeAngle, ShapeUniformStraight, ShapeUniformFastest,
                                                            ShapeLayeredStraight, ShapeLayeredFastest})
        control->raise();
    // The balls move every tick: drawn by the picture they move over.
    DrawOver(ImageChords, {ShapeUniformStraight, ShapeUniformFastest, ShapeLayeredStraight, ShapeLayeredFastest});
    DrawOver(ifunChord, {ShapeAngle});
}

void TChordPage::ShowAngle(int Degrees)
{
    FTunnels = std::make_unique<TChordTunnels>(Degrees);
    ImageChords->SetPicture(ChordPlanetsPicture(*FTunnels, LabelUniform->geometry(), LabelLayered->geometry(),
                                               LabelCrust->height() / 2));
    ShowChangedLines(RichEditChord, ChordPageText(*FTunnels, RichEditChord->fontMetrics()));
    PlaceAngleMark();
    PlaceBalls(FBody.Time());
    DescribeNow();
}

void TChordPage::PlaceAngleMark()
{
    // On a graph of 180 degrees and 345 pixels, 60 degrees gives 60 * 345 / 180 = column 115; 180
    // degrees gives 345, which is held to the last column, 344.
    const int column = ChordGraphColumn(FTunnels->Degrees, GraphBounds.width());
    ShapeAngle->SetBounds(GraphBounds.left() + column, GraphBounds.top(), 1, GraphBounds.height());
    ShapeAngle->setAccessibleDescription(QStringLiteral("%1 градусов").arg(tk::IntToStr(FTunnels->Degrees)));
}

// Each ball on its tunnel, where its tunnel's motion has it at the model time.
void TChordPage::PlaceBalls(double Time)
{
    const auto place = [Time](tk::TShape* Ball, int Column, const phys::TTunnel& Tunnel, double Radius) {
        const QPointF point = ChordViewPoint(Column, Tunnel.Angle(), Tunnel.At(Time).Place, Radius);
        const int x = int(std::floor(point.x()));
        const int y = int(std::floor(point.y()));
        MoveMark(Ball, QRect(ChordViewBounds.left() + x - BallSize / 2, ChordViewBounds.top() + y - BallSize / 2,
                             BallSize, BallSize));
    };
    const double uniform = UniformPull().Radius();
    const double layered = LayeredPull().Radius();
    place(ShapeUniformStraight, ChordUniformColumn, FTunnels->StraightUniform, uniform);
    place(ShapeUniformFastest, ChordUniformColumn, FTunnels->FastestUniform, uniform);
    place(ShapeLayeredStraight, ChordLayeredColumn, FTunnels->StraightLayered, layered);
    place(ShapeLayeredFastest, ChordLayeredColumn, FTunnels->FastestLayered, layered);
}


// Whole kilometres along each tunnel from its middle, positive towards the
// start end.
void TChordPage::Describe()
{
    const double time = FBody.Time();
    const auto describe = [time](tk::TShape* Ball, const phys::TTunnel& Tunnel) {
        Ball->setAccessibleDescription(
            QStringLiteral("%1 км от середины тоннеля").arg(WholeKmText(Tunnel.At(time).Along.Y)));
    };
    describe(ShapeUniformStraight, FTunnels->StraightUniform);
    describe(ShapeUniformFastest, FTunnels->FastestUniform);
    describe(ShapeLayeredStraight, FTunnels->StraightLayered);
    describe(ShapeLayeredFastest, FTunnels->FastestLayered);
}

void TChordPage::EAngleKeyPress(QObject*, QChar& Key)
{
    if (Key == Escape) {
        EAngle->SetText(FSavedText);
        return;
    }
    if (Key != Enter)
        return;
    // A text that is no whole number raises, and the error box shows it.
    const int degrees = tk::StrToInt(EAngle->Text());
    if (degrees < UDAngle->Min() || degrees > UDAngle->Max()) {
        EAngle->SetText(FSavedText);
        RefuseChordAngle(*this);
        return;
    }
    UDAngle->SetPosition(degrees);
    // "090" shows "90".
    UDAngle->ShowPosition();
    FSavedText = EAngle->Text();
    NoticeChordAngle(*this);
}

void TChordPage::EAngleEnter(QObject*)
{
    FSavedText = EAngle->Text();
}

// Typing without Enter is discarded: 45 typed over a committed 90 turns back into 90. After Enter
// the saved text is already the new one.
void TChordPage::EAngleExit(QObject*)
{
    EAngle->SetText(FSavedText);
}

void TChordPage::UDAngleChanging(QObject*, bool&)
{
    ShowAngle(UDAngle->Position());
    NoticeChordAngle(*this);
    // A new angle by the arrows or a drag counts as committed, whether the
    // edit had the focus or not: the page has no other edit whose text
    // could be the saved one.
    FSavedText = EAngle->Text();
}

void TChordPage::ImageChordsMouseDown(QObject*, QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    for (const int column : {ChordUniformColumn, ChordLayeredColumn}) {
        const QPointF grip = Event->position() - ChordFarEnd(column, Angle());
        if (std::hypot(grip.x(), grip.y()) <= GripPixels)
            FDragged = column;
    }
}

void TChordPage::ImageChordsMouseMove(QObject*, QMouseEvent* Event)
{
    // Only the up-down is set; its change handler then redraws both planets, the text and the
    // mark, and commits the edit's text. FDragged tells ChordAngleAt which planet the mouse
    // position is measured against.
    if (FDragged != 0)
        UDAngle->SetPosition(ChordAngleAt(FDragged, Event->position()));
}

// Releasing another button during a drag does not end it.
void TChordPage::ImageChordsMouseUp(QObject* Sender, QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // The release point counts as the last move, so this has to come before FDragged is cleared.
    ImageChordsMouseMove(Sender, Event);
    FDragged = 0;
}
