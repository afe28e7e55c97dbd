// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: its settings and controls, the two density plots
// its creation draws, the page texts, and how it opens, hides and keeps its
// state. Driven as a user would, with clicks and key presses, in the running
// program: the window opens with the main window's "Дополнительно".

#include "earth/form1.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "support/program.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/richedit.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QtTest>
#include <cmath>

namespace {

// About page
const QStringList AboutLines{
    QStringLiteral("     Представим себе, что имеется возможность пробурить в "),
    QStringLiteral("Земле сквозное отверстие от северного полюса, до южного. "),
    QStringLiteral("Кроме того, пусть для нас не представит больших трудностей "),
    QStringLiteral("откачать из отверстия воздух и естественно, мы в состоянии "),
    QStringLiteral("достаточно долгое время удерживать всю эту конструкцию (и "),
    QStringLiteral("саму планету) в равновесии."),
    QStringLiteral("     Если бы такая возможность действительно была, то не "),
    QStringLiteral("составило бы труда проверить, как должно вести себя тело "),
    QStringLiteral("(например шар) в таком отверстии под действием "),
    QStringLiteral("гравитационных сил Земли."),
    QStringLiteral("     Однако, -  это в мечтах, а в реальности... Но, что можно "),
    QStringLiteral("сделать на самом деле, чтобы получить нужные сведения?"),
    QStringLiteral("     Очевидный ответ - воспользоваться физическими формулами. "),
    QStringLiteral("Но формулы - не дают возможности почувствовать процесс, "),
    QStringLiteral("увидеть его."),
    QStringLiteral("     Данная программа - одна из возможных моделей, которая "),
    QStringLiteral("позволяет не только увидеть, но и даже, до некоторой степени "),
    QStringLiteral("видоизменить этот опыт."),
};

// Explanation under the graph
const QStringList GraphLines{
    QStringLiteral("     По горизонтале   -  растояние до центра земли в тыс. км."),
    QStringLiteral("     По вертикале       -  плотность в тыс. кг/м3."),
    QStringLiteral("     Ввиду того, что земная кора очень тонка, сравнительно с "),
    QStringLiteral("другими слоями, и поведение плотности на общем графике в "),
    QStringLiteral("этом слое неразличимо, - функция на этом участке отображается "),
    QStringLiteral("отдельно, с увеличением"),
};

// Density table
const QStringList DensityLines{
    QStringLiteral("     Непосредственным наблюдениям доступны только самые "),
    QStringLiteral("верхние слои Земли.  О строении  и свойсвах  глубинных ее  "),
    QStringLiteral("слоев имеются  главным образом предположительные "),
    QStringLiteral("сведения."),
    QStringLiteral(""),
    QStringLiteral("     На границах раздела геосфер плотность резко, скачком "),
    QStringLiteral("меняется. Это можно наблюдать на данной таблице, или на "),
    QStringLiteral("графике, привеленном выше."),
    QStringLiteral(""),
    QStringLiteral("Глубина\t\tПлотность\tСЛОЙ "),
    QStringLiteral("(км)\t\t(кг/м3)\t"),
    QStringLiteral(""),
    QStringLiteral("0\t\t2600\t\tКОРА\t"),
    QStringLiteral("10          \t\t2700"),
    QStringLiteral("33\t\t3400\t\tМАНТИЯ"),
    QStringLiteral("100\t\t3500"),
    QStringLiteral("600\t\t4100"),
    QStringLiteral("1000\t\t4500"),
    QStringLiteral("2000\t\t5100"),
    QStringLiteral("2900\t\t9500\t\tЯДРО"),
    QStringLiteral("3000\t\t9700"),
    QStringLiteral("4500\t\t11200"),
    QStringLiteral("5000\t\t16000\t\tВНУТР. ЯДРО"),
    QStringLiteral("5500\t\t16500"),
    QStringLiteral("6000\t\t17000"),
    QStringLiteral("6371\t\t17300"),
    QStringLiteral(""),
    QStringLiteral("Средняя плотность Земли - 5518 кг/м3 "),
};

// Temperature table
const QStringList TemperatureLines{
    QStringLiteral("     Непосредственным наблюдениям доступны только самые"),
    QStringLiteral("верхние слои Земли.  О строении  и свойсвах  глубинных ее  "),
    QStringLiteral("слоев имеются  главным образом предположительные "),
    QStringLiteral("сведения."),
    QStringLiteral(""),
    QStringLiteral("     В данной таблице приводятся сведения о температуре Земли"),
    QStringLiteral(""),
    QStringLiteral("Глубина\t\tТемпература\tСЛОЙ "),
    QStringLiteral("(км)\t\t(К)\t"),
    QStringLiteral(""),
    QStringLiteral("0\t\t287\t\tКОРА\t"),
    QStringLiteral("10          \t\t460"),
    QStringLiteral("33\t\t700\t\tМАНТИЯ"),
    QStringLiteral("100\t\t1200"),
    QStringLiteral("600\t\t2500"),
    QStringLiteral("1000\t\t3000"),
    QStringLiteral("2000\t\t3800"),
    QStringLiteral("2900\t\t4300\t\tЯДРО"),
    QStringLiteral("3000\t\t4500"),
    QStringLiteral("4500\t\t5800"),
    QStringLiteral("5000\t\t6000\t\tВНУТР. ЯДРО"),
    QStringLiteral("5500\t\t6200"),
    QStringLiteral("6000\t\t6300"),
    QStringLiteral("6371\t\t6400"),
    QStringLiteral(""),
    QStringLiteral(" "),
    QStringLiteral(" "),
};

// Acceleration table
const QStringList AccelerationLines{
    QStringLiteral("     Непосредственным наблюдениям доступны только самые"),
    QStringLiteral("верхние слои Земли.  О строении  и свойсвах  глубинных ее  "),
    QStringLiteral("слоев имеются  главным образом предположительные "),
    QStringLiteral("сведения."),
    QStringLiteral(""),
    QStringLiteral("     Здесь даеется информация о зависимости ускорения "),
    QStringLiteral("свободного падения от глубины"),
    QStringLiteral(""),
    QStringLiteral("Глубина\t\tУскорение\tСЛОЙ "),
    QStringLiteral("(км)\t\t(м/с2)\t"),
    QStringLiteral(""),
    QStringLiteral("0\t\t9.81\t\tКОРА\t"),
    QStringLiteral("10          \t\t9.82"),
    QStringLiteral("33\t\t9.83\t\tМАНТИЯ"),
    QStringLiteral("100\t\t9.86"),
    QStringLiteral("600\t\t9.95"),
    QStringLiteral("1000\t\t9.90"),
    QStringLiteral("2000\t\t9.86"),
    QStringLiteral("2900\t\t10.40\t\tЯДРО"),
    QStringLiteral("3000\t\t10.20"),
    QStringLiteral("4500\t\t6.90"),
    QStringLiteral("5000\t\t6.00\t\tВНУТР. ЯДРО"),
    QStringLiteral("5500\t\t4.10"),
    QStringLiteral("6000\t\t1.70"),
    QStringLiteral("6371\t\t0"),
    QStringLiteral(""),
    QStringLiteral(" "),
    QStringLiteral(" "),
};


// qRgb() gives alpha 255, so a pixel has to pass through Opaque() before it is compared with one
// of these colours.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Gray = qRgb(128, 128, 128);
const QRgb CurveBlue = qRgb(0, 0, 240);

// Forces the alpha byte to 255 so that comparisons look at red, green and blue alone: 0x00808080
// becomes 0xFF808080, which equals Gray. A fully transparent pixel stored as 0 therefore counts as
// Black.
QRgb Opaque(QRgb pixel)
{
    return pixel | 0xFF000000u;
}

// "0,6" in the user's locale.
QString Decimal(QString text)
{
    // The text is taken by value, so the replacement changes only this copy. Where the system's
    // decimal point is a dot, "0,6" becomes "0.6"; where it is a comma, the text stays as it is.
    return text.replace(QLatin1Char(','), QLocale::system().decimalPoint());
}

// True when `picture` shows `text` with its top-left corner at `at`, in the
// program font: black exactly where the glyphs are, within the part of the
// text's cell that lies inside the picture.
bool ShowsText(const QImage& picture, QPoint at, const QString& text)
{
    // Without antialiasing each glyph pixel is pure black. Blended edge pixels would make the
    // black or not black comparison below meaningless.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    // The reference image is exactly one text cell: the advance width by the font height. Ink that
    // a glyph might put outside its cell is not compared.
    QImage expected(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText() takes the baseline, not the top, so the ascent is passed as y to make the cell
    // begin at row 0 and match a top-left corner at `at`.
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    int glyphPixels = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            // A label may run past the edge. The argument labels start at row 349 of a picture 361
            // high, so only 12 of their rows can be seen, and rows beyond that are skipped.
            if (!picture.rect().contains(p))
                continue;
            const bool glyph = Opaque(expected.pixel(x, y)) == Black;
            // The test works both ways: a missing glyph pixel fails, and so does a black pixel
            // where the text has none. Other colours inside the cell, such as gray grid lines, do
            // not matter.
            if (glyph != (Opaque(picture.pixel(p)) == Black))
                return false;
            glyphPixels += glyph;
        }
    // With the cell wholly outside the picture, or a text without ink, the loop finds nothing to
    // disagree with. Requiring at least one glyph pixel keeps such a case from passing as a match.
    return glyphPixels > 0;
}

// The row of each column's curve dot; -1 where a column has none.
QList<int> DotRows(const QImage& picture)
{
    // Rows are scanned from the top down and each hit overwrites the one before, so a column with
    // several blue pixels reports the lowest of them.
    QList<int> rows(picture.width(), -1);
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (Opaque(picture.pixel(x, y)) == CurveBlue)
                rows[x] = y;
    return rows;
}

// Finds a text box by object name, at any depth below the window. An unknown name gives null, and
// the callers use the result without a check, so the names in the data rows must match the
// controls exactly.
tk::TRichEdit* Box(const QString& name)
{
    return Form2->findChild<tk::TRichEdit*>(name);
}

// topLevelWidgets() lists hidden windows too, so a second information window is counted even if it
// was never shown. Each successful cast adds 1.
int CountInfoWindows()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<TForm2*>(window) != nullptr;
    return count;
}

