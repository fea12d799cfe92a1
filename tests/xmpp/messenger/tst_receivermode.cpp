// The receiver's messenger (receiver mode) against plain library clients playing the
// participants and a stranger: "all" fanned out to every routed participant, relays of
// what a participant sends to everybody, and who may enrol or remove a route.

#include "MessengerFixture.h"

#include <functional>
#include <memory>
#include <tuple>

using namespace mfixture;
using namespace xmpp::iq;

namespace {

// Drives one receiver messenger against three client accounts over a local XMPP server and judges
// it from two sides: what its inbox emits and which IQs reach each client. The server and the
// clients last for the whole run, while the messenger and its inbox are rebuilt for each test, so
// routes start empty. A typical test joins clients, notes how many IQs and messages exist so far,
// acts, then probes each client before counting what came after the noted index. The probe is what
// makes an absence testable, since a count taken without it could simply be too early. Routes are
// checked from outside, by whether a send to a uuid succeeds or fails with a warning.
const QString kReceiverModeBobUuid = QStringLiteral("uuid-bob");
const QString kCarolUuid = QStringLiteral("uuid-carol");

// The uuid being claimed and the address given for it are separate arguments, so
// joinsNameTheirSender can make a join whose address is not that of the account sending it.
ConnectToMeetingIq receiverModeConnectIq(const QString &source, const QString &clientJid)
{
    return mfixture::connectIq(source, kReceiverUID, clientJid);
}

// Sender and source get the same uuid, and any payload is left to the caller. The uuid is
// independent of the account that sends the IQ, which disconnectRemovesOnlyOwnRoute uses to let
// bob send under carol's uuid.
template<typename Iq>
Iq fromParticipant(const QString &uuid, const QString &to)
{
    Iq iq;
    iq.setFromUUID(uuid);
    iq.setToUUID(to);
    iq.setSourceUUID(uuid);
    return iq;
}

// An IQ sent by a participant: its type-erased form, for tables.
using Sent = std::function<bool(Peer &, const QString &)>;

// The type must be given explicitly, as in sent<ShareFileIq>(...), because a lambda does not let
// the compiler deduce Iq through std::function. The result holds its own copy of fill, so it stays
// usable after the data function has returned. Bob's uuid is fixed here, so the peer passed in
// later has to be m_bob.
template<typename Iq>
Sent sent(std::function<void(Iq &)> fill)
{
    return [fill](Peer &peer, const QString &to) {
        Iq iq = fromParticipant<Iq>(kReceiverModeBobUuid, kAll);
        fill(iq);
        return peer.send(iq, to);
    };
}

// Only the addressee varies: "all" tests the fan-out, and a single uuid tests whether a route
// exists, because send returns false for a uuid that has none.
QJsonObject receiverModeCallUp(const QString &to)
{
    return QJsonObject{{kSubjectKey, kCallUp}, {kFromKey, kReceiverUID}, {kToKey, to}, {kSourceKey, kReceiverUID},
                       {kCallIdKey, "c1"}};
}

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs the type registered. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Sent)

