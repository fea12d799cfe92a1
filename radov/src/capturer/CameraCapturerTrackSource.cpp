#include "radov/src/capturer/CameraCapturerTrackSource.h"

#include "radov/src/VideoDevice.h"

namespace radov {

// The camera capture chain is not built yet: no camera opens.
rtc::scoped_refptr<CapturerTrackSource> CameraCapturerTrackSource::Create(const VideoDevice &device)
{
    Q_UNUSED(device)
    return nullptr;
}

} // namespace radov
