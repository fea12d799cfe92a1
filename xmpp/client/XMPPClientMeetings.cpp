/*
 * Builds the IQ stanzas of the meetings service, sends them, and turns what comes back into Qt
 * signals. Request methods go through sendMeetingsRequest, which addresses the stanza, records its
 * id and sets up the time-out. Handlers for answers go through takePendingAnswer, which uses up
 * that record, while notices that nobody asked for are checked only by their sender. Removing the
 * id from m_pendingRequests decides the race between an answer and a time-out: whichever removes
 * it first reports, and the other stays silent.
 */
#include "xmpp/client/XMPPClient.h"

#include <QDebug>
#include <QXmppUtils.h>

// Requests to the meetings service. Each request is pending, by its stanza id, from
// just before it is sent until the first of: its answer, an error answer, its
// time-out, or a logout. Answers count only when the meetings service sent them.

namespace xmpp {

// The comparison uses the bare JID, so any resource of the service matches, and letter case is
// ignored. An unset service JID matches nothing; without that test a stanza with an empty sender
// would compare equal to it.
bool XMPPClient::isFromMeetingsService(const QXmppStanza &stanza) const
{
    return !m_meetingsServiceJid.isEmpty()
        && QXmppUtils::jidToBareJid(stanza.from()).compare(m_meetingsServiceJid, Qt::CaseInsensitive) == 0;
}

// The cast goes by number, so the first four IQType values must keep the order of QXmppIq::Type.
// For example, Result is 3 and becomes IQType(3), while 4 or -1 falls outside the range and gives
// IqUnknown.
XMPPClient::IQType XMPPClient::iqType(const QXmppIq &iq)
{
    const int type = int(iq.type());
    return type >= 0 && type < 4 ? IQType(type) : IqUnknown;
}

// Matching is exact and case-sensitive: "ongoing" gives Ongoing, but "Ongoing", an empty string or
// a status added later gives OtherStatus.
XMPPClient::MeetingStatus XMPPClient::meetingStatus(const QString &status)
{
    if (status == QLatin1String("ongoing"))
        return Ongoing;
    if (status == QLatin1String("terminated"))
        return Terminated;
    if (status == QLatin1String("expired"))
        return Expired;
    if (status == QLatin1String("offline"))
        return Offline;
    return OtherStatus;
}

bool XMPPClient::sendMeetingsRequest(QXmppIq &iq, MEETING_ACTION action)
{
    iq.setFrom(jid());
    iq.setTo(m_meetingsServiceJid);
    // The id is copied because the time-out lambdas run after the caller's iq has gone out of
    // scope.
    const QString id = iq.id();
    // Recorded before sending, so that even an immediate answer finds its entry.
    m_pendingRequests.insert(id, action);

    switch (action) {
    // Create and terminate requests each get a timer of their own, so several can be timed at
    // once. The timer isn't cancelled by an answer; it still fires, but remove() then returns 0
    // and nothing is emitted.
    case CREATE_MEETING:
        QTimer::singleShot(m_requestTimeout, this, [this, id] {
            if (m_pendingRequests.remove(id))
                Q_EMIT createMeetingError(0);
        });
        break;
    case TERMINATE_MEETING:
        QTimer::singleShot(m_requestTimeout, this, [this, id] {
            if (m_pendingRequests.remove(id))
                Q_EMIT terminateMeetingError();
        });
        break;
    case REQUEST_RECEIVER_JID:
        armMemberTimer(m_receiverJidTimer, id, [this] { Q_EMIT requestReceiverJidError(0); });
        break;
    case JOIN_LOBBY:
        armMemberTimer(m_joinLobbyTimer, id, [this] { Q_EMIT joinLobbyError(); });
        break;
    case EXIT_LOBBY:
        armMemberTimer(m_exitLobbyTimer, id, [this] { Q_EMIT exitLobbyError(); });
        break;
    // No time-out is set here, so silence from the service is not reported for this action.
    case DROP_FROM_LOBBY:
        break;
    }
    // The result tells only whether the packet was sent, not whether the service accepted it.
    return sendPacket(iq);
}

// Only the newest request of the timer's kind is timed.
void XMPPClient::armMemberTimer(QTimer &timer, const QString &id, const std::function<void()> &reportTimeout)
{
    // Drops the connection made for the previous request. Otherwise the lambdas would pile up and
    // one time-out would also run those holding older ids.
    disconnect(&timer, nullptr, nullptr, nullptr);
    connect(&timer, &QTimer::timeout, this, [this, id, reportTimeout] {
        if (m_pendingRequests.remove(id))
            reportTimeout();
    });
    // Uses the interval already set on the timer; if it is running, the count starts again from
    // zero.
    timer.start();
}

bool XMPPClient::createMeeting(const QString &apiVersion, const QString &velmoraVersion,
                               const QList<corvane::ServiceDefinition> &services, const QString &branding,
                               const int &lobbySize)
{
    qDebug() << Q_FUNC_INFO;
    xmpp::iq::CreateMeetingIq iq(apiVersion, velmoraVersion, services, branding, lobbySize);
    return sendMeetingsRequest(iq, CREATE_MEETING);
}

bool XMPPClient::terminateMeeting(const QString &meetingId)
{
    xmpp::iq::TerminateMeetingIq iq(meetingId);
    return sendMeetingsRequest(iq, TERMINATE_MEETING);
}

bool XMPPClient::requestReceiverJid(const QString &meetingId)
{
    xmpp::iq::RequestReceiverJidIq iq(meetingId, QStringLiteral("1.0"));
    return sendMeetingsRequest(iq, REQUEST_RECEIVER_JID);
}

bool XMPPClient::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    xmpp::iq::JoinLobbyIq iq(meetingId, branding, name);
    return sendMeetingsRequest(iq, JOIN_LOBBY);
}

