#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's notice that a member was removed from the lobby (type set).
class DroppedFromLobbyIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "dropped-from-lobby"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"
    static const char *const METHOD_ATTR_NAME;    // "method"

    DroppedFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString(), const QString &method = QString());
    ~DroppedFromLobbyIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isDroppedFromLobbyIq(const QDomElement &iq);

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

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DroppedFromLobbyIq)
