#pragma once

#include "tests/support/Waits.h"

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QXmlStreamReader>

class QXmppStanza;

namespace testsupport {

// A scripted server component (XEP-0114) for tests: it connects to the component port
// of a ProsodyServer, authenticates with the shared secret and then owns its domain
// JID ("meetings.velmora.example"). Tests read what arrives through stanzaReceived()
// or received, and answer with send().
class XmppComponent : public QObject
{
    Q_OBJECT

public:
    explicit XmppComponent(QObject *parent = nullptr);
    ~XmppComponent() override;

    // Connects and waits for the handshake to be accepted (false on refusal or time-out).
    bool connectToServer(quint16 port, const QString &jid, const QString &secret, int timeoutMs = kEventTimeoutMs);
    void disconnectFromServer();
    bool isConnected() const { return m_handshaken; }
    QString jid() const { return m_jid; }

    // Writes the stanza; an empty "from" becomes the component's JID.
    bool send(const QXmppStanza &stanza);
    // Writes raw XML as it stands.
    bool sendXml(const QString &xml);

    // Every stanza received since the handshake, in order.
    QList<QDomElement> received;

Q_SIGNALS:
    void stanzaReceived(const QDomElement &stanza);

private:
    void onReadyRead();
    void handleStanza(const QString &xml);

    QTcpSocket m_socket;
    QXmlStreamReader m_reader;
    QString m_jid;
    QString m_secret;
    bool m_handshaken = false;
    bool m_refused = false;
    int m_depth = 0;
    QString m_stanzaText;
    class StanzaWriter;
    StanzaWriter *m_writer = nullptr;
};

} // namespace testsupport