bool XMPPClient::exitLobby(const QString &meetingId)
{
    xmpp::iq::ExitLobbyIq iq(meetingId);
    return sendMeetingsRequest(iq, EXIT_LOBBY);
}

bool XMPPClient::dropFromLobby(const QString &meetingId, const QString &clientJid)
{
    xmpp::iq::DropFromLobbyIq iq(meetingId, clientJid);
    return sendMeetingsRequest(iq, DROP_FROM_LOBBY);
}

// Returns true at most once per id, so a repeated answer is dropped. The entry is removed only
// after the sender check: a stanza with the right id from elsewhere leaves the request pending,
// and the real answer can still be accepted.
bool XMPPClient::takePendingAnswer(const QXmppIq &iq)
{
    if (!m_pendingRequests.contains(iq.id()))
        return false;
    if (!isFromMeetingsService(iq)) {
        qDebug() << Q_FUNC_INFO << "answer to a pending request from another sender ignored:" << iq.from();
        return false;
    }
    m_pendingRequests.remove(iq.id());
    return true;
}

// Works from the action alone and leaves m_pendingRequests untouched. The entry has to be gone by
// the time this runs, or a create request's timer would later report a second error, with code 0.
// The code reaches listeners only for create and receiver JID errors, as the other signals carry
// none.
void XMPPClient::processErrorIQ(const MEETING_ACTION &action, const int &errorCode)
{
    switch (action) {
    case CREATE_MEETING:
        Q_EMIT createMeetingError(errorCode);
        break;
    case TERMINATE_MEETING:
        Q_EMIT terminateMeetingError();
        break;
    case REQUEST_RECEIVER_JID:
        m_receiverJidTimer.stop();
        Q_EMIT requestReceiverJidError(errorCode);
        break;
    case JOIN_LOBBY:
        m_joinLobbyTimer.stop();
        Q_EMIT joinLobbyError();
        break;
    case EXIT_LOBBY:
        m_exitLobbyTimer.stop();
        Q_EMIT exitLobbyError();
        break;
    case DROP_FROM_LOBBY:
        break;
    }
}

// Needs no pending id, so an error that belongs to no request is reported too, provided the
// service sent it.
void XMPPClient::onMeetingErrorIqReceived(const xmpp::iq::MeetingErrorIq &iq)
{
    if (!isFromMeetingsService(iq)) {
        qDebug() << Q_FUNC_INFO << "meeting error from another sender ignored:" << iq.from();
        return;
    }
    Q_EMIT meetingErrorReceived(iqType(iq), iq.errorCode(), iq.errorType(), iq.meetingMessage());
}

// This handler and the meeting-created one draw on the same pending entry, so for one id only the
// first of the two stanzas to arrive is emitted.
void XMPPClient::onCreateMeetingIqReceived(const xmpp::iq::CreateMeetingIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    Q_EMIT createMeetingReceived(iqType(iq));
}

void XMPPClient::onMeetingCreatedIqReceived(const xmpp::iq::MeetingCreatedIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    Q_EMIT meetingCreatedReceived(iqType(iq), iq.meetingId(), iq.meetingUuid(), iq.mucJid(), iq.branding(),
                                  iq.lobbyElement().size());
}

void XMPPClient::onTerminateMeetingIqReceived(const xmpp::iq::TerminateMeetingIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    Q_EMIT terminateMeetingReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onMeetingTerminatedIqReceived(const xmpp::iq::MeetingTerminatedIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    Q_EMIT meetingTerminatedReceived(iqType(iq), iq.meetingId());
}

// The receiver JID timer keeps running here, but with the id removed its time-out reports nothing.
void XMPPClient::onRequestReceiverJidIqReceived(const xmpp::iq::RequestReceiverJidIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    Q_EMIT requestReceiverJidReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onReceiverJidIqReceived(const xmpp::iq::ReceiverJidIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    m_receiverJidTimer.stop();
    Q_EMIT receiverJidReceived(iqType(iq), iq.meetingId(), iq.meetingUuid(), iq.branding(), iq.receiverJid(),
                               meetingStatus(iq.status()), iq.services(), iq.lobbySize());
}

void XMPPClient::onLobbyJoinedIqReceived(const xmpp::iq::LobbyJoinedIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    m_joinLobbyTimer.stop();
    Q_EMIT lobbyJoinedReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onLobbyExitedIqReceived(const xmpp::iq::LobbyExitedIq &iq)
{
    if (!takePendingAnswer(iq))
        return;
    m_exitLobbyTimer.stop();
    Q_EMIT lobbyExitedReceived(iqType(iq), iq.meetingId());
}

void XMPPClient::onDropFromLobbyIqReceived(const xmpp::iq::DropFromLobbyIq &iq)
{
    Q_EMIT dropFromLobbyIqReceived(iq);
}

// The service sends this unprompted, so there is no id to look up and the sender is the only
// condition.
void XMPPClient::onDroppedFromLobbyIqReceived(const xmpp::iq::DroppedFromLobbyIq &iq)
{
    if (!isFromMeetingsService(iq)) {
        qDebug() << Q_FUNC_INFO << "lobby notice from another sender ignored:" << iq.from();
        return;
    }
    Q_EMIT droppedFromLobbyReceived(iqType(iq), iq.meetingId(), iq.method());
}

void XMPPClient::onRequestLobbyMetaIqReceived(const xmpp::iq::RequestLobbyMetaIq &iq)
{
    Q_EMIT requestLobbyMetaIqReceived(iq);
}

void XMPPClient::onLobbyMetaIqReceived(const xmpp::iq::LobbyMetaIq &iq)
{
    Q_EMIT lobbyMetaIqReceived(iq);
}

} // namespace xmpp