// Clicks "Дополнительно" in the main window.
void ClickMore()
{
    // mouseClick() delivers its events directly, so the button's handler has finished when this
    // returns. Tests rely on that when they check the window right after the call, before any
    // event loop runs.
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

// Clicks "Дополнительно" and waits for the information window to be the
// active one.
bool OpenWithTheButton()
{
    // Form2 is read only after the click, so a window that the click itself builds would be the
    // one waited for. The wait gives false if the window does not become active in time.
    ClickMore();
    return QTest::qWaitForWindowActive(Form2);
}

// Notes the window's first paint, and whether the information window was
// there by then.
struct TFirstPaint : QObject {
    explicit TFirstPaint(QWidget* Window)
    {
        // The filter sees an event before the window does, so the first paint is noted before any
        // of the window's own painting code runs. It has to be installed before events are
        // processed, or the first paint is missed.
        Window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // Seen is set on the first paint and blocks later ones, so InfoWindowThen keeps the state
        // of that one moment.
        if (Event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            InfoWindowThen = Form2 != nullptr;
        }
        // Returning false passes every event on. Returning true for the paint would keep the
        // window from painting at all.
        return false;
    }
    bool Seen = false;
    bool InfoWindowThen = false;
};

// The window a user sees at start-up: hidden, placed, on the about page,
// its plots drawn.
void VerifyBuiltAsDesigned()
{
    // A failed check returns from this helper only: the test is marked as failed, but the calling
    // function goes on with its next statement.
    QVERIFY(Form2);
    QCOMPARE(CountInfoWindows(), 1);
    // The position is measured from the corner of the screen the main window is on, so the check
    // also holds where that screen does not begin at (0, 0).
    QCOMPARE(Form2->pos(), Form1->screen()->geometry().topLeft() + QPoint(236, 27));
    QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet5);
    // One known dot in column 1 of each plot stands for the whole drawing. A picture without a
    // curve gives -1 there, and an empty picture gives 0, the default of value(), so neither
    // passes.
    QCOMPARE(DotRows(Form2->ifun->Picture()).value(1), 15);
    QCOMPARE(DotRows(Form2->ifun2->Picture()).value(1), 80);
}

} // namespace

