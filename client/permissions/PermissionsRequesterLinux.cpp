#include "client/permissions/PermissionsRequesterLinux.h"

#include "platform/pulseaudio/ServerProbe.h"
#include "platform/v4l2/CaptureDevices.h"
#include "platform/x11/Display.h"

#include <QDebug>

namespace {

// The answers a desktop can give for a device, in the words of the log.
enum class Access { Granted, Denied, Unavailable };

// Logs the answer under the asking function's signature and says whether it grants.
bool report(const char *function, Access access)
{
    switch (access) {
    case Access::Granted:
        qDebug() << function << "Permission already granted.";
        return true;
    case Access::Denied:
        qDebug() << function << "Permission already denied.";
        return false;
    case Access::Unavailable:
        break;
    }
    return false;
}

} // namespace

PermissionsRequesterLinux::PermissionsRequesterLinux(QObject *parent)
    : QObject(parent)
{
}

bool PermissionsRequesterLinux::requestScreenRecordingPermission()
{
    return platform::x11::displayReachable();
}

void PermissionsRequesterLinux::requestCameraPermission()
{
    Access access = Access::Unavailable;
    switch (platform::v4l2::probeCaptureDevices()) {
    case platform::v4l2::CaptureAccess::Available:
        access = Access::Granted;
        break;
    case platform::v4l2::CaptureAccess::Denied:
        access = Access::Denied;
        break;
    case platform::v4l2::CaptureAccess::NoDevice:
        break;
    }
    Q_EMIT cameraPermissionRequested(report(Q_FUNC_INFO, access));
}

void PermissionsRequesterLinux::requestMicPermission()
{
    Access access = Access::Unavailable;
    switch (platform::pulseaudio::probeServer()) {
    case platform::pulseaudio::ServerAccess::Available:
        access = Access::Granted;
        break;
    case platform::pulseaudio::ServerAccess::Denied:
        access = Access::Denied;
        break;
    case platform::pulseaudio::ServerAccess::Unreachable:
        break;
    }
    Q_EMIT micPermissionRequested(report(Q_FUNC_INFO, access));
}

bool PermissionsRequesterLinux::accessibilityPermission(bool prompt)
{
    Q_UNUSED(prompt)
    return platform::x11::hasXTest();
}
