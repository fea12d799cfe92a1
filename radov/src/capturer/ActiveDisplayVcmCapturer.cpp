/*
 * Opens an active-display device by its index and wraps the running capturer as a WebRTC track
 * source. The track source factory tries the indexes in order; for each, Create builds a capturer
 * and Init looks up the device id, makes the capture module, registers for its frames and starts
 * it. When the lookup or the start fails, the capturer is destroyed and null comes back, so the
 * next index gets its turn.
 */
#include "radov/src/capturer/ActiveDisplayVcmCapturer.h"

#include "radov/src/capturer/ActiveDisplayDeviceInfo.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"

#include "api/make_ref_counted.h"

#include <QDebug>

namespace radov {

namespace {
constexpr uint32_t kActiveDisplayNameLength = 256;
constexpr size_t kTrackFps = 30;
}

std::unique_ptr<ActiveDisplayVcmCapturer> ActiveDisplayVcmCapturer::Create(size_t targetFps, size_t deviceIndex)
{
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<ActiveDisplayVcmCapturer> capturer(new ActiveDisplayVcmCapturer());
    if (capturer->Init(targetFps, deviceIndex))
        return capturer;
    qDebug() << "Failed to create ActiveDisplayVcmCapturer(fps = " << targetFps << ")";
    capturer->Destroy();
    return nullptr;
}

bool ActiveDisplayVcmCapturer::Init(size_t targetFps, size_t deviceIndex)
{
    std::unique_ptr<ActiveDisplayDeviceInfo> deviceInfo(ActiveDisplayVideoCaptureFactory::CreateDeviceInfo());
    char name[kActiveDisplayNameLength];
    char uniqueId[kActiveDisplayNameLength];
    if (deviceInfo->GetDeviceName(uint32_t(deviceIndex), name, kActiveDisplayNameLength, uniqueId, kActiveDisplayNameLength) != 0) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot get device name";
        Destroy();
        return false;
    }
    m_module = rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>(uniqueId, nullptr);
    // Registered before the start, so no frame arrives without a receiver.
    m_module->RegisterCaptureDataCallback(this);
    deviceInfo->GetCapability(m_module->CurrentDeviceName(), 0, m_capability);
    // The listed capability has rate 0, so the caller's rate, 30 for a track, replaces it before
    // the start.
    m_capability.maxFPS = int32_t(targetFps);
    m_capability.videoType = webrtc::VideoType::kI420;
    if (m_module->StartCapture(m_capability) != 0) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot start capture";
        Destroy();
        return false;
    }
    return true;
}

rtc::scoped_refptr<CapturerTrackSource> ActiveDisplayCapturerTrackSource::Create()
{
    const std::unique_ptr<ActiveDisplayDeviceInfo> deviceInfo(ActiveDisplayVideoCaptureFactory::CreateDeviceInfo());
    const uint32_t devices = deviceInfo->NumberOfDevices();
    for (uint32_t index = 0; index < devices; ++index) {
        if (auto capturer = ActiveDisplayVcmCapturer::Create(kTrackFps, index))
            return CapturerTrackSource::create(std::move(capturer));
    }
    return nullptr;
}

} // namespace radov
