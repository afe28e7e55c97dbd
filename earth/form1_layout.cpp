// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's stored design: every control with its place, size and
// settings, created in the stored order (a later control draws over an
// earlier one in the same panel); then what a screen reader calls each one:
// the readouts with their units, the buttons with their shortcut letters.

#include "earth/form1.h"

#include "ShapeWithScale/gravityy.h"
#include "ShapeWithScale/gravityy1_settings.h"
#include "earth/run_speed.h"
#include "toolkit/bevel.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "toolkit/trackbar.h"
#include "toolkit/updown.h"

namespace {

template <class TControl>
TControl* Create(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* control = new TControl(Parent);
    control->setObjectName(QString::fromLatin1(Name));
    control->setGeometry(Left, Top, Width, Height);
    return control;
}

tk::TPanel* CreatePanel(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height,
                        tk::TBevelCut Inner)
{
    auto* panel = Create<tk::TPanel>(Parent, Name, Left, Top, Width, Height);
    panel->SetBevelOuter(tk::bvLowered);
    panel->SetBevelInner(Inner);
    return panel;
}

// A static label takes the size of its caption.
tk::TLabel* CreateLabel(QWidget* Parent, const char* Name, int Left, int Top, const QString& Caption)
{
    auto* label = new tk::TLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->move(Left, Top);
    label->SetCaption(Caption);
    return label;
}

// A readout keeps its size and stays empty until the simulation writes it.
tk::TLabel* CreateReadout(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* label = new tk::TLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->SetAutoSize(false);
    label->setGeometry(Left, Top, 30, 13);
    return label;
}

tk::TTrackBar* CreateTrackBar(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* bar = Create<tk::TTrackBar>(Parent, Name, Left, Top, Width, Height);
    bar->SetMax(100);
    bar->SetMin(0);
    bar->SetFrequency(5);
    bar->SetPosition(0);
    return bar;
}

tk::TBevel* CreateBevel(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* bevel = Create<tk::TBevel>(Parent, Name, Left, Top, Width, Height);
    bevel->SetShape(tk::bsBottomLine);
    return bevel;
}

// Every speed button is as wide; a caption keeps clear of a button's frame.
constexpr int SpeedButtonWidth = 79;
constexpr int ButtonFrame = 4;
// The readout panel, whose bevels take 2 pixels on each side, and its button.
constexpr int ReadoutPanelWidth = 150;
constexpr int Button1Width = 97;

tk::TSpeedButton* CreateSpeedButton(QWidget* Parent, const char* Name, int Top, const QString& Caption)
{
    auto* button = Create<tk::TSpeedButton>(Parent, Name, 9, Top, SpeedButtonWidth, 22);
    button->SetCaption(Caption);
    return button;
}

tk::TEdit* CreateEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    auto* edit = Create<tk::TEdit>(Parent, Name, Left, Top, Width, 21);
    edit->SetText(Text);
    return edit;
}

tk::TUpDown* CreateUpDown(QWidget* Parent, const char* Name, int Left, int Top, int Width, tk::TEdit* Associate,
                          int Min, int Max, int Increment, int Position)
{
    auto* upDown = Create<tk::TUpDown>(Parent, Name, Left, Top, Width, 21);
    upDown->SetMin(Min);
    upDown->SetMax(Max);
    upDown->SetIncrement(Increment);
    upDown->SetPosition(Position);
    upDown->SetAssociate(Associate);
    return upDown;
}

// The spoken name and, where the name alone does not say it, what the
// control does. Captions on the screen stay as designed.
void Describe(QWidget* Control, const QString& Name, const QString& Description = QString())
{
    Control->setAccessibleName(Name);
    if (!Description.isEmpty())
        Control->setAccessibleDescription(Description);
}

// A speed button is spoken by its caption, whatever it shows now, and the
// key that does the same.
void DescribeButton(tk::TSpeedButton* Button, const QString& Key, const QString& Description)
{
    Button->SetKeyName(Key);
    Button->setAccessibleDescription(Description);
}

