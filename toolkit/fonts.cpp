#include "toolkit/fonts.h"

#include <QFontDatabase>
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

} // namespace tk
