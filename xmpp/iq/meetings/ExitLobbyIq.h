#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Leaves a meeting's lobby (type set).
class ExitLobbyIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "exit-lobby"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"

    explicit ExitLobbyIq(const QString &meetingId = QString());
    ~ExitLobbyIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isExitLobbyIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
};

QDebug operator<<(QDebug debug, const ExitLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ExitLobbyIq)
