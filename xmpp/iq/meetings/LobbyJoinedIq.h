#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's answer to join-lobby (type get):
//   <lobby-joined meeting-id join-ts client-jid><name>display name</name></lobby-joined>
// "name" is written only when not empty; joinTs travels as the text that arrived.
class LobbyJoinedIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "lobby-joined"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const JOINTS_ATTR_NAME;    // "join-ts"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"
    static const char *const NAME_ELEMENT_NAME;   // "name"

    LobbyJoinedIq(const QString &meetingId = QString(), const QString &joinTs = QString(), const QString &clientJid = QString(), const QString &name = QString());
    ~LobbyJoinedIq() override;

    // Needs "meeting-id", "join-ts" (presence alone counts).
    static bool isLobbyJoinedIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &joinTs() const { return m_joinTs; }
    void setJoinTs(const QString &joinTs) { m_joinTs = joinTs; }
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_joinTs;
    QString m_clientJid;
    QString m_name;
};

QDebug operator<<(QDebug debug, const LobbyJoinedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyJoinedIq)
