/*
 * Finds the folder that data files are read from: an override if one is set, else a place worked
 * out from the executable's folder. Apart from the override nothing is remembered, so without one
 * the disk is looked at again at each call.
 */
#include "platform/foundation/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::foundation {

static QString &overridePath()
{
    static QString path;
    return path;
}

void setResourcePathOverride(const QString &path)
{
    overridePath() = path;
}

QString resourcePathFor(const QString &executableFolder)
{
    if (QFileInfo(executableFolder + QStringLiteral("/assets")).isDir())
        return executableFolder;
    // cleanPath() folds ".." by text alone, so the folder need not exist.
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(VELMORA_DATADIR_FROM_BINDIR));
}

QString resourcePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    // Without an application object the kernel still names the executable.
    const QString executableFolder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
    return resourcePathFor(executableFolder);
}

} // namespace platform::foundation
