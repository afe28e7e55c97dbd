// SPDX-License-Identifier: GPL-3.0-or-later
// make-raw-picture [picture...]
// Writes the raw form of each picture beside it ("planet.png" ->
// "planet.rgb32"), by default of resources/planet.png. make-planet writes it
// too; this redoes it from the committed picture, without the world map.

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
        ok = planet::SaveRawPicture(picture, planet::RawPicturePath(path)) && ok;
    }
    return ok ? 0 : 1;
}
