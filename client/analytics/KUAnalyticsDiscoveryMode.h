#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// How receivers are discovered, as the settings context reports it.
class KUAnalyticsDiscoveryMode : public QObject
{
    Q_OBJECT

public:
    // Int-based, so that any number handed in is a value of the type.
    enum KUDiscoveryMode : int {
        On = 0,
        OnForTeachers = 1,
        Off = 2,
    };
    Q_ENUM(KUDiscoveryMode)

    static const QString DISCOVERY_MODE_ON;
    static const QString DISCOVERY_MODE_ON_FOR_TEACHERS;
    static const QString DISCOVERY_MODE_OFF;

    explicit KUAnalyticsDiscoveryMode(QObject *parent = nullptr);

    // Any value but OnForTeachers and Off gives "discovery-mode-on".
    static QString toString(KUDiscoveryMode mode);
};

} // namespace corvane::kuanalytics
