/*
 * Opens a camera by trying the device indexes in order and wrapping the first capturer that starts
 * in a track source. Each attempt turns its index into a unique id, makes a module from that id,
 * registers the capturer for frames and starts the module. Device lists and modules come from two
 * replaceable hooks, held in one static value without a lock, so they must be set before another
 * thread opens a camera.
 */
#include "radov/src/capturer/CameraCapturerTrackSource.h"

#include "radov/src/VideoDevice.h"

#include <QDebug>

#include "modules/video_capture/video_capture_factory.h"

namespace radov {

namespace {
constexpr uint32_t kCameraSourceNameLength = 256;
constexpr size_t kCameraFps = 30;

PlatformCameras &platformCameras()
{
    static PlatformCameras cameras;
    return cameras;
}

webrtc::VideoCaptureModule::DeviceInfo *createDeviceInfo()
{
    const PlatformCameras &cameras = platformCameras();
    // The two hooks fall back separately: setting only one leaves the other on the library's
    // factory.
    return cameras.createDeviceInfo ? cameras.createDeviceInfo() : webrtc::VideoCaptureFactory::CreateDeviceInfo();
}

rtc::scoped_refptr<webrtc::VideoCaptureModule> createModule(const char *uniqueId)
{
    const PlatformCameras &cameras = platformCameras();
    return cameras.createModule ? cameras.createModule(uniqueId) : webrtc::VideoCaptureFactory::Create(uniqueId);
}
} // namespace

void setPlatformCameras(const PlatformCameras &cameras)
{
    platformCameras() = cameras;
}

std::unique_ptr<CameraVcmCapturer> CameraVcmCapturer::Create(size_t fps, size_t deviceIndex)
{
    std::unique_ptr<CameraVcmCapturer> capturer(new CameraVcmCapturer());
    if (capturer->Init(fps, deviceIndex))
        return capturer;
    qDebug() << "Failed to create VcmCapturer(fps = " << fps << ")";
    return nullptr;
}

bool CameraVcmCapturer::Init(size_t fps, size_t deviceIndex)
{
    const std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(createDeviceInfo());
    if (!info)
        return false;
    char name[kCameraSourceNameLength] = {};
    char uniqueId[kCameraSourceNameLength] = {};
    if (info->GetDeviceName(uint32_t(deviceIndex), name, kCameraSourceNameLength, uniqueId, kCameraSourceNameLength) != 0) {
        Destroy();
        return false;
    }
    // The module is made from the unique id, not the index, so both hooks must agree on the ids
    // they use.
    m_module = createModule(uniqueId);
    if (!m_module) {
        qDebug() << "bool radov::CameraVcmCapturer::Init(size_t, size_t)" << "Fatal: Cannot create VCM";
        return false;
    }
    // Registered before the start, so that the first frame already has a receiver.
    m_module->RegisterCaptureDataCallback(this);
    info->GetCapability(m_module->CurrentDeviceName(), 0, m_capability);
    // The size stays that of format 0, but its rate and pixel type are replaced by the caller's
    // rate and I420.
    m_capability.maxFPS = int32_t(fps);
    m_capability.videoType = webrtc::VideoType::kI420;
    if (m_module->StartCapture(m_capability) != 0) {
        Destroy();
        return false;
    }
    return true;
}

rtc::scoped_refptr<CapturerTrackSource> CameraCapturerTrackSource::Create(const VideoDevice &device)
{
    Q_UNUSED(device)
    const std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(createDeviceInfo());
    if (!info)
        return nullptr;
    const uint32_t devices = info->NumberOfDevices();
    // A camera that fails to start is passed over: if index 0 fails and index 1 starts, index 2 is
    // not tried.
    for (uint32_t index = 0; index < devices; ++index) {
        if (std::unique_ptr<CameraVcmCapturer> capturer = CameraVcmCapturer::Create(kCameraFps, index))
            return CapturerTrackSource::create(std::move(capturer));
    }
    return nullptr;
}

} // namespace radov
