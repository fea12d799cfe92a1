#pragma once

// Single pieces of meeting state between participants and the receiver: five flags and
// the rotation of an AirPlay picture.

#include "xmpp/iq/signaling/BoolValueIq.h"

#include <QMetaType>

namespace xmpp::iq {

// True: the screen share is muted.
class MuteScreenIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    MuteScreenIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isMuteScreenIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const MuteScreenIq &other) const { return sameAs(other); }
};

// True: the microphone is muted.
class MuteMicIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    MuteMicIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isMuteMicIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const MuteMicIq &other) const { return sameAs(other); }
};

// True: the camera is on.
class CameraActivatedIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    CameraActivatedIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isCameraActivatedIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const CameraActivatedIq &other) const { return sameAs(other); }
};

// True: file sharing is enabled; false: disabled.
class EnableFileSharingIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    EnableFileSharingIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isEnableFileSharingIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const EnableFileSharingIq &other) const { return sameAs(other); }
};

// True: presentation mode is on.
class PresentationModeIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    PresentationModeIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isPresentationModeIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const PresentationModeIq &other) const { return sameAs(other); }
};

// The rotation angle of an AirPlay picture, carried unchanged (no unit or range here).
class AirplayRotateIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *ANGLE_ATTR_NAME;

    AirplayRotateIq();

    int angle() const { return m_angle; }
    void setAngle(int angle) { m_angle = angle; }

    static bool isAirplayRotateIq(const QDomElement &iq);
    bool operator==(const AirplayRotateIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    int m_angle = 0;
};

QDebug operator<<(QDebug debug, const MuteScreenIq &iq);
QDebug operator<<(QDebug debug, const MuteMicIq &iq);
QDebug operator<<(QDebug debug, const CameraActivatedIq &iq);
QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq);
QDebug operator<<(QDebug debug, const PresentationModeIq &iq);
QDebug operator<<(QDebug debug, const AirplayRotateIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MuteScreenIq)
Q_DECLARE_METATYPE(xmpp::iq::MuteMicIq)
Q_DECLARE_METATYPE(xmpp::iq::CameraActivatedIq)
Q_DECLARE_METATYPE(xmpp::iq::EnableFileSharingIq)
Q_DECLARE_METATYPE(xmpp::iq::PresentationModeIq)
Q_DECLARE_METATYPE(xmpp::iq::AirplayRotateIq)
