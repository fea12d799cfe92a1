#pragma once

// For the WebRTC wrapper's own sources.

#include <QString>

#include "modules/video_capture/device_info_impl.h"

namespace radov {

// What the wrapper's own device infos share: no settings dialog, nothing to initialise,
// names copied into the caller's buffers, and the last device whose formats were listed.
class WrapperDeviceInfo : public webrtc::videocapturemodule::DeviceInfoImpl
{
public:
    int32_t DisplayCaptureSettingsDialogBox(const char *deviceUniqueIdUTF8, const char *dialogTitleUTF8,
                                            void *parentWindow, uint32_t positionX, uint32_t positionY) override;
    int32_t Init() override;

    // Whether the unique id begins with the name.
    bool IsDeviceNameMatches(const char *name, const char *deviceUniqueIdUTF8);

protected:
    // Zeroes the buffer and copies as much of the text as leaves it terminated.
    static void copyInto(char *buffer, uint32_t length, const QString &text);
    // Later look-ups of the same device reuse the format list.
    void rememberDeviceName(const char *deviceUniqueIdUTF8);
};

} // namespace radov
