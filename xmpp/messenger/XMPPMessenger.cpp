/*
 * Carries JSON messages to and from XMPP around one shared table of session uuids and JIDs. On the
 * way out, send() picks a handler by subject, the handler fills an IQ, and the routing methods
 * turn its "to" into one or more JIDs. On the way in, the same table and the receiver's JID decide
 * whose IQs are accepted and who may change a route. A wrong entry therefore affects both where
 * messages go and who is heard. The subject table is filled at construction, but the client's
 * signals are wired later, before the login.
 */
#include "xmpp/messenger/XMPPMessenger.h"

#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/common/StanzaAddress.h"
#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QXmppUtils.h>

using corvane::SignalingDefs::kAll;
using corvane::SignalingDefs::kFromKey;
using corvane::SignalingDefs::kIdKey;
using corvane::SignalingDefs::kReceiverUID;
using corvane::SignalingDefs::kSourceKey;
using corvane::SignalingDefs::kSubjectKey;
using corvane::SignalingDefs::kToKey;
using xmpp::iq::VelmoraSignalingIq;

namespace {

// A fresh stanza id from the XMPP library's generator (every new IQ draws one).
QString nextStanzaId()
{
    return QXmppIq().id();
}

// One copy of iq per route but our own, each with its own stanza id and addressed to its
// session. The table is taken by value: a handler may change it while the copies go
// out. A route without a JID gets no copy and makes the result false.
template<typename Iq>
bool sendToEveryRoute(QHash<QString, QString> routes, const QString &ownJid, Iq *iq,
                      const std::function<bool(const Iq &)> &send, const char *signature)
{
    // The result covers the whole round: one failure makes it false, yet the remaining routes are
    // still served. With no routes, or just our own, it stays true.
    bool ok = true;
    for (auto route = routes.cbegin(); route != routes.cend(); ++route) {
        if (route.value() == ownJid)
            continue;
        if (route.value().isEmpty()) {
            qWarning() << signature << "No JID routed for" << route.key() << "- its copy is not sent";
            ok = false;
            continue;
        }
        // The same IQ object is reused, so id, uuid and JID must all be set anew before each send.
        // Afterwards it holds the values of the last copy.
        iq->setId(nextStanzaId());
        iq->setToUUID(route.key());
        iq->setTo(route.value());
        // send() stands before && on purpose: with the operands swapped, the first failure would
        // short-circuit and skip every later send. Three routes holding our own JID, an empty one
        // and a valid one give one send and the result false.
        ok = send(*iq) && ok;
    }
    return ok;
}

} // namespace

// The client is created without a parent, so the destructor has to delete it. Nothing is connected
// to it yet; that waits for makeVelmoraSignalingConnections().
XMPPMessenger::XMPPMessenger(bool receiverMode, QObject *parent)
    : MessengerInterface(parent)
    , m_receiverMode(receiverMode)
    , m_xmppClient(new xmpp::XMPPClient())
{
    // Registered so that xmppError() can also travel through queued connections.
    qRegisterMetaType<XMPPMessenger::XMPPErrorCode>();
    _addMembershipSubjects();
    _addCallSubjects();
    _addPresenterSubjects();
    _addLobbySubjects();
    _addFileSubjects();
    _addMediaSubjects();
    _addDeviceSubjects();
}

XMPPMessenger::~XMPPMessenger()
{
    qDebug() << Q_FUNC_INFO;
    if (m_xmppClient) {
        // Disconnected before the delete: the variant's part of this object is already destroyed,
        // and a signal from the client's teardown would run a reaction on it.
        disconnect(m_xmppClient, nullptr, this, nullptr);
        delete m_xmppClient;
        m_xmppClient = nullptr;
    }
}

bool XMPPMessenger::send(const QJsonValue &message)
{
    // Nothing is queued for later: a message sent while the client is still connecting is refused,
    // and the caller has to send it again.
    if (!m_xmppClient || m_xmppClient->state() != xmpp::XMPPClient::Connected)
        return false;
    // A value that is not an object becomes an empty one and so yields an empty subject, which
    // needs no test of its own.
    const QString subject = xmpp::jsonfield::text(message.toObject(), kSubjectKey);
    const auto handler = m_subjectHandlers.constFind(subject);
    if (handler == m_subjectHandlers.constEnd())
        return false;
    return (this->*handler.value())(message);
}

