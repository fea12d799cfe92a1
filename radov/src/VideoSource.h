#pragma once

// For the WebRTC wrapper's own sources.

#include "avcore/QTVideoSource.h"
#include "radov/src/Sink.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

namespace avcore {
class VideoDataFrame;
}

namespace radov {

// Carries the frames of one video stream to the video item bound to it. As a WebRTC sink
// it takes frames on the producer's thread (a decoding or capture thread), converts them
// and queues them to the thread the object lives on (the main thread), where they go to
// the item and count in the frame rate of the last second; frameStats reports that rate
// whenever it changes.
class VideoSource : public avcore::QTVideoSource, public Sink
{
    Q_OBJECT

public:
    explicit VideoSource(QObject *parent = nullptr);
    ~VideoSource() override;

    void OnFrame(const webrtc::VideoFrame &frame) override;

    // Clears and unbinds the current item when renderer is not null (whichever object it
    // names); null does nothing.
    Q_INVOKABLE void removeRenderer(QObject *renderer);
    // Clears and unbinds the current item.
    void clear();
    // With software rendering a new item is not announced on the event bus.
    void setSWRendering(bool swRendering);
    bool swRendering() const;

Q_SIGNALS:
    void frameReceived(std::shared_ptr<avcore::VideoDataFrame> frame, int rotation);
    // latency is always -1.
    void frameStats(int frameWidth, int frameHeight, qint64 fps, qint64 latency);

private Q_SLOTS:
    void onFrameReceived(const std::shared_ptr<avcore::VideoDataFrame> &frame, int rotation);
    void onRenderItemChanged();

private:
    // Serialises frame delivery with the removal of the item.
    QMutex m_mutex;
    int32_t m_fps = 0;
    int32_t m_lastFps = 0;
    // Delivery times of the last second, milliseconds since the epoch, oldest first.
    QList<long long> m_frameTimes;
    bool m_swRendering = false;
    QMetaObject::Connection m_frameConnection;
};

} // namespace radov

Q_DECLARE_METATYPE(std::shared_ptr<avcore::VideoDataFrame>)