// Drives the running program through the globals Form1 and Form2 and the inherited `program` and
// `f`. Qt Test calls the private slots in the order declared, and a slot ending in _data supplies
// the rows for its namesake. Apart from the two build-timing tests at the end, the tests use Form2
// at once, so the fixture must have built it by then. Those two first replace the program with one
// whose information window is still to be built.
class TestInfoWindow : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void createdHiddenWithItsSettings();
    void theButtonOpensOneActiveWindowOnTheAboutPage();
    void pagesInOrder();
    void controlBounds_data();
    void controlBounds();
    void graphPageDrawingOrder();
    void framesAndLayerLabels();
    void textBoxSettings_data();
    void textBoxSettings();

    void pageTexts_data();
    void pageTexts();
    void eachLineShowsOnARowOfItsOwn_data();
    void eachLineShowsOnARowOfItsOwn();
    void tableColumnsLineUp_data();
    void tableColumnsLineUp();

    void wholeEarthLabels_data();
    void wholeEarthLabels();
    void wholeEarthCurveJumpsAtTheLayers();
    void fragmentHasGridCurveAndTitleButNoLabels();
    void curvesAndLabelsShowOverTheGrids();

    void onlyTheExplanationAcceptsTyping_data();
    void onlyTheExplanationAcceptsTyping();
    void pastesIntoTheExplanationAreBounded_data();
    void pastesIntoTheExplanationAreBounded();
    void ctrlTabTurnsThePages();
    void openingAgainBringsTheSameWindowForward_data();
    void openingAgainBringsTheSameWindowForward();
    void closingHidesAndReopeningKeepsPageAndText_data();
    void closingHidesAndReopeningKeepsPageAndText();

    void builtOnceTheMainWindowIsPainted();
    void theButtonBeforeTheBuildOpensTheOneWindow();

private:
    // The program as main() starts it: the main window shown, no event
    // processed yet, the information window not built.
    void StartWithDeferredInfoWindow();
};

// Replaces the fixture's program with one that has not built the information window. A caller that
// wants to see the first paint must install its filter before anything processes events.
void TestInfoWindow::StartWithDeferredInfoWindow()
{
    // `f` points into the program about to be destroyed, so it is cleared first and set again from
    // the new one.
    f = nullptr;
    // The old program has to be gone before the new one is constructed. Assigning straight from
    // make_unique would build the second while the first was still alive, and both would share the
    // global form pointers.
    program.reset();
    program = std::make_unique<testing::Program>(testing::Program::InfoWindowDeferred);
    f = program->Main();
}

void TestInfoWindow::createdHiddenWithItsSettings()
{
    // Nothing has been clicked yet, so these are the properties the window has from its creation
    // alone.
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form2->isWindow());
    QCOMPARE(Form2->objectName(), QStringLiteral("Form2"));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Дополнительная информация"));
    QCOMPARE(Form2->size(), QSize(402, 486));
    // Equal minimum and maximum sizes are what fix the window at 402 by 486; the missing maximize
    // button goes with that.
    QCOMPARE(Form2->minimumSize(), QSize(402, 486));
    QCOMPARE(Form2->maximumSize(), QSize(402, 486));
    QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form2->pos(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(236, 27));
    QCOMPARE(Form2->palette().color(QPalette::Window), tk::ToQColor(tk::clBtnFace));
}

void TestInfoWindow::theButtonOpensOneActiveWindowOnTheAboutPage()
{
    // The plain click is used here rather than OpenWithTheButton(), so that visibility is checked
    // straight after the click and activation is waited for separately.
    ClickMore();
    QVERIFY(Form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QCOMPARE(CountInfoWindows(), 1);
    QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet5);
    QCOMPARE(Form2->TabSheet5->Caption(), QStringLiteral("О программе"));
    // The two boxes sit on different pages. One visible and the other not shows that the active
    // page is really the one displayed, not just the one reported.
    QVERIFY(Form2->RichEdit4->isVisible());
    QVERIFY(!Form2->RichEdit5->isVisible());
}

void TestInfoWindow::pagesInOrder()
{
    tk::TPageControl* control = Form2->PageControl1;
    QCOMPARE(control->objectName(), QStringLiteral("PageControl1"));
    QCOMPARE(control->geometry(), QRect(0, 0, 401, 481));
    QStringList names;
    QStringList captions;
    for (int i = 0; i < control->PageCount(); ++i) {
        names << control->Pages(i)->objectName();
        captions << control->Pages(i)->Caption();
    }
    // The numbers in the names do not follow the page order: index 0 is TabSheet5 and index 1 is
    // TabSheet1. Code that goes by position must not derive it from the name.
    QCOMPARE(names, (QStringList{"TabSheet5", "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet6",
                              "TabSheet7"}));
    QCOMPARE(captions, (QStringList{"О программе", "Плотность - график", "Плотность - таблица",
                                    "Температура - таблица", "Ускорение - таблица", "Падение - сравнение",
                                    "Хорда - сравнение"}));
    // Several rows along the left edge, each tab as long as its caption.
    QVERIFY(control->MultiLine());
    QVERIFY(control->RaggedRight());
    QVERIFY(control->RowCount() > 1);
    const QFontMetrics metrics(control->font());
    for (int i = 0; i < control->PageCount(); ++i) {
        // The captions run along the left edge, so a tab's length is its height. It must exceed
        // the caption's width in pixels, but by less than 30, which rules out tabs stretched to
        // fill their row.
        const QRect tab = control->TabRect(i);
        // The control is 481 high, so its last row is 480 and a tab's bottom has to stay below
        // 481. The next check keeps each tab clear of the page area to its right.
        QVERIFY(tab.left() >= 0 && tab.bottom() < 481);
        QVERIFY(tab.right() < control->PageRect().left());
        QVERIFY(tab.height() > metrics.horizontalAdvance(captions[i]));
        QVERIFY(tab.height() < metrics.horizontalAdvance(captions[i]) + 30);
    }
}

