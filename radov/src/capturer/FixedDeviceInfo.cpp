/*
 * Answers the library's device queries for sources without a real device list, using a name and id
 * given at construction. CreateCapabilityMap rebuilds the inherited format list through
 * FillCapabilities and then records the id it was asked for. The subclasses only choose the name
 * and id, and the factories create them.
 */
#include "radov/src/capturer/FixedDeviceInfo.h"

#include "radov/src/Common.h"

#include "rtc_base/logging.h"

namespace radov {

FixedDeviceInfo::FixedDeviceInfo(const QString &name, const QString &uniqueId)
    : m_name(name)
    , m_uniqueId(uniqueId)
{
}

uint32_t FixedDeviceInfo::NumberOfDevices()
{
    return 1;
}

int32_t FixedDeviceInfo::GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                                       char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                                       char *productUniqueIdUTF8, uint32_t productUniqueIdUTF8Length)
{
    (void)deviceNumber;
    (void)productUniqueIdUTF8;
    (void)productUniqueIdUTF8Length;
    // copyInto skips a null or zero-length buffer, so a caller may ask for just the name or just
    // the id.
    copyInto(deviceNameUTF8, deviceNameLength, m_name);
    copyInto(deviceUniqueIdUTF8, deviceUniqueIdUTF8Length, m_uniqueId);
    return 0;
}

int32_t FixedDeviceInfo::CreateCapabilityMap(const char *deviceUniqueIdUTF8)
{
    RTC_LOG(LS_INFO) << "Clearing capture capabilities vector. Current size: " << _captureCapabilities.size();
    // FillCapabilities appends, so without this a second call would leave four formats instead of
    // two.
    _captureCapabilities.clear();
    RTC_LOG(LS_INFO) << "New size: " << _captureCapabilities.size();
    const int32_t count = FillCapabilities();
    rememberDeviceName(deviceUniqueIdUTF8);
    return count;
}

int32_t FixedDeviceInfo::FillCapabilities()
{
    RTC_LOG(LS_INFO) << "Adding two capture capabilities to vector. Current size: " << _captureCapabilities.size();
    webrtc::VideoCaptureCapability capability;
    capability.width = 0;
    capability.height = 0;
    capability.maxFPS = 0;
    capability.videoType = webrtc::VideoType::kARGB;
    capability.interlaced = false;
    // The same entry goes in twice, so indexes 0 and 1 give equal formats. The value returned
    // below is the size of the whole list, which is 2 only because the caller emptied it first.
    _captureCapabilities.push_back(capability);
    _captureCapabilities.push_back(capability);
    RTC_LOG(LS_INFO) << "New size: " << _captureCapabilities.size();
    return int32_t(_captureCapabilities.size());
}

DesktopDeviceInfo::DesktopDeviceInfo()
    : FixedDeviceInfo(Common::DESKTOP_DEVICE_NAME, Common::DESKTOP_DEVICE_ID)
{
}

WindowDeviceInfo::WindowDeviceInfo()
    : FixedDeviceInfo(Common::WINDOW_DEVICE_NAME, Common::WINDOW_DEVICE_ID)
{
}

CameraDeviceInfo::CameraDeviceInfo()
    : FixedDeviceInfo(Common::CAMERA_DEVICE_NAME, Common::CAMERA_DEVICE_ID)
{
}

DesktopDeviceInfo *DesktopVideoCaptureFactory::CreateDeviceInfo()
{
    return new DesktopDeviceInfo();
}

WindowDeviceInfo *WindowVideoCaptureFactory::CreateDeviceInfo()
{
    return new WindowDeviceInfo();
}

CameraDeviceInfo *CameraVideoCaptureFactory::CreateDeviceInfo()
{
    return new CameraDeviceInfo();
}

} // namespace radov
