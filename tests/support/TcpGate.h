#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>

class QTcpSocket;

namespace testsupport {

// A relay on 127.0.0.1 in front of a server's port, through which a client reaches the
// server. The test decides when the server is "gone": cut() drops every link through
// the gate as a lost server would, and the gate then turns away as many connection
// attempts as the test asked for before it lets the next ones through again. The
// server behind it keeps running, so when it is back depends on no process start.
class TcpGate : public QObject
{
    Q_OBJECT

public:
    explicit TcpGate(quint16 serverPort, QObject *parent = nullptr);
    ~TcpGate() override;

    // Listens on a free port of 127.0.0.1.
    bool listen();
    quint16 port() const { return m_listener.serverPort(); }

    // Drops every link (reset, no goodbye) and turns the next refuseNext connection
    // attempts away the same way, as soon as each is made.
    void cut(int refuseNext = 0);

    // What the clients of the links open now send from here on goes no further, as if
    // lost on the way: the links stay up, and their server sides see them end when the
    // clients end them. Links opened later are not held.
    void hold();

    // Connection attempts turned away so far.
    int refused() const { return m_refused; }

Q_SIGNALS:
    void attemptRefused();
    // A held link's client sent something that went no further.
    void swallowed();

private:
    struct Link
    {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
    };

    void onNewConnection();
    void drop(Link &link);

    QTcpServer m_listener;
    quint16 m_serverPort;
    QList<Link> m_links;
    // The clients of held links; each socket lives until cut(), which empties this.
    QSet<const QTcpSocket *> m_heldClients;
    int m_refuseNext = 0;
    int m_refused = 0;
};

} // namespace testsupport
