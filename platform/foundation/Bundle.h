#pragma once

#include <QString>

namespace platform::foundation {

// Folder that holds the program's data files (its "assets" and the like): the
// executable's own folder when it carries an "assets" folder (build tree, unpacked
// bundle), else the installed data folder.
QString resourcePath();

// Tests point the resource folder elsewhere; an empty path restores the default.
void setResourcePathOverride(const QString &path);

} // namespace platform::foundation
