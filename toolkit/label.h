// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A static text on the button-face colour. With AutoSize (the default) it
// takes the size of its caption in its font; without, it keeps its bounds
// and shows the text left-aligned at the top. A screen reader reads the
// caption as the label's text (toolkit/accessibility.h), also when the
// window gave the label a name of its own, and hears when it changes.
//
// What QLabel lacks: AutoSize, the caption enlarged pixel for pixel, the
// change announced to a screen reader. Caption and SetCaption are the design's
// names for text and setText.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QRawFont>

class QPainter;

namespace tk {

// A one-line caption's glyphs, drawn without shaping the text at each
// paint: each character shaped once alone, and a line composed of them
// wherever shaping each pair of neighbours alone gives the same glyphs at
// the same places (no kerning, ligature or fallback font between them), as
// with the digits, signs and separators of a readout. Any other line is
// shaped whole, once for each new text.
class TCaptionGlyphs {
public:
    void Draw(QPainter& Painter, QPointF TopLeft, const QString& Text);

private:
    struct TGlyph {
        quint32 Index = 0;
        QPointF Place;
        qreal Advance = 0;
        bool Alone = false; // one glyph of the font's own
    };
    void UseFont(const QFont& Font);
    const TGlyph& GlyphOf(QChar Character);
    bool PairComposes(QChar First, QChar Second);
    bool Compose(const QString& Text);

    QFont FFont;
    bool FHasFont = false;
    QRawFont FRaw;
    QHash<char16_t, TGlyph> FGlyphs;
    QHash<quint32, bool> FPairs;
    // The last line drawn.
    QString FText;
    QList<QGlyphRun> FRuns;
    bool FValid = false;
};

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitCaption();

    bool FAutoSize = true;
    TCaptionGlyphs FGlyphs;
};

// Draws Text within Bounds in the painter's font and pen, as drawText does,
// but a bitmap font is set at its design size and then enlarged pixel for
// pixel, like the planet picture: its glyphs exist only at the sizes they
// were drawn for, and on a screen Qt scales they would otherwise stay that
// small while only their spacing grows. A scalable font is drawn directly.
void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text);
// The same, a one-line caption at the top left drawn from Cache, which is
// shaped anew only when the text or the font has changed.
void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text, TCaptionGlyphs& Cache);

} // namespace tk
