/*
 * Tests the XMPP signaling stanzas for WebRTC negotiation, stream labels, drawings, state flags,
 * file sharing, receiver preview, presentations, capabilities and display broadcasting. The first
 * half is data: specialisations of filled() build an object with known values, specialisations of
 * fieldChanges() list edits that alter it, and members() ties each stanza type to its element
 * name, recogniser, attribute names and expected XML. The test class then covers what such a table
 * can't express, mostly by building a stanza as text, parsing it and comparing the getters, or by
 * writing an object and inspecting the XML. An object's sample values and its expected XML in
 * members() have to change together.
 */
#include "SignalingMembers.h"
#include "xmpp/iq/signaling/BroadcastIqs.h"
#include "xmpp/iq/signaling/CapabilitiesIqs.h"
#include "xmpp/iq/signaling/PresentationIq.h"
#include "xmpp/iq/signaling/ReceiverPreviewScreenIq.h"
#include "xmpp/iq/signaling/ShareFileIqs.h"
#include "xmpp/iq/signaling/StateIqs.h"
#include "xmpp/iq/signaling/StreamLabelDrawingIqs.h"
#include "xmpp/iq/signaling/WebrtcNegotiationIq.h"

#include <QXmlStreamReader>
#include <QtTest>

// WebRTC negotiation, stream labels and drawings, single-value state, file sharing, the
// receiver's preview, presentations, capabilities and broadcasting to displays.

using namespace sigtest;

