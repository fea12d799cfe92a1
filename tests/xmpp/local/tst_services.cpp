// Meetings reached over XMPP: the login, the receiver's JID from the meetings service
// (played by a server component), the LAN services the receiver announces, and the
// meeting staying on XMPP when none of them answers.

#include "tests/support/TestMain.h"
#include "tests/xmpp/local/LocalFixture.h"
#include "xmpp/iq/meetings/LobbyJoinedIq.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/messenger/XMPPReceiverMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDomElement>

using corvane::LocalClientMessenger;
using corvane::ServiceDefinition;
using fixture::Rig;
using testsupport::WebSocketReceiver;

namespace {

// The receiver JID names the "room" account with resource "rx", the same login that signalling()
// performs, and the own JID ends in the resource that params() passes. The expected signal texts
// embed all three values, so changing an account or resource means changing both places.
const QString kMeetingId = QStringLiteral("123456789");
const QString kOwnJid = QStringLiteral("alice@velmora.example/velmora");
const QString kReceiverJid = QStringLiteral("room@velmora.example/rx");

// The services of one answer and what stands behind each: a receiver, a listener that
// never answers, a closed port, a receiver whose certificate changed.
class Services
{
public:
    // Definitions keep the order of the kinds, while receivers and silent listeners each get a
    // list of their own. The indexes therefore differ: {"silent", "live"} yields two definitions,
    // and the live receiver at position 1 is receivers.first(). A word that matches none of the
    // tests below gives an ordinary IPv4 receiver. A failing QVERIFY only leaves this constructor,
    // so the definitions may then be incomplete.
    explicit Services(const QStringList &kinds)
    {
        for (const QString &kind : kinds) {
            if (kind == QLatin1String("silent")) {
                auto *listener = new testsupport::SilentListener(&m_owner);
                QVERIFY(listener->listen(QHostAddress::LocalHost));
                silent.append(listener);
                add(kind, QStringLiteral("127.0.0.1"), listener->port());
            } else if (kind == QLatin1String("refused")) {
                // A port that was free a moment ago.
                QTcpServer probe;
                QVERIFY(probe.listen(QHostAddress::LocalHost));
                // The port has to be read before close(), because a server that no longer listens
                // reports port 0.
                const quint16 port = probe.serverPort();
                probe.close();
                add(kind, QStringLiteral("127.0.0.1"), port);
            } else {
                const bool v6 = kind == QLatin1String("live-v6");
                // A "changed" receiver presents another certificate than the one whose fingerprint
                // announcedServices() pins for 127.0.0.1. The mismatch therefore lies in the pin
                // and not in the address or port.
                const QString certificate = kind == QLatin1String("changed") ? QStringLiteral("receiver-other")
                                                                             : QStringLiteral("receiver");
                auto *receiver = new WebSocketReceiver(certificate, &m_owner);
                QVERIFY(receiver->listen(v6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost));
                receivers.append(receiver);
                add(kind, v6 ? QStringLiteral("::1") : QStringLiteral("127.0.0.1"), receiver->port());
            }
        }
    }

    // Offered to the client in this order, which is also the order in which the tests expect the
    // services to be tried.
    QList<ServiceDefinition> definitions;
    QList<WebSocketReceiver *> receivers;
    QList<testsupport::SilentListener *> silent;

    // Sums over the receivers only. Silent and refused kinds have no receiver and add nothing, so
    // 0 means that no announced WebSocket service completed a handshake.
    int handshakes() const
    {
        int count = 0;
        for (const WebSocketReceiver *receiver : receivers)
            count += receiver->handshakes;
        return count;
    }

private:
    void add(const QString &name, const QString &address, quint16 port)
    {
        definitions.append(ServiceDefinition(name, address, QString::number(port)));
    }

    // Parent of the listeners and receivers, which the lists above hold as plain pointers. They
    // live as long as this object, so a Services has to outlast the part of the test that uses its
    // ports.
    QObject m_owner;
};

} // namespace

class TestServices : public QObject
{
    Q_OBJECT

private:
    // One server and one component serve the whole test class. A test that stops the server relies
    // on cleanup() to bring both back.
    testsupport::ProsodyServer m_server{fixture::meetingsServiceOptions()};
    testsupport::XmppComponent m_service;

