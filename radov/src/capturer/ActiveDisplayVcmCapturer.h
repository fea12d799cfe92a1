#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/VcmCapturer.h"

#include <cstddef>
#include <memory>

namespace radov {

// The capturer over an ActiveDisplayVideoCaptureImpl: started at once at the given frame
// rate, sizeless (frames come in the size the application pushes).
class ActiveDisplayVcmCapturer : public VcmCapturer
{
public:
    // Null (with a debug line) when the device cannot be opened and started.
    static std::unique_ptr<ActiveDisplayVcmCapturer> Create(size_t targetFps, size_t deviceIndex);

    bool Init(size_t targetFps, size_t deviceIndex);
    using VcmCapturer::Destroy;

private:
    ActiveDisplayVcmCapturer() = default;
};

// The track source of frames pushed by the application or forwarded from a received
// track.
class ActiveDisplayCapturerTrackSource
{
public:
    ActiveDisplayCapturerTrackSource() = delete;

    // Over the first active-display device that opens at 30 frames a second (in practice
    // "ADScreenId"); null when none does.
    static rtc::scoped_refptr<CapturerTrackSource> Create();
};

} // namespace radov
