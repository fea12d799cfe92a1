// The presenter (who shows on the receiver), remote control of the shared display,
// presentation layouts and the moderator's preview screens.

#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QJsonArray>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
namespace field = xmpp::jsonfield;

namespace {

// Serves the messages whose body holds a single value: bodyWith(kSuccessKey, true) gives an object
// with that one key set to true. Qt keeps no key for an Undefined value, so such a value would
// give an empty body.
QJsonObject bodyWith(const QString &key, const QJsonValue &value)
{
    return QJsonObject{{key, value}};
}

} // namespace

void XMPPMessenger::_addPresenterSubjects()
{
    // The three presenter subjects travel in one IQ; only the target rule differs.
    m_subjectHandlers.insert(kActiveDisplay, &XMPPMessenger::becomeActiveDisplay);
    m_subjectHandlers.insert(kActiveDisplayUpdate, &XMPPMessenger::becomeActiveDisplay);
    m_subjectHandlers.insert(kActiveDisplayChange, &XMPPMessenger::becomeActiveDisplay);
    m_subjectHandlers.insert(kViewActiveDisplay, &XMPPMessenger::showActiveDisplay);
    // Only the two requests are registered. Their responses and the notice that remote control has
    // finished reach this class as incoming IQs and have no subject entry here.
    m_subjectHandlers.insert(kBeginRemoteControl, &XMPPMessenger::beginRemoteControl);
    m_subjectHandlers.insert(kEndRemoteControl, &XMPPMessenger::endRemoteControl);
    m_subjectHandlers.insert(kPresenterCameraStatus, &XMPPMessenger::activeDisplayCameraStatus);
    m_subjectHandlers.insert(kPresentationKey, &XMPPMessenger::presentation);
    m_subjectHandlers.insert(kPresentationMode, &XMPPMessenger::presentationMode);
    m_subjectHandlers.insert(kModeratorPreviewScreen, &XMPPMessenger::moderatorPreviewScreen);
}

void XMPPMessenger::_connectPresenterSlots()
{
    // The active display request and its response have separate signals. A presentation and its
    // answer share one, as do a moderator preview request and its answer; their slots tell the two
    // apart by the IQ type.
    connect(m_xmppClient, &XMPPClient::becomeActiveDisplayIqReceived, this,
            &XMPPMessenger::onBecomeActiveDisplayIqReceived);
    connect(m_xmppClient, &XMPPClient::becomeActiveDisplayResponseIqReceived, this,
            &XMPPMessenger::onBecomeActiveDisplayResponseIqReceived);
    connect(m_xmppClient, &XMPPClient::beginRemoteControlResponseIqReceived, this,
            &XMPPMessenger::onBeginRemoteControlResponseIqReceived);
    connect(m_xmppClient, &XMPPClient::endRemoteControlResponseIqReceived, this,
            &XMPPMessenger::onEndRemoteControlResponseIqReceived);
    connect(m_xmppClient, &XMPPClient::remoteControlFinishedIqReceived, this,
            &XMPPMessenger::onRemoteControlFinishedIqReceived);
    connect(m_xmppClient, &XMPPClient::showActiveDisplayIqReceived, this,
            &XMPPMessenger::onShowActiveDisplayIqReceived);
    connect(m_xmppClient, &XMPPClient::activeDisplayCameraStatusIqReceived, this,
            &XMPPMessenger::onActiveDisplayCameraStatusIqReceived);
    connect(m_xmppClient, &XMPPClient::presentationIqReceived, this, &XMPPMessenger::onPresentationIqReceived);
    connect(m_xmppClient, &XMPPClient::presentationModeIqReceived, this, &XMPPMessenger::onPresentationModeIqReceived);
    connect(m_xmppClient, &XMPPClient::receiverPreviewScreenIqReceived, this,
            &XMPPMessenger::onReceiverPreviewScreenIqReceived);
    connect(m_xmppClient, &XMPPClient::moderatorPreviewScreenIqReceived, this,
            &XMPPMessenger::onModeratorPreviewScreenIqReceived);
}

// Outbound.

bool XMPPMessenger::becomeActiveDisplay(const QJsonValue &message)
{
    // For kActiveDisplay and kActiveDisplayUpdate the first test is already true, so the target is
    // copied whatever kActivateKey holds. kActiveDisplayChange reaches the second test: with the
    // flag true the target is copied, with false it is skipped. onBecomeActiveDisplayIqReceived
    // builds its JSON as kActiveDisplay, so a relayed message keeps its target.
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::becomeActiveDisplay,
                       [](xmpp::iq::BecomeActiveDisplayIq &iq, const QJsonObject &msg) {
                           // A change names its target only when it activates one; without a
                           // target the attribute is left out.
                           if (field::text(msg, kSubjectKey) != kActiveDisplayChange
                               || field::flag(msg, kActivateKey))
                               iq.setTarget(field::text(msg, kTargetKey));
                       });
}

