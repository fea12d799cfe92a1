/*
 * Carries the facts about one meeting from the manager to the controller. The values are set in
 * the constructor and have no setters, so a change means building a new object. The controller
 * reads them through the getters and copies them into its own context, so the object need not
 * outlive the call.
 */
#include "client/analytics/AnalyticsMeeting.h"

namespace corvane::kuanalytics {

AnalyticsMeeting::AnalyticsMeeting(QString id, bool lobby, bool local, bool moderator, MeetingKind kind,
                                   bool floatingId, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_lobby(lobby)
    , m_local(local)
    , m_moderator(moderator)
    , m_kind(kind)
    , m_floatingId(floatingId)
{
}

QString AnalyticsMeeting::getId() const
{
    return m_id;
}

bool AnalyticsMeeting::isLobby() const
{
    return m_lobby;
}

bool AnalyticsMeeting::isLocal() const
{
    return m_local;
}

bool AnalyticsMeeting::isModeratorEnabled() const
{
    return m_moderator;
}

QString AnalyticsMeeting::getKind() const
{
    return m_kind == Pub ? QStringLiteral("pub") : QStringLiteral("sub");
}

bool AnalyticsMeeting::isFloatingIdEnabled() const
{
    return m_floatingId;
}

} // namespace corvane::kuanalytics
