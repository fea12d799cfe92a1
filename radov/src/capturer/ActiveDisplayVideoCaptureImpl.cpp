/*
 * Feeds frames pushed from outside into the WebRTC capture ingest. Frames from a bound
 * VideoCapturer or a forwarded track meet in setFrame, which filters them, updates the rotation,
 * queues them and signals an event on the caller's thread. The capture thread wakes on that event
 * or a timeout, takes a frame, repacks it when its planes are not contiguous and passes it to
 * IncomingFrame. Three locks divide the state: one orders starts and stops, one guards the started
 * flag with size and rate, one guards the queue and the current frame.
 */
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"

#include "avcore/VideoDataFrame.h"
#include "radov/src/Common.h"
#include "radov/src/capturer/ActiveDisplayDeviceInfo.h"
#include "radov/src/capturer/VideoCapturer.h"

#include "common_video/libyuv/include/webrtc_libyuv.h"
#include "libyuv/convert.h"

#include <QDebug>

#include <cstdlib>

namespace radov {

namespace {

struct Plane
{
    const uint8_t *data;
    int stride;
};

// Row length in bytes of a plane: copied frames were repacked tightly whatever strides
// they keep, packed frames have none of their own.
int strideOf(const avcore::VideoDataFrame &frame, int32_t stride, int tight)
{
    return (frame.copied || stride <= 0) ? tight : stride;
}

// The frame as one I420 buffer that the capture ingest can read: a new frame owning its
// buffer, cut to even sizes, or null when the frame has no data.
std::shared_ptr<avcore::VideoDataFrame> repackedAsI420(const avcore::VideoDataFrame &frame)
{
    // Clearing the lowest bit drops an odd last column or row, so the half-size chroma planes come
    // out whole: 641x481 becomes 640x480, while a width of 1 becomes 0 and is refused below.
    const int width = frame.width & ~1;
    const int height = frame.height & ~1;
    if (width <= 0 || height <= 0 || !frame.dataY())
        return nullptr;
    const Plane y{frame.dataY(), strideOf(frame, frame.strideY, frame.width)};
    const int64_t luma = int64_t(width) * height;
    auto *buffer = static_cast<uint8_t *>(std::malloc(size_t(luma * 3 / 2)));
    if (!buffer)
        return nullptr;
    // For 640x480 the luma takes 307200 bytes, so U starts at offset 307200, V at 384000, and the
    // buffer ends at 460800.
    uint8_t *toU = buffer + luma;
    uint8_t *toV = toU + luma / 4;
    // Stays -1 when a chroma plane is missing, so the buffer is freed below instead of being sent
    // half filled.
    int result = -1;
    if (frame.colorFormat == avcore::NV12) {
        const Plane uv{frame.dataUV(), strideOf(frame, frame.strideUV, frame.width)};
        if (uv.data) {
            result = libyuv::NV12ToI420(y.data, y.stride, uv.data, uv.stride, buffer, width, toU, width / 2,
                                        toV, width / 2, width, height);
        }
    } else {
        const Plane u{frame.dataU(), strideOf(frame, frame.strideU, frame.width / 2)};
        const Plane v{frame.dataV(), strideOf(frame, frame.strideV, frame.width / 2)};
        // YV12 keeps V where I420 keeps U.
        const bool swapped = frame.colorFormat == avcore::YV12;
        const Plane &first = swapped ? v : u;
        const Plane &second = swapped ? u : v;
        if (first.data && second.data) {
            result = libyuv::I420Copy(y.data, y.stride, first.data, first.stride, second.data, second.stride,
                                      buffer, width, toU, width / 2, toV, width / 2, width, height);
        }
    }
    if (result != 0) {
        std::free(buffer);
        return nullptr;
    }
    auto converted = std::make_shared<avcore::VideoDataFrame>(buffer, width, width, height, avcore::I420,
                                                              frame.pts, false);
    converted->ownsData = true;
    converted->rotation = frame.rotation;
    return converted;
}

// Whether a three-plane frame already lies in memory as the ingest reads it: planes one
// after the other, rows of the width, even sizes.
bool isPackedThreePlanes(const avcore::VideoDataFrame &frame)
{
    if (frame.colorFormat == avcore::NV12 || !frame.dataY() || frame.width <= 0 || frame.height <= 0
        || frame.width % 2 || frame.height % 2)
        return false;
    // At 640x480 U must start 307200 bytes after Y, and V 76800 bytes after U; padding in the rows
    // or a gap between planes sends the frame to repackedAsI420.
    const int64_t luma = int64_t(frame.width) * frame.height;
    return strideOf(frame, frame.strideY, frame.width) == frame.width
        && strideOf(frame, frame.strideU, frame.width / 2) == frame.width / 2
        && strideOf(frame, frame.strideV, frame.width / 2) == frame.width / 2
        && frame.dataU() == frame.dataY() + luma && frame.dataV() == frame.dataU() + luma / 4;
}

} // namespace

ActiveDisplayVideoCaptureImpl::ActiveDisplayVideoCaptureImpl(const char *deviceUniqueIdUTF8, QObject *parent)
    : QObject(parent)
    , BaseVideoCaptureImpl(deviceUniqueIdUTF8)
    , m_frameEvent(/*manual_reset=*/false, /*initially_signaled=*/false)
{
}

ActiveDisplayVideoCaptureImpl::~ActiveDisplayVideoCaptureImpl()
{
    // Disconnecting first ends the link to the source. The capture thread works through a raw
    // pointer to this object, so it must be joined before the members go.
    if (m_source)
        QObject::disconnect(m_source.data(), nullptr, this, nullptr);
    StopCapture();
}

void ActiveDisplayVideoCaptureImpl::setSource(VideoCapturer *source)
{
    if (source == m_source)
        return;
    if (m_source)
        QObject::disconnect(m_source.data(), nullptr, this, nullptr);
    m_source = source;
    if (source) {
        // A direct connection runs the slot on the thread that emits, so setFrame can run beside
        // the capture thread and relies on the locks.
        connect(source, &VideoCapturer::frameReceived, this, &ActiveDisplayVideoCaptureImpl::onFrameReceived,
                Qt::DirectConnection);
    }
    m_hasSource = source != nullptr;
}

VideoCapturer *ActiveDisplayVideoCaptureImpl::source() const
{
    return m_source.data();
}

bool ActiveDisplayVideoCaptureImpl::hasSource() const
{
    return m_hasSource;
}

// The flag can be true while source() is null, as a forwarded track has no VideoCapturer.
void ActiveDisplayVideoCaptureImpl::setHasSource(bool hasSource)
{
    m_hasSource = hasSource;
}

void ActiveDisplayVideoCaptureImpl::onFrameReceived(std::shared_ptr<avcore::AVDataFrame> frame, int orientation)
{
    setFrame(frame, orientation);
}

void ActiveDisplayVideoCaptureImpl::OnFrame(const webrtc::VideoFrame &frame)
{
    setFrame(Common::getAVCoreFrame(frame), frame.rotation());
}

void ActiveDisplayVideoCaptureImpl::setFrame(const std::shared_ptr<avcore::AVDataFrame> &frame, const int &rotation)
{
    auto videoFrame = std::dynamic_pointer_cast<avcore::VideoDataFrame>(frame);
    if (!videoFrame)
        return;
    {
        webrtc::MutexLock lock(&m_queueLock);
        // Makes room before the push further down: with six frames waiting the oldest goes, five
        // remain, and the new one brings the queue back to six.
        while (m_frameQueue.size() >= kMaxQueuedFrames)
            m_frameQueue.pop();
    }
    if (!checkPixelFormat(videoFrame->colorFormat)) {
        qWarning() << "Warning: Incorrect format:" << videoFrame->colorFormat;
        return;
    }
    {
        webrtc::MutexLock lock(&m_captureLock);
        if (!m_started) {
            qDebug() << "Capture is not started.";
            return;
        }
    }
    // The rotation is the module's, so it also applies to frames already queued. It is
    // set only when it changes: setting it waits for a frame being delivered.
    webrtc::VideoRotation videoRotation;
    // Degrees other than 0, 90, 180 and 270 fail the conversion, and the short-circuit then leaves
    // the current rotation alone. The exchange stores the new value and returns the old one in a
    // single step.
    if (RotationFromDegrees(rotation, &videoRotation) == 0 && m_rotation.exchange(videoRotation) != videoRotation)
        SetCaptureRotation(videoRotation);
    {
        webrtc::MutexLock lock(&m_queueLock);
        m_frameQueue.push(videoFrame);
    }
    // The event resets itself but stays set until a wait consumes it, so a signal given while the
    // capture thread is busy is not lost.
    m_frameEvent.Set();
}

bool ActiveDisplayVideoCaptureImpl::checkPixelFormat(const avcore::ColorFormat &format)
{
    switch (format) {
    case avcore::YUV420P:
    case avcore::YV12:
    case avcore::I420:
    case avcore::NV12:
        return true;
    default:
        return false;
    }
}

size_t ActiveDisplayVideoCaptureImpl::updateVideoType(const std::shared_ptr<avcore::VideoDataFrame> &frame)
{
    if (!frame || !checkPixelFormat(frame->colorFormat)) {
        m_videoType = webrtc::VideoType::kUnknown;
        return 0;
    }
    m_videoType = webrtc::VideoType::kI420;
    // YV12 has the same length as I420, since only its chroma planes change places, so one formula
    // serves both: 640x480 gives 460800.
    return webrtc::CalcBufferSize(webrtc::VideoType::kI420, frame->width, frame->height);
}

void ActiveDisplayVideoCaptureImpl::sendFrame()
{
    m_frameEvent.Wait(m_waitTime);
    webrtc::VideoCaptureCapability description;
    {
        webrtc::MutexLock lock(&m_captureLock);
        // A stop also sets the event, so the flag is read again after the wait and before anything
        // is sent.
        if (!m_started)
            return;
        description.maxFPS = m_frameRate;
    }
    std::shared_ptr<avcore::VideoDataFrame> frame;
    {
        webrtc::MutexLock lock(&m_queueLock);
        if (!m_frameQueue.empty()) {
            m_currentFrame = m_frameQueue.front();
            m_frameQueue.pop();
        }
        // With an empty queue this is the frame of the previous turn, which gives the repeat. The
        // shared pointer keeps it alive after the lock is released.
        frame = m_currentFrame;
    }
    if (!frame || !frame->dataY())
        return;

    webrtc::VideoType type = webrtc::VideoType::kI420;
    // A packed YV12 frame goes out as it is, and its type tells the ingest that V comes before U.
    if (frame->colorFormat == avcore::YV12 && isPackedThreePlanes(*frame)) {
        type = webrtc::VideoType::kYV12;
    } else if (!isPackedThreePlanes(*frame)) {
        // NV12, or planes with gaps: converted once, and the converted frame is what a
        // repeat sends.
        frame = repackedAsI420(*frame);
        if (!frame)
            return;
        webrtc::MutexLock lock(&m_queueLock);
        m_currentFrame = frame;
    }
    const size_t length = updateVideoType(frame);
    description.videoType = type;
    description.width = frame->width;
    description.height = frame->height;
    IncomingFrame(frame->dataY(), length, description, 0);
}

int32_t ActiveDisplayVideoCaptureImpl::StartCapture(const webrtc::VideoCaptureCapability &capability)
{
    webrtc::MutexLock control(&m_controlLock);
    qDebug() << capability.width << " x " << capability.height;
    // CaptureStarted takes m_captureLock itself and the mutex is not recursive, so the lock is
    // taken only afterwards, in a block that ends before stopCapture needs it.
    if (CaptureStarted()) {
        bool sameSize;
        {
            webrtc::MutexLock lock(&m_captureLock);
            sameSize = capability.width == m_width && capability.height == m_height;
        }
        if (sameSize) {
            qDebug() << "Already capturing with that capability.";
            return 0;
        }
        stopCapture();
    }
    webrtc::MutexLock lock(&m_captureLock);
    m_width = capability.width;
    m_height = capability.height;
    m_frameRate = capability.maxFPS;
    // The thread's first look at the flag waits for this lock, so it sees it set.
    m_captureThread = rtc::PlatformThread::SpawnJoinable([this] { CaptureThread(this); }, "CaptureThread",
                                                         rtc::ThreadAttributes().SetPriority(rtc::ThreadPriority::kHigh));
    m_started = !m_captureThread.empty();
    return 0;
}

int32_t ActiveDisplayVideoCaptureImpl::StopCapture()
{
    webrtc::MutexLock control(&m_controlLock);
    return stopCapture();
}

// Expects m_controlLock to be held, which lets StartCapture restart without taking it twice.
int32_t ActiveDisplayVideoCaptureImpl::stopCapture()
{
    {
        webrtc::MutexLock lock(&m_captureLock);
        m_started = false;
    }
    // Wakes the thread from its wait, which could otherwise delay the join by up to 500 ms. The
    // join runs without m_captureLock, because the thread needs that lock to see the cleared flag.
    m_frameEvent.Set();
    m_captureThread.Finalize();
    webrtc::MutexLock lock(&m_queueLock);
    m_frameQueue = {};
    return 0;
}

bool ActiveDisplayVideoCaptureImpl::CaptureStarted()
{
    webrtc::MutexLock lock(&m_captureLock);
    return m_started;
}

int32_t ActiveDisplayVideoCaptureImpl::CaptureSettings(webrtc::VideoCaptureCapability &settings)
{
    settings.maxFPS = 15;
    settings.videoType = m_videoType;
    return 0;
}

void ActiveDisplayVideoCaptureImpl::CaptureThread(void *module)
{
    auto *self = static_cast<ActiveDisplayVideoCaptureImpl *>(module);
    if (!self)
        return;
    // Ends once stopCapture has cleared the flag; a turn already past its own check still finishes
    // first.
    while (self->CaptureStarted())
        self->sendFrame();
}

QString ActiveDisplayVideoCaptureImpl::capturerName() const
{
    return m_capturerName;
}

void ActiveDisplayVideoCaptureImpl::setCapturerName(const QString &name)
{
    qDebug() << "Old name: " << m_capturerName << ", new name: " << name;
    m_capturerName = name;
}

// The object is made with new, and the caller has to delete it.
webrtc::VideoCaptureModule::DeviceInfo *ActiveDisplayVideoCaptureImpl::CreateDeviceInfo()
{
    return ActiveDisplayVideoCaptureFactory::CreateDeviceInfo();
}

} // namespace radov
