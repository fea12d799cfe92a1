/*
 * Lists the two fixed active-display devices for WebRTC's capture code and describes their
 * formats. Device numbers are resolved through one small table to a name and a unique id;
 * CreateCapabilityMap goes the other way, from unique id to device kind, and refills the inherited
 * _captureCapabilities list. A failed lookup gives -1 in both directions.
 */
#include "radov/src/capturer/ActiveDisplayDeviceInfo.h"

#include "radov/src/Common.h"

#include "rtc_base/logging.h"

#include <cstdlib>
#include <cstring>

namespace radov {

namespace {

struct Device
{
    QString name;
    QString uniqueId;
};

// The table is a function-local static, so it is built once on first use and the returned pointer
// stays valid afterwards. Numbers 0 and 1 give an entry, 2 and above give null.
const Device *deviceAt(uint32_t number)
{
    static const Device devices[] = {
        {Common::AD_SCREEN_DEVICE_NAME, Common::AD_SCREEN_DEVICE_ID},
        {Common::AD_CAMERA_DEVICE_NAME, Common::AD_CAMERA_DEVICE_ID},
    };
    return number < std::size(devices) ? &devices[number] : nullptr;
}

} // namespace

uint32_t ActiveDisplayDeviceInfo::NumberOfDevices()
{
    return 2;
}

int32_t ActiveDisplayDeviceInfo::GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                                               char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                                               char *productUniqueIdUTF8, uint32_t productUniqueIdUTF8Length)
{
    (void)productUniqueIdUTF8;
    (void)productUniqueIdUTF8Length;
    const Device *device = deviceAt(deviceNumber);
    if (!device)
        return -1;
    copyInto(deviceNameUTF8, deviceNameLength, device->name);
    copyInto(deviceUniqueIdUTF8, deviceUniqueIdUTF8Length, device->uniqueId);
    return 0;
}

int32_t ActiveDisplayDeviceInfo::CreateCapabilityMap(const char *deviceUniqueIdUTF8)
{
    if (!deviceUniqueIdUTF8)
        return -1;
    const QString id = QString::fromUtf8(deviceUniqueIdUTF8);
    // An unknown id returns before the clear below, so the list from an earlier call stays as it
    // was.
    ADType type;
    if (id == Common::AD_SCREEN_DEVICE_ID)
        type = Screen;
    else if (id == Common::AD_CAMERA_DEVICE_ID)
        type = Camera;
    else
        return -1;
    RTC_LOG(LS_INFO) << "CreateCapabilityMap called for device " << deviceUniqueIdUTF8;
    // FillCapabilities only appends, so without this clear a second call would return 4 instead of
    // 2.
    _captureCapabilities.clear();
    FillCapabilities(type);
    rememberDeviceName(deviceUniqueIdUTF8);
    RTC_LOG(LS_INFO) << "CreateCapabilityMap" << _captureCapabilities.size();
    return int32_t(_captureCapabilities.size());
}

int32_t ActiveDisplayDeviceInfo::FillCapabilities(ADType type)
{
    // Both devices take frames of any size.
    (void)type;
    webrtc::VideoCaptureCapability capability;
    capability.width = 0;
    capability.height = 0;
    capability.maxFPS = 0;
    capability.videoType = webrtc::VideoType::kI420;
    capability.interlaced = false;
    _captureCapabilities.push_back(capability);
    _captureCapabilities.push_back(capability);
    RTC_LOG(LS_INFO) << "CreateCapabilityMap" << _captureCapabilities.size();
    return int32_t(_captureCapabilities.size());
}

ActiveDisplayDeviceInfo *ActiveDisplayVideoCaptureFactory::CreateDeviceInfo()
{
    return new ActiveDisplayDeviceInfo();
}

} // namespace radov
