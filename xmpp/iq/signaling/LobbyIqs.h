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
    bool operator==(const DropFromLobbyRequestIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_uid;
};

class LobbyUserAddIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *UID_ATTR_NAME;
    static const char *NAME_ATTR_NAME;

    LobbyUserAddIq();

    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    static bool isLobbyUserAddIq(const QDomElement &iq);
    bool operator==(const LobbyUserAddIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_uid;
    QString m_name;
};

class LobbyUserRemoveIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *UID_ATTR_NAME;
    static const char *NAME_ATTR_NAME;

    LobbyUserRemoveIq();

    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    static bool isLobbyUserRemoveIq(const QDomElement &iq);
    bool operator==(const LobbyUserRemoveIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_uid;
    QString m_name;
};

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq);
QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq);
QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DropFromLobbyRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserAddIq)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserRemoveIq)
