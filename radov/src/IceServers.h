#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <string>
#include <vector>

namespace radov {

// One ICE server entry with the members of the WebRTC library's entry that a set
// fills (texts in UTF-8); every other member keeps the library's default when the peer
// connection builds its configuration.
struct IceServer
{
    std::vector<std::string> urls;
    std::string username;
    std::string password;
};

// The STUN and TURN servers of a peer connection, in the order added. Entries are never
// changed once added: the user and key are copied into a TURN entry when it is built.
// A value type.
class IceServers
{
public:
    void setUser(const QString &user);
    QString user() const;
    void setKey(const QString &key);
    QString key() const;

    // Each call appends ONE entry holding every given URL (also for an empty list), with
    // no credentials for STUN and the current user and key for TURN.
    void setStuns(const QList<QString> &urls);
    void addStun(const QString &url);
    void setTurns(const QList<QString> &urls);
    void addTurn(const QString &url);

    const std::vector<IceServer> &servers() const;
    // True without entries, whatever the user and key.
    bool isEmpty() const;

private:
    void append(const QList<QString> &urls, bool withCredentials);

    std::vector<IceServer> m_servers;
    QString m_user;
    QString m_key;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::IceServers)
