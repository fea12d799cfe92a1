#pragma once

#include "tests/support/Waits.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDomElement;
class XMPPReceiverMessenger;

namespace testsupport {

class AiortcPeer;
class ProsodyServer;
class ReceiverCallPeer;
class WebSocketReceiver;
class XmppComponent;

// The room's receiver for tests of the whole join: it answers a client's join as a
// receiver does and records every message the client sends, so that a test can compare
// them exactly. It listens either on the LAN (the secure WebSocket on port 8443 of an
// address of the test's own, one binary frame of compact JSON per message) or on XMPP
// (the receiver-mode messenger logged in on a second account of a test server, with a
// component playing the meetings service).
//
// Its script: "local-subscription" is answered with subscriptionState; "get-capabilities"
// with "result-capabilities" (the capabilities); "connect" with "connected_to_velmora"
// (the capabilities, "meeting-unique-id" and the nodes: the receiver's, then
// participants); the client's "call-up" and negotiation by the call peer (a receiver-role
// call, made at each "connect", which tracks may be added to once it is connected, or
// the aiortc program);
// "active-display-change" about the client by "active-display-response" (success as
// grantPresenter says) and, when granted, "active-display" naming the new presenter
// (nobody after "activate" false). Over XMPP the meetings service names this receiver
// with lobbySize and answers the lobby join (or refuses it, joinLobbyError) and exit.
// Everything else is only recorded.
//
// Main thread only.
class ScriptedReceiver : public QObject
{
    Q_OBJECT

public:
    static const QString kUid; // "admin-receiver"

    explicit ScriptedReceiver(QObject *parent = nullptr);
    ~ScriptedReceiver() override;

    // The 10-digit meeting id that stands for an IPv4 address on the LAN.
    static QString lanMeetingId(const QHostAddress &address);
    // Listens at address, port 8443, with that test certificate.
    bool listenOnLan(const QHostAddress &address, const QString &certificate = QStringLiteral("receiver"));
    // Logs the receiver-mode messenger in to server as user (password "<user>-secret",
    // resource "receiver"); service, connected as the meetings service, is answered from
    // then on.
    bool loginXmpp(const ProsodyServer &server, const QString &user, XmppComponent *service);
    // The receiver's JID once logged in.
    QString jid() const;
    // Ends the link (logs out, or stops listening and drops the clients).
    void stop();

    // The script.
    QString subscriptionState = QStringLiteral("ok");
    QString meetingUuid = QStringLiteral("meeting-uuid-1");
    QString branding; // of the meetings service's answer; empty passes every client
    int lobbySize = 0;
    // The <error> element (XML) the meetings service answers "join-lobby" with instead
    // of admitting the client; empty: the lobby is joined.
    QString joinLobbyError;
    // At least 0: "connect" is answered with "connection-refused" for that reason, and
    // no call is made.
    int refuseReason = -1;
    bool grantPresenter = true;
    // Top-level keys of "connected_to_velmora" and "result-capabilities".
    QJsonObject capabilities;
    // The nodes after the receiver's in "connected_to_velmora".
    QJsonArray participants;
    // Video tracks of one colour the receiver adds to each call once it is connected.
    struct Track
    {
        QString label;
        int width = 320;
        int height = 240;
        quint8 y = 81;
        quint8 u = 90;
        quint8 v = 240;
    };
    QList<Track> callTracks;
    // An audio track the receiver adds with them.
    bool callAudio = false;
    // Applied to every description the receiver's call writes (type, text -> new text).
    std::function<QString(const QString &, const QString &)> callSdpRewrite;
    // The call's far end played by python3-aiortc instead of the library (no tracks);
    // set before listening, so that the program is ready before the client joins.
    bool aiortcMedia = false;
    static QJsonObject receiverNode();

    // Every message the client sent, in order (over XMPP as the messenger delivers it;
    // "get-capabilities" as the subject with the IQ's head and fields).
    QList<QJsonObject> received;
    // Every message this receiver (or its call peer) wrote to the client, in order.
    QList<QJsonObject> sent;
    // The meetings-service requests answered: "receiver-jid", "join-lobby", "exit-lobby".
    QStringList serviceRequests;

    QStringList subjects() const;
    // The messages of that subject received so far.
    QList<QJsonObject> messages(const QString &subject) const;
    // The subjects received from index first on that are not the call's own ("call-up",
    // "negotiating", "hang-up", "accept-call", "track-uuid" and the file subjects).
    QStringList meetingSubjects(int first = 0) const;
    bool waitForSubject(const QString &subject, int count = 1, int timeoutMs = kEventTimeoutMs);
    bool waitForServiceRequest(const QString &name, int timeoutMs = kEventTimeoutMs);
    // Whether the condition holds, now or within timeoutMs, checked at each message.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = kEventTimeoutMs);

    // The client's uid (from its subscription or its "connect").
    QString clientUid() const { return m_clientUid; }
    // The call with the client, made at its latest "connect"; null before.
    ReceiverCallPeer *call() const { return m_call.get(); }
    // The aiortc far end of the latest call, with aiortcMedia.
    AiortcPeer *aiortc() const { return m_aiortc.get(); }
    bool waitForCall(int timeoutMs = kEventTimeoutMs);
    // LAN only: the client links ended so far.
    int closedLinks() const;
    bool waitForClosedLinks(int count, int timeoutMs = kEventTimeoutMs);

    // Writes a message to the client as it stands.
    bool send(const QJsonObject &message);

Q_SIGNALS:
    void messageReceived(const QJsonObject &message);
    void serviceRequestAnswered(const QString &name);
    void callCreated();

private:
    void onMessage(const QJsonObject &message);
    void onServiceRequest(const QDomElement &stanza);
    void onGetCapabilities(const QJsonObject &message, const QString &clientJid);
    QJsonObject toClient(const QString &subject) const;
    void startCall();
    void startAiortcCall();
    void prepareAiortc();
    void toAiortc(const QString &subject, const QJsonObject &message);

    std::unique_ptr<WebSocketReceiver> m_lan;
    std::unique_ptr<XMPPReceiverMessenger> m_xmpp;
    XmppComponent *m_service = nullptr;
    std::unique_ptr<ReceiverCallPeer> m_call;
    std::unique_ptr<AiortcPeer> m_aiortc;
    // The aiortc program started for the next call (aiortcMedia, set before listening).
    std::unique_ptr<AiortcPeer> m_readyAiortc;
    QString m_clientUid;
};

} // namespace testsupport