void TestInfoWindow::controlBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("bounds");
    // Bounds are relative to the page, not the window. ixy, ifun and Shape3 share one rectangle,
    // and ixy2, ifun2 and Shape1 another, because grid, curve and frame are stacked. The origins
    // (8, 8) and (240, 32) are used again in curvesAndLabelsShowOverTheGrids(), so a change here
    // has to be made there too.
    QTest::newRow("ixy") << "ixy" << "TabSheet1" << QRect(8, 8, 345, 361);
    QTest::newRow("ixy2") << "ixy2" << "TabSheet1" << QRect(240, 32, 105, 193);
    QTest::newRow("ifun2") << "ifun2" << "TabSheet1" << QRect(240, 32, 105, 193);
    QTest::newRow("Shape1") << "Shape1" << "TabSheet1" << QRect(240, 32, 105, 193);
    QTest::newRow("Shape2") << "Shape2" << "TabSheet1" << QRect(344, 280, 9, 49);
    QTest::newRow("Label1") << "Label1" << "TabSheet1" << QRect(312, 144, 31, 13);
    QTest::newRow("Label2") << "Label2" << "TabSheet1" << QRect(232, 280, 44, 13);
    QTest::newRow("Label3") << "Label3" << "TabSheet1" << QRect(112, 168, 32, 13);
    QTest::newRow("Label4") << "Label4" << "TabSheet1" << QRect(16, 56, 65, 13);
    QTest::newRow("ifun") << "ifun" << "TabSheet1" << QRect(8, 8, 345, 361);
    QTest::newRow("Shape3") << "Shape3" << "TabSheet1" << QRect(8, 8, 345, 361);
    QTest::newRow("RichEdit5") << "RichEdit5" << "TabSheet1" << QRect(8, 376, 345, 89);
    QTest::newRow("RichEdit4") << "RichEdit4" << "TabSheet5" << QRect(8, 8, 345, 457);
    QTest::newRow("RichEdit1") << "RichEdit1" << "TabSheet2" << QRect(8, 8, 345, 457);
    QTest::newRow("RichEdit2") << "RichEdit2" << "TabSheet3" << QRect(8, 8, 345, 457);
    QTest::newRow("RichEdit3") << "RichEdit3" << "TabSheet4" << QRect(8, 8, 345, 457);
}

void TestInfoWindow::controlBounds()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, bounds);
    // The search covers the whole window, so finding the control does not show which page it is
    // on; the check of the parent's name does.
    auto* control = Form2->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), page);
    QCOMPARE(control->geometry(), bounds);
    // Every page's area holds its controls.
    QVERIFY(QRect(QPoint(0, 0), control->parentWidget()->size()).contains(bounds));
}

void TestInfoWindow::graphPageDrawingOrder()
{
    QStringList order;
    // Qt paints sibling widgets in the order of children(), later ones on top. ifun comes after
    // the fragment's controls, so it lies over them, and they can be seen only because its picture
    // is transparent. Children that are not widgets are left out.
    for (QObject* child : Form2->TabSheet1->children())
        if (child->isWidgetType())
            order << child->objectName();
    QCOMPARE(order, (QStringList{"ixy", "ixy2", "ifun2", "Shape1", "Shape2", "Label1", "Label2",
                                 "Label3", "Label4", "ifun", "Shape3", "RichEdit5"}));
}

void TestInfoWindow::framesAndLayerLabels()
{
    for (tk::TShape* frame : {Form2->Shape1, Form2->Shape2, Form2->Shape3}) {
        // A clear brush leaves only the outline, so a frame lying over a plot does not hide it.
        QCOMPARE(frame->BrushStyle(), tk::bsClear);
        QCOMPARE(frame->Shape(), tk::stRectangle);
        QCOMPARE(frame->PenColor(), tk::clBlack);
        QCOMPARE(frame->PenWidth(), 1);
    }
    const QStringList captions{"Кора", "Мантия", "Ядро", "Внутр. ядро"};
    const QList<tk::TLabel*> labels{Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4};
    for (int i = 0; i < 4; ++i) {
        tk::TLabel* label = labels[i];
        QCOMPARE(label->Caption(), captions[i]);
        QVERIFY(label->font().italic());
        // With no background fill, the grid shows between the letters.
        // curvesAndLabelsShowOverTheGrids() checks the same on the rendered page.
        QVERIFY(!label->autoFillBackground());
        const QFontMetrics metrics(label->font());
        // The labels are 13 pixels high, so a taller font would be cut off; the lower limit of 11
        // catches one that has come out too small. The next check does the same for the width,
        // against each label's own.
        QVERIFY2(metrics.height() <= 13 && metrics.height() >= 11, qPrintable(label->objectName()));
        QVERIFY2(metrics.horizontalAdvance(captions[i]) <= label->width(), qPrintable(label->objectName()));
    }
    // "Кора" lies inside the fragment's frame.
    QVERIFY(Form2->Shape1->geometry().contains(Form2->Label1->geometry()));
    // The transparent curves over their grids.
    QVERIFY(Form2->ifun->Transparent());
    QVERIFY(Form2->ifun2->Transparent());
    // The grids are the bottom layers and stay opaque. Only the curve pictures above them let
    // anything through.
    QVERIFY(!Form2->ixy->Transparent());
    QVERIFY(!Form2->ixy2->Transparent());
}

