#pragma once

// Teacher role: who is teacher (with the lobby users concerned), and the signed-in
// teacher's token for the receiver.

#include "xmpp/iq/signaling/UserElement.h"
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QList>
#include <QMetaType>

namespace xmpp::iq {

class SetTeacherIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TARGET_ATTR_NAME;
    static const char *TEACHER_ATTR_NAME;
    static const char *USERS_ATTR_NAME; // name of the child element holding the users

    SetTeacherIq();

    const QString &target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    const int &teacher() const { return m_teacher; }
    void setTeacher(const int &teacher) { m_teacher = teacher; }
    QList<LobbyUserElement> users() const { return m_users; }
    void setUsers(const QList<LobbyUserElement> &users) { m_users = users; }
    void addUser(LobbyUserElement user) { m_users.append(user); }
    void clearUsers() { m_users.clear(); }

    static bool isSetTeacherIq(const QDomElement &iq);
    bool operator==(const SetTeacherIq &other) const { return sameAs(other) && m_users == other.m_users; }

protected:
    // Users read are appended to those already held.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    const Fields &fields() const override;

private:
    QString m_target;
    int m_teacher = 1;
    QList<LobbyUserElement> m_users;
};

class TeacherInfoIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TOKEN_ATTR_NAME;

    TeacherInfoIq();

    QString token() const { return m_token; }
    void setToken(const QString &token) { m_token = token; }

    static bool isTeacherInfoIq(const QDomElement &iq);
    bool operator==(const TeacherInfoIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_token;
};

QDebug operator<<(QDebug debug, const SetTeacherIq &iq);
// Never prints the token itself, only whether there is one.
QDebug operator<<(QDebug debug, const TeacherInfoIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetTeacherIq)
Q_DECLARE_METATYPE(xmpp::iq::TeacherInfoIq)
