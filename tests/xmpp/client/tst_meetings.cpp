/*
 * Runs an XMPPClient against a real XMPP server, with a component in the role of the meetings
 * service, and checks which signals its meeting requests lead to. A test sends a request through
 * the client, takes it from the service as XML, answers it, refuses it or stays silent, and then
 * compares the recorded signal texts with the expected list. Server, service and the second user
 * live for the whole run, while client and recorder are new for each test. Tests start with a long
 * time-out and shorten it when a timer is meant to fire. To show that nothing came, they either
 * wait past the time-out or send one more stanza and look at what arrived before it.
 */
#include "ClientFixture.h"

#include "tests/support/xmpp/XmppComponent.h"
#include "xmpp/iq/commands/RebootUpdateIqs.h"

#include <QXmppClient.h>

using xmpp::XMPPClient;
using namespace xmpp::iq;

namespace {

// The time-out of requests that a test answers: far longer than any way through the
// server, so an answer always comes first, however loaded the machine is.
const int kAnswerTimeout = 60000;
// The time-out of requests that a test leaves to time out; a wait of kPastTimeout after
// a time-out starts has seen it fire. Setting it while a request of a kind is timed
// starts that timer again with it.
const int kTimeout = 250;
// The extra 200 ms cover a late timer and a slow event loop: a 250 ms timer has long fired when a
// wait of 450 ms ends.
const int kPastTimeout = kTimeout + 200;

// The meetings-service signals of a client as "name(arguments)", in the order they came.
class MeetingsRecorder : public QObject
{
    Q_OBJECT

public:
    // Public because tests compare the whole list and roundTrip() takes its own entry off again.
    // Enum values are recorded as numbers: an IQ type shows as 3 for a result, 2 for a set and 0
    // for an error.
    QStringList names;

    explicit MeetingsRecorder(XMPPClient *client)
    {
        // The text is stored before recorded() goes out, so a condition that is checked on that
        // signal already sees the new entry. Every connection below keeps its own copy of this
        // lambda.
        auto add = [this](const QString &text) {
            names << text;
            Q_EMIT recorded();
        };
        // With the recorder as context object, the connections end when it is destroyed, so the
        // captured pointer is not used after that.
        connect(client, &XMPPClient::createMeetingError, this,
                [add](int code) { add(QStringLiteral("createMeetingError(%1)").arg(code)); });
        connect(client, &XMPPClient::terminateMeetingError, this, [add] { add(QStringLiteral("terminateMeetingError")); });
        connect(client, &XMPPClient::requestReceiverJidError, this,
                [add](int code) { add(QStringLiteral("requestReceiverJidError(%1)").arg(code)); });
        connect(client, &XMPPClient::joinLobbyError, this, [add] { add(QStringLiteral("joinLobbyError")); });
        connect(client, &XMPPClient::exitLobbyError, this, [add] { add(QStringLiteral("exitLobbyError")); });
        connect(client, &XMPPClient::createMeetingReceived, this,
                [add](XMPPClient::IQType type) { add(QStringLiteral("createMeetingReceived(%1)").arg(type)); });
        connect(client, &XMPPClient::meetingCreatedReceived, this,
                [add](XMPPClient::IQType type, const QString &id, const QString &uuid, const QString &muc,
                      const QString &branding, int lobbySize) {
                    // Each arg() call fills the lowest markers left: the type takes %1, the four
                    // strings take %2 to %5 in one go, and the lobby size takes %6. An empty
                    // string leaves two commas side by side.
                    add(QStringLiteral("meetingCreatedReceived(%1,%2,%3,%4,%5,%6)")
                            .arg(type)
                            .arg(id, uuid, muc, branding)
                            .arg(lobbySize));
                });
        connect(client, &XMPPClient::terminateMeetingReceived, this, [add](XMPPClient::IQType type, const QString &id) {
            add(QStringLiteral("terminateMeetingReceived(%1,%2)").arg(type).arg(id));
        });
        connect(client, &XMPPClient::requestReceiverJidReceived, this, [add](XMPPClient::IQType type, const QString &id) {
            add(QStringLiteral("requestReceiverJidReceived(%1,%2)").arg(type).arg(id));
        });
        connect(client, &XMPPClient::receiverJidReceived, this,
                [add](XMPPClient::IQType type, const QString &id, const QString &uuid, const QString &branding,
                      const QString &receiverJid, XMPPClient::MeetingStatus status,
                      const QList<corvane::ServiceDefinition> &services, int lobbySize) {
                    // Services are written as name@ip:port with a space between them. An empty
                    // list gives [] in the recorded text, so "no services" still shows.
                    QStringList announced;
                    for (const corvane::ServiceDefinition &service : services)
                        announced << QStringLiteral("%1@%2:%3").arg(service.name(), service.ip().toString()).arg(service.port());
                    add(QStringLiteral("receiverJidReceived(%1,%2,%3,%4,%5,%6,[%7],%8)")
                            .arg(type)
                            .arg(id, uuid, branding, receiverJid)
                            .arg(status)
                            .arg(announced.join(QLatin1Char(' ')))
                            .arg(lobbySize));
                });
        connect(client, &XMPPClient::lobbyJoinedReceived, this, [add](XMPPClient::IQType type, const QString &id) {
            add(QStringLiteral("lobbyJoinedReceived(%1,%2)").arg(type).arg(id));
        });
        connect(client, &XMPPClient::lobbyExitedReceived, this, [add](XMPPClient::IQType type, const QString &id) {
            add(QStringLiteral("lobbyExitedReceived(%1,%2)").arg(type).arg(id));
        });
        connect(client, &XMPPClient::droppedFromLobbyReceived, this,
                [add](XMPPClient::IQType type, const QString &id, const QString &method) {
                    add(QStringLiteral("droppedFromLobbyReceived(%1,%2,%3)").arg(type).arg(id, method));
                });
        connect(client, &XMPPClient::meetingErrorReceived, this,
                [add](XMPPClient::IQType type, int code, const QString &errorType, const QString &message) {
                    add(QStringLiteral("meetingErrorReceived(%1,%2,%3,%4)").arg(type).arg(code).arg(errorType, message));
                });
    }

