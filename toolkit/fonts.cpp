#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QStringList>

namespace tk {

namespace {

constexpr int ProgramFontPixels = 11;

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

} // namespace

QString ProgramFontFile()
{
    return QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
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

QFont ProgramFont()
{
    QFont font;
    if (LoadProgramFont()) {
        font.setFamily(LoadedFamily());
    } else {
        font.setFamily(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
    }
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
    italic = ScalableStandIn(Base.pixelSize() > 0 ? Base.pixelSize() : ProgramFontPixels);
    italic.setItalic(true);
    // Hard edges, like the bitmap text around it.
    italic.setStyleStrategy(QFont::NoAntialias);
    return italic;
}

} // namespace tk
