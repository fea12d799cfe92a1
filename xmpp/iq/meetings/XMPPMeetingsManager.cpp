/*
 * Receives stanzas from the QXmpp client, finds which meetings IQ each one is and emits the
 * matching typed signal. Construction registers the IQ types first, so they are known to Qt's
 * meta-type system before this object can emit anything. handleStanza then filters in stages: the
 * stanza must be an iq, then the family test picks either the error check alone or the full chain
 * of tests. The manager keeps no state of its own between stanzas.
 */
#include "xmpp/iq/meetings/XMPPMeetingsManager.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

namespace xmpp::iq {

namespace {

// Makes one IQ type known to Qt by name and attaches its QDebug operator, so that a QVariant
// holding it can be printed. Iq needs both a metatype declaration and an operator<< for QDebug.
template<typename Iq>
void registerWithPrinter(const char *name)
{
    qRegisterMetaType<Iq>(name);
    // registerMetaTypes runs for each manager built and can also be called directly, so the check
    // keeps a repeated run from registering the printer twice.
    if (!QMetaType::hasRegisteredDebugStreamOperator<Iq>())
        QMetaType::registerDebugStreamOperator<Iq>();
}

} // namespace

XMPPMeetingsManager::XMPPMeetingsManager()
{
    // Callers need no separate registration step once a manager exists.
    registerMetaTypes();
}

XMPPMeetingsManager::~XMPPMeetingsManager() = default;

// A new IQ class in the family needs a line here, a signal in the header and a takeIq branch in
// handleStanza. Missing the line here would leave the type unregistered by this manager, which
// matters to queued connections.
void XMPPMeetingsManager::registerMetaTypes()
{
    corvane::ServiceDefinition::registerMetaTypes();
    // The names are written with their full namespace because the signals spell their parameter
    // types that way, and Qt looks up a queued argument's type by that spelling.
    registerWithPrinter<CreateMeetingIq>("xmpp::iq::CreateMeetingIq");
    registerWithPrinter<DropFromLobbyIq>("xmpp::iq::DropFromLobbyIq");
    registerWithPrinter<DroppedFromLobbyIq>("xmpp::iq::DroppedFromLobbyIq");
    registerWithPrinter<ExitLobbyIq>("xmpp::iq::ExitLobbyIq");
    registerWithPrinter<JoinLobbyIq>("xmpp::iq::JoinLobbyIq");
    registerWithPrinter<LobbyExitedIq>("xmpp::iq::LobbyExitedIq");
    registerWithPrinter<LobbyJoinedIq>("xmpp::iq::LobbyJoinedIq");
    registerWithPrinter<LobbyMetaIq>("xmpp::iq::LobbyMetaIq");
    registerWithPrinter<MeetingCreatedIq>("xmpp::iq::MeetingCreatedIq");
    registerWithPrinter<MeetingErrorIq>("xmpp::iq::MeetingErrorIq");
    registerWithPrinter<MeetingTerminatedIq>("xmpp::iq::MeetingTerminatedIq");
    registerWithPrinter<ReceiverJidIq>("xmpp::iq::ReceiverJidIq");
    registerWithPrinter<RejectedFromLobbyIq>("xmpp::iq::RejectedFromLobbyIq");
    registerWithPrinter<RequestLobbyMetaIq>("xmpp::iq::RequestLobbyMetaIq");
    registerWithPrinter<RequestReceiverJidIq>("xmpp::iq::RequestReceiverJidIq");
    registerWithPrinter<TerminateMeetingIq>("xmpp::iq::TerminateMeetingIq");
}

QStringList XMPPMeetingsManager::discoveryFeatures() const
{
    // QXmpp announces these features when it answers service discovery, which is how other
    // entities learn that the meetings namespace is supported.
    return {Namespaces::MEETINGS};
}

// The branches are joined by ||, so the first test that holds ends the chain and a stanza causes
// at most one signal. For a receiver-jid answer with meeting-id and status, the tests ahead of it
// fail, receiverJidIqReceived is emitted and the tests from RejectedFromLobbyIq on never run.
// Returning false leaves the stanza to the client's other extensions; returning true tells QXmpp
// it has been dealt with.
bool XMPPMeetingsManager::handleStanza(const QDomElement &stanza)
{
    // Messages and presences leave here, before any IQ test looks at their children.
    if (!isIqElement(stanza))
        return false;
    // Every test but the error IQ's begins with the family test, so a stanza of another
    // family can only be an error answer.
    if (!MeetingsIq::isMeetingsIq(stanza))
        return takeIq<MeetingErrorIq>(stanza, &MeetingErrorIq::isMeetingErrorIq,
                                      [this](const MeetingErrorIq &iq) { Q_EMIT meetingErrorIqReceived(iq); });
    // Alphabetical by class name; the error IQ's test runs in its alphabetical place.
    return takeIq<CreateMeetingIq>(stanza, &CreateMeetingIq::isCreateMeetingIq,
                                   [this](const CreateMeetingIq &iq) { Q_EMIT createMeetingIqReceived(iq); })
        || takeIq<DropFromLobbyIq>(stanza, &DropFromLobbyIq::isDropFromLobbyIq,
                                   [this](const DropFromLobbyIq &iq) { Q_EMIT dropFromLobbyIqReceived(iq); })
        || takeIq<DroppedFromLobbyIq>(stanza, &DroppedFromLobbyIq::isDroppedFromLobbyIq,
                                      [this](const DroppedFromLobbyIq &iq) { Q_EMIT droppedFromLobbyIqReceived(iq); })
        || takeIq<ExitLobbyIq>(stanza, &ExitLobbyIq::isExitLobbyIq,
                               [this](const ExitLobbyIq &iq) { Q_EMIT exitLobbyIqReceived(iq); })
        || takeIq<JoinLobbyIq>(stanza, &JoinLobbyIq::isJoinLobbyIq,
                               [this](const JoinLobbyIq &iq) { Q_EMIT joinLobbyIqReceived(iq); })
        || takeIq<LobbyExitedIq>(stanza, &LobbyExitedIq::isLobbyExitedIq,
                                 [this](const LobbyExitedIq &iq) { Q_EMIT lobbyExitedIqReceived(iq); })
        || takeIq<LobbyJoinedIq>(stanza, &LobbyJoinedIq::isLobbyJoinedIq,
                                 [this](const LobbyJoinedIq &iq) { Q_EMIT lobbyJoinedIqReceived(iq); })
        || takeIq<LobbyMetaIq>(stanza, &LobbyMetaIq::isLobbyMetaIq,
                               [this](const LobbyMetaIq &iq) { Q_EMIT lobbyMetaIqReceived(iq); })
        || takeIq<MeetingCreatedIq>(stanza, &MeetingCreatedIq::isMeetingCreatedIq,
                                    [this](const MeetingCreatedIq &iq) { Q_EMIT meetingCreatedIqReceived(iq); })
        || takeIq<MeetingErrorIq>(stanza, &MeetingErrorIq::isMeetingErrorIq,
                                  [this](const MeetingErrorIq &iq) { Q_EMIT meetingErrorIqReceived(iq); })
        || takeIq<MeetingTerminatedIq>(stanza, &MeetingTerminatedIq::isMeetingTerminatedIq,
                                       [this](const MeetingTerminatedIq &iq) { Q_EMIT meetingTerminatedIqReceived(iq); })
        || takeIq<ReceiverJidIq>(stanza, &ReceiverJidIq::isReceiverJidIq,
                                 [this](const ReceiverJidIq &iq) { Q_EMIT receiverJidIqReceived(iq); })
        || takeIq<RejectedFromLobbyIq>(stanza, &RejectedFromLobbyIq::isRejectedFromLobbyIq,
                                       [this](const RejectedFromLobbyIq &iq) { Q_EMIT rejectedFromLobbyIqReceived(iq); })
        || takeIq<RequestLobbyMetaIq>(stanza, &RequestLobbyMetaIq::isRequestLobbyMetaIq,
                                      [this](const RequestLobbyMetaIq &iq) { Q_EMIT requestLobbyMetaIqReceived(iq); })
        || takeIq<RequestReceiverJidIq>(stanza, &RequestReceiverJidIq::isRequestReceivedJidIq,
                                        [this](const RequestReceiverJidIq &iq) { Q_EMIT requestReceiverJidIqReceived(iq); })
        || takeIq<TerminateMeetingIq>(stanza, &TerminateMeetingIq::isTerminateMeetingIq,
                                      [this](const TerminateMeetingIq &iq) { Q_EMIT terminateMeetingIqReceived(iq); });
}

} // namespace xmpp::iq
