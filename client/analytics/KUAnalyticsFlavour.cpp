/*
 * Turns an edition flavour into its lower-case report text, falling back to a usable one for
 * unknown numbers.
 */
#include "client/analytics/KUAnalyticsFlavour.h"

#include <QDebug>

namespace corvane::kuanalytics {

const QString KUAnalyticsFlavour::VANILLA = QStringLiteral("vanilla");
const QString KUAnalyticsFlavour::QUORRAL = QStringLiteral("quorral");
const QString KUAnalyticsFlavour::DAVENO = QStringLiteral("daveno");
const QString KUAnalyticsFlavour::MARDELL = QStringLiteral("mardell");

QString KUAnalyticsFlavour::toString(KUFlavour flavour)
{
    switch (flavour) {
    case Vanilla: return VANILLA;
    case Quorral: return QUORRAL;
    case Daveno: return DAVENO;
    case Mardell: return MARDELL;
    }
    // Only a number without a case gets here: 4 is logged as 4 and reported as "vanilla", so the
    // log alone tells it from a real Vanilla.
    qWarning().nospace() << "falvour not expected, value: " << int(flavour) << " returning default value: VANILLA ";
    return VANILLA;
}

} // namespace corvane::kuanalytics
