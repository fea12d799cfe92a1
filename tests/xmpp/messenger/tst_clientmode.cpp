// The participant's messenger (client mode) against plain library clients playing the
// room's receiver, another participant and a stranger: routing, acknowledgements, which
// senders are heard and who may change routes, and the variant's life cycle.

#include "MessengerFixture.h"

#include "client/media/Media.h"
#include "tests/support/TcpGate.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QSet>

#include <memory>
#include <tuple>

// Drives the participant's messenger over a running server while the room, bob and mallory, played
// by plain clients, send it IQs and record what comes back. A typical test starts alice afresh,
// notes how many IQs a peer's tap already holds, lets one side send, then waits for a probe's
// answer before counting. The probe works as a fence: stanzas between two parties keep their
// order, so even "nothing was sent" can be checked without a sleep. Expected warnings are
// announced beforehand, and one that never comes fails the test. Registering the pointer type here
// lets one data column carry different IQ classes.
Q_DECLARE_METATYPE(std::shared_ptr<xmpp::iq::VelmoraSignalingIq>)

using namespace mfixture;
using namespace xmpp::iq;

namespace {

// These uuids travel in the signalling head's from, to and source, while the stanza's own to and
// from carry JIDs. A route ties a uuid to a JID, and several tests below work by making the two
// disagree.
const QString kAliceUuid = QStringLiteral("uuid-alice");
const QString kBobUuid = QStringLiteral("uuid-bob");

// Builds an IQ as the room's receiver would address it to alice. The head is filled before fill
// runs, so a caller can still override it, as departureEndsRoute does with from and source. The
// result is a pointer to the base class so that different IQ types fit in one data column; sending
// it by reference keeps the concrete type, with no slicing.
template<typename Iq>
std::shared_ptr<VelmoraSignalingIq> headed(std::function<void(Iq &)> fill = {})
{
    auto iq = std::make_shared<Iq>();
    iq->setFromUUID(kReceiverUID);
    iq->setToUUID(kAliceUuid);
    iq->setSourceUUID(kReceiverUID);
    // The default argument is an empty std::function, and calling one throws
    // std::bad_function_call, so it runs only when the caller passed something.
    if (fill)
        fill(*iq);
    return iq;
}

// Fixes the head's addressee to alice. clientJid is merely what the request claims as the address
// of source; it need not be the JID the stanza is sent from, and the route tests depend on that
// difference.
ConnectToMeetingIq connectIq(const QString &source, const QString &clientJid)
{
    return mfixture::connectIq(source, kAliceUuid, clientJid);
}

// An empty clientJid is meaningful: it describes a participant who is listed in the meeting but
// has no address of its own, as uuid-ghost below.
VelmoraClientElement participant(const QString &uuid, const QString &clientJid)
{
    VelmoraClientElement client;
    client.setUuid(uuid);
    client.setClientJid(clientJid);
    client.setName(uuid);
    return client;
}

// Returned by value rather than as a shared pointer, so it can be handed straight to Peer::send.
// An empty list is valid too and is what the acknowledgement row for this IQ sends.
ConnectedToMeetingIq participantList(const QList<VelmoraClientElement> &clients)
{
    ConnectedToMeetingIq iq;
    iq.setFromUUID(kReceiverUID);
    iq.setToUUID(kAliceUuid);
    iq.setSourceUUID(kReceiverUID);
    for (const VelmoraClientElement &client : clients)
        iq.addClient(client);
    return iq;
}

// The message most routing checks are made with: to picks the route, and the call id tells one
// copy from another on the far side. The routing test looks for the default "c1", the
// acknowledgement test passes "marker" instead.
QJsonObject callUp(const QString &to, const QString &callId = QStringLiteral("c1"))
{
    return QJsonObject{{kSubjectKey, kCallUp}, {kFromKey, kAliceUuid}, {kToKey, to}, {kSourceKey, kAliceUuid},
                       {kCallIdKey, callId}};
}

// Shared-media counterpart of callUp. It goes out under a "media" head instead of the signalling
// one, and its routing rules differ, which mediaRouting spells out.
QJsonObject playMedia(const QString &to)
{
    return QJsonObject{{kSubjectKey, "playMedia"}, {kFromKey, kAliceUuid}, {kToKey, to}, {"mediaId", "m1"}};
}

// Position is plain data here and does not order the list: the tests add position 2 before
// position 1 and expect to get them back in that order.
PresentationUserElement presentationUser(const QString &uid, int position, bool maximized)
{
    PresentationUserElement user;
    user.setClientUID(uid);
    user.setPosition(position);
    user.setMaximized(maximized);
    return user;
}

// Returns the concrete type, unlike headed, so callers can go on changing it, for instance setting
// bob's uuid as the sender. No source uuid is filled in.
template<typename Iq>
std::shared_ptr<Iq> mediaIq(const QString &mediaId)
{
    auto iq = std::make_shared<Iq>();
    iq->setFromUUID(kReceiverUID);
    iq->setToUUID(kAliceUuid);
    iq->setMediaId(mediaId);
    return iq;
}

} // namespace

// Inherits the server, the room, mallory and alice from ParticipantRig and adds bob as a second
// participant. The peers stay logged in for the whole run while alice is made anew for each test,
// so the peers' taps keep growing and each check has to count from an index taken beforehand.
class TestClientMode : public QObject, private ParticipantRig
{
    Q_OBJECT

private:
    // As a member of the derived class bob is destroyed before the rig's server, so his client
    // never outlives the server it is connected to.
    Peer m_bob;

    // The room tells alice the participants: herself, bob, and one without a JID.
    void introduceParticipants()
    {
        // The receiver is listed with the JID alice already learned from the meetings service, so
        // its route does not change. The ghost's empty JID makes a uuid that is known yet cannot
        // be addressed, which is a different case from a uuid never heard of.
        ConnectedToMeetingIq list = participantList({participant(kReceiverUID, m_room.jid()),
                                                     participant(kAliceUuid, aliceJid()),
                                                     participant(kBobUuid, m_bob.jid()),
                                                     participant(QStringLiteral("uuid-ghost"), QString())});
        QVERIFY(m_room.send(list, aliceJid()));
        // waitFor counts from the creation of the inbox, not from now, so this helper has to run
        // directly after startAlice, while the inbox is still empty. The message is awaited
        // because the tests send along the new routes right afterwards.
        QVERIFY(m_inbox->waitFor(1));
        // Makes next() begin with what follows the list. The list itself stays in messages, whose
        // size therefore starts at 1 for tests that call this helper.
        m_inbox->skip();
    }

    // What came of a message alice sent: whether she took it, and from which index on the
    // room's and bob's taps hold what reached them of it.
    struct Sent
    {
        // Starts as false so that a helper that gave up early does not look like a message that
        // was taken.
        bool taken = false;
        // The taps are never emptied, so what belongs to this message is everything from these
        // positions on.
        int firstRoom = 0;
        int firstBob = 0;
    };

    // Alice, with the participants introduced, sends message (the warning, if any,
    // expected); the room and bob have all of it once probed.
    void sendAmongParticipants(const QJsonObject &message, const QString &warning, Sent &sent)
    {
        // A failing QVERIFY in here returns from this helper alone, not from the test function.
        // That is why the callers ask QTest::currentTestFailed() before they look at the outcome.
        QVERIFY(startAlice());
        introduceParticipants();
        // Alice's acknowledgement of the participant list may still be on its way to the room and
        // land after this index. The filter on type "set" in signaling() keeps it out of the
        // counts for call-ups.
        sent.firstRoom = m_room.tap->iqs.size();
        sent.firstBob = m_bob.tap->iqs.size();
        // The warnings contain quotes and other characters that could mean something in a pattern,
        // so the text is escaped and matched literally.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        sent.taken = m_alice->send(message);
        // Each peer needs a probe of its own, because order is kept between one sender and one
        // addressee, not across addressees. Once both answers are in, an empty tap means that
        // nothing was sent there.
        QVERIFY(probe(m_room));
        QVERIFY(probe(m_bob));
    }

