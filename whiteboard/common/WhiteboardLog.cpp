/*
 * Builds the common prefix of a log line and hands the open stream back to the caller.
 */
#include "whiteboard/common/WhiteboardLog.h"

#include <QDateTime>
#include <QThread>

namespace whiteboardlog {

namespace {

QDebug prefixed(QDebug debug, const char *level, const char *function)
{
    debug.noquote() << "[" << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz")) << "]"
                    << "[" << QThread::currentThread() << "]"
                    << "[" << level << "]" << function;
    // Copies of a QDebug share one stream, and the line is written when the last copy goes, after
    // the caller's text.
    return debug;
}

} // namespace

QDebug warning(const char *function)
{
    return prefixed(qWarning(), "WARN", function);
}

QDebug info(const char *function)
{
    return prefixed(qInfo(), "INFO", function);
}

} // namespace whiteboardlog
