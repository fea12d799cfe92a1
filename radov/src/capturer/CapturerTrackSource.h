#pragma once

// For the WebRTC wrapper's own sources: a WebRTC video track source.

#include <memory>

#include "api/scoped_refptr.h"
#include "modules/video_capture/video_capture.h"
#include "modules/video_capture/video_capture_defines.h"
#include "pc/video_track_source.h"

namespace radov {

class VcmCapturer;
class VideoCapturerListener;

// The source of a local video track: it owns the capturer of one capture chain, and the
// sinks the library attaches to the track go to that capturer. Only ever made as
// rtc::RefCountedObject (see create); the core keeps one per device id.
class CapturerTrackSource : public webrtc::VideoTrackSource
{
public:
    // What the core builds for a device.
    enum SourceType {
        CAMERA = 0,
        DESKTOP = 1,
        WINDOW = 2,
        // Frames pushed by the application, or a received track forwarded.
        ACTIVE_DISPLAY = 3,
    };

    // A new source owning the capturer; null for a null capturer.
    static rtc::scoped_refptr<CapturerTrackSource> create(std::unique_ptr<VcmCapturer> capturer);

    rtc::VideoSourceInterface<webrtc::VideoFrame> *source() override;
    // The capture module, borrowed.
    webrtc::VideoCaptureModule *capturer() const;
    bool IsStarted() const;
    // Resume and pause (see VcmCapturer).
    void Start(const webrtc::VideoCaptureCapability &capability);
    void Stop();
    void SetCapability(const webrtc::VideoCaptureCapability &capability) const;
    // Only the wrapper's own modules take a listener; others ignore it.
    void RegisterCapturerListener(VideoCapturerListener *listener);
    void forgetCapturerListener(VideoCapturerListener *listener);

protected:
    explicit CapturerTrackSource(std::unique_ptr<VcmCapturer> capturer);
    // Pauses the capturer, then deletes it.
    ~CapturerTrackSource() override;

private:
    std::unique_ptr<VcmCapturer> m_vcmCapturer;
};

} // namespace radov
