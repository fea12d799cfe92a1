/*
 * Pairs each accepted client socket with a new socket to the real server and copies bytes both
 * ways through signal handlers. The handlers consult m_heldClients on each pass, so hold() takes
 * effect on links already open, while cut() ends the links and sets how many later attempts are
 * refused.
 */
#include "tests/support/TcpGate.h"

#include <QTcpSocket>

namespace testsupport {

TcpGate::TcpGate(quint16 serverPort, QObject *parent)
    : QObject(parent)
    , m_serverPort(serverPort)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &TcpGate::onNewConnection);
}

TcpGate::~TcpGate()
{
    cut();
}

bool TcpGate::listen()
{
    return m_listener.listen(QHostAddress::LocalHost);
}

void TcpGate::cut(int refuseNext)
{
    m_refuseNext = refuseNext;
    for (Link &link : m_links)
        drop(link);
    m_links.clear();
    // The set holds bare pointers, so it is emptied with the links: a later socket at the same
    // address would otherwise count as held.
    m_heldClients.clear();
}

void TcpGate::hold()
{
    for (const Link &link : qAsConst(m_links)) {
        if (link.client)
            m_heldClients.insert(link.client.data());
    }
}

void TcpGate::drop(Link &link)
{
    for (QTcpSocket *socket : {link.client.data(), link.server.data()}) {
        if (!socket)
            continue;
        socket->abort();
        // Deletion is deferred because cut() may be called from a slot of swallowed(), while this
        // very socket is still emitting readyRead.
        socket->deleteLater();
    }
}

void TcpGate::onNewConnection()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        if (m_refuseNext > 0) {
            --m_refuseNext;
            // Counted before the signal, so a receiver that asks refused() sees this attempt
            // included.
            ++m_refused;
            client->abort();
            client->deleteLater();
            Q_EMIT attemptRefused();
            continue;
        }
        // What the client sends before the server's side is up waits in the socket.
        auto *server = new QTcpSocket(this);
        // The listener owns the sockets it hands out; the gate takes this one over.
        client->setParent(this);
        m_links.append(Link{client, server});
        // What a held client sends is read and dropped.
        const auto passOn = [this, client, server] {
            const QByteArray data = client->readAll();
            if (!m_heldClients.contains(client)) {
                server->write(data);
            } else if (!data.isEmpty()) {
                Q_EMIT swallowed();
            }
        };
        connect(client, &QTcpSocket::readyRead, server, [server, passOn] {
            // Bytes that arrive earlier stay in the client's buffer, and the connected handler
            // below passes them on in one go.
            if (server->state() == QAbstractSocket::ConnectedState)
                passOn();
        });
        connect(server, &QTcpSocket::connected, client, passOn);
        connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
        // One side ending ends the other once what it sent has been passed on.
        connect(client, &QTcpSocket::disconnected, server, [server, passOn] {
            passOn();
            server->disconnectFromHost();
        });
        connect(server, &QTcpSocket::disconnected, client, [client, server] {
            client->write(server->readAll());
            client->disconnectFromHost();
        });
        connect(server, &QTcpSocket::errorOccurred, client, [client] { client->abort(); });
        server->connectToHost(QHostAddress::LocalHost, m_serverPort);
    }
}

} // namespace testsupport
