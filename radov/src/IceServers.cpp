/*
 * Builds the server list through one shared append step; setUser and setKey must precede the TURN
 * calls meant to carry them, as later changes reach only later entries.
 */
#include "radov/src/IceServers.h"

namespace radov {

void IceServers::setUser(const QString &user)
{
    m_user = user;
}

QString IceServers::user() const
{
    return m_user;
}

void IceServers::setKey(const QString &key)
{
    m_key = key;
}

QString IceServers::key() const
{
    return m_key;
}

void IceServers::append(const QList<QString> &urls, bool withCredentials)
{
    IceServer server;
    for (const QString &url : urls)
        server.urls.push_back(url.toStdString());
    if (withCredentials) {
        server.username = m_user.toStdString();
        server.password = m_key.toStdString();
    }
    m_servers.push_back(std::move(server));
}

void IceServers::setStuns(const QList<QString> &urls)
{
    append(urls, false);
}

void IceServers::addStun(const QString &url)
{
    // Two calls make two entries, where setStuns with both URLs makes one.
    append({url}, false);
}

void IceServers::setTurns(const QList<QString> &urls)
{
    append(urls, true);
}

void IceServers::addTurn(const QString &url)
{
    append({url}, true);
}

// Refers to the member itself: a later append may reallocate it, so keep no element references
// across one.
const std::vector<IceServer> &IceServers::servers() const
{
    return m_servers;
}

bool IceServers::isEmpty() const
{
    return m_servers.empty();
}

} // namespace radov
