#pragma once

#include "tests/xmpp/XmppTestFixture.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/messenger/XMPPClientMessenger.h"
#include "xmpp/messenger/XMPPReceiverMessenger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppLogger.h>
#include <QtTest>

#include <memory>

namespace mfixture {

using namespace corvane::SignalingDefs;
using fixture::IqTap;
using fixture::loginParams;

inline const QString kMeetingId = QStringLiteral("4711000042");

inline QJsonObject parseObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Sets the value at a dotted path ("body.node.width"), making the objects on the way;
// an undefined value removes the key.
inline void setPath(QJsonObject &object, const QString &path, const QJsonValue &value)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        if (value.isUndefined())
            object.remove(path);
        else
            object.insert(path, value);
        return;
    }
    const QString head = path.left(dot);
    QJsonObject child = object.value(head).toObject();
    setPath(child, path.mid(dot + 1), value);
    object.insert(head, child);
}

// Logs messenger in (the test CA trusted); true once its XMPP client is connected. A
// port other than 0 is where it dials instead of the server's own (a relay).
inline bool login(XMPPMessenger &messenger, const testsupport::ProsodyServer &server, const QString &user,
                  const QString &password, const QString &resource, quint16 port = 0)
{
    messenger.xmppClient()->setCaCertificates(testsupport::ProsodyServer::caCertificates());
    QSignalSpy connected(messenger.xmppClient(), &xmpp::XMPPClient::connected);
    QJsonObject params = loginParams(server, user, password, resource);
    if (port)
        params.insert(kXmppPortKey, int(port));
    if (!messenger.initialize(params))
        return false;
    return !connected.isEmpty() || connected.wait(testsupport::kEventTimeoutMs);
}

// The messages a messenger emits, in order.
class Inbox : public QObject
{
public:
    QList<QJsonObject> messages;

    explicit Inbox(MessengerInterface *messenger)
        : m_messenger(messenger)
    {
        connect(messenger, &MessengerInterface::received, this,
                [this](const QJsonValue &message) { messages.append(message.toObject()); });
    }

    bool waitFor(int count, int timeoutMs = testsupport::kEventTimeoutMs)
    {
        return fixture::waitUntil(m_messenger, &MessengerInterface::received,
                                  [&] { return messages.size() >= count; }, timeoutMs);
    }

    // The next message: waits for one more than seen so far.
    QJsonObject next()
    {
        const int seen = m_taken;
        if (!waitFor(seen + 1))
            return QJsonObject();
        ++m_taken;
        return messages.at(seen);
    }

    // Forgets what came so far.
    void skip()
    {
        m_taken = messages.size();
    }

private:
    MessengerInterface *m_messenger;
    int m_taken = 0;
};

// What came off the wire to every XMPP client of this process (the messengers' own
// included), or what they wrote on it, read from the library's process-wide log while an
// object lives: the texts as they were, and the IQs among them.
class WireLog : public QObject
{
public:
    QStringList texts;
    QList<QDomElement> iqs;

    explicit WireLog(QXmppLogger::MessageType direction = QXmppLogger::ReceivedMessage)
    {
        QXmppLogger *logger = QXmppLogger::getLogger();
        logger->setLoggingType(QXmppLogger::SignalLogging);
        logger->setMessageTypes(direction);
        connect(logger, &QXmppLogger::message, this,
                [this, direction](QXmppLogger::MessageType type, const QString &text) {
                    if (type == direction)
                        take(text);
                });
    }
    ~WireLog() override { QXmppLogger::getLogger()->setLoggingType(QXmppLogger::NoLogging); }

    // The texts that do not read as XML inside a stream, as the other end reads them.
    QStringList illFormed() const
    {
        QStringList bad;
        QDomDocument document;
        for (const QString &text : texts) {
            if (!readStream(text, &document))
                bad.append(text);
        }
        return bad;
    }

    // Whether condition holds, at once or once more has been logged (within 10 s).
    template<typename Condition>
    bool waitUntil(Condition condition) const
    {
        return fixture::waitUntil(QXmppLogger::getLogger(), &QXmppLogger::message, condition);
    }

    // The IQs addressed to jid, from the n-th logged on, whose head (any child of the
    // iq) holds a member element named member.
    QList<QDomElement> to(const QString &jid, int first, const QString &member) const
    {
        QList<QDomElement> found;
        for (int i = first; i < iqs.size(); ++i) {
            const QDomElement iq = iqs.at(i);
            if (iq.attribute(QStringLiteral("to")) == jid && !memberOf(iq, member).isNull())
                found.append(iq);
        }
        return found;
    }

