#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The edition flavour reported in the application-info context.
class KUAnalyticsFlavour : public QObject
{
    Q_OBJECT

public:
    // Int-based, so that any number handed in is a value of the type.
    enum KUFlavour : int {
        Vanilla = 0,
        Quorral = 1,
        Daveno = 2,
        Mardell = 3,
    };
    Q_ENUM(KUFlavour)

    static const QString VANILLA;
    static const QString QUORRAL;
    static const QString DAVENO;
    static const QString MARDELL;

    // A value outside the enum gives "vanilla", with a warning.
    static QString toString(KUFlavour flavour);
};

} // namespace corvane::kuanalytics
