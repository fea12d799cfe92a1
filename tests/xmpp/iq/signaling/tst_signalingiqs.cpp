/*
 * Builds sample signaling stanzas, the edits that alter them and the XML they should produce, then
 * tests how the stanza classes recognise, parse, compare, write and print them. The filled
 * specialisations return populated objects, and the fieldChanges specialisations return small
 * mutations of such objects. The members() table ties a class to its element name, recogniser and
 * expected XML, and the test class below looks entries up in it. That class adds tests for
 * behaviour that a table row can't express, such as odd heads, number conversion, missing
 * attributes and the users list. Specialisations have to be declared before the first use that
 * would instantiate the primary template, so they stand ahead of the table and the tests.
 */
#include "SignalingMembers.h"
#include "xmpp/iq/common/Namespaces.h"
#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"
#include "xmpp/iq/signaling/CallIqs.h"
#include "xmpp/iq/signaling/ClientInfoIq.h"
#include "xmpp/iq/signaling/ConnectionStatusIq.h"
#include "xmpp/iq/signaling/FileIqs.h"
#include "xmpp/iq/signaling/LobbyIqs.h"
#include "xmpp/iq/signaling/RemoteControlIqs.h"
#include "xmpp/iq/signaling/TeacherIqs.h"

#include <QtTest>

#include <functional>

using namespace sigtest;

namespace sigtest {

// Common base for the samples that carry a call id. It starts from headed, so the shared head is
// filled in one place, and it compiles for whichever class offers setCallId. The id has to stay in
// step with the call-7f3a written into the expected XML in members().
template<typename Iq>
Iq filledCallIq()
{
    Iq iq = headed<Iq>();
    iq.setCallId(QStringLiteral("call-7f3a"));
    return iq;
}
// No template argument follows the name filled, because the compiler deduces it from the return
// type. A new stanza class therefore needs its own line here with its own return type.
template<> CallUpIq filled() { return filledCallIq<CallUpIq>(); }
template<> AcceptCallIq filled() { return filledCallIq<AcceptCallIq>(); }
template<> HangUpIq filled() { return filledCallIq<HangUpIq>(); }

// Adds three texts on top of the call id, each with a different value, so that two attributes
// swapped in writing or parsing would show up. The media stream id is written under the mixed-case
// name mediaStream-id, as the table row spells it.
template<> TrackUuidIq filled()
{
    TrackUuidIq iq = filledCallIq<TrackUuidIq>();
    iq.setTrackId(QStringLiteral("track-screen"));
    iq.setUuid(QStringLiteral("uuid-5a1c"));
    iq.setMediaStreamId(QStringLiteral("stream-2"));
    return iq;
}

// Stacks the file id on the call sample, giving the two ids shared by the five file stanzas. Their
// expected XML differs only in the element name.
template<typename Iq>
Iq filledFileIq()
{
    Iq iq = filledCallIq<Iq>();
    iq.setFileId(QStringLiteral("file-9b2e"));
    return iq;
}
template<> SendFileIq filled() { return filledFileIq<SendFileIq>(); }
template<> AcceptFileIq filled() { return filledFileIq<AcceptFileIq>(); }
template<> RejectFileIq filled() { return filledFileIq<RejectFileIq>(); }
template<> CancelSendFileIq filled() { return filledFileIq<CancelSendFileIq>(); }
template<> CancelReceiveFileIq filled() { return filledFileIq<CancelReceiveFileIq>(); }

// Each value here differs from what a default client writes in the client-info row of members():
// width is 1920 against -1, rotate is 90 against 0. An attribute that is dropped or left at its
// default therefore changes the XML. Keep that property when adding a field.
VelmoraClientElement filledClient()
{
    VelmoraClientElement client;
    client.setClientJid(QStringLiteral("ann@velmora.example/desk"));
    client.setUuid(QStringLiteral("uid-ann"));
    // Mixes a non-ASCII letter with an ampersand, quotes and a less-than sign. In the expected
    // attribute the ampersand becomes &amp;, the quotes become &quot; and the less-than sign
    // becomes &lt;, while the letter stays as it is.
    client.setName(QStringLiteral("Zoë & \"Bo\" <3"));
    client.setWidth(1920);
    client.setHeight(1080);
    client.setDeviceType(QStringLiteral("desktop"));
    client.setDeviceOS(QStringLiteral("linux"));
    client.setIsReceiver(true);
    client.setIsActiveDisplay(true);
    client.setScreenLabel(QStringLiteral("screen-a"));
    client.setCameraLabel(QStringLiteral("camera-a"));
    client.setAudioLabel(QStringLiteral("audio-a"));
    client.setRotate(90);
    client.setMutedScreen(true);
    // False is the telling value here, since a default client writes muted-mic as true. The other
    // flags default to false and are set to true.
    client.setMutedMic(false);
    client.setTouchbackControl(true);
    client.setTeacher(2);
    client.setReconnectAllow(true);
    // A negative status shows that the sign survives writing, as the default is 0.
    client.setConnectionStatus(-1);
    return client;
}

// The client record is set as a whole, yet its fields appear as attributes of the client-info
// element itself, not as a nested element.
template<> ClientInfoIq filled()
{
    ClientInfoIq iq = headed<ClientInfoIq>();
    iq.setClient(filledClient());
    return iq;
}

// Builds one users entry. It serves the set-teacher sample and also the entry that setTeacherUsers
// puts in the list before parsing.
LobbyUserElement lobbyUser(const QString &uid, const QString &name)
{
    LobbyUserElement user;
    user.setClientUID(uid);
    user.setName(name);
    return user;
}

template<> SetTeacherIq filled()
{
    SetTeacherIq iq = headed<SetTeacherIq>();
    iq.setTarget(QStringLiteral("uid-bob"));
    // The default object writes teacher as 1, so 2 proves that the set value is the one written.
    iq.setTeacher(2);
    // The order of these two calls is the order of the user elements in the expected XML. The
    // entries must also differ from each other, or the reversing edit in fieldChanges would change
    // nothing.
    iq.addUser(lobbyUser(QStringLiteral("uid-cy"), QStringLiteral("Cy")));
    iq.addUser(lobbyUser(QStringLiteral("uid-di"), QStringLiteral("Dï & Co")));
    return iq;
}

template<> SetConnectionStatusIq filled()
{
    SetConnectionStatusIq iq = headed<SetConnectionStatusIq>();
    iq.setTarget(QStringLiteral("uid-bob"));
    // Differs from the default of 1 in both size and sign.
    iq.setConnectionStatus(-1);
    return iq;
}

template<> TeacherInfoIq filled()
{
    TeacherInfoIq iq = headed<TeacherInfoIq>();
    // teacherTokenNeverPrinted searches debug output for this token. It must not be empty, because
    // every string contains the empty string and the search would then always succeed.
    iq.setToken(QStringLiteral("tok-8c1d"));
    return iq;
}

template<> DropFromLobbyRequestIq filled()
{
    DropFromLobbyRequestIq iq = headed<DropFromLobbyRequestIq>();
    iq.setUid(QStringLiteral("uid-cy"));
    return iq;
}

// Adding and removing a lobby user carry the same two texts, so both samples come from here. The
// angle brackets in the name have to appear as &lt; and &gt; in the expected attribute.
template<typename Iq>
Iq filledLobbyUserIq()
{
    Iq iq = headed<Iq>();
    iq.setUid(QStringLiteral("uid-cy"));
    iq.setName(QStringLiteral("Cy <guest>"));
    return iq;
}
template<> LobbyUserAddIq filled() { return filledLobbyUserIq<LobbyUserAddIq>(); }
template<> LobbyUserRemoveIq filled() { return filledLobbyUserIq<LobbyUserRemoveIq>(); }

// These two stanzas have no fields of their own, so the sample is just the shared head. For them
// the default and the filled XML in members() are the same empty element.
template<> BeginRemoteControlIq filled() { return headed<BeginRemoteControlIq>(); }
template<> EndRemoteControlIq filled() { return headed<EndRemoteControlIq>(); }
template<> BeginRemoteControlResponseIq filled() { return filledFlag<BeginRemoteControlResponseIq>(); }
template<> EndRemoteControlResponseIq filled() { return filledFlag<EndRemoteControlResponseIq>(); }

template<> RemoteControlFinishedIq filled()
{
    RemoteControlFinishedIq iq = headed<RemoteControlFinishedIq>();
    // Any value but 0 would do, since 0 is what a default object writes.
    iq.setReason(4);
    return iq;
}

// Carries a target besides its flag, unlike the two remote control responses, so the flag sample
// needs one more setter.
template<> BecomeActiveDisplayResponseIq filled()
{
    BecomeActiveDisplayResponseIq iq = filledFlag<BecomeActiveDisplayResponseIq>();
    iq.setTarget(QStringLiteral("uid-bob"));
    return iq;
}

// Returns a list with a single edit, which the callers extend with << for their further fields.
// The new value must differ from call-7f3a, or the edit would leave a filled object as it was.
template<typename Iq>
Changes<Iq> callIdChange()
{
    return {[](Iq &iq) { iq.setCallId(QStringLiteral("call-other")); }};
}
template<> Changes<CallUpIq> fieldChanges() { return callIdChange<CallUpIq>(); }
template<> Changes<AcceptCallIq> fieldChanges() { return callIdChange<AcceptCallIq>(); }
template<> Changes<HangUpIq> fieldChanges() { return callIdChange<HangUpIq>(); }

// One edit per field, four in all with the call id. Each lambda touches a single field, so a
// failure points at that field and can't be hidden by another one changing too.
template<> Changes<TrackUuidIq> fieldChanges()
{
    return callIdChange<TrackUuidIq>()
        << [](TrackUuidIq &iq) { iq.setTrackId(QStringLiteral("other")); }
        << [](TrackUuidIq &iq) { iq.setUuid(QStringLiteral("other")); }
        << [](TrackUuidIq &iq) { iq.setMediaStreamId(QStringLiteral("other")); };
}

template<typename Iq>
Changes<Iq> fileChanges()
{
    return callIdChange<Iq>() << [](Iq &iq) { iq.setFileId(QStringLiteral("file-other")); };
}
template<> Changes<SendFileIq> fieldChanges() { return fileChanges<SendFileIq>(); }
template<> Changes<AcceptFileIq> fieldChanges() { return fileChanges<AcceptFileIq>(); }
template<> Changes<RejectFileIq> fieldChanges() { return fileChanges<RejectFileIq>(); }
template<> Changes<CancelSendFileIq> fieldChanges() { return fileChanges<CancelSendFileIq>(); }
template<> Changes<CancelReceiveFileIq> fieldChanges() { return fileChanges<CancelReceiveFileIq>(); }

// The record's own equality is covered field by field with the record.
template<> Changes<ClientInfoIq> fieldChanges()
{
    // The record is copied out, altered and stored back through setClient, so the edit takes the
    // same route as filling it. One altered label is enough to make the whole record differ.
    return {[](ClientInfoIq &iq) {
        VelmoraClientElement client = iq.client();
        client.setAudioLabel(QStringLiteral("other"));
        iq.setClient(client);
    }};
}

// Covers the two plain fields and then the list in three ways: its order, the content of an entry
// and its length. The list edits build on the two users of the filled sample.
template<> Changes<SetTeacherIq> fieldChanges()
{
    return {[](SetTeacherIq &iq) { iq.setTarget(QStringLiteral("other")); },
            [](SetTeacherIq &iq) { iq.setTeacher(3); },
            [](SetTeacherIq &iq) {
                QList<LobbyUserElement> users = iq.users();
                // Turns Cy, Di into Di, Cy, so the entries stay the same and only their order
                // differs.
                std::reverse(users.begin(), users.end());
                iq.setUsers(users);
            },
            [](SetTeacherIq &iq) {
                QList<LobbyUserElement> users = iq.users();
                // last() needs a non-empty list, which holds for the filled sample but not for a
                // default object.
                users.last().setName(QStringLiteral("other"));
                iq.setUsers(users);
            },
            [](SetTeacherIq &iq) { iq.addUser(LobbyUserElement()); }};
}

// The status goes from -1 to 2, avoiding both the sample value and the default of 1.
template<> Changes<SetConnectionStatusIq> fieldChanges()
{
    return {[](SetConnectionStatusIq &iq) { iq.setTarget(QStringLiteral("other")); },
            [](SetConnectionStatusIq &iq) { iq.setConnectionStatus(2); }};
}

template<> Changes<TeacherInfoIq> fieldChanges()
{
    return {[](TeacherInfoIq &iq) { iq.setToken(QStringLiteral("other")); }};
}

template<> Changes<DropFromLobbyRequestIq> fieldChanges()
{
    return {[](DropFromLobbyRequestIq &iq) { iq.setUid(QStringLiteral("other")); }};
}

// Shared by the add and remove stanzas, with the uid and the name altered separately.
template<typename Iq>
Changes<Iq> lobbyUserChanges()
{
    return {[](Iq &iq) { iq.setUid(QStringLiteral("other")); }, [](Iq &iq) { iq.setName(QStringLiteral("other")); }};
}
template<> Changes<LobbyUserAddIq> fieldChanges() { return lobbyUserChanges<LobbyUserAddIq>(); }
template<> Changes<LobbyUserRemoveIq> fieldChanges() { return lobbyUserChanges<LobbyUserRemoveIq>(); }

// With no fields of their own there is nothing to alter, so the list is empty and not a
// placeholder edit.
template<> Changes<BeginRemoteControlIq> fieldChanges() { return {}; }
template<> Changes<EndRemoteControlIq> fieldChanges() { return {}; }

template<> Changes<BeginRemoteControlResponseIq> fieldChanges() { return valueChange<BeginRemoteControlResponseIq>(); }
template<> Changes<EndRemoteControlResponseIq> fieldChanges() { return valueChange<EndRemoteControlResponseIq>(); }

template<> Changes<RemoteControlFinishedIq> fieldChanges()
{
    // Goes from 4 to -3, so the reason is also handled as a signed number.
    return {[](RemoteControlFinishedIq &iq) { iq.setReason(-3); }};
}

template<> Changes<BecomeActiveDisplayResponseIq> fieldChanges()
{
    return valueChange<BecomeActiveDisplayResponseIq>()
        << [](BecomeActiveDisplayResponseIq &iq) { iq.setTarget(QStringLiteral("other")); };
}

// These lists are namespace-scope objects built during start-up, while the table that uses them is
// built on the first call of members(). Calling members() from a static initialiser in another
// source file could read them before they exist.
const QStringList kCallId{QStringLiteral("call-id")};
const QStringList kCallAndFileId{QStringLiteral("call-id"), QStringLiteral("file-id")};

// The table is built once, on the first call, and later calls return a reference to the same
// object. Code that pairs members().begin() with members().end() relies on this, since iterators
// from two separate lists could not be compared.
const QVector<Member> &members()
{
    // A row gives the element name, the recogniser, a list of attribute names, the iq type, then
    // the element as written by a default object and by a filled one. The names are not the full
    // attribute set: client-info lists five texts, while its filled element has nineteen
    // attributes. In the default XML empty texts are left out but numbers and flags are written,
    // so set-teacher still shows teacher="1" and an empty users element. A changed sample in
    // filled needs the same change in its last column.
    static const QVector<Member> list{
        member<CallUpIq>("call-up", &CallUpIq::isCallUpIq, kCallId, kSet, QStringLiteral("<call-up/>"),
                         QStringLiteral("<call-up call-id=\"call-7f3a\"/>")),
        member<AcceptCallIq>("accept-call", &AcceptCallIq::isAcceptCallIq, kCallId, kSet,
                             QStringLiteral("<accept-call/>"), QStringLiteral("<accept-call call-id=\"call-7f3a\"/>")),
        member<HangUpIq>("hang-up", &HangUpIq::isHangUpIq, kCallId, kSet, QStringLiteral("<hang-up/>"),
                         QStringLiteral("<hang-up call-id=\"call-7f3a\"/>")),
        member<TrackUuidIq>("track-uuid", &TrackUuidIq::isTrackUuidIq,
                            {QStringLiteral("call-id"), QStringLiteral("track-id"), QStringLiteral("uuid"),
                             QStringLiteral("mediaStream-id")},
                            kSet, QStringLiteral("<track-uuid/>"),
                            QStringLiteral("<track-uuid call-id=\"call-7f3a\" track-id=\"track-screen\" "
                                           "uuid=\"uuid-5a1c\" mediaStream-id=\"stream-2\"/>")),
        member<SendFileIq>("send-file", &SendFileIq::isSendFileIq, kCallAndFileId, kSet, QStringLiteral("<send-file/>"),
                           QStringLiteral("<send-file call-id=\"call-7f3a\" file-id=\"file-9b2e\"/>")),
        member<AcceptFileIq>("accept-file", &AcceptFileIq::isAcceptFileIq, kCallAndFileId, kSet,
                             QStringLiteral("<accept-file/>"),
                             QStringLiteral("<accept-file call-id=\"call-7f3a\" file-id=\"file-9b2e\"/>")),
        member<RejectFileIq>("reject-file", &RejectFileIq::isRejectFileIq, kCallAndFileId, kSet,
                             QStringLiteral("<reject-file/>"),
                             QStringLiteral("<reject-file call-id=\"call-7f3a\" file-id=\"file-9b2e\"/>")),
        member<CancelSendFileIq>("cancel-send-file", &CancelSendFileIq::isCancelSendFileIq, kCallAndFileId, kSet,
                                 QStringLiteral("<cancel-send-file/>"),
                                 QStringLiteral("<cancel-send-file call-id=\"call-7f3a\" file-id=\"file-9b2e\"/>")),
        member<CancelReceiveFileIq>(
            "cancel-receive-file", &CancelReceiveFileIq::isCancelReceiveFileIq, kCallAndFileId, kSet,
            QStringLiteral("<cancel-receive-file/>"),
            QStringLiteral("<cancel-receive-file call-id=\"call-7f3a\" file-id=\"file-9b2e\"/>")),
        member<ClientInfoIq>(
            "client-info", &ClientInfoIq::isClientInfoIq,
            {QStringLiteral("client-jid"), QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("device-type"),
             QStringLiteral("device-os")},
            kSet,
            QStringLiteral("<client-info width=\"-1\" height=\"-1\" receiver=\"false\" active-display=\"false\" "
                           "rotate=\"0\" muted-screen=\"false\" muted-mic=\"true\" touchback-control=\"false\" "
                           "teacher=\"0\" reconnect-allow=\"false\" connection-status=\"0\"/>"),
            QStringLiteral("<client-info client-jid=\"ann@velmora.example/desk\" uid=\"uid-ann\" "
                           "name=\"Zoë &amp; &quot;Bo&quot; &lt;3\" width=\"1920\" height=\"1080\" "
                           "device-type=\"desktop\" device-os=\"linux\" receiver=\"true\" active-display=\"true\" "
                           "screen-label=\"screen-a\" camera-label=\"camera-a\" audio-label=\"audio-a\" rotate=\"90\" "
                           "muted-screen=\"true\" muted-mic=\"false\" touchback-control=\"true\" teacher=\"2\" "
                           "reconnect-allow=\"true\" connection-status=\"-1\"/>")),
        member<SetTeacherIq>("set-teacher", &SetTeacherIq::isSetTeacherIq,
                             {QStringLiteral("target"), QStringLiteral("teacher")}, kSet,
                             QStringLiteral("<set-teacher teacher=\"1\"><users/></set-teacher>"),
                             QStringLiteral("<set-teacher target=\"uid-bob\" teacher=\"2\"><users>"
                                            "<user client-uid=\"uid-cy\" name=\"Cy\"/>"
                                            "<user client-uid=\"uid-di\" name=\"Dï &amp; Co\"/>"
                                            "</users></set-teacher>")),
        member<SetConnectionStatusIq>(
            "set-connection-status", &SetConnectionStatusIq::isSetConnectionStatusIq,
            {QStringLiteral("target"), QStringLiteral("connection-status")}, kSet,
            QStringLiteral("<set-connection-status connection-status=\"1\"/>"),
            QStringLiteral("<set-connection-status target=\"uid-bob\" connection-status=\"-1\"/>")),
        member<TeacherInfoIq>("teacher-info", &TeacherInfoIq::isTeacherInfoIq, {QStringLiteral("token")}, kSet,
                              QStringLiteral("<teacher-info/>"), QStringLiteral("<teacher-info token=\"tok-8c1d\"/>")),
        member<DropFromLobbyRequestIq>("drop-from-lobby-request", &DropFromLobbyRequestIq::isDropFromLobbyRequestIq,
                                       {QStringLiteral("uid")}, kSet, QStringLiteral("<drop-from-lobby-request/>"),
                                       QStringLiteral("<drop-from-lobby-request uid=\"uid-cy\"/>")),
        member<LobbyUserAddIq>("lobby-user-add", &LobbyUserAddIq::isLobbyUserAddIq,
                               {QStringLiteral("uid"), QStringLiteral("name")}, kSet,
                               QStringLiteral("<lobby-user-add/>"),
                               QStringLiteral("<lobby-user-add uid=\"uid-cy\" name=\"Cy &lt;guest&gt;\"/>")),
        member<LobbyUserRemoveIq>("lobby-user-remove", &LobbyUserRemoveIq::isLobbyUserRemoveIq,
                                  {QStringLiteral("uid"), QStringLiteral("name")}, kSet,
                                  QStringLiteral("<lobby-user-remove/>"),
                                  QStringLiteral("<lobby-user-remove uid=\"uid-cy\" name=\"Cy &lt;guest&gt;\"/>")),
        member<BeginRemoteControlIq>("begin-remote-control", &BeginRemoteControlIq::isBeginRemoteControlIq, {}, kSet,
                                     QStringLiteral("<begin-remote-control/>"),
                                     QStringLiteral("<begin-remote-control/>")),
        member<BeginRemoteControlResponseIq>(
            "begin-remote-control-response", &BeginRemoteControlResponseIq::isBeginRemoteControlResponseIq,
            {QStringLiteral("value")}, kResult, QStringLiteral("<begin-remote-control-response value=\"false\"/>"),
            QStringLiteral("<begin-remote-control-response value=\"true\"/>")),
        member<EndRemoteControlIq>("end-remote-control", &EndRemoteControlIq::isEndRemoteControlIq, {}, kSet,
                                   QStringLiteral("<end-remote-control/>"), QStringLiteral("<end-remote-control/>")),
        member<EndRemoteControlResponseIq>(
            "end-remote-control-response", &EndRemoteControlResponseIq::isEndRemoteControlResponseIq,
            {QStringLiteral("value")}, kResult, QStringLiteral("<end-remote-control-response value=\"false\"/>"),
            QStringLiteral("<end-remote-control-response value=\"true\"/>")),
        member<RemoteControlFinishedIq>("remote-control-finished", &RemoteControlFinishedIq::isRemoteControlFinishedIq,
                                        {QStringLiteral("reason")}, kSet,
                                        QStringLiteral("<remote-control-finished reason=\"0\"/>"),
                                        QStringLiteral("<remote-control-finished reason=\"4\"/>")),
        member<BecomeActiveDisplayResponseIq>(
            "become-active-display-response", &BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq,
            {QStringLiteral("value")}, kSet, QStringLiteral("<become-active-display-response value=\"false\"/>"),
            QStringLiteral("<become-active-display-response target=\"uid-bob\" value=\"true\"/>")),
    };
    return list;
}

} // namespace sigtest