void TestInfoWindow::textBoxSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("RichEdit1") << "RichEdit1" << true;
    QTest::newRow("RichEdit2") << "RichEdit2" << true;
    QTest::newRow("RichEdit3") << "RichEdit3" << true;
    QTest::newRow("RichEdit4") << "RichEdit4" << true;
    // The one box that can be edited. The typing, pasting and reopening tests depend on this
    // setting.
    QTest::newRow("RichEdit5") << "RichEdit5" << false;
}

void TestInfoWindow::textBoxSettings()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    tk::TRichEdit* box = Box(name);
    QCOMPARE(box->isReadOnly(), readOnly);
    // Wrapping is on and both scroll bars are off, so a line that is too wide would break onto a
    // second row rather than scroll. eachLineShowsOnARowOfItsOwn() checks that none does.
    QVERIFY(box->WordWrap());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->frameShadow(), QFrame::Sunken);
    QCOMPARE(box->frameWidth(), 2);
    // Compared with the form's font rather than a fixed number, so the check holds whatever pixel
    // size the form has.
    QCOMPARE(box->font().pixelSize(), Form2->font().pixelSize());
    QCOMPARE(box->palette().color(QPalette::Base), tk::ToQColor(tk::clBtnFace));
}

void TestInfoWindow::pageTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("about") << "RichEdit4" << AboutLines;
    QTest::newRow("explanation") << "RichEdit5" << GraphLines;
    QTest::newRow("density") << "RichEdit1" << DensityLines;
    QTest::newRow("temperature") << "RichEdit2" << TemperatureLines;
    QTest::newRow("acceleration") << "RichEdit3" << AccelerationLines;
}

void TestInfoWindow::pageTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    // Each line followed by a line break.
    QCOMPARE(Box(name)->toPlainText(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Lines() must not report the last line break as one more empty line. The explanation's 6
    // lines give 6 breaks in the plain text, and still 6 entries here, not 7.
    QCOMPARE(Box(name)->Lines(), lines);
}

void TestInfoWindow::eachLineShowsOnARowOfItsOwn_data()
{
    // The same rows serve both tests. The `lines` column is simply not fetched here, since the
    // test reads the text back from the box.
    pageTexts_data();
}

void TestInfoWindow::eachLineShowsOnARowOfItsOwn()
{
    QFETCH(QString, name);
    tk::TRichEdit* box = Box(name);
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    // The walk also takes in the empty block after the last line break, which has to come out as a
    // single row like the others.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
}

void TestInfoWindow::tableColumnsLineUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("density") << "RichEdit1";
    QTest::newRow("temperature") << "RichEdit2";
    QTest::newRow("acceleration") << "RichEdit3";
}

void TestInfoWindow::tableColumnsLineUp()
{
    QFETCH(QString, name);
    tk::TRichEdit* box = Box(name);
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    // Where each line's second and third fields (the texts after runs of
    // tabs) begin, in pixels.
    QList<QSet<int>> starts(2);
    int rows = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only table rows, the heading and the units contain tabs. The prose above and below the
        // table has no columns to line up.
        if (!text.contains(QLatin1Char('\t')))
            continue;
        layout->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineAt(0);
        int field = 0;
        // A field starts where a character other than a tab follows a tab. In
        // "0\t\t2600\t\tКОРА\t" that happens at index 3 and index 9, and the tab at the end starts
        // nothing. The limit on `field` keeps the index inside the two sets.
        for (int i = 1; i < text.size(); ++i)
            if (text[i - 1] == QLatin1Char('\t') && text[i] != QLatin1Char('\t') && field < 2)
                starts[field++] << qRound(line.cursorToX(i));
        // The layer name is missing from most rows, so only the second field is required. "10
        // \t\t2700", for example, adds to starts[0] alone.
        QVERIFY2(field >= 1, qPrintable(text));
        ++rows;
    }
    QCOMPARE(rows, 16); // the heading, the units and 14 depths
    // Each set collects the distinct start positions of one column, so a size of 1 means that
    // every row begins that field at the same pixel. A row whose first field ran past a tab stop
    // would add a second position.
    QVERIFY2(starts[0].size() == 1, qPrintable(QString::number(starts[0].size())));
    QVERIFY2(starts[1].size() == 1, qPrintable(QString::number(starts[1].size())));
    QVERIFY(*starts[0].begin() < *starts[1].begin());
}

void TestInfoWindow::wholeEarthLabels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    // Left edges of the labels along the bottom, 34 or 35 pixels apart and paired by index with
    // `arguments`. Both lists must stay the same length, because the loop runs over the columns
    // only.
    const QList<int> columns{15, 50, 85, 119, 153, 188, 223, 257, 291, 326};
    const QStringList arguments{"0,6", "1,3", "1,9", "2,5", "3,2", "3,8", "4,5", "5,1", "5,7", "6,4"};
    for (int i = 0; i < columns.size(); ++i)
        QTest::addRow("argument %s", qPrintable(arguments[i]))
            << QPoint(columns[i], 349) << Decimal(arguments[i]);
    // Top edges of the labels up the left side, paired by index with `values`. Rows count
    // downwards, so the larger values have the smaller numbers: 1,8 at row 325 and 16,0 at row 36.
    const QList<int> rows{325, 289, 253, 217, 180, 144, 108, 72, 36};
    const QStringList values{"1,8", "3,6", "5,4", "7,2", "9,0", "11,0", "13,0", "14,0", "16,0"};
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("value %s", qPrintable(values[i])) << QPoint(1, rows[i]) << Decimal(values[i]);
}

void TestInfoWindow::wholeEarthLabels()
{
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    // The grid's own picture is examined, not the page as shown, so the curve and the frame lying
    // over it cannot disturb the comparison.
    const QImage picture = Form2->ixy->Picture();
    QVERIFY(ShowsText(picture, at, text));
    // One pixel off is not the same place.
    QVERIFY(!ShowsText(picture, at + QPoint(1, 0), text));
    QVERIFY(!ShowsText(picture, at + QPoint(0, 1), text));
}