    static QDomElement memberOf(const QDomElement &iq, const QString &member)
    {
        for (QDomElement head = iq.firstChildElement(); !head.isNull(); head = head.nextSiblingElement()) {
            const QDomElement element = head.firstChildElement(member);
            if (!element.isNull())
                return element;
        }
        return QDomElement();
    }

private:
    static bool readStream(const QString &text, QDomDocument *document)
    {
        return document->setContent(QStringLiteral("<wire xmlns='jabber:client'>") + text + QStringLiteral("</wire>"),
                                    true);
    }

    // One read may carry several stanzas; the stream's opening tag is not among them.
    void take(const QString &text)
    {
        texts.append(text);
        QDomDocument document;
        if (!readStream(text, &document))
            return;
        for (QDomElement stanza = document.documentElement().firstChildElement(); !stanza.isNull();
             stanza = stanza.nextSiblingElement()) {
            if (stanza.tagName() == QLatin1String("iq"))
                iqs.append(stanza);
        }
    }
};

// A participant or receiver played by a plain library client: it sends IQs as they are
// and records what reaches it.
class Peer
{
public:
    QXmppClient client;
    // Claims the session-signalling, media and device-command IQs, which the library would
    // otherwise answer itself.
    IqTap *tap = new IqTap({QStringLiteral("velmora-signaling"), QStringLiteral("media"), QStringLiteral("commands")});

    Peer() { client.addExtension(tap); }

    bool login(const testsupport::ProsodyServer &server, const QString &user, const QString &password,
               const QString &resource)
    {
        return testsupport::ProsodyServer::connectClient(client,
                                                         server.clientConfiguration(user, password, resource));
    }

    QString jid() { return client.configuration().jid(); }

    template<typename Iq>
    bool send(Iq &&iq, const QString &to)
    {
        iq.setTo(to);
        return client.sendPacket(iq);
    }

    // The IQs received from the n-th on whose member element (in the head named head, the
    // session-signalling one unless given) is named element ("" for any).
    QList<QDomElement> iqsFrom(int first, const QString &element = QString(),
                               const QString &head = QStringLiteral("velmora-signaling")) const
    {
        QList<QDomElement> found;
        for (int i = first; i < tap->iqs.size(); ++i) {
            const QDomElement iq = tap->iqs.at(i);
            if (element.isEmpty() || !iq.firstChildElement(head).firstChildElement(element).isNull())
                found.append(iq);
        }
        return found;
    }

    bool waitForIqs(int first, int count, const QString &element = QString()) const
    {
        return tap->waitUntil([&] { return iqsFrom(first, element).size() >= count; });
    }

    static QDomElement memberOf(const QDomElement &iq) { return iq.firstChildElement(QStringLiteral("velmora-signaling")); }

    // Once the answer to a probe this peer sent to has come, everything to sent this peer
    // before has come too: one sender's stanzas to one peer arrive in order.
    bool probe(const QString &to)
    {
        static int probes = 0;
        const QString id = QStringLiteral("probe-%1").arg(++probes);
        if (!client.sendPacket(fixture::RawStanza(
                QStringLiteral("<iq type='get' id='%1' to='%2'><query xmlns='urn:test:probe'/></iq>").arg(id, to))))
            return false;
        return tap->waitUntil([&] { return !tap->withId(id).isNull(); });
    }
};

// A participant's request to join the meeting, from source to to.
inline xmpp::iq::ConnectToMeetingIq connectIq(const QString &source, const QString &to, const QString &clientJid)
{
    xmpp::iq::ConnectToMeetingIq iq;
    iq.setFromUUID(source);
    iq.setToUUID(to);
    iq.setSourceUUID(source);
    iq.setClientJid(clientJid);
    iq.setName(QStringLiteral("Someone"));
    iq.setDeviceType(QStringLiteral("desktop"));
    iq.setDeviceOS(QStringLiteral("linux"));
    iq.setMeetingId(kMeetingId);
    iq.setWidth(1280);
    iq.setHeight(720);
    return iq;
}

