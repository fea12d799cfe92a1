#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Removes one member, named by its client JID, from a meeting's lobby (type set).
class DropFromLobbyIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "drop-from-lobby"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"

    DropFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString());
    ~DropFromLobbyIq() override;

    // Needs "meeting-id", "client-jid" (presence alone counts).
    static bool isDropFromLobbyIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_clientJid;
};

QDebug operator<<(QDebug debug, const DropFromLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyIq)
