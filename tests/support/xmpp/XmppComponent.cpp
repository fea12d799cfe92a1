/*
 * Speaks the component side of an XMPP stream over a plain socket. connectToServer() opens the
 * stream and spins an event loop while onReadyRead() parses the incoming bytes, answers the stream
 * header with a digest and follows the nesting depth: 1 is the stream element, 2 a stanza. Each
 * stanza is rebuilt as text by StanzaWriter and passed to handleStanza(), which either notes the
 * accepted handshake or stores and announces the stanza. Sending works only between that handshake
 * and disconnectFromServer().
 */
#include "tests/support/xmpp/XmppComponent.h"

#include "tests/support/xmpp/IqText.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamWriter>
#include <QXmppStanza.h>


namespace testsupport {

// Re-writes the tokens of one top-level stanza as text, keeping every namespace
// declaration, so the text parses like the stanza on the wire.
class XmppComponent::StanzaWriter
{
public:
    explicit StanzaWriter(QString *text)
        : writer(text)
    {
    }

    void copy(const QXmlStreamReader &reader)
    {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.qualifiedName().toString());
            // Declarations are written as ordinary attributes under their original prefixes, which
            // match the qualified names copied here, so the writer has no prefixes of its own to
            // invent.
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
                const QString name = declaration.prefix().isEmpty()
                    ? QStringLiteral("xmlns")
                    : QStringLiteral("xmlns:") + declaration.prefix().toString();
                writer.writeAttribute(name, declaration.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }

    QXmlStreamWriter writer;
};

XmppComponent::XmppComponent(QObject *parent)
    : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &XmppComponent::onReadyRead);
}

XmppComponent::~XmppComponent()
{
    disconnectFromServer();
    // Still set if the stream ended in the middle of a stanza.
    delete m_writer;
}

bool XmppComponent::connectToServer(quint16 port, const QString &jid, const QString &secret, int timeoutMs)
{
    m_jid = jid;
    m_secret = secret;
    m_handshaken = false;
    m_refused = false;
    m_depth = 0;
    // The reader, depth and flags describe one stream; a new stream starts a new XML document,
    // which the reader could not take as a continuation of the old one.
    m_reader.clear();
    received.clear();

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&m_socket, &QTcpSocket::connected, &loop, [this] {
        m_socket.write(QStringLiteral("<?xml version='1.0'?><stream:stream xmlns='jabber:component:accept' "
                                      "xmlns:stream='http://etherx.jabber.org/streams' to='%1'>")
                           .arg(m_jid)
                           .toUtf8());
    });
    // Slots run in the order they were connected. The constructor connected onReadyRead() first,
    // so the flags tested here already reflect the data that has just arrived.
    connect(&m_socket, &QTcpSocket::readyRead, &loop, [&loop, this] {
        if (m_handshaken || m_refused)
            loop.quit();
    });
    connect(&m_socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&m_socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    timer.start(timeoutMs);
    loop.exec();
    disconnect(&m_socket, nullptr, &loop, nullptr);
    return m_handshaken;
}

void XmppComponent::disconnectFromServer()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write("</stream:stream>");
        m_socket.flush();
    }
    // abort() drops whatever is still unsent, hence the flush() after the closing tag.
    m_socket.abort();
    m_handshaken = false;
}

bool XmppComponent::send(const QXmppStanza &stanza)
{
    if (!stanza.from().isEmpty())
        return sendXml(stanzaToXml(stanza));
    // The sender is added on the parsed copy, as the stanza is const. The indent of -1 keeps
    // save() from adding whitespace to the content.
    QDomElement element = parseXml(stanzaToXml(stanza));
    element.setAttribute(QStringLiteral("from"), m_jid);
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return sendXml(text);
}

bool XmppComponent::sendXml(const QString &xml)
{
    if (!m_handshaken)
        return false;
    // True means the bytes were queued on the socket, not that the server has read or accepted
    // them.
    return m_socket.write(xml.toUtf8()) > 0;
}

void XmppComponent::onReadyRead()
{
    // New data lets the reader resume where it ran out, so a stanza may arrive in several pieces;
    // depth and writer are members for that reason.
    m_reader.addData(m_socket.readAll());
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::Invalid)
            break; // needs more data (or the stream is broken; the test then times out)
        if (token == QXmlStreamReader::StartElement) {
            ++m_depth;
            if (m_depth == 1) {
                const QString id = m_reader.attributes().value(QStringLiteral("id")).toString();
                // The handshake is the lower-case hex SHA-1 of the stream id followed directly by
                // the secret: id "a1" and secret "s" hash "a1s".
                const QByteArray digest =
                    QCryptographicHash::hash((id + m_secret).toUtf8(), QCryptographicHash::Sha1).toHex();
                m_socket.write("<handshake>" + digest + "</handshake>");
                continue;
            }
            if (m_depth == 2 && m_reader.namespaceUri() == QLatin1String("http://etherx.jabber.org/streams")) {
                // Stream features or a stream error (the server did not take us).
                if (m_reader.name() == QLatin1String("error"))
                    m_refused = true;
                continue;
            }
            if (m_depth == 2) {
                m_stanzaText.clear();
                delete m_writer;
                m_writer = new StanzaWriter(&m_stanzaText);
            }
        }
        // For <iq><query/></iq> the depth goes 2, 3 and back to 2. An end tag is copied before the
        // depth drops, so the one met at depth 2 completes the stanza. Whitespace between stanzas
        // is at depth 1 and is skipped.
        if (m_depth >= 2 && m_writer)
            m_writer->copy(m_reader);
        if (token == QXmlStreamReader::EndElement) {
            if (m_depth == 2 && m_writer) {
                delete m_writer;
                m_writer = nullptr;
                handleStanza(m_stanzaText);
            }
            --m_depth;
        }
    }
}

void XmppComponent::handleStanza(const QString &xml)
{
    const QDomElement element = parseXml(xml);
    // The server accepts the digest with a handshake element of its own. It sets the flag
    // connectToServer() waits for and is not recorded as a stanza.
    if (element.tagName() == QLatin1String("handshake")) {
        m_handshaken = true;
        return;
    }
    received.append(element);
    Q_EMIT stanzaReceived(element);
}

} // namespace testsupport
