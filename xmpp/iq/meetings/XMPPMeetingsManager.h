#pragma once

#include "xmpp/iq/meetings/CreateMeetingIq.h"
#include "xmpp/iq/meetings/DropFromLobbyIq.h"
#include "xmpp/iq/meetings/DroppedFromLobbyIq.h"
#include "xmpp/iq/meetings/ExitLobbyIq.h"
#include "xmpp/iq/meetings/JoinLobbyIq.h"
#include "xmpp/iq/meetings/LobbyExitedIq.h"
#include "xmpp/iq/meetings/LobbyJoinedIq.h"
#include "xmpp/iq/meetings/LobbyMetaIq.h"
#include "xmpp/iq/meetings/MeetingCreatedIq.h"
#include "xmpp/iq/meetings/MeetingErrorIq.h"
#include "xmpp/iq/meetings/MeetingTerminatedIq.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/iq/meetings/RejectedFromLobbyIq.h"
#include "xmpp/iq/meetings/RequestLobbyMetaIq.h"
#include "xmpp/iq/meetings/RequestReceiverJidIq.h"
#include "xmpp/iq/meetings/TerminateMeetingIq.h"

#include <QXmppClientExtension.h>

namespace xmpp::iq {

// Takes the meetings family's IQs (and the meetings service's error IQ) off the stream
// and hands each on as one typed signal. It neither looks at the IQ type nor answers:
// the receivers judge the type, and a taken get/set IQ gets no automatic reply.
//
// The IQ passed to a signal lives only during the emission; copy it to keep it.
class XMPPMeetingsManager : public QXmppClientExtension
{
    Q_OBJECT

public:
    XMPPMeetingsManager();
    ~XMPPMeetingsManager() override;

    // The meetings namespace URI, and nothing else.
    QStringList discoveryFeatures() const override;
    // True when stanza is an "iq" that one of the tests recognises; the tests run in a
    // fixed order and the first that holds decides.
    bool handleStanza(const QDomElement &stanza) override;

    // Registers every IQ class of the family (and the error IQ) with its debug printer.
    static void registerMetaTypes();

Q_SIGNALS:
    void createMeetingIqReceived(const xmpp::iq::CreateMeetingIq &iq);
    void dropFromLobbyIqReceived(const xmpp::iq::DropFromLobbyIq &iq);
    void droppedFromLobbyIqReceived(const xmpp::iq::DroppedFromLobbyIq &iq);
    void exitLobbyIqReceived(const xmpp::iq::ExitLobbyIq &iq);
    void joinLobbyIqReceived(const xmpp::iq::JoinLobbyIq &iq);
    void lobbyExitedIqReceived(const xmpp::iq::LobbyExitedIq &iq);
    void lobbyJoinedIqReceived(const xmpp::iq::LobbyJoinedIq &iq);
    void lobbyMetaIqReceived(const xmpp::iq::LobbyMetaIq &iq);
    void meetingCreatedIqReceived(const xmpp::iq::MeetingCreatedIq &iq);
    void meetingErrorIqReceived(const xmpp::iq::MeetingErrorIq &iq);
    void meetingTerminatedIqReceived(const xmpp::iq::MeetingTerminatedIq &iq);
    void receiverJidIqReceived(const xmpp::iq::ReceiverJidIq &iq);
    void rejectedFromLobbyIqReceived(const xmpp::iq::RejectedFromLobbyIq &iq);
    void requestLobbyMetaIqReceived(const xmpp::iq::RequestLobbyMetaIq &iq);
    void requestReceiverJidIqReceived(const xmpp::iq::RequestReceiverJidIq &iq);
    void terminateMeetingIqReceived(const xmpp::iq::TerminateMeetingIq &iq);
};

} // namespace xmpp::iq
