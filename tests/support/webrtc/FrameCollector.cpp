/*
 * Stores each delivered video frame with its rotation and arrival time, for a test to read from
 * another thread under one mutex, and averages the samples of a picture plane.
 */
#include "tests/support/webrtc/FrameCollector.h"

#include <QElapsedTimer>

namespace testsupport {

namespace {

qint64 monotonicMs()
{
    // Started by the first call and shared by all collectors, so their times compare with each
    // other but not with the time of day.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

} // namespace

void FrameCollector::OnFrame(const webrtc::VideoFrame &frame)
{
    // A copy: the frame's own buffer may be reused once this returns.
    rtc::scoped_refptr<webrtc::I420BufferInterface> i420 = frame.video_frame_buffer()->ToI420();
    // ToI420() may return the frame's own buffer, hence the second step. A failed conversion is
    // still counted, with a null buffer.
    rtc::scoped_refptr<webrtc::I420BufferInterface> copy = i420 ? webrtc::I420Buffer::Copy(*i420) : nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.append({copy, frame.rotation(), monotonicMs()});
}

int FrameCollector::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

QList<FrameCollector::Frame> FrameCollector::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

FrameCollector::Frame FrameCollector::last() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The list must not be empty; check count() first.
    return m_frames.last();
}

void FrameCollector::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

double FrameCollector::mean(const uint8_t *plane, int stride, int width, int height)
{
    // -1 cannot be a real mean, which lies between 0 and 255.
    if (!plane || width <= 0 || height <= 0)
        return -1;
    double sum = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            sum += plane[row * stride + column];
    }
    return sum / (double(width) * height);
}

} // namespace testsupport
