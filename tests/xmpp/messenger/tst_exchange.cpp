// Two messengers of the project, a participant (client mode) and the room's receiver
// (receiver mode), each with its own account on a private server, exchange the
// signalling messages; what one sends is compared, key by key, with what the other emits.

#include "MessengerFixture.h"

using namespace mfixture;

namespace {

// Drives table-driven rows through two logged-in messengers and compares whole messages. A _data
// function fills the rows, and its test function builds the message to send and the one to expect
// from the same base, so that a row names just what differs. exchange() empties the other side's
// inbox, sends, and returns the next message emitted there. The rows share one session:
// initTestCase() must have got "connect" through before the others can be routed, and the row that
// refuses the connection has to come at the very end.
const QString kExchangeAliceUuid = QStringLiteral("uuid-alice");

// Base message for the "connect" rows. It holds both keys that do not come out where they went in:
// the token nested in teacher-credentials, and reconnect-allow.
QJsonObject connectMessage()
{
    return parseObject(R"({"subject": "connect", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
        "meetingId": "4711000042", "branding": "vanilla",
        "body": {"node": {"velmoraVersion": "1.2.3", "name": "Alice", "deviceType": "desktop", "deviceOS": "linux",
            "screenLabel": "screen-1", "cameraLabel": "camera-1", "audioLabel": "audio-1", "rotate": 90,
            "width": 1280, "height": 720, "mutedScreen": true, "mutedMic": true, "touchback-control": true,
            "teacher": 1, "connection-status": 2, "reconnect-allow": true,
            "teacher-credentials": {"token": "teacher-token"}}}})");
}

// What the receiver makes of connectMessage(): the token moves to the top, the node gains
// the sender's uid and loses reconnect-allow.
QJsonObject connectReceived()
{
    // "receiver" and "activeDisplay" are not in the message sent; they come out as false, so a
    // consumer finds them in the node either way.
    return parseObject(R"({"subject": "connect", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
        "meetingId": "4711000042", "branding": "vanilla", "token": "teacher-token",
        "body": {"node": {"velmoraVersion": "1.2.3", "name": "Alice", "deviceType": "desktop", "deviceOS": "linux",
            "screenLabel": "screen-1", "cameraLabel": "camera-1", "audioLabel": "audio-1", "rotate": 90,
            "width": 1280, "height": 720, "mutedScreen": true, "mutedMic": true, "touchback-control": true,
            "teacher": 1, "connection-status": 2, "uid": "uuid-alice", "receiver": false, "activeDisplay": false}}})");
}

// The receiver's own entry in the participant list. It has the 17 keys that a participant comes
// out with, so it is the same before and after the wire and can stand in both the sent and the
// expected list.
QJsonObject receiverNode()
{
    return parseObject(R"({"activeDisplay": false, "uid": "admin-receiver", "receiver": true, "mutedScreen": false,
        "mutedMic": false, "touchback-control": false, "name": "Room 1", "deviceType": "receiver",
        "deviceOS": "linux", "screenLabel": "rs", "cameraLabel": "rc", "audioLabel": "ra", "rotate": 0,
        "width": 3840, "height": 2160, "teacher": 0, "connection-status": 1})");
}

// Alice's entry as the receiver knows it. Its five booleans are the opposite of those in
// receiverNode(), so values swapped between two participants, or between the first and second list
// position, would show up in the comparison.
QJsonObject aliceNode()
{
    return parseObject(R"({"activeDisplay": true, "uid": "uuid-alice", "receiver": false, "mutedScreen": true,
        "mutedMic": true, "touchback-control": true, "name": "Alice", "deviceType": "desktop",
        "deviceOS": "linux", "screenLabel": "screen-1", "cameraLabel": "camera-1", "audioLabel": "audio-1",
        "rotate": 180, "width": 1280, "height": 720, "teacher": 1, "connection-status": 2})");
}

