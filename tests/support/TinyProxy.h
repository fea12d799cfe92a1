#pragma once

#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QNetworkProxy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A private tinyproxy HTTP proxy on 127.0.0.1 for one test: its own configuration and
// port (never the system service's), optionally with Basic authentication. Stopped on
// destruction.
class TinyProxy
{
public:
    TinyProxy() = default;
    ~TinyProxy();

    TinyProxy(const TinyProxy &) = delete;
    TinyProxy &operator=(const TinyProxy &) = delete;

    // Starts the proxy and returns once it accepts connections (false on failure or
    // time-out). With a user, every request must carry that user's Basic credentials.
    bool start(const QString &user = QString(), const QString &password = QString(), int timeoutMs = kEventTimeoutMs);
    // Host names that the proxy resolves to 127.0.0.1 from its next start on. Qt never
    // sends requests for loopback addresses or "localhost" through an application
    // proxy, so a test that goes through one names its server by such a name.
    void setHostNames(const QStringList &names) { m_hostNames = names; }
    void stop();

    quint16 port() const { return m_port; }
    // An HTTP proxy entry for Qt pointing at it (no credentials).
    QNetworkProxy proxy() const;
    QString lastOutput() const { return m_server.output(); }
    // What the proxy has logged so far, also what still sits in its pipe (the
    // connections it opened for clients).
    QString output();

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QStringList m_hostNames;
    ServerProcess m_server;
};

} // namespace testsupport
