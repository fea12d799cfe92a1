#pragma once

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

namespace xmpp::iq {

// Base of the members made of one flag, <member value="true|false"/>: the state flags,
// showing the active display and its camera, and the answers to remote control.
class BoolValueIq : public VelmoraSignalingIq
{
public:
    static const char *VALUE_ATTR_NAME;

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

protected:
    BoolValueIq(const char *memberName, QXmppIq::Type type);

    const Fields &fields() const override;
    // Member test with value required.
    static bool isBoolValueIq(const QDomElement &iq, const char *memberName);

private:
    bool m_value = false;
};

} // namespace xmpp::iq
