#pragma once

// One step of a call's WebRTC negotiation: a session description or an ICE candidate,
// carried as the character data of the member element.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class WebrtcNegotiationIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TYPE_ATTR_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *SDPMID_ATTR_NAME;
    static const char *SDPMLINEINDEX_ATTR_NAME;

    WebrtcNegotiationIq();

    QString signalingType() const { return m_signalingType; }
    void setSignalingType(const QString &signalingType) { m_signalingType = signalingType; }
    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString sdpMid() const { return m_sdpMid; }
    void setSdpMid(const QString &sdpMid) { m_sdpMid = sdpMid; }
    // -1 until set (a description rather than a candidate).
    int sdpMLineIndex() const { return m_sdpMLineIndex; }
    void setSdpMLineIndex(int sdpMLineIndex) { m_sdpMLineIndex = sdpMLineIndex; }
    QString body() const { return m_body; }
    void setBody(const QString &body) { m_body = body; }

    static bool isWebrtcNegotiationIq(const QDomElement &iq);
    bool operator==(const WebrtcNegotiationIq &other) const { return sameAs(other) && m_body == other.m_body; }

protected:
    // The media id and the m-line index are read only when present; otherwise they keep
    // their values. The body is the member's whole text, CDATA and plain text alike.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    const Fields &fields() const override;

private:
    QString m_signalingType;
    QString m_callId;
    QString m_sdpMid;
    int m_sdpMLineIndex = -1;
    QString m_body;
};

QDebug operator<<(QDebug debug, const WebrtcNegotiationIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::WebrtcNegotiationIq)