// An up-down is spoken as a spin box of its edit's quantity.
void DescribeUpDown(tk::TUpDown* UpDown)
{
    Describe(UpDown, UpDown->Associate()->accessibleName() + QStringLiteral(", больше/меньше"));
}

void DescribePicturePanel(TForm1& Form)
{
    Describe(Form.Panel1, QStringLiteral("Планета с тоннелем"));
    Describe(Form.Image1, QStringLiteral("Планета"),
             QStringLiteral("Земля с тоннелем от Северного полюса до Южного и шкалой расстояний от центра "
                            "через 1000 км"));
    Describe(Form.GravityY1, QStringLiteral("Тело"), QStringLiteral("Шар, падающий сквозь тоннель"));
}

// A readout is labelled by the caption above it ("Смещение:"), so a screen
// reader can go from one to the other.
void DescribeCaption(tk::TLabel* Caption, tk::TLabel* Readout)
{
    Caption->setBuddy(Readout);
}

// A readout is heard by its name with the unit, then its number; the unit
// labels, English on the screen, are spoken in Russian.
void DescribeReadoutPanel(TForm1& Form)
{
    DescribeCaption(Form.Label1, Form.LabelY);
    DescribeCaption(Form.Label3, Form.LabelV);
    DescribeCaption(Form.Label4, Form.LabelA);
    DescribeCaption(Form.Label5, Form.LabelT);
    DescribeCaption(Form.Label10, Form.LabelVC);
    Describe(Form.Panel2, QStringLiteral("Показания"));
    Describe(Form.TrackBarY, QStringLiteral("Смещение, шкала"),
             QStringLiteral("0 — нижняя точка размаха, 50 — центр, 100 — верхняя"));
    Describe(Form.LabelY, QStringLiteral("Смещение, км"));
    Describe(Form.Label6, QStringLiteral("км"));
    Describe(Form.TrackBarV, QStringLiteral("Скорость, шкала"),
             QStringLiteral("0 — наибольшая вниз, 50 — покой, 100 — наибольшая вверх"));
    Describe(Form.LabelV, QStringLiteral("Скорость, м/с"));
    Describe(Form.Label7, QStringLiteral("м/с"));
    Describe(Form.TrackBarA, QStringLiteral("Ускорение, шкала"),
             QStringLiteral("0 — наибольшее вниз, 50 — нет ускорения, 100 — наибольшее вверх"));
    Describe(Form.LabelA, QStringLiteral("Ускорение, м/с²"));
    Describe(Form.Label8, QStringLiteral("м/с²"));
    Describe(Form.LabelT, QStringLiteral("Время, мин"));
    Describe(Form.Label9, QStringLiteral("мин"));
    Describe(Form.LabelVC, QStringLiteral("Скорость в центре, м/с"));
    Describe(Form.Label11, QStringLiteral("м/с"));
    Describe(Form.Button1, QStringLiteral("Дополнительно"),
             QStringLiteral("Открывает окно с плотностью, температурой и ускорением по глубине"));
}

