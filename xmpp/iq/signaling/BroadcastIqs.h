#pragma once

// Broadcasting to displays: requests to connect and disconnect a broadcast, the notice
// that one was disconnected, and the answer to each. This client only receives them.
// Every field is read, an absent attribute giving empty text, false or 0.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the requests about one display, <member display-root="..."
// display-src="..." display-node="..."/>, and of the connect request, which adds to it.
class BcastToDisplayRequestIq : public VelmoraSignalingIq
{
public:
    static const char *DISPLAY_ROOT_ATTR_NAME;
    static const char *DISPLAY_SRC_ATTR_NAME;
    static const char *DISPLAY_NODE_ATTR_NAME;

    const QString &displayRoot() const { return m_displayRoot; }
    void setDisplayRoot(const QString &displayRoot) { m_displayRoot = displayRoot; }
    const QString &displaySrc() const { return m_displaySrc; }
    void setDisplaySrc(const QString &displaySrc) { m_displaySrc = displaySrc; }
    const QString &displayNode() const { return m_displayNode; }
    void setDisplayNode(const QString &displayNode) { m_displayNode = displayNode; }

protected:
    explicit BcastToDisplayRequestIq(const char *memberName);

    const Fields &fields() const override;

private:
    QString m_displayRoot;
    QString m_displaySrc;
    QString m_displayNode;
};

// Asks the receiver to connect a broadcast to the display at display-node.
class ConnectBcastToDisplayIq : public BcastToDisplayRequestIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *BRANDING_ATTR_NAME;
    static const char *RELEASE_FLAVOUR_ATTR_NAME;

    ConnectBcastToDisplayIq() : BcastToDisplayRequestIq(ELEMENT_NAME) {}

    const QString &branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const QString &releaseFlavour() const { return m_releaseFlavour; }
    void setReleaseFlavour(const QString &releaseFlavour) { m_releaseFlavour = releaseFlavour; }

    static bool isConnectBcastToDisplayIq(const QDomElement &iq);

protected:
    const Fields &fields() const override;

private:
    QString m_branding;
    QString m_releaseFlavour;
};

// Asks the receiver to disconnect the broadcast from a display.
class DisconnectBcastToDisplayIq : public BcastToDisplayRequestIq
{
public:
    static const char *ELEMENT_NAME;

    DisconnectBcastToDisplayIq() : BcastToDisplayRequestIq(ELEMENT_NAME) {}

    static bool isDisconnectBcastToDisplayIq(const QDomElement &iq);
};

// Tells that a display's broadcast has been disconnected, with an optional reason.
class DisconnectedBcastToDisplayIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *DISPLAY_NODE_ATTR_NAME;
    static const char *REASON_ATTR_NAME;

    DisconnectedBcastToDisplayIq();

    const QString &displayNode() const { return m_displayNode; }
    void setDisplayNode(const QString &displayNode) { m_displayNode = displayNode; }
    const QString &reason() const { return m_reason; }
    void setReason(const QString &reason) { m_reason = reason; }

    static bool isDisconnectedBcastToDisplayIq(const QDomElement &iq);

protected:
    const Fields &fields() const override;

private:
    QString m_displayNode;
    QString m_reason;
};

// Base of the answers to the three requests, <member display-node="..." ack="..."
// error-code="..."/>; they travel as results.
class BcastToDisplayResponseIq : public VelmoraSignalingIq
{
public:
    static const char *DISPLAY_NODE_ATTR_NAME;
    static const char *ACK_ATTR_NAME;
    static const char *ERROR_CODE_ATTR_NAME;

    const QString &displayNode() const { return m_displayNode; }
    void setDisplayNode(const QString &displayNode) { m_displayNode = displayNode; }
    const bool &ack() const { return m_ack; }
    void setAck(const bool &ack) { m_ack = ack; }
    const int &errorCode() const { return m_errorCode; }
    void setErrorCode(const int &errorCode) { m_errorCode = errorCode; }

protected:
    explicit BcastToDisplayResponseIq(const char *memberName);

    const Fields &fields() const override;
    // Member test with every attribute required.
    static bool isResponseIq(const QDomElement &iq, const char *memberName);

private:
    QString m_displayNode;
    bool m_ack = false;
    int m_errorCode = 0;
};

// The answer to a connect request.
class ConnectBcastToDisplayResponseIq : public BcastToDisplayResponseIq
{
public:
    static const char *ELEMENT_NAME;

    ConnectBcastToDisplayResponseIq() : BcastToDisplayResponseIq(ELEMENT_NAME) {}

    static bool isConnectBcastToDisplayResponseIq(const QDomElement &iq) { return isResponseIq(iq, ELEMENT_NAME); }
};

// The answer to a disconnect request.
class DisconnectBcastToDisplayResponseIq : public BcastToDisplayResponseIq
{
public:
    static const char *ELEMENT_NAME;

    DisconnectBcastToDisplayResponseIq() : BcastToDisplayResponseIq(ELEMENT_NAME) {}

    static bool isDisconnectBcastToDisplayResponseIq(const QDomElement &iq) { return isResponseIq(iq, ELEMENT_NAME); }
};

// The answer to a disconnected notice.
class DisconnectedBcastToDisplayResponseIq : public BcastToDisplayResponseIq
{
public:
    static const char *ELEMENT_NAME;

    DisconnectedBcastToDisplayResponseIq() : BcastToDisplayResponseIq(ELEMENT_NAME) {}

    static bool isDisconnectedBcastToDisplayResponseIq(const QDomElement &iq) { return isResponseIq(iq, ELEMENT_NAME); }
};

QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq);
QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq);
QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ConnectBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectBcastToDisplayResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectBcastToDisplayResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectedBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectedBcastToDisplayResponseIq)
