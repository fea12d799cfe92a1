/*
 * Describes the stanzas used to join, answer, size, leave and display a meeting, and tests how
 * they are written, read, compared and recognised. For each stanza type, filled() builds a
 * populated object, fieldChanges() lists edits that touch one field at a time, and members() pairs
 * the type with its element name, recogniser, default XML and filled XML. The filled XML in the
 * table must agree with the values set in filled(), so a change to one needs the same change in
 * the other. TestMeetingIqs builds on MemberChecks and adds the cases particular to these stanzas:
 * fallback labels, kept or replaced values, number conversion, record lists and hidden tokens.
 * Many of its slots parse into an already populated object, because that is what separates a value
 * that was reset from one that was left alone.
 */
#include "SignalingMembers.h"
#include "xmpp/iq/signaling/ActiveDisplayIqs.h"
#include "xmpp/iq/signaling/ConnectAnswerIqs.h"
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"
#include "xmpp/iq/signaling/JoinLeaveIqs.h"

#include <QtTest>

// Joining a meeting and its answers, screen size, leaving, the active display and
// moderator previews.

using namespace sigtest;

namespace sigtest {

// Wraps a bare token in a credentials object. It supplies the filled request, the changed token in
// fieldChanges() and the held token in the teacherCredentials() test.
TeacherCredentials credentials(const QString &token)
{
    // The local variable hides the function of the same name from here on, so the function cannot
    // be called again inside this body.
    TeacherCredentials credentials;
    credentials.setToken(token);
    return credentials;
}

// The values are chosen to differ from what a default request writes: rotate is -90 instead of 0,
// muted-mic is false instead of true and teacher is 2 instead of 0. A field that is not written or
// not read back therefore shows. Other tests also use this object as a populated starting point,
// so its labels must stay different from the fallbacks "screen", "camera" and "audio".
template<> ConnectToMeetingIq filled()
{
    ConnectToMeetingIq iq = headed<ConnectToMeetingIq>();
    iq.setClientJid(QStringLiteral("ann@velmora.example/desk"));
    iq.setVelmoraVersion(QStringLiteral("4.2.1"));
    // Branding is set so that it appears in the filled XML, but it has no entry in fieldChanges()
    // because equality ignores it.
    iq.setBranding(QStringLiteral("edu"));
    // The ampersand and quotes test escaping: the expected attribute text is Ann &amp;
    // &quot;Co&quot;.
    iq.setName(QStringLiteral("Ann & \"Co\""));
    iq.setDeviceType(QStringLiteral("desktop"));
    iq.setDeviceOS(QStringLiteral("linux"));
    iq.setScreenLabel(QStringLiteral("screen-a"));
    iq.setCameraLabel(QStringLiteral("camera-a"));
    iq.setAudioLabel(QStringLiteral("audio-a"));
    iq.setMeetingId(QStringLiteral("4711000042"));
    // A negative angle shows that the sign survives writing and reading.
    iq.setRotate(-90);
    iq.setWidth(1920);
    iq.setHeight(1080);
    iq.setMutedScreen(true);
    iq.setMutedMic(false);
    iq.setTouchbackControl(true);
    iq.setTeacher(2);
    iq.setReconnectAllow(true);
    iq.setConnectionStatus(3);
    // teacherTokenNeverPrinted() searches the debug text for this token, so it has to be a string
    // that does not turn up in another field or in a printed label.
    iq.setTeacherCredentials(credentials(QStringLiteral("tok-8c1d")));
    return iq;
}

// A record with most fields set. Rotate, the two mute flags, teacher and the active display flag
// stay at their defaults, which kRoomRecordXml spells out as rotate 0, muted-screen false,
// muted-mic true, teacher 0 and active-display false.
VelmoraClientElement roomRecord()
{
    VelmoraClientElement client;
    client.setClientJid(QStringLiteral("receiver@velmora.example/room"));
    client.setUuid(QStringLiteral("uid-room"));
    client.setName(QStringLiteral("Room 4"));
    client.setWidth(3840);
    client.setHeight(2160);
    client.setDeviceType(QStringLiteral("receiver"));
    client.setDeviceOS(QStringLiteral("linux"));
    client.setIsReceiver(true);
    client.setScreenLabel(QStringLiteral("screen-r"));
    client.setCameraLabel(QStringLiteral("camera-r"));
    client.setAudioLabel(QStringLiteral("audio-r"));
    client.setTouchbackControl(true);
    client.setReconnectAllow(true);
    client.setConnectionStatus(1);
    return client;
}

// The sparse counterpart of roomRecord(), with only an id and a name. It shows which attributes
// are written without being set.
VelmoraClientElement bobRecord()
{
    VelmoraClientElement client;
    client.setUuid(QStringLiteral("uid-bob"));
    client.setName(QStringLiteral("Bob"));
    return client;
}

// The expected text of roomRecord(). members() places it inside the filled connected-to-meeting
// XML, so it has to follow any change to that function.
const QString kRoomRecordXml = QStringLiteral(
    "<velmora-client client-jid=\"receiver@velmora.example/room\" uid=\"uid-room\" name=\"Room 4\" width=\"3840\" "
    "height=\"2160\" device-type=\"receiver\" device-os=\"linux\" receiver=\"true\" active-display=\"false\" "
    "screen-label=\"screen-r\" camera-label=\"camera-r\" audio-label=\"audio-r\" rotate=\"0\" muted-screen=\"false\" "
    "muted-mic=\"true\" touchback-control=\"true\" teacher=\"0\" reconnect-allow=\"true\" connection-status=\"1\"/>");
// The expected text of bobRecord(). Empty texts such as client-jid, device-type and the labels are
// left out, while numbers and flags are written even when untouched: width and height as -1,
// muted-mic as true and the remaining flags as false.
const QString kBobRecordXml = QStringLiteral(
    "<velmora-client uid=\"uid-bob\" name=\"Bob\" width=\"-1\" height=\"-1\" receiver=\"false\" "
    "active-display=\"false\" rotate=\"0\" muted-screen=\"false\" muted-mic=\"true\" touchback-control=\"false\" "
    "teacher=\"0\" reconnect-allow=\"false\" connection-status=\"0\"/>");

// Flags alternate so that a flag read into its neighbour's field shows.
template<> ConnectedToMeetingIq filled()
{
    ConnectedToMeetingIq iq = headed<ConnectedToMeetingIq>();
    iq.setIsActiveDisplayAllow(true);
    iq.setIsAudioAllow(false);
    iq.setIsCameraAllow(true);
    iq.setIsFileShareAllow(false);
    iq.setIsActiveCamera(true);
    iq.setIsRealTimeStatsEnabled(false);
    iq.setIsWhiteboardAllow(true);
    iq.setIsLoginAsTeacherAllow(false);
    iq.setIsModeratorMode(true);
    iq.setMaxUsers(25);
    iq.setIsAvcoreAllow(false);
    iq.setBroadCastToDisplaysAllow(true);
    iq.setIsRemoteControlAllow(false);
    iq.setTeacherInModeratorAllow(true);
    iq.setTeacherInLobbyAllow(false);
    iq.setGridMaximizeAllow(true);
    iq.setReconnectAllow(false);
    // The largest 32-bit unsigned value does not fit a signed 32-bit integer, so reading or
    // writing this field through a signed type would change it.
    iq.setMaxUsersGridView(4294967295u);
    iq.setPreviewScreenAllow(true);
    // Two unlike records are needed, in this order. The expected XML lists the room before Bob,
    // and fieldChanges() reverses the list, which would change nothing if there were one record or
    // two equal ones.
    iq.addClient(roomRecord());
    iq.addClient(bobRecord());
    // Written as the attribute meeting-unique-id, which stands between the broadcast and remote
    // control flags in the expected XML although it is set last here.
    iq.setMeetingUuid(QStringLiteral("mtg-77"));
    return iq;
}

// Reason 3 differs both from -1, which a default object writes, and from 0, which a missing
// attribute reads as.
template<> ConnectionRefusedIq filled()
{
    ConnectionRefusedIq iq = headed<ConnectionRefusedIq>();
    iq.setReason(3);
    return iq;
}

// The angle brackets in the name test escaping, with Bob &lt;guest&gt; as the expected text.
// notificationKeepsMissingLabels() relies on the values "screen-b" and "audio-b" set here, so
// change them together.
template<> ConnectToVelmoraNotificationIq filled()
{
    ConnectToVelmoraNotificationIq iq = headed<ConnectToVelmoraNotificationIq>();
    iq.setClientJid(QStringLiteral("bob@velmora.example/laptop"));
    iq.setUuid(QStringLiteral("uid-bob"));
    iq.setName(QStringLiteral("Bob <guest>"));
    iq.setDeviceType(QStringLiteral("laptop"));
    iq.setDeviceOS(QStringLiteral("linux"));
    iq.setScreenLabel(QStringLiteral("screen-b"));
    iq.setCameraLabel(QStringLiteral("camera-b"));
    iq.setAudioLabel(QStringLiteral("audio-b"));
    iq.setRotate(270);
    return iq;
}

template<> SetScreenSizeIq filled()
{
    SetScreenSizeIq iq = headed<SetScreenSizeIq>();
    iq.setWidth(1920);
    iq.setHeight(1080);
    return iq;
}

// This stanza has no fields of its own in these tests: its default and filled XML are the same
// empty element, and its fieldChanges() list is empty.
template<> DisconnectFromMeetingIq filled() { return headed<DisconnectFromMeetingIq>(); }

template<> BecomeActiveDisplayIq filled()
{
    BecomeActiveDisplayIq iq = headed<BecomeActiveDisplayIq>();
    iq.setTarget(QStringLiteral("uid-bob"));
    iq.setName(QStringLiteral("Bob"));
    return iq;
}

// The two stanzas with a single flag share one helper. Their filled XML in members() has value
// true against false in the default XML, so the helper has to deliver a set flag.
template<> ShowActiveDisplayIq filled() { return filledFlag<ShowActiveDisplayIq>(); }
template<> ActiveDisplayCameraStatusIq filled() { return filledFlag<ActiveDisplayCameraStatusIq>(); }

// Uses the constructor with three texts, which go to action, track-uuid and client-uid in that
// order. As the object does not come from headed(), its head has to be filled in a separate step.
template<> ModeratorPreviewScreenIq filled()
{
    ModeratorPreviewScreenIq iq(QStringLiteral("request"), QStringLiteral("track-5a1c"), QStringLiteral("uid-bob"));
    fillHead(iq);
    return iq;
}

// Lists edits that must each make a filled request unequal to its original. Every new value
// therefore has to differ from the one in filled(): rotate goes from -90 to 0 and the microphone
// flag from false to true. Branding is left out on purpose, since
// joinRequestBrandingIsNotCompared() expects a changed branding to compare equal. A new compared
// field needs an entry here.
template<> Changes<ConnectToMeetingIq> fieldChanges()
{
    using I = ConnectToMeetingIq;
    // The lambdas that use this text capture it by value, because they are returned and run after
    // this local has gone. A capture by reference would dangle.
    const QString other = QStringLiteral("other");
    return {[=](I &iq) { iq.setClientJid(other); },
            [=](I &iq) { iq.setVelmoraVersion(other); },
            [=](I &iq) { iq.setName(other); },
            [=](I &iq) { iq.setDeviceType(other); },
            [=](I &iq) { iq.setDeviceOS(other); },
            [=](I &iq) { iq.setScreenLabel(other); },
            [=](I &iq) { iq.setCameraLabel(other); },
            [=](I &iq) { iq.setAudioLabel(other); },
            [=](I &iq) { iq.setMeetingId(other); },
            [](I &iq) { iq.setRotate(0); },
            [](I &iq) { iq.setWidth(1); },
            [](I &iq) { iq.setHeight(1); },
            [](I &iq) { iq.setMutedScreen(false); },
            [](I &iq) { iq.setMutedMic(true); },
            [](I &iq) { iq.setTouchbackControl(false); },
            [](I &iq) { iq.setTeacher(0); },
            [](I &iq) { iq.setReconnectAllow(false); },
            [](I &iq) { iq.setConnectionStatus(0); },
            [=](I &iq) { iq.setTeacherCredentials(credentials(other)); }};
}

// Covers the flags, the two limits, the meeting id and the record list. The list gets four edits
// of its own, since it can differ by order, by the content of one record, by an extra record or by
// being empty.
template<> Changes<ConnectedToMeetingIq> fieldChanges()
{
    using I = ConnectedToMeetingIq;
    // The flags are negated from their current state instead of being set to a constant, so an
    // edit takes effect whichever way filled() sets the flag. The limits use fixed values instead:
    // max-users goes from 25 to -1 and the grid view limit from 4294967295 to 0.
    return {[](I &iq) { iq.setIsActiveDisplayAllow(!iq.isActiveDisplayAllow()); },
            [](I &iq) { iq.setIsAudioAllow(!iq.isAudioAllow()); },
            [](I &iq) { iq.setIsCameraAllow(!iq.isCameraAllow()); },
            [](I &iq) { iq.setIsFileShareAllow(!iq.isFileShareAllow()); },
            [](I &iq) { iq.setIsActiveCamera(!iq.isActiveCamera()); },
            [](I &iq) { iq.setIsRealTimeStatsEnabled(!iq.isRealTimeStatsEnabled()); },
            [](I &iq) { iq.setIsWhiteboardAllow(!iq.isWhiteboardAllow()); },
            [](I &iq) { iq.setIsLoginAsTeacherAllow(!iq.isLoginAsTeacherAllow()); },
            [](I &iq) { iq.setIsModeratorMode(!iq.isModeratorMode()); },
            [](I &iq) { iq.setMaxUsers(-1); },
            [](I &iq) { iq.setIsAvcoreAllow(!iq.isAvcoreAllow()); },
            [](I &iq) { iq.setBroadCastToDisplaysAllow(!iq.isBroadCastToDisplaysAllow()); },
            [](I &iq) { iq.setIsRemoteControlAllow(!iq.isRemoteControlAllow()); },
            [](I &iq) { iq.setTeacherInModeratorAllow(!iq.isTeacherInModeratorAllow()); },
            [](I &iq) { iq.setTeacherInLobbyAllow(!iq.isTeacherInLobbyAllow()); },
            [](I &iq) { iq.setGridMaximizeAllow(!iq.isGridMaximizeAllow()); },
            [](I &iq) { iq.setReconnectAllow(!iq.isReconnectAllow()); },
            [](I &iq) { iq.setMaxUsersGridView(0); },
            [](I &iq) { iq.setPreviewScreenAllow(!iq.isPreviewScreenAllow()); },
            [](I &iq) { iq.setMeetingUuid(QStringLiteral("other")); },
            [](I &iq) {
                // Works on a local copy and puts it back with setClients(). The same two records
                // end up as Bob, room instead of room, Bob, so a comparison that ignored order
                // would miss the edit.
                QList<VelmoraClientElement> clients = iq.clients();
                std::reverse(clients.begin(), clients.end());
                iq.setClients(clients);
            },
            [](I &iq) {
                QList<VelmoraClientElement> clients = iq.clients();
                // Changes one field in the last record, Bob, from 0 to 90, to show that comparison
                // looks inside the records and not only at their number. last() needs a list that
                // is not empty, which filled() provides.
                clients.last().setRotate(90);
                iq.setClients(clients);
            },
            [](I &iq) { iq.addClient(VelmoraClientElement()); },
            [](I &iq) { iq.clearClients(); }};
}

// Takes the reason from 3 back to -1, the value a default object has.
template<> Changes<ConnectionRefusedIq> fieldChanges()
{
    return {[](ConnectionRefusedIq &iq) { iq.setReason(-1); }};
}

// The text is captured by value for the same reason as in the join request. Rotate goes from 270
// to 0, and the other edits replace one text each.
template<> Changes<ConnectToVelmoraNotificationIq> fieldChanges()
{
    using I = ConnectToVelmoraNotificationIq;
    const QString other = QStringLiteral("other");
    return {[=](I &iq) { iq.setClientJid(other); }, [=](I &iq) { iq.setUuid(other); },
            [=](I &iq) { iq.setName(other); },      [=](I &iq) { iq.setDeviceType(other); },
            [=](I &iq) { iq.setDeviceOS(other); },  [=](I &iq) { iq.setScreenLabel(other); },
            [=](I &iq) { iq.setCameraLabel(other); }, [=](I &iq) { iq.setAudioLabel(other); },
            [](I &iq) { iq.setRotate(0); }};
}

template<> Changes<SetScreenSizeIq> fieldChanges()
{
    return {[](SetScreenSizeIq &iq) { iq.setWidth(800); }, [](SetScreenSizeIq &iq) { iq.setHeight(600); }};
}

// Nothing beyond the common head can differ, so there are no edits to list.
template<> Changes<DisconnectFromMeetingIq> fieldChanges() { return {}; }

template<> Changes<BecomeActiveDisplayIq> fieldChanges()
{
    return {[](BecomeActiveDisplayIq &iq) { iq.setTarget(QStringLiteral("other")); },
            [](BecomeActiveDisplayIq &iq) { iq.setName(QStringLiteral("other")); }};
}

// Like filledFlag(), one helper serves both stanzas, as the flag is the only field of their own
// that they have here.
template<> Changes<ShowActiveDisplayIq> fieldChanges() { return valueChange<ShowActiveDisplayIq>(); }
template<> Changes<ActiveDisplayCameraStatusIq> fieldChanges() { return valueChange<ActiveDisplayCameraStatusIq>(); }

template<> Changes<ModeratorPreviewScreenIq> fieldChanges()
{
    return {[](ModeratorPreviewScreenIq &iq) { iq.setAction(QStringLiteral("other")); },
            [](ModeratorPreviewScreenIq &iq) { iq.setTrackUuid(QStringLiteral("other")); },
            [](ModeratorPreviewScreenIq &iq) { iq.setClientUid(QStringLiteral("other")); }};
}

// The table of stanza types under test. An entry gives the element name, the recogniser, the
// attributes an element must carry to be recognised, the stanza type, the XML of a default object,
// the XML of the filled() object and the heading of the debug output. To add a stanza, supply
// filled() and fieldChanges() for it and an entry here whose last XML matches filled().
const QVector<Member> &members()
{
    // The list is built on the first call and then reused. That also means the record constants
    // above are ready when a running test asks for it. The join request is the one entry that
    // passes false to titled(): its default object is written without labels but reads back with
    // "screen", "camera" and "audio", so the copy is not equal to the original.
    static const QVector<Member> list{
        // Written without labels, a default request reads back with the default labels.
        titled(member<ConnectToMeetingIq>(
                   "connect-to-meeting", &ConnectToMeetingIq::isConnectToMeetingIq,
                   {QStringLiteral("name"), QStringLiteral("device-type"), QStringLiteral("device-os"),
                    QStringLiteral("meeting-id"), QStringLiteral("width"), QStringLiteral("height")},
                   kSet,
                   QStringLiteral("<connect-to-meeting rotate=\"0\" width=\"0\" height=\"0\" muted-screen=\"false\" "
                                  "muted-mic=\"true\" reconnect-allow=\"false\" touchback-control=\"false\" "
                                  "teacher=\"0\" connection-status=\"0\"><teacher-credentials/></connect-to-meeting>"),
                   QStringLiteral("<connect-to-meeting client-jid=\"ann@velmora.example/desk\" velmora-version=\"4.2.1\" "
                                  "branding=\"edu\" name=\"Ann &amp; &quot;Co&quot;\" device-type=\"desktop\" "
                                  "device-os=\"linux\" screen-label=\"screen-a\" camera-label=\"camera-a\" "
                                  "audio-label=\"audio-a\" meeting-id=\"4711000042\" rotate=\"-90\" width=\"1920\" "
                                  "height=\"1080\" muted-screen=\"true\" muted-mic=\"false\" reconnect-allow=\"true\" "
                                  "touchback-control=\"true\" teacher=\"2\" connection-status=\"3\">"
                                  "<teacher-credentials token=\"tok-8c1d\"/></connect-to-meeting>")),
               "Connect to Meeting IQ: \n", false),
        titled(member<ConnectedToMeetingIq>(
                   "connected-to-meeting", &ConnectedToMeetingIq::isConnectedToMeetingIq,
                   {QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"),
                    QStringLiteral("camera-allow"), QStringLiteral("file-share-allow"),
                    QStringLiteral("active-camera"), QStringLiteral("whiteboard-allow"),
                    QStringLiteral("moderator-mode")},
                   kSet,
                   QStringLiteral("<connected-to-meeting active-display-allow=\"false\" audio-allow=\"false\" "
                                  "camera-allow=\"false\" file-share-allow=\"false\" active-camera=\"false\" "
                                  "realtime-stats-enabled=\"false\" whiteboard-allow=\"false\" "
                                  "login-as-teacher-allow=\"false\" moderator-mode=\"false\" max-users=\"-1\" "
                                  "avcore-allow=\"false\" broadcast-to-displays-allow=\"false\" "
                                  "remote-control-allow=\"false\" teacher-in-moderator-allow=\"false\" "
                                  "teacher-in-lobby-allow=\"false\" grid-maximize-allow=\"false\" "
                                  "reconnect-allow=\"false\" max-users-grid-view=\"0\" preview-screen-allow=\"false\">"
                                  "<velmora-clients/></connected-to-meeting>"),
                   QStringLiteral("<connected-to-meeting active-display-allow=\"true\" audio-allow=\"false\" "
                                  "camera-allow=\"true\" file-share-allow=\"false\" active-camera=\"true\" "
                                  "realtime-stats-enabled=\"false\" whiteboard-allow=\"true\" "
                                  "login-as-teacher-allow=\"false\" moderator-mode=\"true\" max-users=\"25\" "
                                  "avcore-allow=\"false\" broadcast-to-displays-allow=\"true\" "
                                  "meeting-unique-id=\"mtg-77\" remote-control-allow=\"false\" "
                                  "teacher-in-moderator-allow=\"true\" teacher-in-lobby-allow=\"false\" "
                                  "grid-maximize-allow=\"true\" reconnect-allow=\"false\" "
                                  "max-users-grid-view=\"4294967295\" preview-screen-allow=\"true\"><velmora-clients>")
                       + kRoomRecordXml + kBobRecordXml
                       + QStringLiteral("</velmora-clients></connected-to-meeting>")),
               "Connected To Meeting IQ: \n"),
        titled(member<ConnectionRefusedIq>("connection-refused", &ConnectionRefusedIq::isConnectionRefusedIq,
                                           {QStringLiteral("reason")}, kSet,
                                           QStringLiteral("<connection-refused reason=\"-1\"/>"),
                                           QStringLiteral("<connection-refused reason=\"3\"/>")),
               "Connection Refused IQ: \n"),
        titled(member<ConnectToVelmoraNotificationIq>(
                   "connect-to-meeting-notification",
                   &ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq,
                   {QStringLiteral("client-jid"), QStringLiteral("uid"), QStringLiteral("name"),
                    QStringLiteral("device-type"), QStringLiteral("device-os")},
                   kSet, QStringLiteral("<connect-to-meeting-notification rotate=\"0\"/>"),
                   QStringLiteral("<connect-to-meeting-notification client-jid=\"bob@velmora.example/laptop\" "
                                  "uid=\"uid-bob\" name=\"Bob &lt;guest&gt;\" device-type=\"laptop\" device-os=\"linux\" "
                                  "screen-label=\"screen-b\" camera-label=\"camera-b\" audio-label=\"audio-b\" "
                                  "rotate=\"270\"/>")),
               "Connect To Velmora Notification IQ: \n"),
        titled(member<SetScreenSizeIq>("set-screen-size", &SetScreenSizeIq::isSetScreenSizeIq,
                                       {QStringLiteral("width"), QStringLiteral("height")}, kSet,
                                       QStringLiteral("<set-screen-size width=\"-1\" height=\"-1\"/>"),
                                       QStringLiteral("<set-screen-size width=\"1920\" height=\"1080\"/>")),
               "Set Screen Size IQ: \n"),
        titled(member<DisconnectFromMeetingIq>("disconnect-from-meeting",
                                               &DisconnectFromMeetingIq::isDisconnectFromMeetingIq, {}, kSet,
                                               QStringLiteral("<disconnect-from-meeting/>"),
                                               QStringLiteral("<disconnect-from-meeting/>")),
               "Disconnect From Meeting IQ: \n"),
        titled(member<BecomeActiveDisplayIq>("become-active-display", &BecomeActiveDisplayIq::isBecomeActiveDisplayIq,
                                             {}, kSet, QStringLiteral("<become-active-display/>"),
                                             QStringLiteral("<become-active-display target=\"uid-bob\" name=\"Bob\"/>")),
               "Become Active Display IQ: \n"),
        titled(member<ShowActiveDisplayIq>("show-active-display", &ShowActiveDisplayIq::isShowActiveDisplayIq,
                                           {QStringLiteral("value")}, kSet,
                                           QStringLiteral("<show-active-display value=\"false\"/>"),
                                           QStringLiteral("<show-active-display value=\"true\"/>")),
               "Show Active Display IQ: \n"),
        titled(member<ActiveDisplayCameraStatusIq>(
                   "active-display-camera-status", &ActiveDisplayCameraStatusIq::isActiveDisplayCameraStatusIq,
                   {QStringLiteral("value")}, kSet, QStringLiteral("<active-display-camera-status value=\"false\"/>"),
                   QStringLiteral("<active-display-camera-status value=\"true\"/>")),
               "Active Display Camera Status IQ: \n"),
        titled(member<ModeratorPreviewScreenIq>(
                   "moderator-preview-screen", &ModeratorPreviewScreenIq::isModeratorPreviewScreenIq,
                   {QStringLiteral("action")}, kSet, QStringLiteral("<moderator-preview-screen/>"),
                   QStringLiteral("<moderator-preview-screen action=\"request\" track-uuid=\"track-5a1c\" "
                                  "client-uid=\"uid-bob\"/>")),
               "Moderator Preview Screen IQ: \n"),
    };
    return list;
}

// The six attributes that the join entry in members() names as required, and nothing more. Labels,
// branding, rotate and the flags are absent, so tests can observe what a missing one reads as.
// Width 1 and height 2 differ so that swapped values would show.
const Attrs kJoinRequired{{QStringLiteral("name"), QStringLiteral("Ann")},
                          {QStringLiteral("device-type"), QStringLiteral("desktop")},
                          {QStringLiteral("device-os"), QStringLiteral("linux")},
                          {QStringLiteral("meeting-id"), QStringLiteral("m")},
                          {QStringLiteral("width"), QStringLiteral("1")},
                          {QStringLiteral("height"), QStringLiteral("2")}};

// Builds a received join request from the required attributes plus the extra ones, with content as
// the XML inside the element. Callers pass only extra names that are not among the required six.
QString joinRequest(const Attrs &extra, const QString &content = QString())
{
    return receivedIq(QStringLiteral("connect-to-meeting"), kJoinRequired + extra, content);
}

// Sends the element without any attributes, because the tests that use it look only at the record
// list inside.
QString connectedWithClients(const QString &clients)
{
    return receivedIq(QStringLiteral("connected-to-meeting"), {}, clients);
}

} // namespace sigtest

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once for
// each row the partner adds, and reads the row by column name with QFETCH, so column names and
// types must match on both sides.
class TestMeetingIqs : public MemberChecks
{
    Q_OBJECT

private Q_SLOTS:
    // A received join request never has an empty track label; branding has an empty
    // default.
    void joinRequestDefaults_data()
    {
        // Each row names an attribute and the text it must read as when it is missing or empty.
        // For branding that is the empty string, and a null QString compares equal to an empty
        // one.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("screen-label") << QStringLiteral("screen-label") << QStringLiteral("screen");
        QTest::newRow("camera-label") << QStringLiteral("camera-label") << QStringLiteral("camera");
        QTest::newRow("audio-label") << QStringLiteral("audio-label") << QStringLiteral("audio");
        QTest::newRow("branding") << QStringLiteral("branding") << QString();
    }