// Base message for the "connected_to_velmora" rows. The flags are true and the limits non-zero, so
// a key lost on the way cannot pass for one that arrived with its default of false or 0.
QJsonObject connectedMessage()
{
    QJsonObject message = parseObject(R"({"subject": "connected_to_velmora", "from": "admin-receiver",
        "to": "uuid-alice", "source": "ignored", "activeCamera": true, "activeDisplayAllow": true,
        "audioAllow": true, "cameraAllow": true, "fileShareAllow": true, "realTimeMediaStatsEnabled": true,
        "whiteBoardAllow": true, "loginAsTeacherAllow": true, "moderatorMode": true, "maxUsers": 25,
        "teacherInModeratorAllow": true, "teacherInLobbyAllow": true, "grid-maximize-allow": true,
        "maxUsersGridView": 9, "preview-screen-allow": true})");
    // The order of the two nodes matters: JSON arrays compare by position, and the receiver comes
    // first in the expected list as well.
    message.insert(kBodyKey, QJsonObject{{kNodesKey, QJsonArray{receiverNode(), aliceNode()}}});
    return message;
}

// The five keys the sender does not read arrive with the IQ's defaults; the source is
// the sender's "from".
QJsonObject connectedReceived()
{
    // Starting from the sent message means that a key added to connectedMessage() is expected back
    // unchanged unless it is overridden below.
    QJsonObject message = connectedMessage();
    message.insert(kSourceKey, QStringLiteral("admin-receiver"));
    message.insert(kReconnectAllow, false);
    message.insert(kAvcoreAllow, false);
    message.insert(kBroadCastToDisplaysAllow, false);
    message.insert(kRemoteControlAllow, false);
    message.insert(kMeetingUuid, QString());
    return message;
}

// Stands for "take this key out" in the rows. It is not the same as a default QJsonValue(), which
// is JSON null and which changed() would insert as a value.
QJsonValue undefined()
{
    return QJsonValue(QJsonValue::Undefined);
}

// Alters one value at a dotted path such as "body.node.width". The object comes in by value, so
// the caller's message stays as it was.
QJsonObject withChanges(QJsonObject object, const QString &path, const QJsonValue &value)
{
    // An empty path means no change. The row "as written" uses that for both messages, and a row
    // whose change leaves no trace uses it for the expected one.
    if (!path.isEmpty())
        setPath(object, path, value);
    return object;
}

