/*
 * Carries the meeting id and method of a rejected-from-lobby notice, with plain accessors for
 * users and protected overrides through which the base class reads and writes them.
 */
#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's notice that a member was refused (type get).
class RejectedFromLobbyIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "rejected-from-lobby"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"
    static const char *const METHOD_ATTR_NAME;    // "method"

    // Both arguments have defaults because the metatype declaration below needs a type that can be
    // built without arguments.
    RejectedFromLobbyIq(const QString &meetingId = QString(), const QString &method = QString());
    ~RejectedFromLobbyIq() override;

    // Needs "meeting-id", "method" (presence alone counts).
    static bool isRejectedFromLobbyIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QString &method() const { return m_method; }
    void setMethod(const QString &method) { m_method = method; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    // Filled by parseElementFromChild through its address, so a parse overwrites the constructor's
    // value in place.
    QString m_meetingId;
    QString m_method;
};

QDebug operator<<(QDebug debug, const RejectedFromLobbyIq &iq);

} // namespace xmpp::iq

// Lets the notice be stored in a QVariant and, once registered, be carried by queued signals.
Q_DECLARE_METATYPE(xmpp::iq::RejectedFromLobbyIq)