namespace sigtest {

// The same text is spelled out again in the expected XML of members(), so an edit here has to be
// repeated there. The body test also uses it as a row without any line ends.
const QString kCandidate = QStringLiteral("candidate:1 1 udp 2122260223 192.0.2.1 54400 typ host");

// The specialisations of filled() differ in return type alone, so a caller has to name the type,
// as in filled<WebrtcNegotiationIq>(). Each must be declared before the first use that would
// instantiate the general template for that type.
template<> WebrtcNegotiationIq filled()
{
    WebrtcNegotiationIq iq = headed<WebrtcNegotiationIq>();
    iq.setSignalingType(QStringLiteral("candidate"));
    iq.setCallId(QStringLiteral("call-7f3a"));
    iq.setSdpMid(QStringLiteral("0"));
    // Zero is a real index here and differs from the -1 of a fresh object, so a writer or reader
    // that took 0 for "not set" would be noticed.
    iq.setSdpMLineIndex(0);
    iq.setBody(kCandidate);
    return iq;
}

// The two texts differ from each other, so swapping stream and label on the way out or in changes
// the result.
template<> MediaStreamLabelIq filled()
{
    MediaStreamLabelIq iq = headed<MediaStreamLabelIq>();
    iq.setStream(QStringLiteral("stream-2"));
    iq.setLabel(QStringLiteral("screen"));
    return iq;
}

template<> ClearDrawingsIq filled()
{
    ClearDrawingsIq iq = headed<ClearDrawingsIq>();
    iq.setTarget(QStringLiteral("uid-bob"));
    return iq;
}

// These five types carry one boolean and share a helper. Their filled form is written with
// value="true" and their fresh form with value="false", as the table in members() spells out.
template<> MuteScreenIq filled() { return filledFlag<MuteScreenIq>(); }
template<> MuteMicIq filled() { return filledFlag<MuteMicIq>(); }
template<> CameraActivatedIq filled() { return filledFlag<CameraActivatedIq>(); }
template<> EnableFileSharingIq filled() { return filledFlag<EnableFileSharingIq>(); }
template<> PresentationModeIq filled() { return filledFlag<PresentationModeIq>(); }

template<> AirplayRotateIq filled()
{
    AirplayRotateIq iq = headed<AirplayRotateIq>();
    // A negative angle makes sure the sign is written and read back; a fresh object has 0.
    iq.setAngle(-90);
    return iq;
}

// The ampersand is deliberate: it has to leave as &amp; in the attribute and come back as a plain
// character. kFileNameXml holds the escaped form and must be kept in step.
const QString kFileName = QStringLiteral("Report Q3 & notes.pdf");

// Works for a type that has setFileName() and that headed() can build. It is used by the three
// file stanzas that carry a name; the cancel stanza has none and goes straight to headed().
template<typename Iq>
Iq filledFile()
{
    Iq iq = headed<Iq>();
    iq.setFileName(kFileName);
    return iq;
}
template<> ShareFileIq filled() { return filledFile<ShareFileIq>(); }
template<> ShareFileDownloadedIq filled() { return filledFile<ShareFileDownloadedIq>(); }

template<> ShareFileResponseIq filled()
{
    ShareFileResponseIq iq = filledFile<ShareFileResponseIq>();
    // True is the opposite of the fresh value, so the flag tells a filled response from a new one.
    // fieldChanges() later sets it back to false.
    iq.setAccepted(true);
    return iq;
}

// This stanza has no fields of its own, so the head is the whole content, and its fieldChanges()
// is empty for the same reason.
template<> ShareFileCancelIq filled() { return headed<ShareFileCancelIq>(); }

template<> ReceiverPreviewScreenIq filled()
{
    ReceiverPreviewScreenIq iq = headed<ReceiverPreviewScreenIq>();
    // Lower case matters: fieldChanges() replaces it with "Approve", a value that differs in the
    // case of one letter.
    iq.setAction(QStringLiteral("approve"));
    return iq;
}

// Builds one entry of a presentation's user list. It serves both the sample presentation and the
// entry that presentationUsers() places in the list before parsing.
PresentationUserElement presentationUser(const QString &uid, int position, bool maximized)
{
    PresentationUserElement user;
    user.setClientUID(uid);
    user.setPosition(position);
    user.setMaximized(maximized);
    return user;
}

template<> PresentationIq filled()
{
    // The content goes through the four-argument constructor: message, presentation id, quality
    // and share-audio. Audio is false because a default-constructed presentation has true, so the
    // sample differs from a fresh object in this field too.
    PresentationIq iq(QStringLiteral("start"), QStringLiteral("pres-12"), QStringLiteral("high"), false);
    // The object was not made by headed(), so the common head has to be filled in separately.
    fillHead(iq);
    // Order counts: the expected XML lists uid-ann before uid-bob, and one of the field changes
    // reverses the pair. The two entries also differ in position and in the maximized flag.
    iq.addUser(presentationUser(QStringLiteral("uid-ann"), 0, true));
    iq.addUser(presentationUser(QStringLiteral("uid-bob"), 1, false));
    return iq;
}

// Six different texts, so a value stored under its neighbour's name is visible. Branding must not
// be empty, since the stanza is then no longer recognised;
// getCapabilitiesWithoutBrandingIsNotRecognised() relies on clearing just that field.
template<> GetCapabilitiesIq filled()
{
    GetCapabilitiesIq iq = headed<GetCapabilitiesIq>();
    iq.setClientJid(QStringLiteral("ann@velmora.example/desk"));
    iq.setVelmoraVersion(QStringLiteral("4.2.1"));
    iq.setBranding(QStringLiteral("edu"));
    iq.setName(QStringLiteral("Ann"));
    iq.setDeviceType(QStringLiteral("desktop"));
    iq.setDeviceOS(QStringLiteral("linux"));
    return iq;
}

// Flags alternate so that a flag read into its neighbour's field shows.
template<> ResultCapabilitiesIq filled()
{
    ResultCapabilitiesIq iq = headed<ResultCapabilitiesIq>();
    iq.setActiveDisplayAllow(true);
    iq.setAudioAllow(false);
    iq.setCameraAllow(true);
    iq.setFileShareAllow(false);
    iq.setRealTimeStatsEnabled(true);
    iq.setWhiteboardAllow(false);
    iq.setLoginAsTeacherAllow(true);
    iq.setModeratorMode(false);
    iq.setLobbyMode(true);
    // The two limits are given different numbers, 40 here and 9 for the grid view, so that they
    // can't be mistaken for each other. Their fresh values also differ, -1 and 0.
    iq.setMaxUsers(40);
    iq.setAvcoreAllow(false);
    iq.setBroadCastToDisplaysAllow(true);
    iq.setRemoteControlAllow(false);
    iq.setTeacherInModeratorAllow(true);
    iq.setTeacherInLobbyAllow(false);
    iq.setGridMaximizeAllow(true);
    iq.setReconnectAllow(false);
    iq.setMaxUsersGridView(9);
    iq.setPreviewScreenAllow(true);
    return iq;
}

// The numbered suffixes make root, source and node distinct, which exposes a mix-up among the
// three display attributes. broadcastPrinter() repeats these values in its expected text.
template<> ConnectBcastToDisplayIq filled()
{
    ConnectBcastToDisplayIq iq = headed<ConnectBcastToDisplayIq>();
    iq.setDisplayRoot(QStringLiteral("root-1"));
    iq.setDisplaySrc(QStringLiteral("src-2"));
    iq.setDisplayNode(QStringLiteral("node-3"));
    iq.setBranding(QStringLiteral("edu"));
    iq.setReleaseFlavour(QStringLiteral("stable"));
    return iq;
}

// Shared by the three broadcast responses, which have the same three fields. Each value differs
// from the fresh state of no node, ack false and error code 0, and the negative code checks that
// the sign is kept.
template<typename Iq>
Iq filledResponse()
{
    Iq iq = headed<Iq>();
    iq.setDisplayNode(QStringLiteral("node-3"));
    iq.setAck(true);
    iq.setErrorCode(-5);
    return iq;
}
template<> ConnectBcastToDisplayResponseIq filled() { return filledResponse<ConnectBcastToDisplayResponseIq>(); }
template<> DisconnectBcastToDisplayResponseIq filled() { return filledResponse<DisconnectBcastToDisplayResponseIq>(); }
template<> DisconnectedBcastToDisplayResponseIq filled()
{
    return filledResponse<DisconnectedBcastToDisplayResponseIq>();
}

// Carries the same three display values as the connect request but no branding or release flavour,
// matching the shorter attribute list in members().
template<> DisconnectBcastToDisplayIq filled()
{
    DisconnectBcastToDisplayIq iq = headed<DisconnectBcastToDisplayIq>();
    iq.setDisplayRoot(QStringLiteral("root-1"));
    iq.setDisplaySrc(QStringLiteral("src-2"));
    iq.setDisplayNode(QStringLiteral("node-3"));
    return iq;
}

template<> DisconnectedBcastToDisplayIq filled()
{
    DisconnectedBcastToDisplayIq iq = headed<DisconnectedBcastToDisplayIq>();
    iq.setDisplayNode(QStringLiteral("node-3"));
    // The blank inside the reason has to survive as part of the attribute value. The reason is not
    // in the list of required names in members(), unlike display-node.
    iq.setReason(QStringLiteral("display off"));
    return iq;
}

// Each function in the list alters one field of a filled object and leaves the others alone, so a
// failure can be traced to a single field. A new field needs an entry here as well as a value in
// filled().
template<> Changes<WebrtcNegotiationIq> fieldChanges()
{
    using I = WebrtcNegotiationIq;
    // The new values are picked to differ from filled(): the index goes from 0 to -1, which is
    // also the fresh value, and the body gains one trailing blank, a change that trimming would
    // hide.
    return {[](I &iq) { iq.setSignalingType(QStringLiteral("offer")); },
            [](I &iq) { iq.setCallId(QStringLiteral("other")); },
            [](I &iq) { iq.setSdpMid(QStringLiteral("1")); },
            [](I &iq) { iq.setSdpMLineIndex(-1); },
            [](I &iq) { iq.setBody(iq.body() + QLatin1Char(' ')); }};
}

// One entry per field. Setting both in one function would let a change in one field cover for the
// other.
template<> Changes<MediaStreamLabelIq> fieldChanges()
{
    return {[](MediaStreamLabelIq &iq) { iq.setStream(QStringLiteral("other")); },
            [](MediaStreamLabelIq &iq) { iq.setLabel(QStringLiteral("other")); }};
}

template<> Changes<ClearDrawingsIq> fieldChanges()
{
    return {[](ClearDrawingsIq &iq) { iq.setTarget(QStringLiteral("other")); }};
}

// The five flag types have the same single field, so a shared helper supplies the change.
template<> Changes<MuteScreenIq> fieldChanges() { return valueChange<MuteScreenIq>(); }
template<> Changes<MuteMicIq> fieldChanges() { return valueChange<MuteMicIq>(); }
template<> Changes<CameraActivatedIq> fieldChanges() { return valueChange<CameraActivatedIq>(); }
template<> Changes<EnableFileSharingIq> fieldChanges() { return valueChange<EnableFileSharingIq>(); }
template<> Changes<PresentationModeIq> fieldChanges() { return valueChange<PresentationModeIq>(); }

template<> Changes<AirplayRotateIq> fieldChanges()
{
    // Only the sign differs from the filled -90, so a comparison by magnitude would not see this
    // change.
    return {[](AirplayRotateIq &iq) { iq.setAngle(90); }};
}

// The counterpart of filledFile(): one change that replaces the file name, usable for the three
// types that have one.
template<typename Iq>
Changes<Iq> fileNameChange()
{
    return {[](Iq &iq) { iq.setFileName(QStringLiteral("other")); }};
}
template<> Changes<ShareFileIq> fieldChanges() { return fileNameChange<ShareFileIq>(); }
template<> Changes<ShareFileDownloadedIq> fieldChanges() { return fileNameChange<ShareFileDownloadedIq>(); }
template<> Changes<ShareFileResponseIq> fieldChanges()
{
    // The operator appends the second change to the list returned by the helper, giving two
    // entries: one for the name and one for the flag, which filled() had set to true.
    return fileNameChange<ShareFileResponseIq>() << [](ShareFileResponseIq &iq) { iq.setAccepted(false); };
}
// With no fields there is nothing to alter, so the list is empty. Code that walks it must accept
// zero entries.
template<> Changes<ShareFileCancelIq> fieldChanges() { return {}; }

template<> Changes<ReceiverPreviewScreenIq> fieldChanges()
{
    // "Approve" against the filled "approve" makes the comparison case-sensitive: two actions that
    // differ in the case of a letter are different values.
    return {[](ReceiverPreviewScreenIq &iq) { iq.setAction(QStringLiteral("Approve")); }};
}

// The entries' own equality leaves "maximized" out.
template<> Changes<PresentationIq> fieldChanges()
{
    using I = PresentationIq;
    // The first four changes cover the plain fields, and the rest cover the list: an altered
    // entry, a changed order, an added entry and an emptied list. Audio is set to true because
    // filled() has false.
    return {[](I &iq) { iq.setMessage(QStringLiteral("other")); },
            [](I &iq) { iq.setPresentationId(QStringLiteral("other")); },
            [](I &iq) { iq.setQuality(QStringLiteral("other")); },
            [](I &iq) { iq.setShareAudio(true); },
            [](I &iq) {
                // The list is taken as a copy, edited and handed back through setUsers(); changing
                // the copy alone would leave the stanza as it was. The last entry's position goes
                // from 1 to 2.
                QList<PresentationUserElement> users = iq.users();
                users.last().setPosition(2);
                iq.setUsers(users);
            },
            [](I &iq) {
                // Same two entries in the opposite order, so the list has to be compared as a
                // sequence and not as a set.
                QList<PresentationUserElement> users = iq.users();
                std::reverse(users.begin(), users.end());
                iq.setUsers(users);
            },
            [](I &iq) { iq.addUser(PresentationUserElement()); },
            [](I &iq) { iq.clearUsers(); }};
}

// The attribute name shared by the five single-flag stanzas.
const QStringList kValue{QStringLiteral("value")};
// All three broadcast responses share this list. It has to match the attribute names in their
// expected XML.
const QStringList kResponseRequired{QStringLiteral("display-node"), QStringLiteral("ack"), QStringLiteral("error-code")};
// The attribute as it appears in XML, with the ampersand of kFileName escaped. members() inserts
// it at %1 in three expected texts, so the escaping is spelled out in one place.
const QString kFileNameXml = QStringLiteral("filename=\"Report Q3 &amp; notes.pdf\"");

// The table of stanza types. An entry gives the element name, the recogniser, the required
// attribute names, kSet or kResult, the XML of a fresh object, the XML of the filled one, and the
// heading of the debug text. The fresh forms show a common rule: empty texts are left out, while
// flags and numbers are written even at their defaults. A fresh share-file is therefore
// <share-file/>, but a fresh share-file-response still carries accepted="false".
const QVector<Member> &members()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing. Attribute order in the expected texts is significant, because they
    // are written as one exact string. Some defaults are not zero: the m-line index and max-users
    // start at -1, and share-audio starts at true.
    static const QVector<Member> list{
        titled(member<WebrtcNegotiationIq>(
                   "webrtc-negotiation", &WebrtcNegotiationIq::isWebrtcNegotiationIq,
                   {QStringLiteral("type"), QStringLiteral("call-id")}, kSet,
                   QStringLiteral("<webrtc-negotiation sdp-m-line-index=\"-1\"><![CDATA[]]></webrtc-negotiation>"),
                   QStringLiteral("<webrtc-negotiation type=\"candidate\" call-id=\"call-7f3a\" sdp-m-id=\"0\" "
                                  "sdp-m-line-index=\"0\"><![CDATA[candidate:1 1 udp 2122260223 192.0.2.1 54400 typ "
                                  "host]]></webrtc-negotiation>")),
               "Webrtc Negotiation IQ: \n"),
        titled(member<MediaStreamLabelIq>("mediastream-label", &MediaStreamLabelIq::isMediaStreamLabelIq,
                                          {QStringLiteral("stream"), QStringLiteral("label")}, kSet,
                                          QStringLiteral("<mediastream-label/>"),
                                          QStringLiteral("<mediastream-label stream=\"stream-2\" label=\"screen\"/>")),
               "MediaStream label IQ: \n"),
        titled(member<ClearDrawingsIq>("clear-drawings", &ClearDrawingsIq::isClearDrawingsIq,
                                       {QStringLiteral("target")}, kSet, QStringLiteral("<clear-drawings/>"),
                                       QStringLiteral("<clear-drawings target=\"uid-bob\"/>")),
               "Clear Drawings IQ: \n"),
        titled(member<MuteScreenIq>("mute-screen", &MuteScreenIq::isMuteScreenIq, kValue, kSet,
                                    QStringLiteral("<mute-screen value=\"false\"/>"),
                                    QStringLiteral("<mute-screen value=\"true\"/>")),
               "Mute Screen IQ: \n"),
        titled(member<MuteMicIq>("mute-mic", &MuteMicIq::isMuteMicIq, kValue, kSet,
                                 QStringLiteral("<mute-mic value=\"false\"/>"),
                                 QStringLiteral("<mute-mic value=\"true\"/>")),
               "Mute Mic IQ: \n"),
        titled(member<CameraActivatedIq>("camera-activated", &CameraActivatedIq::isCameraActivatedIq, kValue, kSet,
                                         QStringLiteral("<camera-activated value=\"false\"/>"),
                                         QStringLiteral("<camera-activated value=\"true\"/>")),
               "Camera Activated IQ: \n"),
        titled(member<EnableFileSharingIq>("enable-file-sharing", &EnableFileSharingIq::isEnableFileSharingIq, kValue,
                                           kSet, QStringLiteral("<enable-file-sharing value=\"false\"/>"),
                                           QStringLiteral("<enable-file-sharing value=\"true\"/>")),
               "Enable File Sharing IQ: \n"),
        titled(member<PresentationModeIq>("presentation-mode", &PresentationModeIq::isPresentationModeIq, kValue,
                                          kSet, QStringLiteral("<presentation-mode value=\"false\"/>"),
                                          QStringLiteral("<presentation-mode value=\"true\"/>")),
               "Presentation Mode IQ: \n"),
        titled(member<AirplayRotateIq>("airplay-rotate", &AirplayRotateIq::isAirplayRotateIq,
                                       {QStringLiteral("angle")}, kSet, QStringLiteral("<airplay-rotate angle=\"0\"/>"),
                                       QStringLiteral("<airplay-rotate angle=\"-90\"/>")),
               "Airplay Rotate IQ: \n"),
        titled(member<ShareFileIq>("share-file", &ShareFileIq::isShareFileIq, {QStringLiteral("filename")}, kSet,
                                   QStringLiteral("<share-file/>"),
                                   QStringLiteral("<share-file %1/>").arg(kFileNameXml)),
               "Share File IQ: \n"),
        titled(member<ShareFileResponseIq>("share-file-response", &ShareFileResponseIq::isShareFileResponseIq,
                                           {QStringLiteral("filename"), QStringLiteral("accepted")}, kSet,
                                           QStringLiteral("<share-file-response accepted=\"false\"/>"),
                                           QStringLiteral("<share-file-response %1 accepted=\"true\"/>").arg(kFileNameXml)),
               "Share File Response IQ: \n"),
        titled(member<ShareFileDownloadedIq>("file-downloaded", &ShareFileDownloadedIq::isShareFileDownloadedIq,
                                             {QStringLiteral("filename")}, kSet, QStringLiteral("<file-downloaded/>"),
                                             QStringLiteral("<file-downloaded %1/>").arg(kFileNameXml)),
               "Share File Downloaded IQ: \n"),
        titled(member<ShareFileCancelIq>("share-file-cancel", &ShareFileCancelIq::isShareFileCancelIq, {}, kSet,
                                         QStringLiteral("<share-file-cancel/>"), QStringLiteral("<share-file-cancel/>")),
               "Share File Cancel IQ: \n"),
        titled(member<ReceiverPreviewScreenIq>("receiver-preview-screen",
                                               &ReceiverPreviewScreenIq::isReceiverPreviewScreenIq,
                                               {QStringLiteral("action")}, kSet,
                                               QStringLiteral("<receiver-preview-screen/>"),
                                               QStringLiteral("<receiver-preview-screen action=\"approve\"/>")),
               "Receiver Preview Screen IQ: \n"),
        titled(member<PresentationIq>("presentation", &PresentationIq::isPresentationIq,
                                      {QStringLiteral("message"), QStringLiteral("presentationId")}, kSet,
                                      QStringLiteral("<presentation share-audio=\"true\"><users/></presentation>"),
                                      QStringLiteral("<presentation message=\"start\" presentationId=\"pres-12\" "
                                                     "quality=\"high\" share-audio=\"false\"><users>"
                                                     "<user client-uid=\"uid-ann\" position=\"0\" maximized=\"true\"/>"
                                                     "<user client-uid=\"uid-bob\" position=\"1\" maximized=\"false\"/>"
                                                     "</users></presentation>")),
               "Presentation IQ: \n"),
        titled(member<GetCapabilitiesIq>(
                   "get-capabilities", &GetCapabilitiesIq::isGetCapabilitiesIq,
                   {QStringLiteral("client-jid"), QStringLiteral("velmora-version"), QStringLiteral("branding"),
                    QStringLiteral("name"), QStringLiteral("device-type"), QStringLiteral("device-os")},
                   kSet, QStringLiteral("<get-capabilities/>"),
                   QStringLiteral("<get-capabilities client-jid=\"ann@velmora.example/desk\" velmora-version=\"4.2.1\" "
                                  "branding=\"edu\" name=\"Ann\" device-type=\"desktop\" device-os=\"linux\"/>")),
               "Request of Receiver Capabilities: \n"),
        // All twenty attributes, in order, with "pin-enabled" fixed at "false".
        titled(member<ResultCapabilitiesIq>(
                   "result-capabilities", &ResultCapabilitiesIq::isResultCapabilitiesIq,
                   {QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"),
                    QStringLiteral("camera-allow"), QStringLiteral("file-share-allow"),
                    QStringLiteral("realtime-stats-enabled"), QStringLiteral("whiteboard-allow"),
                    QStringLiteral("moderator-mode")},
                   kSet,
                   QStringLiteral("<result-capabilities active-display-allow=\"false\" audio-allow=\"false\" "
                                  "camera-allow=\"false\" file-share-allow=\"false\" realtime-stats-enabled=\"false\" "
                                  "whiteboard-allow=\"false\" login-as-teacher-allow=\"false\" "
                                  "moderator-mode=\"false\" lobby-mode=\"false\" pin-enabled=\"false\" "
                                  "max-users=\"-1\" avcore-allow=\"false\" broadcast-to-displays-allow=\"false\" "
                                  "remote-control-allow=\"false\" teacher-in-moderator-allow=\"false\" "
                                  "teacher-in-lobby-allow=\"false\" grid-maximize-allow=\"false\" "
                                  "reconnect-allow=\"false\" max-users-grid-view=\"0\" "
                                  "preview-screen-allow=\"false\"/>"),
                   QStringLiteral("<result-capabilities active-display-allow=\"true\" audio-allow=\"false\" "
                                  "camera-allow=\"true\" file-share-allow=\"false\" realtime-stats-enabled=\"true\" "
                                  "whiteboard-allow=\"false\" login-as-teacher-allow=\"true\" "
                                  "moderator-mode=\"false\" lobby-mode=\"true\" pin-enabled=\"false\" "
                                  "max-users=\"40\" avcore-allow=\"false\" broadcast-to-displays-allow=\"true\" "
                                  "remote-control-allow=\"false\" teacher-in-moderator-allow=\"true\" "
                                  "teacher-in-lobby-allow=\"false\" grid-maximize-allow=\"true\" "
                                  "reconnect-allow=\"false\" max-users-grid-view=\"9\" "
                                  "preview-screen-allow=\"true\"/>")),
               "Result Capabilities IQ: \n"),
        titled(member<ConnectBcastToDisplayIq>(
                   "connect-bcast-to-display", &ConnectBcastToDisplayIq::isConnectBcastToDisplayIq,
                   {QStringLiteral("display-root"), QStringLiteral("display-src"), QStringLiteral("display-node"),
                    QStringLiteral("branding"), QStringLiteral("release-flavour")},
                   kSet, QStringLiteral("<connect-bcast-to-display/>"),
                   QStringLiteral("<connect-bcast-to-display display-root=\"root-1\" display-src=\"src-2\" "
                                  "display-node=\"node-3\" branding=\"edu\" release-flavour=\"stable\"/>")),
               "Connect as display: \n"),
        titled(member<ConnectBcastToDisplayResponseIq>(
                   "connect-bcast-to-display-response",
                   &ConnectBcastToDisplayResponseIq::isConnectBcastToDisplayResponseIq, kResponseRequired, kResult,
                   QStringLiteral("<connect-bcast-to-display-response ack=\"false\" error-code=\"0\"/>"),
                   QStringLiteral("<connect-bcast-to-display-response display-node=\"node-3\" ack=\"true\" "
                                  "error-code=\"-5\"/>")),
               "Connect as display response: \n"),
        titled(member<DisconnectBcastToDisplayIq>(
                   "disconnect-bcast-to-display", &DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq,
                   {QStringLiteral("display-root"), QStringLiteral("display-src"), QStringLiteral("display-node")},
                   kSet, QStringLiteral("<disconnect-bcast-to-display/>"),
                   QStringLiteral("<disconnect-bcast-to-display display-root=\"root-1\" display-src=\"src-2\" "
                                  "display-node=\"node-3\"/>")),
               "Disconnect as display: \n"),
        titled(member<DisconnectBcastToDisplayResponseIq>(
                   "disconnect-bcast-to-display-response",
                   &DisconnectBcastToDisplayResponseIq::isDisconnectBcastToDisplayResponseIq, kResponseRequired,
                   kResult, QStringLiteral("<disconnect-bcast-to-display-response ack=\"false\" error-code=\"0\"/>"),
                   QStringLiteral("<disconnect-bcast-to-display-response display-node=\"node-3\" ack=\"true\" "
                                  "error-code=\"-5\"/>")),
               "Disconnect as display response: \n"),
        titled(member<DisconnectedBcastToDisplayIq>(
                   "disconnected-bcast-to-display", &DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq,
                   {QStringLiteral("display-node")}, kSet, QStringLiteral("<disconnected-bcast-to-display/>"),
                   QStringLiteral("<disconnected-bcast-to-display display-node=\"node-3\" reason=\"display off\"/>")),
               "Disconnected as display: \n"),
        titled(member<DisconnectedBcastToDisplayResponseIq>(
                   "disconnected-bcast-to-display-response",
                   &DisconnectedBcastToDisplayResponseIq::isDisconnectedBcastToDisplayResponseIq, kResponseRequired,
                   kResult, QStringLiteral("<disconnected-bcast-to-display-response ack=\"false\" error-code=\"0\"/>"),
                   QStringLiteral("<disconnected-bcast-to-display-response display-node=\"node-3\" ack=\"true\" "
                                  "error-code=\"-5\"/>")),
               "Disconnected as display response: \n"),
    };
    return list;
}

