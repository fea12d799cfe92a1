/*
 * Carries a target text and a success flag in a signaling message; the base class works on both
 * through the table that fields() returns.
 */
#pragma once

// Answer to a request to become the meeting's active display (presenter).

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class BecomeActiveDisplayResponseIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TARGET_ATTR_NAME;
    static const char *VALUE_ATTR_NAME;

    BecomeActiveDisplayResponseIq();

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    // Whether the request succeeded.
    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isBecomeActiveDisplayResponseIq(const QDomElement &iq);
    bool operator==(const BecomeActiveDisplayResponseIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_target;
    // False until set, so an answer sent without setValue reports failure.
    bool m_value = false;
};

QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq);

} // namespace xmpp::iq

// Stands outside the namespace, as Qt requires, and lets the answer travel in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayResponseIq)
