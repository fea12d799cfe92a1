/*
 * Reads the operating system version once, when the object is constructed, and formats it on
 * request from the stored numbers.
 */
#include "client/config/OsUtils.h"

#include "platform/foundation/ProcessInfo.h"

namespace corvane {

const QString OsUtilsInterface::OS_NAME = QStringLiteral("linux");

OsUtilsLinux::OsUtilsLinux()
{
    getOsVersionInfo();
}

QString OsUtilsLinux::getOsVersion()
{
    // The parts 5, 15 and 0 give "5.15.0".
    return QStringLiteral("%1.%2.%3").arg(quint32(m_major)).arg(quint32(m_minor)).arg(quint32(m_patch));
}

void OsUtilsLinux::getOsVersionInfo()
{
    platform::foundation::OperatingSystemVersion version;
    platform::foundation::operatingSystemVersion(&version);
    m_major = qint32(version.majorVersion);
    m_minor = qint32(version.minorVersion);
    m_patch = qint32(version.patchVersion);
}

OsUtilsInterface *OsUtilsFactory::Create()
{
    // The caller receives a new object and must delete it.
    return new OsUtilsLinux();
}

} // namespace corvane
