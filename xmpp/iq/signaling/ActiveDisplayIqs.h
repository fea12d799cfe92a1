#pragma once

// The meeting's active display (the presenter): asking for it, showing it, its camera,
// and a moderator's preview of a participant's screen.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Asks that the participant whose session uid is target become the active display;
// without a target it announces a change that does not activate anyone.
class BecomeActiveDisplayIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TARGET_ATTR_NAME;
    static const char *NAME_ATTR_NAME;

    BecomeActiveDisplayIq();

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    static bool isBecomeActiveDisplayIq(const QDomElement &iq);
    bool operator==(const BecomeActiveDisplayIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_target;
    QString m_name;
};

// Whether the active display is to be viewed.
class ShowActiveDisplayIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    ShowActiveDisplayIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isShowActiveDisplayIq(const QDomElement &iq);
    bool operator==(const ShowActiveDisplayIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// Whether the active display's camera is on.
class ActiveDisplayCameraStatusIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *VALUE_ATTR_NAME;

    ActiveDisplayCameraStatusIq();

    bool value() const { return m_value; }
    void setValue(const bool &value) { m_value = value; }

    static bool isActiveDisplayCameraStatusIq(const QDomElement &iq);
    bool operator==(const ActiveDisplayCameraStatusIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_value = false;
};

// A moderator's preview request about one participant's screen; travels as a request
// (set) and as its reply (result, under the request's stanza id).
class ModeratorPreviewScreenIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *ACTION_ATTR_NAME;
    static const char *TRACK_UUID_ATTR_NAME;
    static const char *CLIENT_UID_ATTR_NAME;

    explicit ModeratorPreviewScreenIq(const QString &action = QString(), const QString &trackUuid = QString(),
                             const QString &clientUid = QString());

    const QString &action() const { return m_action; }
    void setAction(const QString &action) { m_action = action; }
    const QString &trackUuid() const { return m_trackUuid; }
    void setTrackUuid(const QString &trackUuid) { m_trackUuid = trackUuid; }
    const QString &clientUid() const { return m_clientUid; }
    void setClientUid(const QString &clientUid) { m_clientUid = clientUid; }

    static bool isModeratorPreviewScreenIq(const QDomElement &iq);
    bool operator==(const ModeratorPreviewScreenIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_action;
    QString m_trackUuid;
    QString m_clientUid;
};

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq);
QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq);
QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq);
QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ShowActiveDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ActiveDisplayCameraStatusIq)
Q_DECLARE_METATYPE(xmpp::iq::ModeratorPreviewScreenIq)
