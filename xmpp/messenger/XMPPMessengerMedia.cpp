// The meeting's shared media: the whole list, one item added with its answer, and the
// playback, removal, download and cancellation commands. Outgoing messages become media
// IQs through the media layer's conversions; received IQs are turned back here.

#include "client/media/xmpp/MediaSignalingUtils.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>

using corvane::media::MediaPtr;
using corvane::media::MediaPtrList;
using corvane::media::MediaSignalingUtils;
using xmpp::XMPPClient;
namespace defs = corvane::SignalingDefs;
namespace subject = corvane::SignalingDefs::MediaList::Subject;
namespace key = corvane::SignalingDefs::MediaList::Message;

namespace {

// "id" is the stanza id of the IQ that brought the message, so that an "addMedia" can
// be answered.
QJsonObject mediaJson(const QString &subjectText, const xmpp::iq::MediaIq &iq)
{
    // The common part of every inbound media message, to which the slots add their own fields. The
    // two UUIDs come from the IQ and not from its JIDs, which is why the slots call
    // _acceptMediaSender() before they build anything.
    return QJsonObject{{defs::kIdKey, iq.id()},
                       {defs::kSubjectKey, subjectText},
                       {defs::kFromKey, iq.fromUUID()},
                       {defs::kToKey, iq.toUUID()}};
}

// For the commands that concern one item already known by its id. Only the id travels, so no item
// has to be converted or freed.
QJsonObject mediaIdJson(const QString &subjectText, const xmpp::iq::MediaIdIq &iq)
{
    QJsonObject json = mediaJson(subjectText, iq);
    json.insert(key::kMediaIdKey, iq.mediaId());
    return json;
}

} // namespace

// Fourteen subjects, each with a method of its own. Two pairs are easily mixed up: the "step"
// subjects lead to backMedia() and forwardMedia(), and cancelMedia() and cancelDownload() are
// separate commands.
void XMPPMessenger::_addMediaSubjects()
{
    m_subjectHandlers.insert(subject::kMediaList, &XMPPMessenger::mediaList);
    m_subjectHandlers.insert(subject::kAddMedia, &XMPPMessenger::addMedia);
    m_subjectHandlers.insert(subject::kStepBackMedia, &XMPPMessenger::backMedia);
    m_subjectHandlers.insert(subject::kCancelDownload, &XMPPMessenger::cancelDownload);
    m_subjectHandlers.insert(subject::kCancelMedia, &XMPPMessenger::cancelMedia);
    m_subjectHandlers.insert(subject::kDownloadMedia, &XMPPMessenger::downloadMedia);
    m_subjectHandlers.insert(subject::kStepForwardMedia, &XMPPMessenger::forwardMedia);
    m_subjectHandlers.insert(subject::kMediaAdded, &XMPPMessenger::mediaAdded);
    m_subjectHandlers.insert(subject::kMediaError, &XMPPMessenger::mediaError);
    m_subjectHandlers.insert(subject::kMuteMedia, &XMPPMessenger::muteMedia);
    m_subjectHandlers.insert(subject::kPauseMedia, &XMPPMessenger::pauseMedia);
    m_subjectHandlers.insert(subject::kPlayMedia, &XMPPMessenger::playMedia);
    m_subjectHandlers.insert(subject::kRemoveMedia, &XMPPMessenger::removeMedia);
    m_subjectHandlers.insert(subject::kStopMedia, &XMPPMessenger::stopMedia);
}

