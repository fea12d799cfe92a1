#pragma once

// Single pieces of meeting state between participants and the receiver: five flags and
// the rotation of an AirPlay picture.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// True: the screen share is muted.
class MuteScreenIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    MuteScreenIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isMuteScreenIq(const QDomElement &iq);
    bool operator==(const MuteScreenIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// True: the microphone is muted.
class MuteMicIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    MuteMicIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isMuteMicIq(const QDomElement &iq);
    bool operator==(const MuteMicIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// True: the camera is on.
class CameraActivatedIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    CameraActivatedIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isCameraActivatedIq(const QDomElement &iq);
    bool operator==(const CameraActivatedIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// True: file sharing is enabled; false: disabled.
class EnableFileSharingIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    EnableFileSharingIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isEnableFileSharingIq(const QDomElement &iq);
    bool operator==(const EnableFileSharingIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// True: presentation mode is on.
class PresentationModeIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    PresentationModeIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isPresentationModeIq(const QDomElement &iq);
    bool operator==(const PresentationModeIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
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
    bool operator==(const AirplayRotateIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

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
