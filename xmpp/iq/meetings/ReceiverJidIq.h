/*
 * Holds the contents of a receiver-jid answer between the wire and the code that uses it: five
 * strings, the announced services and the lobby. Parsing and writing are protected overrides, so
 * users of the type reach them through the base class. The setters store what they are given
 * without checking it. The getters that return references expose the object's own members, so such
 * a reference must not outlive the object and shows later changes made by a setter.
 */
#pragma once

#include "xmpp/common/ServiceDefinition.h"
#include "xmpp/iq/meetings/LobbyElement.h"
#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QList>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's answer to request-receiver-jid (type result): where the
// meeting's receiver is, the meeting's state and the LAN services it announces.
//   <receiver-jid meeting-id meeting-unique-id receiver-jid status branding>
//     <services/><lobby/></receiver-jid>
class ReceiverJidIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;           // "receiver-jid"
    static const char *const MEETINGID_ATTR_NAME;    // "meeting-id"
    static const char *const MEETING_UUID_ATTR_NAME; // "meeting-unique-id"
    static const char *const RECEIVERJID_ATTR_NAME;  // "receiver-jid"
    static const char *const STATUS_ATTR_NAME;       // "status"
    static const char *const BRANDING_ATTR_NAME;     // "branding"
    static const char *const SERVICES_ELEMENT;       // "services"
    static const char *const SERVICE_ELEMENT;        // "service"
    static const char *const SERVICE_NAME_ATTR;      // "name"
    static const char *const SERVICE_HOST_ATTR;      // "host"
    static const char *const SERVICE_PORT_ATTR;      // "port"

    // The services list starts empty.
    ReceiverJidIq(const QString &meetingId = QString(), const QString &meetingUuid = QString(),
                  const QString &receiverJid = QString(), const QString &status = QString(),
                  const QString &branding = QString(), const int &lobbySize = 0);
    ~ReceiverJidIq() override;

    // Needs "meeting-id" and "status".
    static bool isReceiverJidIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &meetingUuid() const { return m_meetingUuid; }
    void setMeetingUuid(const QString &meetingUuid) { m_meetingUuid = meetingUuid; }
    const QString &receiverJid() const { return m_receiverJid; }
    void setReceiverJid(const QString &receiverJid) { m_receiverJid = receiverJid; }
    // The service's word for the meeting's state ("ongoing", "terminated", ...).
    const QString &status() const { return m_status; }
    // Any string is accepted; the state words are not checked against a list.
    void setStatus(const QString &status) { m_status = status; }
    const QString &branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const QList<corvane::ServiceDefinition> &services() const { return m_services; }
    // Replaces the whole list, unlike parsing, which appends to it.
    void setServices(const QList<corvane::ServiceDefinition> &services) { m_services = services; }
    const LobbyElement &lobbyElement() const { return m_lobbyElement; }
    // Takes over the size alone, through setSize, instead of assigning the whole element.
    void setLobbyElement(const LobbyElement &lobbyElement) { m_lobbyElement.setSize(lobbyElement.size()); }
    // Reads the size from m_lobbyElement, so it follows both setLobbyElement and a parse without a
    // second copy to keep in step.
    int lobbySize() const { return m_lobbyElement.size(); }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_meetingUuid;
    QString m_receiverJid;
    QString m_status;
    QString m_branding;
    // Order matters to the reader of the XML: services are written and printed in list order.
    QList<corvane::ServiceDefinition> m_services;
    LobbyElement m_lobbyElement;
};

QDebug operator<<(QDebug debug, const ReceiverJidIq &iq);

} // namespace xmpp::iq

// Has to stand outside the namespace and name the type in full. The type also needs a default
// constructor, which the all-default argument list provides.
Q_DECLARE_METATYPE(xmpp::iq::ReceiverJidIq)
