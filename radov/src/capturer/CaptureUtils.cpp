#include "radov/src/capturer/CaptureUtils.h"

#include "platform/x11/DisplayLoss.h"

namespace radov::CaptureUtils {

webrtc::DesktopCaptureOptions DefaultDesktopCapturerOptions()
{
    webrtc::DesktopCaptureOptions options = webrtc::DesktopCaptureOptions::CreateDefault();
    options.set_disable_effects(false);
    // The capturers' own connection: when the X server goes away under a capture, the
    // capture fails and the program ends in its own way.
    if (options.x_display())
        platform::x11::surviveLoss(options.x_display()->display());
    return options;
}

} // namespace radov::CaptureUtils
