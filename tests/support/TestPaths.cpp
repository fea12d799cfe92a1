/*
 * Joins relative paths to two directories fixed at compile time and reads or writes whole files;
 * the library check and the CA loader build on those helpers.
 */
#include "tests/support/TestPaths.h"

#include <QFile>

namespace testsupport {

QString supportFile(const QString &relativePath)
{
    return QStringLiteral(VELMORA_TEST_SUPPORT_DIR "/") + relativePath;
}

QString sourceFile(const char *relativePath)
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/") + QLatin1String(relativePath);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool libraryMapped(const char *fileName)
{
    const QByteArray maps = readFile(QStringLiteral("/proc/self/maps"));
    // A running process always has mappings, so empty means the read failed.
    if (maps.isEmpty())
        qFatal("Cannot read /proc/self/maps");
    // The slash anchors only the start of the name: "libcurl.so" also matches a mapped
    // "/usr/lib/libcurl.so.4".
    return maps.contains(QByteArray("/") + fileName);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QList<QSslCertificate> testCaCertificates()
{
    return QSslCertificate::fromPath(supportFile(QStringLiteral("certs/ca.pem")));
}

} // namespace testsupport
