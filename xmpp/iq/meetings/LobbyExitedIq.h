#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's answer to exit-lobby (type get).
class LobbyExitedIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "lobby-exited"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"
    static const char *const METHOD_ATTR_NAME;    // "method"

    LobbyExitedIq(const QString &meetingId = QString(), const QString &clientJid = QString(), const QString &method = QString());
    ~LobbyExitedIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isLobbyExitedIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    const QString &method() const { return m_method; }
    void setMethod(const QString &method) { m_method = method; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_clientJid;
    QString m_method;
};

QDebug operator<<(QDebug debug, const LobbyExitedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyExitedIq)
