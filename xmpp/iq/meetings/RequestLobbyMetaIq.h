#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks for the lobby metadata of a meeting (type get).
class RequestLobbyMetaIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "request-lobby-meta"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"

    explicit RequestLobbyMetaIq(const QString &meetingId = QString());
    ~RequestLobbyMetaIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isRequestLobbyMetaIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
};

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RequestLobbyMetaIq)
