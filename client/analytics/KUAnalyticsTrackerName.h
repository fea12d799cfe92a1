#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The tracker namespaces, one per release channel.
class KUAnalyticsTrackerName : public QObject
{
    Q_OBJECT

public:
    enum KUTrackerName : int {
        VelmoraDevel = 0,
        VelmoraAlpha = 1,
        VelmoraBeta = 2,
        VelmoraProduction = 3,
    };
    Q_ENUM(KUTrackerName)

    static const QString VELMORA_DEVEL;
    static const QString VELMORA_ALPHA;
    static const QString VELMORA_BETA;
    static const QString VELMORA_PRODUCTION;

    // Defined for the enumerators only; any other value gives an empty text.
    static QString toString(KUTrackerName trackerName);
};

} // namespace corvane::kuanalytics