// Qt Test calls a slot once for each row made by the slot of the same name ending in _data, so
// such pairs must keep matching names. The Q_OBJECT macro in a source file is also why the
// generated .moc file is included at the end.
class TestSignalingIqs : public MemberChecks
{
    Q_OBJECT

private Q_SLOTS:
    // The family's head rules, shown on one member.
    void head_data()
    {
        // The recognised column is the expected answer of HangUpIq::isHangUpIq. The other two are
        // what parse should read, and they are filled in even for rows that are not recognised.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("recognised");
        QTest::addColumn<qint64>("tsMs");
        QTest::addColumn<QString>("fromUUID");
        const QString head = QStringLiteral("<iq type=\"set\">%1</iq>");
        const QString member = QStringLiteral("<hang-up call-id=\"c\"/>");
        // Wraps the hang-up member in a head with the right namespace and the given attributes.
        // The arg call with three strings replaces all markers in one pass, so text inserted for
        // one marker is not searched for the next.
        auto ours = [&](const QString &attrs) {
            return QStringLiteral("<velmora-signaling xmlns=\"%1\" %2>%3</velmora-signaling>").arg(kNs, attrs, member);
        };
        // A time before 1970 is a valid number, so it is kept with its sign.
        QTest::newRow("negative ts") << head.arg(ours(QStringLiteral("ts=\"-1500\" from=\"a\" to=\"b\" source=\"c\"")))
                                     << true << qint64(-1500) << QStringLiteral("a");
        // An empty ts reads as 0 and an empty from as an empty text, yet the stanza is still
        // recognised. QString() compares equal to an empty string, so the row does not tell null
        // from empty.
        QTest::newRow("empty ts and from") << head.arg(ours(QStringLiteral("ts=\"\" from=\"\" to=\"b\" source=\"c\"")))
                                           << true << qint64(0) << QString();
        // Text that is no number also reads as 0 and does not stop recognition.
        QTest::newRow("letters in ts") << head.arg(ours(QStringLiteral("ts=\"abc\" from=\"a\" to=\"b\" source=\"c\"")))
                                       << true << qint64(0) << QStringLiteral("a");
        // The namespace comparison is case sensitive. The replacement works on a copy, since
        // replace edits in place, and it relies on kNs containing the lower-case text. Without a
        // match the namespace would stay correct and the expected false would fail.
        QTest::newRow("namespace in other case")
            << head.arg(QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" source=\"c\">%2"
                                       "</velmora-signaling>")
                            .arg(QString(kNs).replace(QStringLiteral("velmora-signaling"), QStringLiteral("Velmora-signaling")), member))
            << false << qint64(1) << QStringLiteral("a");
        // Changes /ns/ to /nz/, so again the row depends on kNs containing that part. A near match
        // must count as foreign.
        QTest::newRow("one character of the path differs")
            << head.arg(QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" source=\"c\">%2"
                                       "</velmora-signaling>")
                            .arg(QString(kNs).replace(QStringLiteral("/ns/"), QStringLiteral("/nz/")), member))
            << false << qint64(1) << QStringLiteral("a");
        // Only the first head counts. The recogniser says no although the second head would pass,
        // and parse reads ts 2 and sender f from the foreign one, not 1 and a.
        QTest::newRow("first head foreign, second ours")
            << head.arg(QStringLiteral("<velmora-signaling xmlns=\"urn:other\" ts=\"2\" from=\"f\" to=\"b\" source=\"c\">%1"
                                       "</velmora-signaling>")
                            .arg(member)
                        + ours(QStringLiteral("ts=\"1\" from=\"a\" to=\"b\" source=\"c\"")))
            << false << qint64(2) << QStringLiteral("f");
        // The same names bound through a prefix are accepted, so matching must not depend on the
        // tag text as written, which here is s:hang-up.
        QTest::newRow("prefixed head and member")
            << head.arg(QStringLiteral("<s:velmora-signaling xmlns:s=\"%1\" ts=\"3\" from=\"a\" to=\"b\" source=\"c\">"
                                       "<s:hang-up call-id=\"c\"/></s:velmora-signaling>")
                            .arg(kNs))
            << true << qint64(3) << QStringLiteral("a");
        // Unknown attributes and children are ignored. The note element stands before the member,
        // so the member need not be the first child of the head.
        QTest::newRow("extra attribute and children")
            << head.arg(QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"4\" from=\"a\" to=\"b\" source=\"c\" x=\"1\">"
                                       "<note/><hang-up call-id=\"c\" extra=\"1\"><child/></hang-up></velmora-signaling>")
                            .arg(kNs))
            << true << qint64(4) << QStringLiteral("a");
    }

    void head()
    {
        QFETCH(QString, xml);
        QFETCH(bool, recognised);
        QFETCH(qint64, tsMs);
        QFETCH(QString, fromUUID);
        const QDomElement iq = parseXml(xml);
        // Stops a row with broken XML here, where the cause is plain, before a null element
        // reaches the recogniser and parse.
        QVERIFY(!iq.isNull());
        QCOMPARE(HangUpIq::isHangUpIq(iq), recognised);
        // Parsing does not look at the namespace.
        HangUpIq parsed;
        parsed.parse(iq);
        QCOMPARE(parsed.ts().toMSecsSinceEpoch(), tsMs);
        QCOMPARE(parsed.fromUUID(), fromUUID);
        // Each row carries call id c, so the member is read whatever the head looks like,
        // including under a foreign namespace or a prefix.
        QCOMPARE(parsed.callId(), QStringLiteral("c"));
    }

    // The two comparisons chain three spellings: the character constant of the base class, the
    // shared constant and kNs, from which the tests here build their XML. If one of them drifts,
    // this test shows it directly.
    void namespaceConstantMatchesTheWrittenOne()
    {
        QCOMPARE(QString::fromLatin1(VelmoraSignalingIq::NAMESPACE_VALUE), Namespaces::SIGNALING);
        QCOMPARE(Namespaces::SIGNALING, kNs);
    }

    void typeKeptWhenMissingOrUnknown_data()
    {
        QTest::addColumn<QString>("typeAttribute");
        QTest::addColumn<QString>("typeText");
        // The expected set comes from the fresh object, since CallUpIq starts with that type.
        // Missing and unknown types leave it alone, while the result and error rows show that a
        // known type does replace it.
        QTest::newRow("missing") << QString() << QStringLiteral("set");
        QTest::newRow("unknown") << QStringLiteral(" type=\"push\"") << QStringLiteral("set");
        QTest::newRow("result") << QStringLiteral(" type=\"result\"") << QStringLiteral("result");
        QTest::newRow("error") << QStringLiteral(" type=\"error\"") << QStringLiteral("error");
    }

    void typeKeptWhenMissingOrUnknown()
    {
        QFETCH(QString, typeAttribute);
        QFETCH(QString, typeText);
        CallUpIq iq;
        // The attribute text brings its own leading space because the marker directly follows the
        // id. The iq has no children, so only the type is at stake.
        iq.parse(parseXml(QStringLiteral("<iq id=\"1\"%1/>").arg(typeAttribute)));
        QCOMPARE(iq.IQTypeString(), typeText);
    }


    void equalityOfTimes()
    {
        // Fresh objects differ by their stanza ids.
        QVERIFY(!(TrackUuidIq() == TrackUuidIq()));
        // The same instant in another zone is the same ts.
        const TrackUuidIq a = filled<TrackUuidIq>();
        // Copying keeps the stanza id of a. A second filled object could differ by its id, and the
        // comparison would then say nothing about the times.
        TrackUuidIq b = a;
        // Moves the clock reading one hour ahead of UTC without moving the instant.
        b.setTs(fixedTs().toOffsetFromUtc(3600));
        QVERIFY(a == b);
        // The local zone depends on the machine, but the result does not, as long as kTsMs and
        // fixedTs() name the same instant.
        b.setTs(QDateTime::fromMSecsSinceEpoch(kTsMs).toLocalTime());
        QVERIFY(a == b);
    }

    // Texts read by the integer, unsigned and flag attributes of every class.
    void conversions_data() { addConversionRows(); }
    // Each row holds one text and its expected reading as int, unsigned and flag. The same text
    // goes through the attributes of several classes, so they must all convert it alike.
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QFETCH(uint, asUInt);
        QFETCH(bool, asBool);
        // Puts the row's text into each named attribute of one element and parses the resulting
        // stanza. Each class below gets only the attributes it needs for the check.
        auto received = [&](const char *element, const QStringList &names) {
            return parseXml(receivedIq(QString::fromLatin1(element), allAttributes(names, text)));
        };

        ClientInfoIq info;
        // The client's required texts are absent here. That is fine for parse, which does not
        // depend on the recogniser having accepted the stanza.
        info.parse(received("client-info", {"width", "height", "rotate", "teacher", "connection-status", "receiver",
                                            "active-display", "muted-screen", "muted-mic", "touchback-control",
                                            "reconnect-allow"}));
        const VelmoraClientElement &client = info.client();
        QCOMPARE(client.width(), asInt);
        QCOMPARE(client.height(), asInt);
        QCOMPARE(client.rotate(), asInt);
        QCOMPARE(client.teacher(), asInt);
        QCOMPARE(client.connectionStatus(), asInt);
        QCOMPARE(client.isReceiver(), asBool);
        QCOMPARE(client.isActiveDisplay(), asBool);
        QCOMPARE(client.mutedScreen(), asBool);
        QCOMPARE(client.mutedMic(), asBool);
        QCOMPARE(client.touchbackControl(), asBool);
        QCOMPARE(client.reconnectAllow(), asBool);

        SetTeacherIq teacher;
        teacher.parse(received("set-teacher", {"teacher"}));
        QCOMPARE(teacher.teacher(), asInt);

        SetConnectionStatusIq status;
        status.parse(received("set-connection-status", {"connection-status"}));
        QCOMPARE(status.connectionStatus(), asInt);

        RemoteControlFinishedIq finished;
        finished.parse(received("remote-control-finished", {"reason"}));
        QCOMPARE(finished.reason(), asInt);

        BeginRemoteControlResponseIq begin;
        begin.parse(received("begin-remote-control-response", {"value"}));
        QCOMPARE(begin.value(), asBool);
        EndRemoteControlResponseIq end;
        end.parse(received("end-remote-control-response", {"value"}));
        QCOMPARE(end.value(), asBool);
        BecomeActiveDisplayResponseIq display;
        display.parse(received("become-active-display-response", {"value"}));
        QCOMPARE(display.value(), asBool);

        PresentationUserElement user;
        // This element is parsed on its own, without an iq around it. The text is escaped first,
        // since a row with a quote or a less-than sign would otherwise break the markup. Both %1
        // markers receive it.
        user.parse(parseXml(QStringLiteral("<user position=\"%1\" maximized=\"%1\"/>").arg(text.toHtmlEscaped())));
        // The position is read as unsigned and held as int.
        QCOMPARE(user.position(), int(asUInt));
        QCOMPARE(user.maximized(), asBool);
    }

    // A missing number or flag reads as 0 or false, not as the constructor's default.
    void missingAttributesReadAsEmptyZeroOrFalse()
    {
        // A fresh object has teacher 1, as its default XML in members() shows, so reading 0 proves
        // that parse overwrote the field.
        SetTeacherIq teacher;
        teacher.parse(parseXml(receivedIq(QStringLiteral("set-teacher"), {{QStringLiteral("target"), QStringLiteral("t")}})));
        QCOMPARE(teacher.target(), QStringLiteral("t"));
        QCOMPARE(teacher.teacher(), 0);

        SetConnectionStatusIq status;
        status.parse(parseXml(receivedIq(QStringLiteral("set-connection-status"), {{QStringLiteral("target"), QStringLiteral("t")}})));
        QCOMPARE(status.target(), QStringLiteral("t"));
        QCOMPARE(status.connectionStatus(), 0);

        SendFileIq send;
        // The old id is set first so that the test can tell a cleared field from an untouched one.
        // Parsing into a used object must not leave values of the previous stanza behind.
        send.setFileId(QStringLiteral("file-old"));
        send.parse(parseXml(receivedIq(QStringLiteral("send-file"), {{QStringLiteral("call-id"), QStringLiteral("c")}})));
        QCOMPARE(send.callId(), QStringLiteral("c"));
        QCOMPARE(send.fileId(), QString());

        BecomeActiveDisplayResponseIq display;
        // False is also the default, so without this line the check would pass even if parse
        // skipped the flag.
        display.setValue(true);
        display.parse(parseXml(receivedIq(QStringLiteral("become-active-display-response"), {{QStringLiteral("target"), QStringLiteral("t")}})));
        QCOMPARE(display.target(), QStringLiteral("t"));
        QCOMPARE(display.value(), false);

        ClientInfoIq info;
        info.parse(parseXml(receivedIq(QStringLiteral("client-info"),
                                       {{QStringLiteral("client-jid"), QString()}, {QStringLiteral("uid"), QString()},
                                        {QStringLiteral("name"), QString()}, {QStringLiteral("device-type"), QString()},
                                        {QStringLiteral("device-os"), QString()}})));
        // Its required texts are empty, so written again it is not recognised.
        QVERIFY(!ClientInfoIq::isClientInfoIq(parseXml(stanzaToXml(info))));
        // A fresh client has width and height of -1 and a muted microphone, so all three checks
        // show a default being replaced.
        QCOMPARE(info.client().width(), 0);
        QCOMPARE(info.client().height(), 0);
        QCOMPARE(info.client().mutedMic(), false);
    }

    // The users list reads from the first "user" on, taking every following sibling.
    void setTeacherUsers_data()
    {
        // Just the inner part of set-teacher. Each expected list starts with held/H, the entry
        // added before parsing, which shows that parse appends to the users and does not replace
        // them.
        QTest::addColumn<QString>("users");
        QTest::addColumn<QStringList>("expected"); // "uid/name" per entry, after one held entry
        QTest::newRow("in order") << QStringLiteral("<users><user client-uid=\"a\" name=\"A\"/><user client-uid=\"b\" name=\"B\"/></users>")
                                  << QStringList{QStringLiteral("held/H"), QStringLiteral("a/A"), QStringLiteral("b/B")};
        // Once the first user is found, the siblings after it are read as users whatever their
        // names. The first note gives n/N from its attributes, and the bare note gives an entry
        // with both texts empty, shown as a single slash.
        QTest::newRow("other element between users")
            << QStringLiteral("<users><user client-uid=\"a\"/><note client-uid=\"n\" name=\"N\"/><note/><user client-uid=\"b\"/></users>")
            << QStringList{QStringLiteral("held/H"), QStringLiteral("a/"), QStringLiteral("n/N"), QStringLiteral("/"),
                           QStringLiteral("b/")};
        // Before the first user the element name does matter, so the same kind of note adds
        // nothing here.
        QTest::newRow("elements before the first user skipped")
            << QStringLiteral("<users><note client-uid=\"n\"/><user client-uid=\"a\" name=\"A\"/></users>")
            << QStringList{QStringLiteral("held/H"), QStringLiteral("a/A")};
        QTest::newRow("no user") << QStringLiteral("<users><note client-uid=\"n\"/></users>")
                                 << QStringList{QStringLiteral("held/H")};
        QTest::newRow("no users element") << QString() << QStringList{QStringLiteral("held/H")};
        // A user placed directly under set-teacher is not picked up, because the search starts
        // inside the users element.
        QTest::newRow("user outside users") << QStringLiteral("<user client-uid=\"a\"/>")
                                            << QStringList{QStringLiteral("held/H")};
    }

    void setTeacherUsers()
    {
        QFETCH(QString, users);
        QFETCH(QStringList, expected);
        SetTeacherIq iq;
        // Must come before parse. It is what makes appending visible and yields the first expected
        // entry.
        iq.addUser(lobbyUser(QStringLiteral("held"), QStringLiteral("H")));
        iq.parse(parseXml(QStringLiteral("<iq type=\"set\"><velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" "
                                         "source=\"c\"><set-teacher target=\"t\" teacher=\"3\">%2</set-teacher>"
                                         "</velmora-signaling></iq>")
                              .arg(kNs, users)));
        QStringList entries;
        for (const LobbyUserElement &user : iq.users())
            entries << user.clientUID() + QLatin1Char('/') + user.name();
        QCOMPARE(entries, expected);
        // Written again, the list is always there, also when empty.
        iq.clearUsers();
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral("<set-teacher target=\"t\" teacher=\"3\"><users/></set-teacher>")));
    }

    void teacherTokenNeverPrinted()
    {
        const TeacherInfoIq iq = filled<TeacherInfoIq>();
        QString text;
        // The temporary QDebug writes into the string and is destroyed at the end of this
        // statement, so the text is complete when the next line reads it.
        QDebug(&text) << iq;
        QVERIFY2(!text.contains(iq.token()), qPrintable(text));
        // Guards against an empty pass: the label must be there, so the operator did print the
        // stanza and left out only the value.
        QVERIFY(text.contains(QStringLiteral("token:")));
        // Also when printed through its registered meta type.
        const auto teacherInfo = std::find_if(members().begin(), members().end(), [](const Member &m) {
            return m.name == QLatin1String("teacher-info");
        });
        // Has to come before the iterator is used, as a renamed or removed table row would leave
        // it at end().
        QVERIFY(teacherInfo != members().end());
        const QString printed = teacherInfo->printed();
        QVERIFY2(printed.contains(QStringLiteral("Teacher Info IQ:")) && !printed.contains(iq.token()),
                 qPrintable(printed));
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSignalingIqs)
#include "tst_signalingiqs.moc"
