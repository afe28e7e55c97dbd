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

#include <QLabel>

class QPainter;

namespace tk {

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
};

// Draws Text within Bounds in the painter's font and pen, as drawText does,
// but a bitmap font is set at its design size and then enlarged pixel for
// pixel, like the planet picture: its glyphs exist only at the sizes they
// were drawn for, and on a screen Qt scales they would otherwise stay that
// small while only their spacing grows. A scalable font is drawn directly.
void DrawCaptionText(QPainter& Painter, const QRect& Bounds, int Flags, const QString& Text);

} // namespace tk