bool XMPPMessenger::showActiveDisplay(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::showActiveDisplay,
                       [](xmpp::iq::ShowActiveDisplayIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(msg, kViewKey));
                       });
}

bool XMPPMessenger::beginRemoteControl(const QJsonValue &message)
{
    // The request has no payload beyond the common head, so headOnly stands in for a lambda. The
    // result tells how sending went, not whether control was granted: that arrives later in
    // onBeginRemoteControlResponseIqReceived.
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::beginRemoteControl, xmpp::messenger::headOnly);
}

bool XMPPMessenger::endRemoteControl(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::endRemoteControl, xmpp::messenger::headOnly);
}

bool XMPPMessenger::activeDisplayCameraStatus(const QJsonValue &message)
{
    // The flag is nested in the body, unlike kViewKey in showActiveDisplay.
    // onActiveDisplayCameraStatusIqReceived emits the same shape and relays it through this
    // method, so the two must change together.
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::activeDisplayCameraStatus,
                       [](xmpp::iq::ActiveDisplayCameraStatusIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(field::object(msg, kBodyKey), kOnOffKey));
                       });
}

// The sender is looked up under "source" if that key holds a string, otherwise under "from". The
// type decides, not the content: with an empty "source" and "from" set to "u1", "source" is still
// picked. A missing "source" is Undefined, fails isString() and leads to "from".
bool XMPPMessenger::presentation(const QJsonValue &message)
{
    // Sent with audio shared and no users: only the three texts come from the message.
    const QString &sourceKey = message.toObject().value(kSourceKey).isString() ? kSourceKey : kFromKey;
    return _sendRouted(message, Q_FUNC_INFO, sourceKey, &XMPPClient::presentation,
                       [](xmpp::iq::PresentationIq &iq, const QJsonObject &msg) {
                           const QJsonObject body = field::object(msg, kBodyKey);
                           iq.setMessage(field::text(body, kMessageKey));
                           iq.setPresentationId(field::text(body, kPresentationIdKey));
                           iq.setQuality(field::text(body, kQualityKey));
                       });
}

bool XMPPMessenger::presentationMode(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::presentationMode,
                       [](xmpp::iq::PresentationModeIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(field::object(msg, kBodyKey), kSuccessKey));
                       });
}

bool XMPPMessenger::moderatorPreviewScreen(const QJsonValue &message)
{
    const auto fill = [](xmpp::iq::ModeratorPreviewScreenIq &iq, const QJsonObject &msg) {
        // An answer carries the id of the request it answers.
        const QString id = field::text(msg, kIdKey);
        // Without an id in the message the IQ keeps its own, as a new request should. An id from
        // the message passes through safeStanzaId before it is put on the stanza.
        if (!id.isEmpty())
            iq.setId(xmpp::iq::safeStanzaId(id));
        // A missing type, or one other than kResult, leaves the IQ's type as it was constructed,
        // so the message goes out as a request.
        if (field::text(msg, kTypeKey) == kResult)
            iq.setType(QXmppIq::Result);
        const QJsonObject body = field::object(msg, kBodyKey);
        iq.setAction(field::text(body, kActionKey));
        iq.setTrackUuid(field::text(body, kTrackUuid));
        iq.setClientUid(field::text(body, kClientUIDKey));
    };
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::moderatorPreviewScreen, fill);
}

// Inbound. Requests and notices are acknowledged; answers (remote-control responses,
// preview screens) are not, and carry their stanza id so that they can be matched.

void XMPPMessenger::onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::becomeActiveDisplay))
        return;
    // The handler has one IQ type to go by, so the three outbound presenter subjects come out here
    // under the single subject kActiveDisplay. Listeners cannot tell from it which one the sender
    // used.
    QJsonObject json = _signalingJson(kActiveDisplay, iq);
    json.insert(kTargetKey, iq.target());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::becomeActiveDisplay);
}

void XMPPMessenger::onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq)
{
    // Unlike the remote-control responses this one is acknowledged, and its JSON holds the target
    // instead of the stanza id, so the target is what ties it to a request. It is not relayed.
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::becomeActiveDisplayResponse))
        return;
    QJsonObject json = _signalingJson(kActiveDisplayResponse, iq);
    json.insert(kTargetKey, iq.target());
    json.insert(kBodyKey, bodyWith(kSuccessKey, iq.value()));
    Q_EMIT received(json);
}

void XMPPMessenger::onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = _signalingJson(kBeginRemoteControlResponse, iq);
    json.insert(kIdKey, iq.id());
    // received() is emitted whichever value arrives, so a listener must read kSuccessKey and not
    // take the arrival itself as consent.
    json.insert(kBodyKey, bodyWith(kSuccessKey, iq.value()));
    Q_EMIT received(json);
}

