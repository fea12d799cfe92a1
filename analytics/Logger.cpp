/*
 * Passes printf-style messages to a callback and names the levels; without a callback a message is
 * dropped before its arguments are read.
 */
#include "analytics/Logger.h"

namespace analytics {

void Logger::analytics__logger_log(logger_level_e level, const char *format, ...) const
{
    if (!m_callback)
        return;
    va_list arguments;
    va_start(arguments, format);
    // The callback gets the va_list itself, valid only until va_end, so it has to format before
    // returning.
    m_callback(level, format, arguments);
    va_end(arguments);
}

const char *Logger::analytics__logger_describe(int level)
{
    switch (level) {
    case logger_level_debug:
        return "DEBUG ";
    case logger_level_info:
        return "INFO ";
    case logger_level_warn:
        return "WARN ";
    case logger_level_error:
        return "ERROR ";
    case logger_level_fatal:
        return "FATAL ";
    default:
        return "UNKNOWN ";
    }
}

} // namespace analytics
