// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the program builds it: every control's place, size and
// text, the order the controls are created in, the panels' bevels and
// grooves, the font the captions were measured in, the focus at start-up and
// the error box's caption.
#include "app/startup.h"
#include "earth/form1.h"
#include "support/modal.h"
#include "support/program.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

// Searches the whole tree under Form1, not just its direct children, and gives null when no widget
// has the name, so the caller must check before using it.
QWidget* Control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

// Tries each control type that carries a caption. Other kinds, such as track bars and bevels, give
// a null string, so their table rows have to leave the text out.
QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<tk::TLabel*>(control))
        return label->Caption();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<tk::TEdit*>(control))
        return edit->Text();
    return QString();
}

// Lists direct children only, in the order Qt keeps them: creation order, unless a widget is
// raised or lowered later. Objects that are not widgets, such as timers, share the same list and
// are skipped.
QStringList ChildWidgetNames(QWidget* parent)
{
    QStringList names;
    for (QObject* child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// Reads the colours from the running application's palette, so the pixel tests compare with what
// the current style draws and not with fixed values.
QRgb PaletteRgb(QPalette::ColorRole role)
{
    return QApplication::palette().color(role).rgb();
}

} // namespace

// Each test works on a fresh program: init builds it, the test reaches it through the global
// Form1, and cleanup destroys it. Qt Test does this around every data row too, so focus moves,
// clicks and typed text in one row cannot reach the next.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::Program> program;

private slots:
    void init() { program = std::make_unique<testing::Program>(); }
    // Dropping the program here means the old one is gone before init builds another; assigning
    // over a live pointer would construct the second while the first still existed.
    void cleanup() { program.reset(); }

    void controlsStandWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("text"); // shown once the window is up; null: not checked here
        // Captions go through UTF-8 because they are Cyrillic. A left-out text becomes a null
        // QString, which the test skips; an empty literal would be non-null and so would be
        // compared.
        auto row = [](const char* name, const char* parent, int l, int t, int w, int h, const char* text = nullptr) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(l, t, w, h)
                                << (text ? QString::fromUtf8(text) : QString());
        };
        // Positions are relative to the parent named in the row. The three panels span the client
        // area: Panel2 ends at 558 + 150 = 708 across, and Panel1 and Panel3 end at 8 + 445 = 453
        // down, the size windowHasItsDesignedFrame expects.
        row("Panel1", "ClientArea", 106, 8, 445, 445);
        row("Panel2", "ClientArea", 558, 0, 150, 445);
        row("Panel3", "ClientArea", 0, 8, 97, 445);
        // Starts at 2,2 so that the panel's two one-pixel bevel lines stay visible;
        // panelsHaveTheirBevels samples those lines.
        row("Image1", "Panel1", 2, 2, 440, 440);
        // At the top of its swing after start-up: the surface, rows 14 to 28.
        row("GravityY1", "Panel1", 214, 14, 15, 15);
        row("Label1", "Panel2", 8, 8, 57, 13, "Смещение:");
        row("TrackBarY", "Panel2", 8, 26, 137, 25);
        row("LabelY", "Panel2", 56, 56, 30, 13);
        row("Label6", "Panel2", 120, 56, 20, 13, "(km)");
        row("Label3", "Panel2", 8, 80, 51, 13, "Скорость:");
        row("TrackBarV", "Panel2", 8, 99, 137, 23);
        row("LabelV", "Panel2", 56, 128, 30, 13);
        row("Label7", "Panel2", 106, 128, 36, 13, "(m/sec)");
        row("Label4", "Panel2", 8, 160, 59, 13, "Ускорение:");
        row("TrackBarA", "Panel2", 8, 178, 140, 24);
        row("LabelA", "Panel2", 56, 208, 30, 13);
        row("Label8", "Panel2", 94, 208, 48, 13, "(m/sec^2)");
        row("Label5", "Panel2", 8, 240, 36, 13, "Время:");
        row("LabelT", "Panel2", 56, 264, 30, 13);
        row("Label9", "Panel2", 118, 264, 22, 13, "(min)");
        row("Label10", "Panel2", 8, 296, 95, 13, "Скорость в центре");
        row("Bevel1", "Panel2", 15, 299, 114, 65);
        row("LabelVC", "Panel2", 56, 320, 30, 13);
        row("Label11", "Panel2", 104, 320, 36, 13, "(m/sec)");
        row("Button1", "Panel2", 24, 376, 97, 25, "Дополнительно");
        row("Bevel2", "Panel3", 15, 8, 67, 105);
        row("SpeedButton2", "Panel3", 9, 15, 79, 22, "Заново");
        row("BStart", "Panel3", 9, 51, 79, 22, "Старт");
        row("BTimer", "Panel3", 9, 83, 79, 22, "Таймер");
        row("Bevel3", "Panel3", 15, 88, 67, 209);
        row("EInterval", "Panel3", 24, 119, 41, 21, "3");
        row("UDInterval", "Panel3", 65, 119, 16, 21);
        row("ETimeScale", "Panel3", 24, 144, 41, 21, "30");
        row("UDTimeScale", "Panel3", 65, 144, 15, 21);
        row("BFast", "Panel3", 9, 169, 79, 22, "Быстро");
        row("BNormal", "Panel3", 9, 201, 79, 22, "Нормально");
        row("BSlow", "Panel3", 9, 233, 79, 22, "Медлено");
        row("BReal", "Panel3", 9, 265, 79, 22, "Реально");
        row("Bevel4", "Panel3", 15, 296, 67, 65);
        row("EHeight", "Panel3", 20, 304, 57, 21, "6370");
        row("BMax", "Panel3", 9, 329, 79, 22, "Максимум");
        row("SpeedButton1", "Panel3", 9, 372, 79, 22, "Выход");
    }
    void controlsStandWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        QWidget* control = Control(name);
        // Stops the row here when the control is missing, since the lines below dereference it.
        QVERIFY2(control, qPrintable(name));
        // The bounds only mean something inside the right parent, so this is checked before the
        // geometry.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Static labels size themselves to their captions: the design's
        // widths hold in the font they were measured in.
        const bool sizedByCaption = qobject_cast<tk::TLabel*>(control)
            && static_cast<tk::TLabel*>(control)->AutoSize();
        // Without the measured font a self-sizing label gets another width, so only its top-left
        // corner is compared. Labels of fixed size and all other controls are still held to the
        // full rectangle.
        if (sizedByCaption && !tk::LoadProgramFont())
            QCOMPARE(control->pos(), bounds.topLeft());
        else
            QCOMPARE(control->geometry(), bounds);
        if (!text.isNull())
            QCOMPARE(TextOf(control), text);
    }

    void controlsAreCreatedInTheDesignOrder_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("client area") << "ClientArea" << QStringList{"Panel1", "Panel2", "Panel3"};
        // The body comes after the picture, so it is drawn over it.
        QTest::newRow("picture panel") << "Panel1" << QStringList{"Image1", "GravityY1"};
        // Order matters where rectangles overlap, as Qt stacks later siblings above earlier ones.
        // Bevel1 covers rows 299 to 363, so LabelVC and Label11 at row 320 have to come after it
        // to lie on top.
        QTest::newRow("readout panel") << "Panel2"
                                       << QStringList{"Label1", "TrackBarY", "LabelY", "Label6", "Label3",
                                                      "TrackBarV", "LabelV", "Label7", "Label4", "TrackBarA",
                                                      "LabelA", "Label8", "Label5", "LabelT", "Label9",
                                                      "Label10", "Bevel1", "LabelVC", "Label11", "Button1"};
        QTest::newRow("control panel") << "Panel3"
                                       << QStringList{"Bevel2", "SpeedButton2", "BStart", "BTimer", "Bevel3",
                                                      "EInterval", "UDInterval", "ETimeScale", "UDTimeScale",
                                                      "BFast", "BNormal", "BSlow", "BReal", "Bevel4", "EHeight",
                                                      "BMax", "SpeedButton1"};
    }
    void controlsAreCreatedInTheDesignOrder()
    {
        QFETCH(QString, parent);
        QFETCH(QStringList, children);
        QWidget* container = Form1->findChild<QWidget*>(parent);
        QVERIFY(container);
        // Compares whole lists, so an extra, missing or swapped widget child fails, and a new
        // control has to be added to the table at its place.
        QCOMPARE(ChildWidgetNames(container), children);
    }

    void windowHasItsDesignedFrame()
    {
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Земля - колебания тела в грвитационном поле"));
        QCOMPARE(Form1->pos(), QPoint(48, 74));
        // 708 x 453 for the panels and a 1-pixel margin round them; fixed.
        QCOMPARE(Form1->size(), QSize(710, 455));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QCOMPARE(Form1->findChild<QWidget*>("ClientArea")->geometry(), QRect(1, 1, 708, 453));
        QVERIFY(!Form1->windowIcon().isNull());
        // value(0) gives an invalid size when the icon offers none, so an empty list fails the
        // comparison and is not indexed out of range.
        QCOMPARE(Form1->windowIcon().availableSizes().value(0), QSize(32, 32));
    }

    void panelsHaveTheirBevels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("picture") << "Panel1";
        QTest::newRow("readouts") << "Panel2";
        QTest::newRow("controls") << "Panel3";
    }
    // Renders the panel to an image and samples the two outermost pixel lines on each side. The
    // samples sit at the middle of each edge, away from the corners where the light and dark lines
    // meet; for a 445-pixel width that is column 222.
    void panelsHaveTheirBevels()
    {
        QFETCH(QString, panel);
        auto* p = Form1->findChild<tk::TPanel*>(panel);
        const QImage image = p->grab().toImage();
        const QRgb light = PaletteRgb(QPalette::Light);
        const QRgb dark = PaletteRgb(QPalette::Dark);
        const int right = p->width() - 1, bottom = p->height() - 1;
        // Lowered outside: dark top-left, light bottom-right; raised inside
        // (the picture panel's spacing bevel looks the same).
        QCOMPARE(image.pixel(right / 2, 0), dark);
        QCOMPARE(image.pixel(0, bottom / 2), dark);
        QCOMPARE(image.pixel(right / 2, bottom), light);
        QCOMPARE(image.pixel(right, bottom / 2), light);
        QCOMPARE(image.pixel(right / 2, 1), light);
        QCOMPARE(image.pixel(1, bottom / 2), light);
        QCOMPARE(image.pixel(right / 2, bottom - 1), dark);
        QCOMPARE(image.pixel(right - 1, bottom / 2), dark);
    }

    // The right edge and row follow from the bevel's bounds in the placement table. Bevel1 at
    // 15,299 sized 114 x 65 ends at column 15 + 114 - 1 = 128 and row 299 + 65 - 1 = 363, so its
    // dark line is row 362 with the light one below. Moving a bevel means changing both tables.
    void groovesSplitThePanels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("shadowRow");
        QTest::newRow("Bevel1") << "Panel2" << 15 << 128 << 362;
        QTest::newRow("Bevel2") << "Panel3" << 15 << 81 << 111;
        QTest::newRow("Bevel3") << "Panel3" << 15 << 81 << 295;
        QTest::newRow("Bevel4") << "Panel3" << 15 << 81 << 359;
    }
    void groovesSplitThePanels()
    {
        QFETCH(QString, panel);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, shadowRow);
        const QImage image = Form1->findChild<QWidget*>(panel)->grab().toImage();
        const QRgb light = PaletteRgb(QPalette::Light);
        const QRgb dark = PaletteRgb(QPalette::Dark);
        const QRgb face = PaletteRgb(QPalette::Button);
        // Both ends and the middle are sampled, so a groove that is cut short or covered at one of
        // these points fails.
        for (int x : {left, (left + right) / 2, right}) {
            QCOMPARE(image.pixel(x, shadowRow), dark);
            QCOMPARE(image.pixel(x, shadowRow + 1), light);
        }
        // One pixel beyond each end must show the plain panel face, which proves the groove is no
        // longer than designed.
        QCOMPARE(image.pixel(left - 1, shadowRow), face);
        QCOMPARE(image.pixel(right + 1, shadowRow), face);
    }

    void controlsBehaveAsDesigned()
    {
        // The bars are disabled, so the user cannot drag them.
        for (tk::TTrackBar* bar : {Form1->TrackBarY, Form1->TrackBarV, Form1->TrackBarA}) {
            QVERIFY(!bar->isEnabled());
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->Min(), 0);
            QCOMPARE(bar->Max(), 100);
            QCOMPARE(bar->Frequency(), 5);
            QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
        }
        // The readouts do not size themselves, so they keep their 30 x 13 box whatever text they
        // show, and the placement test checks their full rectangle even without the measured font.
        for (tk::TLabel* readout : {Form1->LabelY, Form1->LabelV, Form1->LabelA, Form1->LabelT, Form1->LabelVC}) {
            QVERIFY(!readout->AutoSize());
            QCOMPARE(readout->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }
        // Each up-down touches the right edge of its edit and matches its height: EInterval starts
        // at 24 and is 41 wide, so UDInterval stands at 65. It takes no focus, which
        // speedButtonsLeaveTheFocusWhereItWas relies on.
        for (tk::TUpDown* upDown : {Form1->UDInterval, Form1->UDTimeScale}) {
            QWidget* edit = upDown->Associate();
            QCOMPARE(upDown->x(), edit->x() + edit->width());
            QCOMPARE(upDown->y(), edit->y());
            QCOMPARE(upDown->height(), edit->height());
            QCOMPARE(upDown->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(Form1->UDInterval->Associate(), Form1->EInterval);
        QCOMPARE(Form1->UDTimeScale->Associate(), Form1->ETimeScale);
        QCOMPARE(Form1->UDInterval->Min(), 1);
        QCOMPARE(Form1->UDInterval->Max(), 100);
        QCOMPARE(Form1->UDInterval->Increment(), 1);
        QCOMPARE(Form1->UDTimeScale->Min(), 1);
        QCOMPARE(Form1->UDTimeScale->Max(), 200);
        QCOMPARE(Form1->UDTimeScale->Increment(), 2);
        QCOMPARE(Form1->Image1->Hint(), QStringLiteral("Планета"));
        QVERIFY(Form1->Image1->ShowHint());
        // The picture has the same size as Image1, so one picture pixel falls on one control
        // pixel.
        QCOMPARE(Form1->Image1->Picture().size(), QSize(440, 440));
        QCOMPARE(Form1->Timer1->objectName(), QStringLiteral("Timer1"));
        QVERIFY(Form1->Timer1->Enabled());
        QCOMPARE(Form1->Timer1->Interval(), 30);
    }

    void actionListHoldsTheElevenActions()
    {
        // The three lists run in parallel by index. Only the length of this one is compared with
        // the action list, so an entry added here needs its partner in the other two.
        const QStringList names{"APause", "ATimer", "Action1", "AExit", "ARestart", "AFast",
                                "ANormal", "ASlow", "AReal", "AMax", "AInfoOpen"};
        const QList<int> shortcuts{80, 84, 71, 88, 65, 70, 78, 83, 82, 77, 0};
        const QStringList captions{"", "", "Action1", "", "", "", "", "", "", "", "Открыть"};
        QCOMPARE(Form1->ActionList1->objectName(), QStringLiteral("ActionList1"));
        const QList<tk::TAction*>& actions = Form1->ActionList1->Actions();
        // Comes before the loop because a failed comparison leaves the test, so a longer action
        // list never indexes past the expected values.
        QCOMPARE(actions.size(), names.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), names[i]);
            QCOMPARE(actions[i]->Shortcut(), shortcuts[i]);
            QCOMPARE(actions[i]->Caption(), captions[i]);
            QVERIFY(actions[i]->Enabled());
        }
    }

    void programFontIsTheMeasuredOne()
    {
        if (!tk::LoadProgramFont())
            QSKIP("fonts-wine is not installed; the program runs with a sans-serif stand-in");
        const QFont font = Form1->font();
        // QFontInfo reports the font really in use, while QFont::family() only repeats what was
        // asked for, so a silent substitution is caught here.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), 11);
        // The same 13 pixels are the height of the labels in the placement table.
        QCOMPARE(QFontMetrics(font).height(), 13);
        QCOMPARE(QApplication::font().family(), font.family());
    }

    void everyCaptionFitsItsControl()
    {
        const auto buttons = Form1->findChildren<QPushButton*>();
        // Nine buttons on Panel3 and Button1 on Panel2. The count also keeps the loop below from
        // passing on an empty list.
        QCOMPARE(buttons.size(), 10);
        for (QPushButton* button : buttons) {
            // The caption and a few pixels of frame on either side.
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
            // Four pixels are kept free on each side, so a 79-pixel button has room for a caption
            // of 71.
            QVERIFY2(textWidth + 8 <= button->width(), qPrintable(button->objectName()));
            QVERIFY2(button->fontMetrics().height() + 4 <= button->height(), qPrintable(button->objectName()));
        }
        for (tk::TLabel* label : Form1->findChildren<tk::TLabel*>()) {
            // No margin is added, because a label that sizes itself may be exactly as wide as its
            // caption.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->Caption()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
        }
        for (tk::TEdit* edit : {Form1->EInterval, Form1->ETimeScale, Form1->EHeight}) {
            // A 16-bit value or the start height shows whole.
            const QString widest = edit == Form1->EHeight ? QStringLiteral("6370") : QStringLiteral("200");
            QVERIFY(edit->fontMetrics().horizontalAdvance(widest) + 6 <= edit->width());
        }
    }

    // Panel1 holds the focus at the start, but Tab does not come back to it: the cycle closes from
    // EHeight to Button1. Speed buttons and up-downs are passed over.
    void focusStartsOnThePicturePanelAndTabCycles()
    {
        QCOMPARE(QApplication::focusWidget(), Form1->Panel1);
        const QList<QWidget*> cycle{Form1->Button1, Form1->EInterval, Form1->ETimeScale, Form1->EHeight,
                                    Form1->Button1};
        for (QWidget* expected : cycle) {
            // The key goes to whichever widget has the focus now, so each step starts from the one
            // just checked.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The loop ended on Button1, the first stop, so going back has to wrap round to the last
        // one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Form1->EHeight);
    }

    void speedButtonsLeaveTheFocusWhereItWas()
    {
        // An edit is given the focus first, so a button that took it on a click would show up in
        // the comparison.
        Form1->EHeight->setFocus(Qt::MouseFocusReason);
        for (tk::TSpeedButton* button : {Form1->BFast, Form1->BNormal, Form1->BSlow, Form1->BReal}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), Form1->EHeight);
        }
        // The up-down is 15 x 21, so this point lies in its upper half; the default click position
        // would be the middle, at row 10.
        QTest::mouseClick(Form1->UDTimeScale, Qt::LeftButton, Qt::NoModifier, QPoint(7, 5));
        QCOMPARE(QApplication::focusWidget(), Form1->EHeight);
    }

    // The answer is arranged before the bad text is committed, because the box opens and is
    // answered while Commit is still running. What it showed is left in the SeenBox for the checks
    // afterwards.
    void anEscapingErrorIsCaptionedWithTheApplicationTitle()
    {
        testing::SeenBox box;
        testing::AnswerNextBox(box, testing::PressKey(Qt::Key_Return));
        testing::Commit(Form1->EInterval, QStringLiteral("abc"));
        // Has to come first: the other fields describe a box only if one was shown.
        QVERIFY(box.shown);
        QCOMPARE(box.caption, QStringLiteral("Земля - колебания тела в гавитационном поле"));
        // Compared with the literal and with ProgramTitle(), so neither the wording nor its source
        // can change unnoticed.
        QCOMPARE(box.caption, ProgramTitle());
        QVERIFY(box.caption != Form1->windowTitle());
        QCOMPARE(box.icon, int(QMessageBox::Critical));
        QCOMPARE(box.buttons, QStringList{"OK"});
    }
};

// Creates the QApplication that the widgets need before running the tests. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