void TestInfoWindow::wholeEarthCurveJumpsAtTheLayers()
{
    const QList<int> rows = DotRows(Form2->ifun->Picture());
    // One entry for each pixel column of the picture, which is 345 wide, so the valid columns are
    // 0 to 344.
    QCOMPARE(rows.size(), 345);
    QCOMPARE(rows[0], -1); // the centre's column gives 0, below the picture
    QCOMPARE(rows[1], 15);
    QList<int> jumps;
    // Each pass compares column x with x + 1, so the loop stops at 343 to keep the last index at
    // 344. Column 0 has no dot and is left out.
    for (int x = 1; x < 344; ++x) {
        QVERIFY(rows[x] >= 0 && rows[x + 1] >= 0);
        // Rows count downwards, so a positive step means a lower density in the next column out.
        const int step = rows[x + 1] - rows[x];
        QVERIFY2(step >= 0, qPrintable(QString::number(x))); // density falls outwards
        // A slope moves the dot by at most 2 rows per column; anything more is taken as a layer
        // boundary and noted by the last column before it.
        if (step > 2)
            jumps << x;
    }
    // The jumps agree with the depths in the density table. Spreading 6371 km over 345 columns
    // gives about 18.5 km each, so the boundaries at 5000, 2900 and 33 km deep, which are 1371,
    // 3471 and 6338 km from the centre, fall just after columns 74, 187 and 343.
    QCOMPARE(jumps, (QList<int>{74, 187, 343}));
}

void TestInfoWindow::fragmentHasGridCurveAndTitleButNoLabels()
{
    const QImage curve = Form2->ifun2->Picture();
    const QImage grid = Form2->ixy2->Picture();
    QCOMPARE(curve.size(), QSize(105, 193));
    // The title at the top, centred; nothing else black anywhere.
    const QString title = QStringLiteral("фрагмент");
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    // nearbyint() rounds halves to the even number by default: a title 60 wide gives 22.5 and
    // starts at 22, one 58 wide gives 23.5 and starts at 24. Plain truncation would be a pixel off
    // in the second case.
    const int left = int(std::nearbyint((105 - width) / 2.0));
    QVERIFY(ShowsText(curve, QPoint(left, 0), title));
    for (int y = 0; y < curve.height(); ++y)
        for (int x = 0; x < curve.width(); ++x) {
            const QRgb pixel = Opaque(curve.pixel(x, y));
            // The title's area has already been checked pixel by pixel, so it is skipped here.
            // Anything else in the curve picture must be background or curve.
            if (y < 13 && x >= left && x < left + width)
                continue;
            QVERIFY2(pixel == White || pixel == CurveBlue, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    // The curve: the mantle down to column 69, then the crust.
    const QList<int> rows = DotRows(curve);
    QCOMPARE(rows[1], 80);   // about 3499
    QCOMPARE(rows[69], 83);  // about 3422
    // The drop between columns 69 and 70 is the lower edge of the crust. From about 3422 to 2988
    // is 434 over 14 rows, or about 31 a row, and the fall from 3499 to 2608 over 29 rows gives
    // the same scale.
    QCOMPARE(rows[70], 97);  // about 2988
    QCOMPARE(rows[104], 109); // about 2608
    // The grid: gray and silver lines and no labels.
    int gray = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            // Label text would be black, so a grid without a single black pixel has no labels.
            QVERIFY(Opaque(grid.pixel(x, y)) != Black);
            gray += Opaque(grid.pixel(x, y)) == Gray;
        }
    // The threshold is 965 gray pixels, as many as five full columns of the 193 rows. It shows
    // that there is a grid without fixing the place of each line.
    QVERIFY(gray > 193 * 5);
}

void TestInfoWindow::curvesAndLabelsShowOverTheGrids()
{
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet1));
    QTRY_VERIFY(Form2->TabSheet1->isVisible());
    // grab() renders the page with all its children, so this image shows the layers as they
    // combine. The Picture() images elsewhere hold one layer each.
    const QImage page = Form2->TabSheet1->grab().toImage();
    const QPoint earth(8, 8);
    const QPoint fragment(240, 32);
    // A gray column of the whole-Earth grid shows through the white of its
    // curve picture, and the curve's dots show on it.
    QCOMPARE(Opaque(page.pixel(earth + QPoint(34, 300))), Gray);
    const QList<int> rows = DotRows(Form2->ifun->Picture());
    // The rows come from the curve's own picture; adding the control's origin turns them into page
    // coordinates. Finding blue there shows that nothing above the curve covers it.
    for (int x : {20, 100, 200})
        QCOMPARE(Opaque(page.pixel(earth + QPoint(x, rows[x]))), CurveBlue);
    // The same for the fragment, whose grid covers the whole-Earth graph.
    const QList<int> fragmentRows = DotRows(Form2->ifun2->Picture());
    QCOMPARE(Opaque(page.pixel(fragment + QPoint(10, 150))), Gray);
    QCOMPARE(Opaque(page.pixel(fragment + QPoint(50, fragmentRows[50]))), CurveBlue);
    // Its frame is the black outline around it.
    QCOMPARE(Opaque(page.pixel(fragment + QPoint(50, 0))), Black);
    // Column 104 is the last of the fragment's 105, so the frame's right side is drawn inside the
    // bounds, not one pixel beyond them.
    QCOMPARE(Opaque(page.pixel(fragment + QPoint(104, 100))), Black);
    // "Кора" with the fragment's grid showing around its letters.
    const QRect label = Form2->Label1->geometry();
    int ink = 0;
    int grid = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            // Black counts the letters and gray the grid lines seen between them. An opaque label
            // would leave no gray, and a covered one no black.
            ink += Opaque(page.pixel(x, y)) == Black;
            grid += Opaque(page.pixel(x, y)) == Gray;
        }
    QVERIFY(ink > 10);
    QVERIFY(grid > 0);
    // Shape2 encloses the last columns of the whole-Earth curve.
    const QRect frame = Form2->Shape2->geometry();
    // Shape2 begins at page column 344, which is picture column 336, and is 9 wide, so this covers
    // columns 336 to 344. The dots must lie in page rows 280 to 328, which includes both sides of
    // the jump after column 343.
    for (int x = frame.left() - earth.x(); x < 345; ++x)
        QVERIFY2(frame.contains(earth + QPoint(x, rows[x])), qPrintable(QString::number(x)));
}

