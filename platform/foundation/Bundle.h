#pragma once

#include <QString>

namespace platform::foundation {

// Folder that holds the program's data files (its "assets" and the like): the
// executable's own folder when it carries an "assets" folder (build tree, unpacked
// bundle), else the installed data folder.
QString resourcePath();

// The rule of resourcePath() for an executable in executableFolder. The installed data
// folder is found from the executable's folder as the installation lays them out
// (<prefix>/bin and <prefix>/share/velmora), so an installation under any prefix, or a
// package unpacked elsewhere, reads its own files. Nothing is checked beyond the
// "assets" folder beside the executable: a missing file shows when it is opened.
QString resourcePathFor(const QString &executableFolder);

// Tests point the resource folder elsewhere; an empty path restores the default.
void setResourcePathOverride(const QString &path);

} // namespace platform::foundation
