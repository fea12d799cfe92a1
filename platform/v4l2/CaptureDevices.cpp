/*
 * Finds out whether a camera is usable by opening the device nodes. The probe walks the folder,
 * asks each node it can open for its capabilities, closes it again and stops at the first that
 * captures. Failed opens matter only at the end, to tell a refusal from an absence.
 */
#include "platform/v4l2/CaptureDevices.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::v4l2 {

namespace {

QString &folderOverride()
{
    static QString path;
    return path;
}

// Whether an opened node captures video. Nodes that answer the capability query
// without a capture capability (the metadata nodes of UVC cameras) do not count.
bool capturesVideo(int fd)
{
    v4l2_capability capability = {};
    // A node that does not answer the query counts as capturing, so plain files in a substitute
    // folder do too.
    if (ioctl(fd, VIDIOC_QUERYCAP, &capability) != 0)
        return true;
    // The general field covers the whole device, device_caps this node alone; a metadata node
    // would otherwise pass by its sibling's capture bit.
    const quint32 caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                                          : capability.capabilities;
    return caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
}

} // namespace

void setDeviceFolderOverride(const QString &path)
{
    folderOverride() = path;
}

CaptureAccess probeCaptureDevices()
{
    const QDir folder(folderOverride().isEmpty() ? QStringLiteral("/dev") : folderOverride());
    // Device nodes are listed only with QDir::System.
    const QStringList names = folder.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files, QDir::Name);
    bool denied = false;
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // Other errors, such as an unplugged device, leave the result at NoDevice.
            denied = denied || errno == EACCES || errno == EPERM;
            continue;
        }
        const bool capture = capturesVideo(fd);
        ::close(fd);
        if (capture)
            return CaptureAccess::Available;
    }
    return denied ? CaptureAccess::Denied : CaptureAccess::NoDevice;
}

} // namespace platform::v4l2
