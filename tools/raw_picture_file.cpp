// SPDX-License-Identifier: GPL-3.0-or-later
#include "raw_picture_file.h"

#include "toolkit/raw_picture.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace planet {

// Puts the raw form's file beside its picture and writes it whole or not at all.
QString RawPicturePath(const QString& picturePath)
{
    const QFileInfo picture(picturePath);
    // Only the last suffix is dropped: "a.b.png" gives "a.b.rgb32".
    return picture.dir().filePath(picture.completeBaseName() + QStringLiteral(".rgb32"));
}

bool SaveRawPicture(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failed step before it leaves an
    // existing file untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(tk::RawPictureBytes(picture)) >= 0 && file.commit()) {
        qInfo().noquote() << "wrote" << path;
        return true;
    }
    qCritical().noquote() << "cannot write" << path;
    return false;
}

} // namespace planet
