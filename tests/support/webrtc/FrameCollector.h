#pragma once

#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

#include <QList>

#include <mutex>

namespace testsupport {

// A video sink that keeps what it was given, from whatever thread delivers: the count,
// and an I420 copy of each frame with its rotation and arrival time.
class FrameCollector : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    struct Frame
    {
        rtc::scoped_refptr<webrtc::I420BufferInterface> buffer;
        webrtc::VideoRotation rotation;
        qint64 arrivedMs; // monotonic milliseconds
    };

    void OnFrame(const webrtc::VideoFrame &frame) override;

    int count() const;
    QList<Frame> frames() const;
    // The latest frame; count() must be above 0.
    Frame last() const;
    void clear();

    // The mean of a plane's bytes, for telling solid test pictures apart after coding.
    static double mean(const uint8_t *plane, int stride, int width, int height);

private:
    mutable std::mutex m_mutex;
    QList<Frame> m_frames;
};

} // namespace testsupport
