/*
 * Holds shared device names and converts between WebRTC's types and the forms used elsewhere:
 * state names, video frames, capture formats and sizes. The two format conversions search the same
 * table, kSupportedFourCCs, in opposite directions, and the first match wins, so the order of its
 * entries matters. None of the functions keeps state between calls.
 */
#include "radov/src/Common.h"

#include "avcore/VideoDataFrame.h"
#include "radov/src/capturer/VideoBufferAVCore.h"

#include "api/video/video_frame.h"
#include "common_video/libyuv/include/webrtc_libyuv.h"
#include "media/base/video_common.h"
#include "modules/desktop_capture/desktop_geometry.h"
#include "modules/video_capture/video_capture_defines.h"

#include <algorithm>

namespace radov {

// The id constants for desktops and windows are prefixes: CapturerManager::inbuiltDevice appends
// the source id, giving for example "DesktopId3".
const QString Common::DESKTOP_DEVICE_ID = QStringLiteral("DesktopId");
const QString Common::DESKTOP_DEVICE_NAME = QStringLiteral("Desktop");
const QString Common::WINDOW_DEVICE_ID = QStringLiteral("WindowId");
const QString Common::WINDOW_DEVICE_NAME = QStringLiteral("Window");
const QString Common::CAMERA_DEVICE_ID = QStringLiteral("CameraId");
const QString Common::CAMERA_DEVICE_NAME = QStringLiteral("Camera");
const QString Common::AD_SCREEN_DEVICE_ID = QStringLiteral("ADScreenId");
const QString Common::AD_SCREEN_DEVICE_NAME = QStringLiteral("ADScreen");
const QString Common::AD_CAMERA_DEVICE_ID = QStringLiteral("ADCameraId");
const QString Common::AD_CAMERA_DEVICE_NAME = QStringLiteral("ADCamera");
const QString Common::AUDIO_DRIVER_DEVICE_UID = QStringLiteral("{873a3c18-3355-3677-bd03-be8c07811b62}");

// NV12 and NV21 travel as YV12 here.
const std::array<std::pair<uint32_t, webrtc::VideoType>, 9> Common::kSupportedFourCCs = {{
    {cricket::FOURCC_I420, webrtc::VideoType::kI420},
    {cricket::FOURCC_YV12, webrtc::VideoType::kYV12},
    {cricket::FOURCC_YUY2, webrtc::VideoType::kYUY2},
    {cricket::FOURCC_UYVY, webrtc::VideoType::kUYVY},
    {cricket::FOURCC_NV12, webrtc::VideoType::kYV12},
    {cricket::FOURCC_NV21, webrtc::VideoType::kYV12},
    {cricket::FOURCC_MJPG, webrtc::VideoType::kMJPEG},
    {cricket::FOURCC_ARGB, webrtc::VideoType::kARGB},
    {cricket::FOURCC_24BG, webrtc::VideoType::kRGB24},
}};

// kStable has no case of its own: it shares the default with any value not listed, so an unknown
// state also reads as stable.
QString Common::toString(const webrtc::PeerConnectionInterface::SignalingState &state)
{
    using S = webrtc::PeerConnectionInterface::SignalingState;
    switch (state) {
    case S::kHaveLocalOffer:
        return QStringLiteral("Signaling_HaveLocalOffer");
    case S::kHaveLocalPrAnswer:
        return QStringLiteral("Signaling_HaveLocalPrAnswer");
    case S::kHaveRemoteOffer:
        return QStringLiteral("Signaling_HaveRemoteOffer");
    case S::kHaveRemotePrAnswer:
        return QStringLiteral("Signaling_HaveRemotePrAnswer");
    case S::kClosed:
        return QStringLiteral("Signaling_Closed");
    default:
        return QStringLiteral("Signaling_Stable");
    }
}

// As above, the default serves both kNew and unlisted values.
QString Common::toString(const webrtc::PeerConnectionInterface::PeerConnectionState &state)
{
    using S = webrtc::PeerConnectionInterface::PeerConnectionState;
    switch (state) {
    case S::kConnecting:
        return QStringLiteral("PeerConnectionState_Connecting");
    case S::kConnected:
        return QStringLiteral("PeerConnectionState_Connected");
    case S::kDisconnected:
        return QStringLiteral("PeerConnectionState_Disconnected");
    case S::kFailed:
        return QStringLiteral("PeerConnectionState_Failed");
    case S::kClosed:
        return QStringLiteral("PeerConnectionState_Closed");
    default:
        return QStringLiteral("PeerConnectionState_New");
    }
}

QString Common::toString(const webrtc::PeerConnectionInterface::IceGatheringState &state)
{
    using S = webrtc::PeerConnectionInterface::IceGatheringState;
    switch (state) {
    case S::kIceGatheringGathering:
        return QStringLiteral("IceGathering_Gathering");
    case S::kIceGatheringComplete:
        return QStringLiteral("IceGathering_Complete");
    default:
        return QStringLiteral("IceGathering_New");
    }
}

QString Common::toString(const webrtc::PeerConnectionInterface::IceConnectionState &state)
{
    using S = webrtc::PeerConnectionInterface::IceConnectionState;
    switch (state) {
    case S::kIceConnectionChecking:
        return QStringLiteral("IceConnection_Checking");
    case S::kIceConnectionConnected:
        return QStringLiteral("IceConnection_Connected");
    case S::kIceConnectionCompleted:
        return QStringLiteral("IceConnection_Completed");
    case S::kIceConnectionFailed:
        return QStringLiteral("IceConnection_Failed");
    case S::kIceConnectionDisconnected:
        return QStringLiteral("IceConnection_Disconnected");
    case S::kIceConnectionClosed:
        return QStringLiteral("IceConnection_Closed");
    // This is the enum's end marker rather than a state a connection goes through.
    case S::kIceConnectionMax:
        return QStringLiteral("IceConnection_Max");
    default:
        return QStringLiteral("IceConnection_New");
    }
}

// Returns null when the frame has no buffer, the buffer type is not handled, or the conversion
// gives nothing, so callers must check the result.
std::shared_ptr<avcore::VideoDataFrame> Common::getAVCoreFrame(const webrtc::VideoFrame &frame)
{
    const rtc::scoped_refptr<webrtc::VideoFrameBuffer> buffer = frame.video_frame_buffer();
    if (!buffer)
        return nullptr;
    // Checked ahead of the switch, so that a wrapped avcore frame is handed back as it is instead
    // of being treated as a WebRTC buffer.
    if (static_cast<int>(buffer->type()) == AVCORE_TYPE) {
        // Already an avcore frame: shared, not copied.
        const auto *wrapper = dynamic_cast<const VideoBufferAVCore *>(buffer.get());
        // A buffer that reports this type but is of another class fails the cast and gives null.
        return wrapper ? wrapper->frame() : nullptr;
    }

    // A native buffer is converted; the converted copy is held until its planes are copied.
    rtc::scoped_refptr<webrtc::I420BufferInterface> converted;
    // Stays null for types the switch does not handle, such as I444, and after a failed
    // conversion; one check below covers both.
    const webrtc::I420BufferInterface *planes = nullptr;
    switch (buffer->type()) {
    case webrtc::VideoFrameBuffer::Type::kI420:
        planes = buffer->GetI420();
        break;
    case webrtc::VideoFrameBuffer::Type::kNative:
        converted = buffer->ToI420();
        planes = converted.get();
        break;
    default:
        break;
    }
    if (!planes)
        return nullptr;

    // The frame takes its own copy of the planes, so it outlives the WebRTC frame.
    auto avcoreFrame = std::make_shared<avcore::VideoDataFrame>(
        const_cast<uint8_t *>(planes->DataY()), const_cast<uint8_t *>(planes->DataU()),
        const_cast<uint8_t *>(planes->DataV()), planes->StrideY(), planes->StrideU(), planes->StrideV(),
        planes->width(), planes->height(), avcore::I420, frame.timestamp_us(), true);
    // The planes are passed on unturned, so the angle has to travel with the frame for whoever
    // draws it.
    avcoreFrame->rotation = frame.rotation();
    return avcoreFrame;
}

bool Common::CapabilityToFormat(const webrtc::VideoCaptureCapability &capability,
                                cricket::VideoFormat *format)
{
    // kYV12 stands in the table three times and the first entry wins, so it becomes FOURCC_YV12. A
    // format that came in as NV12 therefore does not return as NV12 after both conversions.
    const auto entry = std::find_if(kSupportedFourCCs.begin(), kSupportedFourCCs.end(),
                                    [&](const auto &pair) { return pair.second == capability.videoType; });
    // On failure the output is left untouched.
    if (entry == kSupportedFourCCs.end())
        return false;
    format->fourcc = entry->first;
    format->width = capability.width;
    format->height = capability.height;
    // The interval is nanoseconds per frame: 30 fps gives 33333333. Zero fps must not reach the
    // division and gets 100000, a very short interval that corresponds to 10000 fps.
    format->interval = capability.maxFPS == 0 ? int64_t(100000)
                                              : int64_t(1000000000) / capability.maxFPS;
    return true;
}

bool Common::FormatToCapability(const cricket::VideoFormat &format,
                                webrtc::VideoCaptureCapability *capability)
{
    // FourCCs are unique in the table, so this direction has a single answer for each supported
    // format.
    const auto entry = std::find_if(kSupportedFourCCs.begin(), kSupportedFourCCs.end(),
                                    [&](const auto &pair) { return pair.first == format.fourcc; });
    if (entry == kSupportedFourCCs.end())
        return false;
    capability->width = format.width;
    capability->height = format.height;
    // The division drops the fraction: 33333333 gives 30, while 33366666 (about 29.97 fps) gives
    // 29. A zero interval becomes 0 fps instead of a division by zero.
    capability->maxFPS = format.interval == 0 ? 0 : int32_t(int64_t(1000000000) / format.interval);
    capability->videoType = entry->second;
    capability->interlaced = false;
    return true;
}

// Shrinks a size to fit the maximum, keeping its proportions apart from rounding, and never
// enlarges it. For example, 2560x1440 in 1920x1080 has the factor 0.75, giving 1920x1080, and the
// height is then cut to 1072, a multiple of 16. The portrait size 1440x2560 gives 1072x1920.
webrtc::DesktopSize Common::scale(const webrtc::DesktopSize &size, const webrtc::DesktopSize &maximum)
{
    // Sizes that are not positive are returned unchanged, which also keeps zero out of the
    // divisions below.
    if (size.width() <= 0 || size.height() <= 0 || maximum.width() <= 0 || maximum.height() <= 0)
        return size;
    // The box turns with the source, so a portrait screen is fitted into a portrait box.
    const bool landscape = size.width() > size.height();
    const float boxWidth = float(landscape ? maximum.width() : maximum.height());
    const float boxHeight = float(landscape ? maximum.height() : maximum.width());
    // The smaller ratio makes both sides fit; the 1.0 cap prevents enlarging.
    const float factor = std::min({boxWidth / float(size.width()), boxHeight / float(size.height()), 1.0f});
    // A size that already fits skips the rounding too, so 1366x768 stays as it is although 1366 is
    // not a multiple of 16.
    if (factor == 1.0f)
        return size;
    const auto scaled = [factor](int32_t length) {
        const int32_t truncated = int32_t(float(length) * factor);
        // Rounds down, never up, so the result stays inside the box. A scaled side shorter than 16
        // comes out as 0.
        return truncated - truncated % 16;
    };
    return webrtc::DesktopSize(scaled(size.width()), scaled(size.height()));
}

// A fixed answer, so code that asks takes its path for systems other than Windows 10 and later.
bool Common::isWindows10OrHigher()
{
    return false;
}

} // namespace radov