    // Passes as soon as there are at least this many entries. It does not notice surplus or wrong
    // ones, so callers compare the list itself afterwards.
    bool waitForCount(int count, int timeoutMs = testsupport::kEventTimeoutMs)
    {
        return waitUntil([&] { return names.size() >= count; }, timeoutMs);
    }

    // For conditions on the content of the list rather than its length. They should depend on
    // names alone, as recorded() tells of nothing else.
    template<typename Condition>
    bool waitUntil(Condition condition, int timeoutMs = testsupport::kEventTimeoutMs)
    {
        return fixture::waitUntil(this, &MeetingsRecorder::recorded, condition, timeoutMs);
    }

Q_SIGNALS:
    void recorded();
};

} // namespace

// Members are destroyed in reverse order, so the recorder goes before the client it listens to,
// and the service and the second user go before the server they are connected to. Keep that order
// when adding members.
class TestMeetings : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server{fixture::meetingsServiceOptions()};
    fixture::FlagFolder m_flags{false};
    testsupport::XmppComponent m_service;
    // A second, ordinary account. It plays the sender who is not the meetings service in
    // otherSendersAreIgnored().
    QXmppClient m_bob;
    std::unique_ptr<XMPPClient> m_client;
    std::unique_ptr<MeetingsRecorder> m_recorder;

    // A null element has no attributes or children, so reading from one gives empty strings and
    // the comparisons that follow fail without a crash.
    QDomElement nextRequest() { return fixture::nextRequest(m_service); }

    // A failing QVERIFY in here marks the test as failed but leaves only this helper. The calling
    // test goes on, and its next wait or comparison is likely to fail too. The same holds for
    // roundTrip().
    template<typename Iq>
    void answer(Iq iq, const QDomElement &request, QXmppIq::Type type = QXmppIq::Result)
    {
        QVERIFY(fixture::answer(m_service, iq, request, type));
    }

    // A create-meeting request answered by the service (its time-out is its own): once
    // its answer is in, everything the service sent before has arrived.
    void roundTrip()
    {
        QVERIFY(m_client->createMeeting(QStringLiteral("1.0"), QStringLiteral("0.1.0"), {}, QString(), 0));
        const QDomElement request = nextRequest();
        QVERIFY(!request.isNull());
        answer(MeetingCreatedIq(QDateTime::currentDateTime(), QStringLiteral("barrier"), QStringLiteral("uuid-b"),
                                QStringLiteral("muc@conference.velmora.example")),
               request);
        // The answer carries no branding and no lobby size, hence the empty field and the 0 at the
        // end. The leading 3 is the type of a result.
        const QString barrier = QStringLiteral("meetingCreatedReceived(3,barrier,uuid-b,muc@conference.velmora.example,,0)");
        // The outcome of the wait is not looked at, because the count in the next line fails if
        // the barrier never came.
        m_recorder->waitUntil([&] { return m_recorder->names.contains(barrier); });
        QCOMPARE(m_recorder->names.count(barrier), 1);
        // Being last means that nothing was recorded after the barrier. Its entry is then removed,
        // so the caller's comparison sees only the signals of the test itself.
        QCOMPARE(m_recorder->names.last(), barrier);
        m_recorder->names.removeLast();
    }

    // Maps the kind column of errorAnswers_data() to a client call. A kind that matches none of
    // the words ends up as a drop-from-lobby request, so a misspelt one is not reported here.
    bool request(const QString &kind)
    {
        // The echoed error and the late answers in errorAnswers() use the same meeting number;
        // change them together.
        const QString meeting = QStringLiteral("4711000042");
        if (kind == QLatin1String("receiverJid"))
            return m_client->requestReceiverJid(meeting);
        if (kind == QLatin1String("joinLobby"))
            return m_client->joinLobby(meeting, QStringLiteral("vanilla"), QStringLiteral("Alice"));
        if (kind == QLatin1String("exitLobby"))
            return m_client->exitLobby(meeting);
        if (kind == QLatin1String("createMeeting"))
            return m_client->createMeeting(QStringLiteral("1.0"), QStringLiteral("0.1.0"), {}, QStringLiteral("vanilla"), 5);
        if (kind == QLatin1String("terminateMeeting"))
            return m_client->terminateMeeting(meeting);
        return m_client->dropFromLobby(meeting, QStringLiteral("carol@velmora.example/desk"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If a check in initTestCase() fails, Qt Test skips the test functions, so no test runs
        // without the server or without the second user.
        QVERIFY(fixture::startServer(m_server, {QStringLiteral("alice"), QStringLiteral("bob")}, &m_service));
        QVERIFY(testsupport::ProsodyServer::connectClient(
            m_bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
    }

    void init()
    {
        m_client = std::make_unique<XMPPClient>();
        // Set before the login and before any request, so that no test depends on the default of
        // 10 seconds. The recorder is connected before the login too and would catch a stray
        // signal from that phase.
        m_client->setRequestTimeout(kAnswerTimeout);
        m_recorder = std::make_unique<MeetingsRecorder>(m_client.get());
        QVERIFY(fixture::loginTo(*m_client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
    }

    void cleanup()
    {
        // Qt calls this after failed tests as well. The result is not checked, since
        // logoutEndsPendingRequests() has already logged this client out by then.
        m_client->logout();
        m_recorder.reset();
        m_client.reset();
    }

    void receiverJidAnswer_data()
    {
        // The status is the word on the wire, the expected value the enum number that the recorder
        // prints. Matching is case-sensitive: "ongoing" is known, but "Ongoing" falls to
        // OtherStatus like any unknown word.
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("expected");
        QTest::newRow("ongoing") << "ongoing" << int(XMPPClient::Ongoing);
        QTest::newRow("terminated") << "terminated" << int(XMPPClient::Terminated);
        QTest::newRow("expired") << "expired" << int(XMPPClient::Expired);
        QTest::newRow("offline") << "offline" << int(XMPPClient::Offline);
        QTest::newRow("capital letter") << "Ongoing" << int(XMPPClient::OtherStatus);
        QTest::newRow("unknown word") << "paused" << int(XMPPClient::OtherStatus);
    }

    void receiverJidAnswer()
    {
        QFETCH(QString, status);
        QFETCH(int, expected);

        QVERIFY(m_client->requestReceiverJid(QStringLiteral("4711000042")));
        const QDomElement request = nextRequest();
        QCOMPARE(request.attribute(QStringLiteral("type")), QStringLiteral("get"));
        QCOMPARE(request.attribute(QStringLiteral("to")), fixture::kMeetingsService);
        // The sender is the full address with its resource. Answers go back to this one session,
        // and lobbyAnswers() addresses its notice to the same text.
        QCOMPARE(request.attribute(QStringLiteral("from")), QStringLiteral("alice@velmora.example/velmora"));
        const QDomElement asked = request.firstChildElement(QStringLiteral("meetings"))
                                      .firstChildElement(QStringLiteral("request-receiver-jid"));
        QCOMPARE(asked.attribute(QStringLiteral("meeting-id")), QStringLiteral("4711000042"));
        QCOMPARE(asked.attribute(QStringLiteral("api-version")), QStringLiteral("1.0"));

        ReceiverJidIq reply(QStringLiteral("4711000042"), QStringLiteral("uuid-1"), QStringLiteral("room@velmora.example/rx"),
                            status, QStringLiteral("vanilla"), 3);
        reply.setServices({corvane::ServiceDefinition(QStringLiteral("velmora-ws"), QStringLiteral("192.168.1.20"),
                                                      QStringLiteral("8443"))});
        answer(reply, request);
        QVERIFY(m_recorder->waitForCount(1));
        QCOMPARE(m_recorder->names,
                 QStringList{QStringLiteral("receiverJidReceived(3,4711000042,uuid-1,vanilla,room@velmora.example/rx,%1,"
                                            "[velmora-ws@192.168.1.20:8443],3)")
                                 .arg(expected)});

        // The answer stopped the time-out (once is enough to show it): a timer still
        // running would fire within the short time-out.
        if (QTest::currentDataTag() == QLatin1String("ongoing")) {
            m_client->setRequestTimeout(kTimeout);
            QTest::qWait(kPastTimeout);
            QCOMPARE(m_recorder->names.size(), 1);
        }
    }

    void lobbyAnswers()
    {
        QVERIFY(m_client->joinLobby(QStringLiteral("4711000042"), QStringLiteral("vanilla"), QStringLiteral("Alice")));
        QDomElement request = nextRequest();
        QCOMPARE(request.attribute(QStringLiteral("type")), QStringLiteral("set"));
        answer(LobbyJoinedIq(QStringLiteral("4711000042"), QStringLiteral("1700000000000")), request);
        QVERIFY(m_client->exitLobby(QStringLiteral("4711000042")));
        request = nextRequest();
        answer(LobbyExitedIq(QStringLiteral("4711000042")), request);
        // Notices need no request.
        QVERIFY(m_service.send([this] {
            // The notice is built in a lambda called on the spot, since receiver and type have to
            // be set before it is sent. It goes out as a set, which is why its entry starts with 2
            // while the two answers start with 3.
            DroppedFromLobbyIq notice(QStringLiteral("4711000042"), QStringLiteral("alice@velmora.example/velmora"),
                                      QStringLiteral("moderator"));
            notice.setTo(QStringLiteral("alice@velmora.example/velmora"));
            notice.setType(QXmppIq::Set);
            return notice;
        }()));
        QVERIFY(m_recorder->waitForCount(3));
        QCOMPARE(m_recorder->names, (QStringList{QStringLiteral("lobbyJoinedReceived(3,4711000042)"),
                                                 QStringLiteral("lobbyExitedReceived(3,4711000042)"),
                                                 QStringLiteral("droppedFromLobbyReceived(2,4711000042,moderator)")}));
        // Shortening the time-out would restart a join or exit timer that was still running, and
        // its error would make a fourth entry. Three entries after the wait show that both answers
        // stopped their timers.
        m_client->setRequestTimeout(kTimeout);
        QTest::qWait(kPastTimeout);
        QCOMPARE(m_recorder->names.size(), 3);
    }

    // Silence: the error after the time-out, with code 0; a later answer is ignored.
    void silenceTimesOut()
    {
        // Asked of a fresh client, because init() has already changed the value in m_client.
        QCOMPARE(XMPPClient().requestTimeout(), 10000);

        m_client->setRequestTimeout(kTimeout);
        QElapsedTimer elapsed;
        // Started before the request, so the measured span contains the timer's whole run and the
        // lower bound below holds. In whole numbers that bound is 250 * 95 / 100 = 237 ms.
        elapsed.start();
        QVERIFY(m_client->requestReceiverJid(QStringLiteral("4711000042")));
        const QDomElement request = nextRequest();
        QVERIFY(m_recorder->waitForCount(1));
        // Qt lets a coarse timer fire up to 5 % early.
        QVERIFY(elapsed.elapsed() >= kTimeout * 95 / 100);
        QCOMPARE(m_recorder->names, QStringList{QStringLiteral("requestReceiverJidError(0)")});

        answer(ReceiverJidIq(QStringLiteral("4711000042"), QString(), QString(), QStringLiteral("ongoing")), request);
        // The barrier's request must outlast its answer on a loaded machine.
        m_client->setRequestTimeout(kAnswerTimeout);
        // The late answer was sent before the barrier's answer, so once the barrier is in, the
        // late one has been handled and has left no entry. That proves more than a fixed wait.
        roundTrip();
        QCOMPARE(m_recorder->names, QStringList{QStringLiteral("requestReceiverJidError(0)")});
    }

    // Every create request has a time-out of its own.
    void createRequestsTimeOutEach()
    {
        m_client->setRequestTimeout(kTimeout);
        QVERIFY(m_client->createMeeting(QStringLiteral("1.0"), QStringLiteral("0.1.0"), {}, QString(), 0));
        nextRequest();
        // The first request is due after about 250 ms, the second after about 375 ms. With one
        // shared timer the second request would restart it, only one error would come, and the
        // wait for two entries would fail.
        QTest::qWait(kTimeout / 2);
        QVERIFY(m_client->createMeeting(QStringLiteral("1.0"), QStringLiteral("0.1.0"), {}, QString(), 0));
        nextRequest();
        QVERIFY(m_recorder->waitForCount(2));
        QCOMPARE(m_recorder->names,
                 (QStringList{QStringLiteral("createMeetingError(0)"), QStringLiteral("createMeetingError(0)")}));
    }

    // Only the newest request of a kind is timed; an older one stays pending.
    void newestRequestIsTimed()
    {
        QVERIFY(m_client->requestReceiverJid(QStringLiteral("first")));
        const QDomElement first = nextRequest();
        QVERIFY(m_client->requestReceiverJid(QStringLiteral("second")));
        nextRequest();
        // Both requests were sent under the long time-out, so neither has expired yet. This call
        // restarts the one timer of this kind, now with 250 ms.
        m_client->setRequestTimeout(kTimeout);
        QVERIFY(m_recorder->waitForCount(1));
        // The wait goes on after the first error to show that no second one follows for the older
        // request.
        QTest::qWait(kPastTimeout);
        QCOMPARE(m_recorder->names, QStringList{QStringLiteral("requestReceiverJidError(0)")});

        answer(ReceiverJidIq(QStringLiteral("first"), QString(), QString(), QStringLiteral("expired")), first);
        QVERIFY(m_recorder->waitForCount(2));
        // The older request is still matched by its own id. The answer has no uuid, branding or
        // receiver address, so three fields are empty; 2 is the number of Expired, [] the empty
        // service list and 0 the lobby size.
        QCOMPARE(m_recorder->names.last(), QStringLiteral("receiverJidReceived(3,first,,,,2,[],0)"));
    }

    void errorAnswers_data()
    {
        // The kind is a word that request() understands, the error is the XML put into the error
        // answer, and atOnce lists the signals that this error alone must cause.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("atOnce");
        // Whether the request is still pending after the error: its proper answer, sent
        // next, is then taken.
        QTest::addColumn<bool>("pending");
        const QString plain503 = QStringLiteral(
            "<error type='cancel' code='503'><service-unavailable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>");
        const QString plain404 = QStringLiteral(
            "<error type='cancel' code='404'><item-not-found xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>");
        // The signal takes code and type from the error element and the message from the text of
        // the inner element, giving (0,409,cancel,Meeting is full). The inner type "conflict" and
        // the timestamp do not show up in it.
        const QString meetingError =
            QStringLiteral("<error code='409' type='cancel'><meetings ts='1700000000000' type='conflict'>"
                           "Meeting is full</meetings></error>");
        const QStringList none;

        // A plain error answer ends the request at once.
        QTest::newRow("receiver jid, 503") << "receiverJid" << plain503
                                           << QStringList{QStringLiteral("requestReceiverJidError(503)")} << false;
        // The lobby and terminate errors have no code argument, so the 404 does not appear in the
        // expected text, unlike the 503 of the receiver-JID and create rows.
        QTest::newRow("join lobby, 404") << "joinLobby" << plain404 << QStringList{QStringLiteral("joinLobbyError")}
                                         << false;
        QTest::newRow("exit lobby, 404") << "exitLobby" << plain404 << QStringList{QStringLiteral("exitLobbyError")}
                                         << false;
        QTest::newRow("create meeting, 503") << "createMeeting" << plain503
                                             << QStringList{QStringLiteral("createMeetingError(503)")} << false;
        QTest::newRow("terminate meeting, 404") << "terminateMeeting" << plain404
                                                << QStringList{QStringLiteral("terminateMeetingError")} << false;
        QTest::newRow("drop from lobby, 404") << "dropFromLobby" << plain404 << none << false;

        // The service's own error IQ is reported at once; the request stays pending
        // (its time-out ends it).
        QTest::newRow("receiver jid, meeting error")
            << "receiverJid" << meetingError
            << QStringList{QStringLiteral("meetingErrorReceived(0,409,cancel,Meeting is full)")} << true;
        QTest::newRow("join lobby, meeting error")
            << "joinLobby" << meetingError << QStringList{QStringLiteral("meetingErrorReceived(0,409,cancel,Meeting is full)")}
            << true;
        // An error answer that repeats the request is read as the request's class: a
        // receiver-JID one is reported as such and ends the request; the manager drops a
        // join-lobby one, and the request stays pending.
        const QString echo = QStringLiteral(
            "<meetings xmlns='https://velmora.example/ns/meetings' ts='1700000000000'><%1 meeting-id='4711000042' "
            "branding='vanilla'><name>Alice</name></%1></meetings><error type='modify' code='400'>"
            "<bad-request xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>");
        // One arg() call replaces every %1, so the opening and the closing tag both get the name
        // of the request.
        QTest::newRow("receiver jid, echoed") << "receiverJid" << echo.arg(QStringLiteral("request-receiver-jid"))
                                              << QStringList{QStringLiteral("requestReceiverJidReceived(0,4711000042)")}
                                              << false;
        QTest::newRow("join lobby, echoed") << "joinLobby" << echo.arg(QStringLiteral("join-lobby")) << none << true;
        QTest::newRow("create meeting, meeting error")
            << "createMeeting" << meetingError
            << QStringList{QStringLiteral("meetingErrorReceived(0,409,cancel,Meeting is full)")} << true;
    }

    void errorAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QStringList, atOnce);
        QFETCH(bool, pending);

        QVERIFY(request(kind));
        const QDomElement sent = nextRequest();
        QVERIFY(!sent.isNull());
        QVERIFY(fixture::answerWithError(m_service, sent, error));
        // The barrier is a create request itself. In the create rows it runs beside the request
        // under test, which works because each create request is answered by its own id and timed
        // by its own timer.
        roundTrip();
        QCOMPARE(m_recorder->names, atOnce);

        if (kind == QLatin1String("dropFromLobby"))
            return; // it has no answer of its own
        const QString meeting = QStringLiteral("4711000042");
        QString answered;
        if (kind == QLatin1String("receiverJid")) {
            answer(ReceiverJidIq(meeting, QString(), QString(), QStringLiteral("expired")), sent);
            answered = QStringLiteral("receiverJidReceived(3,4711000042,,,,2,[],0)");
        } else if (kind == QLatin1String("joinLobby")) {
            answer(LobbyJoinedIq(meeting, QStringLiteral("1700000000000")), sent);
            answered = QStringLiteral("lobbyJoinedReceived(3,4711000042)");
        } else if (kind == QLatin1String("exitLobby")) {
            answer(LobbyExitedIq(meeting), sent);
            answered = QStringLiteral("lobbyExitedReceived(3,4711000042)");
        } else if (kind == QLatin1String("createMeeting")) {
            answer(MeetingCreatedIq(QDateTime::currentDateTime(), meeting, QStringLiteral("uuid-late"),
                                    QStringLiteral("muc@conference.velmora.example")),
                   sent);
            answered = QStringLiteral("meetingCreatedReceived(3,4711000042,uuid-late,muc@conference.velmora.example,,0)");
        } else {
            answer(TerminateMeetingIq(meeting), sent);
            answered = QStringLiteral("terminateMeetingReceived(3,4711000042)");
        }
        roundTrip();
        // In the "join lobby, meeting error" row the list ends with two entries, the meeting error
        // and lobbyJoinedReceived. In the "join lobby, 404" row the late answer adds nothing and
        // joinLobbyError stays alone.
        QCOMPARE(m_recorder->names, pending ? atOnce + QStringList{answered} : atOnce);
    }

    // Answers and notices count only when the meetings service sent them.
    void otherSendersAreIgnored()
    {
        QVERIFY(m_client->requestReceiverJid(QStringLiteral("4711000042")));
        const QDomElement request = nextRequest();
        // The forgeries carry the id of the real request and go to the address that sent it, so
        // the sender is the one thing left by which the client can tell them apart.
        const QString id = request.attribute(QStringLiteral("id"));
        const QString alice = request.attribute(QStringLiteral("from"));

        ReceiverJidIq forged(QStringLiteral("4711000042"), QString(), QStringLiteral("mallory@velmora.example/rx"),
                             QStringLiteral("ongoing"));
        forged.setId(id);
        forged.setTo(alice);
        forged.setType(QXmppIq::Result);
        QVERIFY(m_bob.sendPacket(forged));
        QXmppIq forgedError(QXmppIq::Error);
        forgedError.setId(id);
        forgedError.setTo(alice);
        forgedError.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ServiceUnavailable));
        QVERIFY(m_bob.sendPacket(forgedError));
        DroppedFromLobbyIq dropped(QStringLiteral("4711000042"), alice, QStringLiteral("moderator"));
        dropped.setTo(alice);
        dropped.setType(QXmppIq::Set);
        QVERIFY(m_bob.sendPacket(dropped));
        QVERIFY(m_bob.sendPacket(fixture::RawStanza(
            QStringLiteral("<iq type='error' id='%1' to='%2'><error code='409' type='cancel'>"
                           "<meetings ts='1700000000000' type='conflict'>Meeting is full</meetings></error></iq>")
                .arg(id, alice))));
        // By the time this arrives, all of the above has.
        QSignalSpy rebootReceived(m_client.get(), &XMPPClient::rebootIqReceived);
        // The barrier has to come from the same user as the forgeries: XMPP keeps the order of
        // stanzas between one sender and one receiver, not across senders, so roundTrip() would
        // prove nothing here. The recorder does not listen to the reboot signal, so its list stays
        // empty.
        RebootIq barrier;
        barrier.setTo(alice);
        barrier.setType(QXmppIq::Set);
        QVERIFY(m_bob.sendPacket(barrier));
        QVERIFY(rebootReceived.wait(testsupport::kEventTimeoutMs));
        QVERIFY2(m_recorder->names.isEmpty(), qPrintable(m_recorder->names.join(QLatin1Char(' '))));

        // Still pending: it times out.
        m_client->setRequestTimeout(kTimeout);
        QVERIFY(m_recorder->waitForCount(1));
        QCOMPARE(m_recorder->names, QStringList{QStringLiteral("requestReceiverJidError(0)")});
    }

    // Logout ends every pending request without a word.
    void logoutEndsPendingRequests()
    {
        // Requests and logout run without the event loop, so no time-out comes between.
        m_client->setRequestTimeout(kTimeout);
        // The drop-from-lobby request is left out because the recorder has no error signal to
        // expect from it. The other five kinds each have one that a forgotten timer would trigger.
        for (const QString &kind : {QStringLiteral("receiverJid"), QStringLiteral("joinLobby"), QStringLiteral("exitLobby"),
                                    QStringLiteral("createMeeting"), QStringLiteral("terminateMeeting")})
            QVERIFY(request(kind));
        QVERIFY(m_client->logout());
        // There is no connection left for a barrier, so the test waits until any timer that
        // survived the logout would have fired.
        QTest::qWait(kPastTimeout);
        QVERIFY2(m_recorder->names.isEmpty(), qPrintable(m_recorder->names.join(QLatin1Char(' '))));
    }

    // A request that cannot be sent is pending all the same and ends by its time-out.
    void requestWhileNotConnected()
    {
        // A client of its own that never logs in, as init() has already connected m_client. The
        // recorder is declared after it and so is destroyed first.
        XMPPClient offline;
        offline.setRequestTimeout(kTimeout);
        MeetingsRecorder recorder(&offline);
        // Besides hiding the two warnings, these calls demand them: Qt Test fails the test if an
        // announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Impossible to get jid when user is not connected")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to send a packet when user is not connected")));
        // The call reports the failure by returning false, yet the error signal still follows
        // after the time-out, with code 0 as for a silent service. Callers that handle both will
        // see one request fail twice.
        QVERIFY(!offline.requestReceiverJid(QStringLiteral("4711000042")));
        QVERIFY(recorder.waitForCount(1));
        QCOMPARE(recorder.names, QStringList{QStringLiteral("requestReceiverJidError(0)")});
    }
};

// Gives the tests an event loop without a GUI, which timers, sockets and signal waits need. The
// moc file has to be included below because the Q_OBJECT classes are defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestMeetings)
#include "tst_meetings.moc"
