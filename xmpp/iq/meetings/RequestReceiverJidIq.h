#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks the meetings service for a meeting's receiver (type get). The api
// version is written but not read back: a received request keeps its constructor value.
class RequestReceiverJidIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;         // "request-receiver-jid"
    static const char *const MEETINGID_ATTR_NAME;  // "meeting-id"
    static const char *const APIVERSION_ATTR_NAME; // "api-version"

    RequestReceiverJidIq(const QString &meetingId = QString(), const QString &apiVersion = QStringLiteral("1.0"));
    ~RequestReceiverJidIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isRequestReceivedJidIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &apiVersion() const { return m_apiVersion; }
    void setApiVersion(const QString &apiVersion) { m_apiVersion = apiVersion; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
    QString m_apiVersion;
};

QDebug operator<<(QDebug debug, const RequestReceiverJidIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RequestReceiverJidIq)
