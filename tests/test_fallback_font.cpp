// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows as the program shows them where the designed font's file is
// missing (fonts-wine not installed): the sans-serif stand-in still fits
// every caption in its control and shows every line of the text pages on a
// row of its own.

#include "earth/form1.h"
#include "infos/form2.h"
#include "support/program.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/panel.h"
#include "toolkit/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <QtTest>

namespace {

QWidget* WindowNamed(const QString& Name)
{
    return Name == QLatin1String("Form1") ? static_cast<QWidget*>(Form1) : static_cast<QWidget*>(Form2);
}

// What a control may show its caption in: a panel's controls stand inside
// its bevels.
QRect InnerArea(const QWidget* Parent)
{
    const int bevels = qobject_cast<const tk::TPanel*>(Parent)
        ? static_cast<const tk::TPanel*>(Parent)->BevelsWidth()
        : 0;
    return Parent->rect().adjusted(bevels, bevels, -bevels, -bevels);
}

// Controls that show text or a value, which a caption must not run into.
bool ShowsText(const QWidget* Control)
{
    return qobject_cast<const QLabel*>(Control) || qobject_cast<const QAbstractButton*>(Control)
        || qobject_cast<const QLineEdit*>(Control) || qobject_cast<const QSlider*>(Control);
}

QString Where(const QWidget* Control)
{
    return Control->objectName() + QStringLiteral(" at ")
        + QStringLiteral("%1,%2 %3x%4")
              .arg(Control->x())
              .arg(Control->y())
              .arg(Control->width())
              .arg(Control->height());
}

// Opens the information window with "Дополнительно" and turns to the page
// by clicking its tab.
void ShowPage(QWidget* Page)
{
    if (!Form2->isVisible()) {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
    }
    tk::TPageControl* pages = Form2->PageControl1;
    for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i) == Page)
            QTest::mouseClick(pages, Qt::LeftButton, {}, pages->TabRect(i).center());
    QVERIFY(Page->isVisible());
}

} // namespace

class TestFallbackFont : public testing::ProgramTest {
    Q_OBJECT

private slots:
    void theStandInIsInUse()
    {
        QVERIFY(!tk::LoadProgramFont());
        const QFontInfo face(Form1->font());
        QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()), qPrintable(face.family()));
    }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QStringLiteral("Form1");
        QTest::newRow("information window") << QStringLiteral("Form2");
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(QString, window);
        if (window == QLatin1String("Form2"))
            ShowPage(Form2->TabSheet1);
        int checked = 0;
        for (QWidget* control : WindowNamed(window)->findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            const QFontMetrics metrics = control->fontMetrics();
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                // The caption and a few pixels of frame on either side.
                QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(), qPrintable(Where(button)));
                QVERIFY2(metrics.height() + 4 <= button->height(), qPrintable(Where(button)));
                ++checked;
            } else if (auto* label = qobject_cast<tk::TLabel*>(control); label && !label->Caption().isEmpty()) {
                QVERIFY2(metrics.horizontalAdvance(label->Caption()) <= label->width(), qPrintable(Where(label)));
                QVERIFY2(metrics.height() <= label->height(), qPrintable(Where(label)));
                // A label sized to its caption stays inside its panel and
                // off its neighbours.
                QVERIFY2(InnerArea(label->parentWidget()).contains(label->geometry()), qPrintable(Where(label)));
                for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (other != label && other->isVisible() && ShowsText(other))
                        QVERIFY2(!other->geometry().intersects(label->geometry()),
                                 qPrintable(Where(label) + QStringLiteral(" runs into ") + Where(other)));
                ++checked;
            }
        }
        QVERIFY(checked >= 4);
        if (window == QLatin1String("Form1"))
            for (tk::TEdit* edit : {Form1->EInterval, Form1->ETimeScale, Form1->EHeight}) {
                // A 16-bit value or the start height shows whole.
                const QString widest = edit == Form1->EHeight ? QStringLiteral("6370") : QStringLiteral("200");
                QVERIFY(edit->fontMetrics().horizontalAdvance(widest) + 6 <= edit->width());
            }
    }

    void everyPageLineShowsOnARowOfItsOwn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("about") << "TabSheet5" << "RichEdit4";
        QTest::newRow("graph") << "TabSheet1" << "RichEdit5";
        QTest::newRow("density") << "TabSheet2" << "RichEdit1";
        QTest::newRow("temperature") << "TabSheet3" << "RichEdit2";
        QTest::newRow("acceleration") << "TabSheet4" << "RichEdit3";
    }
    void everyPageLineShowsOnARowOfItsOwn()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        auto* sheet = Form2->findChild<QWidget*>(page);
        auto* text = Form2->findChild<tk::TRichEdit*>(box);
        QVERIFY(sheet && text);
        ShowPage(sheet);
        QVERIFY2(sheet->rect().contains(text->geometry()), qPrintable(Where(text) + QStringLiteral(" on ") + Where(sheet)));
        QAbstractTextDocumentLayout* layout = text->document()->documentLayout();
        int lines = 0;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            ++lines;
        }
        QVERIFY(lines >= 6);
    }
};

int main(int argc, char** argv)
{
    // As on a system without fonts-wine.
    tk::SetProgramFontFile(QStringLiteral("/nonexistent/ms_sans_serif.ttf"));
    QApplication app(argc, argv);
    TestFallbackFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fallback_font.moc"