// The values differ from those in filled(), "candidate" and "call-7f3a". A test that parses over a
// filled object can thus tell that both attributes were replaced.
const Attrs kNegotiationRequired{{QStringLiteral("type"), QStringLiteral("answer")},
                                 {QStringLiteral("call-id"), QStringLiteral("c1")}};

// Gives a received negotiation stanza with the two required attributes, followed by the extra
// ones. The content goes between the tags and is XML, so callers pass it already escaped or
// wrapped in CDATA.
QString negotiation(const Attrs &extra, const QString &content = QString())
{
    return receivedIq(QStringLiteral("webrtc-negotiation"), kNegotiationRequired + extra, content);
}

// The negotiation body as a conforming XML reader sees it: such a reader turns every
// raw CR LF (and lone CR) into LF, in CDATA too.
QString bodyAsStrictReaderSees(const QString &xml)
{
    // Reads the XML with Qt's stream reader instead of the DOM used by parseXml(), which gives a
    // second opinion on the same text.
    QXmlStreamReader reader(xml);
    QString body;
    bool inside = false;
    // The text may arrive in several pieces, such as one per CDATA section and one per run of
    // ordinary text, so the pieces are appended. The flag keeps out text that lies outside the
    // negotiation element.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("webrtc-negotiation"))
            inside = true;
        else if (reader.isEndElement() && reader.name() == QLatin1String("webrtc-negotiation"))
            inside = false;
        else if (inside && reader.isCharacters())
            body += reader.text();
    }
    // The loop also ends when the reader meets malformed XML. Returning the error text instead of
    // a partial body makes the caller's comparison fail with the reason in its message.
    if (reader.hasError())
        return QStringLiteral("(error: %1)").arg(reader.errorString());
    return body;
}

