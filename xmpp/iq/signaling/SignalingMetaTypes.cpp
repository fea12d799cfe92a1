/*
 * Registers the signalling stanzas and their user and client elements with Qt's meta-type system.
 * Small templates bundle the registrations a type supports: equality, debug printing or both.
 * registerAll applies one of them to each type, and the public function runs that list a single
 * time per process. Call it before the types are used in queued connections or compared inside a
 * QVariant.
 */
#include "xmpp/iq/signaling/SignalingMetaTypes.h"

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

#include <QMetaType>

namespace xmpp::iq {

namespace {

// registerEqualsComparator compiles a call to the type's operator==, so a type without one fails
// to build here. The registration is what lets QVariant compare two held values by content.
template<typename Iq>
void registerComparable()
{
    qRegisterMetaType<Iq>();
    QMetaType::registerEqualsComparator<Iq>();
}

// Adds printing on top of equality, so the type needs both operator== and a QDebug operator<<
// visible at this point.
template<typename Iq>
void registerPrintable()
{
    registerComparable<Iq>();
    QMetaType::registerDebugStreamOperator<Iq>();
}

// For the members without an equality operator.
template<typename Iq>
void registerPrintableOnly()
{
    // Leaves out registerComparable on purpose of the build: its comparator needs an operator== to
    // compile.
    qRegisterMetaType<Iq>();
    QMetaType::registerDebugStreamOperator<Iq>();
}

// To add a type, include its header, declare it with Q_DECLARE_METATYPE and add one line here,
// choosing the template by the operators the type has.
void registerAll()
{
    // The call and file-transfer stanzas below are registered for equality alone, with no debug
    // stream operator.
    registerComparable<CallUpIq>();
    registerComparable<AcceptCallIq>();
    registerComparable<HangUpIq>();
    registerComparable<TrackUuidIq>();

    registerComparable<SendFileIq>();
    registerComparable<AcceptFileIq>();
    registerComparable<RejectFileIq>();
    registerComparable<CancelSendFileIq>();
    registerComparable<CancelReceiveFileIq>();

    registerPrintable<ClientInfoIq>();
    registerPrintable<SetTeacherIq>();
    registerPrintable<SetConnectionStatusIq>();
    registerPrintable<TeacherInfoIq>();

    registerPrintable<DropFromLobbyRequestIq>();
    registerPrintable<LobbyUserAddIq>();
    registerPrintable<LobbyUserRemoveIq>();

    registerPrintable<BeginRemoteControlIq>();
    registerPrintable<BeginRemoteControlResponseIq>();
    registerPrintable<EndRemoteControlIq>();
    registerPrintable<EndRemoteControlResponseIq>();
    registerPrintable<RemoteControlFinishedIq>();

    registerPrintable<BecomeActiveDisplayResponseIq>();

    registerPrintable<ConnectToMeetingIq>();
    registerPrintable<ConnectedToMeetingIq>();
    registerPrintable<ConnectionRefusedIq>();

    registerPrintable<ConnectToVelmoraNotificationIq>();
    registerPrintable<SetScreenSizeIq>();
    registerPrintable<DisconnectFromMeetingIq>();

    registerPrintable<BecomeActiveDisplayIq>();
    registerPrintable<ShowActiveDisplayIq>();
    registerPrintable<ActiveDisplayCameraStatusIq>();
    registerPrintable<ModeratorPreviewScreenIq>();

    registerPrintable<WebrtcNegotiationIq>();
    registerPrintable<MediaStreamLabelIq>();
    registerPrintable<ClearDrawingsIq>();

    registerPrintable<MuteScreenIq>();
    registerPrintable<MuteMicIq>();
    registerPrintable<CameraActivatedIq>();
    registerPrintable<EnableFileSharingIq>();
    registerPrintable<PresentationModeIq>();
    registerPrintable<AirplayRotateIq>();

    registerPrintable<ShareFileIq>();
    registerPrintable<ShareFileResponseIq>();
    registerPrintable<ShareFileDownloadedIq>();
    registerPrintable<ShareFileCancelIq>();

    registerPrintable<ReceiverPreviewScreenIq>();
    registerPrintable<PresentationIq>();

    // From here to the broadcast responses, types are registered for printing but not for
    // comparison.
    registerPrintableOnly<GetCapabilitiesIq>();
    registerPrintableOnly<ResultCapabilitiesIq>();

    registerPrintableOnly<ConnectBcastToDisplayIq>();
    registerPrintableOnly<ConnectBcastToDisplayResponseIq>();
    registerPrintableOnly<DisconnectBcastToDisplayIq>();
    registerPrintableOnly<DisconnectBcastToDisplayResponseIq>();
    registerPrintableOnly<DisconnectedBcastToDisplayIq>();
    registerPrintableOnly<DisconnectedBcastToDisplayResponseIq>();

    // These are elements carried inside stanzas, not stanzas themselves; PresentationIq, for one,
    // holds a list of PresentationUserElement.
    registerPrintable<VelmoraClientElement>();
    registerPrintable<LobbyUserElement>();
    registerPrintable<PresentationUserElement>();
}

} // namespace

void registerVelmoraSignalingMetaTypes()
{
    // registerAll returns void, so the comma expression supplies the true that initialises the
    // static. C++ runs that initialiser once, even when several threads make the first call
    // together; later calls skip it. This matters because Qt 5 warns when a comparator is
    // registered twice for the same type.
    static const bool registered = (registerAll(), true);
    Q_UNUSED(registered)
}

} // namespace xmpp::iq
