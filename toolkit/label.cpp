// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/accessibility.h"
#include "toolkit/colors.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace tk {

TLabel::TLabel(QWidget* Parent)
    : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    colours.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(colours);
    FitCaption();
}

void TLabel::SetCaption(const QString& Value)
{
    const QString previous = text();
    setText(Value);
    FitCaption();
    NotifyTextChanged(this, previous, Value);
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    FitCaption();
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitCaption();
}

// The background is filled by Qt beforehand (or left to the parent); only
// the caption is ours to draw.
void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    DrawCaptionText(painter, contentsRect(), int(alignment()), text(), FGlyphs);
}

void TLabel::FitCaption()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

namespace {

constexpr qsizetype MaxGlyphs = 512;
constexpr qsizetype MaxPairs = 4096;

bool OneLineAtTopLeft(int Flags, const QString& Text)
{
    return Flags == int(Qt::AlignLeft | Qt::AlignTop) && !Text.contains(QLatin1Char('\n'));
}

// The glyphs of one line as QPainter::drawText(QPointF, QString) places
// them, relative to the line's top left at the font's own ascent: a glyph
// from a fallback font of a greater ascent does not move the baseline down.
QList<QGlyphRun> ShapedLine(const QString& Text, const QFont& Font)
{
    QTextLayout layout(Text, Font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(int(Text.size()));
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const qreal lowered = line.isValid() ? line.ascent() - QFontMetricsF(Font).ascent() : 0;
    if (lowered != 0)
        for (QGlyphRun& run : runs) {
            QList<QPointF> places = run.positions();
            for (QPointF& place : places)
                place.ry() -= lowered;
            run.setPositions(places);
        }
    return runs;
}

} // namespace

void TCaptionGlyphs::UseFont(const QFont& Font)
{
    if (FHasFont && Font == FFont)
        return;
    FFont = Font;
    FHasFont = true;
    FRaw = QRawFont::fromFont(Font);
    FGlyphs.clear();
    FPairs.clear();
    FValid = false;
}

const TCaptionGlyphs::TGlyph& TCaptionGlyphs::GlyphOf(QChar Character)
{
    auto found = FGlyphs.find(Character.unicode());
    if (found != FGlyphs.end())
        return *found;
    TGlyph glyph;
    QTextLayout layout(QString(Character), FFont);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(1);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (line.isValid() && runs.size() == 1 && runs[0].glyphIndexes().size() == 1 && runs[0].rawFont() == FRaw) {
        glyph.Index = runs[0].glyphIndexes()[0];
        glyph.Place = runs[0].positions()[0];
        glyph.Advance = line.horizontalAdvance();
        glyph.Alone = true;
    }
    return *FGlyphs.insert(Character.unicode(), glyph);
}

bool TCaptionGlyphs::PairComposes(QChar First, QChar Second)
{
    const quint32 key = (quint32(First.unicode()) << 16) | Second.unicode();
    auto found = FPairs.find(key);
    if (found != FPairs.end())
        return *found;
    const TGlyph first = GlyphOf(First);
    const TGlyph second = GlyphOf(Second);
    const QList<QGlyphRun> shaped = ShapedLine(QString(First) + Second, FFont);
    bool composes = first.Alone && second.Alone && shaped.size() == 1;
    if (composes) {
        const QList<quint32> indexes = shaped[0].glyphIndexes();
        const QList<QPointF> places = shaped[0].positions();
        composes = indexes == QList<quint32>{first.Index, second.Index}
            && places == QList<QPointF>{first.Place, second.Place + QPointF(first.Advance, 0)};
    }
    return *FPairs.insert(key, composes);
}

bool TCaptionGlyphs::Compose(const QString& Text)
{
    QList<quint32> indexes;
    QList<QPointF> places;
    indexes.reserve(Text.size());
    places.reserve(Text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (i > 0 && !PairComposes(Text[i - 1], Text[i]))
            return false;
        const TGlyph& glyph = GlyphOf(Text[i]);
        if (!glyph.Alone)
            return false;
        indexes << glyph.Index;
        places << glyph.Place + QPointF(x, 0);
        x += glyph.Advance;
    }
    FRuns.clear();
    if (!indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(FRaw);
        run.setGlyphIndexes(indexes);
        run.setPositions(places);
        FRuns << run;
    }
    return true;
}

void TCaptionGlyphs::Draw(QPainter& Painter, QPointF TopLeft, const QString& Text)
{
    UseFont(Painter.font());
    if (!FValid || Text != FText) {
        // A readout needs a few dozen characters and pairs; whatever else a
        // caption brings is forgotten beyond these.
        if (FGlyphs.size() > MaxGlyphs || FPairs.size() > MaxPairs) {
            FGlyphs.clear();
            FPairs.clear();
        }
        FText = Text;
        if (!Compose(Text))
            FRuns = ShapedLine(Text, FFont);
        FValid = true;
    }
    for (const QGlyphRun& run : std::as_const(FRuns))
        Painter.drawGlyphRun(TopLeft, run);
}

void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text, TCaptionGlyphs& Cache)
{
    // Only where the plain path below would draw the line itself.
    if (Painter.device()->devicePixelRatio() != 1 || !OneLineAtTopLeft(Flags, Text)) {
        DrawCaptionText(Painter, Bounds, Flags, Text);
        return;
    }
    Cache.Draw(Painter, QPointF(Bounds.topLeft()), Text);
}

void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text)
{
    // At one device pixel per pixel there is nothing to enlarge (and no need
    // to ask the font database, which is slow, on every paint).
    const bool scaled = Painter.device()->devicePixelRatio() != 1;
    const QFontInfo face(Painter.font());
    if (!scaled || Bounds.isEmpty() || QFontDatabase::isSmoothlyScalable(face.family(), face.styleName())) {
        // One line at the top left needs no text layout, the larger part of
        // drawText's work.
        if (OneLineAtTopLeft(Flags, Text))
            Painter.drawText(QPointF(Bounds.left(), Bounds.top() + QFontMetricsF(Painter.font()).ascent()), Text);
        else
            Painter.drawText(Bounds, Flags, Text);
        return;
    }
    QImage designSize(Bounds.size(), QImage::Format_ARGB32_Premultiplied);
    designSize.fill(Qt::transparent);
    QPainter text(&designSize);
    text.setFont(Painter.font());
    text.setPen(Painter.pen());
    text.drawText(designSize.rect(), Flags, Text);
    text.end();
    // Without smoothing Qt enlarges by repeating pixels: the glyphs keep
    // their hard edges instead of blurring.
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(Bounds.topLeft(), designSize);
}

} // namespace tk
