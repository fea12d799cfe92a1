#pragma once

#include "client/sessions/Session.h"
#include "radov/src/Call.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

namespace corvane {

class SourceManager;
class WebRTCSignaling;

namespace systemcursor {
class SystemCursor;
}

// The session of a participant reached over one WebRTC call: it owns the signalling pair
// (this session's uid and the far end's), places the call (caller) or answers the far
// end's "call-up", follows the call's state with the session status, and turns the
// meeting's share requests into the call's tracks. Every remote video track gets one
// video source, kept by label, for the views to bind; files go both ways over the call,
// and an offered file is accepted at once into the download folder (the media folder
// until the user picks one). Raw data-channel payloads carry remote input, pen strokes
// and remote-control packets; received input reaches the system cursor while a screen
// is shared and the user allows it.
//
// Main thread. The call raises its signals there (the wrapper's threads reach it
// queued); they reach the session through connections the session is the receiver of,
// so once it is destroyed nothing of its call reaches it any more.
class WebRTCSession : public Session
{
    Q_OBJECT
    Q_PROPERTY(bool stats READ stats WRITE setStats NOTIFY statsChanged)

public:
    // How the session gets its call and ends it: through the wrapper's registry, unless
    // a test stands both ends of one call in one process (the registry holds one call
    // per id).
    struct CallHooks
    {
        std::function<QSharedPointer<radov::Call>(const QUuid &callId)> create;
        std::function<void(const QSharedPointer<radov::Call> &call)> destroy;
    };

    // The statistics period.
    static const int kStatsTime;

    WebRTCSession(const QJsonObject &json, QObject *parent = nullptr);
    ~WebRTCSession() override;

    // Places the call when the session is the caller; without signalling the session
    // is Closed.
    void init() override;
    void setCaller(const bool &caller);
    bool caller() const { return m_caller; }
    void setSrc(const QString &uid);
    void setDst(const QString &uid);
    // Invokable for the media manager, which reaches the session through its meta-object:
    // files travel only on a call.
    Q_INVOKABLE bool hasCall() const;
    QSharedPointer<radov::Call> call() const { return m_call; }
    void reconnect();
    // Whether the meeting reconnects the call when it loses its link: the call then fails
    // at the loss, rather than when its grace is over.
    void setReconnectsOnLoss(bool reconnects);
    void close() override;

    bool stats() const { return m_stats; }
    void setStats(bool stats);

    void setCallHooks(const CallHooks &hooks);

    // -- Tracks, sources, presenter --------------------------------------------------
    void setOutputEnabled(const bool &enabled) override;
    void makingPresenter() override;
    void stopPresenter() override;
    void startPresenter() override;
    void enableTrack(const radov::TrackConfig &track, const bool &enable) override;
    void enableTrack(QList<radov::TrackConfig> tracks, const bool &enable) override;
    void enableScreenTrack(const bool &enable, int screenId) override;
    void enableWindowTrack(const bool &enable, int windowId) override;
    void enableCameraTrack(const bool &enable) override;
    void enableScreenPresenterTrack(const bool &enable) override;
    void enableCameraPresenterTrack(const bool &enable) override;
    void enableAudioTrack(const bool &enable) override;
    void enableAudioLoopBackTrack(const bool &enable) override;
    Q_INVOKABLE void setDownloadPath(const QUrl &path) override;
    Q_INVOKABLE void setDownloadName(const QString &fileName) override;
    Q_INVOKABLE QObject *getSource(const QString &label = QString()) override;
    void setCameraDevice(const QString &name) override;
    Q_INVOKABLE void addExcludedWindow(QQuickWindow *window) override;

