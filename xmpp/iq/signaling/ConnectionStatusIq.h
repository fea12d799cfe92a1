/*
 * Tells which participant (target) has which connection status. Both values are plain attributes,
 * so the class adds just a table of fields and leaves reading, writing and comparison to its base.
 */
#pragma once

// The connection status of one participant, as the receiver tells it.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class SetConnectionStatusIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TARGET_ATTR_NAME;
    static const char *CONNECTION_STATUS_ATTR_NAME;

    SetConnectionStatusIq();

    const QString &target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    // The participant's session status (-1 idle, 0 disconnected, 1 connecting, ...).
    const int &connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(const int &connectionStatus) { m_connectionStatus = connectionStatus; }

    static bool isSetConnectionStatusIq(const QDomElement &iq);
    bool operator==(const SetConnectionStatusIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_target;
    // A new object already says 1, connecting, so a sender that forgets setConnectionStatus()
    // reports that state; ConnectToMeetingIq starts at 0 instead.
    int m_connectionStatus = 1;
};

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetConnectionStatusIq)
