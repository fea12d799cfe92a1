#pragma once

#include "xmpp/messenger/XMPPMessenger.h"

// The room receiver's side of the same protocol: it logs in, creates the meeting, sends
// what is addressed to "all" to every routed participant and relays what a participant
// sends to "all" to the others. Nothing in this program creates one; it is the peer of
// the participant's messenger.
class XMPPReceiverMessenger : public XMPPMessenger
{
    Q_OBJECT

public:
    explicit XMPPReceiverMessenger(QObject *parent = nullptr);

    // The receiver-status presence (not an override of setPresenceAttributes).
    void setPresenceAttibutes(const QString &versionTag, const QString &status, const QString &receiverPlatform,
                              int attendantsConnected);

public Q_SLOTS:
    // The first call logs in with the values of XMPPClientMessenger::initialize; once
    // connected, a further call creates the meeting ("apiVersion", "velmoraVersion").
    bool initialize(const QJsonObject &params, bool localConnection = false) override;

Q_SIGNALS:
    void meetingCreated(const QString &meetingId, const QString &mucJid);
    void meetingTerminated(const QString &meetingId);

private:
    void _connectClientSignals();
};
