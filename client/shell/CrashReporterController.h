#pragma once

#include <QObject>
#include <QString>

class QSettings;

namespace corvane {

// Starts crash reporting once per run (reports go to the data folder's "crash"
// folder; nothing is sent) and records where this run writes its log, in the native
// user settings under LOG_FILE_SETTING_KEY.
class CrashReporterController : public QObject
{
    Q_OBJECT

public:
    static const QString LOG_FILE_SETTING_KEY;

    explicit CrashReporterController(QString logFilePath, QObject *parent = nullptr);
    ~CrashReporterController() override;

    void reinstallBackend();
    void setUser(QString &id, QString &name);

    // "orvanta-app@<version>+<build>" of the build configuration.
    static QString releaseName();

private:
    QSettings *m_settings;
};

} // namespace corvane
