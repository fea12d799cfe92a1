#pragma once

#include "client/media/Media.h"
#include "client/sessions/SignalingInterface.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace corvane {
class ClientMessenger;
}

namespace corvane::media {

class MediaListModel;

// The shared-media member of the meeting's signalling: builds the fourteen media
// messages and hands them to the process's client messenger, and turns each received
// media message into one signal. Items built from a received "mediaList" or "addMedia"
// have no parent and belong to the signal's receiver.
//
// The list, the answers to an add and the cancellation of a download are the
// receiver's word: they are taken only when the message comes from "admin-receiver"
// (the messengers vouch for that sender) and dropped with a warning otherwise.
//
// Main thread only.
class MediaListSignaling : public SignalingInterface
{
    Q_OBJECT

public:
    explicit MediaListSignaling(QObject *parent = nullptr);
    ~MediaListSignaling() override;

    void sendMediaList(const QString &from, const QString &to, MediaListModel &model);
    // Nothing when the item is gone.
    void sendAddMedia(const QString &from, const QString &to, const MediaPtr &media);
    void sendBackMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendCancelDownload(const QString &from, const QString &to, const QString &mediaId);
    void sendCancelMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendDownloadMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendForwardMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendMuteMedia(const QString &from, const QString &to, const QString &mediaId, const bool &mute);
    void sendPauseMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendPlayMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendRemoveMedia(const QString &from, const QString &to, const QString &mediaId);
    void sendStopMedia(const QString &from, const QString &to, const QString &mediaId);
    // "id" only when reqId is not empty. fromUUID and senderName do not enter the message.
    void sendAddMediaResult(const QString &reqId, const QString &from, const QString &to, const QString &fromUUID,
                            const QString &senderName, const QString &mediaId);
    // "id" always, empty or not.
    void sendMediaError(const QString &reqId, const QString &from, const QString &to, const QString &fromUUID,
                        const QString &senderName, const QString &mediaId, const Media::MediaError &error);

    void loadMessageHandlers() override;

public Q_SLOTS:
    // True when the messenger handed the message to its link.
    bool send(const QJsonObject &message) override;

Q_SIGNALS:
    void mediaListReceivedSignal(QList<corvane::media::MediaPtr> mediaList);
    void addMediaReceivedSignal(QString reqId, QString fromUUID, QString from, QString to,
                                corvane::media::MediaPtr media);
    void backMediaReceivedSignal(QString from, QString mediaId);
    void cancelDownloadReceivedSignal(QString from, QString mediaId);
    void cancelMediaReceivedSignal(QString from, QString mediaId);
    void downloadMediaReceivedSignal(QString from, QString mediaId);
    void forwardMediaReceivedSignal(QString from, QString mediaId);
    void mediaAddedReceivedSignal(QString mediaId);
    void mediaErrorReceivedSignal(QString mediaId, corvane::media::Media::MediaError mediaError);
    void muteMediaReceivedSignal(QString from, QString mediaId, bool mute);
    void pauseMediaReceivedSignal(QString from, QString mediaId);
    void playMediaReceivedSignal(QString from, QString mediaId);
    void removeMediaReceivedSignal(QString from, QString mediaId);
    void stopMediaReceivedSignal(QString from, QString mediaId);

private:
    void mediaListReceived(const QJsonObject &message);
    void addMediaReceived(const QJsonObject &message);
    void stepBackMediaReceived(const QJsonObject &message);
    void cancelDownloadReceived(const QJsonObject &message);
    void cancelMediaReceived(const QJsonObject &message);
    void downloadMediaReceived(const QJsonObject &message);
    void stepForwardMediaReceived(const QJsonObject &message);
    void mediaAddedReceived(const QJsonObject &message);
    void mediaErrorReceived(const QJsonObject &message);
    void muteMediaReceived(const QJsonObject &message);
    void pauseMediaReceived(const QJsonObject &message);
    void playMediaReceived(const QJsonObject &message);
    void removeMediaReceived(const QJsonObject &message);
    void stopMediaReceived(const QJsonObject &message);

    // The message with "from", "to" and "subject" set.
    static QJsonObject message(const QString &from, const QString &to, const QString &subject);
    // One of the commands that carry only "mediaId".
    void sendCommand(const QString &from, const QString &to, const QString &subject, const QString &mediaId);
    // Whether the receiver sent it; a warning names the message dropped otherwise.
    static bool fromReceiver(const QJsonObject &message);

    ClientMessenger *m_messenger = nullptr;
};

} // namespace corvane::media
