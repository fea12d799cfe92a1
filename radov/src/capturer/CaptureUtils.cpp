#include "radov/src/capturer/CaptureUtils.h"

namespace radov::CaptureUtils {

webrtc::DesktopCaptureOptions DefaultDesktopCapturerOptions()
{
    webrtc::DesktopCaptureOptions options = webrtc::DesktopCaptureOptions::CreateDefault();
    options.set_disable_effects(false);
    return options;
}

} // namespace radov::CaptureUtils
