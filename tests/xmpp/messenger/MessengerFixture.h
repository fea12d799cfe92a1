#pragma once

#include "tests/support/xmpp/ProsodyServer.h"
#include "tests/support/xmpp/XmppComponent.h"
#include "tests/xmpp/client/ClientFixture.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/messenger/XMPPMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppLogger.h>
#include <QtTest>

#include <functional>

namespace mfixture {

using namespace corvane::SignalingDefs;

inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return condition();
}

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

// The login parameters of a messenger.
inline QJsonObject loginParams(const testsupport::ProsodyServer &server, const QString &user, const QString &password,
                               const QString &resource)
{
    return QJsonObject{{kXmppServerKey, QStringLiteral("127.0.0.1")},
                       {kXmppPortKey, int(server.clientPort())},
                       {kXmppNodeKey, user},
                       {kXmppDomainKey, server.domain()},
                       {kXmppResourceKey, resource},
                       {kXmppPasswordKey, password}};
}

// Logs messenger in (the test CA trusted); true once its XMPP client is connected.
inline bool login(XMPPMessenger &messenger, const testsupport::ProsodyServer &server, const QString &user,
                  const QString &password, const QString &resource)
{
    messenger.xmppClient()->setCaCertificates(testsupport::ProsodyServer::caCertificates());
    QSignalSpy connected(messenger.xmppClient(), &xmpp::XMPPClient::connected);
    if (!messenger.initialize(loginParams(server, user, password, resource)))
        return false;
    return waitUntil([&] { return !connected.isEmpty(); }, 15000);
}

// The messages a messenger emits, in order.
class Inbox : public QObject
{
public:
    QList<QJsonObject> messages;

    explicit Inbox(MessengerInterface *messenger)
    {
        connect(messenger, &MessengerInterface::received, this,
                [this](const QJsonValue &message) { messages.append(message.toObject()); });
    }

    bool waitFor(int count, int timeoutMs = 10000)
    {
        return waitUntil([&] { return messages.size() >= count; }, timeoutMs);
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
    int m_taken = 0;
};

// Keeps every IQ that reaches a library client and claims the session-signalling,
// media and device-command ones, so that the library answers none of them itself.
class IqTap : public QXmppClientExtension
{
public:
    QList<QDomElement> iqs;

    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq"))
            return false;
        iqs.append(stanza.cloneNode(true).toElement());
        for (const char *head : {"velmora-signaling", "media", "commands"}) {
            if (!stanza.firstChildElement(QString::fromLatin1(head)).isNull())
                return true;
        }
        return false;
    }
};

// The IQs as they came off the wire to every XMPP client of this process (the messengers'
// own included), read from the library's process-wide log while an object lives.
class WireLog : public QObject
{
public:
    QList<QDomElement> iqs;

    WireLog()
    {
        QXmppLogger *logger = QXmppLogger::getLogger();
        logger->setLoggingType(QXmppLogger::SignalLogging);
        logger->setMessageTypes(QXmppLogger::ReceivedMessage);
        connect(logger, &QXmppLogger::message, this, [this](QXmppLogger::MessageType type, const QString &text) {
            if (type == QXmppLogger::ReceivedMessage)
                take(text);
        });
    }
    ~WireLog() override { QXmppLogger::getLogger()->setLoggingType(QXmppLogger::NoLogging); }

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
    // One read may carry several stanzas; the stream's opening tag is not among them.
    void take(const QString &text)
    {
        QDomDocument document;
        if (!document.setContent(QStringLiteral("<wire xmlns='jabber:client'>") + text + QStringLiteral("</wire>"),
                                 true))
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
    IqTap *tap = new IqTap;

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

    // The IQs received from the n-th on whose member element is named element ("" for
    // any), waiting until there are count of them.
    QList<QDomElement> iqsFrom(int first, const QString &element = QString()) const
    {
        QList<QDomElement> found;
        for (int i = first; i < tap->iqs.size(); ++i) {
            const QDomElement iq = tap->iqs.at(i);
            if (element.isEmpty() || !memberOf(iq).firstChildElement(element).isNull())
                found.append(iq);
        }
        return found;
    }

    bool waitForIqs(int first, int count, const QString &element = QString()) const
    {
        return waitUntil([&] { return iqsFrom(first, element).size() >= count; });
    }

    static QDomElement memberOf(const QDomElement &iq) { return iq.firstChildElement(QStringLiteral("velmora-signaling")); }
};

// Answers the next receiver-JID request that reaches the meetings service.
inline bool answerReceiverJid(testsupport::XmppComponent &service, int seen, const QString &receiverJid,
                              int lobbySize)
{
    if (!waitUntil([&] { return service.received.size() > seen; }))
        return false;
    const QDomElement request = service.received.at(seen);
    xmpp::iq::ReceiverJidIq reply(QStringLiteral("4711000042"), QStringLiteral("meeting-uuid"), receiverJid,
                                  QStringLiteral("ongoing"), QStringLiteral("vanilla"), lobbySize);
    reply.setId(request.attribute(QStringLiteral("id")));
    reply.setTo(request.attribute(QStringLiteral("from")));
    reply.setType(QXmppIq::Result);
    return service.send(reply);
}

} // namespace mfixture
