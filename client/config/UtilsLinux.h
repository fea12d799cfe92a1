#pragma once

#include <QString>

// Paths of the program's data files ("assets" and the like) outside its compiled resources.
class UtilsLinux
{
public:
    // The resource folder with name appended as one path component; nothing is checked.
    static QString getResourcePath(QString name);
};