// A short session description with CR LF after each line, the last one included. It brings many
// CRs in realistic places, where a reader that normalises line ends would lose any CR written raw.
const QString kSdp = QStringLiteral("v=0\r\n"
                                    "o=- 4611731400430051336 2 IN IP4 127.0.0.1\r\n"
                                    "s=-\r\n"
                                    "t=0 0\r\n"
                                    "a=group:BUNDLE 0\r\n"
                                    "m=video 9 UDP/TLS/RTP/SAVPF 96\r\n"
                                    "c=IN IP4 0.0.0.0\r\n"
                                    "a=mid:0\r\n"
                                    "a=rtpmap:96 VP8/90000\r\n");

// The same seven names that members() gives for this stanza. The other flags, such as
// login-as-teacher-allow and lobby-mode, and both user limits are not among them.
const QStringList kSevenRequired{QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"),
                                 QStringLiteral("camera-allow"),         QStringLiteral("file-share-allow"),
                                 QStringLiteral("realtime-stats-enabled"), QStringLiteral("whiteboard-allow"),
                                 QStringLiteral("moderator-mode")};

} // namespace sigtest

// Qt Test runs a private slot as a test, and a slot named like another with _data added supplies
// the rows, the test running once per row. Columns must be declared before the rows, and QFETCH
// must use the same names and types as the columns.
class TestSessionIqs : public MemberChecks
{
    Q_OBJECT

private Q_SLOTS:
    // The media id and the m-line index are read only when present.
    void negotiationIndexAndMid_data()
    {
        // The second column selects the object that is parsed into: a new one, or a filled one
        // whose index is 0 and whose media id is "0". The last two columns are the values expected
        // afterwards.
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("startFilled");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("mid");
        // The first two rows have the same input and differ in the starting object. With both
        // attributes absent, a new object keeps -1 and an empty id, and a filled one keeps 0 and
        // "0".
        QTest::newRow("absent, fresh") << QString() << false << -1 << QString();
        QTest::newRow("absent, kept") << QString() << true << 0 << QStringLiteral("0");
        QTest::newRow("zero") << QStringLiteral(" sdp-m-line-index=\"0\"") << false << 0 << QString();
        QTest::newRow("two") << QStringLiteral(" sdp-m-id=\"audio\" sdp-m-line-index=\"2\"") << false << 2
                             << QStringLiteral("audio");
        // The index is present and the id is not, so over a filled object the index turns to -1
        // while the id stays "0". The two attributes are handled independently.
        QTest::newRow("minus one") << QStringLiteral(" sdp-m-line-index=\"-1\"") << true << -1 << QStringLiteral("0");
        // Text that is not a number gives 0, not the -1 of a fresh object. The next row does the
        // same with 2147483648, one more than the largest 32-bit signed integer, 2147483647.
        QTest::newRow("a word") << QStringLiteral(" sdp-m-line-index=\"video\"") << false << 0 << QString();
        QTest::newRow("beyond 32 bits") << QStringLiteral(" sdp-m-line-index=\"2147483648\"") << false << 0
                                        << QString();
        // An attribute that is present but empty still counts as present: the id "0" is replaced
        // by an empty text, and the index is read as 0.
        QTest::newRow("empty, replacing") << QStringLiteral(" sdp-m-id=\"\" sdp-m-line-index=\"\"") << true << 0
                                          << QString();
    }