void TestInfoWindow::onlyTheExplanationAcceptsTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepts");
    QTest::newRow("about") << "RichEdit4" << false;
    QTest::newRow("explanation") << "RichEdit5" << true;
    QTest::newRow("density") << "RichEdit1" << false;
    QTest::newRow("temperature") << "RichEdit2" << false;
    QTest::newRow("acceleration") << "RichEdit3" << false;
}

void TestInfoWindow::onlyTheExplanationAcceptsTyping()
{
    QFETCH(QString, name);
    QFETCH(bool, accepts);
    QVERIFY(OpenWithTheButton());
    tk::TRichEdit* box = Box(name);
    // The box's parent is its page, so the tab to click is found from the box and the data rows
    // need not name it.
    testing::ClickTab(qobject_cast<tk::TTabSheet*>(box->parentWidget()));
    QTRY_VERIFY(box->isVisible());
    // The viewport is the widget that receives the mouse in a text edit. A click near its top-left
    // corner gives the box the focus and sets the caret, whose place is read afterwards rather
    // than assumed.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    const QString before = box->toPlainText();
    const int at = box->textCursor().position();
    // No shortcut letters: those act on the main window, from here too.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("quo 12"));
    QString typed = before;
    typed.insert(at, QStringLiteral("quo 12"));
    // For a read-only box the same keys must change nothing; for the editable one they must appear
    // exactly at the caret, with the rest of the text untouched.
    QCOMPARE(box->toPlainText(), accepts ? typed : before);
}

// What is pasted or dropped into the one box that takes typing: data with
// no format at all (an empty clipboard) is nothing, and no copy, of any
// size, leaves more text in the box than a line edit holds.
void TestInfoWindow::pastesIntoTheExplanationAreBounded_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("dropped");
    // The zero is written as qsizetype(0) because Qt Test checks the type of each value against
    // its column, and a plain int would not match.
    QTest::newRow("nothing offered, pasted") << false << qsizetype(0) << false;
    QTest::newRow("nothing offered, dropped") << false << qsizetype(0) << true;
    QTest::newRow("a word, pasted") << true << qsizetype(5) << false;
    QTest::newRow("a word, dropped") << true << qsizetype(5) << true;
    // The size counts characters. 40 * 1024 * 1024 is 41,943,040, which is 8,388,608 repeats of
    // the five-letter word with nothing left over.
    QTest::newRow("40 MB, pasted") << true << qsizetype(40) * 1024 * 1024 << false;
    QTest::newRow("40 MB, dropped") << true << qsizetype(40) * 1024 * 1024 << true;
}

void TestInfoWindow::pastesIntoTheExplanationAreBounded()
{
    QFETCH(bool, offered);
    QFETCH(qsizetype, size);
    QFETCH(bool, dropped);
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet1));
    tk::TRichEdit* box = Form2->RichEdit5;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    const QString before = box->toPlainText();
    const int at = box->textCursor().position();
    // A size of 5 gives the word once, and a size of 0 gives an empty string, so the expected text
    // below needs no special case for the rows where nothing is offered.
    const QString copied = QStringLiteral("земля").repeated(size / 5);
    auto* data = new QMimeData;
    // Without this call the object lists no formats at all, which is not the same as offering an
    // empty text.
    if (offered)
        data->setText(copied);
    if (dropped) {
        // The drop is aimed at the caret, so dropped text goes in at the same position as pasted
        // text and one expected result serves both.
        const QPoint point = box->cursorRect().center();
        // A drop is preceded by an enter and a move, as in a real drag, which lets the box accept
        // the data first. sendEvent() delivers each one before it returns, so the local event
        // objects live long enough.
        QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &move);
        QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &drop);
        // Drag events do not take ownership of the data, so it is deleted here. The clipboard in
        // the other branch does take it, and deleting it there as well would free it twice.
        delete data;
    } else {
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Empties the clipboard so that a large text is not kept in memory or carried over into a
        // later test.
        QApplication::clipboard()->clear();
    }
    QString expected = before;
    // Only the room that is left may be filled: the limit less what the box already holds. left()
    // returns the whole text when it is shorter than that, so a single word goes in complete.
    expected.insert(at, copied.left(tk::RichEditMaxLength - before.size()));
    // The sizes are compared first, so a failure reports two numbers. The contents are then
    // checked with QVERIFY, which does not print the long strings.
    QCOMPARE(box->toPlainText().size(), expected.size());
    QVERIFY(box->toPlainText() == expected);
}

void TestInfoWindow::ctrlTabTurnsThePages()
{
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet2));
    QTest::mouseClick(Form2->RichEdit1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_COMPARE(QApplication::focusWidget(), Form2->RichEdit1);
    // The key goes to the text box that has the focus, so this also shows that the box does not
    // keep Ctrl+Tab for itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet3);
    // The focus widget is asked for again because the page just turned and RichEdit1 is no longer
    // on show. Qt reports Tab with Shift as Key_Backtab, so that is the key to send for turning
    // back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet2);
}

void TestInfoWindow::openingAgainBringsTheSameWindowForward_data()
{
    QTest::addColumn<bool>("mainInFront"); // else a window of another kind
    QTest::newRow("main window in front") << true;
    QTest::newRow("other window in front") << false;
}

