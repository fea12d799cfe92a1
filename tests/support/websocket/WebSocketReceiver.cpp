/*
 * Plays the far end of a secure WebSocket link, and of a TCP link that stays silent, inside the
 * test's own event loop. Each client that finishes its handshake is taken from the server, counted
 * and kept in a list of guarded pointers; its frames and its end are recorded first and signalled
 * afterwards. The waits poll those records while events run, and sending picks a live client from
 * the same list. Nothing arrives until listen has been called and the event loop turns.
 */
#include "tests/support/websocket/WebSocketReceiver.h"

#include "tests/support/TestPaths.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace testsupport {

namespace {

// A certificate and its key share one name: "receiver" stands for certs/receiver.pem and
// certs/receiver.key.
QString certificatePath(const QString &name, const char *suffix)
{
    return supportFile(QStringLiteral("certs/") + name + QLatin1String(suffix));
}

} // namespace

WebSocketReceiver::WebSocketReceiver(const QString &certificate, QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("test receiver"), QWebSocketServer::SecureMode)
{
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(readFile(certificatePath(certificate, ".pem"))));
    // QSslKey has to be told the algorithm, so the test keys must be RSA; another kind would load
    // as a null key.
    tls.setPrivateKey(QSslKey(readFile(certificatePath(certificate, ".key")), QSsl::Rsa));
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    // Qt's secure server writes its session tickets and then its answer to the client's
    // upgrade as two small segments; by Nagle's rule the second waits for the client's
    // delayed acknowledgement, 40 ms on Linux. A receiver answers at once, so every
    // link of this one sends without delay. The server's TLS listener is its child and
    // names each socket before the handshake (a signal of Qt's own, looked up by name:
    // without it the links only keep Nagle's rule).
    if (QTcpServer *listener = m_server.findChild<QTcpServer *>())
        connect(listener, SIGNAL(startedEncryptionHandshake(QSslSocket *)), this, SLOT(sendWithoutDelay(QSslSocket *)));
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        // The queue is emptied on each signal, so a client that is already waiting does not depend
        // on a further one.
        while (QWebSocket *client = m_server.nextPendingConnection()) {
            client->setParent(this);
            ++handshakes;
            m_clients.append(client);
            connect(client, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &frame) {
                // Stored before the signal, so a slot that looks at frames finds this one there.
                frames.append(frame);
                Q_EMIT frameReceived(frame);
            });
            connect(client, &QWebSocket::disconnected, this, [this] {
                ++disconnections;
                Q_EMIT clientDisconnected();
            });
            // The object goes once control is back in the event loop. Its entry in m_clients stays
            // and turns null, which is why every loop over the list tests the pointer.
            connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

void WebSocketReceiver::sendWithoutDelay(QSslSocket *socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

WebSocketReceiver::~WebSocketReceiver()
{
    // Links are dropped while the counters and the list still exist, since the handlers for a lost
    // link use this object.
    stop();
}

bool WebSocketReceiver::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void WebSocketReceiver::stop()
{
    m_server.close();
    abortClients();
}

bool WebSocketReceiver::waitForHandshakes(int count, int timeoutMs)
{
    // The count is a total since construction, not a number of new arrivals: after two handshakes,
    // waiting for the next one takes 3.
    return QTest::qWaitFor([&] { return handshakes >= count; }, timeoutMs);
}

bool WebSocketReceiver::waitForFrames(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return frames.size() >= count; }, timeoutMs);
}

QWebSocket *WebSocketReceiver::client() const
{
    // Clients are appended as they come, so walking backwards meets the newest first; deleted ones
    // and those already closing are passed over.
    for (int i = m_clients.size() - 1; i >= 0; --i) {
        if (m_clients.at(i) && m_clients.at(i)->state() == QAbstractSocket::ConnectedState)
            return m_clients.at(i);
    }
    return nullptr;
}

bool WebSocketReceiver::sendBinary(const QByteArray &frame)
{
    QWebSocket *socket = client();
    return socket && socket->sendBinaryMessage(frame) == frame.size();
}

bool WebSocketReceiver::sendText(const QString &frame)
{
    QWebSocket *socket = client();
    // The call returns UTF-8 bytes, which can differ from the length of the QString, so any
    // positive count passes. An empty text therefore gives false, while an empty binary frame
    // gives true.
    return socket && socket->sendTextMessage(frame) > 0;
}

void WebSocketReceiver::closeClients()
{
    for (const QPointer<QWebSocket> &client : qAsConst(m_clients)) {
        if (client)
            client->close();
    }
}

void WebSocketReceiver::abortClients()
{
    for (const QPointer<QWebSocket> &client : qAsConst(m_clients)) {
        if (client)
            client->abort();
    }
}

SilentListener::SilentListener(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // The socket stays open as a child of the listener and is neither read nor written,
            // which leaves the peer waiting.
            socket->setParent(this);
            ++accepted;
            Q_EMIT connectionAccepted();
        }
    });
}

bool SilentListener::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

QString certificateFingerprint(const QString &certificate)
{
    // The digest is taken over the certificate's binary DER form, not the PEM text, and comes out
    // as 64 hex digits.
    return QString::fromLatin1(QSslCertificate(readFile(certificatePath(certificate, ".pem")))
                                   .digest(QCryptographicHash::Sha256)
                                   .toHex());
}

} // namespace testsupport