// Answers the receiver-JID request that reaches the meetings service at index seen.
inline bool answerReceiverJid(testsupport::XmppComponent &service, int seen, const QString &receiverJid,
                              int lobbySize)
{
    const QDomElement request = fixture::requestAt(service, seen);
    return !request.isNull()
        && fixture::answer(service,
                           xmpp::iq::ReceiverJidIq(kMeetingId, QStringLiteral("meeting-uuid"), receiverJid,
                                                   QStringLiteral("ongoing"), QStringLiteral("vanilla"), lobbySize),
                           request);
}

// messenger asks for the receiver of the meeting, and the meetings service names
// receiverJid; true once the messenger has the answer.
inline bool learnReceiver(XMPPClientMessenger &messenger, testsupport::XmppComponent &service,
                          const QString &receiverJid, int lobbySize = 0)
{
    QSignalSpy answered(&messenger, &XMPPClientMessenger::receiverJidReceived);
    const int seen = service.received.size();
    return messenger.requestReceiverJid(kMeetingId) && answerReceiverJid(service, seen, receiverJid, lobbySize)
        && answered.wait(testsupport::kEventTimeoutMs);
}

// Two messengers of the project on a server with the meetings service: a participant
// (alice, client mode, resource "desk") and the room's receiver (room, receiver mode,
// resource "receiver"), with what each emits.
class MessengerPair
{
protected:
    testsupport::ProsodyServer m_server{fixture::meetingsServiceOptions()};
    fixture::FlagFolder m_flags{false};
    testsupport::XmppComponent m_service;
    std::unique_ptr<XMPPReceiverMessenger> m_room;
    std::unique_ptr<XMPPClientMessenger> m_alice;
    std::unique_ptr<Inbox> m_roomInbox;
    std::unique_ptr<Inbox> m_aliceInbox;

    QString aliceJid() const { return m_alice->xmppClient()->jid(); }
    QString roomJid() const { return m_room->xmppClient()->jid(); }

    // Both logged in, and the meetings service has named the room's receiver to alice.
    bool startBoth()
    {
        if (!fixture::startServer(m_server, {QStringLiteral("alice"), QStringLiteral("room")}, &m_service))
            return false;
        m_room = std::make_unique<XMPPReceiverMessenger>();
        m_roomInbox = std::make_unique<Inbox>(m_room.get());
        if (!login(*m_room, m_server, "room", "room-secret", "receiver"))
            return false;
        m_alice = std::make_unique<XMPPClientMessenger>();
        m_aliceInbox = std::make_unique<Inbox>(m_alice.get());
        return login(*m_alice, m_server, "alice", "alice-secret", "desk")
            && learnReceiver(*m_alice, m_service, roomJid());
    }

    void logoutBoth()
    {
        if (m_alice)
            m_alice->logout();
        if (m_room)
            m_room->logout();
    }
};

// The participant's messenger (alice, client mode, resource "desk") against plain library
// clients playing the room's receiver (room, resource "rx") and a stranger (mallory,
// resource "desk"), on a server with the meetings service.
class ParticipantRig
{
protected:
    testsupport::ProsodyServer m_server{fixture::meetingsServiceOptions()};
    fixture::FlagFolder m_flags{false};
    testsupport::XmppComponent m_service;
    Peer m_room;
    Peer m_mallory;
    std::unique_ptr<XMPPClientMessenger> m_alice;
    std::unique_ptr<Inbox> m_inbox;

    QString aliceJid() const { return m_alice->xmppClient()->jid(); }

    // The server started with the accounts of alice, the room, mallory and others; the
    // room and mallory logged in.
    bool startServer(const QStringList &others = {})
    {
        return fixture::startServer(m_server, QStringList{"alice", "room", "mallory"} + others, &m_service)
            && m_room.login(m_server, QStringLiteral("room"), QStringLiteral("room-secret"), QStringLiteral("rx"))
            && m_mallory.login(m_server, QStringLiteral("mallory"), QStringLiteral("mallory-secret"),
                               QStringLiteral("desk"));
    }

    // Alice logged in; with a lobby size of 0 or more, the meetings service named the room.
    bool startAlice(int lobbySize = 0)
    {
        m_alice = std::make_unique<XMPPClientMessenger>();
        m_inbox = std::make_unique<Inbox>(m_alice.get());
        if (!login(*m_alice, m_server, "alice", "alice-secret", "desk"))
            return false;
        return lobbySize < 0 || learnReceiver(*m_alice, m_service, m_room.jid(), lobbySize);
    }

    bool probe(Peer &peer) { return peer.probe(aliceJid()); }
};

} // namespace mfixture
