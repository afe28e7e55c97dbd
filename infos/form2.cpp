// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/form2.h"

#include "infos/chordpage.h"
#include "infos/density.h"
#include "infos/fallpage.h"
#include "infos/page_controls.h"
#include "infos/resource_text.h"
#include "physics/body.h"
#include "plot/fobdraw.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/shape.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace {

// A page's text as shipped in the resources, one line per line.
QStringList PageText(const QString& Name)
{
    const QString text = ResourceText(QStringLiteral(":/texts/") + Name + QStringLiteral(".txt"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A screen reader hears a page by its tab's caption.
tk::TTabSheet* NewPage(const char* Name, const QString& Caption)
{
    auto* page = new tk::TTabSheet;
    page->setObjectName(QLatin1String(Name));
    page->SetCaption(Caption);
    page->setAccessibleName(Caption);
    return page;
}

// A hollow rectangle: only its one-pixel black outline shows.
tk::TShape* NewFrame(QWidget* Page, const char* Name, int Left, int Top, int Width, int Height,
                     const QString& SpokenName)
{
    auto* shape = new tk::TShape(Page);
    shape->setObjectName(QLatin1String(Name));
    shape->SetBounds(Left, Top, Width, Height);
    shape->SetBrushStyle(tk::bsClear);
    shape->setAccessibleName(SpokenName);
    return shape;
}

// A layer name over the graph, with its bounds.
struct TLayerLabel {
    const char* Name;
    const char* Caption;
    QRect Bounds;
};

const TLayerLabel LayerLabels[] = {
    {"Label1", "Кора", QRect(312, 144, 31, 13)},
    {"Label2", "Мантия", QRect(232, 280, 44, 13)},
    {"Label3", "Ядро", QRect(112, 168, 32, 13)},
    {"Label4", "Внутр. ядро", QRect(16, 56, 65, 13)},
};

// The layer names over the graph. The stored height of one pixel cannot be
// read, so they keep the window's own 13-pixel line.
tk::TLabel* NewGraphLayerLabel(QWidget* Page, const TLayerLabel& Design)
{
    tk::TLabel* label = NewLayerLabel(Page, Design.Name, Design.Caption);
    label->SetAutoSize(false);
    label->setGeometry(Design.Bounds);
    return label;
}

// Every text page's box, and the explanation under the graph, are as wide.
constexpr int TextBoxWidth = 345;

// A text page's box: the whole page.
tk::TRichEdit* NewTablePageBox(QWidget* Page, const char* Name, const QString& Text)
{
    tk::TRichEdit* box = NewReadOnlyTextBox(Page, Name, QRect(8, 8, TextBoxWidth, 457));
    box->SetLines(PageText(Text));
    return box;
}

} // namespace

TForm2::TForm2(const phys::TBody& Body, QScreen* Screen, TLabLink* Lab)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Дополнительная информация"));
    setFixedSize(402, 486);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, tk::ToQColor(tk::clBtnFace));
    setPalette(colors);
    PlaceOn(Screen);
    CreateComponents(Body, Lab);
    tk::Guarded([this] { FormCreate(this); });
}

QList<tk::TTextRoom> TForm2::TextRooms()
{
    QList<tk::TTextRoom> rooms;
    // The texts of all pages, the explanation under the graph among them.
    for (const QFileInfo& text : QDir(QStringLiteral(":/texts")).entryInfoList(QDir::Files))
        for (const QString& line : PageText(text.completeBaseName()))
            rooms.append({line, tk::RichEditTextWidth(TextBoxWidth), tk::RichEditTabStop});
    for (const TLayerLabel& label : LayerLabels)
        rooms.append({QString::fromUtf8(label.Caption), label.Bounds.width()});
    rooms += TChordPage::TextRooms();
    return rooms;
}

void TForm2::PlaceOn(QScreen* Screen)
{
    if (Screen)
        move(Screen->geometry().topLeft() + QPoint(236, 27));
}

void TForm2::CreateComponents(const phys::TBody& Body, TLabLink* Lab)
{
    PageControl1 = new tk::TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetBounds(0, 0, 401, 481);
    PageControl1->setAccessibleName(QStringLiteral("Разделы"));
    PageControl1->SetMultiLine(true);
    PageControl1->SetRaggedRight(true);
    BuildPages(Body, Lab);
    BuildGraphPage();
    BuildTextPages();
    StackGraphPage();
    PageControl1->SetActivePage(TabSheet5);
}

