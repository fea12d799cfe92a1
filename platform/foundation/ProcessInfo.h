#pragma once

#include <QtGlobal>

namespace platform::foundation {

// The running operating system's version as three numbers, the way the desktop
// frameworks report it. On Linux this is the distribution's release (os-release
// VERSION_ID), or the kernel release when the distribution names none.
struct OperatingSystemVersion
{
    qint64 majorVersion = 0;
    qint64 minorVersion = 0;
    qint64 patchVersion = 0;
};

// False when the system gives no usable version; the numbers then stay 0.
bool operatingSystemVersion(OperatingSystemVersion *version);

// Parses the leading "a.b.c" numbers of a release text ("12", "22.04", "6.1.0-18-amd64").
bool parseVersionText(const QString &text, OperatingSystemVersion *version);

} // namespace platform::foundation
