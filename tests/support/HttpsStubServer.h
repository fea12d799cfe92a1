#pragma once

#include "tests/support/ServerProcess.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace testsupport {

// The stub HTTPS server of tests/support/https_stub.py for one test: 127.0.0.1, a port
// of its own, the test CA's server certificate. It records every request and gives
// each the same answer. Stopped on destruction.
class HttpsStubServer
{
public:
    struct Options
    {
        int status = 200;
        QByteArray body = {};
        QByteArray contentType = QByteArrayLiteral("application/json");
        // Never answer: the connection stays open until the client drops it.
        bool hang = false;
        // Paths answered with a 302 to another path.
        QMap<QString, QString> redirects = {};
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        // In the order and letter case in which they arrived.
        QList<QPair<QByteArray, QByteArray>> headers;

        QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
        QList<QByteArray> headerNames() const;
    };

    HttpsStubServer() = default;
    ~HttpsStubServer();

    HttpsStubServer(const HttpsStubServer &) = delete;
    HttpsStubServer &operator=(const HttpsStubServer &) = delete;

    // Starts the server and returns once it listens (false on failure or time-out).
    bool start();
    bool start(const Options &options, int timeoutMs = 10000);
    void stop();

    quint16 port() const { return m_port; }
    // https://127.0.0.1:<port><path>
    QString url(const QString &path) const;

    // The requests recorded so far.
    QList<Request> requests();
    // Runs the event loop until at least count requests are recorded.
    bool waitForRequests(int count, int timeoutMs = 10000);

    // The default TLS configuration with the test CA added.
    static QSslConfiguration trustingConfiguration();

private:
    void readLine(const QByteArray &line);

    quint16 m_port = 0;
    QList<Request> m_requests;
    ServerProcess m_server;
};

} // namespace testsupport
