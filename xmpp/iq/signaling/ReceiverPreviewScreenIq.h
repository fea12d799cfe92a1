/*
 * Declares a Set stanza that carries one string and describes it to the base class through
 * fields().
 */
#pragma once

// The receiver's answer about previewing a screen; its action is passed on verbatim.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class ReceiverPreviewScreenIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *ACTION_ATTR_NAME;

    ReceiverPreviewScreenIq();

    // Refers into this object: copy the string if it must outlive the object or a later setAction.
    const QString &action() const { return m_action; }
    void setAction(const QString &action) { m_action = action; }

    static bool isReceiverPreviewScreenIq(const QDomElement &iq);
    bool operator==(const ReceiverPreviewScreenIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_action;
};

QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ReceiverPreviewScreenIq)