void XMPPMessenger::onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = _signalingJson(kEndRemoteControlResponse, iq);
    json.insert(kIdKey, iq.id());
    json.insert(kBodyKey, bodyWith(kSuccessKey, iq.value()));
    Q_EMIT received(json);
}

void XMPPMessenger::onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::remoteControlFinished))
        return;
    QJsonObject json = _signalingJson(kRemoteControlFinished, iq);
    // Of the messages acknowledged through _acceptAndAcknowledge in the presenter handlers, this
    // is the one that also carries its stanza id. Its body holds a reason instead of a success
    // flag.
    json.insert(kIdKey, iq.id());
    json.insert(kBodyKey, bodyWith(kReasonKey, iq.reason()));
    Q_EMIT received(json);
}

void XMPPMessenger::onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::showActiveDisplay))
        return;
    QJsonObject json = _signalingJson(kViewActiveDisplay, iq);
    // Kept at the top level, because showActiveDisplay reads it there when the message is relayed.
    json.insert(kViewKey, iq.value());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::showActiveDisplay);
}

void XMPPMessenger::onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::activeDisplayCameraStatus))
        return;
    QJsonObject json = _signalingJson(kPresenterCameraStatus, iq);
    json.insert(kBodyKey, bodyWith(kOnOffKey, iq.value()));
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::activeDisplayCameraStatus);
}

void XMPPMessenger::onPresentationIqReceived(const xmpp::iq::PresentationIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    // One slot serves both directions. A request is echoed and emitted as kPresentationKey; a
    // Result is emitted as kResultPresentation and not echoed. Without this test two peers would
    // keep answering each other's echoes.
    const bool answer = iq.type() == QXmppIq::Result;
    if (!answer) {
        // The answer echoes the layout it was given.
        xmpp::iq::PresentationIq echo = xmpp::messenger::resultOf(iq);
        // The layout is copied field by field, so a field added to the IQ has to be added here and
        // to the JSON body below, or the echo will differ from what was sent.
        echo.setMessage(iq.message());
        echo.setPresentationId(iq.presentationId());
        echo.setQuality(iq.quality());
        echo.setShareAudio(iq.shareAudio());
        echo.setUsers(iq.users());
        m_xmppClient->presentation(echo);
    }
    QJsonArray users;
    const QList<xmpp::iq::PresentationUserElement> list = iq.users();
    for (const xmpp::iq::PresentationUserElement &user : list) {
        users.append(QJsonObject{{kClientUIDKey, user.clientUID()},
                                 {kPositionKey, user.position()},
                                 {kMaximizedKey, user.maximized()}});
    }
    QJsonObject json = _signalingJson(answer ? kResultPresentation : kPresentationKey, iq);
    // The users array is written even when it is empty, unlike in onSetTeacherIqReceived, so
    // listeners find the key in both requests and answers.
    json.insert(kBodyKey, QJsonObject{{kMessageKey, iq.message()},
                                      {kPresentationIdKey, iq.presentationId()},
                                      {kQualityKey, iq.quality()},
                                      {kShareAudioKey, iq.shareAudio()},
                                      {kUsersKey, users}});
    Q_EMIT received(json);
}

void XMPPMessenger::onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    // The answer echoes the mode it was given.
    xmpp::iq::PresentationModeIq ack = xmpp::messenger::resultOf(iq);
    // The answer is sent before received() is emitted, so it does not wait for what the listeners
    // do with the mode.
    ack.setValue(iq.value());
    m_xmppClient->presentationMode(ack);
    QJsonObject json = _signalingJson(kPresentationMode, iq);
    json.insert(kBodyKey, bodyWith(kSuccessKey, iq.value()));
    Q_EMIT received(json);
}

void XMPPMessenger::onReceiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = _signalingJson(kReceiverPreviewScreen, iq);
    json.insert(kIdKey, iq.id());
    json.insert(kBodyKey, bodyWith(kActionKey, iq.action()));
    Q_EMIT received(json);
}

void XMPPMessenger::onModeratorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = _signalingJson(kModeratorPreviewScreen, iq);
    // moderatorPreviewScreen reads these same keys. A listener that answers a request therefore
    // copies kIdKey into its message and sets kTypeKey to kResult. For a request kTypeKey is
    // absent, so its presence marks an answer.
    json.insert(kIdKey, iq.id());
    if (iq.type() == QXmppIq::Result)
        json.insert(kTypeKey, kResult);
    json.insert(kBodyKey, QJsonObject{{kActionKey, iq.action()},
                                      {kTrackUuid, iq.trackUuid()},
                                      {kClientUIDKey, iq.clientUid()}});
    Q_EMIT received(json);
}
