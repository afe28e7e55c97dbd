// SPDX-License-Identifier: GPL-3.0-or-later
// make-raw-picture [picture...]
// make-raw-picture --to RAW PICTURE
// Writes the raw form of each picture beside it ("planet.png" ->
// "planet.rgb32"), by default of resources/planet.png, or of one picture to
// RAW. The build runs the second form: the program's resource holds the raw
// form of the committed planet.png, made in the build folder.

#include "raw_picture_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QStringList>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList pictures = app.arguments().mid(1);
    QString to;
    if (pictures.size() == 3 && pictures.first() == QLatin1String("--to")) {
        to = pictures.at(1);
        pictures = pictures.mid(2);
    } else if (pictures.contains(QLatin1String("--to"))) {
        qCritical().noquote() << "usage: make-raw-picture [picture...] | make-raw-picture --to RAW PICTURE";
        return 2;
    }
    if (pictures.isEmpty())
        pictures << QDir(QStringLiteral(MAKE_PLANET_RESOURCES)).filePath(QStringLiteral("planet.png"));
    bool ok = true;
    for (const QString& path : pictures) {
        const QImage picture(path);
        if (picture.isNull()) {
            qCritical().noquote() << "cannot read" << path;
            ok = false;
            continue;
        }
        ok = planet::SaveRawPicture(picture, to.isEmpty() ? planet::RawPicturePath(path) : to) && ok;
    }
    return ok ? 0 : 1;
}
