/*
 * Routes incoming signalling stanzas to typed Qt signals by a table lookup instead of running the
 * tests of all the IQ classes in turn. handleStanza() first makes sure that the stanza belongs to
 * the family, then turns the names of the head's children into row numbers and tries those rows in
 * ascending order. A row's take() runs the class's own test, parses the stanza into a fresh object
 * and emits it; the first success ends the search. The table is built once, on first use, and is
 * constant afterwards, so the manager keeps no state of its own between stanzas.
 */
#include "xmpp/iq/signaling/XMPPVelmoraSignalingManager.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"
#include "xmpp/iq/signaling/SignalingMetaTypes.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace xmpp::iq {

namespace {

using Manager = XMPPVelmoraSignalingManager;

// Recovers the IQ class from the type of a signal. The general form has no body, so a signal with
// another signature, such as one with two parameters or a by-value argument, fails to compile.
template<typename Signal>
struct Member;
template<typename Iq>
struct Member<void (Manager::*)(const Iq &)>
{
    using Type = Iq;
};

// One member's step: when its test holds, the stanza is parsed into a member and emitted.
template<auto Test, auto Signal>
bool take(Manager *manager, const QDomElement &stanza)
{
    using Iq = typename Member<decltype(Signal)>::Type;
    // Test and Signal are separate template arguments, and nothing makes the compiler check that
    // they speak of the same class: a row pairing one class's test with another's signal could
    // build and would parse the stanza into the signal's class.
    if (!Test(stanza))
        return false;
    // Parsing replaces the stanza attributes, the head (its time included) and every field
    // it reads, so the member starts as a copy of one made once: no clock read and no
    // fresh stanza id for each received IQ.
    static const Iq blank;
    // The copy keeps stanzas apart: a field that parsing leaves alone holds its default, not a
    // value from an earlier IQ. A WebrtcNegotiationIq without the sdp-m-line-index attribute, for
    // example, comes out with -1.
    Iq iq(blank);
    iq.parse(stanza);
    // Directly connected slots run inside this call, so they finish before handleStanza() returns.
    Q_EMIT (manager->*Signal)(iq);
    // This holds even when nothing is connected to the signal: a stanza counts as taken once its
    // test has held.
    return true;
}

struct Row
{
    const char *element;
    // The instantiations of take() share this signature whatever their IQ class, which lets rows
    // for unlike classes sit in one vector.
    bool (*take)(Manager *, const QDomElement &);
};

// The element name comes from the signal's class and not from the test, so the test has to look
// for that same name; otherwise the lookup would pick the row and the test would then refuse it.
template<auto Test, auto Signal>
Row row()
{
    return {Member<decltype(Signal)>::Type::ELEMENT_NAME, &take<Test, Signal>};
}

struct Dispatch
{
    // Alphabetical by class name, case ignored; the two preview-screen IQs come last.
    // A head that carries several members is taken as its earliest row.
    QVector<Row> rows;
    // Maps an element name to its index in rows, so it is valid only for the order in which rows
    // was filled.
    QHash<QString, int> rowOfElement;
    QString head = QString::fromLatin1(VelmoraSignalingIq::ELEMENT_NAME);
};

const Dispatch &dispatch()
{
    // A lambda fills the table so that the index can be derived from the finished rows and the
    // result still be const. The language runs it once, on the first call, even if two threads
    // arrive together.
    static const Dispatch table = [] {
        Dispatch built;
        built.rows = {
            row<&AcceptCallIq::isAcceptCallIq, &Manager::acceptCallIqReceived>(),
            row<&AcceptFileIq::isAcceptFileIq, &Manager::acceptFileIqReceived>(),
            row<&ActiveDisplayCameraStatusIq::isActiveDisplayCameraStatusIq,
                &Manager::activeDisplayCameraStatusIqReceived>(),
            row<&AirplayRotateIq::isAirplayRotateIq, &Manager::airplayRotateIqReceived>(),
            row<&BecomeActiveDisplayIq::isBecomeActiveDisplayIq, &Manager::becomeActiveDisplayIqReceived>(),
            row<&BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq,
                &Manager::becomeActiveDisplayResponseIqReceived>(),
            row<&BeginRemoteControlIq::isBeginRemoteControlIq, &Manager::beginRemoteControlIqReceived>(),
            row<&BeginRemoteControlResponseIq::isBeginRemoteControlResponseIq,
                &Manager::beginRemoteControlResponseIqReceived>(),
            row<&CallUpIq::isCallUpIq, &Manager::callUpIqReceived>(),
            row<&CameraActivatedIq::isCameraActivatedIq, &Manager::cameraActivatedIqReceived>(),
            row<&CancelReceiveFileIq::isCancelReceiveFileIq, &Manager::cancelReceiveFileIqReceived>(),
            row<&CancelSendFileIq::isCancelSendFileIq, &Manager::cancelSendFileIqReceived>(),
            row<&ClearDrawingsIq::isClearDrawingsIq, &Manager::clearDrawingsIqReceived>(),
            row<&ClientInfoIq::isClientInfoIq, &Manager::clientInfoIqReceived>(),
            row<&ConnectBcastToDisplayIq::isConnectBcastToDisplayIq, &Manager::connectBcastToDisplayIqReceived>(),
            row<&ConnectBcastToDisplayResponseIq::isConnectBcastToDisplayResponseIq,
                &Manager::connectBcastToDisplayResponseIqReceived>(),
            row<&ConnectedToMeetingIq::isConnectedToMeetingIq, &Manager::connectedToMeetingIqReceived>(),
            row<&ConnectionRefusedIq::isConnectionRefusedIq, &Manager::connectionRefusedIqReceived>(),
            row<&ConnectToMeetingIq::isConnectToMeetingIq, &Manager::connectToMeetingIqReceived>(),
            row<&ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq,
                &Manager::connectToVelmoraNotificationIqReceived>(),
            row<&DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq,
                &Manager::disconnectBcastToDisplayIqReceived>(),
            row<&DisconnectBcastToDisplayResponseIq::isDisconnectBcastToDisplayResponseIq,
                &Manager::disconnectBcastToDisplayResponseIqReceived>(),
            row<&DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq,
                &Manager::disconnectedBcastToDisplayIqReceived>(),
            row<&DisconnectedBcastToDisplayResponseIq::isDisconnectedBcastToDisplayResponseIq,
                &Manager::disconnectedBcastToDisplayResponseIqReceived>(),
            row<&DisconnectFromMeetingIq::isDisconnectFromMeetingIq, &Manager::disconnectFromMeetingIqReceived>(),
            row<&DropFromLobbyRequestIq::isDropFromLobbyRequestIq, &Manager::dropFromLobbyRequestIqReceived>(),
            row<&EnableFileSharingIq::isEnableFileSharingIq, &Manager::enableFileSharingIqReceived>(),
            row<&EndRemoteControlIq::isEndRemoteControlIq, &Manager::endRemoteControlIqReceived>(),
            row<&EndRemoteControlResponseIq::isEndRemoteControlResponseIq,
                &Manager::endRemoteControlResponseIqReceived>(),
            row<&GetCapabilitiesIq::isGetCapabilitiesIq, &Manager::getCapabilitiesIqReceived>(),
            row<&HangUpIq::isHangUpIq, &Manager::hangUpIqReceived>(),
            row<&LobbyUserAddIq::isLobbyUserAddIq, &Manager::lobbyUserAddIqReceived>(),
            row<&LobbyUserRemoveIq::isLobbyUserRemoveIq, &Manager::lobbyUserRemoveIqReceived>(),
            row<&MediaStreamLabelIq::isMediaStreamLabelIq, &Manager::mediaStreamLabelIqReceived>(),
            row<&MuteMicIq::isMuteMicIq, &Manager::muteMicIqReceived>(),
            row<&MuteScreenIq::isMuteScreenIq, &Manager::muteScreenIqReceived>(),
            row<&PresentationIq::isPresentationIq, &Manager::presentationIqReceived>(),
            row<&PresentationModeIq::isPresentationModeIq, &Manager::presentationModeIqReceived>(),
            row<&RejectFileIq::isRejectFileIq, &Manager::rejectFileIqReceived>(),
            row<&RemoteControlFinishedIq::isRemoteControlFinishedIq, &Manager::remoteControlFinishedIqReceived>(),
            row<&ResultCapabilitiesIq::isResultCapabilitiesIq, &Manager::resultCapabilitiesIqReceived>(),
            row<&SendFileIq::isSendFileIq, &Manager::sendFileIqReceived>(),
            row<&SetConnectionStatusIq::isSetConnectionStatusIq, &Manager::setConnectionStatusIqReceived>(),
            row<&SetScreenSizeIq::isSetScreenSizeIq, &Manager::setScreenSizeIqReceived>(),
            row<&SetTeacherIq::isSetTeacherIq, &Manager::setTeacherIqReceived>(),
            row<&ShareFileCancelIq::isShareFileCancelIq, &Manager::shareFileCancelIqReceived>(),
            row<&ShareFileDownloadedIq::isShareFileDownloadedIq, &Manager::shareFileDownloadedIqReceived>(),
            row<&ShareFileIq::isShareFileIq, &Manager::shareFileIqReceived>(),
            row<&ShareFileResponseIq::isShareFileResponseIq, &Manager::shareFileResponseIqReceived>(),
            row<&ShowActiveDisplayIq::isShowActiveDisplayIq, &Manager::showActiveDisplayIqReceived>(),
            row<&TeacherInfoIq::isTeacherInfoIq, &Manager::teacherInfoIqReceived>(),
            row<&TrackUuidIq::isTrackUuidIq, &Manager::trackUuidIqReceived>(),
            row<&WebrtcNegotiationIq::isWebrtcNegotiationIq, &Manager::webrtcNegotiationIqReceived>(),
            row<&ReceiverPreviewScreenIq::isReceiverPreviewScreenIq, &Manager::receiverPreviewScreenIqReceived>(),
            row<&ModeratorPreviewScreenIq::isModeratorPreviewScreenIq, &Manager::moderatorPreviewScreenIqReceived>()
        };
        // Rows count from 0: AcceptCallIq gets 0, WebrtcNegotiationIq 52 and
        // ModeratorPreviewScreenIq 54. Element names must be distinct, since a second insert under
        // the same name replaces the first and would leave the earlier row unreachable.
        for (int row = 0; row < built.rows.size(); ++row)
            built.rowOfElement.insert(QString::fromLatin1(built.rows.at(row).element), row);
        return built;
    }();
    return table;
}

} // namespace

