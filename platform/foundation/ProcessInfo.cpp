/*
 * Finds the system's version by trying the os-release files first and the kernel's release second,
 * both through the same number parser.
 */
#include "platform/foundation/ProcessInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <sys/utsname.h>

namespace platform::foundation {

bool parseVersionText(const QString &text, OperatingSystemVersion *version)
{
    // Minor and patch may be absent: "12" leaves their captures empty, which toLongLong() turns
    // into 0, so it reads as 12.0.0. With no anchor at the end, "6.1.0-18-amd64" gives 6, 1, 0.
    static const QRegularExpression leadingNumbers(QStringLiteral("^\\s*(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = leadingNumbers.match(text);
    if (!match.hasMatch())
        return false;
    version->majorVersion = match.captured(1).toLongLong();
    version->minorVersion = match.captured(2).toLongLong();
    version->patchVersion = match.captured(3).toLongLong();
    return true;
}

static QString osReleaseVersionId()
{
    // A file that cannot be opened or has no VERSION_ID line falls through to the next. The first
    // such line found decides, even when its value is empty.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("VERSION_ID=")))
                continue;
            QString value = line.mid(int(qstrlen("VERSION_ID=")));
            // With its quotes "22.04" has 7 characters; mid(1, 5) leaves 22.04.
            if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QString();
}

bool operatingSystemVersion(OperatingSystemVersion *version)
{
    *version = OperatingSystemVersion();
    if (parseVersionText(osReleaseVersionId(), version))
        return true;
    struct utsname names;
    if (uname(&names) == 0 && parseVersionText(QString::fromLatin1(names.release), version))
        return true;
    *version = OperatingSystemVersion();
    return false;
}

} // namespace platform::foundation