    // Reads the same attribute three ways: missing, present but empty, and given as "s1". The
    // first two must give the fallback and the third the text itself. For screen-label the results
    // are "screen", "screen" and "s1", although the object held "screen-a" before.
    void joinRequestDefaults()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, fallback);
        // Picks the getter that belongs to the attribute in the row. Names without a branch fall
        // through to branding, so a row for another attribute needs a branch of its own.
        auto read = [&](const ConnectToMeetingIq &iq) {
            if (attribute == QLatin1String("screen-label"))
                return iq.screenLabel();
            if (attribute == QLatin1String("camera-label"))
                return iq.cameraLabel();
            if (attribute == QLatin1String("audio-label"))
                return iq.audioLabel();
            return iq.branding();
        };
        // Parsed into a filled object, so that a value kept from before would show.
        const ConnectToMeetingIq start = filled<ConnectToMeetingIq>();
        QCOMPARE(read(parsed(joinRequest({}), start)), fallback);
        QCOMPARE(read(parsed(joinRequest({{attribute, QString()}}), start)), fallback);
        QCOMPARE(read(parsed(joinRequest({{attribute, QStringLiteral("s1")}}), start)), QStringLiteral("s1"));
    }

    // Shows that writing and reading a default request is not neutral: empty labels are left out
    // of the XML, and the reader then fills in its defaults.
    void joinRequestDefaultObjectReadsBackWithDefaultLabels()
    {
        ConnectToMeetingIq iq = fixedDefault<ConnectToMeetingIq>();
        iq.setFromUUID(QStringLiteral("a"));
        iq.setToUUID(QStringLiteral("b"));
        iq.setSourceUUID(QStringLiteral("c"));
        const ConnectToMeetingIq copy = testsupport::reparse(iq);
        QCOMPARE(copy.screenLabel(), QStringLiteral("screen"));
        QCOMPARE(copy.cameraLabel(), QStringLiteral("camera"));
        QCOMPARE(copy.audioLabel(), QStringLiteral("audio"));
        // The copy differs here, and setting the three labels on the original is enough to make
        // the two equal below. Together the checks prove that the labels are the only compared
        // difference.
        QVERIFY(!(copy == iq));
        iq.setScreenLabel(QStringLiteral("screen"));
        iq.setCameraLabel(QStringLiteral("camera"));
        iq.setAudioLabel(QStringLiteral("audio"));
        QVERIFY(copy == iq);
        // Its name, device and meeting id are left out, so no receiver recognises it.
        QVERIFY(!ConnectToMeetingIq::isConnectToMeetingIq(testsupport::parseXml(stanzaToXml(iq))));
    }

    void joinRequestBrandingIsNotCompared()
    {
        const ConnectToMeetingIq a = filled<ConnectToMeetingIq>();
        ConnectToMeetingIq b = a;
        // Changes "edu" to "other", yet the objects must stay equal. If equality ever takes
        // branding into account, this test has to go and fieldChanges() needs an entry for it.
        b.setBranding(QStringLiteral("other"));
        QVERIFY(a == b);
    }

    // The expected token depends on whether a credentials element is found directly inside the
    // request. An element without a token clears the one held before, while a missing element
    // leaves "held" in place.
    void teacherCredentials_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("token");
        QTest::newRow("token") << QStringLiteral("<teacher-credentials token=\"t-1\"/>") << QStringLiteral("t-1");
        QTest::newRow("no token attribute") << QStringLiteral("<teacher-credentials/>") << QString();
        QTest::newRow("no credentials keep the token") << QString() << QStringLiteral("held");
        // With two elements the first one wins, so the result is t-1 and not t-2.
        QTest::newRow("first of two") << QStringLiteral("<teacher-credentials token=\"t-1\"/><teacher-credentials "
                                                        "token=\"t-2\"/>")
                                      << QStringLiteral("t-1");
        // Credentials nested in another element are not picked up, so the held token stays.
        QTest::newRow("outside the member") << QStringLiteral("<other><teacher-credentials token=\"t-1\"/></other>")
                                            << QStringLiteral("held");
    }

    void teacherCredentials()
    {
        QFETCH(QString, content);
        QFETCH(QString, token);
        ConnectToMeetingIq start;
        // Starts with a token so that a kept value can be told from a cleared one. With an empty
        // start both would read as empty.
        start.setTeacherCredentials(credentials(QStringLiteral("held")));
        QCOMPARE(parsed(joinRequest({}, content), start).teacherCredentials().token(), token);
    }

    // A signed-in teacher's token must not reach the logs.
    void teacherTokenNeverPrinted()
    {
        // Prints the token's owner in three ways: directly, through a QVariant and as credentials
        // alone, since each could take a different route to the text. Each QDebug is a temporary
        // that ends with its statement, so its output is complete before the string is examined.
        const ConnectToMeetingIq iq = filled<ConnectToMeetingIq>();
        const QString token = iq.teacherCredentials().token();
        QString direct;
        QDebug(&direct) << iq;
        QString viaVariant;
        QDebug(&viaVariant) << QVariant::fromValue(iq);
        QString credentialsOnly;
        QDebug(&credentialsOnly) << iq.teacherCredentials();
        for (const QString &text : {direct, viaVariant, credentialsOnly}) {
            QVERIFY2(!text.contains(token), qPrintable(text));
            // The token's absence alone would also hold for empty output. Requiring the hidden
            // marker proves that the credentials were really printed, which matters most for the
            // QVariant route.
            QVERIFY2(text.contains(QStringLiteral("Teacher Credentials: \ntoken: (hidden)")), qPrintable(text));
        }
        QString none;
        // A request without a token prints "(none)" instead of "(hidden)", so a log still tells
        // whether a token was present.
        QDebug(&none) << ConnectToMeetingIq();
        QVERIFY2(none.contains(QStringLiteral("token: (none)")), qPrintable(none));
    }

    // Texts read by the integer, unsigned and flag attributes of these members.
    void conversions_data() { addConversionRows(); }
    // Puts one text into all the numeric and flag attributes of a stanza and compares the results
    // with the value expected for their type. The row columns come from addConversionRows() and
    // must be named text, asInt, asUInt and asBool. As the attributes share one text, this cannot
    // detect two of the same type being swapped; the differing values in filled() serve that
    // purpose.
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QFETCH(uint, asUInt);
        QFETCH(bool, asBool);
        // The parameter type is spelled out so that a braced list of names can be passed; a
        // generic parameter could not be deduced from braces.
        auto attrs = [&](const QStringList &names) { return allAttributes(names, text); };

        const ConnectToMeetingIq join = parsed<ConnectToMeetingIq>(receivedIq(
            QStringLiteral("connect-to-meeting"),
            attrs({"rotate", "width", "height", "teacher", "connection-status", "muted-screen", "muted-mic",
                   "touchback-control", "reconnect-allow"})));
        // A failed QCOMPARE leaves the slot at once, so the first mismatch ends the run for this
        // row and the later stanzas are not examined.
        for (int value : {join.rotate(), join.width(), join.height(), join.teacher(), join.connectionStatus()})
            QCOMPARE(value, asInt);
        for (bool value : {join.mutedScreen(), join.mutedMic(), join.touchbackControl(), join.reconnectAllow()})
            QCOMPARE(value, asBool);

        // One request mixes three kinds of attribute: flags, the signed max-users and the unsigned
        // max-users-grid-view. The same text may therefore have to give three different results.
        const ConnectedToMeetingIq connected = parsed<ConnectedToMeetingIq>(receivedIq(
            QStringLiteral("connected-to-meeting"),
            attrs({"active-display-allow", "audio-allow", "camera-allow", "file-share-allow", "active-camera",
                   "realtime-stats-enabled", "whiteboard-allow", "login-as-teacher-allow", "moderator-mode",
                   "max-users", "avcore-allow", "broadcast-to-displays-allow", "remote-control-allow",
                   "teacher-in-moderator-allow", "teacher-in-lobby-allow", "grid-maximize-allow", "reconnect-allow",
                   "max-users-grid-view", "preview-screen-allow"})));
        for (bool value :
             {connected.isActiveDisplayAllow(), connected.isAudioAllow(), connected.isCameraAllow(),
              connected.isFileShareAllow(), connected.isActiveCamera(), connected.isRealTimeStatsEnabled(),
              connected.isWhiteboardAllow(), connected.isLoginAsTeacherAllow(), connected.isModeratorMode(),
              connected.isAvcoreAllow(), connected.isBroadCastToDisplaysAllow(), connected.isRemoteControlAllow(),
              connected.isTeacherInModeratorAllow(), connected.isTeacherInLobbyAllow(),
              connected.isGridMaximizeAllow(), connected.isReconnectAllow(), connected.isPreviewScreenAllow()})
            QCOMPARE(value, asBool);
        QCOMPARE(connected.maxUsers(), asInt);
        // This limit is unsigned, so it is compared with its own column and not with the signed
        // result used for max-users.
        QCOMPARE(connected.maxUsersGridView(), asUInt);

        QCOMPARE(parsed<ConnectionRefusedIq>(receivedIq(QStringLiteral("connection-refused"), attrs({"reason"})))
                     .reason(),
                 asInt);
        QCOMPARE(parsed<ConnectToVelmoraNotificationIq>(
                     receivedIq(QStringLiteral("connect-to-meeting-notification"), attrs({"rotate"})))
                     .rotate(),
                 asInt);
        const SetScreenSizeIq size =
            parsed<SetScreenSizeIq>(receivedIq(QStringLiteral("set-screen-size"), attrs({"width", "height"})));
        QCOMPARE(size.width(), asInt);
        QCOMPARE(size.height(), asInt);
        QCOMPARE(parsed<ShowActiveDisplayIq>(receivedIq(QStringLiteral("show-active-display"), attrs({"value"})))
                     .value(),
                 asBool);
        QCOMPARE(parsed<ActiveDisplayCameraStatusIq>(
                     receivedIq(QStringLiteral("active-display-camera-status"), attrs({"value"})))
                     .value(),
                 asBool);
    }

    // A missing number or flag reads as 0 or false, not as the constructor's default.
    void missingAttributesReadAsZeroOrFalse()
    {
        // The request leaves out muted-mic and rotate. A default object has muted-mic true, as its
        // XML in members() shows, but the parsed one must have false. Width 1 and height 2 come
        // from kJoinRequired.
        const ConnectToMeetingIq join = parsed<ConnectToMeetingIq>(joinRequest({}));
        QCOMPARE(join.mutedMic(), false);
        QCOMPARE(join.rotate(), 0);
        QCOMPARE(join.width(), 1);
        QCOMPARE(join.height(), 2);

        // A refusal without a reason reads as 0, while a default object holds and writes -1. The
        // two cases stay distinct only because the -1 is written out.
        QCOMPARE(parsed<ConnectionRefusedIq>(receivedIq(QStringLiteral("connection-refused"), {})).reason(), 0);
        // Written by default it carries -1, which reads back.
        QCOMPARE(testsupport::reparse(ConnectionRefusedIq()).reason(), -1);

        // Sends only the seven attributes required for recognition, all true, so the checks below
        // can look at the ones left out: max-users reads as 0 although a default object has -1,
        // and moderator-mode confirms that the given ones were read.
        const ConnectedToMeetingIq connected = parsed<ConnectedToMeetingIq>(receivedIq(
            QStringLiteral("connected-to-meeting"),
            {{QStringLiteral("active-display-allow"), QStringLiteral("true")},
             {QStringLiteral("audio-allow"), QStringLiteral("true")},
             {QStringLiteral("camera-allow"), QStringLiteral("true")},
             {QStringLiteral("file-share-allow"), QStringLiteral("true")},
             {QStringLiteral("active-camera"), QStringLiteral("true")},
             {QStringLiteral("whiteboard-allow"), QStringLiteral("true")},
             {QStringLiteral("moderator-mode"), QStringLiteral("true")}}));
        // The same seven attributes with empty values are still recognised, so the recogniser asks
        // whether they are present and not what they contain.
        QVERIFY(ConnectedToMeetingIq::isConnectedToMeetingIq(testsupport::parseXml(receivedIq(
            QStringLiteral("connected-to-meeting"),
            {{QStringLiteral("active-display-allow"), QString()}, {QStringLiteral("audio-allow"), QString()},
             {QStringLiteral("camera-allow"), QString()}, {QStringLiteral("file-share-allow"), QString()},
             {QStringLiteral("active-camera"), QString()}, {QStringLiteral("whiteboard-allow"), QString()},
             {QStringLiteral("moderator-mode"), QString()}}))));
        QCOMPARE(connected.maxUsers(), 0);
        QCOMPARE(connected.maxUsersGridView(), 0u);
        QCOMPARE(connected.isModeratorMode(), true);
        QCOMPARE(connected.isPreviewScreenAllow(), false);
        QCOMPARE(connected.meetingUuid(), QString());

        // Only width is sent. It reads as 640, and the missing height becomes 0 instead of the -1
        // a default object has.
        const SetScreenSizeIq size =
            parsed<SetScreenSizeIq>(receivedIq(QStringLiteral("set-screen-size"), {{QStringLiteral("width"), QStringLiteral("640")}}));
        QCOMPARE(size.width(), 640);
        QCOMPARE(size.height(), 0);
    }

    // The record list reads from the first "velmora-client" on, taking every following
    // sibling, and appends to the records already held.
    void connectedClients_data()
    {
        QTest::addColumn<QString>("clients");
        QTest::addColumn<QStringList>("expected"); // uids, after one held record
        // Each expected list begins with this id, because the object parsed into already holds one
        // record and parsing appends to it.
        const QStringList held{QStringLiteral("held")};
        QTest::newRow("three in order")
            << QStringLiteral("<velmora-clients><velmora-client uid=\"a\"/><velmora-client uid=\"b\"/>"
                              "<velmora-client uid=\"c\"/></velmora-clients>")
            << held + QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Once the first record is found, the element name no longer matters: the note is read as
        // a record too, giving held, a, n.
        QTest::newRow("other element after the first record")
            << QStringLiteral("<velmora-clients><velmora-client uid=\"a\"/><note uid=\"n\"/></velmora-clients>")
            << held + QStringList{QStringLiteral("a"), QStringLiteral("n")};
        // The same note in front of the first record is passed over, giving held, a.
        QTest::newRow("elements before the first record skipped")
            << QStringLiteral("<velmora-clients><note uid=\"n\"/><velmora-client uid=\"a\"/></velmora-clients>")
            << held + QStringList{QStringLiteral("a")};
        QTest::newRow("empty list") << QStringLiteral("<velmora-clients/>") << held;
        QTest::newRow("no list") << QString() << held;
        // A record placed directly in the stanza, without the surrounding list element, is
        // ignored.
        QTest::newRow("record outside the list") << QStringLiteral("<velmora-client uid=\"a\"/>") << held;
    }

    // Parses into an object that holds one record and compares only the ids, in order. That is
    // enough to show which elements became records and whether the held one stayed first.
    void connectedClients()
    {
        QFETCH(QString, clients);
        QFETCH(QStringList, expected);
        ConnectedToMeetingIq start;
        VelmoraClientElement held;
        held.setUuid(QStringLiteral("held"));
        start.addClient(held);
        QStringList uids;
        for (const VelmoraClientElement &client : parsed(connectedWithClients(clients), start).clients())
            uids << client.uuid();
        QCOMPARE(uids, expected);
    }

    // Labels missing from a notification keep their values; the identity is replaced.
    void notificationKeepsMissingLabels()
    {
        // Sends the five identity attributes and an empty camera-label, but no screen-label,
        // audio-label or rotate. One stanza thus covers replaced, emptied and missing values.
        const QString xml = receivedIq(QStringLiteral("connect-to-meeting-notification"),
                                       {{QStringLiteral("client-jid"), QStringLiteral("j")},
                                        {QStringLiteral("uid"), QStringLiteral("u")},
                                        {QStringLiteral("name"), QStringLiteral("n")},
                                        {QStringLiteral("device-type"), QStringLiteral("t")},
                                        {QStringLiteral("device-os"), QStringLiteral("o")},
                                        {QStringLiteral("camera-label"), QString()}});
        QVERIFY(ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq(testsupport::parseXml(xml)));
        // Parsed into a new object, a missing label stays empty. This differs from the join
        // request, where a missing label gets a fallback text.
        const ConnectToVelmoraNotificationIq fresh = parsed<ConnectToVelmoraNotificationIq>(xml);
        QCOMPARE(fresh.screenLabel(), QString());
        QCOMPARE(fresh.rotate(), 0);
        // Parsed into a filled object, the two missing labels keep "screen-b" and "audio-b", while
        // the camera label that was sent empty replaces "camera-b". Rotate does not follow the
        // labels: when missing it becomes 0 and loses the earlier 270.
        const ConnectToVelmoraNotificationIq kept = parsed(xml, filled<ConnectToVelmoraNotificationIq>());
        QCOMPARE(kept.clientJid(), QStringLiteral("j"));
        QCOMPARE(kept.uuid(), QStringLiteral("u"));
        QCOMPARE(kept.deviceOS(), QStringLiteral("o"));
        QCOMPARE(kept.screenLabel(), QStringLiteral("screen-b"));
        QCOMPARE(kept.cameraLabel(), QString());
        QCOMPARE(kept.audioLabel(), QStringLiteral("audio-b"));
        QCOMPARE(kept.rotate(), 0);
    }

    // Both texts are optional. When empty they are left out of the XML, the bare element is still
    // recognised, and it reads back equal to the original.
    void activeDisplayWithoutTarget()
    {
        BecomeActiveDisplayIq iq = filled<BecomeActiveDisplayIq>();
        iq.setTarget(QString());
        iq.setName(QString());
        const QString xml = stanzaToXml(iq);
        QVERIFY2(xml.contains(QStringLiteral("<become-active-display/>")), qPrintable(xml));
        QVERIFY(BecomeActiveDisplayIq::isBecomeActiveDisplayIq(testsupport::parseXml(xml)));
        const BecomeActiveDisplayIq copy = testsupport::reparse(iq);
        QCOMPARE(copy.target(), QString());
        QVERIFY(copy == iq);
        // Only the target is set again, so the expected element has a target and no name
        // attribute. The two are written independently of each other.
        iq.setTarget(QStringLiteral("uid-bob"));
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral("<become-active-display target=\"uid-bob\"/>")));
    }

    // The moderator preview travels both as the request and as its reply.
    void moderatorPreviewReplyKeepsItsType()
    {
        // The table in members() lists this stanza as a set, so the result form is tested here.
        // The id must survive as well, because XMPP matches a reply to its request by id.
        ModeratorPreviewScreenIq reply = filled<ModeratorPreviewScreenIq>();
        reply.setType(QXmppIq::Result);
        const ModeratorPreviewScreenIq copy = testsupport::reparse(reply);
        QCOMPARE(copy.type(), QXmppIq::Result);
        QCOMPARE(copy.id(), reply.id());
        QVERIFY(copy == reply);
    }
};

// Supplies a main() with an event loop but no GUI, so the tests run without a display. The moc
// output is included after the class because Q_OBJECT is used in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMeetingIqs)
#include "tst_meetingiqs.moc"