// Every outgoing media command has its inbound slot here, so a new command needs an entry in both
// lists. A second run would connect each slot twice and emit every message twice.
void XMPPMessenger::_connectMediaSlots()
{
    connect(m_xmppClient, &XMPPClient::mediaListIqReceived, this, &XMPPMessenger::onMediaListIqReceived);
    connect(m_xmppClient, &XMPPClient::addMediaIqReceived, this, &XMPPMessenger::onAddMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::backMediaIqReceived, this, &XMPPMessenger::onBackMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::cancelDownloadIqReceived, this, &XMPPMessenger::onCancelDownloadIqReceived);
    connect(m_xmppClient, &XMPPClient::cancelMediaIqReceived, this, &XMPPMessenger::onCancelMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::downloadMediaIqReceived, this, &XMPPMessenger::onDownloadMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::forwardMediaIqReceived, this, &XMPPMessenger::onForwardMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::mediaAddedIqReceived, this, &XMPPMessenger::onMediaAddedIqReceived);
    connect(m_xmppClient, &XMPPClient::mediaErrorIqReceived, this, &XMPPMessenger::onMediaErrorIqReceived);
    connect(m_xmppClient, &XMPPClient::muteMediaIqReceived, this, &XMPPMessenger::onMuteMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::pauseMediaIqReceived, this, &XMPPMessenger::onPauseMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::playMediaIqReceived, this, &XMPPMessenger::onPlayMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::removeMediaIqReceived, this, &XMPPMessenger::onRemoveMediaIqReceived);
    connect(m_xmppClient, &XMPPClient::stopMediaIqReceived, this, &XMPPMessenger::onStopMediaIqReceived);
}

// Adds one rule to the general sender check: the receiver's uid is accepted only from the
// receiver's JID. A message with another user's uid passes on the general check alone; one with
// kReceiverUID passes when iq.from() equals m_receiverJid, and is otherwise dropped with a
// warning. The uid is part of the message content, so without this rule any sender the general
// check admits could speak as the receiver. The whole JID is compared, so a differing part makes
// it another sender.
bool XMPPMessenger::_acceptMediaSender(const xmpp::iq::MediaIq &iq, const char *signature) const
{
    if (!_acceptSender(iq, signature))
        return false;
    if (iq.fromUUID() != defs::kReceiverUID || iq.from() == m_receiverJid)
        return true;
    qWarning() << signature << "Dropped: the receiver's uid from another sender:" << iq.from();
    return false;
}

// Outbound.

bool XMPPMessenger::mediaList(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::mediaListToXMPP(message.toObject());
    // The items the conversion built have no owner but this handler: they are freed once
    // every copy has been sent.
    xmpp::iq::ParsedMediaItems items;
    // The items are registered before routing, so they are released whatever _routeMedia()
    // returns. Copying the list copies the pointers and not the items behind them.
    const MediaPtrList built = iq.mediaList();
    for (const MediaPtr &item : built)
        items.keep(item);
    // The return value is computed before the locals are destroyed, so the items outlive the
    // sending. Then "items" goes before "iq", as it was declared later, and from that moment the
    // pointers held in the IQ must not be used.
    return _routeMedia(iq, &XMPPClient::mediaList);
}

bool XMPPMessenger::addMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::addMediaToXMPP(message.toObject());
    xmpp::iq::ParsedMediaItems items;
    // The same ownership rule as in mediaList(), here for a single item: the conversion built it,
    // and it has to live until _routeMedia() has returned.
    items.keep(iq.media());
    return _routeMedia(iq, &XMPPClient::addMedia);
}

// An answer refers to the item by its id, so there is no item to keep alive here.
bool XMPPMessenger::mediaAdded(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::mediaAddedToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::mediaAdded);
}

// The error code, like the mute flag in muteMedia(), is read by the conversion. These methods look
// at no field themselves, so a change to the message layout belongs in MediaSignalingUtils.
bool XMPPMessenger::mediaError(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::mediaErrorToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::mediaError);
}

bool XMPPMessenger::muteMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::muteMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::muteMedia);
}

// From here to cancelDownload() each method has the same two steps: a conversion that yields the
// IQ of its command, then routing with the client method for that IQ. The two names in a method
// must belong to the same command as its subject in _addMediaSubjects().
bool XMPPMessenger::playMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::playMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::playMedia);
}

bool XMPPMessenger::pauseMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::pauseMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::pauseMedia);
}

bool XMPPMessenger::stopMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::stopMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::stopMedia);
}

// The subject for this command is kStepForwardMedia, though the conversion and the client method
// say just "forward"; backMedia() follows the same pattern.
bool XMPPMessenger::forwardMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::forwardMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::forwardMedia);
}

