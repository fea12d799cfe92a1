/*
 * Passes Qt's standard folders on unchanged and derives one folder of its own from them, creating
 * it on the way.
 */
#include "platform/foundation/StandardPaths.h"

#include <QDir>

namespace platform::foundation {

namespace {

const QString kOrganisationFolder = QStringLiteral("OrvantaTechnologiesLtd");
const QString kCanvasFolder = QStringLiteral("TavrelCanvas");

} // namespace

QStringList StandardPaths::standardLocations(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::standardLocations(location);
}

QString StandardPaths::writableLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

QString StandardPaths::dataLocation()
{
    QString base = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0);
    // Without a generic data folder the path would start at the file system's root.
    if (base.isEmpty())
        return QString();
    // A base that already names the organisation somewhere in its path is kept, so the folder is
    // not nested twice.
    if (!base.contains(kOrganisationFolder))
        base += QLatin1Char('/') + kOrganisationFolder;
    QDir dir(base);
    // mkpath() also makes missing parents. Its result is not used: the path is returned either
    // way.
    if (!dir.exists(kCanvasFolder))
        dir.mkpath(kCanvasFolder);
    return dir.absoluteFilePath(kCanvasFolder);
}

} // namespace platform::foundation
