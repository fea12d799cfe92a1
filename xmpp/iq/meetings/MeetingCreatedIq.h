/*
 * Declares the result stanza that carries a new meeting's expiry, ids, room address, branding and
 * lobby. On receipt, the static test decides whether a stanza fits, and QXmppIq's own parsing then
 * reaches the fields through the protected override. On sending, the constructor or setters fill
 * the fields and the other override writes them.
 */
#pragma once

#include "xmpp/iq/meetings/LobbyElement.h"
#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's answer to create-meeting (type result):
//   <meeting-created expiry-ts meeting-id meeting-unique-id muc-jid branding><lobby/></meeting-created>
class MeetingCreatedIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;          // "meeting-created"
    static const char *const EXPIRY_ATTR_NAME;      // "expiry-ts"
    static const char *const MEETINGID_ATTR_NAME;   // "meeting-id"
    static const char *const MEETING_UUID_ATTR_NAME; // "meeting-unique-id"
    static const char *const MUCJID_ATTR_NAME;      // "muc-jid"
    static const char *const BRANDING_ATTR_NAME;    // "branding"

    // With a default for each parameter this is also the default constructor, which the metatype
    // declaration at the end needs. The default expiry is evaluated at each call, so it is the
    // time of construction and only a placeholder until parsing or a setter replaces it.
    MeetingCreatedIq(const QDateTime &expiry = QDateTime::currentDateTime(), const QString &meetingId = QString(),
                     const QString &meetingUuid = QString(), const QString &mucJid = QString(),
                     const QString &branding = QString(), const int &lobbySize = 0);
    ~MeetingCreatedIq() override;

    // Needs "expiry-ts", "meeting-id" and "muc-jid".
    static bool isMeetingCreatedIq(const QDomElement &iq);

    const QDateTime &expiry() const { return m_expiry; }
    void setExpiry(const QDateTime &expiry) { m_expiry = expiry; }
    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    // May be empty on a received stanza, since the test does not ask for this attribute. The same
    // holds for branding.
    const QString &meetingUuid() const { return m_meetingUuid; }
    void setMeetingUuid(const QString &meetingUuid) { m_meetingUuid = meetingUuid; }
    const QString &mucJid() const { return m_mucJid; }
    void setMucJid(const QString &mucJid) { m_mucJid = mucJid; }
    const QString &branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const LobbyElement &lobbyElement() const { return m_lobbyElement; }
    // Carries over the size alone, into the lobby element already held.
    void setLobbyElement(const LobbyElement &lobbyElement) { m_lobbyElement.setSize(lobbyElement.size()); }

protected:
    // Called by QXmppIq while it parses a stanza; iq is the whole iq element, not the meetings
    // child.
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QDateTime m_expiry;
    QString m_meetingId;
    QString m_meetingUuid;
    QString m_mucJid;
    QString m_branding;
    LobbyElement m_lobbyElement;
};

QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq);

} // namespace xmpp::iq

// Lets the type travel in a QVariant. The macro has to stand outside the namespace and name the
// type in full.
Q_DECLARE_METATYPE(xmpp::iq::MeetingCreatedIq)