    // The session-signalling requests among what peer received from index first on
    // (acknowledgements left out).
    static QList<QDomElement> signaling(const Peer &peer, int first)
    {
        // Two things are left out: probe answers, which have no signalling head, and
        // acknowledgements, which have type "result". Without this an acknowledgement arriving
        // late would be counted as a routed message.
        QList<QDomElement> found;
        for (const QDomElement &iq : peer.iqsFrom(first)) {
            if (!Peer::memberOf(iq).isNull() && iq.attribute(QStringLiteral("type")) == QLatin1String("set"))
                found.append(iq);
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Starts the server with bob's account in addition and logs in the room and mallory; bob
        // is not part of the rig, so his login follows separately.
        QVERIFY(startServer({QStringLiteral("bob")}));
        QVERIFY(m_bob.login(m_server, QStringLiteral("bob"), QStringLiteral("bob-secret"), QStringLiteral("desk")));
    }

    // Runs after each test function and each data row, also after a failed one, so it cannot
    // assume that alice was ever created. Ending her session here frees the resource "desk" for
    // the next row's login.
    void cleanup()
    {
        if (m_alice)
            m_alice->logout();
        // The inbox keeps a bare pointer to the messenger, so it goes first and never points at a
        // destroyed one.
        m_inbox.reset();
        m_alice.reset();
    }

    void sendRefusedWithoutConnection()
    {
        // A messenger of its own that was never initialized. The message has a known subject and a
        // valid addressee, so the absent connection is what makes send() return false.
        XMPPClientMessenger messenger;
        QVERIFY(!messenger.isInitialized());
        QVERIFY(!messenger.send(callUp(QStringLiteral("all"))));
    }

    void sendRefusedWithoutKnownSubject_data()
    {
        // The column holds a QJsonValue and not a QJsonObject, so that the last row can pass
        // something that is no object at all.
        QTest::addColumn<QJsonValue>("message");
        QTest::newRow("unknown subject") << QJsonValue(QJsonObject{{kSubjectKey, "no-such-subject"}, {kToKey, "all"}});
        QTest::newRow("no subject") << QJsonValue(QJsonObject{{kToKey, "all"}});
        QTest::newRow("subject not a string") << QJsonValue(QJsonObject{{kSubjectKey, 7}, {kToKey, "all"}});
        // The string equals a valid subject, but send() expects an object with a subject key, so
        // it has to be refused like the others.
        QTest::newRow("not an object") << QJsonValue(QStringLiteral("call-up"));
    }

    void sendRefusedWithoutKnownSubject()
    {
        QFETCH(QJsonValue, message);
        QVERIFY(startAlice());
        // Taken after alice's login, so that whatever earlier rows left in the room's tap is not
        // counted against this one.
        const int first = m_room.tap->iqs.size();
        QVERIFY(!m_alice->send(message));
        // The false result alone would not show that nothing was written. After the probe's answer
        // the room has whatever alice sent before it, and the list must be empty.
        QVERIFY(probe(m_room));
        QVERIFY(signaling(m_room, first).isEmpty());
    }

    // Where a message goes, by its "to".
    void routing_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("result");
        // Names the peer that must get the message, "room" or "bob"; a null string means that
        // neither may see it.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("warning");

        QTest::newRow("all: the receiver") << "all" << true << "room" << QString();
        QTest::newRow("the receiver's uuid") << kReceiverUID << true << "room" << QString();
        QTest::newRow("a routed participant") << kBobUuid << true << "bob" << QString();
        // True does not mean that something was sent: a message to oneself counts as handled, and
        // the test then finds both taps without a new request.
        QTest::newRow("own uuid: nothing to send") << kAliceUuid << true << QString() << QString();
        // Compare with the next row: a listed uuid without a JID and a uuid that was never listed
        // are both refused, but the warnings differ. departureEndsRoute uses this difference to
        // tell whether a route still exists.
        QTest::newRow("routed without a JID") << "uuid-ghost" << false << QString() << "No JID routed for \"uuid-ghost\"";
        QTest::newRow("unrouted uuid") << "uuid-nobody" << false << QString() << "XMPP client not known: \"uuid-nobody\"";
        // The keyword is matched with its case, so "ALL" is looked up as if it were a uuid and
        // none is routed under that name.
        QTest::newRow("ALL is not all") << "ALL" << false << QString() << "XMPP client not known: \"ALL\"";
    }

    void routing()
    {
        QFETCH(QString, to);
        QFETCH(bool, result);
        QFETCH(QString, destination);
        QFETCH(QString, warning);

        Sent outcome;
        sendAmongParticipants(callUp(to), warning, outcome);
        // Stops here if the helper failed, since its QVERIFYs could not end this function. Going
        // on could read an outcome that was never filled in.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcome.taken, result);

        const QList<QDomElement> atRoom = signaling(m_room, outcome.firstRoom);
        const QList<QDomElement> atBob = signaling(m_bob, outcome.firstBob);
        // Both peers are checked in each row, not just the intended one, so a message that reached
        // the right place and also a wrong one fails the test. The counts also make the first()
        // calls below valid.
        QCOMPARE(atRoom.size(), destination == QLatin1String("room") ? 1 : 0);
        QCOMPARE(atBob.size(), destination == QLatin1String("bob") ? 1 : 0);
        if (!destination.isEmpty()) {
            const QDomElement iq = destination == QLatin1String("room") ? atRoom.first() : atBob.first();
            QCOMPARE(iq.attribute(QStringLiteral("type")), QStringLiteral("set"));
            QCOMPARE(iq.attribute(QStringLiteral("from")), aliceJid());
            // The head keeps the addressee as the message gave it. For "all" the stanza goes to
            // the room's JID while the head still says "all", so the far side can see whom it was
            // meant for.
            QCOMPARE(Peer::memberOf(iq).attribute(QStringLiteral("to")), to);
            QCOMPARE(Peer::memberOf(iq).firstChildElement(QStringLiteral("call-up")).attribute(QStringLiteral("call-id")),
                     QStringLiteral("c1"));
        }
    }

