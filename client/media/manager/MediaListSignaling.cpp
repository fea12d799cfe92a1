/*
 * Translates between calls or signals and the JSON messages about shared media. Outgoing methods
 * start from message(), add their own keys and pass the object to send(). Incoming messages arrive
 * at onReceived, and loadMessageHandlers ties each subject to the handler that reads the fields
 * and emits one signal. Handlers ignore an empty message, and those for the list, the add answers
 * and the download cancellation check the sender first. No media state is kept here; listeners
 * such as MediaManager hold it.
 */
#include "client/media/manager/MediaListSignaling.h"

#include "client/media/MediaListModel.h"
#include "xmpp/common/ClientMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonArray>

namespace corvane::media {

namespace defs = SignalingDefs;
namespace subject = SignalingDefs::MediaList::Subject;
namespace key = SignalingDefs::MediaList::Message;

// The messenger comes from ClientMessenger::instance() and is shared, so this object uses it
// without owning or deleting it.
MediaListSignaling::MediaListSignaling(QObject *parent)
    : SignalingInterface(parent)
    , m_messenger(ClientMessenger::instance())
{
    connect(m_messenger, &ClientMessenger::received, this, &MediaListSignaling::onReceived);
    // A virtual call made during construction runs this class's version, even if a subclass
    // overrides it.
    loadMessageHandlers();
}

MediaListSignaling::~MediaListSignaling() = default;

// The result goes back to a direct caller. The methods below that build messages return void and
// drop it, so code that must know whether a message was handed over has to call this itself.
bool MediaListSignaling::send(const QJsonObject &message)
{
    return m_messenger->send(QJsonValue(message));
}

QJsonObject MediaListSignaling::message(const QString &from, const QString &to, const QString &subjectText)
{
    return QJsonObject{{defs::kFromKey, from}, {defs::kToKey, to}, {defs::kSubjectKey, subjectText}};
}

// Shared by the commands whose whole content is a subject and an item id. A command with a further
// field, such as mute, builds its message itself.
void MediaListSignaling::sendCommand(const QString &from, const QString &to, const QString &subjectText,
                                     const QString &mediaId)
{
    QJsonObject command = message(from, to, subjectText);
    command.insert(key::kMediaIdKey, mediaId);
    send(command);
}

void MediaListSignaling::sendMediaList(const QString &from, const QString &to, MediaListModel &model)
{
    QJsonArray list;
    // Works on the list as returned at this point, and null entries are skipped, so the array can
    // be shorter than the model.
    const QList<MediaPtr> items = model.getMediaList();
    for (const MediaPtr &item : items) {
        if (item)
            list.append(item->toJson());
    }
    // Sent even when the array is empty: an empty list is how participants learn that nothing is
    // shared any longer.
    QJsonObject json = message(from, to, subject::kMediaList);
    json.insert(key::kMediaList, list);
    send(json);
}

void MediaListSignaling::sendAddMedia(const QString &from, const QString &to, const MediaPtr &media)
{
    // Checked before toJson(), which would otherwise be called through a null pointer.
    if (!media)
        return;
    QJsonObject json = message(from, to, subject::kAddMedia);
    json.insert(key::kMediaKey, media->toJson());
    send(json);
}

void MediaListSignaling::sendBackMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kStepBackMedia, mediaId);
}

void MediaListSignaling::sendCancelDownload(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kCancelDownload, mediaId);
}

void MediaListSignaling::sendCancelMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kCancelMedia, mediaId);
}

void MediaListSignaling::sendDownloadMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kDownloadMedia, mediaId);
}

void MediaListSignaling::sendForwardMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kStepForwardMedia, mediaId);
}

// Carries the wanted state and not a toggle, so a repeated message leaves the same result.
void MediaListSignaling::sendMuteMedia(const QString &from, const QString &to, const QString &mediaId,
                                       const bool &mute)
{
    QJsonObject json = message(from, to, subject::kMuteMedia);
    json.insert(key::kMediaIdKey, mediaId);
    json.insert(key::kMutedKey, mute);
    send(json);
}

void MediaListSignaling::sendPauseMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kPauseMedia, mediaId);
}

void MediaListSignaling::sendPlayMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kPlayMedia, mediaId);
}

void MediaListSignaling::sendRemoveMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kRemoveMedia, mediaId);
}

void MediaListSignaling::sendStopMedia(const QString &from, const QString &to, const QString &mediaId)
{
    sendCommand(from, to, subject::kStopMedia, mediaId);
}

void MediaListSignaling::sendAddMediaResult(const QString &reqId, const QString &from, const QString &to,
                                            const QString & /*fromUUID*/, const QString & /*senderName*/,
                                            const QString &mediaId)
{
    QJsonObject json = message(from, to, subject::kMediaAdded);
    // With an empty request id the key is left out altogether, so the reader finds no id instead
    // of an empty one.
    if (!reqId.isEmpty())
        json.insert(key::kIdKey, reqId);
    json.insert(key::kMediaIdKey, mediaId);
    send(json);
}

void MediaListSignaling::sendMediaError(const QString &reqId, const QString &from, const QString &to,
                                        const QString & /*fromUUID*/, const QString & /*senderName*/,
                                        const QString &mediaId, const Media::MediaError &error)
{
    QJsonObject json = message(from, to, subject::kMediaError);
    json.insert(key::kIdKey, reqId);
    json.insert(key::kMediaIdKey, mediaId);
    // The enum travels as its number and mediaErrorReceived casts it back, so both ends must agree
    // on the values; renumbering Media::MediaError changes the meaning of messages.
    json.insert(key::kErrorCodeKey, int(error));
    send(json);
}