class TestReceiverMode : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the peers go before the server they are connected
    // to.
    testsupport::ProsodyServer m_server;
    fixture::FlagFolder m_flags{false};
    Peer m_bob;
    Peer m_carol;
    Peer m_mallory;
    std::unique_ptr<XMPPReceiverMessenger> m_room;
    // Built on a raw pointer to m_room, so it must be destroyed first; the declaration order and
    // cleanup both see to that.
    std::unique_ptr<Inbox> m_inbox;

    // Read afresh on each call because init replaces the messenger; valid only between init and
    // cleanup.
    QString roomJid() const { return m_room->xmppClient()->jid(); }

    // Once peer has the answer to a probe it sent the room, it has everything the room
    // sent it before.
    bool probe(Peer &peer) { return peer.probe(roomJid()); }

    // Keeps IQs of type "set", which leaves out the answers to probes: with nothing relayed, the
    // count is 0 here where iqsFrom alone would give 1. An empty element name matches any payload,
    // and first is a tap index taken before the action under test.
    static QList<QDomElement> requests(const Peer &peer, int first, const QString &element)
    {
        QList<QDomElement> found;
        for (const QDomElement &iq : peer.iqsFrom(first, element)) {
            if (iq.attribute(QStringLiteral("type")) == QLatin1String("set"))
                found.append(iq);
        }
        return found;
    }

    // peer joins as uuid; the room routes it from then on.
    void join(Peer &peer, const QString &uuid)
    {
        // The wait is for a total, not for a number of new messages, hence the count taken before
        // sending.
        const int seen = m_inbox->messages.size();
        QVERIFY(peer.send(receiverModeConnectIq(uuid, peer.jid()), roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 1));
        // The join stays in messages after this: joinsNameTheirSender still counts 1. Tests
        // therefore take their own starting count after their joins.
        m_inbox->skip();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fixture::startServer(m_server, {"room", "bob", "carol", "mallory"}));
        QVERIFY(m_bob.login(m_server, QStringLiteral("bob"), QStringLiteral("bob-secret"), QStringLiteral("desk")));
        QVERIFY(m_carol.login(m_server, QStringLiteral("carol"), QStringLiteral("carol-secret"), QStringLiteral("desk")));
        QVERIFY(m_mallory.login(m_server, QStringLiteral("mallory"), QStringLiteral("mallory-secret"),
                                QStringLiteral("desk")));
    }

    void init()
    {
        m_room = std::make_unique<XMPPReceiverMessenger>();
        // Attached before login, so that nothing the messenger emits from then on is missed.
        m_inbox = std::make_unique<Inbox>(m_room.get());
        QVERIFY(login(*m_room, m_server, QStringLiteral("room"), QStringLiteral("room-secret"), QStringLiteral("rx")));
    }

    void cleanup()
    {
        // The peers stay logged in and their taps keep growing from test to test, which is why
        // tests compare from a saved index and not from zero.
        m_room->logout();
        m_inbox.reset();
        m_room.reset();
    }

    void allWithNobodyRouted()
    {
        const int first = m_bob.tap->iqs.size();
        // Sending to "all" succeeds even with no routes, unlike sending to a single unknown uuid,
        // which returns false.
        QVERIFY(m_room->send(receiverModeCallUp(QStringLiteral("all"))));
        QVERIFY(probe(m_bob));
        QCOMPARE(m_bob.iqsFrom(first).size(), 1); // the probe's answer alone
    }

    // One copy per routed participant, each with its own id and addressed to its uuid;
    // none for a uuid routed to the room itself.
    void allFansOut()
    {
        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);
        // A participant the room does not know yet is routed to the room itself.
        QJsonObject list{{kSubjectKey, kConnectedToVelmora}, {kFromKey, kReceiverUID}, {kToKey, kReceiverModeBobUuid},
                         {kBodyKey, QJsonObject{{kNodesKey, QJsonArray{QJsonObject{{kUIDKey, "uuid-later"}}}}}}};
        QVERIFY(m_room->send(list));

        // The list sent to bob may still arrive after this index is taken. It does not disturb the
        // count below, which looks at call-up requests only.
        const int firstBob = m_bob.tap->iqs.size();
        const int firstCarol = m_carol.tap->iqs.size();
        QVERIFY(m_room->send(receiverModeCallUp(QStringLiteral("all"))));
        // Each peer needs its own probe, as an answer to bob says nothing about what carol has
        // received.
        QVERIFY(probe(m_bob));
        QVERIFY(probe(m_carol));
        const QList<QDomElement> atBob = requests(m_bob, firstBob, QStringLiteral("call-up"));
        const QList<QDomElement> atCarol = requests(m_carol, firstCarol, QStringLiteral("call-up"));
        QCOMPARE(atBob.size(), 1);
        QCOMPARE(atCarol.size(), 1);
        QCOMPARE(Peer::memberOf(atBob.first()).attribute(QStringLiteral("to")), kReceiverModeBobUuid);
        QCOMPARE(Peer::memberOf(atCarol.first()).attribute(QStringLiteral("to")), kCarolUuid);
        QVERIFY(atBob.first().attribute(QStringLiteral("id")) != atCarol.first().attribute(QStringLiteral("id")));

        // The unknown participant is addressed to the room: nothing goes out for it.
        QVERIFY(m_room->send(receiverModeCallUp(QStringLiteral("uuid-later"))));
    }

    // A media state for everybody is emitted and relayed to every other participant; a
    // call message for everybody is not relayed.
    void relay()
    {
        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);
        const int firstBob = m_bob.tap->iqs.size();
        const int firstCarol = m_carol.tap->iqs.size();
        // With the two joins already in the inbox this is 2, so the mute is expected at index 2,
        // the call at index 3 and the total at 4.
        const int seen = m_inbox->messages.size();

        auto mute = fromParticipant<MuteScreenIq>(kReceiverModeBobUuid, kAll);
        mute.setValue(true);
        QVERIFY(m_bob.send(mute, roomJid()));
        auto call = fromParticipant<CallUpIq>(kReceiverModeBobUuid, kAll);
        call.setCallId(QStringLiteral("c9"));
        QVERIFY(m_bob.send(call, roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 2));
        QVERIFY(probe(m_bob));
        QVERIFY(probe(m_carol));

        // Checked again after the probes: the wait shows that two messages came, this shows that
        // no third one followed.
        QCOMPARE(m_inbox->messages.size(), seen + 2);
        QCOMPARE(m_inbox->messages.at(seen).value(kSubjectKey).toString(), kMuteScreen);
        QCOMPARE(m_inbox->messages.at(seen + 1).value(kSubjectKey).toString(), kCallUp);
        // The sender gets no copy of its own message back.
        QCOMPARE(requests(m_bob, firstBob, QString()).size(), 0);
        const QList<QDomElement> atCarol = requests(m_carol, firstCarol, QString());
        // Two IQs were sent and one arrives: the mute state, not the call. The empty element name
        // above matters, since it would let a relayed call be counted too.
        QCOMPARE(atCarol.size(), 1);
        const QDomElement relayed = Peer::memberOf(atCarol.first());
        QCOMPARE(relayed.attribute(QStringLiteral("to")), kCarolUuid);
        QCOMPARE(relayed.attribute(QStringLiteral("from")), kReceiverModeBobUuid);
        QCOMPARE(relayed.firstChildElement(QStringLiteral("mute-screen")).attribute(QStringLiteral("value")),
                 QStringLiteral("true"));
    }

    // What a participant sends to everybody: emitted, then relayed to every other routed
    // participant (with the sender's uuid as source) or, for one pair of sessions, not.
    void relayedOrNot_data()
    {
        // An empty element marks a row that must not be relayed. Each attribute is one
        // "name=value" string, checked on the relayed element.
        QTest::addColumn<Sent>("send");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("attributes");

        QTest::newRow("become-active-display")
            << sent<BecomeActiveDisplayIq>([](BecomeActiveDisplayIq &iq) { iq.setTarget(kReceiverModeBobUuid); })
            << kActiveDisplay << "become-active-display" << QStringList{"target=uuid-bob"};
        QTest::newRow("show-active-display")
            << sent<ShowActiveDisplayIq>([](ShowActiveDisplayIq &iq) { iq.setValue(true); }) << kViewActiveDisplay
            << "show-active-display" << QStringList{"value=true"};
        QTest::newRow("active-display-camera-status")
            << sent<ActiveDisplayCameraStatusIq>([](ActiveDisplayCameraStatusIq &iq) { iq.setValue(true); })
            << kPresenterCameraStatus << "active-display-camera-status" << QStringList{"value=true"};
        // The value decides the emitted subject: false comes out as kDisableFileSharing, while the
        // relayed element keeps its name and carries value=false.
        QTest::newRow("enable-file-sharing off")
            << sent<EnableFileSharingIq>([](EnableFileSharingIq &iq) { iq.setValue(false); }) << kDisableFileSharing
            << "enable-file-sharing" << QStringList{"value=false"};
        QTest::newRow("share-file")
            << sent<ShareFileIq>([](ShareFileIq &iq) { iq.setFileName(QStringLiteral("a.txt")); }) << kShareFile
            << "share-file" << QStringList{"filename=a.txt"};
        // An accepted response is emitted under kRequestFile, so subject and element name differ
        // here as well.
        QTest::newRow("share-file-response accepted")
            << sent<ShareFileResponseIq>([](ShareFileResponseIq &iq) {
                   iq.setFileName(QStringLiteral("a.txt"));
                   iq.setAccepted(true);
               })
            << kRequestFile << "share-file-response" << QStringList{"filename=a.txt", "accepted=true"};
        QTest::newRow("file-downloaded")
            << sent<ShareFileDownloadedIq>([](ShareFileDownloadedIq &iq) { iq.setFileName(QStringLiteral("a.txt")); })
            << kFileDownloaded << "file-downloaded" << QStringList{"filename=a.txt"};
        // Not relayed.
        QTest::newRow("share-file-cancel") << sent<ShareFileCancelIq>([](ShareFileCancelIq &) {}) << kShareFileCancel
                                           << QString() << QStringList();
        QTest::newRow("send-file") << sent<SendFileIq>([](SendFileIq &iq) {
            iq.setCallId(QStringLiteral("c1"));
            iq.setFileId(QStringLiteral("f1"));
        }) << kSendFile << QString() << QStringList();
        QTest::newRow("presentation") << sent<PresentationIq>([](PresentationIq &iq) {
            iq.setMessage(QStringLiteral("m"));
            iq.setPresentationId(QStringLiteral("p1"));
        }) << kPresentationKey << QString() << QStringList();
        QTest::newRow("presentation-mode") << sent<PresentationModeIq>([](PresentationModeIq &) {})
                                           << kPresentationMode << QString() << QStringList();
    }

    void relayedOrNot()
    {
        QFETCH(Sent, send);
        QFETCH(QString, subject);
        QFETCH(QString, element);
        QFETCH(QStringList, attributes);

        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);
        const int firstBob = m_bob.tap->iqs.size();
        const int firstCarol = m_carol.tap->iqs.size();
        const int seen = m_inbox->messages.size();
        // Must go through m_bob, because sent() stamps bob's uuid on the IQ and the checks below
        // expect it.
        QVERIFY(send(m_bob, roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 1));
        QCOMPARE(m_inbox->messages.at(seen).value(kSubjectKey).toString(), subject);
        QVERIFY(probe(m_bob));
        QVERIFY(probe(m_carol));

        QCOMPARE(requests(m_bob, firstBob, QString()).size(), 0);
        const QList<QDomElement> atCarol = requests(m_carol, firstCarol, QString());
        QCOMPARE(atCarol.size(), element.isEmpty() ? 0 : 1);
        // The rest reads the first request at carol, which does not exist for a row that is not
        // relayed.
        if (element.isEmpty())
            return;
        const QDomElement head = Peer::memberOf(atCarol.first());
        QCOMPARE(head.attribute(QStringLiteral("to")), kCarolUuid);
        QCOMPARE(head.attribute(QStringLiteral("from")), kReceiverModeBobUuid);
        QCOMPARE(head.attribute(QStringLiteral("source")), kReceiverModeBobUuid);
        const QDomElement relayed = head.firstChildElement(element);
        QVERIFY(!relayed.isNull());
        // Splits at the first equals sign: "filename=a.txt" gives the name "filename" and the
        // value "a.txt".
        for (const QString &attribute : qAsConst(attributes))
            QCOMPARE(relayed.attribute(attribute.section('=', 0, 0)), attribute.section('=', 1));
    }

    // Shared media for everybody go out once per routed participant, each copy with its
    // own id and addressed to the participant's uuid; the receiver does not relay them.
    void mediaForAll()
    {
        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);
        const int firstBob = m_bob.tap->iqs.size();
        const int firstCarol = m_carol.tap->iqs.size();
        QVERIFY(m_room->send(QJsonObject{{kSubjectKey, "mediaList"}, {kFromKey, kReceiverUID}, {kToKey, kAll},
                                         {"mediaList", QJsonArray{QJsonObject{{"id", "m1"}, {"type", 3}}}}}));
        QVERIFY(probe(m_bob));
        QVERIFY(probe(m_carol));
        QStringList ids;
        // The tuples must all have one type for the braced list to compile; make_tuple gives each
        // a Peer pointer, an int and a copy of the uuid.
        for (auto [peer, first, uuid] :
             {std::make_tuple(&m_bob, firstBob, kReceiverModeBobUuid), std::make_tuple(&m_carol, firstCarol, kCarolUuid)}) {
            // Uses iqsFrom directly because the payload sits inside a "media" element, which
            // requests() has no parameter for.
            const QList<QDomElement> lists = peer->iqsFrom(first, QStringLiteral("mediaList"), QStringLiteral("media"));
            QCOMPARE(lists.size(), 1);
            const QDomElement head = lists.first().firstChildElement(QStringLiteral("media"));
            QCOMPARE(head.attribute(QStringLiteral("to")), uuid);
            QCOMPARE(head.firstChildElement(QStringLiteral("mediaList")).firstChildElement().attribute("id"),
                     QStringLiteral("m1"));
            ids << lists.first().attribute(QStringLiteral("id"));
        }
        QVERIFY(ids.at(0) != ids.at(1));

        // A participant's media command for everybody is emitted and goes no further.
        const int seen = m_inbox->messages.size();
        // A new index, so that the media list carol has already received is not counted below.
        const int firstAgain = m_carol.tap->iqs.size();
        PlayMediaIq play;
        play.setFromUUID(kReceiverModeBobUuid);
        play.setToUUID(kAll);
        play.setMediaId(QStringLiteral("m1"));
        QVERIFY(m_bob.send(play, roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 1));
        QCOMPARE(m_inbox->messages.at(seen).value(kSubjectKey).toString(), QStringLiteral("playMedia"));
        QVERIFY(probe(m_carol));
        QCOMPARE(m_carol.iqsFrom(firstAgain).size(), 1); // the probe's answer alone
    }

    // A join is taken only from the account it names, and a uuid routed to another
    // account stays with it.
    void joinsNameTheirSender()
    {
        join(m_bob, kReceiverModeBobUuid);
        const int firstMallory = m_mallory.tap->iqs.size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: .*mallory"));
        // First case: an unclaimed uuid, but with bob's address in a join that mallory sends.
        QVERIFY(m_mallory.send(receiverModeConnectIq(QStringLiteral("uuid-m"), m_bob.jid()), roomJid()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: .*mallory"));
        // Second case: mallory's own address, but a uuid already routed to bob.
        QVERIFY(m_mallory.send(receiverModeConnectIq(kReceiverModeBobUuid, m_mallory.jid()), roomJid()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: .*mallory"));
        // Third case: mallory's own address with the receiver's own uid, which no participant may
        // claim.
        QVERIFY(m_mallory.send(receiverModeConnectIq(kReceiverUID, m_mallory.jid()), roomJid()));
        // Sent after the three joins, so its answer also shows that the room has dealt with them.
        // Mallory is answered although it has no route.
        QVERIFY(probe(m_mallory));
        QCOMPARE(m_mallory.iqsFrom(firstMallory).size(), 1); // the probe's answer alone
        QCOMPARE(m_inbox->messages.size(), 1); // bob's join alone

        const int firstBob = m_bob.tap->iqs.size();
        QVERIFY(m_room->send(receiverModeCallUp(kReceiverModeBobUuid)));
        // The call-up still reaches bob, so the second join did not move his route to mallory.
        QVERIFY(m_bob.waitForIqs(firstBob, 1, QStringLiteral("call-up")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-m\""));
        // The first join left no route behind: send warns and returns false. The expected warning
        // has to be announced before the call, and QtTest fails the test if it never comes.
        QVERIFY(!m_room->send(receiverModeCallUp(QStringLiteral("uuid-m"))));
    }

    // A participant leaving removes its own route; it cannot remove another's.
    void disconnectRemovesOnlyOwnRoute()
    {
        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);

        const int firstCarol = m_carol.tap->iqs.size();
        const int seen = m_inbox->messages.size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Route kept: .*uuid-carol"));
        // Bob's account sends this under carol's uuid. The message is still emitted and relayed,
        // but the route stays, because it belongs to another account.
        QVERIFY(m_bob.send(fromParticipant<DisconnectFromMeetingIq>(kCarolUuid, kAll), roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 1));
        QVERIFY(m_bob.send(fromParticipant<DisconnectFromMeetingIq>(kReceiverModeBobUuid, kAll), roomJid()));
        QVERIFY(m_inbox->waitFor(seen + 2));
        QVERIFY(probe(m_carol));
        // Both were relayed to carol, whose route stayed.
        QCOMPARE(requests(m_carol, firstCarol, QStringLiteral("disconnect-from-meeting")).size(), 2);
        // Success here shows carol's route survived the first disconnect; the failing send below
        // shows bob's ended with the second.
        QVERIFY(m_room->send(receiverModeCallUp(kCarolUuid)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-bob\""));
        QVERIFY(!m_room->send(receiverModeCallUp(kReceiverModeBobUuid)));
    }

    // The receiver's own "client-disconnect" and "connection-refused" end a route.
    void receiverEndsRoutes()
    {
        join(m_bob, kReceiverModeBobUuid);
        join(m_carol, kCarolUuid);
        // The route to end is named by the source key here, whereas the refusal below names it by
        // the addressee.
        QVERIFY(m_room->send(QJsonObject{{kSubjectKey, kClientDisconnected}, {kSourceKey, kReceiverModeBobUuid}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-bob\""));
        QVERIFY(!m_room->send(receiverModeCallUp(kReceiverModeBobUuid)));

        // The refusal itself still goes out, so send returns true; the route is gone for the next
        // send.
        QVERIFY(m_room->send(QJsonObject{{kSubjectKey, kConnectionRefused}, {kFromKey, kReceiverUID},
                                         {kToKey, kCarolUuid}, {kBodyKey, QJsonObject{{kReasonKey, 2}}}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-carol\""));
        QVERIFY(!m_room->send(receiverModeCallUp(kCarolUuid)));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"\""));
        // Without a source there is no route to end, so send warns and returns false.
        QVERIFY(!m_room->send(QJsonObject{{kSubjectKey, kClientDisconnected}}));
    }
};

// Runs the tests with an event loop but no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReceiverMode)
#include "tst_receivermode.moc"
