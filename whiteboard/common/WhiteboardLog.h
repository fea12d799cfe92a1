#pragma once

#include <QDebug>

// Whiteboard log lines: "[" local time "]" "[" thread "]" "[" level "]", then the
// function's signature text and whatever the caller streams after it.
namespace whiteboardlog {

QDebug warning(const char *function);
QDebug info(const char *function);

} // namespace whiteboardlog
