/*
 * Holds one user id, fixed at construction, for the controller to read.
 */
#include "client/analytics/AnalyticsUser.h"

namespace corvane::kuanalytics {

AnalyticsUser::AnalyticsUser(QString id, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
{
}

QString AnalyticsUser::getId() const
{
    return m_id;
}

} // namespace corvane::kuanalytics
