// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the two windows through Qt's accessibility
// interfaces: every control one can reach or read has a Russian name and
// plays its role, the readouts' texts follow the motion, and the up-downs
// work as spin boxes.

#include "support/program.h"

#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/richedit.h"
#include "toolkit/numbers.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/speedbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

QWidget* Window(const QString& Name)
{
    return Name == QLatin1String("Form1") ? static_cast<QWidget*>(Form1) : static_cast<QWidget*>(Form2);
}

QAccessibleInterface* InterfaceOf(const QString& WindowName, const QString& Control)
{
    QWidget* window = Window(WindowName);
    QWidget* widget = window->objectName() == Control ? window : window->findChild<QWidget*>(Control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The accessible tree below an interface, as a screen reader walks it.
void CollectTree(QAccessibleInterface* Node, QList<QAccessibleInterface*>& Nodes)
{
    Nodes.append(Node);
    for (int i = 0; i < Node->childCount(); ++i)
        if (QAccessibleInterface* child = Node->child(i))
            CollectTree(child, Nodes);
}

// The line, counted from 0 as laid out on the screen, that holds the caret.
int CaretLine(const QPlainTextEdit& Text)
{
    const QTextCursor caret = Text.textCursor();
    const QTextLine line = caret.block().layout()->lineForTextPosition(caret.positionInBlock());
    return caret.block().firstLineNumber() + line.lineNumber();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void controlsHaveRussianNames_data();
    void controlsHaveRussianNames();
    void everyReachableOrReadableControlIsNamed();
    void readoutsFollowTheMotion();
    void upDownsAreSpinBoxes();
    void speedButtonsAreSpokenAsTheyShow();
    void stateButtonsSayWhatTheyShowNow();
    void readoutsAreLabelledByTheirCaptions_data();
    void readoutsAreLabelledByTheirCaptions();
    void shownPageIsTheSelectedTab();
    void windowsAreWindows();
    void spinEditsAreOneSpinBox_data();
    void spinEditsAreOneSpinBox();
    void readOnlyTextKeepsAKeyboardCaret_data();
    void readOnlyTextKeepsAKeyboardCaret();
    void tabsLieWhereTheyAreDrawn();
    void startUpFocusIsFocusable();
};

void TestAccessibility::controlsHaveRussianNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    const auto row = [](const char* window, const char* control, const char* name, QAccessible::Role role) {
        QTest::addRow("%s", control) << QString::fromLatin1(window) << QString::fromLatin1(control)
                                     << QString::fromUtf8(name) << role;
    };
    // The readouts with their units and numbers, the bars likewise.
    row("Form1", "LabelY", "Смещение, км: 6370", QAccessible::StaticText);
    row("Form1", "LabelV", "Скорость, м/с: 0", QAccessible::StaticText);
    row("Form1", "LabelA", "Ускорение, м/с²: 9.8", QAccessible::StaticText);
    row("Form1", "LabelT", "Время, мин: 0", QAccessible::StaticText);
    row("Form1", "LabelVC", "Скорость в центре, м/с: 7900", QAccessible::StaticText);
    row("Form1", "Label6", "км", QAccessible::StaticText);
    row("Form1", "Label8", "м/с²", QAccessible::StaticText);
    row("Form1", "Label10", "Скорость в центре", QAccessible::StaticText);
    row("Form1", "TrackBarY", "Смещение, шкала", QAccessible::Slider);
    row("Form1", "TrackBarV", "Скорость, шкала", QAccessible::Slider);
    row("Form1", "TrackBarA", "Ускорение, шкала", QAccessible::Slider);
    // The buttons with what they do and their letter; the captions stay.
    row("Form1", "SpeedButton2", "Заново (A)", QAccessible::Button);
    row("Form1", "BStart", "Старт (P)", QAccessible::Button);
    row("Form1", "BTimer", "Таймер (T)", QAccessible::Button);
    row("Form1", "BFast", "Быстро (F)", QAccessible::Button);
    row("Form1", "BNormal", "Нормально (N)", QAccessible::Button);
    row("Form1", "BSlow", "Медлено (S)", QAccessible::Button);
    row("Form1", "BReal", "Реально (R)", QAccessible::Button);
    row("Form1", "BMax", "Максимум (M)", QAccessible::Button);
    row("Form1", "SpeedButton1", "Выход (X)", QAccessible::Button);
    row("Form1", "Button1", "Дополнительно", QAccessible::Button);
    // The edits and their spin controls.
    row("Form1", "EInterval", "Интервал таймера, ×10 мс", QAccessible::SpinBox);
    row("Form1", "ETimeScale", "Модельных секунд за шаг", QAccessible::SpinBox);
    row("Form1", "EHeight", "Начальная высота, км", QAccessible::EditableText);
    row("Form1", "UDInterval", "Интервал таймера, ×10 мс, больше/меньше", QAccessible::SpinBox);
    row("Form1", "UDTimeScale", "Модельных секунд за шаг, больше/меньше", QAccessible::SpinBox);
    // The picture, the body and the panels.
    row("Form1", "Image1", "Планета", QAccessible::Graphic);
    row("Form1", "GravityY1", "Тело", QAccessible::Graphic);
    row("Form1", "Panel1", "Планета с тоннелем", QAccessible::Pane);
    row("Form1", "Panel2", "Показания", QAccessible::Pane);
    row("Form1", "Panel3", "Управление", QAccessible::Pane);
    // The information window.
    row("Form2", "PageControl1", "Разделы", QAccessible::PageTabList);
    row("Form2", "TabSheet5", "О программе", QAccessible::PageTab);
    row("Form2", "TabSheet1", "Плотность - график", QAccessible::PageTab);
    row("Form2", "TabSheet4", "Ускорение - таблица", QAccessible::PageTab);
    row("Form2", "RichEdit1", "Плотность - таблица", QAccessible::EditableText);
    row("Form2", "RichEdit2", "Температура - таблица", QAccessible::EditableText);
    row("Form2", "RichEdit4", "О программе", QAccessible::EditableText);
    row("Form2", "RichEdit5", "Пояснение к графику", QAccessible::EditableText);
    row("Form2", "ifun", "График плотности Земли от центра до поверхности", QAccessible::Graphic);
    row("Form2", "Label1", "Кора", QAccessible::StaticText);
}

void TestAccessibility::controlsHaveRussianNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    testing::Program program;
    QAccessibleInterface* accessible = InterfaceOf(window, control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), testing::Local(name));
    QCOMPARE(accessible->role(), role);
}