bool XMPPMessenger::backMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::backMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::backMedia);
}

bool XMPPMessenger::removeMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::removeMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::removeMedia);
}

bool XMPPMessenger::downloadMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::downloadMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::downloadMedia);
}

bool XMPPMessenger::cancelMedia(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::cancelMediaToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::cancelMedia);
}

bool XMPPMessenger::cancelDownload(const QJsonValue &message)
{
    auto iq = MediaSignalingUtils::cancelDownloadToXMPP(message.toObject());
    return _routeMedia(iq, &XMPPClient::cancelDownload);
}

// Inbound. The XMPP client has acknowledged the commands and the list already; an
// "addMedia" is answered by "mediaAdded" or "mediaError". The items of a received IQ
// belong to it and go with it.

void XMPPMessenger::onMediaListIqReceived(const xmpp::iq::MediaListIq &iq)
{
    if (!_acceptMediaSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = mediaJson(subject::kMediaList, iq);
    // Two constants share the name kMediaList: the one in "subject" is the value of the subject
    // field, the one in "key" is the name of the field that holds the list. The list is converted
    // to JSON while the IQ is still alive, so a listener never depends on the items themselves.
    json.insert(key::kMediaList, MediaSignalingUtils::mediaListToJson(iq.mediaList()));
    Q_EMIT received(json);
}

void XMPPMessenger::onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq)
{
    if (!_acceptMediaSender(iq, Q_FUNC_INFO))
        return;
    const MediaPtr item = iq.media();
    // Checked before toJson() is called through the pointer. With no item there is nothing to
    // show, so no message is emitted; the log keeps the stanza id and the sender to trace the
    // request.
    if (!item) {
        qWarning() << Q_FUNC_INFO << "Dropped: the request carries no media item; id" << iq.id() << "from"
                   << iq.from();
        return;
    }
    QJsonObject json = mediaJson(subject::kAddMedia, iq);
    // toJson() gives the message its own data. The pointer must not be stored beyond this slot,
    // because the item goes away with the IQ.
    json.insert(key::kMediaKey, item->toJson());
    Q_EMIT received(json);
}

void XMPPMessenger::onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq)
{
    if (!_acceptMediaSender(iq, Q_FUNC_INFO))
        return;
    Q_EMIT received(mediaIdJson(subject::kMediaAdded, iq));
}

void XMPPMessenger::onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq)
{
    if (!_acceptMediaSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = mediaIdJson(subject::kMediaError, iq);
    // The cast makes the code a plain JSON number, so a listener compares numbers and not texts.
    json.insert(key::kErrorCodeKey, int(iq.errorCode()));
    Q_EMIT received(json);
}

void XMPPMessenger::onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq)
{
    if (!_acceptMediaSender(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = mediaIdJson(subject::kMuteMedia, iq);
    // Muting and unmuting share one subject, and this flag tells them apart: true mutes, false
    // unmutes. A listener that looked at the subject alone would take both for the same command.
    json.insert(key::kMutedKey, iq.mute());
    Q_EMIT received(json);
}

// This slot and those after it pass on only the media id and the common head. Playback is not
// changed here: whoever listens to received() has to act on the subject.
void XMPPMessenger::onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kPlayMedia, iq));
}

void XMPPMessenger::onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kPauseMedia, iq));
}

void XMPPMessenger::onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kStopMedia, iq));
}

void XMPPMessenger::onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kStepForwardMedia, iq));
}

void XMPPMessenger::onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kStepBackMedia, iq));
}

void XMPPMessenger::onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kRemoveMedia, iq));
}

void XMPPMessenger::onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kDownloadMedia, iq));
}

// Has the same fields as the message for a cancelled download below, so the subject has to be
// checked to know which of the two was cancelled.
void XMPPMessenger::onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kCancelMedia, iq));
}

void XMPPMessenger::onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq)
{
    if (_acceptMediaSender(iq, Q_FUNC_INFO))
        Q_EMIT received(mediaIdJson(subject::kCancelDownload, iq));
}
