#pragma once

#include <QString>

namespace testsupport {

// Path of a file under tests/support ("certs/ca.pem").
QString supportFile(const QString &relativePath);

} // namespace testsupport
