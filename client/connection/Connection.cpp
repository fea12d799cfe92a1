#include "client/connection/Connection.h"

#include "client/analytics/AnalyticsManager.h"

#include <QDebug>

namespace corvane::client {

Connection::Connection(QObject *parent)
    : QObject(parent)
{
}

Connection::~Connection() = default;

void Connection::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void Connection::connectWithID(const QString &meetingId)
{
    qDebug() << "void corvane::client::Connection::connectWithID(const QString &)" << meetingId;
    m_meetingId = meetingId;
    setStatus(Connecting);
}

void Connection::disconnectMeeting()
{
    qDebug() << "void corvane::client::Connection::disconnectMeeting()";
    if (m_status == Idle)
        return;
    setStatus(Disconnected);
    setStatus(Idle);
}

void Connection::setOAuthUserId(const QString &userId)
{
    m_oauthUserId = userId;
}

void Connection::setLocalOutputEnabled(bool enabled)
{
    if (enabled == m_localOutputEnabled)
        return;
    m_localOutputEnabled = enabled;
    Q_EMIT localOutputEnabledChanged();
}

void Connection::updateLocalOutputEnable(bool muted)
{
    if (m_localOutputEnabled == muted)
        setLocalOutputEnabled(!muted);
}

void Connection::onJoinedMeeting()
{
    // Lobby and moderator modes come with the meeting model; the transport is the
    // WebSocket or XMPP link of the join.
    AnalyticsManager::instance()->trackMeeting(m_meetingId, false, false, 0);
    AnalyticsManager::instance()->trackActionEvent(kuanalytics::KUAnalyticsEvent::JoinMeeting);
}

void Connection::onExitedMeeting()
{
    AnalyticsManager::instance()->untrackMeeting();
}

} // namespace corvane::client