void XMPPMessenger::flush()
{
    if (m_xmppClient)
        m_xmppClient->flush();
}

bool XMPPMessenger::logout()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_xmppClient)
        return false;
    // The slots and the variants' reactions all have this messenger as receiver.
    disconnect(m_xmppClient, nullptr, this, nullptr);
    // Lets the next initialize() wire the signals again. They are undone before the client logs
    // out, so this messenger does not emit disconnected() for a logout it was asked for.
    m_initialized = false;
    return m_xmppClient->logout();
}

void XMPPMessenger::setReconnectEnabled(bool enabled)
{
    if (m_xmppClient)
        m_xmppClient->setReconnectEnabled(enabled);
}

bool XMPPMessenger::isInitialized() const
{
    return m_initialized;
}

bool XMPPMessenger::isConnected() const
{
    return m_xmppClient && m_xmppClient->isConnected();
}

int XMPPMessenger::xmppState() const
{
    return m_xmppClient ? int(m_xmppClient->state()) : 0;
}

xmpp::XMPPClient *XMPPMessenger::xmppClient() const
{
    return m_xmppClient;
}

bool XMPPMessenger::terminateMeeting(const QString &meetingId)
{
    return m_xmppClient && m_xmppClient->terminateMeeting(meetingId);
}

// The caller must have checked the client for null, as initialize() does. Fields are read
// leniently: a port given as the string "5222" reads as 0, and a missing text as the empty string.
bool XMPPMessenger::loginWith(const QJsonObject &params)
{
    using namespace corvane::SignalingDefs;
    namespace field = xmpp::jsonfield;
    return m_xmppClient->login(field::text(params, kXmppServerKey), field::integer(params, kXmppPortKey),
                               field::text(params, kXmppNodeKey), field::text(params, kXmppDomainKey),
                               field::text(params, kXmppResourceKey), field::text(params, kXmppPasswordKey));
}

// Call it once per wiring; initialize() sees to that with m_initialized.
void XMPPMessenger::makeVelmoraSignalingConnections()
{
    qDebug() << Q_FUNC_INFO;
    _connectMembershipSlots();
    _connectPresenterSlots();
    _connectCallSlots();
    _connectFileSlots();
    _connectLobbySlots();
    _connectMediaSlots();
    _connectDeviceSlots();
}

// Picks the stanza address from the mode and "to". Take four routes, one of them our own: for
// "all" the receiver sends three IQs, while a participant sends one, to the receiver. The head's
// to-uuid is rewritten just in the fan-out; otherwise it stays as the handler set it, which is how
// the receiver recognises an IQ for "all".
bool XMPPMessenger::sendVelmoraSignaling(const QString &to, VelmoraSignalingIq *iq, const SendFunction &send)
{
    const QString ownJid = m_xmppClient->jid();

    // The receiver sends one copy per routed participant.
    if (to == kAll && m_receiverMode)
        return sendToEveryRoute(m_jidByUuid, ownJid, iq, send, Q_FUNC_INFO);

    if (to == kAll) {
        // The receiver relays it to everybody else.
        if (m_receiverJid.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "The receiver's JID is not known yet; the message for" << to
                       << "is not sent";
            return false;
        }
        iq->setTo(m_receiverJid);
        return send(*iq);
    }

    const auto route = m_jidByUuid.constFind(to);
    if (route == m_jidByUuid.constEnd() || route.value().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "No JID routed for" << to << "- the message is not sent";
        return false;
    }
    // A message to ourselves counts as delivered without being sent, so callers do not take it for
    // a failure.
    if (route.value() == ownJid)
        return true;
    iq->setTo(route.value());
    return send(*iq);
}

