#pragma once

// Helpers shared by the IQ tests: text written through an XML stream writer, and two
// clients on a private prosody server, alice sending and bob carrying the extension
// under test.

#include "tests/support/xmpp/ProsodyServer.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppDiscoveryManager.h>
#include <QtTest>

#include <functional>

namespace iqtest {

// What write puts out through a stream writer, as text.
inline QString writtenXml(const std::function<void(QXmlStreamWriter *)> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    write(&writer);
    return QString::fromUtf8(bytes);
}

// Every IQ a client receives while this lives.
class ReceivedIqs
{
public:
    explicit ReceivedIqs(QXmppClient &client)
    {
        QObject::connect(&client, &QXmppClient::iqReceived, &m_context, [this](const QXmppIq &iq) { list.append(iq); });
    }

    QList<QXmppIq> list;

private:
    // Declared last, so destroyed first: the connection ends before the list goes.
    QObject m_context;
};

class TwoClients
{
public:
    testsupport::ProsodyServer server;
    QXmppClient alice;
    QXmppClient bob;
    QString aliceJid;
    QString bobJid;

    // Starts the server and connects both clients, bob's carrying (and owning)
    // extension. For initTestCase: a failure fails it.
    void start(QXmppClientExtension *extension)
    {
        bob.addExtension(extension);
        QVERIFY(server.registerUser(QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QVERIFY(server.registerUser(QStringLiteral("bob"), QStringLiteral("bob-secret")));
        QVERIFY2(server.start(), qPrintable(server.lastOutput()));
        QVERIFY(testsupport::ProsodyServer::connectClient(
            alice, server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("alice-secret"))));
        QVERIFY(testsupport::ProsodyServer::connectClient(
            bob, server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
        aliceJid = alice.configuration().jid();
        bobJid = bob.configuration().jid();
    }

    void stop()
    {
        alice.disconnectFromServer();
        bob.disconnectFromServer();
    }

    // Sends iq from alice to bob; returns it as bob must receive it (the server stamps
    // alice's address on it).
    template<typename Iq>
    Iq send(Iq iq)
    {
        iq.setFrom(QString());
        iq.setTo(bobJid);
        if (!alice.sendPacket(iq))
            QTest::qFail("alice could not send", __FILE__, __LINE__);
        iq.setFrom(aliceJid);
        return iq;
    }

    // The features of bob's client as alice's service discovery learns them; empty
    // when no answer comes.
    QStringList bobsFeatures()
    {
        auto *discovery = alice.findExtension<QXmppDiscoveryManager>();
        if (!discovery)
            return {};
        QList<QXmppDiscoveryIq> answers;
        QObject context;
        QObject::connect(discovery, &QXmppDiscoveryManager::infoReceived, &context,
                         [&answers](const QXmppDiscoveryIq &iq) { answers.append(iq); });
        if (discovery->requestInfo(bobJid).isEmpty())
            return {};
        if (!QTest::qWaitFor([&answers] { return !answers.isEmpty(); }, testsupport::kEventTimeoutMs))
            return {};
        return answers.first().features();
    }
};

} // namespace iqtest
