/*
 * Creates capturers for screens and windows through one shared start sequence. Create() takes the
 * screen or window id from the device, and Init() passes initModule() a device list and a function
 * that makes the right module. initModule() then looks up the unique id, makes the module,
 * registers for its frames and starts it at the device's current format. A failure at any of these
 * checked steps makes Create() return null.
 */
#include "radov/src/capturer/DesktopVcmCapturer.h"

#include "radov/src/VideoDevice.h"
#include "radov/src/capturer/DesktopVideoCapturerImpl.h"
#include "radov/src/capturer/FixedDeviceInfo.h"
#include "radov/src/capturer/WindowVideoCaptureImpl.h"

#include "api/make_ref_counted.h"

#include <QDebug>

namespace radov {

namespace {

constexpr uint32_t kDesktopNameLength = 256;

// The capturer is destroyed here when Init() fails. The fps argument appears only in the debug
// line; the capture rate comes from the device's current capability.
template<typename Capturer>
std::unique_ptr<Capturer> create(std::unique_ptr<Capturer> capturer, size_t fps, size_t index,
                                 const VideoDevice &device)
{
    if (capturer->Init(index, device))
        return capturer;
    qDebug() << "Failed to create VcmCapturer(fps = " << fps << ")";
    return nullptr;
}

} // namespace

bool DesktopKindVcmCapturer::initModule(webrtc::VideoCaptureModule::DeviceInfo *deviceInfo, size_t index,
                                        const VideoDevice &device, const ModuleMaker &makeModule,
                                        const char *signature)
{
    // Takes ownership of the raw pointer, so each return path below deletes the device list.
    const std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(deviceInfo);
    char name[kDesktopNameLength];
    char uniqueId[kDesktopNameLength];
    if (info->GetDeviceName(uint32_t(index), name, kDesktopNameLength, uniqueId, kDesktopNameLength) != 0) {
        Destroy();
        return false;
    }
    m_module = makeModule(uniqueId);
    // Null also covers a module that was made but has no frame source, since the makers below turn
    // that case into null. No callback is registered and no capture started at this point.
    if (!m_module) {
        qDebug() << signature << "Fatal: Cannot create VCM";
        return false;
    }
    // Comes before StartCapture(), so that the first frame already has a receiver.
    m_module->RegisterCaptureDataCallback(this);
    info->GetCapability(m_module->CurrentDeviceName(), 0, m_capability);
    // The rate and size of the first listed format give way to the device's current ones: a device
    // set to 1280x720 at 15 fps starts with exactly those values, whatever the list offers.
    const Capability current = device.getCurrentCapability();
    m_capability.maxFPS = current.fps();
    m_capability.videoType = webrtc::VideoType::kI420;
    m_capability.width = current.width();
    m_capability.height = current.height();
    qDebug() << signature << "name:" << m_module->CurrentDeviceName() << "maxFPS:" << m_capability.maxFPS
             << "width:" << m_capability.width << "height:" << m_capability.height
             << "videoType:" << int(m_capability.videoType);
    if (m_module->StartCapture(m_capability) != 0) {
        Destroy();
        return false;
    }
    return true;
}

DesktopVcmCapturer::DesktopVcmCapturer(int desktopId)
    : m_desktopId(desktopId)
{
}

std::unique_ptr<DesktopVcmCapturer> DesktopVcmCapturer::Create(size_t fps, size_t index, const VideoDevice &device)
{
    return create(std::unique_ptr<DesktopVcmCapturer>(new DesktopVcmCapturer(device.getScreenId())), fps, index,
                  device);
}

bool DesktopVcmCapturer::Init(size_t index, const VideoDevice &device)
{
    const bool inbuilt = device.getUseInbuiltSource();
    const int screenId = m_desktopId;
    // The maker runs inside initModule(), once the unique id is known. It captures plain copies of
    // the flag and the id, not the capturer or the device.
    return initModule(
        DesktopVideoCaptureFactory::CreateDeviceInfo(), index, device,
        [inbuilt, screenId](const char *uniqueId) -> rtc::scoped_refptr<webrtc::VideoCaptureModule> {
            if (inbuilt) {
                // Built on the worker thread, possibly late (see Init).
                auto module = rtc::make_ref_counted<InbuiltDesktopVideoCapturerImpl>(screenId, uniqueId);
                // Not followed by a hasFrameSource() check as in the X11 case, because a source
                // that is still to arrive would look like a missing one.
                module->Init();
                return module;
            }
            auto module = rtc::make_ref_counted<X11DesktopVideoCapturerImpl>(screenId, uniqueId);
            // Init() must come before the check below, which asks whether it produced a frame
            // source.
            module->Init();
            // A screen that cannot be captured (no X display) gives no track, rather
            // than one that never delivers.
            return module->hasFrameSource() ? module : nullptr;
        },
        "bool radov::DesktopVcmCapturer::Init(size_t, const radov::VideoDevice &)");
}

int DesktopVcmCapturer::DesktopId() const
{
    return m_desktopId;
}

WindowVcmCapturer::WindowVcmCapturer(int windowId)
    : m_windowId(windowId)
{
}

std::unique_ptr<WindowVcmCapturer> WindowVcmCapturer::Create(size_t fps, size_t index, const VideoDevice &device)
{
    return create(std::unique_ptr<WindowVcmCapturer>(new WindowVcmCapturer(device.getWindowId())), fps, index,
                  device);
}

bool WindowVcmCapturer::Init(size_t index, const VideoDevice &device)
{
    const int windowId = m_windowId;
    return initModule(
        WindowVideoCaptureFactory::CreateDeviceInfo(), index, device,
        [windowId](const char *uniqueId) -> rtc::scoped_refptr<webrtc::VideoCaptureModule> {
            auto module = rtc::make_ref_counted<X11WindowVideoCapturerImpl>(windowId, uniqueId);
            module->Init(uniqueId);
            // Dropping the last reference deletes a module without a source, and the null makes
            // initModule() fail, so an uncapturable window gives no capturer.
            return module->hasFrameSource() ? module : nullptr;
        },
        "bool radov::WindowVcmCapturer::Init(size_t, const radov::VideoDevice &)");
}

int WindowVcmCapturer::windowId() const
{
    return m_windowId;
}

} // namespace radov
