#pragma once

// Shared steps of the subject groups' handlers and slots.

#include "xmpp/client/XMPPClient.h"
#include "xmpp/messenger/XMPPMessenger.h"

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

template<typename Iq>
void XMPPMessenger::_acknowledge(const Iq &received, bool (xmpp::XMPPClient::*method)(const Iq &))
{
    Iq ack;
    ack.setId(received.id());
    ack.setTo(received.from());
    ack.setFrom(received.to());
    ack.setType(QXmppIq::Result);
    // A lost acknowledgement is not reported: the request is handled all the same.
    (m_xmppClient->*method)(ack);
}
