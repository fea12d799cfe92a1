#include "client/permissions/PermissionsRequesterLinux.h"

#include "platform/pulseaudio/ServerProbe.h"
#include "platform/v4l2/CaptureDevices.h"
#include "platform/x11/Display.h"

#include <QDebug>

namespace {

// The answers a desktop can give for a device, in the words of the log.
enum class Access { Granted, Denied, Unavailable };

// A platform probe's answer in those words: anything but available or denied (no device,
// no server) is unavailable.
template<typename Probe>
Access accessOf(Probe probe, Probe available, Probe denied)
{
    if (probe == available)
        return Access::Granted;
    if (probe == denied)
        return Access::Denied;
    return Access::Unavailable;
}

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
    using platform::v4l2::CaptureAccess;
    const Access access =
        accessOf(platform::v4l2::probeCaptureDevices(), CaptureAccess::Available, CaptureAccess::Denied);
    Q_EMIT cameraPermissionRequested(report(Q_FUNC_INFO, access));
}

void PermissionsRequesterLinux::requestMicPermission()
{
    using platform::pulseaudio::ServerAccess;
    const Access access = accessOf(platform::pulseaudio::probeServer(), ServerAccess::Available, ServerAccess::Denied);
    Q_EMIT micPermissionRequested(report(Q_FUNC_INFO, access));
}

bool PermissionsRequesterLinux::accessibilityPermission(bool prompt)
{
    Q_UNUSED(prompt)
    return platform::x11::hasXTest();
}
