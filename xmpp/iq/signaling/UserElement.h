#pragma once

// User entries of the session-signalling lists: a participant's client uid ("user"
// element), with a display name for lobby users or a position and a maximized flag for
// presentation users.

#include <QDebug>
#include <QDomElement>
#include <QMetaType>
#include <QString>

class QXmlStreamWriter;

namespace xmpp::iq {

class UserElement
{
public:
    static const char *ELEMENT_NAME;
    static const char *CLIENTUID_ATTR_NAME;

    virtual ~UserElement() = default;

    QString clientUID() const { return m_clientUID; }
    void setClientUID(const QString &clientUID) { m_clientUID = clientUID; }

    // A null element changes nothing.
    virtual void parse(const QDomElement &element);
    // With ownElement, writes a "user" element; without, writes the attributes onto the
    // element the caller has just opened.
    virtual void toXml(QXmlStreamWriter *writer, bool ownElement) const = 0;
    virtual bool operator==(const UserElement &other) const;

protected:
    UserElement() = default;
    UserElement(const UserElement &) = default;
    UserElement &operator=(const UserElement &) = default;

private:
    QString m_clientUID;
};

class LobbyUserElement : public UserElement
{
public:
    static const char *NAME_ATTR_NAME;

    LobbyUserElement() = default;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer, bool ownElement) const override;
    // Equal only to another lobby user entry with the same uid and name.
    bool operator==(const UserElement &other) const override;

private:
    QString m_name;
};

class PresentationUserElement : public UserElement
{
public:
    static const char *POSITION_ATTR_NAME;
    static const char *MAXIMIZED_ATTR_NAME;

    PresentationUserElement() = default;

    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    bool maximized() const { return m_maximized; }
    void setMaximized(bool maximized) { m_maximized = maximized; }

    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer, bool ownElement) const override;
    // Equal only to another presentation user entry with the same uid and position;
    // the maximized flag does not count.
    bool operator==(const UserElement &other) const override;

private:
    int m_position = 0;
    bool m_maximized = false;
};

QDebug operator<<(QDebug debug, const UserElement &user);
QDebug operator<<(QDebug debug, const LobbyUserElement &user);
QDebug operator<<(QDebug debug, const PresentationUserElement &user);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyUserElement)
Q_DECLARE_METATYPE(xmpp::iq::PresentationUserElement)
