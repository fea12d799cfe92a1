#pragma once

#include <cstdarg>

namespace analytics {

enum logger_level_e {
    logger_level_debug = -1,
    logger_level_info = 0,
    logger_level_warn = 1,
    logger_level_error = 2,
    logger_level_fatal = 3,
};

// Receives the library's log lines: a printf-style format and its arguments.
typedef void (*logger_callback_t)(logger_level_e level, const char *format, va_list arguments);

class Logger
{
public:
    explicit Logger(logger_callback_t callback = nullptr)
        : m_callback(callback)
    {
    }

    void set_callback(logger_callback_t callback) { m_callback = callback; }
    logger_callback_t get_callback() const { return m_callback; }

    // Hands the line to the callback; does nothing without one.
    void analytics__logger_log(logger_level_e level, const char *format, ...) const
        __attribute__((format(printf, 3, 4)));

    // "DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL ", else "UNKNOWN ".
    static const char *analytics__logger_describe(int level);

private:
    logger_callback_t m_callback;
};

} // namespace analytics