XMPPVelmoraSignalingManager::XMPPVelmoraSignalingManager()
{
    // A queued connection copies the signal's argument through its metatype, so the types are
    // registered before anyone can connect to this object.
    registerVelmoraSignalingMetaTypes();
}

XMPPVelmoraSignalingManager::~XMPPVelmoraSignalingManager() = default;

QStringList XMPPVelmoraSignalingManager::discoveryFeatures() const
{
    return {Namespaces::SIGNALING};
}

bool XMPPVelmoraSignalingManager::handleStanza(const QDomElement &stanza)
{
    // Every member's test begins with the family test.
    if (!isIqElement(stanza) || !VelmoraSignalingIq::isVelmoraSignalingIq(stanza))
        return false;
    // The head's children are looked at once, each name giving its member's row; a test
    // looks only at the first child of its name, so later ones add nothing. The rows found
    // are tried in table order, as the full chain of tests would.
    const Dispatch &table = dispatch();
    // Up to four row numbers fit without a heap allocation; a head with more recognised members
    // still works, as the array then grows.
    QVarLengthArray<int, 4> candidates;
    // If this yields a null element, the loop below has no children to visit and the stanza is
    // left untaken.
    const QDomElement head = headElement(stanza, table.head);
    for (QDomElement child = head.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const auto row = table.rowOfElement.constFind(child.tagName());
        // Unknown names are skipped rather than failing the stanza. The contains() check keeps a
        // repeated child from having its row's test run twice.
        if (row != table.rowOfElement.constEnd() && !candidates.contains(row.value()))
            candidates.append(row.value());
    }
    // Children arrive in document order, which must not decide. With webrtc-negotiation (row 52)
    // ahead of the HangUpIq member (row 30), the list goes from 52, 30 to 30, 52, and HangUpIq is
    // tried first.
    std::sort(candidates.begin(), candidates.end());
    for (const int row : candidates) {
        // A known name is not enough, because the row's test may still refuse the member; the next
        // candidate then gets its turn. Returning at the first success limits a stanza to one
        // signal.
        if (table.rows.at(row).take(this, stanza))
            return true;
    }
    return false;
}

} // namespace xmpp::iq
