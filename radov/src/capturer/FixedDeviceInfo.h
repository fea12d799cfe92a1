#pragma once

// For the WebRTC wrapper's own sources.

#include <QString>

#include "radov/src/capturer/WrapperDeviceInfo.h"

namespace radov {

// A device info of one logical device with a fixed name and id, whatever device number
// is asked for, and two sizeless ARGB formats: screens, windows and the camera are
// sized by what is captured, not by a format list.
class FixedDeviceInfo : public WrapperDeviceInfo
{
public:
    uint32_t NumberOfDevices() override;
    // Name and id are cut to leave their zeroed buffers terminated; the product id is
    // not touched. 0 for any number.
    int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                          char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                          char *productUniqueIdUTF8 = nullptr, uint32_t productUniqueIdUTF8Length = 0) override;
protected:
    FixedDeviceInfo(const QString &name, const QString &uniqueId);

    // Any id gets the same two formats; the id is remembered as the last one used.
    int32_t CreateCapabilityMap(const char *deviceUniqueIdUTF8) override;
    int32_t FillCapabilities();

private:
    const QString m_name;
    const QString m_uniqueId;
};

// The device info of screens: "Desktop" / "DesktopId".
class DesktopDeviceInfo : public FixedDeviceInfo
{
public:
    DesktopDeviceInfo();
};

// The device info of windows: "Window" / "WindowId".
class WindowDeviceInfo : public FixedDeviceInfo
{
public:
    WindowDeviceInfo();
};

// The device info of the logical camera: "Camera" / "CameraId".
class CameraDeviceInfo : public FixedDeviceInfo
{
public:
    CameraDeviceInfo();
};

class DesktopVideoCaptureFactory
{
public:
    DesktopVideoCaptureFactory() = delete;
    // Owned by the caller.
    static DesktopDeviceInfo *CreateDeviceInfo();
};

class WindowVideoCaptureFactory
{
public:
    WindowVideoCaptureFactory() = delete;
    // Owned by the caller.
    static WindowDeviceInfo *CreateDeviceInfo();
};

class CameraVideoCaptureFactory
{
public:
    CameraVideoCaptureFactory() = delete;
    // Owned by the caller; Init is not called.
    static CameraDeviceInfo *CreateDeviceInfo();
};

} // namespace radov
