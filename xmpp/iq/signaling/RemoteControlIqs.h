#pragma once

// Remote control of a shared display: the controller's requests, their answers (which
// travel as results) and the controlled side's notice that control has ended.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class BeginRemoteControlIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    BeginRemoteControlIq();

    static bool isBeginRemoteControlIq(const QDomElement &iq);
    bool operator==(const BeginRemoteControlIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class EndRemoteControlIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    EndRemoteControlIq();

    static bool isEndRemoteControlIq(const QDomElement &iq);
    bool operator==(const EndRemoteControlIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class BeginRemoteControlResponseIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    BeginRemoteControlResponseIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isBeginRemoteControlResponseIq(const QDomElement &iq);
    bool operator==(const BeginRemoteControlResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

class EndRemoteControlResponseIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    EndRemoteControlResponseIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isEndRemoteControlResponseIq(const QDomElement &iq);
    bool operator==(const EndRemoteControlResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

class RemoteControlFinishedIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *REASON_ATTR_NAME;

    RemoteControlFinishedIq();

    const int &reason() const { return m_reason; }
    void setReason(const int &reason) { m_reason = reason; }

    static bool isRemoteControlFinishedIq(const QDomElement &iq);
    bool operator==(const RemoteControlFinishedIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    int m_reason = 0;
};

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::RemoteControlFinishedIq)