bool XMPPMessenger::sendMediaSignaling(const QString &to, xmpp::iq::MediaIq *iq, const MediaSendFunction &send)
{
    const QString ownJid = m_xmppClient->jid();

    // One copy per routed participant in both modes: the receiver does not relay media
    // messages.
    if (to == kAll)
        return sendToEveryRoute(m_jidByUuid, ownJid, iq, send, Q_FUNC_INFO);

    // The uuid must be in the table even though the stanza already carries the receiver's address;
    // an unknown one is not passed to the receiver on the chance that it knows it.
    const auto route = m_jidByUuid.constFind(to);
    if (route == m_jidByUuid.constEnd()) {
        qWarning() << Q_FUNC_INFO << "No JID routed for" << to << "- the message is not sent";
        return false;
    }
    // A session without a JID of its own (or our own) is reached through the receiver.
    if (!route.value().isEmpty() && route.value() != ownJid)
        iq->setTo(route.value());
    // Catches the case where the preset address was itself empty because the receiver has not been
    // learned yet.
    if (iq->to().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "The receiver's JID is not known yet; the message for" << to << "is not sent";
        return false;
    }
    return send(*iq);
}

bool XMPPMessenger::_isKnownDestination(const QString &to, const char *signature) const
{
    // Only the key is tested. A uuid routed to an empty JID passes here and is dealt with by the
    // routing: signalling refuses it, media goes to the receiver.
    if (to == kAll || m_jidByUuid.contains(to))
        return true;
    qWarning() << signature << "XMPP client not known:" << to;
    return false;
}

// Leaves the stanza's "to" unset, since routing fills it for each destination. The source field's
// key is a parameter because not every subject need keep its source under the same name.
void XMPPMessenger::_fillHead(VelmoraSignalingIq &iq, const QJsonObject &message, const QString &sourceKey)
{
    iq.setFrom(m_xmppClient->jid());
    iq.setFromUUID(xmpp::jsonfield::text(message, kFromKey));
    iq.setToUUID(xmpp::jsonfield::text(message, kToKey));
    iq.setSourceUUID(xmpp::jsonfield::text(message, sourceKey));
}

void XMPPMessenger::_fillReceiverHead(VelmoraSignalingIq &iq, const QJsonObject &message)
{
    const QString ownJid = m_xmppClient->jid();
    iq.setTo(m_receiverJid);
    iq.setFrom(ownJid);
    iq.setFromUUID(ownJid);
    iq.setToUUID(xmpp::jsonfield::text(message, kToKey));
    iq.setSourceUUID(xmpp::jsonfield::text(message, kSourceKey));
}

bool XMPPMessenger::_isKnownSender(const QString &sender) const
{
    // Must come first: before the receiver is known its JID is empty, and a route may be empty
    // too, so an empty sender would match one of them.
    if (sender.isEmpty())
        return false;
    if (sender == m_receiverJid)
        return true;
    // The table is keyed by uuid, so the JIDs are searched one by one. The match is on the full
    // JID: the same account with another resource is a stranger until its route is learned.
    for (const QString &jid : m_jidByUuid) {
        if (jid == sender)
            return true;
    }
    return false;
}

bool XMPPMessenger::_acceptSender(const QXmppStanza &stanza, const char *signature) const
{
    if (_isKnownSender(stanza.from()))
        return true;
    qWarning() << signature << "Dropped: the sender is neither the receiver nor a routed participant:" << stanza.from();
    return false;
}

bool XMPPMessenger::_isCommandParty(const QString &jid) const
{
    if (jid.isEmpty())
        return false;
    if (jid == m_receiverJid)
        return true;
    // The service is compared by bare JID, ignoring case, so its resource does not matter, whereas
    // the receiver must match in full. An unset service JID matches nobody.
    const QString service = m_xmppClient->meetingsServiceJid();
    return !service.isEmpty() && QXmppUtils::jidToBareJid(jid).compare(service, Qt::CaseInsensitive) == 0;
}

bool XMPPMessenger::_acceptCommand(const QXmppIq &command, const char *signature) const
{
    if (_isCommandParty(command.from()))
        return true;
    qWarning() << signature << "Dropped: device commands are taken only from the receiver or the management service:"
               << command.from();
    return false;
}

