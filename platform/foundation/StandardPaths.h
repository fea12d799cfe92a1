#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace platform::foundation {

// The standard folders the whiteboard and the update download use, taken from Qt.
class StandardPaths
{
public:
    static QStringList standardLocations(QStandardPaths::StandardLocation location);
    // Empty when the system has no such folder.
    static QString writableLocation(QStandardPaths::StandardLocation location);
    // The whiteboard's data folder under the first generic data folder, made when
    // missing. Empty when the system reports no generic data folder.
    static QString dataLocation();
};

} // namespace platform::foundation
