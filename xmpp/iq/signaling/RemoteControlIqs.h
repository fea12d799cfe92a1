/*
 * Models a remote-control exchange as five stanza classes. Both requests and the finished notice
 * are built as Set, while the two answers are built as Result and take their boolean from
 * BoolValueIq. Each class pairs its element name with a static test for incoming stanzas and
 * compares through the inherited sameAs. The finished notice is the one class here that supplies a
 * field table of its own.
 */
#pragma once

// Remote control of a shared display: the controller's requests, their answers (which
// travel as results) and the controlled side's notice that control has ended.

#include "xmpp/iq/signaling/BoolValueIq.h"

#include <QMetaType>

namespace xmpp::iq {

// The requests carry nothing but the head.
class BeginRemoteControlIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    BeginRemoteControlIq() : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set) {}

    // Names no required attributes, since the request has none of its own.
    static bool isBeginRemoteControlIq(const QDomElement &iq) { return isMemberIq(iq, ELEMENT_NAME); }
    bool operator==(const BeginRemoteControlIq &other) const { return sameAs(other); }
};

class EndRemoteControlIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    EndRemoteControlIq() : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isEndRemoteControlIq(const QDomElement &iq) { return isMemberIq(iq, ELEMENT_NAME); }
    bool operator==(const EndRemoteControlIq &other) const { return sameAs(other); }
};

class BeginRemoteControlResponseIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    // The Result type marks this as an answer; the element name tells it apart from the answer to
    // the end request, which has the same shape.
    BeginRemoteControlResponseIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Result) {}

    static bool isBeginRemoteControlResponseIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const BeginRemoteControlResponseIq &other) const { return sameAs(other); }
};

class EndRemoteControlResponseIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    EndRemoteControlResponseIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Result) {}

    static bool isEndRemoteControlResponseIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const EndRemoteControlResponseIq &other) const { return sameAs(other); }
};

class RemoteControlFinishedIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *REASON_ATTR_NAME;

    RemoteControlFinishedIq();

    // Returns a reference to the member, so a caller that keeps the reference sees later setReason
    // calls and must not outlive the object.
    const int &reason() const { return m_reason; }
    void setReason(const int &reason) { m_reason = reason; }

    static bool isRemoteControlFinishedIq(const QDomElement &iq);
    bool operator==(const RemoteControlFinishedIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    // Zero until set, so an untouched notice cannot be told from one whose reason was set to 0.
    int m_reason = 0;
};

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq);

} // namespace xmpp::iq

// The macro specialises a Qt template, so it stands outside the namespace, after the complete
// class, and takes the fully qualified name.
Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::RemoteControlFinishedIq)
