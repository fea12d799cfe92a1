#pragma once

#include <QStringList>

namespace testsupport {

// The names of this process's threads as the kernel keeps them (at most 15 characters),
// one entry per thread.
QStringList threadNames();

} // namespace testsupport