    void setSourceManager(SourceManager *sourceManager);
    SourceManager *sourceManager() const { return m_sourceManager; }
    // The id of the screen this session shares, -1 when none.
    int sharedScreenId() const { return m_sharedScreenId; }
    QSize screenSize() const { return m_screenSize; }
    QSize scaledSize() const { return m_scaledSize; }
    Q_INVOKABLE void setScaledSize(const QSize &scaledSize);
    Q_INVOKABLE void setScreenSize(const QSize &screenSize);
    // Whether the session has a source for the label; warns when it has none.
    void startPresenterCapturer(const QString &trackId, const QString &label);
    void stopPresenterCapturer(const QString &trackId, const QString &label);
    void restorePresenterSinks();
    void removePresenterSinks();

    // -- Files -----------------------------------------------------------------------
    // fileId with or without braces.
    Q_INVOKABLE void sendFileEvent(const QUrl &filePath, const QString &fileId);
    Q_INVOKABLE void cancelSendFile(const QUuid &fileId);

    // -- Remote input over the data channel ------------------------------------------
    Q_INVOKABLE void sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x, int y);
    Q_INVOKABLE void sendWheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers,
                                    const QPoint &pixelDelta, int x, int y);
    // One payload per UTF-16 code unit of key.
    Q_INVOKABLE void sendKeyboardPressEvent(const QString &key, uint modifiers, bool isUnicode);
    Q_INVOKABLE void sendKeyboardReleaseEvent(const QString &key, uint modifiers, bool isUnicode);
    // For each code unit a press then a release, as Unicode without modifiers.
    Q_INVOKABLE void sendKeyboardTextEvent(const QString &key);
    Q_INVOKABLE void sendQtKeyboardPressEvent(Qt::Key key, uint modifiers);
    Q_INVOKABLE void sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers);

public Q_SLOTS:
    // A finished pen or eraser stroke, sent while Connected; the scales are not applied.
    void notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY) override;
    void onRemoteControlPacket(const corvane::remotecontrol::RemoteControlPacket &packet) override;

Q_SIGNALS:
    void localTrackAdded(QString id);
    void trackError();
    void dataChannelMessage(QString data);
    void dataChannelError(radov::Call::DataChannelError error);
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void sendFileRejected(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void receiveFileCanceled(QUuid fileId);
    void localReportCompleted(QString descriptor, QString report);
    void statsChanged();

protected Q_SLOTS:
    // The session status follows the call's state; Disconnected drops the call first.
    virtual void onCallStateChanged();

protected:
    bool _createCall(const QUuid &callId);
    void _removeCall();
    void _makeCallConnections();
    void _unmakeCallConnections();

    QSharedPointer<radov::Call> m_call;

private Q_SLOTS:
    void onMediaStreamLabelReceived(const QJsonObject &message);
    void onCallUpReceived(const QUuid &callId);
    void onLocalTrackAdded(const QString &id);
    void onRemoteTrackAdded(const QString &id);
    void onRemoteTrackRemoved(const QString &id);
    void onLocalReportCompleted(const QString &descriptor, const QString &report);
    void onSendFileReceived(const QUuid &callId, const QUuid &fileId);
    void onDataChannelRawData(const QByteArray &data);
    void onStatsTimerTimeout();
    void onResolutionChanged(const QSize &size);
    void onResolutionChangeTimeout();
    void onReceiveFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes, const QString &fileName);

private:
    // Sends one raw payload on the call's data channel; warns from function without a call.
    void sendRaw(const char *function, const QByteArray &payload);
    void sendRaw(const char *function, const QList<QByteArray> &payloads);

    WebRTCSignaling *m_signaling = nullptr;
    bool m_caller = false;
    SourceManager *m_sourceManager = nullptr;
    std::unique_ptr<systemcursor::SystemCursor> m_systemCursor;
    QSize m_screenSize{-1, -1};
    QSize m_scaledSize{-1, -1};
    QSize m_pendingResolution{-1, -1};
    QTimer m_statsTimer;
    QTimer m_resolutionTimer;
    bool m_stats = false;
    int m_sharedScreenId = -1;
    // close() hung the call up: its end needs no hang-up of its own.
    bool m_hungUp = false;
    bool m_reconnectsOnLoss = false;
    CallHooks m_hooks;
};

} // namespace corvane
