#pragma once

#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace testsupport {

// The stub HTTP(S) server of tests/support/https_stub.py for one test: 127.0.0.1 (or an
// address of its own), a port of its own, the test CA's server certificate (or plain HTTP). It records every request
// with its body. Routes answer chosen methods and paths with answers in turn; every other
// request gets the default answer. Stopped on destruction.
class HttpsStubServer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body = {};
        // Sent as the Content-Type header; none when empty.
        QByteArray contentType = QByteArrayLiteral("application/json");
        // Read when answering, in place of body.
        QString bodyFile = {};
        // Sent as well, in this order.
        QList<QPair<QByteArray, QByteArray>> headers = {};
        // Held until release() or until the client drops the connection.
        bool hang = false;
        // Waited before answering.
        int delayMs = 0;
        // The connection is closed after the answer.
        bool close = false;
    };

    struct Route
    {
        // Empty: every method.
        QByteArray method = {};
        // Compared with the request's path without its query, or with the whole target
        // when it holds a '?'.
        QByteArray path = {};
        // One per matching request, in order; the last one repeats.
        QList<Answer> answers = {};
        // Every target that starts with path.
        bool prefix = false;
    };

    // The fields up to redirects are the default answer.
    struct Options
    {
        int status = 200;
        QByteArray body = {};
        QByteArray contentType = QByteArrayLiteral("application/json");
        // Never answer: the connection stays open until the client drops it (or release()).
        bool hang = false;
        // Paths answered with a 302 to another path, before any route.
        QMap<QString, QString> redirects = {};
        // Tried in order; the first that matches answers.
        QList<Route> routes = {};
        // Plain HTTP instead of TLS.
        bool plainHttp = false;
        // The port to listen on; 0: one of the system's choosing.
        quint16 port = 0;
        // The loopback address to listen on; empty: 127.0.0.1.
        QString address = {};
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        // In the order and letter case in which they arrived.
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body = {};

        QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
        QList<QByteArray> headerNames() const;
        // Those of wanted that the request carries (any letter case), written as in
        // wanted, in the order in which they arrived.
        QList<QByteArray> headersAmong(const QList<QByteArray> &wanted) const;
    };

    HttpsStubServer() = default;
    ~HttpsStubServer();

    HttpsStubServer(const HttpsStubServer &) = delete;
    HttpsStubServer &operator=(const HttpsStubServer &) = delete;

    // Starts the server and returns once it listens (false on failure or time-out).
    bool start();
    bool start(const Options &options, int timeoutMs = kEventTimeoutMs);
    void stop();

    quint16 port() const { return m_port; }
    // https://<address>:<port><path> (http:// with plainHttp)
    QString url(const QString &path) const;

    // Answers every request held now (hang); returns how many, -1 when the server does
    // not confirm. Wait for the request (waitForRequests) before releasing it.
    int release(int timeoutMs = kEventTimeoutMs);
    // Replaces the routes while running; their answers start from the first again.
    bool setRoutes(const QList<Route> &routes, int timeoutMs = kEventTimeoutMs);

    // The requests recorded so far.
    QList<Request> requests();
    // Runs the event loop until at least count requests are recorded.
    bool waitForRequests(int count, int timeoutMs = kEventTimeoutMs);

    // The default TLS configuration with the test CA added.
    static QSslConfiguration trustingConfiguration();

private:
    void readLine(const QByteArray &line);
    // Sends a command line and waits for the line that confirms it.
    QByteArray command(const QByteArray &line, const QByteArray &reply, int timeoutMs);

    quint16 m_port = 0;
    QString m_address;
    bool m_plainHttp = false;
    QList<Request> m_requests;
    // The last confirmation of a command.
    QByteArray m_reply;
    ServerProcess m_server;
};

} // namespace testsupport
