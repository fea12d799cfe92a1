#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

namespace xmpp::iq {

// Base of the meetings service's word that a member left a lobby, lobby-exited and
// dropped-from-lobby: <member meeting-id="..." client-jid="..." method="..."/>.
class LobbyDepartureIq : public MeetingsIq
{
public:
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"
    static const char *const METHOD_ATTR_NAME;    // "method"

    ~LobbyDepartureIq() override;

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    const QString &method() const { return m_method; }
    void setMethod(const QString &method) { m_method = method; }

protected:
    // memberName is the member's static ELEMENT_NAME.
    LobbyDepartureIq(const char *memberName, QXmppIq::Type type, const QString &meetingId, const QString &clientJid,
                     const QString &method);
    LobbyDepartureIq(const LobbyDepartureIq &) = default;
    LobbyDepartureIq &operator=(const LobbyDepartureIq &) = default;

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    const char *m_memberName;
    QString m_meetingId;
    QString m_clientJid;
    QString m_method;
};

} // namespace xmpp::iq