// Walks both windows as a screen reader would, the information window open
// at each of its pages in turn: whatever shows and takes the focus or shows
// a text, a value or a picture has a name. Only containers and grooves may
// go without.
void TestAccessibility::everyReachableOrReadableControlIsNamed()
{
    testing::Program program;
    program.Main()->AInfoOpenExecute(qApp);
    QStringList unnamed;
    QSet<QObject*> checked;
    const auto check = [&](QWidget* window) {
        QList<QAccessibleInterface*> nodes;
        CollectTree(QAccessible::queryAccessibleInterface(window), nodes);
        for (QAccessibleInterface* node : nodes) {
            const bool reachable = node->state().focusable;
            const bool readable = node->textInterface() || node->valueInterface()
                                  || node->role() == QAccessible::Button || node->role() == QAccessible::Graphic
                                  || node->role() == QAccessible::PageTab;
            if (node->state().invisible || (!reachable && !readable) || checked.contains(node->object()))
                continue;
            checked.insert(node->object());
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(node->object()->objectName(),
                                                         QLatin1String(node->object()->metaObject()->className()));
        }
    };
    check(Form1);
    for (int page = 0; page < Form2->PageControl1->PageCount(); ++page) {
        Form2->PageControl1->SetActivePageIndex(page);
        check(Form2);
    }
    // All 35 of the main window and its picture panel, which holds the
    // focus; the page control, its 6 pages, their 6 text boxes, 8 pictures,
    // 3 frames, 8 layer names (the density graph's and the fall page's), and
    // the fall page's 2 balls, their 2 marks on y(t), its 2 planet names and their
    // balls' 2 states; the chord page, its text box and the box's scroll
    // bar, 3 pictures, 4 balls and the angle mark, 7 labels, the angle's edit
    // and up-down; and the two live pages' "Крупно" buttons.
    QCOMPARE(checked.size(), 35 + 1 + 1 + 6 + 6 + 8 + 3 + 8 + 4 + 4 + 1 + 1 + 1 + 3 + 5 + 7 + 2 + 2);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// While the body moves, each readout's text is its caption, as the screen
// shows it, and its name and value say the quantity with that number.
void TestAccessibility::readoutsFollowTheMotion()
{
    testing::Program program;
    TForm1* form = program.Main();
    const QList<tk::TLabel*> readouts{form->LabelY, form->LabelV, form->LabelA, form->LabelT};
    const QStringList names{QStringLiteral("Смещение, км"), QStringLiteral("Скорость, м/с"),
                            QStringLiteral("Ускорение, м/с²"), QStringLiteral("Время, мин")};
    QStringList captions;
    for (tk::TLabel* readout : readouts)
        captions << readout->Caption();

    form->APauseExecute(qApp);
    for (int ticks : {1, 4, 20, 50}) {
        testing::Tick(ticks);
        for (int i = 0; i < readouts.size(); ++i) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(readouts[i]);
            const QString caption = readouts[i]->Caption();
            const QString quantity = names[i] + QStringLiteral(": ") + caption;
            QCOMPARE(accessible->text(QAccessible::Value), quantity);
            QAccessibleTextInterface* text = accessible->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), caption);
            QCOMPARE(accessible->text(QAccessible::Name), quantity);
        }
    }
    // Every readout has moved on from where it started.
    for (int i = 0; i < readouts.size(); ++i)
        QVERIFY2(readouts[i]->Caption() != captions[i], qPrintable(readouts[i]->objectName()));
}

