/*
 * Builds track sources for screens and windows by taking ownership of the capturer that
 * CapturerManager returns and wrapping it; a null capturer comes out as a null source.
 */
#include "radov/src/capturer/DesktopCapturerTrackSource.h"

#include "radov/src/CapturerManager.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/capturer/VcmCapturer.h"

namespace radov {

rtc::scoped_refptr<CapturerTrackSource> DesktopCapturerTrackSource::Create(const VideoDevice &device)
{
    return CapturerTrackSource::create(std::unique_ptr<VcmCapturer>(CapturerManager::createDesktopCapturer(device)));
}

rtc::scoped_refptr<CapturerTrackSource> WindowCapturerTrackSource::Create(const VideoDevice &device)
{
    return CapturerTrackSource::create(std::unique_ptr<VcmCapturer>(CapturerManager::createWindowCapturer(device)));
}

} // namespace radov
