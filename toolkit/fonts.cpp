// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QStringList>
#include <QTextOption>

namespace tk {

namespace {

constexpr int ProgramFontPixels = 11;
// The designed font's text height, which the layout's lines are made for.
constexpr int ProgramLineHeight = 13;
// Below this a stand-in is no longer read with ease; it is used even where
// a text does not fit.
constexpr int SmallestStandInPixels = 7;

// The family the font file registered, empty when it could not be loaded.
QString& LoadedFamily()
{
    static QString family;
    return family;
}

// A scalable face for text that the bitmap font cannot show; a pixel
// smaller, since it runs wider than the bitmap font.
QFont ScalableStandIn(int PixelSize)
{
    QFont scalable(QStringLiteral("DejaVu Sans Condensed"));
    scalable.setStyleHint(QFont::SansSerif);
    scalable.setPixelSize(PixelSize - 1);
    return scalable;
}

// Where fonts-wine puts the font.
QString& FontFile()
{
    static QString file = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    return file;
}

// Blanks at the end of a line never wrap it: a text box lets them run past
// its edge.
QString WithoutTrailingBlanks(QString Text)
{
    while (Text.endsWith(QLatin1Char(' ')))
        Text.chop(1);
    return Text;
}

bool Fits(const QFont& Face, const QList<TTextRoom>& Texts)
{
    if (QFontMetrics(Face).height() > ProgramLineHeight)
        return false;
    const QFontMetricsF metrics(Face);
    for (const TTextRoom& room : Texts) {
        QTextOption layout;
        if (room.TabStop > 0)
            layout.setTabStopDistance(room.TabStop);
        if (metrics.horizontalAdvance(WithoutTrailingBlanks(room.Text), layout) > room.Width)
            return false;
    }
    return true;
}

// The sans-serif face that stands in for the designed one, at the largest
// pixel size up to the designed size at which its lines are no taller and
// every text fits its room. The faces on a system differ too much in width
// for any one size to suit them all.
QFont StandIn(const QList<TTextRoom>& MustFit)
{
    QFont face(QStringLiteral("sans-serif"));
    face.setStyleHint(QFont::SansSerif);
    for (int pixels = ProgramFontPixels; pixels >= SmallestStandInPixels; --pixels) {
        face.setPixelSize(pixels);
        if (Fits(face, MustFit))
            return face;
    }
    return face;
}

} // namespace

QString ProgramFontFile()
{
    return FontFile();
}

void SetProgramFontFile(const QString& Value)
{
    FontFile() = Value;
}

bool LoadProgramFont()
{
    static const bool loaded = [] {
        const int id = QFontDatabase::addApplicationFont(ProgramFontFile());
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        LoadedFamily() = families.value(0);
        return !LoadedFamily().isEmpty();
    }();
    return loaded;
}

QFont ProgramFont(const TTextRooms& MustFit)
{
    if (!LoadProgramFont())
        return StandIn(MustFit ? MustFit() : QList<TTextRoom>());
    QFont font;
    font.setFamily(LoadedFamily());
    font.setPixelSize(ProgramFontPixels);
    return font;
}

void AdaptFontToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() == 1.0 || !LoadProgramFont())
        return;
    // The smaller size keeps the page texts' line breaks.
    const QFont scalable = ScalableStandIn(ProgramFontPixels);
    for (const char* className : {"QLineEdit", "QPlainTextEdit", "QMessageBox"})
        QApplication::setFont(scalable, className);
}

QFont ItalicOf(const QFont& Base)
{
    QFont italic = Base;
    italic.setItalic(true);
    // Qt reports a bitmap face as italic when asked for one, and draws it
    // upright: only a scalable face can be trusted to slant.
    const QFontInfo face(italic);
    if (QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()))
        return italic;
    italic = ScalableStandIn(Base.pixelSize());
    italic.setItalic(true);
    // Hard edges, like the bitmap text around it.
    italic.setStyleStrategy(QFont::NoAntialias);
    return italic;
}

} // namespace tk