void DescribeControlPanel(TForm1& Form)
{
    Describe(Form.Panel3, QStringLiteral("Управление"));
    DescribeButton(Form.SpeedButton2, QStringLiteral("A"),
                   QStringLiteral("Возвращает тело на начальную высоту и обнуляет время"));
    DescribeButton(Form.BStart, QStringLiteral("P"), QStringLiteral("Запускает и останавливает движение"));
    DescribeButton(Form.BTimer, QStringLiteral("T"),
                   QStringLiteral("Первое нажатие запускает секундомер, второе сообщает время и путь"));
    Describe(Form.EInterval, QStringLiteral("Интервал таймера, ×%1 мс").arg(IntervalStepMs),
             QStringLiteral("Как часто обновляется картина; Enter применяет"));
    DescribeUpDown(Form.UDInterval);
    Describe(Form.ETimeScale, QStringLiteral("Модельных секунд за шаг"),
             QStringLiteral("Сколько модельного времени проходит за одно обновление; Enter применяет"));
    DescribeUpDown(Form.UDTimeScale);
    const QString preset = QStringLiteral("Ставит интервал таймера и шаг модельного времени: ");
    DescribeButton(Form.BFast, QStringLiteral("F"), preset + QStringLiteral("быстрое движение"));
    DescribeButton(Form.BNormal, QStringLiteral("N"), preset + QStringLiteral("обычное движение"));
    DescribeButton(Form.BSlow, QStringLiteral("S"), preset + QStringLiteral("медленное движение"));
    DescribeButton(Form.BReal, QStringLiteral("R"), preset + QStringLiteral("модельное время идёт как настоящее"));
    Describe(Form.EHeight, QStringLiteral("Начальная высота, км"),
             QStringLiteral("Расстояние от центра, с которого тело падает; Enter применяет"));
    DescribeButton(Form.BMax, QStringLiteral("M"), QStringLiteral("Начальная высота — поверхность планеты"));
    DescribeButton(Form.SpeedButton1, QStringLiteral("X"), QStringLiteral("Закрывает программу после подтверждения"));
}

} // namespace

void TForm1::BuildPicturePanel()
{
    Panel1 = CreatePanel(FClientArea, "Panel1", 106, 8, 445, 445, tk::bvSpace);

    Image1 = new tk::TImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetBounds(2, 2, 440, 440);
    Image1->SetHint(QStringLiteral("Планета"));
    Image1->SetAutoSize(true);
    Image1->SetParentShowHint(false);
    Image1->LoadFromResource(QStringLiteral(":/planet.rgb32"));
    Image1->SetShowHint(true);

    // Created after the picture, so it draws over it.
    GravityY1 = new TGravityY(Panel1);
    ApplyGravityY1Settings(*GravityY1);
    DescribePicturePanel(*this);
}

void TForm1::BuildReadoutPanel()
{
    Panel2 = CreatePanel(FClientArea, "Panel2", 558, 0, ReadoutPanelWidth, 445, tk::bvRaised);
    QWidget* p = Panel2;
    Label1 = CreateLabel(p, "Label1", 8, 8, QStringLiteral("Смещение:"));
    TrackBarY = CreateTrackBar(p, "TrackBarY", 8, 26, 137, 25);
    LabelY = CreateReadout(p, "LabelY", 56, 56);
    Label6 = CreateLabel(p, "Label6", 120, 56, QStringLiteral("(km)"));
    Label3 = CreateLabel(p, "Label3", 8, 80, QStringLiteral("Скорость:"));
    TrackBarV = CreateTrackBar(p, "TrackBarV", 8, 99, 137, 23);
    LabelV = CreateReadout(p, "LabelV", 56, 128);
    Label7 = CreateLabel(p, "Label7", 106, 128, QStringLiteral("(m/sec)"));
    Label4 = CreateLabel(p, "Label4", 8, 160, QStringLiteral("Ускорение:"));
    TrackBarA = CreateTrackBar(p, "TrackBarA", 8, 178, 140, 24);
    LabelA = CreateReadout(p, "LabelA", 56, 208);
    Label8 = CreateLabel(p, "Label8", 94, 208, QStringLiteral("(m/sec^2)"));
    Label5 = CreateLabel(p, "Label5", 8, 240, QStringLiteral("Время:"));
    LabelT = CreateReadout(p, "LabelT", 56, 264);
    Label9 = CreateLabel(p, "Label9", 118, 264, QStringLiteral("(min)"));
    Label10 = CreateLabel(p, "Label10", 8, 296, QStringLiteral("Скорость в центре"));
    Bevel1 = CreateBevel(p, "Bevel1", 15, 299, 114, 65);
    LabelVC = CreateReadout(p, "LabelVC", 56, 320);
    Label11 = CreateLabel(p, "Label11", 104, 320, QStringLiteral("(m/sec)"));
    Button1 = Create<tk::TButton>(p, "Button1", 24, 376, Button1Width, 25);
    Button1->SetCaption(QStringLiteral("Дополнительно"));
    DescribeReadoutPanel(*this);
}

