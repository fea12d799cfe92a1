#pragma once

// For the WebRTC wrapper's own sources: the state behind the facade RADov.

#include "radov/src/IceServers.h"
#include "radov/src/VideoDevice.h"

#include <QList>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QUuid>

namespace rtc {
template<typename VideoFrameT>
class VideoSinkInterface;
}

namespace webrtc {
class VideoFrame;
}

namespace radov {

class Call;
class TrackConfig;
class VideoCapturer;

// The call registry, the ICE servers new calls get, the users of the shared screen and
// camera sources, and the presenter, viewers and forwarding between calls.
class RADovPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RADovPrivate(QObject *parent = nullptr);
    ~RADovPrivate() override;

    void initialize();
    // Releases every registered call first: a socket of a call left open when the
    // library's network thread stops aborts the process.
    void deinitialize();

    QSharedPointer<Call> createCall(const QUuid &id, QObject *owner);
    void destroyCall(QSharedPointer<Call> call);
    QList<QSharedPointer<Call>> calls() const;

    void setIceServers(const IceServers &servers);
    bool useIceServers() const;
    void setUseIceServers(bool use);

    QList<VideoDevice> videoDevices() const;
    VideoDevice videoDevice() const;
    bool setVideoDevice(const VideoDevice &device);

    QSize maxDesktopSize() const;
    void setMaxDesktopSize(const QSize &size);
    QSize maxPreviewSize() const;
    void setMaxPreviewSize(const QSize &size);
    bool forceH264() const;
    void setForceH264(bool force);
    unsigned int maxScreenCaptureFPS() const;
    void setMaxScreenCaptureFPS(const unsigned int &fps);
    void pauseCamera();
    void resumeCamera();

    // Presenter, viewers and forwarding.
    bool isAdForward() const;
    void setAdForward(bool forward);
    QUuid presenter() const;
    void setPresenter(const QUuid &id, VideoCapturer *capturer);
    void removePresenter();
    bool presenterChangePending() const;
    void addViewer(const QUuid &callId);
    void removeViewer(const QUuid &callId);
    bool enableTrackForwarding(bool enable, const QUuid &srcCallId, const QUuid &dstCallId, const QString &trackId);
    rtc::VideoSinkInterface<webrtc::VideoFrame> *getForwardingVideoSink(QString deviceId);

    // The registered call under id (the last one made under it), or null.
    Call *_getCall(const QUuid &id) const;
    void _addTrackUsedByCall(const QString &trackId, const QUuid &id);
    void _removeTrackUsedByCall(const QString &trackId, const QUuid &id);

Q_SIGNALS:
    void presenterChanged();

private Q_SLOTS:
    void onCallStateChanged();
    void onCallLocalTrackAdded(const QString &id);
    void onCallLocalTrackRemoved(const QString &id);
    void onCallRemoteTrackAdded(const QString &id);
    void onCallRemoteTrackRemoved(const QString &id);
    void onCallSignalingChanged();
    void onCameraManagerStarted();
    void onCameraManagerStopped();

private:
    void releaseCalls();
    bool _callsReadyToChangePresenter() const;
    void _changePresenter();
    // The sending call, or null with a warning.
    Call *senderCall() const;
    void viewerTrackAdded(Call *call, const QString &trackId);
    void viewerTrackRemoved(const QString &trackId);
    // A presenter's track change handed on to every viewer that still has a call.
    void relayToViewers(Call *call, const TrackConfig &viewerTrack, bool add);

    QList<QSharedPointer<Call>> m_calls;
    // Who asked for each registered call: an id is given back to its own asker only.
    QHash<const Call *, QPointer<QObject>> m_callOwners;
    IceServers m_iceServers;
    bool m_useIceServers = true;
    bool m_adForward = true;
    QUuid m_presenter;
    QUuid m_nextPresenter;
    bool m_presenterChangePending = false;
    VideoCapturer *m_presenterCapturer = nullptr;
    QList<QUuid> m_viewers;
    QList<QUuid> m_screenUsers;
    QList<QUuid> m_cameraUsers;
};

} // namespace radov
