#pragma once

// For the WebRTC wrapper's own sources: a WebRTC capture module.

#include <atomic>
#include <functional>

#include "modules/video_capture/video_capture_impl.h"

namespace radov {

class VideoCapturerListener;

// Base of the wrapper's own capture modules (screens, windows, application frames): the
// library's capture module with its frame ingest, plus a listener to report permanent
// failures and size changes to. Modules live inside rtc::RefCountedObject, which does
// the reference counting.
class BaseVideoCaptureImpl : public webrtc::videocapturemodule::VideoCaptureImpl
{
public:
    // The id is what CurrentDeviceName() returns; a null id or one of more than 1024
    // characters is not kept.
    explicit BaseVideoCaptureImpl(const char *deviceUniqueIdUTF8);

    // Replaces the listener (null clears it); it is not owned.
    virtual void RegisterCapturerListener(VideoCapturerListener *listener);
    // Clears the listener when it is this one (its owner is going); a later one stays.
    void forgetCapturerListener(VideoCapturerListener *listener);

protected:
    // Reports to the listener from a capture thread; false when there is none (or it is
    // retired).
    bool reportToListener(const std::function<void(VideoCapturerListener &)> &call) const;

    // Set by a module once it has reported a permanent failure.
    std::atomic<bool> m_failureReported{false};

private:
    std::atomic<VideoCapturerListener *> m_listener{nullptr};
};

} // namespace radov
