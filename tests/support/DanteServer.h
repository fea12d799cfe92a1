#pragma once

#include "tests/support/ServerProcess.h"

#include <QNetworkProxy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A private dante SOCKS5 server on 127.0.0.1 for one test: its own configuration, port
// and pid file (never the system service's). Optionally it asks for a user name and
// password; that user exists only for it (a password file of its own). Stopped on
// destruction.
class DanteServer
{
public:
    struct Options
    {
        // With a user, only that user and password are let through.
        QString user = {};
        QString password = {};
        // Names the server resolves to 127.0.0.1 (see TinyProxy::setHostNames).
        QStringList hostNames = {};
    };

    DanteServer() = default;
    ~DanteServer();

    DanteServer(const DanteServer &) = delete;
    DanteServer &operator=(const DanteServer &) = delete;

    // Starts the server and returns once it accepts connections (false on failure or
    // time-out).
    bool start();
    bool start(const Options &options, int timeoutMs = 10000);
    void stop();

    quint16 port() const { return m_port; }
    // A SOCKS5 proxy entry for Qt pointing at it (no credentials).
    QNetworkProxy proxy() const;
    // What the server has logged (one line per connection it passed or refused).
    QString output();

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    ServerProcess m_server;
};

} // namespace testsupport