// Works on a single top-level key, with no path syntax, and returns a changed copy. Calls can be
// nested to change two keys, as the offer with candidate keys does.
QJsonObject changed(QJsonObject object, const QString &key, const QJsonValue &value)
{
    // An undefined value removes the key, so that a row can tell a missing key from one that is
    // present but empty.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace

// Private inheritance brings in the fixture's messengers and inboxes without making them part of
// the test's interface. Qt Test runs the slots on one object in the order they are declared, so
// routes set up by one function are still there for the next.
class TestExchange : public QObject, private MessengerPair
{
    Q_OBJECT

private:
    // Sends message from one messenger and returns what the other emits.
    QJsonObject exchange(XMPPMessenger &from, Inbox &to, const QJsonObject &message)
    {
        // Has to come before the send: a message left over from an earlier row would otherwise be
        // returned as the answer to this one.
        to.skip();
        // QVERIFY and QCOMPARE return without a value and cannot be used in a function that
        // returns one. A refused send is therefore reported as an object holding "error", which
        // equals none of the expected messages and makes the caller's comparison fail with a
        // readable text.
        if (!from.send(message))
            return QJsonObject{{QStringLiteral("error"), QStringLiteral("send failed")}};
        return to.next();
    }

private Q_SLOTS:
    // If a check fails here, Qt Test runs none of the test functions, so the rows do not fail one
    // after another for want of a session.
    void initTestCase()
    {
        QVERIFY(startBoth());
        // Alice joins; from then on each side routes the other.
        QCOMPARE(exchange(*m_alice, *m_roomInbox, connectMessage()), connectReceived());
    }

    // Runs once after the last test function, also when rows have failed.
    void cleanupTestCase() { logoutBoth(); }

    // "connect", participant to receiver: one key changed per row.
    void connectKeys_data()
    {
        // The path is given twice because a value can move: "body.node.teacher-credentials.token"
        // goes out and "token" comes back. The columns must be streamed in this order, and their
        // types must match the QFETCH lines.
        QTest::addColumn<QString>("sentPath");
        QTest::addColumn<QJsonValue>("sentValue");
        QTest::addColumn<QString>("receivedPath");
        QTest::addColumn<QJsonValue>("receivedValue");

        // The parameter types turn literals such as "0815", 1279 or false into QJsonValue before
        // they are streamed. Streamed directly they would be stored as QString, int or bool and
        // would not fit the column type.
        auto row = [](const char *name, const QString &sentPath, const QJsonValue &sent, const QString &receivedPath,
                      const QJsonValue &received) {
            QTest::newRow(name) << sentPath << sent << receivedPath << received;
        };
        const QString node = QStringLiteral("body.node.");
        row("as written", QString(), QJsonValue(), QString(), QJsonValue());
        row("meeting id", "meetingId", "0815", "meetingId", "0815");
        // A missing branding comes back as an empty string; the key itself is there.
        row("no branding", "branding", undefined(), "branding", "");
        // A non-ASCII letter, the characters XML reserves and double quotes must survive being
        // written to the stanza and parsed again.
        row("name with markup", node + "name", "Zoë <&> \"x\"", "body.node.name", "Zoë <&> \"x\"");
        // Width and height are cut off towards zero, not rounded: 1279.9 gives 1279. The next row
        // shows the same below zero, where -720.5 gives -720 and not -721.
        row("width with a fraction", node + "width", 1279.9, node + "width", 1279);
        row("negative height with a fraction", node + "height", -720.5, node + "height", -720);
        // A number written as a string is not parsed; it counts as no number and gives 0.
        row("width as a string", node + "width", "1280", node + "width", 0);
        // Rotate follows a different rule from width: 2.5 gives 0, not 2. That is how
        // QJsonValue::toInt() behaves, which falls back to its default for a number that is not
        // whole.
        row("rotate with a fraction", node + "rotate", 2.5, node + "rotate", 0);
        row("rotate as a string", node + "rotate", "90", node + "rotate", 0);
        // 4294967296 is above 2147483647, the largest int, and ends as the same default 0.
        row("rotate beyond int", node + "rotate", 4294967296.0, node + "rotate", 0);
        // The teacher value is a number; true is not converted to 1.
        row("teacher as a boolean", node + "teacher", true, node + "teacher", 0);
        row("connection status", node + "connection-status", 3, node + "connection-status", 3);
        row("muted mic false", node + "mutedMic", false, node + "mutedMic", false);
        row("muted mic missing", node + "mutedMic", undefined(), node + "mutedMic", false);
        // A flag counts as set for the JSON boolean true alone; the string "true" gives false, as
        // a missing flag does.
        row("muted mic as a string", node + "mutedMic", "true", node + "mutedMic", false);
        row("touchback control missing", node + "touchback-control", undefined(), node + "touchback-control", false);
        // The three labels have defaults of their own, "screen", "camera" and "audio". They
        // replace an empty label as well as a missing one, as the camera row shows.
        row("screen label missing", node + "screenLabel", undefined(), node + "screenLabel", "screen");
        row("camera label empty", node + "cameraLabel", "", node + "cameraLabel", "camera");
        row("audio label missing", node + "audioLabel", undefined(), node + "audioLabel", "audio");
        // Without credentials the "token" key is still emitted at the top, with an empty text.
        row("no teacher credentials", node + "teacher-credentials", undefined(), "token", "");
        row("token", node + "teacher-credentials.token", "another-token", "token", "another-token");
        // The empty received path leaves the expected message as it is: switching reconnect-allow
        // from true to false makes no difference on the other side.
        row("reconnect-allow is not carried", node + "reconnect-allow", false, QString(), QJsonValue());
    }

    // Alice has already joined, so each row is a further "connect" on the same session, and the
    // receiver must emit it again in full.
    void connectKeys()
    {
        QFETCH(QString, sentPath);
        QFETCH(QJsonValue, sentValue);
        QFETCH(QString, receivedPath);
        QFETCH(QJsonValue, receivedValue);

        const QJsonObject received =
            exchange(*m_alice, *m_roomInbox, withChanges(connectMessage(), sentPath, sentValue));
        // Whole messages are compared, not just the changed key, so a change that spills over into
        // another key fails the row too. The key order in the JSON texts is of no account, since
        // QJsonObject keeps its keys sorted.
        QCOMPARE(compact(received), compact(withChanges(connectReceived(), receivedPath, receivedValue)));
    }

    // "connected_to_velmora", receiver to participant: one key changed per row.
    void connectedKeys_data()
    {
        // A single key is enough here, as the values under test lie at the top level; the rows
        // about participants replace the whole body.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("sentValue");
        QTest::addColumn<QJsonValue>("receivedValue");

        auto row = [](const char *name, const QString &key, const QJsonValue &sent, const QJsonValue &received) {
            QTest::newRow(name) << key << sent << received;
        };
        row("as written", QString(), QJsonValue(), QJsonValue());
        row("moderator mode off", kModeratorMode, false, false);
        // The same strictness as in "connect": the string "true" does not switch a flag on.
        row("active camera as a string", kActiveCameraKey, "true", false);
        // A missing limit is emitted as 0, and so is the fractional 2.5 in the next row, which is
        // not cut off to 2.
        row("max users missing", kMaxUsers, undefined(), 0);
        row("max users with a fraction", kMaxUsers, 2.5, 0);
        row("max users grid view", kMaxUsersGridView, 16, 16);
        // In this row and the four after it the value sent differs from the default, so the
        // default on the other side shows that the key was dropped and not merely equal by chance.
        row("avcore allowed is not read", kAvcoreAllow, true, false);
        row("broadcast allowed is not read", kBroadCastToDisplaysAllow, true, false);
        row("remote control allowed is not read", kRemoteControlAllow, true, false);
        row("reconnect allowed is not read", kReconnectAllow, true, false);
        row("meeting uuid is not read", kMeetingUuid, "m-1", "");

        // Three conversions at once in the second participant: the width is cut off from 1279.9 to
        // 1279, reconnect-allow is dropped, and the missing mutedMic comes back as false.
        QJsonObject wide = aliceNode();
        wide.insert(kWidthKey, 1279.9);
        wide.insert(kReconnectAllow, true);
        wide.remove(kMutedMicKey);
        // Built from aliceNode() again and not from the changed node, so reconnect-allow is not
        // expected back.
        QJsonObject wideReceived = aliceNode();
        wideReceived.insert(kWidthKey, 1279);
        wideReceived.insert(kMutedMicKey, false);
        row("participant conversions", kBodyKey, QJsonObject{{kNodesKey, QJsonArray{receiverNode(), wide}}},
            QJsonObject{{kNodesKey, QJsonArray{receiverNode(), wideReceived}}});

        // What a participant looks like when nothing could be read from it: the keys are all
        // there, holding "", 0 or false. The labels stay empty here, unlike in "connect", where
        // "screen", "camera" and "audio" are filled in.
        const QJsonObject empty = parseObject(R"({"activeDisplay": false, "uid": "", "receiver": false,
            "mutedScreen": false, "mutedMic": false, "touchback-control": false, "name": "", "deviceType": "",
            "deviceOS": "", "screenLabel": "", "cameraLabel": "", "audioLabel": "", "rotate": 0, "width": 0,
            "height": 0, "teacher": 0, "connection-status": 0})");
        // The number 5 in the list is not skipped. It becomes an empty participant, so the list
        // keeps its length of two and later positions would not shift.
        row("a participant that is not an object", kBodyKey, QJsonObject{{kNodesKey, QJsonArray{receiverNode(), 5}}},
            QJsonObject{{kNodesKey, QJsonArray{receiverNode(), empty}}});
        // With no body sent, the other side still emits one, holding an empty node list.
        row("no participants", kBodyKey, undefined(), QJsonObject{{kNodesKey, QJsonArray()}});
    }

    void connectedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, sentValue);
        QFETCH(QJsonValue, receivedValue);

        QJsonObject message = connectedMessage();
        QJsonObject expected = connectedReceived();
        // The row "as written" has no key. Without this check changed() would add a null under an
        // empty key name to both messages.
        if (!key.isEmpty()) {
            message = changed(message, key, sentValue);
            expected = changed(expected, key, receivedValue);
        }
        QCOMPARE(compact(exchange(*m_room, *m_aliceInbox, message)), compact(expected));
    }

    // A candidate, an offer and an answer, each both ways, keep their index, media id and
    // body (CR LF line ends and markup included).
    void negotiation_data()
    {
        // The rows hold just the keys that depend on the type; negotiation() puts the shared head
        // around them. The expected fields are listed apart because a label can change on the way.
        QTest::addColumn<bool>("fromParticipant");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QJsonObject>("expected");

        // An XML parser turns a literal CR LF into LF, and "]]>" may not stand unescaped in text,
        // so this body comes back equal only if the sender escapes or encodes it.
        const QString sdp = QStringLiteral("v=0\r\no=- 4611731400430051336 2 IN IP4 127.0.0.1\r\ns=-\r\n"
                                           "a=group:BUNDLE 0 1\r\na=x-note:<&>]]>\r\nm=video 9 UDP/TLS/RTP/SAVPF 96\r\n");
        const QString line = QStringLiteral("candidate:1 1 UDP 2122252543 192.168.1.20 54321 typ host generation 0");
        // kCandidate is both the value of the type and the name of the key that holds the
        // candidate line. The label is 2, so that the default 0 cannot pass for it.
        const QJsonObject candidate{{kTypeKey, kCandidate}, {kIdKey, "video"}, {kLabelKey, 2}, {kCandidate, line}};
        const QJsonObject offer{{kTypeKey, kOffer}, {kSDPKey, sdp}};
        // The replacement hits one place, turning "BUNDLE 0 1" into "BUNDLE 1 0", so an answer
        // mistaken for the offer would be noticed. It works in place, hence the copy of the
        // constant text.
        const QJsonObject answer{{kTypeKey, kAnswer}, {kSDPKey, QString(sdp).replace("0 1", "1 0")}};
        // Three types in two directions give six rows; addRow() is used because it formats the
        // name, which newRow() does not.
        for (const bool up : {true, false}) {
            const char *way = up ? "participant to receiver" : "receiver to participant";
            QTest::addRow("candidate, %s", way) << up << candidate << candidate;
            QTest::addRow("offer, %s", way) << up << offer << offer;
            QTest::addRow("answer, %s", way) << up << answer << answer;
        }
        // A candidate without a label arrives with the label 0; the key is filled in, not left
        // out.
        QJsonObject unlabelled = candidate;
        unlabelled.remove(kLabelKey);
        QTest::newRow("candidate without a label") << true << unlabelled << changed(candidate, kLabelKey, 0);
        // Neither the string "2" nor the fraction 2.5 below is turned into 2; both give 0.
        QTest::newRow("candidate label as a string") << true << changed(candidate, kLabelKey, "2")
                                                     << changed(candidate, kLabelKey, 0);
        QTest::newRow("candidate label with a fraction") << false << changed(candidate, kLabelKey, 2.5)
                                                         << changed(candidate, kLabelKey, 0);
        // An offer carries no media id or index; what else it holds stays behind.
        QTest::newRow("offer with candidate keys") << true << changed(changed(offer, kIdKey, "video"), kLabelKey, 3)
                                                   << offer;
    }

    void negotiation()
    {
        QFETCH(bool, fromParticipant);
        QFETCH(QJsonObject, fields);
        QFETCH(QJsonObject, expected);

        // The direction alone decides who is sender and who is addressee; the same fields serve
        // for both.
        const QString peer = fromParticipant ? kReceiverUID : kExchangeAliceUuid;
        const QString self = fromParticipant ? kExchangeAliceUuid : kReceiverUID;
        // "dest" is not part of the message sent. The receiving side emits it with the value of
        // "to", which is why the expected message below has it and this one does not.
        QJsonObject message{{kSubjectKey, kNegotiating}, {kFromKey, self}, {kToKey, peer}, {kSourceKey, self},
                            {kCallIdKey, "call-7"}};
        for (auto it = fields.begin(); it != fields.end(); ++it)
            message.insert(it.key(), it.value());
        QJsonObject want{{kSubjectKey, kNegotiating}, {kFromKey, self}, {kToKey, peer}, {kSourceKey, self},
                         {kDestinationKey, peer}, {kCallIdKey, "call-7"}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            want.insert(it.key(), it.value());

        const QJsonObject received = fromParticipant ? exchange(*m_alice, *m_roomInbox, message)
                                                     : exchange(*m_room, *m_aliceInbox, message);
        QCOMPARE(compact(received), compact(want));
    }

    // Types are compared exactly, so "Offer" fails on its capital letter. "pranswer" is a type
    // known to WebRTC but not taken here, and an empty type is refused like an unknown one.
    void negotiationTypeRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("capital letter") << "Offer";
        QTest::newRow("pranswer") << "pranswer";
        QTest::newRow("none") << "";
    }

    void negotiationTypeRefused()
    {
        QFETCH(QString, type);
        QJsonObject message{{kSubjectKey, kNegotiating}, {kFromKey, kExchangeAliceUuid}, {kToKey, kReceiverUID},
                            {kSourceKey, kExchangeAliceUuid}, {kCallIdKey, "call-7"}, {kTypeKey, type}, {kSDPKey, "v=0"}};
        // Must be set up before the send. Qt Test then swallows the warning, and fails the row if
        // it does not appear. The type goes into the pattern unescaped, which works because these
        // values hold no special characters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No negociation type recognized: \"" + type + "\""));
        // The refusal happens in send() itself, so the row checks the return value and does not
        // wait for the other side's inbox.
        QVERIFY(!m_alice->send(message));
    }

    // The other subjects of both groups: the message as written and as emitted.
    void subjects_data()
    {
        QTest::addColumn<bool>("fromParticipant");
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QJsonObject>("expected");

        // The two helpers differ in the direction they store in the first column. The name tells
        // who sends: up from the participant, down from the receiver.
        auto up = [](const char *name, const char *message, const char *expected) {
            QTest::newRow(name) << true << parseObject(message) << parseObject(expected);
        };
        auto down = [](const char *name, const char *message, const char *expected) {
            QTest::newRow(name) << false << parseObject(message) << parseObject(expected);
        };
        up("call-up",
           R"({"subject": "call-up", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice", "callId": "c1"})",
           R"({"subject": "call-up", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "dest": "admin-receiver", "callId": "c1"})");
        // A "dest" in the message is not passed on; the one emitted comes from "to".
        down("accept-call",
             R"({"subject": "accept-call", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "callId": "c1", "dest": "ignored"})",
             R"({"subject": "accept-call", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "dest": "uuid-alice", "callId": "c1"})");
        up("hang-up",
           R"({"subject": "hang-up", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice", "callId": "c1"})",
           R"({"subject": "hang-up", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "dest": "admin-receiver", "callId": "c1"})");
        down("track-uuid",
             R"({"subject": "track-uuid", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "callId": "c1", "trackId": "t1", "uuid": "u1", "mediaStreamId": "ms1"})",
             R"({"subject": "track-uuid", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "dest": "uuid-alice", "callId": "c1", "trackId": "t1", "uuid": "u1", "mediaStreamId": "ms1"})");
        // On sending, the label is read from "id" and the key "label" is not looked at; on the
        // other side the value appears as "label" and there is no "id".
        up("mediastream-label takes the label from id",
           R"({"subject": "mediastream-label", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "stream": "s1", "id": "screen", "label": "ignored"})",
           R"({"subject": "mediastream-label", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "stream": "s1", "label": "screen"})");
        up("mute-screen to all, source from from",
           R"({"subject": "mute-screen", "from": "uuid-alice", "to": "all", "source": "other",
               "body": {"mute": true, "uid": "uuid-alice"}})",
           R"({"subject": "mute-screen", "from": "uuid-alice", "to": "all", "source": "uuid-alice",
               "body": {"mute": true, "uid": "uuid-alice"}})");
        // Without a body the mute flag counts as false and the uid falls back to the sender's
        // "from".
        up("mute-screen without body",
           R"({"subject": "mute-screen", "from": "uuid-alice", "to": "admin-receiver"})",
           R"({"subject": "mute-screen", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"mute": false, "uid": "uuid-alice"}})");
        // A body that lacks just the uid gets the same fallback: "admin-receiver" is filled in and
        // the flag is kept.
        down("mute-mic",
             R"({"subject": "mute-mic", "from": "admin-receiver", "to": "uuid-alice", "body": {"mute": true}})",
             R"({"subject": "mute-mic", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "body": {"mute": true, "uid": "admin-receiver"}})");
        // Contrary to the mute messages, the source is carried as written. It differs from "from"
        // here so that the two cannot be confused.
        up("active-camera, source from source",
           R"({"subject": "active-camera", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-cam",
               "body": {"onoff": true}})",
           R"({"subject": "active-camera", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-cam",
               "body": {"onoff": true}})");
        // With no source in the message, the one emitted equals "from".
        down("airplay-rotate",
             R"({"subject": "airplay-rotate", "from": "admin-receiver", "to": "uuid-alice", "body": {"angle": 90}})",
             R"({"subject": "airplay-rotate", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "body": {"angle": 90}})");
        up("drawing_cleared carries only the target",
           R"({"subject": "drawing_cleared", "from": "uuid-alice", "to": "admin-receiver",
               "body": {"node": "n1", "target": "uuid-board"}})",
           R"({"subject": "drawing_cleared", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"target": "uuid-board"}})");
        // Screen sizes are cut off like the widths in "connect": 1279.9 arrives as 1279.
        up("screen-size",
           R"({"subject": "screen-size", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "width": 1279.9, "height": 720})",
           R"({"subject": "screen-size", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "width": 1279, "height": 720})");
        down("set-teacher with users",
             R"({"subject": "set-teacher", "from": "admin-receiver", "to": "uuid-alice", "source": "ignored",
                 "target": "uuid-alice", "teacher": 1,
                 "users": [{"client-uid": "u1", "name": "Una"}, {"client-uid": "u2", "name": "Dos"}]})",
             R"({"subject": "set-teacher", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "target": "uuid-alice", "teacher": 1,
                 "users": [{"client-uid": "u1", "name": "Una"}, {"client-uid": "u2", "name": "Dos"}]})");
        // An empty user list is not emitted as []; the key is missing, so a consumer must cope
        // with its absence.
        down("set-teacher without users",
             R"({"subject": "set-teacher", "from": "admin-receiver", "to": "uuid-alice", "target": "uuid-alice",
                 "teacher": 0, "users": []})",
             R"({"subject": "set-teacher", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "target": "uuid-alice", "teacher": 0})");
        // The target may be someone other than the addressee: Alice is told about the status of a
        // third participant.
        down("set-connection-status",
             R"({"subject": "set-connection-status", "from": "admin-receiver", "to": "uuid-alice",
                 "target": "uuid-bob", "connection-status": 3})",
             R"({"subject": "set-connection-status", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "target": "uuid-bob", "connection-status": 3})");
        // The source is kept even when it names another than the sender, while the reason in the
        // body is lost.
        up("disconnect",
           R"({"subject": "disconnect", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-gone",
               "body": {"reason": 1}})",
           R"({"subject": "disconnect", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-gone"})");
        // Last: in receiver mode a refusal removes the participant's route.
        down("connection-refused, source from to",
             R"({"subject": "connection-refused", "from": "admin-receiver", "to": "uuid-alice", "source": "x",
                 "body": {"reason": 4, "extra": 1}})",
             R"({"subject": "connection-refused", "from": "admin-receiver", "to": "uuid-alice", "source": "uuid-alice",
                 "body": {"reason": 4}})");
    }

    // The rows run in the order they were added and change the routes they share, so a new row has
    // to go before the refusal.
    void subjects()
    {
        QFETCH(bool, fromParticipant);
        QFETCH(QJsonObject, message);
        QFETCH(QJsonObject, expected);

        const QJsonObject received = fromParticipant ? exchange(*m_alice, *m_roomInbox, message)
                                                     : exchange(*m_room, *m_aliceInbox, message);
        QCOMPARE(compact(received), compact(expected));
    }
};

QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
