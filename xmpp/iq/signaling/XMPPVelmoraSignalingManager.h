/*
 * Declares the client extension through which the rest of the program receives session signalling.
 * Once it is added to a QXmpp client, the client passes incoming stanzas to handleStanza(), and a
 * recognised one comes out as exactly one of the signals below, already parsed into its own class.
 * Receivers connect to the signals they care about and need no XML handling. The IQ headers are
 * included here because the signals name those classes, so including this header also brings in
 * the types that a slot needs.
 */
#pragma once

#include "xmpp/iq/signaling/ActiveDisplayIqs.h"
#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"
#include "xmpp/iq/signaling/BroadcastIqs.h"
#include "xmpp/iq/signaling/CallIqs.h"
#include "xmpp/iq/signaling/CapabilitiesIqs.h"
#include "xmpp/iq/signaling/ClientInfoIq.h"
#include "xmpp/iq/signaling/ConnectAnswerIqs.h"
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"
#include "xmpp/iq/signaling/ConnectionStatusIq.h"
#include "xmpp/iq/signaling/FileIqs.h"
#include "xmpp/iq/signaling/JoinLeaveIqs.h"
#include "xmpp/iq/signaling/LobbyIqs.h"
#include "xmpp/iq/signaling/PresentationIq.h"
#include "xmpp/iq/signaling/ReceiverPreviewScreenIq.h"
#include "xmpp/iq/signaling/RemoteControlIqs.h"
#include "xmpp/iq/signaling/ShareFileIqs.h"
#include "xmpp/iq/signaling/StateIqs.h"
#include "xmpp/iq/signaling/StreamLabelDrawingIqs.h"
#include "xmpp/iq/signaling/TeacherIqs.h"
#include "xmpp/iq/signaling/WebrtcNegotiationIq.h"

#include <QXmppClientExtension.h>

namespace xmpp::iq {

// Takes the session-signalling IQs off the stream and hands each on as one typed
// signal. It neither looks at the IQ type nor answers: the receivers judge the type,
// and a taken get/set IQ gets no automatic reply.
//
// The IQ passed to a signal lives only during the emission; copy it to keep it.
class XMPPVelmoraSignalingManager : public QXmppClientExtension
{
    Q_OBJECT

public:
    // Should run before connections are made to the signals, which it does by nature, since it
    // also registers the IQ types that queued connections have to copy.
    XMPPVelmoraSignalingManager();
    // There is nothing to release: the class has no data members, and the dispatch table is shared
    // by all managers in the process.
    ~XMPPVelmoraSignalingManager() override;

    // The family's namespace URI, and nothing else.
    QStringList discoveryFeatures() const override;
    // True when stanza is an "iq" that one of the members' tests recognises. The tests
    // run in a fixed order (by class name, the two preview-screen IQs last), and the
    // first that holds decides.
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    // The parameter types are spelled with their full namespace, although the class is inside it,
    // because moc records them as written and string-based connections compare that text. Each
    // signal here has one row in the dispatch table, 55 in all. Declaring a signal without adding
    // its row compiles, but the signal is then never emitted by handleStanza(). The row, not the
    // position in this list, decides which class is tried first.
    void acceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq);
    void acceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq);
    void activeDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq);
    void airplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq);
    void becomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq);
    void becomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq);
    void beginRemoteControlIqReceived(const xmpp::iq::BeginRemoteControlIq &iq);
    void beginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq);
    void callUpIqReceived(const xmpp::iq::CallUpIq &iq);
    void cameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq);
    void cancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq);
    void cancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq);
    void clearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq);
    void clientInfoIqReceived(const xmpp::iq::ClientInfoIq &iq);
    void connectBcastToDisplayIqReceived(const xmpp::iq::ConnectBcastToDisplayIq &iq);
    void connectBcastToDisplayResponseIqReceived(const xmpp::iq::ConnectBcastToDisplayResponseIq &iq);
    // Differs from connectToMeetingIqReceived by two letters but carries an unrelated C++ type, so
    // a slot written for one does not fit the other without a conversion.
    void connectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq);
    void connectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq);
    void connectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq);
    void connectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq);
    void disconnectBcastToDisplayIqReceived(const xmpp::iq::DisconnectBcastToDisplayIq &iq);
    void disconnectBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectBcastToDisplayResponseIq &iq);
    // This one and its response are separate from the disconnectBcastToDisplay pair above. A
    // receiver that wants both kinds must connect to both, as a stanza is emitted under a single
    // signal.
    void disconnectedBcastToDisplayIqReceived(const xmpp::iq::DisconnectedBcastToDisplayIq &iq);
    void disconnectedBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectedBcastToDisplayResponseIq &iq);
    void disconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq);
    void dropFromLobbyRequestIqReceived(const xmpp::iq::DropFromLobbyRequestIq &iq);
    void enableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq);
    void endRemoteControlIqReceived(const xmpp::iq::EndRemoteControlIq &iq);
    void endRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq);
    // Since the manager sends no reply, a receiver that finds a request of type get here has to
    // send the answer itself.
    void getCapabilitiesIqReceived(const xmpp::iq::GetCapabilitiesIq &iq);
    void hangUpIqReceived(const xmpp::iq::HangUpIq &iq);
    void lobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq);
    void lobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq);
    void mediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq);
    void muteMicIqReceived(const xmpp::iq::MuteMicIq &iq);
    void muteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq);
    void presentationIqReceived(const xmpp::iq::PresentationIq &iq);
    void presentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq);
    void rejectFileIqReceived(const xmpp::iq::RejectFileIq &iq);
    void remoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq);
    void resultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq);
    void sendFileIqReceived(const xmpp::iq::SendFileIq &iq);
    void setConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq);
    void setScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq);
    void setTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq);
    void shareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq);
    void shareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq);
    void shareFileIqReceived(const xmpp::iq::ShareFileIq &iq);
    void shareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq);
    void showActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq);
    void teacherInfoIqReceived(const xmpp::iq::TeacherInfoIq &iq);
    void trackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq);
    // The body is the member's text with CDATA and plain text joined, so receivers get the SDP's
    // carriage returns back in place. When the optional attributes are missing, sdpMid() is empty
    // and sdpMLineIndex() is -1; check for that before using them as a candidate's position.
    void webrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq);
    // Tried after the alphabetical rows, so a head that also carries another recognised member is
    // reported as that member instead.
    void receiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq);
    // The last row of all: it is reached when no other member found in the head has passed its
    // test, the receiver preview included.
    void moderatorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq);
};

} // namespace xmpp::iq
