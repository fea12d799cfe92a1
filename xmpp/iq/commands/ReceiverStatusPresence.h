#pragma once

// The receiver-status extension of a receiver's presence: software version tag, status,
// platform and, while in use, the number of attendants connected.

#include "xmpp/iq/common/Namespaces.h"

#include <QString>
#include <QXmppElement.h>

namespace xmpp::presence {

// The element part is what goes into the presence's extension list; the setters change
// only the fields, fillElement() copies them into the element.
class ReceiverStatusPresence : public QXmppElement
{
public:
    static constexpr const char *ELEMENT_NAME = "receiver-status";
    static inline const QString &NAMESPACE_VALUE = xmpp::iq::Namespaces::COMMANDS;
    static constexpr const char *VERSION_TAG_ATTR_NAME = "version-tag";
    static constexpr const char *STATUS_ATTR_NAME = "status";
    static constexpr const char *RECEIVER_PLATFORM_ATTR_NAME = "receiver-platform";
    static constexpr const char *ATTENDANTS_CONNECTED_ATTR_NAME = "attendants-connected";

    ReceiverStatusPresence() = default;

    QString versionTag() const { return m_versionTag; }
    void setVersionTag(const QString &versionTag) { m_versionTag = versionTag; }
    QString status() const { return m_status; }
    void setStatus(const QString &status) { m_status = status; }
    QString receiverPlatform() const { return m_receiverPlatform; }
    void setReceiverPlatform(const QString &platform) { m_receiverPlatform = platform; }
    int attendantsConnected() const { return m_attendantsConnected; }
    void setAttendantsConnected(int count) { m_attendantsConnected = count; }

    // Empty values are left out on the wire; the attendant count goes out only while
    // the status is exactly "in-use".
    void fillElement();

private:
    QString m_versionTag;
    QString m_status;
    QString m_receiverPlatform;
    int m_attendantsConnected = 0;
};

} // namespace xmpp::presence
