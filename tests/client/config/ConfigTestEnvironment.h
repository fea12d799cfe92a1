#pragma once

#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "platform/foundation/Bundle.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

// What the tests of the client's configuration, and of the code that reads it, set up
// around the managers: the files they read, the resource folder they find them in, the
// machine settings store.

namespace configtest {

// Contents for placeFile() that are not the contents of a file.
inline const QByteArray kNoFile = QByteArrayLiteral("<no file>");
inline const QByteArray kFolder = QByteArrayLiteral("<folder>");

// Puts content at path: a file, a folder in its place (kFolder) or nothing (kNoFile).
inline bool placeFile(const QString &path, const QByteArray &content)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (content == kNoFile)
        return true;
    if (content == kFolder)
        return QDir().mkpath(path);
    return testsupport::writeFile(path, content);
}

// A resource folder of its own, with the "assets" folder the managers read.
class ResourceFolder
{
public:
    ResourceFolder() { QDir(m_dir.path()).mkdir(QStringLiteral("assets")); }

    bool isValid() const { return m_dir.isValid() && QFileInfo(assetPath(QString())).isDir(); }
    QString path() const { return m_dir.path(); }
    QString assetPath(const QString &name) const { return m_dir.filePath(QStringLiteral("assets/") + name); }
    bool placeAsset(const QString &name, const QByteArray &content) const
    {
        return placeFile(assetPath(name), content);
    }

    // Makes it the program's resource folder.
    void use() const { platform::foundation::setResourcePathOverride(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The XDG configuration and data locations inside home ("config", "data"): for a child's
// environment, or set in this process with usePrivateLocations() before anything reads
// them.
inline QMap<QString, QString> privateLocations(const QString &home)
{
    return {{QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config")},
            {QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data")}};
}

inline void usePrivateLocations(const QString &home)
{
    const QMap<QString, QString> locations = privateLocations(home);
    for (auto it = locations.cbegin(); it != locations.cend(); ++it)
        qputenv(it.key().toLatin1().constData(), QFile::encodeName(it.value()));
}

// The shipped local certificate and key, whose key text enciphers the machine store.
inline void useShippedLocalCertificate()
{
    corvane::Globals::instance()->setLocalSSLConfig({testsupport::sourceFile("certificates/ssl_cert.pem"),
                                                     testsupport::sourceFile("certificates/velmorabox_key-nopass.pem")});
}

// Opens the machine settings store ("ClientSettings.ku" in the data folder) as the
// program does at start-up.
inline void openMachineStore()
{
    useShippedLocalCertificate();
    corvane::Globals::instance()->setConfigFile(QStringLiteral("ClientSettings.ku"));
    corvane::AppConfigurationManager::instance()->loadSettingsFile();
}

// A machine of its own for a test of code that reads the configuration: private
// preference and data folders, a resource folder, and the machine store opened there.
class PrivateMachine
{
public:
    bool setUp()
    {
        if (!m_home.isValid() || !m_resources.isValid())
            return false;
        usePrivateLocations(m_home.path());
        m_resources.use();
        openMachineStore();
        return true;
    }

    const ResourceFolder &resources() const { return m_resources; }

private:
    QTemporaryDir m_home;
    ResourceFolder m_resources;
};

} // namespace configtest
