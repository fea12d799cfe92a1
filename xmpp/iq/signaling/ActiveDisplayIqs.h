#pragma once

// The meeting's active display (the presenter): asking for it, showing it, its camera,
// and a moderator's preview of a participant's screen.

#include "xmpp/iq/signaling/BoolValueIq.h"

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
    bool operator==(const BecomeActiveDisplayIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_target;
    QString m_name;
};

// Whether the active display is to be viewed.
class ShowActiveDisplayIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    ShowActiveDisplayIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isShowActiveDisplayIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const ShowActiveDisplayIq &other) const { return sameAs(other); }
};

// Whether the active display's camera is on.
class ActiveDisplayCameraStatusIq : public BoolValueIq
{
public:
    static const char *ELEMENT_NAME;

    ActiveDisplayCameraStatusIq() : BoolValueIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isActiveDisplayCameraStatusIq(const QDomElement &iq) { return isBoolValueIq(iq, ELEMENT_NAME); }
    bool operator==(const ActiveDisplayCameraStatusIq &other) const { return sameAs(other); }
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
    bool operator==(const ModeratorPreviewScreenIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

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
