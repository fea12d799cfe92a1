#pragma once

#include "tests/client/config/ConfigTestEnvironment.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

// What the update suites share: a private home whose downloads folder receives the
// packages, and the update service's answers.

namespace updatetest {

// A package of some size, in more than one network read.
inline QByteArray package(char seed, int size = 300000)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xff);
    return bytes;
}

inline QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The service's answer announcing a release whose package is bytes at downloadUrl.
inline QJsonObject announcement(const QString &tag, int code, const QString &downloadUrl, const QByteArray &bytes)
{
    return {{QStringLiteral("downloadUrl"), downloadUrl},
            {QStringLiteral("downloadSize"), bytes.size()},
            {QStringLiteral("md5Sum"), md5Hex(bytes)},
            {QStringLiteral("appVersionCode"), code},
            {QStringLiteral("appVersionTag"), tag},
            {QStringLiteral("updateMethod"), QStringLiteral("package")},
            {QStringLiteral("releaseNotes"), QStringLiteral("Notes of ") + tag},
            {QStringLiteral("forced"), false},
            {QStringLiteral("fileName"), QStringLiteral("ignored.pkg")}};
}

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A loopback port on which nothing listens.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// HOME (whose "Downloads" folder the packages go to) and the XDG locations inside home.
inline void useHome(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    configtest::usePrivateLocations(home);
}

inline QString downloadsFolder(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("Downloads"));
}

// Every entry of the downloads folder, hidden ones too.
inline QStringList downloadedFiles(const QString &home)
{
    return QDir(downloadsFolder(home)).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace updatetest