// A screen reader reads the held value and steps it by the spin box's
// actions, with the same effect as the arrows: here, the timer's interval.
void TestAccessibility::upDownsAreSpinBoxes()
{
    testing::Program program;
    TForm1* form = program.Main();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->UDInterval);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), form->UDInterval->Position());
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 100);

    const int before = form->UDInterval->Position();
    accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), before + 1);
    QCOMPARE(form->Timer1->Interval(), (before + 1) * 10);
    QCOMPARE(form->EInterval->Text(), tk::IntToStr(before + 1));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(form->Timer1->Interval(), before * 10);
}

// A speed button's spoken name is the caption as written on it, and its key.
void TestAccessibility::speedButtonsAreSpokenAsTheyShow()
{
    testing::Program program;
    for (tk::TSpeedButton* button : program.Main()->findChildren<tk::TSpeedButton*>()) {
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QVERIFY2(name.startsWith(button->Caption() + QStringLiteral(" (")), qPrintable(name));
        QVERIFY2(QRegularExpression(QStringLiteral(" \\([A-Z]\\)$")).match(name).hasMatch(), qPrintable(name));
    }
}

// Running or paused, measuring or not: the state buttons say which. (Qt
// announces a changed name to a screen reader's bridge; the offscreen
// platform has none.)
void TestAccessibility::stateButtonsSayWhatTheyShowNow()
{
    testing::Program program;
    TForm1* form = program.Main();
    auto nameOf = [](QWidget* button) { return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name); };
    QTest::keyClick(form->Panel1, Qt::Key_P);
    QCOMPARE(nameOf(form->BStart), QStringLiteral("Пауза (P)"));
    QTest::keyClick(form->Panel1, Qt::Key_T);
    QCOMPARE(nameOf(form->BTimer), QStringLiteral("Стоп (T)"));
    QTest::keyClick(form->Panel1, Qt::Key_A);
    QCOMPARE(nameOf(form->BStart), QStringLiteral("Старт (P)"));
    QCOMPARE(nameOf(form->BTimer), QStringLiteral("Таймер (T)"));
}

void TestAccessibility::readoutsAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("readout");
    QTest::newRow("LabelY") << "Label1" << "LabelY";
    QTest::newRow("LabelV") << "Label3" << "LabelV";
    QTest::newRow("LabelA") << "Label4" << "LabelA";
    QTest::newRow("LabelT") << "Label5" << "LabelT";
    QTest::newRow("LabelVC") << "Label10" << "LabelVC";
}

// Each readout is labelled by the caption above it and that caption labels
// it alone, both ways round, as a screen reader follows the relation.
void TestAccessibility::readoutsAreLabelledByTheirCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, readout);

    testing::Program program;
    QAccessibleInterface* label = InterfaceOf(QStringLiteral("Form1"), caption);
    QAccessibleInterface* value = InterfaceOf(QStringLiteral("Form1"), readout);
    QVERIFY(label && value);
    const auto labelledBy = value->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), label->object());
    const auto labels = label->relations(QAccessible::Labelled);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), value->object());
    // The unit after the number labels nothing.
    QVERIFY(value->relations(QAccessible::Labelled).isEmpty());
}

// Whichever way the page turns, the shown page's tab is the one selected.
void TestAccessibility::shownPageIsTheSelectedTab()
{
    testing::Program program;
    program.Main()->AInfoOpenExecute(qApp);
    tk::TPageControl* pages = Form2->PageControl1;
    for (int index : {1, 4, 0, 2, 3}) {
        pages->SetActivePageIndex(index);
        for (int i = 0; i < pages->PageCount(); ++i) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(pages->Pages(i))->state();
            QVERIFY(state.selectable);
            QCOMPARE(bool(state.selected), i == index);
        }
    }
}

// Both windows are read as windows (a frame to AT-SPI), not as fillers.
void TestAccessibility::windowsAreWindows()
{
    testing::Program program;
    program.Main()->AInfoOpenExecute(qApp);
    for (const char* window : {"Form1", "Form2"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Window(QLatin1String(window)));
        QCOMPARE(accessible->role(), QAccessible::Window);
    }
}

void TestAccessibility::spinEditsAreOneSpinBox_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::newRow("EInterval") << "EInterval" << "UDInterval";
    QTest::newRow("ETimeScale") << "ETimeScale" << "UDTimeScale";
}

