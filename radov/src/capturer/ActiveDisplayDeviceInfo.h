#pragma once

// For the WebRTC wrapper's own sources.

#include "radov/src/capturer/WrapperDeviceInfo.h"

namespace radov {

// The two active-display devices: 0 "ADScreen" ("ADScreenId") and 1 "ADCamera"
// ("ADCameraId"). Each lists two sizeless I420 formats: the size is whatever the
// application pushes.
class ActiveDisplayDeviceInfo : public WrapperDeviceInfo
{
public:
    enum ADType {
        Screen = 0,
        Camera = 1,
    };

    uint32_t NumberOfDevices() override;
    // Names are cut to fit their buffers, which are zeroed first; -1 for another number.
    int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                          char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                          char *productUniqueIdUTF8 = nullptr, uint32_t productUniqueIdUTF8Length = 0) override;
protected:
    int32_t CreateCapabilityMap(const char *deviceUniqueIdUTF8) override;

private:
    int32_t FillCapabilities(ADType type);
};

// Makes the active-display device info.
class ActiveDisplayVideoCaptureFactory
{
public:
    ActiveDisplayVideoCaptureFactory() = delete;

    // Owned by the caller.
    static ActiveDisplayDeviceInfo *CreateDeviceInfo();
};

} // namespace radov
