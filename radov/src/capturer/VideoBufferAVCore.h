#pragma once

// For the WebRTC wrapper's own sources: a WebRTC frame buffer.

#include <memory>

#include "api/video/video_frame_buffer.h"

namespace avcore {
class EncodedVideoFrame;
class VideoDataFrame;
}

namespace radov {

// Carries an avcore frame through a WebRTC video frame unconverted: its type is
// Common::AVCORE_TYPE, and Common::getAVCoreFrame hands the frame on as it is.
class VideoBufferAVCore : public webrtc::VideoFrameBuffer
{
public:
    explicit VideoBufferAVCore(const std::shared_ptr<avcore::VideoDataFrame> &frame);
    explicit VideoBufferAVCore(const std::shared_ptr<avcore::EncodedVideoFrame> &frame);

    Type type() const override;
    // The frame's size when the buffer was made (0 x 0 without a frame).
    int width() const override;
    int height() const override;
    // There is no conversion: always null.
    rtc::scoped_refptr<webrtc::I420BufferInterface> ToI420() override;

    std::shared_ptr<avcore::VideoDataFrame> frame() const;
    std::shared_ptr<avcore::EncodedVideoFrame> encodedFrame() const;

    // An opaque pointer for the producer; null until set.
    void setHandle(void *handle);
    void *getHandle() const;

private:
    void *m_handle = nullptr;
    std::shared_ptr<avcore::VideoDataFrame> m_frame;
    std::shared_ptr<avcore::EncodedVideoFrame> m_encodedFrame;
    int m_width = 0;
    int m_height = 0;
};

} // namespace radov