    // Login values for alice with the resource that completes kOwnJid. loginFailures() passes
    // another password or removes a key from the result.
    QJsonObject params(const QString &password = QStringLiteral("alice-secret")) const
    {
        return fixture::loginParams(m_server, QStringLiteral("alice"), password, QStringLiteral("velmora"));
    }

    QDomElement nextRequest() { return fixture::nextRequest(m_service); }

    // Logs in for channel and asks for the receiver's JID, as the meeting connection does.
    bool join(Rig &rig, const QString &channel = kMeetingId)
    {
        // The order matters: the channel is set before the login starts, and the JID is requested
        // only after connectedToXMPP, since a request needs a session. On success the request is
        // still unanswered at the component, ready for nextRequest().
        rig.messenger.setChannel(channel);
        rig.messenger.initialize(params());
        if (!rig.recorder.waitFor(QStringLiteral("connectedToXMPP")))
            return false;
        return rig.messenger.requestReceiverJid(channel);
    }

    // Answers the pending receiver-JID request.
    bool answerReceiverJid(const QList<ServiceDefinition> &services, const QString &status = QStringLiteral("ongoing"),
                           int lobbySize = 3, const QString &meetingId = kMeetingId)
    {
        // An IQ result must carry the id of the request it answers, so the request is taken first.
        // A null element means that none came, and the helper reports failure instead of
        // answering.
        const QDomElement request = nextRequest();
        if (request.isNull())
            return false;
        // The lobby size decides what isLobby() reports later: the default 3 makes the meeting a
        // lobby, and 0 does not. Tests that need the difference pass the size themselves.
        xmpp::iq::ReceiverJidIq reply(meetingId, QStringLiteral("uuid-1"), kReceiverJid, status,
                                      QStringLiteral("vanilla"), lobbySize);
        reply.setServices(services);
        return fixture::answer(m_service, reply, request);
    }

    static QString xmppChosen(int lobbySize = 3)
    {
        return QStringLiteral("receiverJidReceived(%1,uuid-1,vanilla,%2,0,%3,%4)")
            .arg(kMeetingId, kReceiverJid)
            .arg(lobbySize)
            .arg(kOwnJid);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Alice is the client under test in every Rig, while room is used only by signalling(),
        // where a second messenger plays the receiver.
        QVERIFY(fixture::startServer(m_server, {QStringLiteral("alice"), QStringLiteral("room")}, &m_service));
    }

    // Pins outlive a Rig. Without this, the one set for the "changed" row would still apply to
    // later receivers, which listen on the same 127.0.0.1.
    void init() { fixture::clearPins(); }

    // The server back for the next test, when one stopped it.
    void cleanup()
    {
        // Only xmppLost() stops the server, so after the other tests there is nothing to do.
        if (m_server.isRunning())
            return;
        QVERIFY2(m_server.start(), qPrintable(m_server.lastOutput()));
        // The component's stream ended with the old server process, so it is closed on this side
        // and opened again. Port and secret are read from the server after its restart.
        m_service.disconnectFromServer();
        QVERIFY(m_service.connectToServer(m_server.componentPort(), fixture::kMeetingsService,
                                          m_server.componentSecret()));
    }

