// SPDX-License-Identifier: GPL-3.0-or-later
// A label draws its one-line caption from glyphs shaped once: what it shows
// must be what Qt draws when it shapes the same text at each paint, with
// kerning, ligatures and fallback fonts where the font has them.
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The label's caption as QPainter::drawText shapes and draws it, on the
// label's background.
QImage ShapedAtEachPaint(const tk::TLabel& Label)
{
    QImage image(Label.size(), QImage::Format_RGB32);
    image.fill(Label.palette().color(Label.backgroundRole()));
    QPainter painter(&image);
    painter.setFont(Label.font());
    painter.setPen(Label.palette().color(Label.foregroundRole()));
    painter.drawText(QPointF(0, QFontMetricsF(Label.font()).ascent()), Label.Caption());
    return image;
}

QImage Shown(tk::TLabel& Label)
{
    return Label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestCaptionGlyphs : public QObject {
    Q_OBJECT

private slots:
    void drawnAsShapedAtEachPaint_data();
    void drawnAsShapedAtEachPaint();
};

void TestCaptionGlyphs::drawnAsShapedAtEachPaint_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QVERIFY(tk::LoadProgramFont());
    const QString programFont = tk::ProgramFont().family();
    // DejaVu Sans where fontconfig has it: it kerns and has ligatures.
    const QString sans = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
    QVERIFY(programFont != sans);
    // Readouts, captions, and texts whose neighbours kern, join into a
    // ligature or come from another font.
    const char* texts[] = {"-1461", "6 370,5", "0.0167", "Смещение:", "AVAWAT To Ty", "office affluent",
                           "x ≥ 2 ⇒ ∞", "a中b"};
    for (const QString& family : {programFont, sans})
        for (const char* text : texts) {
            QTest::newRow(qPrintable(QStringLiteral("%1 11px: %2").arg(family, QString::fromUtf8(text))))
                << family << 11 << false << QString::fromUtf8(text);
        }
    QTest::newRow("sans 16px italic, kerned") << sans << 16 << true << QStringLiteral("AVAWAT Ta Yo");
}

void TestCaptionGlyphs::drawnAsShapedAtEachPaint()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    tk::TLabel label;
    label.setFont(font);
    label.SetCaption(text);
    QCOMPARE(Shown(label), ShapedAtEachPaint(label));
    // A new text, then the first again: each from its own glyphs.
    label.SetCaption(text.left(text.size() / 2) + QStringLiteral("7"));
    QCOMPARE(Shown(label), ShapedAtEachPaint(label));
    label.SetCaption(text);
    QCOMPARE(Shown(label), ShapedAtEachPaint(label));
    // Another font for the same text.
    font.setPixelSize(pixels + 3);
    label.setFont(font);
    QCOMPARE(Shown(label), ShapedAtEachPaint(label));
}

QTEST_MAIN(TestCaptionGlyphs)
#include "test_caption_glyphs.moc"
