/*
 * Defines the request to drop a waiting participant and the two notices that a participant entered
 * or left the lobby. The notices inherit their uid and name from LobbyUserIq and add an element
 * name, a test and a comparison. The uid is what ties the messages together, because the drop
 * request carries no name.
 */
#pragma once

// Lobby moderation between participants and the receiver: dropping a waiting
// participant, and participants entering or leaving the lobby.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class DropFromLobbyRequestIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *UID_ATTR_NAME;

    DropFromLobbyRequestIq();

    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }

    static bool isDropFromLobbyRequestIq(const QDomElement &iq);
    bool operator==(const DropFromLobbyRequestIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_uid;
};

// Base of a participant entering or leaving the lobby, <member uid="..." name="..."/>.
class LobbyUserIq : public VelmoraSignalingIq
{
public:
    static const char *UID_ATTR_NAME;
    static const char *NAME_ATTR_NAME;

    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

protected:
    // Has to be given the subclass's element name, which is fixed for the object's lifetime by the
    // constructor call.
    explicit LobbyUserIq(const char *memberName);

    const Fields &fields() const override;
    // Member test with both attributes required.
    static bool isLobbyUserIq(const QDomElement &iq, const char *memberName);

private:
    QString m_uid;
    QString m_name;
};

class LobbyUserAddIq : public LobbyUserIq
{
public:
    static const char *ELEMENT_NAME;

    // Passes this class's own constant; the test below uses the same one, so what is written is
    // also what is recognized.
    LobbyUserAddIq() : LobbyUserIq(ELEMENT_NAME) {}

    static bool isLobbyUserAddIq(const QDomElement &iq) { return isLobbyUserIq(iq, ELEMENT_NAME); }
    bool operator==(const LobbyUserAddIq &other) const { return sameAs(other); }
};

class LobbyUserRemoveIq : public LobbyUserIq
{
public:
    static const char *ELEMENT_NAME;

    LobbyUserRemoveIq() : LobbyUserIq(ELEMENT_NAME) {}

    static bool isLobbyUserRemoveIq(const QDomElement &iq) { return isLobbyUserIq(iq, ELEMENT_NAME); }
    bool operator==(const LobbyUserRemoveIq &other) const { return sameAs(other); }
};

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq);
QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq);
QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq);

} // namespace xmpp::iq

// Covers the concrete messages. LobbyUserIq cannot be declared this way, having no public default
// constructor.
Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserAddIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserRemoveIq)
