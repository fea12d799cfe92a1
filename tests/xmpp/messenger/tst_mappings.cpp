// The presenter, lobby, capability, file and shared-media messages between two
// messengers of the project, a participant (client mode) and the room's receiver
// (receiver mode): each message as sent, the IQ as it came off the wire, and the message
// the other side made of it.

#include "MessengerFixture.h"

using namespace mfixture;

namespace {

// Checks a message at two points on its way: as an IQ recorded by the wire log, and as the JSON
// the other messenger emits. roundTrip() does this for single messages and mediaList() for lists,
// both through sendAndCatch(), which sends and picks the matching IQ out of the log. Its stanza id
// then helps to check the emitted message. Where nothing should be emitted, a marker message is
// sent afterwards and must be the next to arrive. joinLobby() looks instead at what the meetings
// service received. The session, its routes and the growing log are shared by the rows.
QJsonObject mappingsConnectMessage()
{
    // Carries no token, labels or flags: joining serves here to set up the routes and is not
    // itself compared key by key.
    return parseObject(R"({"subject": "connect", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
        "meetingId": "4711000042", "body": {"node": {"name": "Alice", "deviceType": "desktop", "deviceOS": "linux",
        "width": 1280, "height": 720}}})");
}

// Slashes in the JSON texts below are written "\/": two of them in a raw string would
// end the meta-object compiler's reading of this file as a comment.

// Three shared items as the media layer writes them: a video file, a web video (which
// goes out as a plain web link) and a document.
QJsonArray threeItems()
{
    // The values are picked for what can go wrong on the way: 3000000000 bytes exceeds 2147483647
    // and would not fit a signed 32-bit size, the URL contains "&" and "=", and one name contains
    // angle brackets.
    return QJsonArray{
        parseObject(R"({"id": "m1", "type": 1, "status": 3, "name": "clip.mp4", "owner": "Alice",
            "ownerId": "uuid-alice", "sequence": "1", "fileSize": 3000000000, "localUrl": "/tmp/clip.mp4",
            "muted": true})"),
        parseObject(R"({"id": "m2", "type": 8, "status": 4, "name": "Talk", "owner": "Alice",
            "ownerId": "uuid-alice", "sequence": "2", "url": "https:\/\/video.example\/watch?v=1&t=2"})"),
        parseObject(R"({"id": "m3", "type": 6, "status": 3, "name": "notes <1>.pdf", "owner": "Bob",
            "ownerId": "uuid-bob", "sequence": "3", "fileSize": 42})"),
    };
}

// The same items as the other side reads them back.
QJsonArray threeItemsReceived()
{
    // Three things differ from the items sent. The local path of m1 is emptied, m2 comes back with
    // type 3 in place of 8, and m3 gains an empty localUrl although it had none. The web item has
    // neither a file size nor a local path.
    return QJsonArray{
        parseObject(R"({"id": "m1", "type": 1, "status": 3, "name": "clip.mp4", "owner": "Alice",
            "ownerId": "uuid-alice", "sequence": "1", "fileSize": 3000000000, "localUrl": "", "muted": true})"),
        parseObject(R"({"id": "m2", "type": 3, "status": 4, "name": "Talk", "owner": "Alice",
            "ownerId": "uuid-alice", "sequence": "2", "url": "https:\/\/video.example\/watch?v=1&t=2"})"),
        parseObject(R"({"id": "m3", "type": 6, "status": 3, "name": "notes <1>.pdf", "owner": "Bob",
            "ownerId": "uuid-bob", "sequence": "3", "fileSize": 42, "localUrl": ""})"),
    };
}

} // namespace

// One object serves for the whole run, with the session from initTestCase() shared by the rows.
// Since subjects repeat, rows are kept apart by where the log stood before the send and by
// skipping the inbox.
class TestMappings : public QObject, private MessengerPair
{
    Q_OBJECT

private:
    // Gathers IQs across rows and is not cleared between them, so a search must start from a
    // remembered position.
    WireLog m_wire;

    // The rows are fixed texts and write "$alice" and "$room" for the full account addresses,
    // which the fixture supplies. The text is taken by value, as replace() changes it in place.
    QString withJids(QString text) const
    {
        return text.replace(QLatin1String("$alice"), aliceJid()).replace(QLatin1String("$room"), roomJid());
    }

    // A message the other side surely emits, to show that nothing came before it.
    static QJsonObject marker(bool up)
    {
        // No source is given; the one that appears on the other side is added by
        // markerAsReceived(). The subject suits both directions, as the rows for status-camera-ad
        // show.
        return QJsonObject{{kSubjectKey, kPresenterCameraStatus},
                           {kFromKey, up ? "uuid-alice" : kReceiverUID},
                           {kToKey, up ? kReceiverUID : "uuid-alice"},
                           {kBodyKey, QJsonObject{{kOnOffKey, true}}}};
    }

