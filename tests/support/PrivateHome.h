#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary home for the process: HOME, and the XDG configuration and data folders
// inside it, so that settings stores and standard folders (Documents, Pictures) are the
// test's own. Make it before the first QSettings of the process, which keeps the
// configuration folder it found.
class PrivateHome
{
public:
    PrivateHome()
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configPath()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".local/share"))));
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    QString configPath() const { return m_dir.filePath(QStringLiteral(".config")); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
