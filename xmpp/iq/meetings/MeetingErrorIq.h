#pragma once

#include <QDateTime>
#include <QDebug>
#include <QDomElement>
#include <QMetaType>
#include <QString>
#include <QXmppIq.h>

namespace xmpp::iq {

// The meetings service's error answer. Not a member of the meetings family (no head
// element of ours); recognised by its own shape:
//   <iq type="error"><error code="409" type="cancel">
//     <meetings ts="ms since epoch" type="...">human-readable message</meetings>
//   </error></iq>
// It has no writer of its own: written, it is only what QXmppIq writes.
class MeetingErrorIq : public QXmppIq
{
public:
    explicit MeetingErrorIq(const QDateTime &meetingTs = QDateTime::currentDateTime());
    ~MeetingErrorIq() override;

    // "error" with "code" and "type", holding "meetings" with "ts" and "type". Neither
    // the IQ type nor any namespace is looked at.
    static bool isMeetingErrorIq(const QDomElement &iq);

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = errorCode; }
    const QString &errorType() const { return m_errorType; }
    void setErrorType(const QString &errorType) { m_errorType = errorType; }
    const QDateTime &meetingTs() const { return m_meetingTs; }
    void setMeetingTs(const QDateTime &meetingTs) { m_meetingTs = meetingTs; }
    const QString &meetingType() const { return m_meetingType; }
    void setMeetingType(const QString &meetingType) { m_meetingType = meetingType; }
    const QString &meetingMessage() const { return m_meetingMessage; }
    void setMeetingMessage(const QString &meetingMessage) { m_meetingMessage = meetingMessage; }
    // Not on the wire; only set by its setter.
    const QString &meetingNamespace() const { return m_meetingNamespace; }
    void setMeetingNamespace(const QString &meetingNamespace) { m_meetingNamespace = meetingNamespace; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;

private:
    int m_errorCode = 0;
    QString m_errorType;
    QDateTime m_meetingTs;
    QString m_meetingType;
    QString m_meetingMessage;
    QString m_meetingNamespace;
};

QDebug operator<<(QDebug debug, const MeetingErrorIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingErrorIq)
