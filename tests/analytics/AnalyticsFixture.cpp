/*
 * Collects the library's log lines in one list guarded by a mutex, and sets up and takes down the
 * analytics singleton for a test. The list outlives the set-ups, so a test has to clear it itself,
 * while each init takes a fresh tracker namespace from a counter.
 */
#include "tests/analytics/AnalyticsFixture.h"

#include "platform/tracker/Trackers.h"

#include <cstdio>
#include <limits>
#include <mutex>

namespace testsupport {

namespace {

std::mutex logMutex;
QList<AnalyticsLog::Line> logLines;

} // namespace

void AnalyticsLog::record(analytics::logger_level_e level, const char *format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the arguments whole for
    // the second vsnprintf.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text(std::size_t(length > 0 ? length : 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    std::lock_guard<std::mutex> lock(logMutex);
    logLines.append({int(level), QString::fromStdString(text)});
}

QList<AnalyticsLog::Line> AnalyticsLog::lines()
{
    std::lock_guard<std::mutex> lock(logMutex);
    return logLines;
}

void AnalyticsLog::clear()
{
    std::lock_guard<std::mutex> lock(logMutex);
    logLines.clear();
}

AnalyticsSetUp::~AnalyticsSetUp()
{
    if (m_namespace.empty())
        return;
    analytics().deinit();
    tracker::Trackers::remove_tracker(m_namespace);
}

void AnalyticsSetUp::init(const Options &options)
{
    static int count = 0;
    // Set before the library's init, so that the destructor cleans up even when that throws.
    m_namespace = "test-tracker-" + std::to_string(++count);
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    analytics::AnalyticsConfig config(options.collectorUrl.toStdString(), "velmora-test", "Test", m_namespace,
                                      options.databasePath.toStdString(), options.cap, options.logger, never, never);
    config.collector_ca_file = options.caFile.toStdString();
    analytics().init(config);
}

} // namespace testsupport
