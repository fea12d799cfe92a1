/*
 * Holds the messages that follow a participant through a meeting: the notice of its arrival, its
 * screen size and its departure. Each class can test a raw stanza with its static function before
 * an object exists, and after parsing the values are read through the getters. The first two
 * describe their attributes in fields(), while the departure has none and uses the base class as
 * it is.
 */
#pragma once

// A participant's arrival in a meeting, its screen size, and its leaving.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Describes a participant that has connected; holds its own copy of the values rather
// than a participant record.
class ConnectToVelmoraNotificationIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CLIENTJID_ATTR_NAME;
    static const char *UUID_ATTR_NAME;
    static const char *NAME_ATTR_NAME;
    static const char *DEVICETYPE_ATTR_NAME;
    static const char *DEVICEOS_ATTR_NAME;
    static const char *SCREENLABEL_ATTR_NAME;
    static const char *CAMERALABEL_ATTR_NAME;
    static const char *AUDIOLABEL_ATTR_NAME;
    static const char *ROTATE_ATTR_NAME;

    // Leaves the strings null and the rotation 0, so the sender has to set the five values that
    // isConnectToVelmoraNotificationIq() requires before sending.
    ConnectToVelmoraNotificationIq();

    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOS() const { return m_deviceOS; }
    void setDeviceOS(const QString &deviceOS) { m_deviceOS = deviceOS; }
    // May be null after parsing, since the labels are optional on the wire. Callers have to allow
    // for a participant without a screen, camera or audio label.
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QString &screenLabel) { m_screenLabel = screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    void setCameraLabel(const QString &cameraLabel) { m_cameraLabel = cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    void setAudioLabel(const QString &audioLabel) { m_audioLabel = audioLabel; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }

    static bool isConnectToVelmoraNotificationIq(const QDomElement &iq);
    // Compares this message's own type only; the label values take part through the same table
    // that reads them.
    bool operator==(const ConnectToVelmoraNotificationIq &other) const { return sameAs(other); }

protected:
    // A label missing on the wire keeps its value.
    const Fields &fields() const override;

private:
    QString m_clientJid;
    QString m_uuid;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOS;
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    int m_rotate = 0;
};

class SetScreenSizeIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *WIDTH_ATTR_NAME;
    static const char *HEIGHT_ATTR_NAME;

    SetScreenSizeIq();

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    static bool isSetScreenSizeIq(const QDomElement &iq);
    bool operator==(const SetScreenSizeIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    // Both start at -1, which is no possible size, so an object that was never given one can be
    // told from a size of 0.
    int m_width = -1;
    int m_height = -1;
};

// The sender leaves the meeting; carries nothing beyond the head.
class DisconnectFromMeetingIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    DisconnectFromMeetingIq() : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set) {}

    // No attribute list is passed, so the element name decides alone.
    static bool isDisconnectFromMeetingIq(const QDomElement &iq) { return isMemberIq(iq, ELEMENT_NAME); }
    bool operator==(const DisconnectFromMeetingIq &other) const { return sameAs(other); }
};

QDebug operator<<(QDebug debug, const ConnectToVelmoraNotificationIq &iq);
QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq);
QDebug operator<<(QDebug debug, const DisconnectFromMeetingIq &iq);

} // namespace xmpp::iq

// These stay outside the namespace, where the macro has to be used. They need the public default
// constructors above and allow the messages to be kept in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::ConnectToVelmoraNotificationIq)
Q_DECLARE_METATYPE(xmpp::iq::SetScreenSizeIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectFromMeetingIq)
