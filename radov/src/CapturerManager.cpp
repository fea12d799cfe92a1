/*
 * Describes a screen or window as a VideoDevice and opens a capturer for it. createCapturer builds
 * the device from an id and kind through inbuiltDevice, using the core's screen limits, then
 * passes it to the desktop or window function. Both of those go through firstThatOpens and can
 * also be called directly with a ready device.
 */
#include "radov/src/CapturerManager.h"

#include "radov/src/Common.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/DesktopVcmCapturer.h"
#include "radov/src/capturer/FixedDeviceInfo.h"

#include <memory>

namespace radov {

namespace {

// Used for opening window capturers; createCapturer still writes the core's screen rate into the
// device's capability.
constexpr size_t kWindowFps = 30;

// Tries the devices in index order and releases ownership of the first capturer made to the
// caller. With no devices, or none that opens, the result is null.
template<typename Capturer, typename Factory>
VcmCapturer *firstThatOpens(size_t fps, const VideoDevice &device)
{
    const std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(Factory::CreateDeviceInfo());
    const uint32_t devices = info->NumberOfDevices();
    for (uint32_t index = 0; index < devices; ++index) {
        if (std::unique_ptr<Capturer> capturer = Capturer::Create(fps, index, device))
            return capturer.release();
    }
    return nullptr;
}

} // namespace

VcmCapturer *CapturerManager::createDesktopCapturer(const VideoDevice &device)
{
    return firstThatOpens<DesktopVcmCapturer, DesktopVideoCaptureFactory>(
        WebRTCCore::instance()->maxScreenCaptureFPS(), device);
}

VcmCapturer *CapturerManager::createWindowCapturer(const VideoDevice &device)
{
    return firstThatOpens<WindowVcmCapturer, WindowVideoCaptureFactory>(kWindowFps, device);
}

VcmCapturer *CapturerManager::createCapturer(int id, const int &type)
{
    if (id == -1)
        return nullptr;
    WebRTCCore *core = WebRTCCore::instance();
    const webrtc::DesktopSize size = core->maxDesktopSize();
    const VideoDevice device = inbuiltDevice(id, type, int(core->maxScreenCaptureFPS()), size.width(), size.height());
    return type == CapturerTrackSource::WINDOW ? createWindowCapturer(device) : createDesktopCapturer(device);
}

// For id 5 and the window type the device id is "WindowId5" and only the window id is set; the
// screen id is left as constructed.
VideoDevice CapturerManager::inbuiltDevice(int id, int type, int fps, int width, int height)
{
    VideoDevice device;
    device.setUseInbuiltSource(true);
    if (type == CapturerTrackSource::WINDOW) {
        device.setId(Common::WINDOW_DEVICE_ID + QString::number(id));
        device.setName(Common::WINDOW_DEVICE_NAME);
        device.setWindowId(id);
    } else {
        device.setId(Common::DESKTOP_DEVICE_ID + QString::number(id));
        device.setName(Common::DESKTOP_DEVICE_NAME);
        device.setScreenId(id);
    }
    Capability capability;
    capability.setFps(fps);
    capability.setWidth(width);
    capability.setHeight(height);
    device.setCurrentCapability(capability);
    return device;
}

} // namespace radov
