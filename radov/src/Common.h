#pragma once

// For the WebRTC wrapper's own sources: it names WebRTC types, so code outside radov/src
// cannot include it.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "api/peer_connection_interface.h"

namespace avcore {
class VideoDataFrame;
}

namespace cricket {
struct VideoFormat;
}

namespace webrtc {
class DesktopSize;
class VideoFrame;
struct VideoCaptureCapability;
enum class VideoType;
}

namespace radov {

// What every part of the wrapper shares: the pseudo-devices through which screens,
// windows, the camera and forwarded video enter WebRTC, the capture limits, the log names
// of the connection states and the frame conversion for display. Static members only.
class Common
{
public:
    Common() = delete;

    static const QString DESKTOP_DEVICE_ID;
    static const QString DESKTOP_DEVICE_NAME;
    static const QString WINDOW_DEVICE_ID;
    static const QString WINDOW_DEVICE_NAME;
    static const QString CAMERA_DEVICE_ID;
    static const QString CAMERA_DEVICE_NAME;
    static const QString AD_SCREEN_DEVICE_ID;
    static const QString AD_SCREEN_DEVICE_NAME;
    static const QString AD_CAMERA_DEVICE_ID;
    static const QString AD_CAMERA_DEVICE_NAME;
    // The virtual audio device that loopback recording switches the system output to.
    static const QString AUDIO_DRIVER_DEVICE_UID;

    static constexpr int DEFAULT_SCREEN_ID = -1;
    static constexpr int DEFAULT_WINDOW_ID = 0;
    static constexpr int MAX_DESKTOP_SIZE_WIDTH = 1920;
    static constexpr int MAX_DESKTOP_SIZE_HEIGHT = 1080;
    static constexpr unsigned MAX_SCREEN_CAPTURE_FPS = 15;
    static constexpr int MAX_PREVIEW_SIZE_WIDTH = 128;
    static constexpr int MAX_PREVIEW_SIZE_HEIGHT = 96;
    static constexpr unsigned MAX_PREVIEW_CAPTURE_FPS = 1;
    // Frame-buffer type of the wrapper's own buffer around an avcore frame, and the audio
    // layer of its own audio device module: both outside the library's numbers.
    static constexpr int AVCORE_TYPE = -255;
    static constexpr int AUDIO_MODULE_LAYER_LOOPBACK = -255;

    // FourCC code (first character in the lowest byte) and video type. Look-ups take the
    // first match, so the YV12 type always maps back to the YV12 code.
    static const std::array<std::pair<uint32_t, webrtc::VideoType>, 9> kSupportedFourCCs;

    static QString toString(const webrtc::PeerConnectionInterface::SignalingState &state);
    static QString toString(const webrtc::PeerConnectionInterface::PeerConnectionState &state);
    static QString toString(const webrtc::PeerConnectionInterface::IceGatheringState &state);
    static QString toString(const webrtc::PeerConnectionInterface::IceConnectionState &state);

    // An avcore frame for display: the frame a wrapper buffer already carries, else an
    // I420 copy that owns its planes, with the frame's timestamp and rotation. Null for
    // buffers that cannot be converted (I422, I444, NV12, 10-bit, alpha).
    static std::shared_ptr<avcore::VideoDataFrame> getAVCoreFrame(const webrtc::VideoFrame &frame);

    static bool CapabilityToFormat(const webrtc::VideoCaptureCapability &capability,
                                   cricket::VideoFormat *format);
    static bool FormatToCapability(const cricket::VideoFormat &format,
                                   webrtc::VideoCaptureCapability *capability);

    // Fits size into maximum (turned with the size's orientation), never enlarging; a
    // reduced size is rounded down to multiples of 16.
    static webrtc::DesktopSize scale(const webrtc::DesktopSize &size, const webrtc::DesktopSize &maximum);

    static bool isWindows10OrHigher();
};

} // namespace radov
