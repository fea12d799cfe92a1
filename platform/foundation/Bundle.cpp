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

QString resourcePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (!executableFolder.isEmpty() && QFileInfo(executableFolder + QStringLiteral("/assets")).isDir())
        return executableFolder;
    return QStringLiteral(VELMORA_INSTALL_DATADIR);
}

} // namespace platform::foundation