    // Sends message from one side and returns the IQ that reached the other side's
    // client with a member element named member (null after a time-out). Acknowledgements
    // of earlier rows, which name no sessions in their head, are passed over.
    QDomElement sendAndCatch(bool up, const QJsonObject &message, const QString &member)
    {
        // Noted before the send. Taken afterwards, it could already count the IQ being looked for,
        // and the search would miss it.
        const int first = m_wire.iqs.size();
        const QString destination = up ? roomJid() : aliceJid();
        // Used twice: as the condition while waiting, and then to fetch the IQ itself.
        auto arrived = [&] {
            for (const QDomElement &iq : m_wire.to(destination, first, member)) {
                // The parent of the member element is the head with the session names. An
                // acknowledgement can contain the same member name, but its head has no "to", and
                // this test passes over it.
                if (WireLog::memberOf(iq, member).parentNode().toElement().hasAttribute(QStringLiteral("to")))
                    return iq;
            }
            return QDomElement();
        };
        // The cast gives both branches the same type, so the expression is a reference to one of
        // the two messengers. A refused send gives a null element, just as a time-out does.
        if (!(up ? *m_alice : static_cast<XMPPMessenger &>(*m_room)).send(message))
            return QDomElement();
        if (!m_wire.waitUntil([&] { return !arrived().isNull(); }))
            return QDomElement();
        return arrived();
    }

private Q_SLOTS:
    // The rows depend on this having succeeded; Qt Test skips them if one of these checks fails.
    void initTestCase()
    {
        QVERIFY(startBoth());
        // Alice joins; from then on each side routes the other.
        QVERIFY(m_alice->send(mappingsConnectMessage()));
        // Waiting for the message matters as much as its content: until the receiver has taken
        // "connect", it may not be able to route the first message to Alice.
        QCOMPARE(m_roomInbox->next().value(kSubjectKey).toString(), kConnect);
    }

    // Called once at the end, whether or not the rows passed.
    void cleanupTestCase() { logoutBoth(); }