bool XMPPMessenger::_sendCommandReply(QXmppIq &reply, const QJsonObject &message, const char *signature)
{
    // XMPP pairs a result with its request by stanza id, so the id comes from the message instead
    // of being drawn fresh.
    reply.setId(xmpp::iq::safeStanzaId(xmpp::jsonfield::text(message, kIdKey)));
    reply.setTo(xmpp::jsonfield::text(message, kToKey));
    reply.setFrom(xmpp::jsonfield::text(message, kFromKey));
    // The reply's address comes from the JSON message, so it is tested here, after filling and
    // before sending. The routing table plays no part.
    if (!_isCommandParty(reply.to())) {
        qWarning() << signature << "Not sent: device replies go only to the receiver or the management service:"
                   << reply.to();
        return false;
    }
    return m_xmppClient->sendPacket(reply);
}

// The checks run from general to specific, and the first that applies decides. In receiver mode,
// if a uuid is routed to one account's phone, the same account's tablet may take it over, but
// another account is refused.
bool XMPPMessenger::_mayLearnRoute(const QString &uuid, const QString &jid, const QString &sender)
{
    if (sender.isEmpty())
        return false;
    if (uuid == kReceiverUID && jid != m_receiverJid)
        return false;
    if (!m_receiverMode)
        return sender == m_receiverJid;

    if (jid != sender)
        return false;
    // A uuid routed to another account stays its own; the same account may come back
    // with another resource, and a placeholder (no JID, or ours) may be taken.
    const QString current = m_jidByUuid.value(uuid);
    // An unknown uuid also gives an empty string here, so a first registration and a placeholder
    // pass by the same test.
    return current.isEmpty() || current == m_xmppClient->jid()
           || QXmppUtils::jidToBareJid(current) == QXmppUtils::jidToBareJid(sender);
}

void XMPPMessenger::_learnRoute(const QString &uuid, const QString &jid, const QString &sender, const char *signature)
{
    if (_mayLearnRoute(uuid, jid, sender)) {
        // Replaces an earlier route. When an account returns with a new resource, its old JID
        // stops being a known sender unless another uuid still leads to it.
        m_jidByUuid.insert(uuid, jid);
        return;
    }
    qWarning() << signature << "Route refused:" << sender << "may not route" << uuid << "to" << jid;
}

void XMPPMessenger::_forgetRoute(const QString &uuid, const QString &sender, const char *signature)
{
    const auto route = m_jidByUuid.constFind(uuid);
    if (route == m_jidByUuid.constEnd())
        return;
    // The participant's way to the receiver lasts as long as the meeting.
    if (!m_receiverMode && (uuid == kReceiverUID || uuid == m_receiverJid))
        return;
    // In receiver mode the sender must be the very JID the route holds. In client mode the
    // receiver may also remove it, because it reports the departures of others.
    const bool entitled = !sender.isEmpty() && (route.value() == sender || (!m_receiverMode && sender == m_receiverJid));
    if (!entitled) {
        qWarning() << signature << "Route kept:" << sender << "may not remove the route of" << uuid;
        return;
    }
    // From here on messages for the uuid are refused, and its JID is no longer accepted as a
    // sender unless another route holds it or it is the receiver.
    m_jidByUuid.erase(route);
}

// The reverse of _fillHead(): the JSON fields take the session uuids of the head, not the JIDs of
// the stanza.
QJsonObject XMPPMessenger::_signalingJson(const QString &subject, const VelmoraSignalingIq &iq)
{
    QJsonObject json;
    json.insert(kSubjectKey, subject);
    json.insert(kFromKey, iq.fromUUID());
    json.insert(kToKey, iq.toUUID());
    json.insert(kSourceKey, iq.sourceUUID());
    return json;
}

void XMPPMessenger::_relay(const QJsonObject &message, const VelmoraSignalingIq &received, Handler handler)
{
    if (!m_receiverMode || received.toUUID() != kAll)
        return;
    QJsonObject copy = message;
    // Iterates over a copy, because a handler may remove a route while the round is under way.
    const QHash<QString, QString> routes = m_jidByUuid;
    for (auto route = routes.cbegin(); route != routes.cend(); ++route) {
        // Compared by JID, so the sender gets no copy under any of its uuids. Our own route is not
        // skipped here; sendVelmoraSignaling() ends that copy without sending.
        if (route.value() == received.from())
            continue;
        // Each copy names a single uuid in place of "all", while "from" still names the original
        // participant. The handler's result is ignored, so a failed copy does not stop the others.
        copy.insert(kToKey, route.key());
        (this->*handler)(copy);
    }
}
