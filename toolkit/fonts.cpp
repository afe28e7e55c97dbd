#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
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
    // A pixel smaller, since the face runs wider than the bitmap font and
    // the page texts must keep their line breaks.
    QFont scalable(QStringLiteral("DejaVu Sans Condensed"));
    scalable.setStyleHint(QFont::SansSerif);
    scalable.setPixelSize(ProgramFontPixels - 1);
    for (const char* className : {"QLineEdit", "QPlainTextEdit", "QMessageBox"})
        QApplication::setFont(scalable, className);
}

} // namespace tk
