#pragma once

#include "tests/support/Waits.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QWebSocketServer>

class QSslSocket;
class QWebSocket;

namespace testsupport {

// A room receiver for tests: a secure WebSocket server presenting one of the test
// certificates of tests/support/certs ("receiver", "receiver-other" or the CA-signed
// "server"). It records every binary frame its clients send and can send frames, close
// its clients' links or drop them.
class WebSocketReceiver : public QObject
{
    Q_OBJECT

public:
    explicit WebSocketReceiver(const QString &certificate = QStringLiteral("receiver"), QObject *parent = nullptr);
    ~WebSocketReceiver() override;

    // Port 0 picks a free one.
    bool listen(const QHostAddress &address, quint16 port = 0);
    // Stops listening and drops every client.
    void stop();
    quint16 port() const { return m_server.serverPort(); }

    // Binary frames received, in order, from every client.
    QList<QByteArray> frames;
    // WebSocket handshakes completed so far, and client links ended since.
    int handshakes = 0;
    int disconnections = 0;

    bool waitForHandshakes(int count, int timeoutMs = kEventTimeoutMs);
    bool waitForFrames(int count, int timeoutMs = kEventTimeoutMs);
    // The newest client still connected, if any.
    QWebSocket *client() const;
    bool sendBinary(const QByteArray &frame);
    bool sendText(const QString &frame);
    // Closes every client's link with the closing handshake.
    void closeClients();
    // Drops every client's link without a word.
    void abortClients();

Q_SIGNALS:
    void frameReceived(const QByteArray &frame);
    void clientDisconnected();

private Q_SLOTS:
    void sendWithoutDelay(QSslSocket *socket);

private:
    QWebSocketServer m_server;
    QList<QPointer<QWebSocket>> m_clients;
};

// A TCP listener that accepts and then never answers: an announced service that is
// there but silent, or a receiver that hangs in the TLS handshake.
class SilentListener : public QObject
{
    Q_OBJECT

public:
    explicit SilentListener(QObject *parent = nullptr);
    bool listen(const QHostAddress &address, quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    int accepted = 0;

Q_SIGNALS:
    void connectionAccepted();

private:
    QTcpServer m_server;
};

// The SHA-256 fingerprint (lower-case hex) of a test certificate by name.
QString certificateFingerprint(const QString &certificate);

} // namespace testsupport
