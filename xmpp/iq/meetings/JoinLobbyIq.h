#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks to wait in a meeting's lobby (type set):
//   <join-lobby meeting-id branding><name>display name</name></join-lobby>
// The "name" child is always written and needed on receipt.
class JoinLobbyIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "join-lobby"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const BRANDING_ATTR_NAME;  // "branding"
    static const char *const NAME_ELEMENT;        // "name"

    JoinLobbyIq(const QString &meetingId = QString(), const QString &branding = QString(), const QString &name = QString());
    ~JoinLobbyIq() override;

    // Needs "meeting-id", "branding" and a "name" child (presence alone counts).
    static bool isJoinLobbyIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_branding;
    QString m_name;
};

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::JoinLobbyIq)