void TForm2::BuildPages(const phys::TBody& Body, TLabLink* Lab)
{
    TabSheet5 = NewPage("TabSheet5", QStringLiteral("О программе"));
    TabSheet1 = NewPage("TabSheet1", QStringLiteral("Плотность - график"));
    TabSheet2 = NewPage("TabSheet2", QStringLiteral("Плотность - таблица"));
    TabSheet3 = NewPage("TabSheet3", QStringLiteral("Температура - таблица"));
    TabSheet4 = NewPage("TabSheet4", QStringLiteral("Ускорение - таблица"));
    TabSheet6 = NewPage("TabSheet6", QStringLiteral("Падение - сравнение"));
    TabSheet7 = NewPage("TabSheet7", QStringLiteral("Хорда - сравнение"));
    for (tk::TTabSheet* page : {TabSheet5, TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet6, TabSheet7})
        PageControl1->AddPage(page);
    // Their controls and curves wait until each is first shown.
    FallPage = new TFallPage(TabSheet6, Body, Lab);
    FallPage->setObjectName(QStringLiteral("FallPage"));
    ChordPage = new TChordPage(TabSheet7, Body, Lab);
    ChordPage->setObjectName(QStringLiteral("ChordPage"));
}

void TForm2::BuildGraphPage()
{
    ixy = NewPageImage(TabSheet1, "ixy", QRect(8, 8, 345, 361), QStringLiteral("Сетка графика плотности"));
    ifun = NewPageImage(TabSheet1, "ifun", QRect(8, 8, 345, 361),
                    QStringLiteral("График плотности Земли от центра до поверхности"));
    ifun->SetTransparent(true);
    ixy2 = NewPageImage(TabSheet1, "ixy2", QRect(240, 32, 105, 193), QStringLiteral("Сетка фрагмента"));
    ifun2 = NewPageImage(TabSheet1, "ifun2", QRect(240, 32, 105, 193),
                     QStringLiteral("Фрагмент графика у поверхности: кора в увеличении"));
    ifun2->SetTransparent(true);
    Shape1 = NewFrame(TabSheet1, "Shape1", 240, 32, 105, 193, QStringLiteral("Рамка фрагмента"));
    Shape2 = NewFrame(TabSheet1, "Shape2", 344, 280, 9, 49, QStringLiteral("Рамка увеличенного участка"));
    Shape3 = NewFrame(TabSheet1, "Shape3", 8, 8, 345, 361, QStringLiteral("Рамка графика"));
    Label1 = NewGraphLayerLabel(TabSheet1, LayerLabels[0]);
    Label2 = NewGraphLayerLabel(TabSheet1, LayerLabels[1]);
    Label3 = NewGraphLayerLabel(TabSheet1, LayerLabels[2]);
    Label4 = NewGraphLayerLabel(TabSheet1, LayerLabels[3]);
}

void TForm2::BuildTextPages()
{
    RichEdit1 = NewTablePageBox(TabSheet2, "RichEdit1", QStringLiteral("density"));
    RichEdit2 = NewTablePageBox(TabSheet3, "RichEdit2", QStringLiteral("temperature"));
    RichEdit3 = NewTablePageBox(TabSheet4, "RichEdit3", QStringLiteral("acceleration"));
    RichEdit4 = NewTablePageBox(TabSheet5, "RichEdit4", QStringLiteral("about"));
    RichEdit5 = NewTextBox(TabSheet1, "RichEdit5", QRect(8, 376, TextBoxWidth, 89), QStringLiteral("Пояснение к графику"));
    RichEdit5->SetParentColor(true);
    RichEdit5->SetLines(PageText(QStringLiteral("graph")));
}

// The graph page's controls, bottom to top: the grids with their curves laid
// over them, the frames and the layer names; the explanation box on top.
void TForm2::StackGraphPage()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ixy, ixy2, ifun2, Shape1, Shape2, Label1, Label2, Label3, Label4, ifun, Shape3,
             RichEdit5})
        control->raise();
}

void TForm2::FormCreate(QObject*)
{
    FEarthPlot = MakeFob(EarthDensity, QStringLiteral("Плотность, как функция    F(x)"), 0,
                         EarthRadius, 0, 18000);
    DrawFobGrid(FEarthPlot, ixy, ixy, 1000000, 1000);
    DrawFobCurve(FEarthPlot, ifun);
    FFragmentPlot = MakeFob(EarthDensity, QStringLiteral("фрагмент"),
                            EarthRadius - MantleBottom / 30, EarthRadius, 0, 6000);
    // The fragment's labels go into its curve picture, which the curve then
    // clears: the fragment shows no scale.
    DrawFobGrid(FFragmentPlot, ixy2, ifun2, 1000000, 1000);
    DrawFobCurve(FFragmentPlot, ifun2);
}
