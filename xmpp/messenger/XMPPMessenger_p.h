#pragma once

// Shared steps of the subject groups' handlers and slots.

#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/common/StanzaAddress.h"
#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

namespace xmpp::messenger {

// The fill of a routed handler whose IQ carries nothing beyond its head.
inline constexpr auto headOnly = [](auto &, const QJsonObject &) {};

// The answer to a received IQ: a default IQ of its class, same id, to and from swapped,
// type result.
template<typename Iq>
Iq resultOf(const Iq &received)
{
    Iq result;
    result.setId(xmpp::iq::safeStanzaId(received.id()));
    result.setTo(received.from());
    result.setFrom(received.to());
    result.setType(QXmppIq::Result);
    return result;
}

} // namespace xmpp::messenger

template<typename Iq>
bool XMPPMessenger::_routeSignaling(const QString &to, Iq &iq, bool (xmpp::XMPPClient::*method)(const Iq &))
{
    return sendVelmoraSignaling(to, &iq, [this, method](const xmpp::iq::VelmoraSignalingIq &out) {
        return (m_xmppClient->*method)(static_cast<const Iq &>(out));
    });
}

template<typename Iq>
bool XMPPMessenger::_routeMedia(Iq &iq, bool (xmpp::XMPPClient::*method)(const Iq &))
{
    iq.setFrom(m_xmppClient->jid());
    iq.setTo(m_receiverJid);
    return sendMediaSignaling(iq.toUUID(), &iq, [this, method](const xmpp::iq::MediaIq &out) {
        return (m_xmppClient->*method)(static_cast<const Iq &>(out));
    });
}

template<typename Iq, typename Fill>
bool XMPPMessenger::_sendRouted(const QJsonValue &message, const char *signature, const QString &sourceKey,
                                bool (xmpp::XMPPClient::*method)(const Iq &), Fill fill)
{
    const QJsonObject msg = message.toObject();
    const QString to = xmpp::jsonfield::text(msg, corvane::SignalingDefs::kToKey);
    if (!_isKnownDestination(to, signature))
        return false;
    Iq iq;
    _fillHead(iq, msg, sourceKey);
    fill(iq, msg);
    return _routeSignaling(to, iq, method);
}

template<typename Iq>
void XMPPMessenger::_acknowledge(const Iq &received, bool (xmpp::XMPPClient::*method)(const Iq &))
{
    // A lost acknowledgement is not reported: the request is handled all the same.
    (m_xmppClient->*method)(xmpp::messenger::resultOf(received));
}

template<typename Iq>
bool XMPPMessenger::_acceptAndAcknowledge(const Iq &received, const char *signature,
                                          bool (xmpp::XMPPClient::*method)(const Iq &))
{
    if (!_acceptSender(received, signature))
        return false;
    _acknowledge(received, method);
    return true;
}