void MediaListSignaling::loadMessageHandlers()
{
    // Handlers are members of this class while the table holds the base's pointer type, hence the
    // cast. It is valid as long as they are called on this object.
    const auto add = [this](const QString &subjectText, void (MediaListSignaling::*handler)(const QJsonObject &)) {
        m_handlers.insert(subjectText, static_cast<Handler>(handler));
    };
    // A new message needs a line here as well as a handler and a signal; without it the subject
    // has no entry in this table.
    add(subject::kMediaList, &MediaListSignaling::mediaListReceived);
    add(subject::kAddMedia, &MediaListSignaling::addMediaReceived);
    add(subject::kStepBackMedia, &MediaListSignaling::stepBackMediaReceived);
    add(subject::kCancelDownload, &MediaListSignaling::cancelDownloadReceived);
    add(subject::kCancelMedia, &MediaListSignaling::cancelMediaReceived);
    add(subject::kDownloadMedia, &MediaListSignaling::downloadMediaReceived);
    add(subject::kStepForwardMedia, &MediaListSignaling::stepForwardMediaReceived);
    add(subject::kMediaAdded, &MediaListSignaling::mediaAddedReceived);
    add(subject::kMediaError, &MediaListSignaling::mediaErrorReceived);
    add(subject::kMuteMedia, &MediaListSignaling::muteMediaReceived);
    add(subject::kPauseMedia, &MediaListSignaling::pauseMediaReceived);
    add(subject::kPlayMedia, &MediaListSignaling::playMediaReceived);
    add(subject::kRemoveMedia, &MediaListSignaling::removeMediaReceived);
    add(subject::kStopMedia, &MediaListSignaling::stopMediaReceived);
}

// Compares the whole "from" text. A missing or non-text sender reads as an empty string and is
// refused like another participant's id.
bool MediaListSignaling::fromReceiver(const QJsonObject &message)
{
    const QString from = message.value(defs::kFromKey).toString();
    if (from == defs::kReceiverUID)
        return true;
    qWarning() << "Dropped: only the receiver may send" << message.value(defs::kSubjectKey).toString() << "- from"
               << from;
    return false;
}

namespace {

// Gives an empty string when the key is missing or holds something other than text, so handlers
// can emit incomplete messages; listeners must expect empty ids.
QString text(const QJsonObject &message, const QString &name)
{
    return message.value(name).toString();
}

} // namespace

void MediaListSignaling::mediaListReceived(const QJsonObject &message)
{
    // The empty test comes first, so an empty message is dropped without the warning that
    // fromReceiver writes.
    if (message.isEmpty() || !fromReceiver(message))
        return;
    QList<MediaPtr> list;
    // A missing or wrongly typed list reads as an empty array and is still emitted. MediaManager
    // then removes its listed items, except those uploading or failed.
    const QJsonArray array = message.value(key::kMediaList).toArray();
    for (const QJsonValue &item : array)
        list.append(Media::Create(item.toObject()));
    Q_EMIT mediaListReceivedSignal(list);
}

void MediaListSignaling::addMediaReceived(const QJsonObject &message)
{
    if (message.isEmpty())
        return;
    // The sender's id fills the second argument, fromUUID; the third and fourth go out empty. The
    // new item passes to the listener, which has to keep or delete it.
    Q_EMIT addMediaReceivedSignal(text(message, key::kIdKey), text(message, defs::kFromKey), QString(), QString(),
                                  Media::Create(message.value(key::kMediaKey).toObject()));
}

void MediaListSignaling::stepBackMediaReceived(const QJsonObject &message)
{
    // The sender is not checked here but passed on, leaving it to the listener whether to act. The
    // other playback commands work the same way.
    if (!message.isEmpty())
        Q_EMIT backMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::cancelDownloadReceived(const QJsonObject &message)
{
    if (!message.isEmpty() && fromReceiver(message))
        Q_EMIT cancelDownloadReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::cancelMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT cancelMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::downloadMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT downloadMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::stepForwardMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT forwardMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::mediaAddedReceived(const QJsonObject &message)
{
    // Only the item id is passed on. It is enough for MediaManager to find its announced file or
    // pending link.
    if (!message.isEmpty() && fromReceiver(message))
        Q_EMIT mediaAddedReceivedSignal(text(message, key::kMediaIdKey));
}

void MediaListSignaling::mediaErrorReceived(const QJsonObject &message)
{
    if (message.isEmpty() || !fromReceiver(message))
        return;
    // A plain cast: a number outside the known errors is passed on unchanged, so listeners should
    // not assume one of the named values.
    Q_EMIT mediaErrorReceivedSignal(text(message, key::kMediaIdKey),
                                    Media::MediaError(jsonInt32(message.value(key::kErrorCodeKey))));
}

void MediaListSignaling::muteMediaReceived(const QJsonObject &message)
{
    // A missing or non-boolean "muted" counts as false, that is, sound on.
    if (!message.isEmpty())
        Q_EMIT muteMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey),
                                       message.value(key::kMutedKey).toBool(false));
}

void MediaListSignaling::pauseMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT pauseMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::playMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT playMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::removeMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT removeMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

void MediaListSignaling::stopMediaReceived(const QJsonObject &message)
{
    if (!message.isEmpty())
        Q_EMIT stopMediaReceivedSignal(text(message, defs::kFromKey), text(message, key::kMediaIdKey));
}

} // namespace corvane::media
