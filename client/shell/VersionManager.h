#pragma once

#include <QObject>
#include <QString>

namespace corvane {

// The running version and build number, read from the build configuration when the
// object is created. The update checks (the update service client, the hourly timer,
// the download and installation state) join this class later; nothing here talks to
// the network yet.
class VersionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentVersion MEMBER m_currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(int buildNumber MEMBER m_buildNumber NOTIFY buildNumberChanged)

public:
    static VersionManager *instance();

    QString getCurrentVersion() const;
    int getBuildNumber() const;

Q_SIGNALS:
    void currentVersionChanged();
    void buildNumberChanged();

private:
    VersionManager();

    QString m_currentVersion;
    qint32 m_buildNumber = 0;
};

} // namespace corvane