    void negotiationIndexAndMid()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, startFilled);
        QFETCH(int, index);
        QFETCH(QString, mid);
        // The row's attributes are raw XML, so they are spliced in directly after call-id. This
        // depends on the helper writing call-id="c1" in exactly this form, and on each row's text
        // beginning with a blank.
        const QString xml = negotiation({}).replace(QStringLiteral("call-id=\"c1\""),
                                                    QStringLiteral("call-id=\"c1\"") + attributes);
        QVERIFY(WebrtcNegotiationIq::isWebrtcNegotiationIq(parseXml(xml)));
        // The second argument is the object the stanza is read into, which is what lets the rows
        // tell "left alone" from "reset".
        const WebrtcNegotiationIq iq =
            parsed(xml, startFilled ? filled<WebrtcNegotiationIq>() : WebrtcNegotiationIq());
        QCOMPARE(iq.sdpMLineIndex(), index);
        QCOMPARE(iq.sdpMid(), mid);
        // Unlike the two optional attributes, these are expected to be replaced whatever object
        // the parse started from.
        QCOMPARE(iq.signalingType(), QStringLiteral("answer"));
        QCOMPARE(iq.callId(), QStringLiteral("c1"));
    }

    // The index is written as it stands, with no clamping: 0 is not taken for "unset" and -7 is
    // not turned into -1. The match covers the whole opening tag, so it also shows that the empty
    // type, call id and media id are left out.
    void negotiationIndexWritten()
    {
        WebrtcNegotiationIq iq;
        iq.setSdpMLineIndex(0);
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral("<webrtc-negotiation sdp-m-line-index=\"0\">")));
        iq.setSdpMLineIndex(-7);
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral("<webrtc-negotiation sdp-m-line-index=\"-7\">")));
    }

    // The body is the member's whole text, however a peer split it up.
    void negotiationBodyRead_data()
    {
        // The content column is XML as a peer might send it, and the body column is the decoded
        // text. CDATA and escaped plain text have to give the same body, as the two a<b&c rows
        // show.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("body");
        QTest::newRow("no content") << QString() << QString();
        QTest::newRow("empty CDATA") << QStringLiteral("<![CDATA[]]>") << QString();
        QTest::newRow("CDATA") << QStringLiteral("<![CDATA[a<b&c]]>") << QStringLiteral("a<b&c");
        QTest::newRow("plain text") << QStringLiteral("a&lt;b&amp;c") << QStringLiteral("a<b&c");
        // Four pieces joined in document order: "v=0" as text, a line end and "o=-" from CDATA, a
        // line end and "s=" as text, then "-" from CDATA.
        QTest::newRow("text and CDATA pieces") << QStringLiteral("v=0<![CDATA[\no=-]]>\ns=<![CDATA[-]]>")
                                               << QStringLiteral("v=0\no=-\ns=-");
        // The marker ]]> can't stand inside a CDATA section, so it is cut in two: the first
        // section holds a]] and the second >b, which join to a]]>b.
        QTest::newRow("split end marker") << QStringLiteral("<![CDATA[a]]]]><![CDATA[>b]]>") << QStringLiteral("a]]>b");
        // Text inside a child element counts too, in document order, while the child's tags are
        // dropped.
        QTest::newRow("nested element") << QStringLiteral("a<x>b<![CDATA[c]]></x>d") << QStringLiteral("abcd");
        // A CR given as a reference is not touched by line-end normalisation, so together with the
        // literal LF it yields CR LF.
        QTest::newRow("character reference") << QStringLiteral("a=1&#13;\nb=2") << QStringLiteral("a=1\r\nb=2");
    }

    void negotiationBodyRead()
    {
        QFETCH(QString, content);
        QFETCH(QString, body);
        const QString xml = negotiation({}, content);
        QVERIFY(WebrtcNegotiationIq::isWebrtcNegotiationIq(parseXml(xml)));
        QCOMPARE(parsed<WebrtcNegotiationIq>(xml).body(), body);
    }

    // Written as CDATA, a body keeps every character: markup characters, the CDATA end
    // marker and the CRs of an SDP's line ends, for this library's reader and for one
    // that normalises line ends alike.
    void negotiationBodySurvives_data()
    {
        // The bodies are chosen for the places where CDATA or line-end handling could go wrong:
        // the end marker, one split by a CR, line ends at the start, blank lines, lone CRs, and
        // markup next to a CR.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("rawCr"); // whether a CR may go out raw
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("candidate") << kCandidate << false;
        QTest::newRow("SDP") << kSdp << false;
        QTest::newRow("markup characters") << QStringLiteral("a=fmtp:96 x<y&z>w \"q\" 'p'") << false;
        QTest::newRow("CDATA end marker") << QStringLiteral("a]]>b]]]]>c]]") << false;
        QTest::newRow("end marker across a CR") << QStringLiteral("a]]\r\n>b") << false;
        QTest::newRow("LF only") << QStringLiteral("v=0\no=-\n") << false;
        QTest::newRow("starts with line ends") << QStringLiteral("\r\n\r\nv=0\r\n") << false;
        QTest::newRow("blank lines between") << QStringLiteral("v=0\r\n\r\n \r\n\ts=-\r\n\r\n") << false;
        QTest::newRow("lone CRs") << QStringLiteral("a\rb\r\rc\r") << false;
        QTest::newRow("markup next to CR") << QStringLiteral("x<\r\n&\r\n") << false;
        // The one row where a raw CR is accepted. A reader that normalises line ends would turn
        // its CR LF into LF, so the comparison with that reader is left out for this row.
        QTest::newRow("blanks only") << QStringLiteral(" \r\n\t") << true;
        QTest::newRow("non-Latin") << QStringLiteral("s=Zoë ∑ 😀\r\n") << false;
    }

    void negotiationBodySurvives()
    {
        QFETCH(QString, body);
        QFETCH(bool, rawCr);
        // Starting from a filled object keeps the other fields set, so the equality check below
        // covers them along with the body.
        WebrtcNegotiationIq iq = filled<WebrtcNegotiationIq>();
        iq.setBody(body);
        const QString xml = stanzaToXml(iq);
        // CRs travel as references, between CDATA sections when there is anything else.
        QVERIFY2(xml.contains(QStringLiteral("<![CDATA[")) || body.contains(QLatin1Char('\r')), qPrintable(xml));
        // Checks both directions: a raw CR must not appear in ordinary rows, and must appear in
        // the row that allows it. A change in how blank bodies are written would therefore show up
        // here.
        QCOMPARE(xml.contains(QLatin1Char('\r')), rawCr && body.contains(QLatin1Char('\r')));
        const WebrtcNegotiationIq copy = testsupport::reparse(iq);
        QCOMPARE(copy.body(), body);
        QVERIFY(copy == iq);
        // The round trip above uses this library's own reader. This adds the stricter reading, in
        // which a CR survives only if it was written as a reference.
        if (!rawCr)
            QCOMPARE(bodyAsStrictReaderSees(xml), body);
    }

    // Every body of up to five characters from an alphabet of blanks, line ends, a
    // letter and the pieces of the CDATA end marker.
    void negotiationBodySurvivesEveryShortBody()
    {
        // Six characters, so lengths 0 to 5 give 1 + 6 + 36 + 216 + 1296 + 7776 = 9331 bodies.
        // Adding a character or a length step makes the test grow steeply.
        const QString alphabet = QStringLiteral("a \r\n]>");
        QStringList bodies{QString()};
        // Grows the list one length at a time. The entries from "from" up to "to" are the bodies
        // of the previous length, and each is extended by every character. In the first round that
        // range is just the empty body, giving 6 new ones; in the second it is those 6, giving 36.
        for (int length = 1, from = 0; length <= 5; ++length) {
            // The end is fixed before the list grows. Testing against the current size instead
            // would go on to extend the entries just added, and the loop would not end.
            const int to = bodies.size();
            for (int i = from; i < to; ++i) {
                for (const QChar c : alphabet)
                    bodies << bodies.at(i) + c;
            }
            from = to;
        }
        WebrtcNegotiationIq iq = filled<WebrtcNegotiationIq>();
        // One object is reused and only its body is replaced, so setBody() must leave nothing
        // behind from the previous round.
        for (const QString &body : qAsConst(bodies)) {
            iq.setBody(body);
            const QString xml = stanzaToXml(iq);
            QCOMPARE(parsed<WebrtcNegotiationIq>(xml).body(), body);
            // Bodies made up of blanks and line ends alone are exempt, since they may be sent with
            // a raw CR, as the "blanks only" row above shows. Any body with a visible character
            // must also survive the strict reader.
            if (body.contains(QLatin1Char('a')) || body.contains(QLatin1Char(']')) || body.contains(QLatin1Char('>')))
                QCOMPARE(bodyAsStrictReaderSees(xml), body);
        }
    }

    // Pins the exact output, where the other tests look at the result after reading. The body's 0
    // and - stand outside CDATA next to the &#13; that follows them, so a run of ordinary text is
    // never just a CR. The LF opens the next CDATA section.
    void negotiationSdpWrittenForm()
    {
        WebrtcNegotiationIq iq;
        iq.setBody(QStringLiteral("v=0\r\ns=-\r\n"));
        QVERIFY2(stanzaToXml(iq).contains(QStringLiteral(
                     "<webrtc-negotiation sdp-m-line-index=\"-1\"><![CDATA[v=]]>0&#13;<![CDATA[\ns=]]>-&#13;<![CDATA[\n]]>"
                     "</webrtc-negotiation>")),
                 qPrintable(stanzaToXml(iq)));
    }

    // Characters that XML forbids would end the sender's stream; they are left out.
    void negotiationBodyDropsForbiddenCharacters()
    {
        // U+0001 and U+FFFF are both outside the XML character range, while CR and LF are allowed
        // and have to stay. The input a, U+0001, b, U+FFFF, CR, LF, c therefore comes back as a,
        // b, CR, LF, c.
        WebrtcNegotiationIq iq = filled<WebrtcNegotiationIq>();
        iq.setBody(QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFF) + QStringLiteral("\r\nc"));
        const QString xml = stanzaToXml(iq);
        // The stanza must first be well-formed as a whole; a comparison of the body alone would
        // not say why it failed.
        QVERIFY(!parseXml(xml).isNull());
        QCOMPARE(testsupport::reparse(iq).body(), QStringLiteral("ab\r\nc"));
    }

    // Texts read by the flag and number attributes of these members.
    void conversions_data() { addConversionRows(); }
    // Each row gives one text and what it should mean as a signed number, an unsigned number and a
    // flag. The same text is put into every attribute under test, so the members have to agree on
    // how they convert it.
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QFETCH(uint, asUInt);
        QFETCH(bool, asBool);
        // Builds a stanza in which all the listed attributes have the row's text. Required
        // attributes outside the list are absent; that is fine here, since parsing is called
        // directly and no recogniser is asked.
        auto received = [&](const char *element, const QStringList &names) {
            return receivedIq(QString::fromLatin1(element), allAttributes(names, text));
        };
        const QStringList value{QStringLiteral("value")};
        QCOMPARE(parsed<MuteScreenIq>(received("mute-screen", value)).value(), asBool);
        QCOMPARE(parsed<MuteMicIq>(received("mute-mic", value)).value(), asBool);
        QCOMPARE(parsed<CameraActivatedIq>(received("camera-activated", value)).value(), asBool);
        QCOMPARE(parsed<EnableFileSharingIq>(received("enable-file-sharing", value)).value(), asBool);
        QCOMPARE(parsed<PresentationModeIq>(received("presentation-mode", value)).value(), asBool);
        QCOMPARE(parsed<AirplayRotateIq>(received("airplay-rotate", {QStringLiteral("angle")})).angle(), asInt);
        QCOMPARE(parsed<ShareFileResponseIq>(received("share-file-response", {QStringLiteral("accepted")})).accepted(),
                 asBool);
        QCOMPARE(parsed<PresentationIq>(received("presentation", {QStringLiteral("share-audio")})).shareAudio(),
                 asBool);

        // The nineteen attributes that are read into a field: seventeen flags and two limits. The
        // twentieth, pin-enabled, is left out because it has no getter to compare.
        const QStringList capabilityNames{
            QStringLiteral("active-display-allow"), QStringLiteral("audio-allow"), QStringLiteral("camera-allow"),
            QStringLiteral("file-share-allow"), QStringLiteral("realtime-stats-enabled"),
            QStringLiteral("whiteboard-allow"), QStringLiteral("login-as-teacher-allow"),
            QStringLiteral("moderator-mode"), QStringLiteral("lobby-mode"), QStringLiteral("max-users"),
            QStringLiteral("avcore-allow"), QStringLiteral("broadcast-to-displays-allow"),
            QStringLiteral("remote-control-allow"), QStringLiteral("teacher-in-moderator-allow"),
            QStringLiteral("teacher-in-lobby-allow"), QStringLiteral("grid-maximize-allow"),
            QStringLiteral("reconnect-allow"), QStringLiteral("max-users-grid-view"),
            QStringLiteral("preview-screen-allow")};
        const ResultCapabilitiesIq result = parsed<ResultCapabilitiesIq>(received("result-capabilities", capabilityNames));
        // Because all flags received the same text, one expected value serves for the seventeen
        // getters. A mix-up between two flags can't show here; the alternating values in filled()
        // are there for that.
        for (bool flag : {result.isActiveDisplayAllow(), result.isAudioAllow(), result.isCameraAllow(),
                          result.isFileShareAllow(), result.isRealTimeStatsEnabled(), result.isWhiteboardAllow(),
                          result.isLoginAsTeacherAllow(), result.isModeratorMode(), result.isLobbyMode(),
                          result.isAvcoreAllow(), result.isBroadCastToDisplaysAllow(), result.isRemoteControlAllow(),
                          result.isTeacherInModeratorAllow(), result.isTeacherInLobbyAllow(),
                          result.isGridMaximizeAllow(), result.isReconnectAllow(), result.isPreviewScreenAllow()})
            QCOMPARE(flag, asBool);
        // The two limits have different types: the general one is signed, which allows its fresh
        // value of -1, and the grid one is unsigned. The same text can therefore give different
        // numbers.
        QCOMPARE(result.maxUsers(), asInt);
        QCOMPARE(result.maxUsersGridView(), asUInt);

        // The response reads a flag and a signed number, so both expected values apply to one
        // stanza.
        const QStringList ackAndCode{QStringLiteral("ack"), QStringLiteral("error-code")};
        const auto response = parsed<DisconnectedBcastToDisplayResponseIq>(
            received("disconnected-bcast-to-display-response", ackAndCode));
        QCOMPARE(response.ack(), asBool);
        QCOMPARE(response.errorCode(), asInt);
    }

    void resultCapabilitiesWithOnlyTheRequiredAttributes()
    {
        // The seven required flags are sent as true along with pin-enabled, which is not required.
        // The optional flags are absent, which makes it possible to tell "read as true" from "not
        // given".
        const QString xml = receivedIq(QStringLiteral("result-capabilities"),
                                       allAttributes(kSevenRequired, QStringLiteral("true"))
                                           << qMakePair(QStringLiteral("pin-enabled"), QStringLiteral("true")));
        QVERIFY(ResultCapabilitiesIq::isResultCapabilitiesIq(parseXml(xml)));
        const ResultCapabilitiesIq iq = parsed<ResultCapabilitiesIq>(xml);
        QVERIFY(iq.isActiveDisplayAllow() && iq.isRealTimeStatsEnabled() && iq.isModeratorMode());
        QVERIFY(!iq.isLoginAsTeacherAllow() && !iq.isLobbyMode() && !iq.isPreviewScreenAllow());
        // An absent max-users is read as 0 and does not keep the -1 of a fresh object. So after
        // parsing, -1 does not mean that the attribute was missing.
        QCOMPARE(iq.maxUsers(), 0);
        QCOMPARE(iq.maxUsersGridView(), 0u);
        // What the object holds is written, whatever "pin-enabled" said.
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral(" lobby-mode=\"false\" pin-enabled=\"false\" max-users=\"0\"")));
    }

    void resultCapabilitiesPinAlwaysWrittenFalse()
    {
        ResultCapabilitiesIq iq;
        // Walks over pointers to the setters, which works as long as they share one signature. A
        // new flag has to be added to this list, and the count below raised with it.
        for (auto set : {&ResultCapabilitiesIq::setActiveDisplayAllow, &ResultCapabilitiesIq::setAudioAllow,
                         &ResultCapabilitiesIq::setCameraAllow, &ResultCapabilitiesIq::setFileShareAllow,
                         &ResultCapabilitiesIq::setRealTimeStatsEnabled, &ResultCapabilitiesIq::setWhiteboardAllow,
                         &ResultCapabilitiesIq::setLoginAsTeacherAllow, &ResultCapabilitiesIq::setModeratorMode,
                         &ResultCapabilitiesIq::setLobbyMode, &ResultCapabilitiesIq::setAvcoreAllow,
                         &ResultCapabilitiesIq::setBroadCastToDisplaysAllow,
                         &ResultCapabilitiesIq::setRemoteControlAllow,
                         &ResultCapabilitiesIq::setTeacherInModeratorAllow,
                         &ResultCapabilitiesIq::setTeacherInLobbyAllow, &ResultCapabilitiesIq::setGridMaximizeAllow,
                         &ResultCapabilitiesIq::setReconnectAllow, &ResultCapabilitiesIq::setPreviewScreenAllow})
            (iq.*set)(true);
        const QString xml = stanzaToXml(iq);
        // Seventeen setters were called, so seventeen attributes must read "true". The count would
        // also rise if pin-enabled began to follow one of them.
        QCOMPARE(xml.count(QStringLiteral("=\"true\"")), 17);
        QVERIFY(xml.contains(QStringLiteral(" pin-enabled=\"false\"")));
    }

    void getCapabilitiesWithoutBrandingIsNotRecognised()
    {
        GetCapabilitiesIq iq = filled<GetCapabilitiesIq>();
        // An empty text is left out when written, so clearing the branding removes the attribute,
        // and the recogniser then turns the stanza down. The rest of the object stays filled, so
        // branding is the sole cause.
        iq.setBranding(QString());
        QVERIFY(!GetCapabilitiesIq::isGetCapabilitiesIq(parseXml(stanzaToXml(iq))));
    }

    void presentationShareAudio()
    {
        // The constructor presets true; a received presentation says what it says.
        QCOMPARE(PresentationIq().shareAudio(), true);
        // Both required attributes are present but empty, and that is enough to be recognised.
        // With share-audio missing, the parsed value is false, so the preset true does not survive
        // parsing.
        const QString xml = receivedIq(QStringLiteral("presentation"),
                                       {{QStringLiteral("message"), QString()}, {QStringLiteral("presentationId"), QString()}});
        QVERIFY(PresentationIq::isPresentationIq(parseXml(xml)));
        const PresentationIq iq = parsed<PresentationIq>(xml);
        QCOMPARE(iq.shareAudio(), false);
        QCOMPARE(iq.message(), QString());
        QVERIFY(iq.users().isEmpty());
    }

    // The list reads from the first "user" on, taking every following sibling, and
    // appends to the entries already held.
    void presentationUsers_data()
    {
        // The first column is the XML placed inside the presentation, and the second is the whole
        // list afterwards, beginning with the entry that was there before parsing.
        QTest::addColumn<QString>("users");
        QTest::addColumn<QStringList>("expected"); // "uid/position/maximized" per entry
        const QString held = QStringLiteral("held/7/true");
        // An entry without a maximized attribute gives false, as for a and c. The XML order is
        // kept behind the held entry.
        QTest::newRow("three in order")
            << QStringLiteral("<users><user client-uid=\"a\" position=\"0\"/><user client-uid=\"b\" position=\"1\" "
                              "maximized=\"true\"/><user client-uid=\"c\" position=\"2\"/></users>")
            << QStringList{held, QStringLiteral("a/0/false"), QStringLiteral("b/1/true"), QStringLiteral("c/2/false")};
        // The note before the first user is skipped, but the extra element after it is read as an
        // entry. It has none of the attributes, which gives an empty uid, position 0 and false:
        // "/0/false".
        QTest::newRow("other elements around a user")
            << QStringLiteral("<users><note client-uid=\"n\"/><user client-uid=\"a\" position=\"3\"/><extra/></users>")
            << QStringList{held, QStringLiteral("a/3/false"), QStringLiteral("/0/false")};
        QTest::newRow("empty users") << QStringLiteral("<users/>") << QStringList{held};
        QTest::newRow("no users") << QString() << QStringList{held};
        // A position of -1 is not taken over as a negative number but comes out as 0.
        QTest::newRow("negative position") << QStringLiteral("<users><user client-uid=\"a\" position=\"-1\"/></users>")
                                           << QStringList{held, QStringLiteral("a/0/false")};
    }

    void presentationUsers()
    {
        QFETCH(QString, users);
        QFETCH(QStringList, expected);
        // The object begins with one entry of its own. If parsing replaced the list, that entry
        // would be gone from the result.
        PresentationIq start;
        start.addUser(presentationUser(QStringLiteral("held"), 7, true));
        const QString xml = receivedIq(QStringLiteral("presentation"),
                                       {{QStringLiteral("message"), QStringLiteral("m")},
                                        {QStringLiteral("presentationId"), QStringLiteral("p")}},
                                       users);
        QStringList entries;
        // Turns each entry into one line of text, so that a failed comparison shows uid, position
        // and flag together.
        for (const PresentationUserElement &user : parsed(xml, start).users())
            entries << QStringLiteral("%1/%2/%3").arg(user.clientUID()).arg(user.position()).arg(user.maximized() ? "true" : "false");
        QCOMPARE(entries, expected);
    }

    // Plain fields are overwritten by a second parse but the list is added to: two entries per
    // pass give four. Code that reuses an object has to empty the list first, for instance with
    // clearUsers().
    void presentationParsedTwiceDoublesItsList()
    {
        const QDomElement stanza = parseXml(stanzaToXml(filled<PresentationIq>()));
        PresentationIq iq;
        iq.parse(stanza);
        iq.parse(stanza);
        QCOMPARE(iq.users().size(), 4);
        QCOMPARE(iq.message(), QStringLiteral("start"));
    }

    // The stanza has an unexpected attribute, text and a child element. It is still recognised and
    // its head is still read, and none of the extras come back when it is written.
    void shareFileCancelIgnoresItsContent()
    {
        const QString xml = receivedIq(QStringLiteral("share-file-cancel"), {{QStringLiteral("filename"), QStringLiteral("f")}},
                                       QStringLiteral("text<x/>"));
        QVERIFY(ShareFileCancelIq::isShareFileCancelIq(parseXml(xml)));
        ShareFileCancelIq iq = parsed<ShareFileCancelIq>(xml);
        QCOMPARE(iq.fromUUID(), QStringLiteral("a"));
        iq.setTs(fixedTs());
        QVERIFY(stanzaToXml(iq).contains(QStringLiteral("<share-file-cancel/>")));
    }

    // Any action is passed on as it stands; only the meeting layer judges it.
    void receiverPreviewActionVerbatim()
    {
        for (const QString &action : {QStringLiteral(" approve "), QStringLiteral("APPROVE"), QString()}) {
            // The attribute is present even when its text is empty, so the recogniser accepts the
            // third case too. No trimming or change of case is expected in any of them.
            const QString xml = receivedIq(QStringLiteral("receiver-preview-screen"), {{QStringLiteral("action"), action}});
            QVERIFY(ReceiverPreviewScreenIq::isReceiverPreviewScreenIq(parseXml(xml)));
            QCOMPARE(parsed<ReceiverPreviewScreenIq>(xml).action(), action);
        }
    }

    // Parsing again overwrites every field, an absent attribute giving empty, false or 0.
    void broadcastParseOverwritesEveryField()
    {
        // Parsing over a filled object is what gives this test its force: with a new object,
        // fields that were skipped would look just like fields that were reset. The negotiation
        // stanza behaves differently, keeping its index and media id when they are absent.
        const ConnectBcastToDisplayIq connect =
            parsed(receivedIq(QStringLiteral("connect-bcast-to-display"), {}), filled<ConnectBcastToDisplayIq>());
        for (const QString &field : {connect.displayRoot(), connect.displaySrc(), connect.displayNode(),
                                     connect.branding(), connect.releaseFlavour()})
            QCOMPARE(field, QString());
        // The filled response had node-3, ack true and -5, and each must be replaced though the
        // stanza has no attributes at all.
        const ConnectBcastToDisplayResponseIq response = parsed(
            receivedIq(QStringLiteral("connect-bcast-to-display-response"), {}), filled<ConnectBcastToDisplayResponseIq>());
        QCOMPARE(response.displayNode(), QString());
        QCOMPARE(response.ack(), false);
        QCOMPARE(response.errorCode(), 0);
        // Only the node is sent, so the earlier reason, "display off", has to disappear and not
        // stay attached to the new node.
        const DisconnectedBcastToDisplayIq disconnected = parsed(
            receivedIq(QStringLiteral("disconnected-bcast-to-display"), {{QStringLiteral("display-node"), QStringLiteral("n")}}),
            filled<DisconnectedBcastToDisplayIq>());
        QCOMPARE(disconnected.displayNode(), QStringLiteral("n"));
        QCOMPARE(disconnected.reason(), QString());
        // A fresh response is fully defined.
        const ConnectBcastToDisplayResponseIq fresh;
        QCOMPARE(fresh.ack(), false);
        QCOMPARE(fresh.errorCode(), 0);
        QCOMPARE(fresh.type(), QXmppIq::Result);
    }

    // Unlike the rest of the family, the broadcast printers show no head values.
    void broadcastPrinter()
    {
        QString text;
        // The temporary QDebug writes into the string and is gone at the end of this statement,
        // before the comparison below. The expected text is exact, including the blank after the
        // last line end, and shows the type, id and addresses ahead of the broadcast fields.
        QDebug(&text) << filled<ConnectBcastToDisplayIq>();
        QCOMPARE(text, QStringLiteral("Connect as display: \ntype: \"get\"\nid: \"sig-1\"\n"
                                      "from: \"ann@velmora.example/desk\"\nto: \"receiver@velmora.example/room\"\n"
                                      "display-root: \"root-1\"\ndisplay-src: \"src-2\"\ndisplay-node: \"node-3\"\n"
                                      "branding: \"edu\"\nrelease-flavour: \"stable\"\n "));
    }
};

// Supplies main() with a core application and no GUI, so the tests run without a display. The
// class is defined in a source file, so the moc output included below is needed for its Q_OBJECT
// code.
QTEST_GUILESS_MAIN(TestSessionIqs)
#include "tst_sessioniqs.moc"
