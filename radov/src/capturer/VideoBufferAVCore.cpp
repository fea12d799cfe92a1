/*
 * Wraps a raw or an encoded avcore frame as a WebRTC buffer. Each constructor sets one of the two
 * frame pointers and leaves the other null, which is how a reader tells the kinds apart. The
 * shared pointer keeps the frame alive as long as the buffer.
 */
#include "radov/src/capturer/VideoBufferAVCore.h"

#include "avcore/EncodedVideoFrame.h"
#include "avcore/VideoDataFrame.h"
#include "radov/src/Common.h"

namespace radov {

VideoBufferAVCore::VideoBufferAVCore(const std::shared_ptr<avcore::VideoDataFrame> &frame)
    : m_frame(frame)
    , m_width(frame ? frame->width : 0)
    , m_height(frame ? frame->height : 0)
{
}

VideoBufferAVCore::VideoBufferAVCore(const std::shared_ptr<avcore::EncodedVideoFrame> &frame)
    : m_encodedFrame(frame)
    , m_width(frame ? frame->width : 0)
    , m_height(frame ? frame->height : 0)
{
}

webrtc::VideoFrameBuffer::Type VideoBufferAVCore::type() const
{
    return static_cast<Type>(Common::AVCORE_TYPE);
}

int VideoBufferAVCore::width() const
{
    return m_width;
}

int VideoBufferAVCore::height() const
{
    return m_height;
}

rtc::scoped_refptr<webrtc::I420BufferInterface> VideoBufferAVCore::ToI420()
{
    // Code that asks a buffer for I420 has to expect null from this type.
    return nullptr;
}

std::shared_ptr<avcore::VideoDataFrame> VideoBufferAVCore::frame() const
{
    return m_frame;
}

std::shared_ptr<avcore::EncodedVideoFrame> VideoBufferAVCore::encodedFrame() const
{
    return m_encodedFrame;
}

void VideoBufferAVCore::setHandle(void *handle)
{
    // Only the pointer is stored; the buffer never frees what it points to.
    m_handle = handle;
}

void *VideoBufferAVCore::getHandle() const
{
    return m_handle;
}

} // namespace radov