    // Before the meetings service named the receiver, "all" and the teacher's token have
    // nowhere to go.
    void nothingSentBeforeTheReceiverIsKnown()
    {
        // A negative lobby size makes startAlice stop after the login, so the meetings service is
        // never asked and alice knows no receiver.
        QVERIFY(startAlice(-1));
        // One announcement covers one warning, so each refused send in this test needs its own,
        // even though the text is the same.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The receiver's JID is not known yet"));
        QVERIFY(!m_alice->send(callUp(QStringLiteral("all"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The receiver's JID is not known yet"));
        // Teacher messages do not depend on a route for their "to", as wire() shows with an
        // unrouted uuid, but they do need the receiver's JID.
        QVERIFY(!m_alice->send(QJsonObject{{kSubjectKey, kTeacherInfo}, {kToKey, kReceiverUID},
                                           {kBodyKey, QJsonObject{{kTokenKey, "t"}}}}));
        // The two requests that go straight to the receiver have nowhere to go either.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The receiver's JID is not known yet"));
        QVERIFY(!m_alice->send(QJsonObject{{kSubjectKey, kGetCapabilities}, {kToKey, kReceiverUID}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The receiver's JID is not known yet"));
        QVERIFY(!m_alice->send(QJsonObject{{kSubjectKey, kDropFromLobbyRequest}, {kToKey, kReceiverUID},
                                           {kBodyKey, QJsonObject{{kUIDKey, "uuid-waiting"}}}}));
    }

    // With a lobby, the receiver's uuid is routed only once the participant list names it.
    void lobbyAnswerRoutesTheReceiverLater()
    {
        // The service answers with the room's JID and a lobby of 2. From then on "all" can be
        // delivered, but the receiver's uuid has no route yet.
        QVERIFY(startAlice(2));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"admin-receiver\""));
        QVERIFY(!m_alice->send(callUp(kReceiverUID)));

        // Taken before both sends, so the final wait for two call-ups covers the one to "all" and
        // the later one to the uuid.
        const int first = m_room.tap->iqs.size();
        // Shows that the JID is known already at this point: the refusal above concerned the
        // uuid's route, not the address.
        QVERIFY(m_alice->send(callUp(QStringLiteral("all"))));
        QVERIFY(m_room.send(*headed<ConnectedToMeetingIq>([&](ConnectedToMeetingIq &iq) {
            iq.addClient(participant(kReceiverUID, m_room.jid()));
        }), aliceJid()));
        // The route comes from the participant list, so the second call-up must not be sent before
        // alice has emitted that list as a message.
        QVERIFY(m_inbox->waitFor(1));
        QVERIFY(m_alice->send(callUp(kReceiverUID)));
        QVERIFY(m_room.waitForIqs(first, 2, QStringLiteral("call-up")));
    }

    // Each acknowledged IQ gets exactly one result, same id, to and from swapped, sent
    // before the message is emitted: alice sends a marker from her received() handler,
    // and the result reaches the room before it.
    void acknowledgement_data()
    {
        QTest::addColumn<std::shared_ptr<VelmoraSignalingIq>>("iq");
        QTest::addColumn<QString>("subject");

        // A data column takes values of exactly its declared type. Passing through this parameter
        // turns each pointer to a concrete IQ into the base pointer the column was declared with.
        auto row = [](const char *name, std::shared_ptr<VelmoraSignalingIq> iq, const QString &subject) {
            QTest::newRow(name) << iq << subject;
        };
        // The client JID is an arbitrary address that nobody uses. The row is about the
        // acknowledgement, which goes to the sender of the stanza and not to the address named
        // inside it.
        row("connect-to-meeting", std::make_shared<ConnectToMeetingIq>(connectIq(kBobUuid, QStringLiteral("x@y/z"))),
            kConnect);
        row("connection-refused", headed<ConnectionRefusedIq>(), kConnectionRefused);
        // Even a list without participants is acknowledged and emitted.
        row("connected-to-meeting", std::make_shared<ConnectedToMeetingIq>(participantList({})), kConnectedToVelmora);
        row("set-screen-size", headed<SetScreenSizeIq>(), kScreenSize);
        row("disconnect-from-meeting", headed<DisconnectFromMeetingIq>(), kDisconnect);
        row("set-teacher", headed<SetTeacherIq>([](SetTeacherIq &iq) { iq.setTarget(kAliceUuid); }), kSetTeacher);
        row("set-connection-status",
            headed<SetConnectionStatusIq>([](SetConnectionStatusIq &iq) { iq.setTarget(kAliceUuid); }),
            kSetConnectionStatus);
        row("mute-screen", headed<MuteScreenIq>(), kMuteScreen);
        row("mute-mic", headed<MuteMicIq>(), kMuteMic);
        row("camera-activated", headed<CameraActivatedIq>(), kActiveCamera);
        row("airplay-rotate", headed<AirplayRotateIq>(), kAirplayRotate);
        row("clear-drawings", headed<ClearDrawingsIq>([](ClearDrawingsIq &iq) { iq.setTarget(QStringLiteral("t")); }),
            kWhiteboardCleared);
        row("webrtc-negotiation", headed<WebrtcNegotiationIq>([](WebrtcNegotiationIq &iq) {
                iq.setSignalingType(kOffer);
                iq.setCallId(QStringLiteral("c1"));
                iq.setBody(QStringLiteral("v=0\r\n"));
            }), kNegotiating);
        row("call-up", headed<CallUpIq>([](CallUpIq &iq) { iq.setCallId(QStringLiteral("c1")); }), kCallUp);
        row("hang-up", headed<HangUpIq>([](HangUpIq &iq) { iq.setCallId(QStringLiteral("c1")); }), kHangUp);
        row("accept-call", headed<AcceptCallIq>([](AcceptCallIq &iq) { iq.setCallId(QStringLiteral("c1")); }),
            kAcceptCall);
        row("track-uuid", headed<TrackUuidIq>([](TrackUuidIq &iq) {
                iq.setCallId(QStringLiteral("c1"));
                iq.setTrackId(QStringLiteral("t1"));
                iq.setUuid(QStringLiteral("u1"));
                iq.setMediaStreamId(QStringLiteral("m1"));
            }), kTrackUuid);
        row("mediastream-label", headed<MediaStreamLabelIq>([](MediaStreamLabelIq &iq) {
                iq.setStream(QStringLiteral("s1"));
                iq.setLabel(QStringLiteral("screen"));
            }), kMediaStreamLabel);
        row("become-active-display", headed<BecomeActiveDisplayIq>(), kActiveDisplay);
        row("become-active-display-response", headed<BecomeActiveDisplayResponseIq>(), kActiveDisplayResponse);
        row("remote-control-finished", headed<RemoteControlFinishedIq>(), kRemoteControlFinished);
        row("show-active-display", headed<ShowActiveDisplayIq>(), kViewActiveDisplay);
        row("active-display-camera-status", headed<ActiveDisplayCameraStatusIq>(), kPresenterCameraStatus);
        row("presentation", headed<PresentationIq>([](PresentationIq &iq) {
                iq.setMessage(QStringLiteral("m"));
                iq.setPresentationId(QStringLiteral("p1"));
            }), kPresentationKey);
        row("presentation-mode", headed<PresentationModeIq>(), kPresentationMode);
        row("enable-file-sharing", headed<EnableFileSharingIq>(), kDisableFileSharing);
        row("share-file", headed<ShareFileIq>([](ShareFileIq &iq) { iq.setFileName(QStringLiteral("a.txt")); }),
            kShareFile);
        // With only the file name set, the response is reported under the subject for a refused
        // file.
        row("share-file-response",
            headed<ShareFileResponseIq>([](ShareFileResponseIq &iq) { iq.setFileName(QStringLiteral("a.txt")); }),
            kFileRefused);
        row("file-downloaded",
            headed<ShareFileDownloadedIq>([](ShareFileDownloadedIq &iq) { iq.setFileName(QStringLiteral("a.txt")); }),
            kFileDownloaded);
        row("share-file-cancel", headed<ShareFileCancelIq>(), kShareFileCancel);
        // A generic lambda, so that the five transfer IQs, which are separate types with the same
        // two setters, can share one filler. headed wraps it in a std::function for the type in
        // question.
        auto transfer = [](auto &iq) {
            iq.setCallId(QStringLiteral("c1"));
            iq.setFileId(QStringLiteral("f1"));
        };
        row("send-file", headed<SendFileIq>(transfer), kSendFile);
        row("accept-file", headed<AcceptFileIq>(transfer), kAcceptFile);
        row("reject-file", headed<RejectFileIq>(transfer), kRejectFile);
        row("cancel-send-file", headed<CancelSendFileIq>(transfer), kCancelSendFile);
        row("cancel-receive-file", headed<CancelReceiveFileIq>(transfer), kCancelReceiveFile);
        auto lobbyUser = [](auto &iq) {
            iq.setUid(QStringLiteral("uuid-waiting"));
            iq.setName(QStringLiteral("Wanda"));
        };
        row("lobby-user-add", headed<LobbyUserAddIq>(lobbyUser), kLobbyUserAdd);
        row("lobby-user-remove", headed<LobbyUserRemoveIq>(lobbyUser), kLobbyUserRemove);
    }

    void acknowledgement()
    {
        QFETCH(std::shared_ptr<VelmoraSignalingIq>, iq);
        QFETCH(QString, subject);

        QVERIFY(startAlice());
        // Sends the marker from within the emission, which makes the order visible from outside:
        // whatever alice wrote before emitting reaches the room ahead of the marker. The inbox is
        // the context object, so the connection ends with it.
        connect(m_alice.get(), &MessengerInterface::received, m_inbox.get(), [this] {
            m_alice->send(callUp(kReceiverUID, QStringLiteral("marker")));
        });
        const int first = m_room.tap->iqs.size();
        // Each row gets an id of its own, made from its name, such as "ack-mute-mic" for the row
        // "mute-mic". The result must carry the same id.
        const QString id = QStringLiteral("ack-%1").arg(QString::fromLatin1(QTest::currentDataTag()));
        iq->setId(id);
        iq->setType(QXmppIq::Set);
        QVERIFY(m_room.send(*iq, aliceJid()));
        QVERIFY(m_room.waitForIqs(first, 1, QStringLiteral("call-up")));
        // The marker being in does not rule out something sent after it. The probe's answer closes
        // the sequence, so that a second result or a second marker would show up in the count
        // below.
        QVERIFY(probe(m_room));

        // Exactly one message also means that the handler above ran once, and so sent a single
        // marker.
        QCOMPARE(m_inbox->messages.size(), 1);
        QCOMPARE(m_inbox->messages.first().value(kSubjectKey).toString(), subject);
        const QList<QDomElement> arrived = m_room.iqsFrom(first);
        QCOMPARE(arrived.size(), 3); // the result, the marker, the probe's answer
        // The position is what is tested: had alice emitted the message before answering, the
        // marker would be at index 0 and the result after it.
        const QDomElement result = arrived.at(0);
        QCOMPARE(result.attribute(QStringLiteral("type")), QStringLiteral("result"));
        QCOMPARE(result.attribute(QStringLiteral("id")), id);
        QCOMPARE(result.attribute(QStringLiteral("from")), aliceJid());
        QCOMPARE(result.attribute(QStringLiteral("to")), m_room.jid());
        QCOMPARE(Peer::memberOf(arrived.at(1)).firstChildElement(QStringLiteral("call-up")).attribute("call-id"),
                 QStringLiteral("marker"));
    }

    // What the participant only receives: the message made of each IQ, and whether it is
    // answered (answers and preview screens are not; "id" in a message is the stanza id).
    void receivedOnly_data()
    {
        QTest::addColumn<std::shared_ptr<VelmoraSignalingIq>>("iq");
        // Whether the IQ is sent with type "result" instead of "set". The same class can lead to
        // different outcomes by its type, as the two presentation rows show.
        QTest::addColumn<bool>("asResult");
        QTest::addColumn<bool>("answered");
        // Compared as a whole, so a key that is not listed must be absent. An "id" of "*" is
        // replaced by the id the stanza was really sent with.
        QTest::addColumn<QJsonObject>("expected");

        auto row = [](const char *name, std::shared_ptr<VelmoraSignalingIq> iq, bool asResult, bool answered,
                      const char *expected) {
            QTest::newRow(name) << iq << asResult << answered << parseObject(expected);
        };
        // No target was set on the IQ, yet the message still has the key, with an empty string.
        row("become-active-display without target", headed<BecomeActiveDisplayIq>(), false, true,
            R"({"subject": "active-display", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "target": ""})");
        row("become-active-display-response", headed<BecomeActiveDisplayResponseIq>([](BecomeActiveDisplayResponseIq &iq) {
                iq.setTarget(kAliceUuid);
                iq.setValue(true);
            }), false, true,
            R"({"subject": "active-display-response", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "target": "uuid-alice", "body": {"success": true}})");
        row("begin-remote-control-response",
            headed<BeginRemoteControlResponseIq>([](BeginRemoteControlResponseIq &iq) { iq.setValue(true); }), true,
            false,
            R"({"id": "*", "subject": "begin-remote-control-response", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"success": true}})");
        // No value was set, and the body then reports success as false instead of leaving the key
        // out.
        row("end-remote-control-response", headed<EndRemoteControlResponseIq>(), true, false,
            R"({"id": "*", "subject": "end-remote-control-response", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"success": false}})");
        row("remote-control-finished",
            headed<RemoteControlFinishedIq>([](RemoteControlFinishedIq &iq) { iq.setReason(3); }), false, true,
            R"({"id": "*", "subject": "remote-control-finished", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"reason": 3}})");
        row("receiver-preview-screen",
            headed<ReceiverPreviewScreenIq>([](ReceiverPreviewScreenIq &iq) { iq.setAction(QStringLiteral("approve")); }),
            false, false,
            R"({"id": "*", "subject": "receiver-preview-screen", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"action": "approve"}})");
        row("moderator-preview-screen request",
            headed<ModeratorPreviewScreenIq>([](ModeratorPreviewScreenIq &iq) {
                iq.setAction(QStringLiteral("add-track"));
                iq.setClientUid(kBobUuid);
            }), false, false,
            R"({"id": "*", "subject": "moderator-preview-screen", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"action": "add-track", "track-uuid": "", "client-uid": "uuid-bob"}})");
        // The user with position 2 is added first and expected first: the message keeps the order
        // of the stanza and does not sort by position.
        row("presentation with users in order", headed<PresentationIq>([](PresentationIq &iq) {
                iq.setMessage(QStringLiteral("Look"));
                iq.setPresentationId(QStringLiteral("p1"));
                iq.setQuality(QStringLiteral("medium"));
                iq.setShareAudio(false);
                iq.addUser(presentationUser(kBobUuid, 2, true));
                iq.addUser(presentationUser(kAliceUuid, 1, false));
            }), false, true,
            R"({"subject": "presentation", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                "body": {"message": "Look", "presentationId": "p1", "quality": "medium", "share-audio": false,
                         "users": [{"client-uid": "uuid-bob", "position": 2, "maximized": true},
                                   {"client-uid": "uuid-alice", "position": 1, "maximized": false}]}})");
        // The same IQ as an answer: the type "result" changes the subject to "result-presentation"
        // and nothing is sent back. The fields left unset show their defaults: an empty quality,
        // shared audio and an empty user list.
        row("presentation answer", headed<PresentationIq>([](PresentationIq &iq) {
                iq.setMessage(QStringLiteral("Look"));
                iq.setPresentationId(QStringLiteral("p1"));
            }), true, false,
            R"({"subject": "result-presentation", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"message": "Look", "presentationId": "p1", "quality": "",
                "share-audio": true, "users": []}})");
        row("result-capabilities", headed<ResultCapabilitiesIq>([](ResultCapabilitiesIq &iq) {
                iq.setActiveDisplayAllow(true);
                iq.setFileShareAllow(true);
                iq.setModeratorMode(true);
                iq.setMaxUsers(25);
                iq.setMaxUsersGridView(9);
                iq.setReconnectAllow(true);
                iq.setGridMaximizeAllow(true);
                // Set here but missing from the expected message on purpose. Since the comparison
                // is exact, the row also checks that this flag is not passed on to the message.
                iq.setBroadCastToDisplaysAllow(true);
                iq.setPreviewScreenAllow(true);
            }), false, false,
            R"({"id": "*", "subject": "result-capabilities", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "activeDisplayAllow": true, "audioAllow": false, "cameraAllow": false,
                "fileShareAllow": true, "realTimeStatsEnabled": false, "whiteBoardAllow": false,
                "loginAsTeacherAllow": false, "moderatorMode": true, "maxUsers": 25, "avcoreAllow": false,
                "remoteControlAllow": false, "reconnect-allow": true, "lobbyMode": false,
                "teacherInModeratorAllow": false, "teacherInLobbyAllow": false, "grid-maximize-allow": true,
                "maxUsersGridView": 9, "preview-screen-allow": true})");
        // Sent as an answer, the capabilities keep their subject, unlike a presentation. With only
        // the user count set, the flags read as false and the grid count as 0, but their keys are
        // present all the same.
        row("result-capabilities as an answer",
            headed<ResultCapabilitiesIq>([](ResultCapabilitiesIq &iq) { iq.setMaxUsers(7); }), true, false,
            R"({"id": "*", "subject": "result-capabilities", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "activeDisplayAllow": false, "audioAllow": false, "cameraAllow": false,
                "fileShareAllow": false, "realTimeStatsEnabled": false, "whiteBoardAllow": false,
                "loginAsTeacherAllow": false, "moderatorMode": false, "maxUsers": 7, "avcoreAllow": false,
                "remoteControlAllow": false, "reconnect-allow": false, "lobbyMode": false,
                "teacherInModeratorAllow": false, "teacherInLobbyAllow": false, "grid-maximize-allow": false,
                "maxUsersGridView": 0, "preview-screen-allow": false})");
        row("lobby-user-add", headed<LobbyUserAddIq>([](LobbyUserAddIq &iq) {
                iq.setUid(QStringLiteral("uuid-waiting"));
                iq.setName(QStringLiteral("Wanda"));
            }), false, true,
            R"({"subject": "lobby-user-add", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                "body": {"uid": "uuid-waiting", "name": "Wanda"}})");
        row("lobby-user-remove", headed<LobbyUserRemoveIq>([](LobbyUserRemoveIq &iq) {
                iq.setUid(QStringLiteral("uuid-waiting"));
                iq.setName(QStringLiteral("Wanda"));
            }), false, true,
            R"({"subject": "lobby-user-remove", "from": "admin-receiver", "to": "uuid-alice",
                "source": "admin-receiver", "body": {"uid": "uuid-waiting", "name": "Wanda"}})");
    }

    void receivedOnly()
    {
        QFETCH(std::shared_ptr<VelmoraSignalingIq>, iq);
        QFETCH(bool, asResult);
        QFETCH(bool, answered);
        QFETCH(QJsonObject, expected);

        QVERIFY(startAlice());
        const int first = m_room.tap->iqs.size();
        // The id uses the length of the row's name, so "lobby-user-add" gives "only-14". Two names
        // of equal length share an id, which does no harm: each row sends one IQ and counts from
        // its own index.
        iq->setId(QStringLiteral("only-%1").arg(QString::fromLatin1(QTest::currentDataTag()).size()));
        iq->setType(asResult ? QXmppIq::Result : QXmppIq::Set);
        QVERIFY(m_room.send(*iq, aliceJid()));
        // Fills in the real id only where the row asks for one. A row without the key keeps it
        // absent and so requires that the message has none either.
        if (expected.contains(kIdKey))
            expected.insert(kIdKey, iq->id());
        // QJsonObject keeps its keys sorted, so equal objects give equal text, and a mismatch
        // prints both in readable form. If no message comes in time, next() returns an empty
        // object and the comparison fails.
        QCOMPARE(compact(m_inbox->next()), compact(expected));
        QVERIFY(probe(m_room));
        const QList<QDomElement> arrived = m_room.iqsFrom(first);
        QCOMPARE(arrived.size(), answered ? 2 : 1); // the answer, the probe's answer
        // In rows without an answer the single IQ in the tap is the probe's, so first() would be
        // the wrong one to look at.
        if (answered) {
            QCOMPARE(arrived.first().attribute(QStringLiteral("type")), QStringLiteral("result"));
            QCOMPARE(arrived.first().attribute(QStringLiteral("id")), iq->id());
        }
    }

    // Capability counts that are missing or not numbers read as 0.
    void capabilityCounts()
    {
        QVERIFY(startAlice());
        // Written as raw XML because values like 'TRUE' or 'many' cannot be given through the
        // typed setters, which take booleans and numbers.
        QVERIFY(m_room.client.sendPacket(fixture::RawStanza(
            QStringLiteral("<iq type='set' id='caps-raw' to='%1'><velmora-signaling xmlns='%2' ts='1' from='%3' "
                           "to='%4' source='%3'><result-capabilities active-display-allow='TRUE' audio-allow='true' "
                           "camera-allow='1' file-share-allow='true' realtime-stats-enabled='true' "
                           "whiteboard-allow='true' login-as-teacher-allow='true' moderator-mode='true' "
                           "lobby-mode='true' max-users-grid-view='many'/></velmora-signaling></iq>")
                .arg(aliceJid(), xmpp::iq::Namespaces::SIGNALING, kReceiverUID, kAliceUuid))));
        const QJsonObject caps = m_inbox->next();
        QCOMPARE(caps.value(kSubjectKey).toString(), kResultCapabilities);
        // The attribute is missing from the stanza, yet the key must be there: a missing JSON key
        // reads as undefined, which does not equal 0. The grid count below has an attribute, but
        // "many" is no number and gives 0 as well.
        QCOMPARE(caps.value(kMaxUsers), QJsonValue(0));
        QCOMPARE(caps.value(kMaxUsersGridView), QJsonValue(0));
        // Flags are true only for the exact text "true": here it was 'TRUE', and for the camera
        // '1', while the audio flag with 'true' is read as set.
        QCOMPARE(caps.value(kActiveDisplayAllow), QJsonValue(false));
        QCOMPARE(caps.value(kCameraAllow), QJsonValue(false));
        QCOMPARE(caps.value(kAudioAllow), QJsonValue(true));
        QVERIFY(!caps.contains(kBroadCastToDisplaysAllow));
    }

    // A presentation is answered with the layout it brought; a presentation mode with its
    // value.
    void answersEcho()
    {
        QVERIFY(startAlice());
        const int first = m_room.tap->iqs.size();
        auto presentation = headed<PresentationIq>([](PresentationIq &iq) {
            iq.setMessage(QStringLiteral("Look"));
            iq.setPresentationId(QStringLiteral("p1"));
            iq.setQuality(QStringLiteral("low"));
            iq.setShareAudio(false);
            iq.addUser(presentationUser(kBobUuid, 2, true));
            iq.addUser(presentationUser(kAliceUuid, 1, false));
        });
        // Explicit ids let each echo be matched to its request below, independently of what the
        // library would have generated.
        presentation->setId(QStringLiteral("pres-1"));
        QVERIFY(m_room.send(*presentation, aliceJid()));
        auto mode = headed<PresentationModeIq>([](PresentationModeIq &iq) { iq.setValue(true); });
        mode->setId(QStringLiteral("mode-1"));
        QVERIFY(m_room.send(*mode, aliceJid()));
        // Both requests come from the room and both answers return to it, so the echoes can be
        // taken by position: the presentation's at 0, the mode's at 1.
        QVERIFY(m_room.waitForIqs(first, 2));

        const QDomElement echo = m_room.iqsFrom(first).at(0);
        QCOMPARE(echo.attribute(QStringLiteral("type")), QStringLiteral("result"));
        QCOMPARE(echo.attribute(QStringLiteral("id")), QStringLiteral("pres-1"));
        const QDomElement layout = Peer::memberOf(echo).firstChildElement(QStringLiteral("presentation"));
        QCOMPARE(layout.attribute(QStringLiteral("message")), QStringLiteral("Look"));
        QCOMPARE(layout.attribute(QStringLiteral("presentationId")), QStringLiteral("p1"));
        QCOMPARE(layout.attribute(QStringLiteral("quality")), QStringLiteral("low"));
        QCOMPARE(layout.attribute(QStringLiteral("share-audio")), QStringLiteral("false"));
        // The attributes above are read from the raw XML, while the nested users are read back
        // through the IQ class's own parser. Bob comes first with position 2, as he was sent.
        PresentationIq parsed;
        parsed.parse(echo);
        QCOMPARE(parsed.users().size(), 2);
        QCOMPARE(parsed.users().at(0).clientUID(), kBobUuid);
        QCOMPARE(parsed.users().at(0).position(), 2);
        QCOMPARE(parsed.users().at(0).maximized(), true);
        QCOMPARE(parsed.users().at(1).clientUID(), kAliceUuid);

        // The value sent was true, so the echo has to repeat that value and not merely confirm
        // receipt.
        const QDomElement modeEcho = m_room.iqsFrom(first).at(1);
        QCOMPARE(modeEcho.attribute(QStringLiteral("type")), QStringLiteral("result"));
        QCOMPARE(modeEcho.attribute(QStringLiteral("id")), QStringLiteral("mode-1"));
        QCOMPARE(Peer::memberOf(modeEcho).firstChildElement(QStringLiteral("presentation-mode")).attribute("value"),
                 QStringLiteral("true"));
    }

    // Where a shared-media message goes, by its "to": "all" fans out to every routed
    // participant, a session without a JID (or alice herself) is reached through the
    // receiver, an unknown one not at all.
    void mediaRouting_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("result");
        // The uuid expected in the head of the copy that reaches the room, or empty if none may
        // arrive there. It need not be the receiver's own, since the room also gets copies meant
        // for others.
        QTest::addColumn<QString>("toRoom");
        QTest::addColumn<QString>("toBob");
        QTest::addColumn<QString>("warning");

        // Three uuids besides alice's are routed. The room and bob each get a copy addressed to
        // their own uuid, but the ghost has no JID, and that one failure makes the whole send
        // return false although two copies went out.
        QTest::newRow("all") << "all" << false << kReceiverUID << kBobUuid << "No JID routed for \"uuid-ghost\"";
        QTest::newRow("the receiver's uuid") << kReceiverUID << true << kReceiverUID << QString() << QString();
        QTest::newRow("a routed participant") << kBobUuid << true << QString() << kBobUuid << QString();
        // A call-up to the same uuid is refused; a media message goes to the receiver instead,
        // with the head still naming uuid-ghost.
        QTest::newRow("routed without a JID: through the receiver") << "uuid-ghost" << true << "uuid-ghost"
                                                                     << QString() << QString();
        // This differs from call-ups as well, where a message to oneself sends nothing and still
        // succeeds.
        QTest::newRow("own uuid: through the receiver") << kAliceUuid << true << kAliceUuid << QString() << QString();
        // Being unrouted is not the same as being routed without a JID: the detour through the
        // receiver is open only to uuids alice knows.
        QTest::newRow("unrouted uuid") << "uuid-nobody" << false << QString() << QString()
                                       << "No JID routed for \"uuid-nobody\"";
    }

    void mediaRouting()
    {
        QFETCH(QString, to);
        QFETCH(bool, result);
        QFETCH(QString, toRoom);
        QFETCH(QString, toBob);
        QFETCH(QString, warning);

        Sent outcome;
        sendAmongParticipants(playMedia(to), warning, outcome);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcome.taken, result);

        QStringList ids;
        // Runs the same checks for both peers, each with its own start index and expected uuid.
        // For "all" that means two passes and two collected ids, for a single addressee one.
        for (auto [peer, first, uuid] : {std::make_tuple(&m_room, outcome.firstRoom, toRoom),
                                      std::make_tuple(&m_bob, outcome.firstBob, toBob)}) {
            const QList<QDomElement> sent = peer->iqsFrom(first, QStringLiteral("playMedia"), QStringLiteral("media"));
            // Exactly one copy is allowed. For "all" this also shows that alice does not send the
            // room a further copy for her own uuid or for the ghost.
            QCOMPARE(sent.size(), uuid.isEmpty() ? 0 : 1);
            if (uuid.isEmpty())
                continue;
            const QDomElement head = sent.first().firstChildElement(QStringLiteral("media"));
            QCOMPARE(sent.first().attribute(QStringLiteral("type")), QStringLiteral("set"));
            QCOMPARE(sent.first().attribute(QStringLiteral("from")), aliceJid());
            // Each copy is addressed to one uuid, so a message to "all" does not arrive with "all"
            // in its head, unlike a call-up.
            QCOMPARE(head.attribute(QStringLiteral("to")), uuid);
            QCOMPARE(head.attribute(QStringLiteral("from")), kAliceUuid);
            ids << sent.first().attribute(QStringLiteral("id"));
        }
        // Each copy has an id of its own.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    }

    // Shared media are heard only from the receiver and routed participants, and an
    // "addMedia" without its item is dropped.
    void mediaDropped()
    {
        QVERIFY(startAlice());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: the sender is neither the receiver nor a routed "
                                                              "participant: \"mallory@velmora.example/desk\""));
        QVERIFY(m_mallory.send(*mediaIq<PlayMediaIq>(QStringLiteral("m1")), aliceJid()));
        // Alice's answer to the probe follows her handling of the media IQ, so the warning has
        // been given by then and nothing from mallory is left on the way.
        QVERIFY(probe(m_mallory));

        auto empty = std::make_shared<AddMediaIq>();
        empty->setFromUUID(kReceiverUID);
        empty->setToUUID(kAliceUuid);
        // Set by hand because the warning quotes the id and the pattern needs to know it.
        empty->setId(QStringLiteral("add-empty"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: the request carries no media item; id "
                                                              "\"add-empty\""));
        QVERIFY(m_room.send(*empty, aliceJid()));
        // Sent after the empty request by the same sender. That the next message is this one
        // proves the earlier request was dropped and is not just late.
        QVERIFY(m_room.send(*mediaIq<StopMediaIq>(QStringLiteral("m2")), aliceJid()));
        QCOMPARE(m_inbox->next().value(kSubjectKey).toString(), QStringLiteral("stopMedia"));
        QCOMPARE(m_inbox->messages.size(), 1);

        // The items a received list brings are freed with it, unless adopted.
        corvane::media::MediaPtr kept;
        // Takes hold of the received item while the signal is being emitted, without adopting it.
        // The check at the end relies on kept turning null by itself when the item is freed.
        const QMetaObject::Connection keep = connect(m_alice->xmppClient(), &xmpp::XMPPClient::mediaListIqReceived,
                                                     this, [&kept](const MediaListIq &iq) { kept = iq.mediaList().value(0); });
        MediaListIq list;
        list.setFromUUID(kReceiverUID);
        list.setToUUID(kAliceUuid);
        corvane::media::Media item(QStringLiteral("clip.mp4"), corvane::media::Media::TypeVideo,
                                   corvane::media::Media::StatusReady, QStringLiteral("Room"), kReceiverUID);
        list.appendMedia(&item);
        QVERIFY(m_room.send(list, aliceJid()));
        QCOMPARE(m_inbox->next().value(kSubjectKey).toString(), QStringLiteral("mediaList"));
        // The slot writes to a local variable through a reference, so the connection has to end
        // before this function returns.
        disconnect(keep);
        QVERIFY(kept.isNull());
    }

    // Only the receiver speaks in the receiver's name: a routed participant's media IQ
    // that claims the receiver's uid is dropped, one in its own uid is heard.
    void mediaInTheReceiversName()
    {
        QVERIFY(startAlice());
        // Makes bob a routed participant. He would pass the check that stopped mallory, so what
        // gets his first IQ dropped is the uuid it claims.
        introduceParticipants();
        MediaListIq forged;
        forged.setFromUUID(kReceiverUID);
        forged.setToUUID(kAliceUuid);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Dropped: the receiver's uid from another sender: \"bob@"));
        QVERIFY(m_bob.send(forged, aliceJid()));
        auto own = mediaIq<PauseMediaIq>(QStringLiteral("m2"));
        // Replaces the receiver's uuid that mediaIq fills in. Sender and claimed uuid now agree,
        // and the IQ is heard.
        own->setFromUUID(kBobUuid);
        QVERIFY(m_bob.send(*own, aliceJid()));
        // In order: the forged list would have come first.
        const QJsonObject heard = m_inbox->next();
        QCOMPARE(heard.value(kSubjectKey).toString(), QStringLiteral("pauseMedia"));
        QCOMPARE(heard.value(kFromKey).toString(), kBobUuid);
    }

    // The notification of a participant's arrival is neither answered nor emitted.
    void notificationIgnored()
    {
        QVERIFY(startAlice());
        const int first = m_room.tap->iqs.size();
        auto iq = headed<ConnectToVelmoraNotificationIq>([](ConnectToVelmoraNotificationIq &iq) {
            iq.setClientJid(QStringLiteral("bob@velmora.example/desk"));
            iq.setUuid(kBobUuid);
            iq.setName(QStringLiteral("Bob"));
            iq.setDeviceType(QStringLiteral("desktop"));
            iq.setDeviceOS(QStringLiteral("linux"));
        });
        QVERIFY(m_room.send(*iq, aliceJid()));
        // Also settles the inbox: alice received the notification before the probe, so once the
        // probe is answered, an empty inbox is final.
        QVERIFY(probe(m_room));
        QCOMPARE(m_room.iqsFrom(first).size(), 1); // the probe's answer alone
        QVERIFY(m_inbox->messages.isEmpty());
    }

    // A stranger's IQs are dropped: no result, no message, no route.
    void strangerIsNotHeard()
    {
        QVERIFY(startAlice());
        const int first = m_mallory.tap->iqs.size();
        // One warning for each of the three IQs sent below. The first pattern checks the wording
        // with the full JID, the other two just that mallory is named.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: the sender is neither the receiver nor a routed "
                                                              "participant: \"mallory@velmora.example/desk\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: .*mallory"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: .*mallory"));
        // Claims that the receiver is to be found at mallory's JID. Had it been accepted, alice's
        // later message to the receiver would go to mallory.
        QVERIFY(m_mallory.send(*std::make_shared<ConnectToMeetingIq>(connectIq(kReceiverUID, m_mallory.jid())),
                               aliceJid()));
        QVERIFY(m_mallory.send(*std::make_shared<ConnectToMeetingIq>(connectIq(QStringLiteral("uuid-m"), m_mallory.jid())),
                               aliceJid()));
        // The head says it comes from the receiver, as headed fills it in. It is dropped all the
        // same: the stanza's sender decides, not the uuid in the head.
        QVERIFY(m_mallory.send(*headed<CallUpIq>([](CallUpIq &iq) { iq.setCallId(QStringLiteral("c1")); }), aliceJid()));
        QVERIFY(probe(m_mallory));
        QCOMPARE(m_mallory.iqsFrom(first).size(), 1); // the probe's answer alone
        QVERIFY(m_inbox->messages.isEmpty());

        // The receiver's route is the receiver's, and the stranger's uuid stays unknown.
        const int firstRoom = m_room.tap->iqs.size();
        QVERIFY(m_alice->send(callUp(kReceiverUID)));
        QVERIFY(m_room.waitForIqs(firstRoom, 1, QStringLiteral("call-up")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-m\""));
        QVERIFY(!m_alice->send(callUp(QStringLiteral("uuid-m"))));
        QVERIFY(probe(m_mallory));
        // Two probes, two answers. Neither of the call-ups sent in between came to mallory.
        QCOMPARE(m_mallory.iqsFrom(first).size(), 2);
    }

    // Only the receiver changes routes, and never the receiver's own; a routed participant
    // is heard but routes nothing.
    void routeChanges()
    {
        QVERIFY(startAlice());
        introduceParticipants();

        // The receiver may not point its own uuid elsewhere, nor may a participant list.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Route refused: .*admin-receiver"));
        // Even the receiver cannot move its own uuid to another JID. Only the route is refused:
        // the request itself is still emitted as a message, which the next line waits for.
        QVERIFY(m_room.send(connectIq(kReceiverUID, m_mallory.jid()), aliceJid()));
        QCOMPARE(m_inbox->next().value(kSubjectKey).toString(), kConnect);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Route refused: .*admin-receiver"));
        // The same attempt by way of a participant list, the other IQ that sets routes.
        QVERIFY(m_room.send(participantList({participant(kReceiverUID, m_mallory.jid())}), aliceJid()));
        QCOMPARE(m_inbox->next().value(kSubjectKey).toString(), kConnectedToVelmora);

        // Bob is heard, but his "connect" routes no one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Route refused: .*uuid-carol"));
        // The JID named is bob's own, so the address is a plausible one. The route is refused
        // because the request came from him and not from the receiver.
        QVERIFY(m_bob.send(connectIq(QStringLiteral("uuid-carol"), m_bob.jid()), aliceJid()));
        QCOMPARE(m_inbox->next().value(kSourceKey).toString(), QStringLiteral("uuid-carol"));

        // The receiver routes a newcomer.
        QVERIFY(m_room.send(connectIq(QStringLiteral("uuid-dave"), m_bob.jid()), aliceJid()));
        QCOMPARE(m_inbox->next().value(kSourceKey).toString(), QStringLiteral("uuid-dave"));

        const int firstRoom = m_room.tap->iqs.size();
        const int firstBob = m_bob.tap->iqs.size();
        QVERIFY(m_alice->send(callUp(kReceiverUID)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-carol\""));
        QVERIFY(!m_alice->send(callUp(QStringLiteral("uuid-carol"))));
        QVERIFY(m_alice->send(callUp(QStringLiteral("uuid-dave"))));
        QVERIFY(probe(m_room));
        QVERIFY(probe(m_bob));
        // The single call-up at the room shows that its route survived both attempts to move it.
        // Bob's single one is the one for uuid-dave, as the one for uuid-carol was refused.
        QCOMPARE(signaling(m_room, firstRoom).size(), 1);
        QCOMPARE(signaling(m_bob, firstBob).size(), 1);
    }

    // A departure ends the departed participant's route, told by the receiver or by the
    // participant itself; nobody else ends a route, and the receiver's own stays. What
    // then comes of a call-up to the departed uuid: the warning, or sent to the room or bob.
    void departureEndsRoute_data()
    {
        QTest::addColumn<bool>("byRoom");
        QTest::addColumn<QString>("source");
        // A pattern for the warning expected at the departure itself; empty where none is
        // required.
        QTest::addColumn<QString>("departureWarning");
        QTest::addColumn<QString>("then");

        // After the departure the uuid is as unknown as if it had never been listed.
        QTest::newRow("the receiver tells bob's") << true << kBobUuid << QString()
                                                  << "XMPP client not known: \"uuid-bob\"";
        QTest::newRow("bob tells his own") << false << kBobUuid << QString() << "XMPP client not known: \"uuid-bob\"";
        QTest::newRow("the receiver tells one's without a JID")
            << true << "uuid-ghost" << QString() << "XMPP client not known: \"uuid-ghost\"";
        // Bob may not end another participant's route. The later warning is the proof: it still
        // says that no JID is routed, as for a listed uuid, and not that the client is unknown.
        QTest::newRow("bob tells another's") << false << "uuid-ghost" << "Route kept: .*uuid-ghost"
                                             << "No JID routed for \"uuid-ghost\"";
        QTest::newRow("the receiver tells its own") << true << kReceiverUID << QString() << "room";
        QTest::newRow("bob tells the receiver's") << false << kReceiverUID << QString() << "room";
    }

    void departureEndsRoute()
    {
        QFETCH(bool, byRoom);
        QFETCH(QString, source);
        QFETCH(QString, departureWarning);
        QFETCH(QString, then);

        QVERIFY(startAlice());
        introduceParticipants();
        if (!departureWarning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(departureWarning));
        // Overrides the receiver's uuid from headed, so that the IQ tells of the departure of
        // source while byRoom alone decides who sends it.
        const auto departure = headed<DisconnectFromMeetingIq>([&](DisconnectFromMeetingIq &iq) {
            iq.setFromUUID(source);
            iq.setSourceUUID(source);
        });
        QVERIFY((byRoom ? m_room : m_bob).send(*departure, aliceJid()));
        // The meeting hears of it either way.
        const QJsonObject heard = m_inbox->next();
        QCOMPARE(heard.value(kSubjectKey).toString(), kDisconnect);
        QCOMPARE(heard.value(kSourceKey).toString(), source);

        const int firstRoom = m_room.tap->iqs.size();
        // A row whose outcome is not "room" holds the text of a warning instead, which is escaped
        // here; departureWarning above is used as a pattern as it stands.
        const bool expectSent = then == QLatin1String("room");
        if (!expectSent)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(then)));
        QCOMPARE(m_alice->send(callUp(source)), expectSent);
        QVERIFY(probe(m_room));
        // When the room told of the departure, alice's acknowledgement may arrive after the index
        // was taken. Counting requests only leaves it out.
        QCOMPARE(signaling(m_room, firstRoom).size(), expectSent ? 1 : 0);
    }

    // What goes on the wire for messages with keys missing, and the routes the participant
    // does not make from its own messages.
    void wire()
    {
        QVERIFY(startAlice());
        const int first = m_room.tap->iqs.size();

        // "connect" without "body": conversion defaults, and the credentials child anyway.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kConnect}, {kFromKey, kAliceUuid}, {kToKey, kReceiverUID},
                                          {kSourceKey, kAliceUuid}}));
        // "teacher-info" to an unrouted uuid still goes to the receiver, from alice's JID.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kTeacherInfo}, {kFromKey, kAliceUuid},
                                          {kToKey, "uuid-nobody"}, {kSourceKey, kAliceUuid},
                                          {kBodyKey, QJsonObject{{kTokenKey, "secret-token"}}}}));
        // "connected_to_velmora" naming an unrouted participant: no JID, and no route made.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kConnectedToVelmora}, {kFromKey, kAliceUuid},
                                          {kToKey, kReceiverUID},
                                          {kBodyKey, QJsonObject{{kNodesKey, QJsonArray{QJsonObject{{kUIDKey, "uuid-x"}}}}}}}));
        // Alice has received nothing from the room in this test, so the three IQs are the messages
        // she sent, in sending order, and can be taken by index below.
        QVERIFY(m_room.waitForIqs(first, 3));
        const QList<QDomElement> sent = signaling(m_room, first);
        QCOMPARE(sent.size(), 3);

        const QDomElement connect = Peer::memberOf(sent.at(0)).firstChildElement(QStringLiteral("connect-to-meeting"));
        // The message had no client JID; alice's side fills in the address of her own session.
        QCOMPARE(connect.attribute(QStringLiteral("client-jid")), aliceJid());
        QCOMPARE(connect.attribute(QStringLiteral("width")), QStringLiteral("0"));
        QCOMPARE(connect.attribute(QStringLiteral("height")), QStringLiteral("0"));
        QCOMPARE(connect.attribute(QStringLiteral("muted-mic")), QStringLiteral("false"));
        // A missing name leaves the attribute out, while missing sizes are written as 0 and the
        // microphone flag as false.
        QVERIFY(!connect.hasAttribute(QStringLiteral("name")));
        QVERIFY(!connect.firstChildElement(QStringLiteral("teacher-credentials")).isNull());

        const QDomElement teacher = Peer::memberOf(sent.at(1));
        // Two addresses that differ on purpose: the stanza goes to the receiver's JID although the
        // head names a uuid nobody is routed under. The head's from is alice's JID too, not the
        // uuid the message gave.
        QCOMPARE(sent.at(1).attribute(QStringLiteral("to")), m_room.jid());
        QCOMPARE(teacher.attribute(QStringLiteral("from")), aliceJid());
        QCOMPARE(teacher.attribute(QStringLiteral("to")), QStringLiteral("uuid-nobody"));
        QCOMPARE(teacher.firstChildElement(QStringLiteral("teacher-info")).attribute(QStringLiteral("token")),
                 QStringLiteral("secret-token"));

        const QDomElement connected = Peer::memberOf(sent.at(2)).firstChildElement(QStringLiteral("connected-to-meeting"));
        // The record sits two levels down, inside a wrapper element whose name does not matter
        // here.
        const QDomElement record = connected.firstChildElement().firstChildElement(QStringLiteral("velmora-client"));
        QCOMPARE(record.attribute(QStringLiteral("uid")), QStringLiteral("uuid-x"));
        QVERIFY(!record.hasAttribute(QStringLiteral("client-jid")));
        QCOMPARE(connected.attribute(QStringLiteral("max-users")), QStringLiteral("0"));
        // Sending a list is not the same as receiving one: naming uuid-x in her own message gave
        // alice no route to it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XMPP client not known: \"uuid-x\""));
        QVERIFY(!m_alice->send(callUp(QStringLiteral("uuid-x"))));

        // "client-disconnect" sends nothing and succeeds.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kClientDisconnected}, {kSourceKey, kBobUuid}}));
    }

    // Logged out, nothing is heard; logged in again, each IQ is handled once and the old
    // routes still serve.
    void logoutAndLoginAgain()
    {
        QVERIFY(startAlice());
        // Created after the first login, so it counts from zero and sees what the later initialize
        // calls cause.
        QSignalSpy connected(m_alice.get(), &MessengerInterface::connected);
        QVERIFY(m_alice->logout());
        // isInitialized() turns false with logout() itself, whereas the connection closes later
        // and has to be waited for.
        QVERIFY(!m_alice->isInitialized());
        QVERIFY(QTest::qWaitFor([&] { return !m_alice->isConnected(); }, testsupport::kEventTimeoutMs));

        QVERIFY(m_alice->initialize(loginParams(m_server, "alice", "alice-secret", "desk")));
        QVERIFY(m_alice->isInitialized());
        QVERIFY(fixture::waitUntil(m_alice.get(), &MessengerInterface::connected, [&] { return connected.size() == 1; },
                                   15000));

        // Already connected: connected() at once, no second login.
        QVERIFY(m_alice->initialize(loginParams(m_server, "alice", "alice-secret", "desk")));
        // Checked without waiting: on a live connection the signal must come from within
        // initialize(). The first came with the login, the second with this call.
        QCOMPARE(connected.size(), 2);

        const int first = m_room.tap->iqs.size();
        // One request is enough to show doubled handlers: if the second login had connected them
        // again, there would be two messages or two results for it.
        QVERIFY(m_room.send(*headed<MuteMicIq>(), aliceJid()));
        QVERIFY(m_inbox->waitFor(1));
        // The meetings service was not asked again after the new login, so this relies on the
        // route learned in the first session.
        QVERIFY(m_alice->send(callUp(kReceiverUID)));
        QVERIFY(m_room.waitForIqs(first, 1, QStringLiteral("call-up")));
        QVERIFY(probe(m_room));
        QCOMPARE(m_inbox->messages.size(), 1);
        QCOMPARE(m_room.iqsFrom(first).size(), 3); // one result, the call-up, the probe's answer
    }

    // Messages alice sent that the server had not acknowledged when her stream ended.
    // Left (logged out), the session takes them with it: her next login and join writes
    // none of them on the new stream, nor the old stream's "unavailable" presence,
    // whether they reached the room before the stream closed or were lost on the way. A
    // link lost in the meeting and dialled again by her client still delivers those lost
    // on the way. Once alice has sent "connect" again, as the meeting connection does
    // after a join and after the link came back, all she wrote before it has arrived.
    void pendingMessagesOfEndedStream_data()
    {
        QTest::addColumn<QStringList>("subjects");
        // The link swallows the messages: they never reach the server.
        QTest::addColumn<bool>("lostOnTheWay");
        // Alice logs out right after sending them and then joins again; else the link is
        // cut and her client dials again by itself.
        QTest::addColumn<bool>("left");
        // How often the room gets each of them in all.
        QTest::addColumn<int>("delivered");
        // What a participant sends on leaving, in this order: a stream that ends right afterwards
        // can cut these two off.
        const QStringList leave{kDisconnect, kHangUp};
        // Each message had reached the room before the stream closed, so exactly one copy means
        // the new session did not repeat it.
        QTest::newRow("left before the server's acknowledgement") << leave << false << true << 1;
        QTest::newRow("left, lost on the way") << leave << true << true << 0;
        // The opposite expectation: the meeting goes on over the new stream, so the swallowed
        // messages have to be written again and arrive once.
        QTest::newRow("link lost in the meeting") << QStringList{kMuteMic, kScreenSize} << true << false << 1;
    }

    void pendingMessagesOfEndedStream()
    {
        QFETCH(QStringList, subjects);
        QFETCH(bool, lostOnTheWay);
        QFETCH(bool, left);
        QFETCH(int, delivered);
        // The messages are named by subject, but the log and the taps know them by their XML
        // element, so this maps the one to the other.
        const QHash<QString, QString> elements{{kDisconnect, DisconnectFromMeetingIq::ELEMENT_NAME},
                                               {kHangUp, HangUpIq::ELEMENT_NAME},
                                               {kMuteMic, MuteMicIq::ELEMENT_NAME},
                                               {kScreenSize, SetScreenSizeIq::ELEMENT_NAME}};
        // The log covers every client in the process, so lookups filter by the room's JID as
        // addressee. The other peers stay connected and send nothing to the room in this test.
        WireLog written(QXmppLogger::SentMessage);
        // The ids of the messages written to the room from the n-th logged IQ on.
        const auto writtenIds = [&](int first) {
            // The ids are grouped by subject in the order of subjects, then by position in the
            // log. The lists from the old and the new stream can therefore be compared directly.
            QStringList ids;
            for (const QString &subject : subjects) {
                for (const QDomElement &iq : written.to(m_room.jid(), first, elements.value(subject)))
                    ids << iq.attribute(QStringLiteral("id"));
            }
            return ids;
        };
        const auto receivedOf = [&](int first, const QString &subject) {
            return m_room.iqsFrom(first, elements.value(subject)).size();
        };

        testsupport::TcpGate gate(m_server.clientPort());
        QVERIFY(gate.listen());
        // startAlice cannot be used because alice has to dial through the relay. No inbox is made
        // here; the checks rest on the log and the room's tap.
        m_alice = std::make_unique<XMPPClientMessenger>();
        m_alice->setReconnectEnabled(true);
        m_alice->xmppClient()->setReconnectionDelay(50);
        QVERIFY(login(*m_alice, m_server, "alice", "alice-secret", "desk", gate.port()));
        QVERIFY(learnReceiver(*m_alice, m_service, m_room.jid()));
        const int first = m_room.tap->iqs.size();
        // Marks the start of the messages under test in the log; the login and the request for the
        // receiver's JID lie before it.
        const int firstWritten = written.iqs.size();

        QSignalSpy swallowed(&gate, &testsupport::TcpGate::swallowed);
        // Held before the sends, so that none of the messages can slip through to the server.
        if (lostOnTheWay)
            gate.hold();
        for (const QString &subject : subjects) {
            QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, subject}, {kFromKey, kAliceUuid}, {kToKey, kReceiverUID},
                                              {kSourceKey, kAliceUuid}, {kCallIdKey, "c1"}}));
        }
        // Ensures that the data has left alice's side and was caught at the relay. Ending the
        // stream earlier could test messages that were never on the way.
        if (lostOnTheWay)
            QVERIFY(!swallowed.isEmpty() || swallowed.wait(testsupport::kEventTimeoutMs));
        // What was written of them, and where the next stream begins in the log.
        QStringList oldStream;
        int newStreamIqs = 0;
        int newStreamTexts = 0;
        // Has to run before the next stream writes its first byte, or repeated messages would be
        // counted as part of the old one.
        const auto markNewStream = [&] {
            oldStream = writtenIds(firstWritten);
            newStreamIqs = written.iqs.size();
            newStreamTexts = written.texts.size();
        };
        if (left) {
            // Nothing has come back yet: no answer, no acknowledgement of the server.
            QVERIFY(m_alice->logout());
            // Without the hold the messages do arrive. Waiting for one of each here separates that
            // delivery from a repeat on the next stream, which would raise the count to two.
            if (!lostOnTheWay) {
                QVERIFY(m_room.tap->waitUntil([&] {
                    return std::all_of(subjects.begin(), subjects.end(),
                                       [&](const QString &subject) { return receivedOf(first, subject) == 1; });
                }));
            }
            // Placed after the logout, so that the old stream's own closing presence lies before
            // the mark. An "unavailable" after it can then only have been written on the new
            // stream.
            markNewStream();
            QVERIFY(login(*m_alice, m_server, "alice", "alice-secret", "desk", gate.port()));
        } else {
            QSignalSpy connected(m_alice->xmppClient(), &xmpp::XMPPClient::connected);
            // Before the cut, because alice's client dials again by itself and would soon be
            // writing to the log.
            markNewStream();
            gate.cut();
            QVERIFY(connected.wait(testsupport::kEventTimeoutMs));
        }

        QVERIFY(learnReceiver(*m_alice, m_service, m_room.jid()));
        // Serves as the fence for the counts below: the room gets alice's stanzas in order, so a
        // repeated message would have arrived before this one.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kConnect}, {kFromKey, kAliceUuid}, {kToKey, kReceiverUID},
                                          {kSourceKey, kAliceUuid}}));
        QVERIFY(m_room.waitForIqs(first, 1, ConnectToMeetingIq::ELEMENT_NAME));

        // Shows that each message was really written on the old stream. Without it, an empty list
        // could make the next comparison pass for nothing.
        QCOMPARE(oldStream.size(), subjects.size());
        // After leaving, none of the ids may appear again. After a lost link the same ids must, in
        // the same order, so these are the original stanzas and not new ones.
        QCOMPARE(writtenIds(newStreamIqs), left ? QStringList() : oldStream);
        QVERIFY(!written.texts.mid(newStreamTexts).join(QString()).contains(QStringLiteral("type=\"unavailable\"")));
        // The final counts at the room: for the lost link, for example, one mute-mic and one
        // screen size, although each was written twice.
        for (const QString &subject : subjects)
            QVERIFY2(receivedOf(first, subject) == delivered,
                     qPrintable(QStringLiteral("%1 reached the room %2 times").arg(subject).arg(receivedOf(first, subject))));
    }

    void receiverJidError()
    {
        // Logs in without asking for the receiver, so that the request below is the first one and
        // can be refused.
        QVERIFY(startAlice(-1));
        QSignalSpy errors(m_alice.get(), &XMPPMessenger::xmppError);
        // Position of the next request at the meetings service, whose list also keeps those of
        // earlier tests.
        const int seen = m_service.received.size();
        QVERIFY(m_alice->requestReceiverJid(kMeetingId));
        const QDomElement request = fixture::requestAt(m_service, seen);
        QVERIFY(!request.isNull());
        QVERIFY(fixture::answerWithError(m_service, request,
                                         QStringLiteral("<error type='cancel'><item-not-found "
                                                        "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>")));
        QVERIFY(errors.wait(testsupport::kEventTimeoutMs));
        // The service's refusal reaches the caller as a signal: requestReceiverJid had already
        // returned true, since sending the request succeeded.
        QCOMPARE(errors.first().first().value<XMPPMessenger::XMPPErrorCode>(), XMPPMessenger::ReceiverJidError);
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop that sockets and signal
// spies need, without requiring a display.
QTEST_GUILESS_MAIN(TestClientMode)
#include "tst_clientmode.moc"
