/*
 * Holds the common answers and string handling of the wrapper's device infos: Qt text goes into
 * the caller's C buffers, and the base class's record of the last used device is kept up to date.
 */
#include "radov/src/capturer/WrapperDeviceInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace radov {

int32_t WrapperDeviceInfo::DisplayCaptureSettingsDialogBox(const char *, const char *, void *, uint32_t, uint32_t)
{
    return -1;
}

int32_t WrapperDeviceInfo::Init()
{
    return 0;
}

bool WrapperDeviceInfo::IsDeviceNameMatches(const char *name, const char *deviceUniqueIdUTF8)
{
    // "CameraId" matches the name "Camera", but not the other way round; an empty name matches any
    // id.
    return name && deviceUniqueIdUTF8 && std::strncmp(deviceUniqueIdUTF8, name, std::strlen(name)) == 0;
}

void WrapperDeviceInfo::copyInto(char *buffer, uint32_t length, const QString &text)
{
    if (!buffer || length == 0)
        return;
    std::memset(buffer, 0, length);
    const QByteArray utf8 = text.toUtf8();
    // With a length of 8, "DesktopId" is cut to the 7 bytes "Desktop" and the last byte stays
    // zero.
    std::memcpy(buffer, utf8.constData(), std::min<size_t>(size_t(utf8.size()), length - 1));
}

void WrapperDeviceInfo::rememberDeviceName(const char *deviceUniqueIdUTF8)
{
    if (!deviceUniqueIdUTF8)
        return;
    const size_t length = std::strlen(deviceUniqueIdUTF8);
    // The library's base frees this with free().
    char *name = static_cast<char *>(std::realloc(_lastUsedDeviceName, length + 1));
    // A failed realloc leaves the old block valid, so the former name and length stay in place
    // together.
    if (!name)
        return;
    std::memcpy(name, deviceUniqueIdUTF8, length + 1);
    _lastUsedDeviceName = name;
    _lastUsedDeviceNameLength = uint32_t(length);
}

} // namespace radov
