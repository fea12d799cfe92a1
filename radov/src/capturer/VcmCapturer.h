#pragma once

// For the WebRTC wrapper's own sources.

#include <QList>

#include <atomic>

#include "api/scoped_refptr.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "api/video/video_source_interface.h"
#include "modules/video_capture/video_capture.h"
#include "modules/video_capture/video_capture_defines.h"
#include "rtc_base/synchronization/mutex.h"

namespace radov {

// Between a capture module and a video track: registered as the module's frame sink, it
// hands every frame to the sinks the library attached to the track, unless it was
// paused. Each capture kind has a subclass whose Init makes and starts its module.
class VcmCapturer : public rtc::VideoSourceInterface<webrtc::VideoFrame>,
                    public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    // Empties the sinks without telling them and lets go of the module (whose own
    // destruction stops its capture).
    ~VcmCapturer() override;

    VcmCapturer(const VcmCapturer &) = delete;
    VcmCapturer &operator=(const VcmCapturer &) = delete;

    // Resume after Stop: starts the module with the capability. Nothing when running.
    void Start(const webrtc::VideoCaptureCapability &capability);
    // Pause: stops the module and drops frames that still arrive. Nothing when paused.
    void Stop();
    bool IsStarted() const;
    // Restarts the module with the capability; a paused capturer stays paused.
    void SetCapability(const webrtc::VideoCaptureCapability &capability);
    // The module, borrowed.
    webrtc::VideoCaptureModule *capturer() const;

    // A sink is held once; wants are not used.
    void AddOrUpdateSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                         const rtc::VideoSinkWants &wants) override;
    void RemoveSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink) override;
    // From the module's capture thread. Sinks run under the sink lock, so a sink must not
    // add or remove sinks of this capturer.
    void OnFrame(const webrtc::VideoFrame &frame) override;

protected:
    VcmCapturer();

    // Stops the module, leaves it and lets go of it.
    void Destroy();

    rtc::scoped_refptr<webrtc::VideoCaptureModule> m_module;
    // What Init started the module with.
    webrtc::VideoCaptureCapability m_capability;

private:
    QList<rtc::VideoSinkInterface<webrtc::VideoFrame> *> m_sinks;
    webrtc::Mutex m_sinkMutex;
    std::atomic<bool> m_stopped{false};
};

} // namespace radov
