// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/resource_text.h"

#include "toolkit/errors.h"

#include <QFile>

// Reads a path through QFile and decodes its bytes as UTF-8, throwing with the path when opening
// fails.
QString ResourceText(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw tk::Exception(QStringLiteral("Cannot read the resource %1").arg(Path));
    return QString::fromUtf8(file.readAll());
}
