/*
 * Holds a participant's identity, device, display, label and state values, and moves them to and
 * from XML attributes. A private static table ties the attributes to the data members; parse,
 * toXml and the equality test go through it, while setters store what they are given without
 * checking it. A typical path is to fill a default record by parse or by setters and then write it
 * with toXml.
 */
#pragma once

// One participant of a meeting as the session-signalling IQs carry it: written as the
// attributes of an element of its own ("velmora-client") or of the caller's element.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QDebug>
#include <QDomElement>
#include <QMetaType>
#include <QString>

namespace xmpp::iq {

// Meets what parseRecords and writeRecords of VelmoraSignalingIq ask of a record type: a default
// constructor, parse(element) and toXml(writer, ownElement). It has no virtual functions and no
// base class, so it can be copied and stored by value.
class VelmoraClientElement
{
public:
    // The element name is used only when toXml writes its own element; parse does not check the
    // name of the element it is given.
    static const char *ELEMENT_NAME;
    static const char *CLIENTJID_ATTR_NAME;
    static const char *UUID_ATTR_NAME;
    static const char *NAME_ATTR_NAME;
    static const char *WIDTH_ATTR_NAME;
    static const char *HEIGHT_ATTR_NAME;
    static const char *DEVICETYPE_ATTR_NAME;
    static const char *DEVICEOS_ATTR_NAME;
    static const char *RECEIVER_ATTR_NAME;
    static const char *ACTIVEDISPLAY_ATTR_NAME;
    static const char *SCREENLABEL_ATTR_NAME;
    static const char *CAMERALABEL_ATTR_NAME;
    static const char *AUDIOLABEL_ATTR_NAME;
    static const char *ROTATE_ATTR_NAME;
    static const char *MUTEDSCREEN_ATTR_NAME;
    static const char *MUTEDMIC_ATTR_NAME;
    static const char *TOUCHBACKCONTROL_ATTR_NAME;
    static const char *TEACHER_ATTR_NAME;
    static const char *RECONNECTALLOW_ATTR_NAME;
    static const char *CONNECTION_STATUS_ATTR_NAME;

    VelmoraClientElement() = default;

    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOS() const { return m_deviceOS; }
    void setDeviceOS(const QString &deviceOS) { m_deviceOS = deviceOS; }
    bool isReceiver() const { return m_isReceiver; }
    void setIsReceiver(bool isReceiver) { m_isReceiver = isReceiver; }
    bool isActiveDisplay() const { return m_isActiveDisplay; }
    void setIsActiveDisplay(bool isActiveDisplay) { m_isActiveDisplay = isActiveDisplay; }
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QString &screenLabel) { m_screenLabel = screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    void setCameraLabel(const QString &cameraLabel) { m_cameraLabel = cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    void setAudioLabel(const QString &audioLabel) { m_audioLabel = audioLabel; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }
    bool mutedScreen() const { return m_mutedScreen; }
    void setMutedScreen(bool mutedScreen) { m_mutedScreen = mutedScreen; }
    bool mutedMic() const { return m_mutedMic; }
    void setMutedMic(bool mutedMic) { m_mutedMic = mutedMic; }
    bool touchbackControl() const { return m_touchbackControl; }
    void setTouchbackControl(bool touchbackControl) { m_touchbackControl = touchbackControl; }
    int teacher() const { return m_teacher; }
    void setTeacher(int teacher) { m_teacher = teacher; }
    bool reconnectAllow() const { return m_reconnectAllow; }
    void setReconnectAllow(bool reconnectAllow) { m_reconnectAllow = reconnectAllow; }
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int connectionStatus) { m_connectionStatus = connectionStatus; }

    // Reads the attributes of element. A missing attribute gives empty, 0 or false, but
    // a missing label keeps its value; a null element changes nothing.
    void parse(const QDomElement &element);
    // With ownElement, writes a "velmora-client" element; without, writes the attributes
    // onto the element the caller has just opened.
    void toXml(QXmlStreamWriter *writer, bool ownElement) const;

    // Compares by the table, so a member takes part only if it has a row in fields(). Labels count
    // too: two records alike except for the audio label are unequal.
    bool operator==(const VelmoraClientElement &other) const
    {
        return Field::sameAll(fields(), *this, other);
    }

private:
    using Field = AttributeField<VelmoraClientElement>;
    using Fields = Field::Table;

    // The attributes of a record, in wire order; built once.
    static const Fields &fields();

    // The initial values below describe a record that was never parsed, and they differ in places
    // from what parse leaves for a missing attribute.
    QString m_clientJid;
    QString m_uuid;
    QString m_name;
    // Both sizes start at -1, which tells a size never set from the 0 that parsing an element
    // without the attribute gives.
    int m_width = -1;
    int m_height = -1;
    QString m_deviceType;
    QString m_deviceOS;
    bool m_isReceiver = false;
    bool m_isActiveDisplay = false;
    // The three labels survive a parse that lacks them, so reusing one record for several
    // participants can carry a label over; start from a fresh record for each.
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    int m_rotate = 0;
    bool m_mutedScreen = false;
    // The only flag that starts as true: a new record counts as muted until set otherwise, but
    // parsing an element without the attribute makes it false.
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    // Starts at 0 here, whereas SetTeacherIq starts its own teacher number at 1.
    int m_teacher = 0;
    bool m_reconnectAllow = false;
    int m_connectionStatus = 0;
};

QDebug operator<<(QDebug debug, const VelmoraClientElement &client);

} // namespace xmpp::iq

// Must stand outside the namespace with the full name, because the macro specializes a template of
// Qt's own. It lets a record be held in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::VelmoraClientElement)
