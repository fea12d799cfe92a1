/*
 * Wraps a single VelmoraClientElement in a signaling IQ, leaving the record's format to that
 * class.
 */
#pragma once

// A participant record, written as the attributes of the "client-info" element itself.

#include "xmpp/iq/signaling/VelmoraClientElement.h"
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class ClientInfoIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    ClientInfoIq();

    // The reference is valid only as long as this IQ lives; copy the record to keep it longer.
    const VelmoraClientElement &client() const { return m_client; }
    void setClient(const VelmoraClientElement &client) { m_client = client; }

    static bool isClientInfoIq(const QDomElement &iq);
    // The record is not part of a fields() table here, so it is compared separately.
    bool operator==(const ClientInfoIq &other) const { return sameAs(other) && m_client == other.m_client; }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    VelmoraClientElement m_client;
};

QDebug operator<<(QDebug debug, const ClientInfoIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ClientInfoIq)