    void otherIdsLogIn_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("9 characters") << "123456789";
        QTest::newRow("11 characters") << "12345678901";
        QTest::newRow("11 characters, an address after a blank") << " 2130706433";
        QTest::newRow("empty") << "";
    }

    void otherIdsLogIn()
    {
        QFETCH(QString, channel);

        Rig rig;
        rig.messenger.setChannel(channel);
        QVERIFY(rig.messenger.initialize(params()));
        // No event loop has run since initialize(), so this is the step set by the call itself,
        // before the server has answered.
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::ReceiverServices);
        QVERIFY(rig.recorder.waitFor(QStringLiteral("connectedToXMPP")));
        // Comparing the whole list also proves that the login alone emits nothing else. The link
        // type stays None because a link is chosen only after the receiver-JID answer.
        QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("connectedToXMPP")});
        QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::None);
        QCOMPARE(rig.messenger.socketPeerAddress(), QString());

        // The messenger never asks by itself; the caller does, once logged in.
        QVERIFY(rig.messenger.requestReceiverJid(channel));
        const QDomElement request = nextRequest();
        // The id must arrive unchanged, with the leading blank of one row and the empty text of
        // another, so nothing on the way may trim or replace it.
        QCOMPARE(request.firstChildElement(QStringLiteral("meetings"))
                     .firstChildElement(QStringLiteral("request-receiver-jid"))
                     .attribute(QStringLiteral("meeting-id")),
                 channel);
        rig.messenger.logout();
    }

    void announcedServices_data()
    {
        QTest::addColumn<QStringList>("kinds");
        // The service that connects (-1 when the meeting stays on XMPP), and how many
        // attempts end by their time limit (one per silent service tried).
        QTest::addColumn<int>("connects");
        QTest::addColumn<int>("expired");
        QTest::addColumn<QStringList>("expected");

        const QStringList up{QStringLiteral("connectedToWebSocket")};
        const QStringList xmpp{xmppChosen()};
        // The first service has to run into its time limit before the second is tried, hence one
        // expired attempt and a connection at index 1.
        QTest::newRow("silent, then live") << QStringList{"silent", "live"} << 1 << 1 << up;
        QTest::newRow("live first") << QStringList{"live", "silent"} << 0 << 0 << up;
        QTest::newRow("refused, then live") << QStringList{"refused", "live"} << 1 << 0 << up;
        QTest::newRow("announced over IPv6") << QStringList{"live-v6"} << 0 << 0 << up;
        // Only the two silent services count as expired. The closed port refuses the connection by
        // itself, so its attempt ends without the time limit.
        QTest::newRow("no live service") << QStringList{"silent", "refused", "silent"} << -1 << 2 << xmpp;
        QTest::newRow("none announced") << QStringList{} << -1 << 0 << xmpp;
        // A refused certificate is reported but does not end the choice: the silent service is
        // still tried and expires, and only then does the meeting stay on XMPP. The expected list
        // fixes that order.
        QTest::newRow("changed certificate, then silent")
            << QStringList{"changed", "silent"} << -1 << 1
            << QStringList{QStringLiteral("receiverCertificateRefused(127.0.0.1)"), xmppChosen()};
    }

    void announcedServices()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, connects);
        QFETCH(int, expired);
        QFETCH(QStringList, expected);

        if (kinds.contains(QLatin1String("changed")))
            fixture::pin(QStringLiteral("127.0.0.1"), testsupport::certificateFingerprint(QStringLiteral("receiver")));
        // The pin above is in place before these services are offered, since the client compares
        // the certificate with it while connecting.
        Services services(kinds);
        testsupport::MessageLog log;
        log.start();
        Rig rig;
        // A silent service is given up as at its time limit, whatever the machine's load.
        for (testsupport::SilentListener *listener : services.silent)
            fixture::expireAttemptsTo(*listener, rig.messenger);
        QVERIFY(join(rig));
        // Drops the connectedToXMPP entry from the login, so that the expected lists hold only
        // what the answer causes.
        rig.recorder.names.clear();
        QVERIFY(answerReceiverJid(services.definitions));
        QVERIFY(rig.recorder.waitFor(expected.last()));
        QCOMPARE(fixture::expiredAttempts(log), expired);
        // Leaves time for a surplus signal to arrive, such as a second connection or a late
        // fallback to XMPP. Without the pause the exact comparison below could pass too early.
        QTest::qWait(700);
        QCOMPARE(rig.recorder.names, expected);
        // Connected covers both outcomes. Which link was chosen shows only in linkType().
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Connected);

        if (connects >= 0) {
            QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::WebSocket);
            // Each row that connects has exactly one receiver, so first() is the right one even
            // where the service stands at index 1 of the kinds. A count of 1 also rules out a
            // second connection to it.
            QCOMPARE(services.handshakes(), 1);
            QCOMPARE(services.receivers.first()->handshakes, 1);
            // The link replaces XMPP, and a lobby no longer applies.
            QVERIFY(!rig.xmppConnected());
            QVERIFY(!rig.messenger.isLobby());
            QCOMPARE(rig.messenger.receiverJid(), kReceiverJid);
            // Services after the one that connected are not tried.
            for (int i = connects + 1; i < kinds.size(); ++i) {
                // Of the rows, only "live first" gets here, with i = 1. It has a single silent
                // listener, so last() is the one behind the live service.
                if (kinds.at(i) == QLatin1String("silent"))
                    QCOMPARE(services.silent.last()->accepted, 0);
            }
        } else {
            QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::Xmpp);
            QVERIFY(rig.xmppConnected());
            // The answer gave a lobby size of 3, which still counts because no direct link
            // replaced XMPP.
            QVERIFY(rig.messenger.isLobby());
            QVERIFY(fixture::logged(log, QtDebugMsg, QStringLiteral("Connecting using XMPP")));
            for (const testsupport::SilentListener *listener : services.silent)
                QCOMPARE(listener->accepted, 1);
            // Matters for the "changed" row: the client may reach that receiver, but no message
            // may be sent to it once its certificate is refused.
            for (const WebSocketReceiver *receiver : services.receivers)
                QCOMPARE(receiver->frames, QList<QByteArray>());
        }
        rig.messenger.logout();
    }

    void signalling_data()
    {
        QTest::addColumn<QStringList>("kinds");
        // Where "connect" goes: to the room's XMPP messenger, or over the WebSocket.
        QTest::addColumn<bool>("overXmpp");
        QTest::newRow("no live service: XMPP") << QStringList{"silent"} << true;
        QTest::newRow("live service: WebSocket") << QStringList{"live"} << false;
    }

    // Messages between this client and the room's receiver over the link chosen: the
    // receiver's own XMPP messenger at the JID the meetings service names, or the
    // receiver's WebSocket service. The other link never carries them.
    void signalling()
    {
        QFETCH(QStringList, kinds);
        QFETCH(bool, overXmpp);

        XMPPReceiverMessenger room;
        QList<QJsonObject> roomInbox;
        connect(&room, &MessengerInterface::received, this,
                [&roomInbox](const QJsonValue &message) { roomInbox.append(message.toObject()); });
        // The room's messenger is built outside Rig, so it needs the test server's CA here, before
        // initialize() starts the TLS connection.
        room.xmppClient()->setCaCertificates(testsupport::ProsodyServer::caCertificates());
        // Created before the login starts, so that the connected signal cannot be missed.
        QSignalSpy roomUp(room.xmppClient(), &xmpp::XMPPClient::connected);
        QVERIFY(room.initialize(fixture::loginParams(m_server, QStringLiteral("room"), QStringLiteral("room-secret"),
                                                     QStringLiteral("rx"))));
        QVERIFY(roomUp.wait(testsupport::kEventTimeoutMs));
        // The answer below sends the client to kReceiverJid. If the room had logged in under
        // another resource, its messages would not reach this messenger.
        QCOMPARE(room.xmppClient()->jid(), kReceiverJid);

        Services services(kinds);
        Rig rig;
        QVERIFY(join(rig));
        rig.recorder.names.clear();
        QVERIFY(answerReceiverJid(services.definitions, QStringLiteral("ongoing"), 0));
        if (overXmpp) {
            // No link chosen yet while the service is tried: XMPP takes the message.
            QTRY_COMPARE_WITH_TIMEOUT(services.silent.first()->accepted, 1, testsupport::kEventTimeoutMs);
            // The accepted connection shows that the attempt is under way, and None that no choice
            // has been made. The send() below therefore covers a message sent in between.
            QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::None);
        } else {
            QVERIFY(rig.recorder.waitFor(QStringLiteral("connectedToWebSocket")));
        }

        // The body nests a further object under "teacher-credentials". The WebSocket branch
        // compares the whole object, so a dropped or renamed field fails there, while the XMPP
        // branch checks the subject and sender.
        const QJsonObject connectMessage = QJsonDocument::fromJson(R"({"subject": "connect", "from": "uuid-alice",
            "to": "admin-receiver", "source": "uuid-alice", "meetingId": "123456789", "branding": "vanilla",
            "body": {"node": {"velmoraVersion": "1.2.3", "name": "Alice", "deviceType": "desktop", "deviceOS": "linux",
                "screenLabel": "screen-1", "cameraLabel": "camera-1", "audioLabel": "audio-1", "width": 1280,
                "height": 720, "teacher-credentials": {"token": "user-token"}}}})")
                                               .object();
        QVERIFY(rig.messenger.send(connectMessage));
        if (overXmpp) {
            QTRY_COMPARE_WITH_TIMEOUT(roomInbox.size(), 1, testsupport::kEventTimeoutMs);
            QCOMPARE(roomInbox.first().value(QStringLiteral("subject")).toString(), QStringLiteral("connect"));
            QCOMPARE(roomInbox.first().value(QStringLiteral("from")).toString(), QStringLiteral("uuid-alice"));
            // The silent service given up: the meeting stays on XMPP.
            rig.messenger.expireAttempt();
            // The lobby size was given as 0, so the expected text differs from the default one in
            // that position.
            QVERIFY(rig.recorder.waitFor(xmppChosen(0)));

            // The receiver answers over XMPP; the callers hear it through received().
            rig.recorder.names.clear();
            QVERIFY(room.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("call-up")},
                                          {QStringLiteral("from"), QStringLiteral("admin-receiver")},
                                          {QStringLiteral("to"), QStringLiteral("uuid-alice")},
                                          {QStringLiteral("source"), QStringLiteral("admin-receiver")},
                                          {QStringLiteral("callId"), QStringLiteral("call-1")}}));
            QVERIFY(rig.recorder.waitFor(QStringLiteral("received:*")));
            // The recorder writes "received:" in front of the JSON, and mid(9) cuts off exactly
            // those nine characters.
            QCOMPARE(QJsonDocument::fromJson(rig.recorder.names.first().mid(9).toUtf8())
                         .object()
                         .value(QStringLiteral("subject"))
                         .toString(),
                     QStringLiteral("call-up"));
        } else {
            QVERIFY(services.receivers.first()->waitForFrames(1));
            QCOMPARE(QJsonDocument::fromJson(services.receivers.first()->frames.first()).object(), connectMessage);
            // An absent message can only be shown by waiting: a copy sent over XMPP as well would
            // need a moment to reach the room.
            QTest::qWait(300);
            QCOMPARE(roomInbox, QList<QJsonObject>());
        }
        rig.messenger.logout();
        room.logout();
    }

    // A later answer while the link is up replaces the meeting's data and nothing else.
    void secondAnswerWhileConnected()
    {
        Rig rig;
        QVERIFY(join(rig));
        // An answer without services leaves nothing to try, so the meeting goes straight to XMPP.
        // Its lobby size of 3 is the state that the second answer has to replace.
        QVERIFY(answerReceiverJid({}));
        QVERIFY(rig.recorder.waitFor(xmppChosen()));
        rig.recorder.names.clear();

        // The second answer offers a service that would accept a connection, so a wrongly
        // restarted choice would show up as a handshake.
        Services services({QStringLiteral("live")});
        testsupport::MessageLog log;
        log.start();
        QVERIFY(rig.messenger.requestReceiverJid(kMeetingId));
        QVERIFY(answerReceiverJid(services.definitions, QStringLiteral("ongoing"), 0));
        // The second answer emits no signal, so this log line is the only sign that it has been
        // handled. Checking earlier would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(fixture::logged(log, QtDebugMsg, QStringLiteral("There is No connection step for 4")),
                                 testsupport::kEventTimeoutMs);
        QTest::qWait(300);
        QCOMPARE(rig.recorder.names, QStringList());
        QCOMPARE(services.handshakes(), 0);
        // The lobby size went from 3 to 0, which shows that the new data was taken over although
        // link and signals stayed the same.
        QVERIFY(!rig.messenger.isLobby());
        QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::Xmpp);
        rig.messenger.logout();
    }

    void meetingNotOngoing_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("expected");
        // Each status word maps to a number in the signal, next to 0 for "ongoing". A word that is
        // not known gets a value of its own, 4, and is treated as a meeting that cannot be joined.
        QTest::newRow("terminated") << "terminated" << 1;
        QTest::newRow("expired") << "expired" << 2;
        QTest::newRow("offline") << "offline" << 3;
        QTest::newRow("unknown word") << "paused" << 4;
    }

    void meetingNotOngoing()
    {
        QFETCH(QString, status);
        QFETCH(int, expected);

        Services services({QStringLiteral("live")});
        Rig rig;
        QVERIFY(join(rig));
        rig.recorder.names.clear();
        // The lobby size 2 differs from the default so that it can be recognised in the signal.
        // For "terminated" the last three values are 1, 2 and the own JID.
        QVERIFY(answerReceiverJid(services.definitions, status, 2));
        QVERIFY(rig.recorder.waitFor(QStringLiteral("receiverJidReceived*")));
        QTest::qWait(300);
        QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("receiverJidReceived(%1,uuid-1,vanilla,%2,%3,2,%4)")
                                                     .arg(kMeetingId, kReceiverJid)
                                                     .arg(expected)
                                                     .arg(kOwnJid)});
        // The signal still carries the answer's values to the caller, but the messenger itself
        // returns to Idle. The live service and the lobby size of 2 would betray any part of the
        // answer that was still used.
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        // Nothing of the answer is kept and no service is tried.
        QCOMPARE(services.handshakes(), 0);
        QCOMPARE(rig.messenger.receiverJid(), QString());
        QVERIFY(!rig.messenger.isLobby());
        rig.messenger.logout();
    }

    void xmppErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        // Codes 0 to 3 share one signal, while 4 to 6 each belong to a request and have their own.
        // The numbers are cast to XmppErrorCode in the test, so they have to follow that enum.
        QTest::newRow("unknown") << 0 << "disconnectedFromXMPP";
        QTest::newRow("TLS") << 1 << "disconnectedFromXMPP";
        QTest::newRow("create meeting") << 2 << "disconnectedFromXMPP";
        QTest::newRow("terminate meeting") << 3 << "disconnectedFromXMPP";
        QTest::newRow("receiver JID") << 4 << "requestReceiverJIDError";
        QTest::newRow("join lobby") << 5 << "joinLobbyError";
        QTest::newRow("exit lobby") << 6 << "exitLobbyError";
    }

    // While the services are being tried, each error code of the XMPP messenger ends
    // the choice with its own signal.
    void xmppErrors()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);

        Services services({QStringLiteral("silent")});
        testsupport::MessageLog log;
        log.start();
        Rig rig;
        QVERIFY(join(rig));
        QVERIFY(answerReceiverJid(services.definitions));
        // The silent service holds the choice open. Waiting for its accepted connection makes sure
        // the error falls in the middle of an attempt.
        QTRY_COMPARE_WITH_TIMEOUT(services.silent.first()->accepted, 1, testsupport::kEventTimeoutMs);
        rig.recorder.names.clear();
        // Emitted directly on the messenger's own object, in place of a real failure. The checks
        // that follow do not wait, so the handling has to be finished when the emit returns.
        Q_EMIT rig.xmpp()->xmppError(fixture::XmppErrorCode(code));
        QCOMPARE(rig.recorder.names, QStringList{expected});
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        // The log names the error by its enum key, which valueToKey() derives from the same
        // number, so the test does not repeat the names.
        QVERIFY(fixture::logged(log, QtWarningMsg,
                                QStringLiteral("XMPPClientMessenger::xmppError ")
                                    + QLatin1String(QMetaEnum::fromType<fixture::XmppErrorCode>().valueToKey(code))));
        rig.messenger.logout();
    }

    // The meetings service refuses the request: an error answer of its own.
    void receiverJidRefused()
    {
        Rig rig;
        QVERIFY(join(rig));
        rig.recorder.names.clear();
        const QDomElement request = nextRequest();
        QVERIFY(fixture::answerWithError(m_service, request,
                                         QStringLiteral("<error type='cancel'><item-not-found "
                                                        "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>")));
        QVERIFY(rig.recorder.waitFor(QStringLiteral("requestReceiverJIDError")));
        // The same signal as for error code 4 in xmppErrors(), here caused by a real error answer
        // from the component. It must come once and without a receiverJidReceived.
        QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("requestReceiverJIDError")});
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        rig.messenger.logout();
    }

    void lobbyRequests()
    {
        Rig rig;
        // No XMPP messenger yet: nothing to ask.
        QVERIFY(!rig.messenger.requestReceiverJid(kMeetingId));
        QVERIFY(!rig.messenger.joinLobby(kMeetingId, QStringLiteral("vanilla"), QStringLiteral("Alice")));
        QVERIFY(!rig.messenger.exitLobby(kMeetingId));

        QVERIFY(join(rig));
        QVERIFY(answerReceiverJid({}));
        QVERIFY(rig.recorder.waitFor(xmppChosen()));
        rig.recorder.names.clear();
        // The same call that failed above now succeeds, because the login has created the XMPP
        // messenger.
        QVERIFY(rig.messenger.joinLobby(kMeetingId, QStringLiteral("vanilla"), QStringLiteral("Alice")));
        const QDomElement request = nextRequest();
        QVERIFY(
            fixture::answer(m_service, xmpp::iq::LobbyJoinedIq(kMeetingId, QStringLiteral("1700000000000")), request));
        QVERIFY(rig.recorder.waitFor(QStringLiteral("lobbyJoinedReceived(%1)").arg(kMeetingId)));
        // Only the meeting id of the answer appears in the signal, and no second entry may follow
        // from the lobby request.
        QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("lobbyJoinedReceived(%1)").arg(kMeetingId)});
        rig.messenger.logout();
    }

    void xmppMessagesReachReceived_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("stepAfterDisconnect");
        // The steps are cast to int because the data column has that type; the comparison at the
        // end of the test casts the same way.
        QTest::newRow("flag on") << true << int(LocalClientMessenger::Idle);
        QTest::newRow("flag off") << false << int(LocalClientMessenger::Connected);
    }

    // Messages that the XMPP messenger hands on, as received or negotiate, reach the
    // callers through the one signal; a "disconnect" ends the link's step when the flag
    // is on. After logout nothing of that messenger reaches them.
    void xmppMessagesReachReceived()
    {
        QFETCH(bool, flag);
        QFETCH(int, stepAfterDisconnect);

        Rig rig(flag);
        QVERIFY(join(rig));
        QVERIFY(answerReceiverJid({}));
        QVERIFY(rig.recorder.waitFor(xmppChosen()));
        rig.recorder.names.clear();

        const QJsonObject callUp{{QStringLiteral("subject"), QStringLiteral("call-up")}};
        const QJsonObject negotiating{{QStringLiteral("subject"), QStringLiteral("negotiating")}};
        const QJsonObject disconnect{{QStringLiteral("subject"), QStringLiteral("disconnect")}};
        Q_EMIT rig.xmpp()->received(callUp);
        Q_EMIT rig.xmpp()->negotiate(negotiating);
        // Checked before the "disconnect" is sent, so that the step change below can come only
        // from that message and not from the two before it.
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Connected);
        Q_EMIT rig.xmpp()->received(disconnect);
        QCOMPARE(rig.recorder.names,
                 QStringList({QStringLiteral(R"(received:{"subject":"call-up"})"),
                              QStringLiteral(R"(received:{"subject":"negotiating"})"),
                              QStringLiteral(R"(received:{"subject":"disconnect"})")}));
        // The message itself is handed on with either flag value; only its effect on the step
        // depends on the flag.
        QCOMPARE(int(rig.messenger.connectionStep()), stepAfterDisconnect);

        // Taken before logout(), because the test goes on emitting from this object afterwards. It
        // stays alive as a child of the messenger, so what is tested is that its signals are no
        // longer connected.
        fixture::XmppMessenger *xmpp = rig.xmpp();
        rig.messenger.logout();
        rig.recorder.names.clear();
        Q_EMIT xmpp->received(callUp);
        Q_EMIT xmpp->xmppError(fixture::XmppErrorCode(0));
        QCOMPARE(rig.recorder.names, QStringList());
    }

    void loginFailures_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("expected");
        // The server's refusal comes as a stream error first.
        QTest::newRow("refused by the server") << "wrong" << true << "disconnectedFromXMPP loginFail";
        // Without the server key the login fails inside initialize(), which nevertheless returns
        // true. The failure is told only by the signal, so a caller must not read the return value
        // as a successful login.
        QTest::newRow("refused at once") << "alice-secret" << false << "loginFail";
    }

    void loginFailures()
    {
        QFETCH(QString, password);
        QFETCH(bool, server);
        QFETCH(QString, expected);

        Rig rig;
        QJsonObject values = params(password);
        if (!server)
            values.remove(corvane::SignalingDefs::kXmppServerKey);
        rig.messenger.setChannel(kMeetingId);
        QVERIFY(rig.messenger.initialize(values));
        if (!server)
            QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("loginFail")});
        // In the row without a server the entry is already recorded, so this wait has to be met by
        // earlier names too.
        QVERIFY(rig.recorder.waitFor(QStringLiteral("loginFail")));
        QTest::qWait(300);
        // Joining the names checks their order as well: with a wrong password the disconnect comes
        // before loginFail.
        QCOMPARE(rig.recorder.names.join(QLatin1Char(' ')), expected);
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        rig.messenger.logout();
    }

    // logout() then initialize(): the same XMPP messenger, wired again exactly once.
    void repeatedMeetings()
    {
        Rig rig;
        for (int meeting = 0; meeting < 3; ++meeting) {
            // Cleared before join(), unlike in most tests, because the login's own signal belongs
            // to the list compared in each round.
            rig.recorder.names.clear();
            QVERIFY(join(rig));
            QVERIFY(answerReceiverJid({}));
            QVERIFY(rig.recorder.waitFor(xmppChosen()));
            QTest::qWait(200);
            // If a round connected the signals again without the previous connections being
            // removed, the second round would record each name twice.
            QCOMPARE(rig.recorder.names, QStringList({QStringLiteral("connectedToXMPP"), xmppChosen()}));
            QVERIFY(rig.messenger.logout());
            // The session ends asynchronously after logout(). The next round must not start while
            // the old one is still closing.
            QTRY_VERIFY_WITH_TIMEOUT(!rig.xmppConnected(), testsupport::kEventTimeoutMs);
        }
        // Three rounds but one XMPP messenger: it is reused rather than created again, and as a
        // child of the client messenger it is destroyed with it.
        QCOMPARE(rig.messenger.made.size(), 1);
        QVERIFY(rig.messenger.made.first()->parent() == &rig.messenger);
    }

    void xmppLost_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("stable");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not permitted") << true << false << true << "disconnectedFromXMPP";
        QTest::newRow("permitted, link not yet stable") << true << true << false << "disconnectedFromXMPP";
        QTest::newRow("permitted, link stable") << true << true << true << "reconnectingFromXMPP";
    }

    // The XMPP client re-establishes a lost session only once the chosen link has been
    // up for a while and with the meeting's permission.
    void xmppLost()
    {
        QFETCH(bool, flag);
        QFETCH(bool, permitted);
        QFETCH(bool, stable);
        QFETCH(QString, expected);

        testsupport::MessageLog log;
        log.start();
        Rig rig(flag);
        // Set before the link exists. 300 ms is short enough to wait for, while 60 seconds will
        // not pass during the test, so that link counts as not yet stable when the server stops.
        rig.messenger.setStableDelay(stable ? 300 : 60000);
        rig.messenger.setReconnectEnabled(permitted);
        QVERIFY(join(rig));
        QVERIFY(answerReceiverJid({}));
        QVERIFY(rig.recorder.waitFor(xmppChosen()));
        // The stable row must not stop the server before the delay has run out, and the log line
        // is what shows that it has.
        if (stable)
            QTRY_VERIFY_WITH_TIMEOUT(fixture::logged(log, QtDebugMsg, QStringLiteral("XMPP connection stable")),
                                     testsupport::kEventTimeoutMs);
        rig.recorder.names.clear();

        m_server.stop();
        QVERIFY2(rig.recorder.waitFor(expected), qPrintable(rig.recorder.names.join(QLatin1Char(' '))));
        // Only the first signal is compared, since further attempts to reconnect to a stopped
        // server may add others.
        QCOMPARE(rig.recorder.names.first(), expected);
        // A lost session without reconnecting ends the meeting's link, hence Idle. While
        // reconnecting, the step is left unchecked.
        if (expected == QLatin1String("disconnectedFromXMPP"))
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        rig.messenger.logout();
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    return fixture::runTests<TestServices>(argc, argv, "Announced services");
}

#include "tst_services.moc"