    // One row per subject and conversion case: the message sent, the IQ's member element,
    // its type and attributes ("name=value", "!name" for an attribute left out, "head."
    // for the head's), and the message emitted on the other side ("id": "*" stands for
    // the stanza id; an empty object: nothing emitted).
    void roundTrip_data()
    {
        // Three checks hang on these columns: member, type and attributes describe the IQ,
        // "expected" the message emitted, and "up" says who sends.
        QTest::addColumn<bool>("up");
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QJsonObject>("expected");

        // The JSON texts are parsed here, when the table is filled, so the test function gets
        // finished objects. An expected "{}" becomes the empty object that means nothing is
        // emitted.
        auto up = [](const char *name, const char *message, const char *member, const char *type,
                     const QStringList &attributes, const char *expected) {
            QTest::newRow(name) << true << parseObject(message) << QString::fromLatin1(member)
                                << QString::fromLatin1(type) << attributes << parseObject(expected);
        };
        auto down = [](const char *name, const char *message, const char *member, const char *type,
                       const QStringList &attributes, const char *expected) {
            QTest::newRow(name) << false << parseObject(message) << QString::fromLatin1(member)
                                << QString::fromLatin1(type) << attributes << parseObject(expected);
        };

        // Presenter and remote control.
        up("active-display",
           R"({"subject": "active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "other",
               "target": "uuid-alice"})",
           "become-active-display", "set",
           {"target=uuid-alice", "!name", "head.from=uuid-alice", "head.to=admin-receiver", "head.source=uuid-alice",
            "@from=$alice"},
           R"({"subject": "active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "target": "uuid-alice"})");
        // Two subjects share one element, and the wire does not say which was meant, so the update
        // cannot be told from a plain active-display on arrival.
        down("active-display-update arrives as active-display",
             R"({"subject": "active-display-update", "from": "admin-receiver", "to": "uuid-alice",
                 "target": "uuid-bob"})",
             "become-active-display", "set", {"target=uuid-bob", "head.source=admin-receiver"},
             R"({"subject": "active-display", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "target": "uuid-bob"})");
        // "activate" itself is not sent. It decides whether the target is written, and the result
        // is the same as for active-display.
        up("active-display-change activating",
           R"({"subject": "active-display-change", "from": "uuid-alice", "to": "admin-receiver", "activate": true,
               "target": "uuid-alice"})",
           "become-active-display", "set", {"target=uuid-alice"},
           R"({"subject": "active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "target": "uuid-alice"})");
        // Giving up the display is expressed by the missing target attribute; the other side emits
        // it as an empty text. The target in the message is left out even though it is filled.
        up("active-display-change not activating names no target",
           R"({"subject": "active-display-change", "from": "uuid-alice", "to": "admin-receiver", "activate": false,
               "target": "uuid-alice"})",
           "become-active-display", "set", {"!target"},
           R"({"subject": "active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "target": ""})");
        // Only the JSON boolean counts: the string "true" is handled as not activating, and no
        // target is sent.
        up("active-display-change with activate as a string",
           R"({"subject": "active-display-change", "from": "uuid-alice", "to": "admin-receiver", "activate": "true",
               "target": "uuid-alice"})",
           "become-active-display", "set", {"!target"},
           R"({"subject": "active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "target": ""})");
        // A missing target and an active-display-change that does not activate look alike on the
        // wire. "all" is passed on in the head as the addressee.
        up("active-display without target",
           R"({"subject": "active-display", "from": "uuid-alice", "to": "all"})",
           "become-active-display", "set", {"!target", "head.to=all"},
           R"({"subject": "active-display", "from": "uuid-alice", "to": "all", "source": "uuid-alice", "target": ""})");
        // The source in the message goes into the head, while active-display above replaces
        // "other" by the sender.
        up("view-active-display takes the source",
           R"({"subject": "view-active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-src",
               "view": true})",
           "show-active-display", "set", {"value=true", "head.source=uuid-src"},
           R"({"subject": "view-active-display", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-src",
               "view": true})");
        // "view" is read at the top level; the one inside the body is passed over and false is
        // sent.
        down("view-active-display without view",
             R"({"subject": "view-active-display", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "body": {"view": true}})",
             "show-active-display", "set", {"value=false"},
             R"({"subject": "view-active-display", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "view": false})");
        // The IQ must reach the receiver, yet its messenger emits nothing for it. The same holds
        // for end-remote-control below.
        up("begin-remote-control",
           R"({"subject": "begin-remote-control", "from": "uuid-alice", "to": "admin-receiver", "source": "x"})",
           "begin-remote-control", "set", {"head.source=uuid-alice"}, "{}");
        up("end-remote-control",
           R"({"subject": "end-remote-control", "from": "uuid-alice", "to": "admin-receiver"})",
           "end-remote-control", "set", {"head.source=uuid-alice"}, "{}");
        // The flag lies in the body as "onoff" but travels as the attribute "value", and is put
        // back into a body on arrival.
        down("status-camera-ad",
             R"({"subject": "status-camera-ad", "from": "admin-receiver", "to": "uuid-alice", "source": "x",
                 "body": {"onoff": true}})",
             "active-display-camera-status", "set", {"value=true", "head.source=admin-receiver"},
             R"({"subject": "status-camera-ad", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "body": {"onoff": true}})");
        // A missing body counts as false, and the attribute is written all the same, so the other
        // side emits a complete body.
        up("status-camera-ad without body",
           R"({"subject": "status-camera-ad", "from": "uuid-alice", "to": "admin-receiver"})",
           "active-display-camera-status", "set", {"value=false"},
           R"({"subject": "status-camera-ad", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"onoff": false}})");

        // Presentations and preview screens.
        up("presentation without source",
           R"({"subject": "presentation", "from": "uuid-alice", "to": "admin-receiver",
               "body": {"message": "Hello <all>", "presentationId": "p1", "quality": "high", "share-audio": false,
                        "users": [{"client-uid": "u1", "position": 1, "maximized": true}]}})",
           "presentation", "set",
           {"message=Hello <all>", "presentationId=p1", "quality=high", "share-audio=true", "head.source=uuid-alice"},
           R"({"subject": "presentation", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"message": "Hello <all>", "presentationId": "p1", "quality": "high", "share-audio": true,
                        "users": []}})");
        // Given as a string, the source is kept. share-audio is true on arrival whether the body
        // said false, as in the row above, or left it out as here; the user list arrives empty in
        // both.
        down("presentation with source",
             R"({"subject": "presentation", "from": "admin-receiver", "to": "uuid-alice", "source": "uuid-s",
                 "body": {"message": "m", "presentationId": "p2", "quality": "low"}})",
             "presentation", "set", {"head.source=uuid-s"},
             R"({"subject": "presentation", "from": "admin-receiver", "to": "uuid-alice", "source": "uuid-s",
                 "body": {"message": "m", "presentationId": "p2", "quality": "low", "share-audio": true,
                          "users": []}})");
        // The number 7 is no usable source, so the sender's "from" takes its place. A missing
        // quality leaves no attribute and comes back as an empty text.
        up("presentation source not a string",
           R"({"subject": "presentation", "from": "uuid-alice", "to": "admin-receiver", "source": 7,
               "body": {"message": "m", "presentationId": "p3"}})",
           "presentation", "set", {"head.source=uuid-alice", "!quality"},
           R"({"subject": "presentation", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"message": "m", "presentationId": "p3", "quality": "", "share-audio": true, "users": []}})");
        // "success" in the body and "value" on the wire are the same flag under two names.
        down("presentation-mode",
             R"({"subject": "presentation-mode", "from": "admin-receiver", "to": "uuid-alice",
                 "body": {"success": true}})",
             "presentation-mode", "set", {"value=true", "head.source=admin-receiver"},
             R"({"subject": "presentation-mode", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "body": {"success": true}})");
        // The message has no id, so the stanza is given one and the other side hands it on; an
        // answer needs it to refer to this request. "type" is not emitted for a request.
        up("moderator-preview-screen request",
           R"({"subject": "moderator-preview-screen", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-mod", "body": {"action": "add-track", "track-uuid": "t1", "client-uid": "uuid-bob"}})",
           "moderator-preview-screen", "set",
           {"action=add-track", "track-uuid=t1", "client-uid=uuid-bob", "head.source=uuid-mod"},
           R"({"id": "*", "subject": "moderator-preview-screen", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-mod", "body": {"action": "add-track", "track-uuid": "t1", "client-uid": "uuid-bob"}})");
        // The id and type in the message become those of the stanza. Keys missing from the body
        // leave no attribute and come back as empty texts.
        down("moderator-preview-screen answer",
             R"({"subject": "moderator-preview-screen", "id": "mps-1", "type": "result", "from": "admin-receiver",
                 "to": "uuid-alice", "source": "admin-receiver", "body": {"action": "approve"}})",
             "moderator-preview-screen", "result", {"@id=mps-1", "action=approve", "!track-uuid"},
             R"({"id": "mps-1", "type": "result", "subject": "moderator-preview-screen", "from": "admin-receiver",
                 "to": "uuid-alice", "source": "admin-receiver",
                 "body": {"action": "approve", "track-uuid": "", "client-uid": ""}})");
        // "Result" with a capital letter does not make an answer: the IQ goes out as "set" and no
        // type is emitted. The id is used nevertheless.
        up("moderator-preview-screen type compared exactly",
           R"({"subject": "moderator-preview-screen", "id": "mps-2", "type": "Result", "from": "uuid-alice",
               "to": "admin-receiver", "source": "uuid-alice", "body": {"action": "deny"}})",
           "moderator-preview-screen", "set", {"@id=mps-2"},
           R"({"id": "mps-2", "subject": "moderator-preview-screen", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-alice", "body": {"action": "deny", "track-uuid": "", "client-uid": ""}})");

        // Lobby and capabilities: straight to the receiver, which has no handler for them.
        up("get-capabilities to an unrouted uuid",
           R"({"subject": "get-capabilities", "from": "uuid-alice", "to": "uuid-nobody", "source": "uuid-alice",
               "velmoraVersion": "4.2.0", "branding": "vanilla", "name": "Alice", "deviceType": "desktop",
               "deviceOS": "linux"})",
           "get-capabilities", "set",
           {"client-jid=$alice", "velmora-version=4.2.0", "branding=vanilla", "name=Alice", "device-type=desktop",
            "device-os=linux", "head.from=$alice", "head.to=uuid-nobody", "head.source=uuid-alice", "@to=$room"},
           "{}");
        // The head names the sender by account address and not by uuid, as for get-capabilities
        // above. Anything that answers it has to look there, since the uuid is found in the
        // source.
        up("drop-from-lobby-request",
           R"({"subject": "drop-from-lobby-request", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-alice", "body": {"uid": "uuid-waiting"}})",
           "drop-from-lobby-request", "set",
           {"uid=uuid-waiting", "head.from=$alice", "head.to=admin-receiver", "head.source=uuid-alice"}, "{}");
        // The account address does not depend on the message: it is in the head even though "from"
        // is missing.
        up("drop-from-lobby-request without body",
           R"({"subject": "drop-from-lobby-request", "to": "admin-receiver"})",
           "drop-from-lobby-request", "set", {"!uid", "head.from=$alice"}, "{}");

        // File sharing.
        up("enable-file-sharing",
           R"({"subject": "enable-file-sharing", "from": "uuid-alice", "to": "admin-receiver", "source": "x"})",
           "enable-file-sharing", "set", {"value=true", "head.source=uuid-alice"},
           R"({"subject": "enable-file-sharing", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-alice"})");
        // Both subjects use one element, and its value tells them apart; the receiving side turns
        // false back into the disable subject.
        down("disable-file-sharing",
             R"({"subject": "disable-file-sharing", "from": "admin-receiver", "to": "uuid-alice"})",
             "enable-file-sharing", "set", {"value=false"},
             R"({"subject": "disable-file-sharing", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver"})");
        // A "value" in the message is not read. Here it says false, but the enable subject sends
        // true.
        up("enable-file-sharing: the subject decides",
           R"({"subject": "enable-file-sharing", "from": "uuid-alice", "to": "admin-receiver", "value": false})",
           "enable-file-sharing", "set", {"value=true"},
           R"({"subject": "enable-file-sharing", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-alice"})");
        // The size is not carried, so the other side learns just the name. The source given is
        // replaced by the sender.
        up("share_File, source from from",
           R"({"subject": "share_File", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-other",
               "body": {"filename": "report & notes.pdf", "size": 12}})",
           "share-file", "set", {"filename=report & notes.pdf", "head.source=uuid-alice"},
           R"({"subject": "share_File", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"filename": "report & notes.pdf"}})");
        // The name is looked for in the body alone. The IQ is still sent, without the attribute,
        // and the other side makes no message of it.
        up("share_File with the name outside body is not understood",
           R"({"subject": "share_File", "from": "uuid-alice", "to": "admin-receiver", "filename": "a.txt"})",
           "share-file", "set", {"!filename"}, "{}");
        // Accepting and refusing a file are one element with opposite "accepted" values, and the
        // subject is worked out from it again on arrival.
        down("request_File",
             R"({"subject": "request_File", "from": "admin-receiver", "to": "uuid-alice", "body": {"filename": "a.txt"}})",
             "share-file-response", "set", {"filename=a.txt", "accepted=true"},
             R"({"subject": "request_File", "from": "admin-receiver", "to": "uuid-alice", "source": "admin-receiver",
                 "body": {"filename": "a.txt"}})");
        // The subject decides here as well: "accepted": true in the message has no effect.
        up("file_Refused",
           R"({"subject": "file_Refused", "from": "uuid-alice", "to": "admin-receiver", "accepted": true,
               "body": {"filename": "a.txt"}})",
           "share-file-response", "set", {"filename=a.txt", "accepted=false"},
           R"({"subject": "file_Refused", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "body": {"filename": "a.txt"}})");
        down("file_downloaded",
             R"({"subject": "file_downloaded", "from": "admin-receiver", "to": "uuid-alice",
                 "body": {"filename": "b.txt"}})",
             "file-downloaded", "set", {"filename=b.txt"},
             R"({"subject": "file_downloaded", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "body": {"filename": "b.txt"}})");
        // Differs from share_File in two ways: the source is kept as written, and the file name is
        // dropped, so the cancellation does not say which file it concerns.
        up("share-file-cancel, source from source",
           R"({"subject": "share-file-cancel", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-other",
               "body": {"filename": "a.txt"}})",
           "share-file-cancel", "set", {"head.source=uuid-other", "!filename"},
           R"({"subject": "share-file-cancel", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-other"})");

        // File transfer.
        up("send-file",
           R"({"subject": "send-file", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "dest": "ignored", "callId": "P", "fileId": "Q"})",
           "send-file", "set", {"call-id=P", "file-id=Q"},
           R"({"subject": "send-file", "source": "uuid-alice", "dest": "admin-receiver", "from": "uuid-alice",
               "to": "admin-receiver", "callId": "P", "fileId": "Q"})");
        // "dest" is filled in from "to" on arrival, also where the message had none; the source is
        // carried as given.
        down("accept-file",
             R"({"subject": "accept-file", "from": "admin-receiver", "to": "uuid-alice", "source": "uuid-s",
                 "callId": "P", "fileId": "Q"})",
             "accept-file", "set", {"call-id=P", "file-id=Q", "head.source=uuid-s"},
             R"({"subject": "accept-file", "source": "uuid-s", "dest": "uuid-alice", "from": "admin-receiver",
                 "to": "uuid-alice", "callId": "P", "fileId": "Q"})");
        // Accepting and rejecting a transfer are separate elements, unlike the answer to a shared
        // file, which is one element with a flag.
        up("reject-file",
           R"({"subject": "reject-file", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "callId": "P", "fileId": "Q"})",
           "reject-file", "set", {"call-id=P", "file-id=Q"},
           R"({"subject": "reject-file", "source": "uuid-alice", "dest": "admin-receiver", "from": "uuid-alice",
               "to": "admin-receiver", "callId": "P", "fileId": "Q"})");
        down("cancel-send-file",
             R"({"subject": "cancel-send-file", "from": "admin-receiver", "to": "uuid-alice",
                 "source": "admin-receiver", "callId": "P", "fileId": "Q"})",
             "cancel-send-file", "set", {"call-id=P", "file-id=Q"},
             R"({"subject": "cancel-send-file", "source": "admin-receiver", "dest": "uuid-alice",
                 "from": "admin-receiver", "to": "uuid-alice", "callId": "P", "fileId": "Q"})");
        // Cancelling exists once for the sending and once for the receiving end, each with its own
        // element, so the direction is not lost on the way.
        up("cancel-receive-file",
           R"({"subject": "cancel-receive-file", "from": "uuid-alice", "to": "admin-receiver",
               "source": "uuid-alice", "callId": "P", "fileId": "Q"})",
           "cancel-receive-file", "set", {"call-id=P", "file-id=Q"},
           R"({"subject": "cancel-receive-file", "source": "uuid-alice", "dest": "admin-receiver",
               "from": "uuid-alice", "to": "admin-receiver", "callId": "P", "fileId": "Q"})");
        // Both ids are needed to identify a transfer. With one missing the IQ still goes out, but
        // nothing is emitted from it.
        up("accept-file without fileId is not understood",
           R"({"subject": "accept-file", "from": "uuid-alice", "to": "admin-receiver", "source": "uuid-alice",
               "callId": "P"})",
           "accept-file", "set", {"call-id=P", "!file-id"}, "{}");

        // Shared media.
        up("addMedia",
           R"({"subject": "addMedia", "from": "uuid-alice", "to": "admin-receiver", "id": "ignored",
               "media": {"id": "m9", "type": 3, "status": 2, "name": "Site", "owner": "Alice",
                         "ownerId": "uuid-alice", "sequence": "9", "url": "https:\/\/example.org\/"}})",
           "addMedia", "set", {"head.from=uuid-alice", "head.to=admin-receiver", "!head.source"},
           R"({"id": "*", "subject": "addMedia", "from": "uuid-alice", "to": "admin-receiver",
               "media": {"id": "m9", "type": 3, "status": 2, "name": "Site", "owner": "Alice",
                         "ownerId": "uuid-alice", "sequence": "9", "url": "https:\/\/example.org\/"}})");
        // The item is sent even when there is none to send. Its seven keys hold "" or 0; url and
        // fileSize are not among them. The empty attribute list means that just the element and
        // the IQ type are checked.
        up("addMedia without media sends an empty item",
           R"({"subject": "addMedia", "from": "uuid-alice", "to": "admin-receiver"})",
           "addMedia", "set", {},
           R"({"id": "*", "subject": "addMedia", "from": "uuid-alice", "to": "admin-receiver",
               "media": {"id": "", "type": 0, "status": 0, "name": "", "owner": "", "ownerId": "",
                         "sequence": ""}})");
        // An id in the message marks it as the answer to a request: the stanza takes over that id
        // and goes out as a "result".
        down("mediaAdded answers with the request's id",
             R"({"subject": "mediaAdded", "id": "add-1", "from": "admin-receiver", "to": "uuid-alice",
                 "mediaId": "m9"})",
             "mediaAdded", "result", {"@id=add-1", "mediaId=m9"},
             R"({"id": "add-1", "subject": "mediaAdded", "from": "admin-receiver", "to": "uuid-alice",
                 "mediaId": "m9"})");
        // Without an id there is no request to answer. The IQ goes out as "set", and the other
        // side does not take it.
        down("mediaAdded without id is not taken",
             R"({"subject": "mediaAdded", "from": "admin-receiver", "to": "uuid-alice", "mediaId": "m9"})",
             "mediaAdded", "set", {"mediaId=m9"}, "{}");
        // The failed counterpart of mediaAdded: the id is taken over in the same way, but the IQ
        // type is "error".
        down("mediaError answers with the request's id",
             R"({"subject": "mediaError", "id": "add-2", "from": "admin-receiver", "to": "uuid-alice",
                 "mediaId": "m9", "errorCode": 3})",
             "mediaError", "error", {"@id=add-2", "mediaId=m9", "errorCode=3"},
             R"({"id": "add-2", "subject": "mediaError", "from": "admin-receiver", "to": "uuid-alice",
                 "mediaId": "m9", "errorCode": 3})");
        // Here a missing id is no obstacle: the error goes out as "set" and is emitted, unlike
        // mediaAdded. The code "3" is a string and becomes 0.
        up("mediaError without id, code as a string",
           R"({"subject": "mediaError", "from": "uuid-alice", "to": "admin-receiver", "mediaId": "m9",
               "errorCode": "3"})",
           "mediaError", "set", {"errorCode=0"},
           R"({"id": "*", "subject": "mediaError", "from": "uuid-alice", "to": "admin-receiver", "mediaId": "m9",
               "errorCode": 0})");
        // The key is "muted" in the message and "mute" on the wire.
        up("muteMedia",
           R"({"subject": "muteMedia", "from": "uuid-alice", "to": "admin-receiver", "mediaId": "m1", "muted": true})",
           "muteMedia", "set", {"mediaId=m1", "mute=true"},
           R"({"id": "*", "subject": "muteMedia", "from": "uuid-alice", "to": "admin-receiver", "mediaId": "m1",
               "muted": true})");
        // A missing flag is sent as false, which the other side cannot tell from an explicit
        // request to unmute.
        down("muteMedia without muted",
             R"({"subject": "muteMedia", "from": "admin-receiver", "to": "uuid-alice", "mediaId": "m1"})",
             "muteMedia", "set", {"mute=false"},
             R"({"id": "*", "subject": "muteMedia", "from": "admin-receiver", "to": "uuid-alice", "mediaId": "m1",
                 "muted": false})");
        // Nine commands that carry nothing but the media id. Subject and element have the same
        // name in each of them.
        const struct
        {
            const char *subject;
            const char *element;
        } commands[] = {{"playMedia", "playMedia"},         {"pauseMedia", "pauseMedia"},
                        {"stopMedia", "stopMedia"},         {"stepForwardMedia", "stepForwardMedia"},
                        {"stepBackMedia", "stepBackMedia"}, {"removeMedia", "removeMedia"},
                        {"downloadMedia", "downloadMedia"}, {"cancelMedia", "cancelMedia"},
                        {"cancelDownload", "cancelDownload"}};
        // Flipped at the end of each turn, so the commands go up and down by turns: playMedia up,
        // pauseMedia down, and so on, five up and four down in the end.
        bool upward = true;
        for (const auto &command : commands) {
            const QString from = upward ? "uuid-alice" : kReceiverUID;
            const QString to = upward ? kReceiverUID : "uuid-alice";
            const QJsonObject message{{kSubjectKey, command.subject}, {kFromKey, from}, {kToKey, to},
                                      {QStringLiteral("mediaId"), "m7"}};
            // The id is not in the message sent; "*" makes roundTrip() expect the one the stanza
            // was given.
            const QJsonObject expected{{kIdKey, "*"}, {kSubjectKey, command.subject}, {kFromKey, from}, {kToKey, to},
                                       {QStringLiteral("mediaId"), "m7"}};
            QTest::newRow(command.subject) << upward << message << QString::fromLatin1(command.element) << "set"
                                           << QStringList{"mediaId=m7", "head.from=" + from, "head.to=" + to}
                                           << expected;
            upward = !upward;
        }
        // A command without its media id is still sent, but the receiving side drops it and emits
        // nothing.
        down("playMedia without mediaId is not understood",
             R"({"subject": "playMedia", "from": "admin-receiver", "to": "uuid-alice"})",
             "playMedia", "set", {"!mediaId"}, "{}");
    }

    // Looks at the IQ first and at the emitted message second, because the expected message may
    // need the stanza id found in the IQ.
    void roundTrip()
    {
        QFETCH(bool, up);
        QFETCH(QJsonObject, message);
        QFETCH(QString, member);
        QFETCH(QString, type);
        QFETCH(QStringList, attributes);
        QFETCH(QJsonObject, expected);

        Inbox &inbox = up ? *m_roomInbox : *m_aliceInbox;
        // Has to precede the send, or what an earlier row left behind would be compared with this
        // row's message.
        inbox.skip();
        const QDomElement iq = sendAndCatch(up, message, member);
        // Covers a refused send as well as a time-out, since sendAndCatch() returns a null element
        // for both.
        QVERIFY2(!iq.isNull(), "no IQ arrived");
        QCOMPARE(iq.attribute(QStringLiteral("type")), type);
        const QDomElement element = WireLog::memberOf(iq, member);
        for (const QString &attribute : qAsConst(attributes)) {
            // The "!" is stripped before the prefixes are looked at, so that it can be combined
            // with them: "!head.source" checks that the head has no source.
            const bool absent = attribute.startsWith(QLatin1Char('!'));
            const QString name = absent ? attribute.mid(1) : attribute.section(QLatin1Char('='), 0, 0);
            // Without a prefix the attribute is looked up on the member element itself.
            QDomElement holder = element;
            QString local = name;
            if (name.startsWith(QLatin1String("head."))) {
                holder = element.parentNode().toElement();
                // Five is the length of "head.": "head.from" becomes "from", looked up on the
                // parent of the member element.
                local = name.mid(5);
            } else if (name.startsWith(QLatin1Char('@'))) {
                // An "@" leads to the IQ element, as in "@id=mps-1" or "@to=$room".
                holder = iq;
                local = name.mid(1);
            }
            if (absent) {
                QVERIFY2(!holder.hasAttribute(local), qPrintable(name));
                continue;
            }
            // Takes what follows the first "=" up to the end, so a value may itself contain that
            // sign: "x=a=b" would give "a=b".
            const QString value = withJids(attribute.section(QLatin1Char('='), 1));
            // Asked separately because attribute() returns an empty text for a missing attribute
            // too, and the comparison below could not tell the two apart.
            QVERIFY2(holder.hasAttribute(local), qPrintable(name));
            QCOMPARE(holder.attribute(local), value);
        }

        // That nothing was emitted cannot be seen by waiting for a while. Instead a marker follows
        // on the same path: if it is the next message in the inbox, the row's own message produced
        // none before it.
        if (expected.isEmpty()) {
            QVERIFY((up ? *m_alice : static_cast<XMPPMessenger &>(*m_room)).send(marker(up)));
            QCOMPARE(compact(inbox.next()), compact(markerAsReceived(up)));
            return;
        }
        // The placeholder gives way to the id seen on the wire, so the comparison also proves that
        // the emitted id is the stanza's and not a new one.
        if (expected.value(kIdKey).toString() == QLatin1String("*"))
            expected.insert(kIdKey, iq.attribute(QStringLiteral("id")));
        QCOMPARE(compact(inbox.next()), compact(expected));
    }

    // A media list keeps its order on the wire and back; an empty or missing list gives [].
    void mediaList_data()
    {
        // The list is a QJsonValue and not an array, so that rows can also pass a missing list or
        // a value of another type.
        QTest::addColumn<bool>("up");
        QTest::addColumn<QJsonValue>("list");
        QTest::addColumn<QStringList>("wireIds");
        QTest::addColumn<QJsonArray>("expected");

        // wireIds lists the ids in the order of the elements in the IQ, which checks the order
        // there separately from that of the emitted list.
        QTest::newRow("three items, participant to receiver") << true << QJsonValue(threeItems())
                                                               << QStringList{"m1", "m2", "m3"} << threeItemsReceived();
        // The items keep their sequence values "1" to "3" but stand the other way round. If either
        // side sorted by sequence or id, the order m3, m2, m1 would be lost.
        QJsonArray reversed;
        for (const QJsonValue &item : threeItems())
            reversed.prepend(item);
        // The expected list is turned round in the same way, so each item still stands opposite
        // its own counterpart.
        QJsonArray reversedReceived;
        for (const QJsonValue &item : threeItemsReceived())
            reversedReceived.prepend(item);
        QTest::newRow("three items reversed, receiver to participant")
            << false << QJsonValue(reversed) << QStringList{"m3", "m2", "m1"} << reversedReceived;
        QTest::newRow("empty list") << false << QJsonValue(QJsonArray()) << QStringList() << QJsonArray();
        // Stands for a message without the key; mediaList() then does not insert it. The result is
        // the same as for an empty list.
        QTest::newRow("no list") << true << QJsonValue(QJsonValue::Undefined) << QStringList() << QJsonArray();
        // A text in place of a list is not taken as a single item; the list goes out empty.
        QTest::newRow("list not an array") << true << QJsonValue("m1") << QStringList() << QJsonArray();
        const QJsonArray oneOdd{5};
        // The number is not skipped: it becomes an element with an empty id and arrives as the
        // same empty item that addMedia without media produces.
        QTest::newRow("an item that is not an object")
            << true << QJsonValue(oneOdd) << QStringList{""}
            << QJsonArray{parseObject(R"({"id": "", "type": 0, "status": 0, "name": "", "owner": "", "ownerId": "",
                                          "sequence": ""})")};
    }

    void mediaList()
    {
        QFETCH(bool, up);
        QFETCH(QJsonValue, list);
        QFETCH(QStringList, wireIds);
        QFETCH(QJsonArray, expected);

        const QString from = up ? "uuid-alice" : kReceiverUID;
        const QString to = up ? kReceiverUID : "uuid-alice";
        QJsonObject message{{kSubjectKey, "mediaList"}, {kFromKey, from}, {kToKey, to}};
        // Leaves the key out altogether, so that the row "no list" tests a missing key and not a
        // null one.
        if (!list.isUndefined())
            message.insert(QStringLiteral("mediaList"), list);
        Inbox &inbox = up ? *m_roomInbox : *m_aliceInbox;
        inbox.skip();
        const QDomElement iq = sendAndCatch(up, message, QStringLiteral("mediaList"));
        QVERIFY(!iq.isNull());
        QStringList ids;
        const QDomElement element = WireLog::memberOf(iq, QStringLiteral("mediaList"));
        // Stepping from element to element passes over text nodes, and the loop runs zero times
        // for an empty list, leaving ids empty as expected.
        for (QDomElement item = element.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
            QCOMPARE(item.tagName(), QStringLiteral("media"));
            // A missing id attribute reads as an empty text, so the row with the odd item holds
            // for an id that is empty as well as one left out.
            ids << item.attribute(QStringLiteral("id"));
        }
        QCOMPARE(ids, wireIds);

        const QJsonObject received = inbox.next();
        // The message had no id; the one emitted must be that of the stanza.
        QCOMPARE(received.value(kIdKey).toString(), iq.attribute(QStringLiteral("id")));
        QCOMPARE(received.value(kSubjectKey).toString(), QStringLiteral("mediaList"));
        QCOMPARE(received.value(kFromKey).toString(), from);
        QCOMPARE(received.value(kToKey).toString(), to);
        // Checked before the conversion, since toArray() gives an empty array for other types too,
        // and the rows that expect [] would then pass without a list.
        QVERIFY(received.value(QStringLiteral("mediaList")).isArray());
        // Compared as text, so that a mismatch shows up as readable JSON and the order of the
        // items counts.
        QCOMPARE(QJsonDocument(received.value(QStringLiteral("mediaList")).toArray()).toJson(QJsonDocument::Compact),
                 QJsonDocument(expected).toJson(QJsonDocument::Compact));
    }

    // "join-lobby" is a request to the meetings service, not a message to the receiver.
    void joinLobby()
    {
        // The number of requests so far is also the index of the next one, so earlier requests to
        // the service are not mistaken for this one.
        const int seen = m_service.received.size();
        // "to" names the receiver, but the subject decides where this goes: the request must turn
        // up at the service.
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kJoinLobby}, {kMeetingIDKey, "4711000042"},
                                          {kBrandingKey, "vanilla"}, {kNameKey, "Alice"}, {kToKey, kReceiverUID}}));
        const QDomElement request = fixture::requestAt(m_service, seen);
        QVERIFY(!request.isNull());
        QCOMPARE(request.attribute(QStringLiteral("from")), aliceJid());
        // The request is nested: the IQ has one wrapping element, and join-lobby lies inside that.
        const QDomElement join = request.firstChildElement().firstChildElement(QStringLiteral("join-lobby"));
        QVERIFY(!join.isNull());
        QCOMPARE(join.attribute(QStringLiteral("meeting-id")), QStringLiteral("4711000042"));
        QCOMPARE(join.attribute(QStringLiteral("branding")), QStringLiteral("vanilla"));
        // The name is the text of a child element, while the meeting id and branding are
        // attributes.
        QCOMPARE(join.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Alice"));
    }

private:
    // The marker as the other side emits it: equal to the one sent, plus a source taken from
    // "from". roundTrip() compares against it.
    static QJsonObject markerAsReceived(bool up)
    {
        QJsonObject json = marker(up);
        json.insert(kSourceKey, json.value(kFromKey));
        return json;
    }
};

// Supplies main() with an event loop but no GUI. The moc output included after it is needed for
// the slots of a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMappings)
#include "tst_mappings.moc"
