#include "tests/support/TestPaths.h"

namespace testsupport {

QString supportFile(const QString &relativePath)
{
    return QStringLiteral(VELMORA_TEST_SUPPORT_DIR "/") + relativePath;
}

} // namespace testsupport
