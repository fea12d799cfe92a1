#include "radov/src/capturer/DesktopCapturerTrackSource.h"

#include "radov/src/VideoDevice.h"

namespace radov {

// Screen and window capture modules are not built yet, so there is nothing to capture
// with: the caller reports the missing source.
rtc::scoped_refptr<CapturerTrackSource> DesktopCapturerTrackSource::Create(const VideoDevice &device)
{
    Q_UNUSED(device)
    return nullptr;
}

rtc::scoped_refptr<CapturerTrackSource> WindowCapturerTrackSource::Create(const VideoDevice &device)
{
    Q_UNUSED(device)
    return nullptr;
}

} // namespace radov