void TForm1::BuildControlPanel()
{
    Panel3 = CreatePanel(FClientArea, "Panel3", 0, 8, 97, 445, tk::bvRaised);
    QWidget* p = Panel3;
    Bevel2 = CreateBevel(p, "Bevel2", 15, 8, 67, 105);
    SpeedButton2 = CreateSpeedButton(p, "SpeedButton2", 15, QStringLiteral("Заново"));
    BStart = CreateSpeedButton(p, "BStart", 51, QStringLiteral("Старт"));
    BTimer = CreateSpeedButton(p, "BTimer", 83, QStringLiteral("Таймер"));
    Bevel3 = CreateBevel(p, "Bevel3", 15, 88, 67, 209);
    // The stored design's own values; FormCreate then sets what the speed
    // controls show from the timer and the body.
    EInterval = CreateEdit(p, "EInterval", 24, 119, 41, QStringLiteral("10"));
    UDInterval = CreateUpDown(p, "UDInterval", 65, 119, 16, EInterval, 1, 100, 1, 10);
    ETimeScale = CreateEdit(p, "ETimeScale", 24, 144, 41, QStringLiteral("1"));
    UDTimeScale = CreateUpDown(p, "UDTimeScale", 65, 144, 15, ETimeScale, 1, 200, 2, 1);
    BFast = CreateSpeedButton(p, "BFast", 169, QStringLiteral("Быстро"));
    BNormal = CreateSpeedButton(p, "BNormal", 201, QStringLiteral("Нормально"));
    BSlow = CreateSpeedButton(p, "BSlow", 233, QStringLiteral("Медлено"));
    BReal = CreateSpeedButton(p, "BReal", 265, QStringLiteral("Реально"));
    Bevel4 = CreateBevel(p, "Bevel4", 15, 296, 67, 65);
    EHeight = CreateEdit(p, "EHeight", 20, 304, 57, QStringLiteral("6370"));
    BMax = CreateSpeedButton(p, "BMax", 329, QStringLiteral("Максимум"));
    SpeedButton1 = CreateSpeedButton(p, "SpeedButton1", 372, QStringLiteral("Выход"));

    // Tab goes Button1, EInterval, ETimeScale, EHeight and round again; the
    // panels, the disabled bars, the up-downs and the speed buttons take no
    // focus by Tab.
    setTabOrder(Button1, EInterval);
    setTabOrder(EInterval, ETimeScale);
    setTabOrder(ETimeScale, EHeight);
    DescribeControlPanel(*this);
}

// The speed buttons' captions, those the simulation gives BStart and BTimer
// among them, "Дополнительно" and the unit labels, which may run up to the
// readout panel's bevels. The labels over the bars have the panel's whole
// width.
QList<tk::TTextRoom> TForm1::TextRooms()
{
    QList<tk::TTextRoom> rooms;
    for (const char* caption : {"Заново", "Старт", "Пауза", "Таймер", "Стоп", "Быстро", "Нормально", "Медлено",
                                "Реально", "Максимум", "Выход"})
        rooms.append({QString::fromUtf8(caption), SpeedButtonWidth - 2 * ButtonFrame});
    rooms.append({QStringLiteral("Дополнительно"), Button1Width - 2 * ButtonFrame});
    const int panelEdge = ReadoutPanelWidth - 2;
    const std::pair<const char*, int> units[] = {
        {"(km)", 120}, {"(m/sec)", 106}, {"(m/sec^2)", 94}, {"(min)", 118}, {"(m/sec)", 104}};
    for (const auto& [caption, left] : units)
        rooms.append({QString::fromUtf8(caption), panelEdge - left});
    return rooms;
}

void TForm1::BuildTimer()
{
    Timer1 = new tk::TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The run speed the program starts at; FormCreate shows it in the
    // speed controls.
    Timer1->SetInterval(30);
    Timer1->SetEnabled(true);
}