void TestInfoWindow::openingAgainBringsTheSameWindowForward()
{
    QFETCH(bool, mainInFront);
    QVERIFY(OpenWithTheButton());
    // This plain window is shown only in the second row. It is a local object, so it disappears
    // when the test returns, even after a failed check.
    QWidget other;
    QWidget* front = mainInFront ? static_cast<QWidget*>(f) : &other;
    front->show();
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    // Makes sure the window has really lost its active state; otherwise the wait after the second
    // click would succeed without anything having happened.
    QVERIFY(!Form2->isActiveWindow());
    // Without a window manager the stacking itself cannot be seen here;
    // coming forward shows as the window being visible and active again.
    ClickMore();
    QVERIFY(Form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    // Opening again must reuse the window. A second one, even if hidden, would raise the count to
    // 2.
    QCOMPARE(CountInfoWindows(), 1);
}

void TestInfoWindow::closingHidesAndReopeningKeepsPageAndText_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("graph") << "TabSheet1";
    QTest::newRow("density") << "TabSheet2";
    QTest::newRow("temperature") << "TabSheet3";
    QTest::newRow("acceleration") << "TabSheet4";
}

void TestInfoWindow::closingHidesAndReopeningKeepsPageAndText()
{
    QFETCH(QString, page);
    // Found by name before anything is closed. The same pointer is used after reopening, which
    // holds only because closing hides the window and its pages live on.
    auto* closedOn = Form2->findChild<tk::TTabSheet*>(page);
    // The text is always typed on the graph page, which has the editable box, whichever page the
    // window is then closed on.
    QVERIFY(testing::OpenInfoPage(Form2->TabSheet1));
    QTRY_VERIFY(Form2->RichEdit5->isVisible());
    QTest::mouseClick(Form2->RichEdit5->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    QTest::keyClicks(Form2->RichEdit5, QStringLiteral("quo 12"));
    const QString typed = Form2->RichEdit5->toPlainText();
    // Checks that the keys arrived. If nothing had been typed, the comparison after reopening
    // would pass without showing that an edit is kept.
    QVERIFY(typed.contains(QStringLiteral("quo 12")));
    const QImage plot = Form2->ifun->Picture();
    testing::ClickTab(closedOn);
    QCOMPARE(Form2->PageControl1->ActivePage(), closedOn);
    // close() returns true when the window accepts it. The count of 1 after that shows that the
    // window was hidden and not destroyed.
    QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    QCOMPARE(CountInfoWindows(), 1);
    QVERIFY(OpenWithTheButton());
    QCOMPARE(Form2->PageControl1->ActivePage(), closedOn);
    QVERIFY(closedOn->isVisible());
    QCOMPARE(Form2->RichEdit5->toPlainText(), typed);
    // Compares the whole plot pixel by pixel, so a picture that was cleared or drawn differently
    // on reopening would be noticed.
    QCOMPARE(Form2->ifun->Picture(), plot);
}

// The build waits for the main window's first paint and follows it at once,
// without a click.
void TestInfoWindow::builtOnceTheMainWindowIsPainted()
{
    StartWithDeferredInfoWindow();
    QVERIFY(!Form2);
    // Installed before the first wait, since nothing has been painted until events are processed.
    TFirstPaint paint(f);
    QVERIFY(QTest::qWaitFor([&] { return paint.Seen; }));
    // Checks the order: at the first paint the window did not exist yet, so building it cannot
    // have delayed that paint.
    QVERIFY(!paint.InfoWindowThen);
    // Delivers at once whatever was posted up to now, without waiting for a timer or for input.
    // The build has to be finished after this call.
    QCoreApplication::sendPostedEvents();
    VerifyBuiltAsDesigned();
    QVERIFY(!Form2->isVisible());
}

// "Дополнительно" before the build builds the window and opens it as
// designed, following the body as it is; the build after the paint then
// leaves that window be.
void TestInfoWindow::theButtonBeforeTheBuildOpensTheOneWindow()
{
    StartWithDeferredInfoWindow();
    TFirstPaint paint(f);
    // Changes the state of the main window before the information window exists, so the values
    // checked further down cannot be those of an untouched start.
    f->APauseExecute(qApp);
    // Tick() is called directly, four times. Waiting for the real timer would run the event loop,
    // and with it the first paint and the build this test needs to get ahead of.
    for (int tick = 0; tick < 4; ++tick)
        f->Timer1->Tick();
    QVERIFY(!paint.Seen && !Form2);
    ClickMore();
    // Still no paint after the click, so the window checked next can only have been built by the
    // click itself.
    QVERIFY(!paint.Seen);
    VerifyBuiltAsDesigned();
    // Kept so that the pointer can be compared later: a second build would put another address
    // into Form2.
    TForm2* opened = Form2;
    // From here on events are processed, so the first paint and the build that follows it may
    // happen during this wait or a later one.
    QVERIFY(QTest::qWaitForWindowActive(opened));
    testing::ClickTab(opened->TabSheet6);
    // The comparison page must have picked up the main window's present values: the start height
    // from GravityY1 and the time shown in LabelT, followed by the unit.
    QCOMPARE(opened->FallPage->Falls()->StartHeight, f->GravityY1->MaxY());
    QCOMPARE(opened->FallPage->ShapeNow->accessibleDescription(),
             QStringLiteral("%1 мин").arg(f->LabelT->Caption()));

    QVERIFY(QTest::qWaitFor([&] { return paint.Seen; }));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Form2, opened);
    QCOMPARE(CountInfoWindows(), 1);
    QVERIFY(opened->isVisible());
    // The page chosen by the user has to survive the paint. A window built again would be back on
    // the about page, TabSheet5.
    QCOMPARE(opened->PageControl1->ActivePage(), opened->TabSheet6);
}

// Supplies main() with a QApplication and runs the slots. The class with Q_OBJECT is declared in a
// source file, not a header, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestInfoWindow)
#include "test_info_window.moc"
