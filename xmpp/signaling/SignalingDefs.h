/*
 * Names the words that signalling code puts into JSON messages and looks for in received ones, so
 * that both directions use one spelling. SignalingDefs keeps keys, subjects and values in one wide
 * scope, with inner scopes for shared media and display broadcasting. SignalingMessageFields has a
 * namespace per device command and configuration section, where short names such as kSubject recur
 * with different texts. Since a key, a subject and a value are all plain QStrings, the compiler
 * cannot notice a wrong choice; the qualified name alone selects the word.
 */
#pragma once

// The words of the meeting signalling: subjects, keys and fixed values of the JSON
// messages exchanged with receivers and the other participants, and the fields of the
// receiver-device commands. They are wire vocabulary shared with peers, so each value
// stays exactly as it is, odd spellings and mixed separators included.
//
// Every constant is a static QString: each including source file builds its own copies
// at static initialisation, in this order, before its own later static objects. Compare
// them by text, never by address.

#include <QString>

namespace corvane {
namespace SignalingDefs {

// The uid by which the receiver is addressed.
static const QString kReceiverUID = QStringLiteral("admin-receiver");

// Keys of message fields; kResult is the value of "type" in a response.
static const QString kUIDKey = QStringLiteral("uid");
// MediaList::Message declares a kIdKey too. A file that opens both namespaces with using
// directives cannot write the name unqualified: lookup finds two variables and the compiler
// rejects it as ambiguous, even though both hold "id".
static const QString kIdKey = QStringLiteral("id");
static const QString kSubjectKey = QStringLiteral("subject");
static const QString kTypeKey = QStringLiteral("type");
// Stands among the keys but is a value, as in {"type": "result"}. Each device command further down
// has its own kResult holding a reply subject, for example "rebootCommandResult", so the scope
// decides which word is meant.
static const QString kResult = QStringLiteral("result");
static const QString kCallIdKey = QStringLiteral("callId");
static const QString kUUIDKey = QStringLiteral("uuid");
static const QString kMediaStreamIdKey = QStringLiteral("mediaStreamId");
static const QString kTrackIdKey = QStringLiteral("trackId");
static const QString kMeetingIDKey = QStringLiteral("meetingId");
static const QString kChannelKey = QStringLiteral("channel");
static const QString kBodyKey = QStringLiteral("body");
static const QString kNodeKey = QStringLiteral("node");
static const QString kNodesKey = QStringLiteral("nodes");
static const QString kBrandingKey = QStringLiteral("branding");
static const QString kNameKey = QStringLiteral("name");
static const QString kLocalConnectionKey = QStringLiteral("localConnection");
static const QString kWebSocketKey = QStringLiteral("webSocket");
static const QString kReasonKey = QStringLiteral("reason");
static const QString kFromKey = QStringLiteral("from");
static const QString kSourceKey = QStringLiteral("source");
// _sendRouted takes the destination from this field and gives up before building the IQ when
// _isKnownDestination rejects it. A message that names its addressee only under "dest" or "target"
// gives that path nothing to route by.
static const QString kToKey = QStringLiteral("to");
static const QString kDestinationKey = QStringLiteral("dest");
static const QString kTargetKey = QStringLiteral("target");

static const QString kWidthKey = QStringLiteral("width");
static const QString kHeightKey = QStringLiteral("height");
static const QString kAudioLabelKey = QStringLiteral("audioLabel");
static const QString kCameraLabelKey = QStringLiteral("cameraLabel");
static const QString kScreenLabelKey = QStringLiteral("screenLabel");
static const QString kOnOffKey = QStringLiteral("onoff");
static const QString kMuteKey = QStringLiteral("mute");
static const QString kActivateKey = QStringLiteral("activate");
static const QString kInformKey = QStringLiteral("inform");
// The camel-case field word; kActiveDisplay without the suffix is "active-display". Several pairs
// differ like this, among them kActiveCameraKey and kActiveCamera, so dropping or adding "Key" in
// a name changes the text on the wire and still compiles.
static const QString kActiveDisplayKey = QStringLiteral("activeDisplay");
static const QString kMutedMicKey = QStringLiteral("mutedMic");
static const QString kTouchbackControlKey = QStringLiteral("touchback-control");
static const QString kMutedScreenKey = QStringLiteral("mutedScreen");
static const QString kTokenKey = QStringLiteral("token");
static const QString kTeacherCredentialsKey = QStringLiteral("teacher-credentials");
static const QString kTeacherKey = QStringLiteral("teacher");
// Same text as kPositionKey. A JSON object holds one value per key, so the two cannot carry
// separate values in the same object: the second insert would replace the first.
static const QString kPositionInPresentation = QStringLiteral("position");
static const QString kConnectionStatusKey = QStringLiteral("connection-status");
// Name and text differ: the wire word is "presentation". kPresentationKey is initialised from this
// constant and has to stay below it, and an edit here also changes that constant in its use as a
// subject.
static const QString kSplitViewKey = QStringLiteral("presentation");
static const QString kViewingActiveDisplayKey = QStringLiteral("viewingActiveDisplay");

// XMPP connection parameters.
static const QString kXmppServerKey = QStringLiteral("xmppServer");
static const QString kXmppPortKey = QStringLiteral("xmppPort");
static const QString kXmppNodeKey = QStringLiteral("xmppNode");
static const QString kXmppDomainKey = QStringLiteral("xmppDomain");
static const QString kXmppResourceKey = QStringLiteral("xmppResource");
static const QString kXmppPasswordKey = QStringLiteral("xmppPassword");
static const QString kXmppReconnectKey = QStringLiteral("xmppReconnect");

// XMPPReceiverMessenger::initialize reads this field and kApiVersionKey when it requests a
// meeting, and passes the API version first and this one second. Both come from the same text
// helper, so the compiler would accept them swapped.
static const QString kVelmoraVersionKey = QStringLiteral("velmoraVersion");
static const QString kApiVersionKey = QStringLiteral("apiVersion");
static const QString kDeviceTypeKey = QStringLiteral("deviceType");
static const QString kDeviceOSKey = QStringLiteral("deviceOS");
static const QString kReceiverKey = QStringLiteral("receiver");
static const QString kViewKey = QStringLiteral("view");
static const QString kRotateKey = QStringLiteral("rotate");
// "localSubscription", whereas kLocalSubscription is "local-subscription". A text comparison of
// one with the other fails.
static const QString kLocalSubscriptionKey = QStringLiteral("localSubscription");
static const QString kLabelKey = QStringLiteral("label");
static const QString kSDPKey = QStringLiteral("sdp");
static const QString kStateKey = QStringLiteral("state");
static const QString kFilenameKey = QStringLiteral("filename");
static const QString kAngleKey = QStringLiteral("angle");
static const QString kStreamKey = QStringLiteral("stream");
static const QString kSenderKey = QStringLiteral("sender");
static const QString kFlavourKey = QStringLiteral("flavour");

// File transfer.
static const QString kSendFileKey = QStringLiteral("sendFile");
// The five camel-case transfer words each have a hyphenated counterpart among the subjects: this
// one is "acceptFile", kAcceptFile is "accept-file". They are not interchangeable, because a peer
// comparing text sees two unrelated words.
static const QString kAcceptFileKey = QStringLiteral("acceptFile");
static const QString kRejectFileKey = QStringLiteral("rejectFile");
static const QString kCancelSendFileKey = QStringLiteral("cancelSendFile");
static const QString kCancelReceiveFileKey = QStringLiteral("cancelReceiveFile");
static const QString kFileIdKey = QStringLiteral("fileId");

static const QString kSuccessKey = QStringLiteral("success");
static const QString kMessageKey = QStringLiteral("message");
static const QString kPresentationIdKey = QStringLiteral("presentationId");
// Also a subject; the same word as kSplitViewKey.
static const QString kPresentationKey = kSplitViewKey;
static const QString kQualityKey = QStringLiteral("quality");
static const QString kShareAudioKey = QStringLiteral("share-audio");
static const QString kVideoQuality = QStringLiteral("video-quality");
static const QString kPositionKey = QStringLiteral("position");
static const QString kClientUIDKey = QStringLiteral("client-uid");
static const QString kMaximizedKey = QStringLiteral("maximized");
static const QString kUsersKey = QStringLiteral("users");
static const QString kUserKey = QStringLiteral("user");
static const QString kActionKey = QStringLiteral("action");

// Addresses every participant.
static const QString kAll = QStringLiteral("all");

// Subjects and value words.
static const QString kConnect = QStringLiteral("connect");
// Equal in text to BroadcastToDisplays::kDisconnectKey, just as kConnect equals kConnectKey there.
// The word alone therefore does not tell which of the two exchanges a message belongs to.
static const QString kDisconnect = QStringLiteral("disconnect");
static const QString kNegotiating = QStringLiteral("negotiating");
static const QString kCandidate = QStringLiteral("candidate");
static const QString kOffer = QStringLiteral("offer");
static const QString kAnswer = QStringLiteral("answer");
static const QString kCallUp = QStringLiteral("call-up");
static const QString kAcceptCall = QStringLiteral("accept-call");
static const QString kHangUp = QStringLiteral("hang-up");
static const QString kTrackUuid = QStringLiteral("track-uuid");
static const QString kSetTeacher = QStringLiteral("set-teacher");
static const QString kTeacherInfo = QStringLiteral("teacher-info");
static const QString kClientInfo = QStringLiteral("client-info");
static const QString kSetConnectionStatus = QStringLiteral("set-connection-status");

// Match these subjects whole, not by prefix: a test for strings starting with "active-display"
// also accepts "active-display-response", "active-display-update" and "active-display-change". The
// reply to a request is marked by the ending "-response", as in "begin-remote-control" and
// "begin-remote-control-response"; the update, change and finished subjects have no such partner
// here.
static const QString kActiveDisplay = QStringLiteral("active-display");
static const QString kActiveDisplayResponse = QStringLiteral("active-display-response");
static const QString kBeginRemoteControl = QStringLiteral("begin-remote-control");
static const QString kBeginRemoteControlResponse = QStringLiteral("begin-remote-control-response");
static const QString kEndRemoteControl = QStringLiteral("end-remote-control");
static const QString kEndRemoteControlResponse = QStringLiteral("end-remote-control-response");
static const QString kRemoteControlFinished = QStringLiteral("remote-control-finished");
static const QString kActiveDisplayUpdate = QStringLiteral("active-display-update");
static const QString kViewActiveDisplay = QStringLiteral("view-active-display");
static const QString kActiveDisplayChange = QStringLiteral("active-display-change");

static const QString kConnectedToVelmora = QStringLiteral("connected_to_velmora");
// The text speaks of a drawing, not of a whiteboard. To follow this message through a trace or a
// peer's code, search for "drawing_cleared".
static const QString kWhiteboardCleared = QStringLiteral("drawing_cleared");
static const QString kMuteScreen = QStringLiteral("mute-screen");
static const QString kMuteMic = QStringLiteral("mute-mic");
static const QString kActiveCamera = QStringLiteral("active-camera");
static const QString kPresenterCameraStatus = QStringLiteral("status-camera-ad");
// The capital F counts, since QString's == is case-sensitive: "share_file" does not match. The
// same holds for "request_File" and "file_Refused", while kFileDownloaded is lower case
// throughout.
static const QString kShareFile = QStringLiteral("share_File");
static const QString kRequestFile = QStringLiteral("request_File");
static const QString kFileRefused = QStringLiteral("file_Refused");
static const QString kFileDownloaded = QStringLiteral("file_downloaded");
static const QString kMediaStreamLabel = QStringLiteral("mediastream-label");
static const QString kScreenSize = QStringLiteral("screen-size");
static const QString kEnableFileSharing = QStringLiteral("enable-file-sharing");
static const QString kDisableFileSharing = QStringLiteral("disable-file-sharing");
static const QString kAirplayRotate = QStringLiteral("airplay-rotate");
static const QString kConnectionRefused = QStringLiteral("connection-refused");
// Not the same word as kCancelSendFile. This one, "share-file-cancel", puts the verb last, while
// "cancel-send-file" and "cancel-receive-file" put it first, so a handler for one does not catch
// the others.
static const QString kShareFileCancel = QStringLiteral("share-file-cancel");

static const QString kSendFile = QStringLiteral("send-file");
static const QString kAcceptFile = QStringLiteral("accept-file");
static const QString kRejectFile = QStringLiteral("reject-file");
static const QString kCancelSendFile = QStringLiteral("cancel-send-file");
static const QString kCancelReceiveFile = QStringLiteral("cancel-receive-file");
static const QString kPresentationMode = QStringLiteral("presentation-mode");

static const QString kInvite = QStringLiteral("invite");
// The bare word, next to the longer "accept-call" and "accept-file". As with the display subjects,
// only a comparison of the full text keeps the three apart; the same goes for "reject" and
// "reject-file".
static const QString kAccept = QStringLiteral("accept");
static const QString kReject = QStringLiteral("reject");
static const QString kKick = QStringLiteral("kick");
static const QString kLeave = QStringLiteral("leave");
static const QString kMaximize = QStringLiteral("maximize");
static const QString kMinimize = QStringLiteral("minimize");
static const QString kUserList = QStringLiteral("user-list");
static const QString kQualityHigh = QStringLiteral("high");
static const QString kQualityMedium = QStringLiteral("medium");
static const QString kQualityLow = QStringLiteral("low");

// Here the reply is marked at the front: "result-presentation", and "get-capabilities" is matched
// by "result-capabilities". The remote-control subjects use a trailing "-response" and the device
// commands a trailing "Result", so no single rule turns a request subject into its reply; take the
// constant.
static const QString kResultPresentation = QStringLiteral("result-presentation");
static const QString kReceiverPreviewScreen = QStringLiteral("receiver-preview-screen");
static const QString kModeratorPreviewScreen = QStringLiteral("moderator-preview-screen");
static const QString kGetCapabilities = QStringLiteral("get-capabilities");
static const QString kResultCapabilities = QStringLiteral("result-capabilities");
// The constant is in the past tense but the text is not: "client-disconnect", and likewise
// "receiver-disconnect". Only the display broadcasting words have both forms, "disconnect" and
// "disconnected", with separate meanings on the wire.
static const QString kClientDisconnected = QStringLiteral("client-disconnect");
static const QString kReceiverDisconnected = QStringLiteral("receiver-disconnect");
static const QString kLocalSubscription = QStringLiteral("local-subscription");
static const QString kWrongCredentials = QStringLiteral("wrong_credentials");
static const QString kWrongMeetingId = QStringLiteral("wrong_meeting_id");
static const QString kWrongFlavour = QStringLiteral("wrong_flavour");
static const QString kOk = QStringLiteral("ok");

// The meeting's capabilities and limitations, as "connected_to_velmora" and
// "result-capabilities" carry them.
static const QString kActiveCameraKey = QStringLiteral("activeCamera");
static const QString kActiveDisplayAllow = QStringLiteral("activeDisplayAllow");
static const QString kAudioAllow = QStringLiteral("audioAllow");
static const QString kCameraAllow = QStringLiteral("cameraAllow");
// The text is "fileShareAllow", without the "ing" of the constant's name. Deriving a capability
// key from the name would give "fileSharingAllow", which matches no constant here.
static const QString kFileSharingAllow = QStringLiteral("fileShareAllow");
// Differs from the next key by the word "Media": "realTimeMediaStatsEnabled" against
// "realTimeStatsEnabled". They are two separate flags, and of the two constants only the second
// has "Enabled" in its name.
static const QString kRealTimeMediaStats = QStringLiteral("realTimeMediaStatsEnabled");
static const QString kRealTimeStatsEnabled = QStringLiteral("realTimeStatsEnabled");
static const QString kWhiteBoardAllow = QStringLiteral("whiteBoardAllow");
static const QString kLoginAsTeacherAllow = QStringLiteral("loginAsTeacherAllow");
static const QString kModeratorMode = QStringLiteral("moderatorMode");
static const QString kMaxUsers = QStringLiteral("maxUsers");
static const QString kAvcoreAllow = QStringLiteral("avcoreAllow");
static const QString kRemoteControlAllow = QStringLiteral("remoteControlAllow");
// Capital C inside the word, as "whiteBoardAllow" has a capital B. JSON keys are matched by exact
// case, so "broadcastToDisplaysAllow" is a different field.
static const QString kBroadCastToDisplaysAllow = QStringLiteral("broadCastToDisplaysAllow");
static const QString kTeacherInModeratorAllow = QStringLiteral("teacherInModeratorAllow");
static const QString kTeacherInLobbyAllow = QStringLiteral("teacherInLobbyAllow");
// Hyphenated among camel-case neighbours, like "grid-maximize-allow" and "preview-screen-allow". A
// wrong separator is hard to notice: QJsonObject returns an undefined value for an absent key, and
// its toBool() gives false by default, so reading "reconnectAllow" looks exactly like a capability
// that is switched off.
static const QString kReconnectAllow = QStringLiteral("reconnect-allow");
static const QString kMaxUsersGridView = QStringLiteral("maxUsersGridView");
static const QString kGridMaximizeAllow = QStringLiteral("grid-maximize-allow");
static const QString kPreviewScreenAllow = QStringLiteral("preview-screen-allow");

static const QString kPreviewScreenActionApprove = QStringLiteral("approve");
static const QString kAddTrack = QStringLiteral("add-track");
static const QString kDeny = QStringLiteral("deny");
static const QString kClientJid = QStringLiteral("client-jid");

// Lobby.
static const QString kJoinLobby = QStringLiteral("join-lobby");
static const QString kLobbySize = QStringLiteral("lobbySize");
static const QString kLobbyMode = QStringLiteral("lobbyMode");
static const QString kLobbyJoined = QStringLiteral("lobby-joined");
static const QString kLobbyExited = QStringLiteral("lobby-exited");
// The text is only "method", with no mention of the lobby, unlike "lobbySize" and "lobbyMode"
// above. What it refers to depends on the message that contains it.
static const QString kLobbyMethod = QStringLiteral("method");
// Three subjects share these words: "drop-from-lobby", "dropped-from-lobby" and
// "drop-from-lobby-request". The first is a prefix of the third, so a starts-with test would take
// the request for the plain subject.
static const QString kDropFromLobby = QStringLiteral("drop-from-lobby");
static const QString kDroppedFromLobby = QStringLiteral("dropped-from-lobby");
static const QString kLobbyUserAdd = QStringLiteral("lobby-user-add");
static const QString kLobbyUserRemove = QStringLiteral("lobby-user-remove");
static const QString kDropFromLobbyRequest = QStringLiteral("drop-from-lobby-request");
// Distinct from kLobbySize: this key is "size", that one is "lobbySize". Reading one where the
// peer wrote the other finds no value.
static const QString kSize = QStringLiteral("size");
static const QString kMembers = QStringLiteral("members");
static const QString kRequestLobbyMeta = QStringLiteral("request-lobby-meta");
static const QString kLobbyMeta = QStringLiteral("lobby-meta");
// Neither "meetingId" (kMeetingIDKey) nor "uuid" (kUUIDKey). A meeting has both an id and a uuid,
// as the client's meeting-created signal shows by passing them separately, so keep the keys apart
// when filling a message.
static const QString kMeetingUuid = QStringLiteral("meeting-unique-id");

// Other words.
static const QString kMessage = QStringLiteral("message");
static const QString kRoot = QStringLiteral("root");
static const QString kSrc = QStringLiteral("src");
static const QString kAck = QStringLiteral("ack");
static const QString kReleaseFlavour = QStringLiteral("releaseFlavour");
static const QString kErrorCode = QStringLiteral("errorCode");
// Repeats the text of kReasonKey as a separate object, not as a copy of it in the way
// kPresentationKey copies kSplitViewKey. A change to one is not carried over to the other;
// kMessage and kMessageKey are in the same position.
static const QString kReason = QStringLiteral("reason");

namespace MediaList {

// Subjects of the shared-media signalling.
namespace Subject {
static const QString kMediaList = QStringLiteral("mediaList");
static const QString kAddMedia = QStringLiteral("addMedia");
static const QString kStepBackMedia = QStringLiteral("stepBackMedia");
static const QString kCancelDownload = QStringLiteral("cancelDownload");
static const QString kCancelMedia = QStringLiteral("cancelMedia");
static const QString kDownloadMedia = QStringLiteral("downloadMedia");
static const QString kStepForwardMedia = QStringLiteral("stepForwardMedia");
static const QString kMediaAdded = QStringLiteral("mediaAdded");
static const QString kMediaError = QStringLiteral("mediaError");
static const QString kMuteMedia = QStringLiteral("muteMedia");
static const QString kPauseMedia = QStringLiteral("pauseMedia");
static const QString kPlayMedia = QStringLiteral("playMedia");
static const QString kRemoveMedia = QStringLiteral("removeMedia");
static const QString kStopMedia = QStringLiteral("stopMedia");
} // namespace Subject

// Keys of the shared-media messages.
namespace Message {
static const QString kMediaKey = QStringLiteral("media");
static const QString kIdKey = QStringLiteral("id");
static const QString kStatusKey = QStringLiteral("status");
static const QString kOwnerKey = QStringLiteral("owner");
static const QString kOwnerIdKey = QStringLiteral("ownerId");
static const QString kSequenceKey = QStringLiteral("sequence");
static const QString kUrlKey = QStringLiteral("url");
static const QString kFileSizeKey = QStringLiteral("fileSize");
// "muted" belongs to the shared-media messages; the general kMuteKey is "mute" and the subject
// kMuteMedia is "muteMedia". The three words are close, but none stands in for another.
static const QString kMutedKey = QStringLiteral("muted");
static const QString kMediaIdKey = QStringLiteral("mediaId");
static const QString kErrorCodeKey = QStringLiteral("errorCode");
// The same word is also Subject::kMediaList, so "mediaList" can appear in a message both as the
// subject's value and as a field key. Opening Subject and Message together with using directives
// makes the unqualified name ambiguous.
static const QString kMediaList = QStringLiteral("mediaList");
} // namespace Message

} // namespace MediaList

namespace BroadcastToDisplays {
// The set is regular: "connect", "disconnect" and "disconnected", each in four forms, which makes
// twelve words. For the first they are "connect", "connectResponse", "connectReceived" and
// "connectResponseReceived". There is no "connected" to go with "disconnected".
static const QString kConnectKey = QStringLiteral("connect");
static const QString kConnectResponseKey = QStringLiteral("connectResponse");
static const QString kDisconnectKey = QStringLiteral("disconnect");
static const QString kDisconnectResponseKey = QStringLiteral("disconnectResponse");
static const QString kDisconnectedKey = QStringLiteral("disconnected");
static const QString kDisconnectedResponseKey = QStringLiteral("disconnectedResponse");
static const QString kConnectReceivedKey = QStringLiteral("connectReceived");
// The next three put "Response" before "Received" in their values.
static const QString kConnectReceivedResponseKey = QStringLiteral("connectResponseReceived");
static const QString kDisconnectReceivedKey = QStringLiteral("disconnectReceived");
static const QString kDisconnectReceivedResponseKey = QStringLiteral("disconnectResponseReceived");
static const QString kDisconnectedReceivedKey = QStringLiteral("disconnectedReceived");
static const QString kDisconnectedReceivedResponseKey = QStringLiteral("disconnectedResponseReceived");
} // namespace BroadcastToDisplays

} // namespace SignalingDefs

// Receiver-device commands as JSON messages. Per command: kSubject, the subjects of its
// success and failure replies (kResult, kError) and the keys of its fields. Below
// Configuration, each namespace is one section of the device configuration object,
// kSubject being its key in the parent.
namespace SignalingMessageFields {
namespace Lumisk {

namespace AddDeviceRequest {
// Both reply subjects are the request's text with "Result" or "Error" added, and the other
// commands below follow the same pattern. Each text is written out in full, so a changed subject
// needs all three constants edited together.
static const QString kSubject = QStringLiteral("addDeviceRequest");
static const QString kResult = QStringLiteral("addDeviceRequestResult");
static const QString kError = QStringLiteral("addDeviceRequestError");
static const QString kCode = QStringLiteral("code");
static const QString kTimeout = QStringLiteral("timeout");
namespace Result {
// Result, the namespace, holds the fields inside the success reply, while kResult beside it is
// that reply's subject: a message with the subject "addDeviceRequestResult" carries "name" and
// "platform".
static const QString kName = QStringLiteral("name");
static const QString kPlatform = QStringLiteral("platform");
} // namespace Result
} // namespace AddDeviceRequest

namespace AddDeviceConfirmation {
// A command of its own, not the reply to addDeviceRequest: that reply is "addDeviceRequestResult",
// and this command has its own result and error subjects.
static const QString kSubject = QStringLiteral("addDeviceConfirmation");
static const QString kResult = QStringLiteral("addDeviceConfirmationResult");
static const QString kError = QStringLiteral("addDeviceConfirmationError");
static const QString kAccountName = QStringLiteral("accountName");
static const QString kUserName = QStringLiteral("userName");
} // namespace AddDeviceConfirmation

namespace RebootCommand {
static const QString kSubject = QStringLiteral("rebootCommand");
static const QString kResult = QStringLiteral("rebootCommandResult");
static const QString kError = QStringLiteral("rebootCommandError");
// The constant has the usual spelling but the wire text is "inmediate", here and in UpdateCommand.
// A peer that looks for this key would not find a field written as "immediate".
static const QString kImmediate = QStringLiteral("inmediate");
static const QString kWhen = QStringLiteral("when");
} // namespace RebootCommand

// The only command whose subjects begin with a capital letter.
namespace UpdateCommand {
// The capital U is part of the match: compared as QStrings, "updateCommand" and "UpdateCommand"
// are unequal, so deriving this subject from the pattern of "rebootCommand" fails.
static const QString kSubject = QStringLiteral("UpdateCommand");
static const QString kResult = QStringLiteral("UpdateCommandResult");
static const QString kError = QStringLiteral("UpdateCommandError");
static const QString kImmediate = QStringLiteral("inmediate");
static const QString kWhen = QStringLiteral("when");
} // namespace UpdateCommand

namespace GetDeviceInfo {
static const QString kSubject = QStringLiteral("getDeviceInfo");
static const QString kResult = QStringLiteral("getDeviceInfoResult");
static const QString kError = QStringLiteral("getDeviceInfoError");
namespace Result {
// The field of the reply that holds the configuration; its text is "configuration", while
// Configuration::kConfig further down is the shorter "config".
static const QString kConfiguration = QStringLiteral("configuration");
} // namespace Result
} // namespace GetDeviceInfo

namespace SetDeviceInfo {
static const QString kSubject = QStringLiteral("setDeviceInfo");
static const QString kResult = QStringLiteral("setDeviceInfoResult");
static const QString kError = QStringLiteral("setDeviceInfoError");
namespace Error {
// Inside this namespace kError means the field "error" and hides the outer kError, the subject
// "setDeviceInfoError". From elsewhere, SetDeviceInfo::kError and SetDeviceInfo::Error::kError are
// one qualifier apart.
static const QString kError = QStringLiteral("error");
} // namespace Error
} // namespace SetDeviceInfo

namespace Configuration {
static const QString kConfig = QStringLiteral("config");
static const QString kReason = QStringLiteral("reason");
static const QString kBackground = QStringLiteral("background");
static const QString kCloudConnections = QStringLiteral("cloudConnections");
static const QString kFileSharing = QStringLiteral("fileSharing");
static const QString kAirPlay = QStringLiteral("airPlay");
static const QString kLockSettings = QStringLiteral("lockSettings");
static const QString kLockSettingsCode = QStringLiteral("lockSettingsCode");
static const QString kShareInternet = QStringLiteral("shareInternet");
static const QString kDeviceName = QStringLiteral("deviceName");
static const QString kErrors = QStringLiteral("errors");

namespace MediaDevices {
static const QString kSubject = QStringLiteral("mediaDevices");
namespace Audio {
static const QString kSubject = QStringLiteral("audio");
static const QString kName = QStringLiteral("name");
static const QString kId = QStringLiteral("id");
static const QString kInput = QStringLiteral("input");
// Audio has both directions; the Video section below has "input" only. The remaining keys have the
// same texts in both sections.
static const QString kOutput = QStringLiteral("output");
static const QString kType = QStringLiteral("type");
static const QString kSelected = QStringLiteral("selected");
} // namespace Audio
namespace Video {
static const QString kSubject = QStringLiteral("video");
static const QString kName = QStringLiteral("name");
static const QString kInput = QStringLiteral("input");
static const QString kType = QStringLiteral("type");
static const QString kId = QStringLiteral("id");
static const QString kSelected = QStringLiteral("selected");
} // namespace Video
} // namespace MediaDevices

namespace Network {
// Sections nest as the namespaces do: the first DNS server of the wired interface is found under
// "network", then "wired", then "dns1". With QJsonValue::toObject() an absent section reads as an
// empty object, so a wrong key on the way shows up only as missing values at the end.
static const QString kSubject = QStringLiteral("network");
namespace Wired {
static const QString kSubject = QStringLiteral("wired");
static const QString kDynamic = QStringLiteral("dynamic");
static const QString kAddress = QStringLiteral("address");
static const QString kGateway = QStringLiteral("gateway");
static const QString kNetmask = QStringLiteral("netmask");
static const QString kDns1 = QStringLiteral("dns1");
static const QString kDns2 = QStringLiteral("dns2");
} // namespace Wired
namespace Wifi {
// Not a superset of Wired: there is no "dynamic", "gateway" or DNS key here, and "accessPoint",
// "mac", "band", "channel" and "password" exist only on this side. Only "address" and "netmask"
// are common to both.
static const QString kSubject = QStringLiteral("wifi");
static const QString kAccessPoint = QStringLiteral("accessPoint");
static const QString kAddress = QStringLiteral("address");
static const QString kMacAddress = QStringLiteral("mac");
static const QString kBand = QStringLiteral("band");
static const QString kNetmask = QStringLiteral("netmask");
static const QString kChannel = QStringLiteral("channel");
static const QString kPassword = QStringLiteral("password");
} // namespace Wifi
} // namespace Network

namespace Proxy {
static const QString kSubject = QStringLiteral("proxy");
// The key "type" of the proxy section, whose values are in Types. Lumisk::kType at the end has the
// same short name but is a value, "lumisk"; inside Proxy the unqualified name means this key.
static const QString kType = QStringLiteral("type");
static const QString kHost = QStringLiteral("host");
static const QString kPort = QStringLiteral("port");
static const QString kUser = QStringLiteral("user");
static const QString kPassword = QStringLiteral("password");
static const QString kPacUrl = QStringLiteral("pacUrl");
// Values of the proxy section's "type"; an unknown type is sent as no proxy.
namespace Types {
static const QString kNoProxy = QStringLiteral("NO_PROXY");
static const QString kHttp = QStringLiteral("HTTP");
static const QString kSocks5 = QStringLiteral("SOCKS5");
static const QString kSystem = QStringLiteral("SYSTEM");
static const QString kPac = QStringLiteral("PAC");
// Same text as kNoProxy, so the mapping does not reverse: a reader of "NO_PROXY" cannot tell
// whether the type was unknown or really none. In a chain of comparisons, whichever of the two is
// tested first takes both cases.
static const QString kUnknown = QStringLiteral("NO_PROXY");
} // namespace Types
} // namespace Proxy

} // namespace Configuration

// "type" of every JSON message made from a received device command.
static const QString kType = QStringLiteral("lumisk");

} // namespace Lumisk
} // namespace SignalingMessageFields
} // namespace corvane
