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
}

void TcpGate::drop(Link &link)
{
    for (QTcpSocket *socket : {link.client.data(), link.server.data()}) {
        if (!socket)
            continue;
        socket->abort();
        socket->deleteLater();
    }
}

void TcpGate::onNewConnection()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        if (m_refuseNext > 0) {
            --m_refuseNext;
            ++m_refused;
            client->abort();
            client->deleteLater();
            Q_EMIT attemptRefused();
            continue;
        }
        // What the client sends before the server's side is up waits in the socket.
        auto *server = new QTcpSocket(this);
        client->setParent(this);
        m_links.append(Link{client, server});
        connect(client, &QTcpSocket::readyRead, server, [client, server] {
            if (server->state() == QAbstractSocket::ConnectedState)
                server->write(client->readAll());
        });
        connect(server, &QTcpSocket::connected, client, [client, server] { server->write(client->readAll()); });
        connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
        // One side ending ends the other once what it sent has been passed on.
        connect(client, &QTcpSocket::disconnected, server, [client, server] {
            server->write(client->readAll());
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
