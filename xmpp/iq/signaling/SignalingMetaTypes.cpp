#include "xmpp/iq/signaling/SignalingMetaTypes.h"

#include "xmpp/iq/signaling/BecomeActiveDisplayResponseIq.h"
#include "xmpp/iq/signaling/CallIqs.h"
#include "xmpp/iq/signaling/ClientInfoIq.h"
#include "xmpp/iq/signaling/ConnectionStatusIq.h"
#include "xmpp/iq/signaling/FileIqs.h"
#include "xmpp/iq/signaling/LobbyIqs.h"
#include "xmpp/iq/signaling/RemoteControlIqs.h"
#include "xmpp/iq/signaling/TeacherIqs.h"

#include <QMetaType>

namespace xmpp::iq {

namespace {

template<typename Iq>
void registerComparable()
{
    qRegisterMetaType<Iq>();
    QMetaType::registerEqualsComparator<Iq>();
}

template<typename Iq>
void registerPrintable()
{
    registerComparable<Iq>();
    QMetaType::registerDebugStreamOperator<Iq>();
}

void registerAll()
{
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

    registerPrintable<VelmoraClientElement>();
    registerPrintable<LobbyUserElement>();
    registerPrintable<PresentationUserElement>();
}

} // namespace

void registerVelmoraSignalingMetaTypes()
{
    static const bool registered = (registerAll(), true);
    Q_UNUSED(registered)
}

} // namespace xmpp::iq