// An edit with its up-down is one spin box: its text as shown, its value
// with the up-down's bounds, both moved by the arrows typed in it.
void TestAccessibility::spinEditsAreOneSpinBox()
{
    QFETCH(QString, edit);
    QFETCH(QString, upDown);

    testing::Program program;
    auto* box = program.Main()->findChild<tk::TEdit*>(edit);
    auto* arrows = program.Main()->findChild<tk::TUpDown*>(upDown);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(value && text);
    QCOMPARE(value->minimumValue().toInt(), arrows->Min());
    QCOMPARE(value->maximumValue().toInt(), arrows->Max());
    testing::ClickInto(box);
    for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
        const int before = value->currentValue().toInt();
        QTest::keyClick(box, Qt::Key(key));
        const int step = key == Qt::Key_Up ? arrows->Increment() : -arrows->Increment();
        QCOMPARE(value->currentValue().toInt(), before + step);
        QCOMPARE(text->text(0, text->characterCount()), box->Text());
        QCOMPARE(box->Text(), tk::IntToStr(before + step));
    }
    QCOMPARE(QApplication::focusWidget(), box);
    // The height has no up-down: a plain edit.
    QAccessibleInterface* height = QAccessible::queryAccessibleInterface(program.Main()->EHeight);
    QCOMPARE(height->role(), QAccessible::EditableText);
    QVERIFY(!height->valueInterface());
}

void TestAccessibility::readOnlyTextKeepsAKeyboardCaret_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("RichEdit1") << "TabSheet2" << "RichEdit1";
    QTest::newRow("RichEdit2") << "TabSheet3" << "RichEdit2";
    QTest::newRow("RichEdit3") << "TabSheet4" << "RichEdit3";
    QTest::newRow("RichEdit4") << "TabSheet5" << "RichEdit4";
    QTest::newRow("RichEditFall") << "TabSheet6" << "RichEditFall";
    QTest::newRow("RichEditChord") << "TabSheet7" << "RichEditChord";
}

// Down moves the caret of a read-only page's text a line at a time, where
// a screen reader reads it, and the text stays as it was.
void TestAccessibility::readOnlyTextKeepsAKeyboardCaret()
{
    QFETCH(QString, page);
    QFETCH(QString, box);

    testing::Program program;
    program.Main()->AInfoOpenExecute(qApp);
    Form2->PageControl1->SetActivePage(Form2->findChild<tk::TTabSheet*>(page));
    QCoreApplication::processEvents();
    auto* text = Form2->findChild<tk::TRichEdit*>(box);
    QVERIFY(text);
    QVERIFY(text->isVisible());
    text->setFocus(Qt::TabFocusReason);
    const QString before = text->toPlainText();
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QAccessibleTextInterface* caret = QAccessible::queryAccessibleInterface(text)->textInterface();
    QCOMPARE(caret->cursorPosition(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(caret->cursorPosition() > 0);
    QCOMPARE(caret->cursorPosition(), text->textCursor().position());
    QCOMPARE(CaretLine(*text), 1);
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(CaretLine(*text), 2);
    QTest::keyClicks(text, QStringLiteral("5 "));
    QCOMPARE(text->toPlainText(), before);
}

// Each page's tab, shown or hidden, reports where its tab is drawn: in the
// strip along the control's left edge, apart from the others.
void TestAccessibility::tabsLieWhereTheyAreDrawn()
{
    testing::Program program;
    program.Main()->AInfoOpenExecute(qApp);
    tk::TPageControl* pages = Form2->PageControl1;
    const QRect strip(pages->mapToGlobal(QPoint(0, 0)), QSize(pages->PageRect().left(), pages->height()));
    QList<QRect> seen;
    for (int i = 0; i < pages->PageCount(); ++i) {
        const QRect tab = QAccessible::queryAccessibleInterface(pages->Pages(i))->rect();
        QCOMPARE(tab, QRect(pages->mapToGlobal(pages->TabRect(i).topLeft()), pages->TabRect(i).size()));
        QVERIFY(!tab.isEmpty());
        QVERIFY2(strip.contains(tab), qPrintable(pages->Pages(i)->Caption()));
        for (const QRect& other : seen)
            QVERIFY(!other.intersects(tab));
        seen.append(tab);
    }
}

// At start-up the focus is on the picture panel, which then says it can
// hold the focus: focused and focusable, with letters still shortcuts.
void TestAccessibility::startUpFocusIsFocusable()
{
    testing::Program program;
    TForm1* form = program.Main();
    QCOMPARE(QApplication::focusWidget(), form->Panel1);
    const QAccessible::State state = QAccessible::queryAccessibleInterface(form->Panel1)->state();
    QVERIFY(state.focused);
    QVERIFY(state.focusable);
    QTest::keyClick(form->Panel1, Qt::Key_P);
    QCOMPARE(form->BStart->Caption(), QStringLiteral("Пауза"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
