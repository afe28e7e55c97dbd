// SPDX-License-Identifier: GPL-3.0-or-later
// make-planet [world-map [resources-folder]]
// Draws the planet picture, at its size and at twice it (the build makes
// the raw form of the first, make-raw-picture), and the icons from an equirectangular map of the Earth (by default the NASA Visible Earth map
// of Debian's xplanet-images).
// The output is committed; run this only to change the pictures.

#include "planet_icon.h"
#include "planet_picture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QStringList>

namespace {

bool Save(const QImage& image, const QString& path)
{
    // Quality 0 asks the PNG writer for its strongest compression.
    if (image.save(path, "PNG", 0)) {
        qInfo().noquote() << "wrote" << path;
        return true;
    }
    qCritical().noquote() << "cannot write" << path;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mapPath = args.value(1, QStringLiteral("/usr/share/xplanet/images/earth.jpg"));
    const QDir resources(args.value(2, QStringLiteral(MAKE_PLANET_RESOURCES)));

    const QImage mapImage(mapPath);
    if (mapImage.isNull()) {
        qCritical().noquote() << "cannot read the world map" << mapPath;
        return 1;
    }
    const planet::WorldMap map(mapImage);

    const QString picturePath = resources.filePath(QStringLiteral("planet.png"));
    bool ok = Save(planet::DrawPlanetPicture(map), picturePath);
    // The "@2x" name is Qt's own for a picture's form at twice the resolution.
    ok = Save(planet::DrawPlanetPicture(map, 2), resources.filePath(QStringLiteral("planet@2x.png"))) && ok;
    resources.mkpath(QStringLiteral("icons"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage icon = planet::DrawGlobeIcon(map, size);
        if (size == 32)
            icon = planet::ReduceToColours(icon, 16); // the program's own icon is a 16-colour one
        ok = Save(icon, resources.filePath(QStringLiteral("icons/earth-%1.png").arg(size))) && ok;
    }
    return ok ? 0 : 1;
}
