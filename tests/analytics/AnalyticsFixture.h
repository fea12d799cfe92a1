#pragma once

#include "analytics/Analytics.h"
#include "analytics/KUSqliteStorage.h"

#include <QString>
#include <QStringList>

#include <cstdarg>
#include <string>

namespace testsupport {

// The library's log lines, as the callback of AnalyticsConfig receives them.
struct AnalyticsLog
{
    struct Line
    {
        int level;
        QString text;
    };

    static void record(analytics::logger_level_e level, const char *format, va_list arguments);
    static QList<Line> lines();
    static void clear();
};

// One set-up of the analytics singleton for a test: its own tracker namespace and
// database. Destruction stops the tracker and removes it from the registry, so that the
// next set-up's tracker becomes the default one.
class AnalyticsSetUp
{
public:
    struct Options
    {
        QString collectorUrl;
        QString databasePath;
        int cap = 0;
        analytics::logger_callback_t logger = &AnalyticsLog::record;
        QString caFile = {};
    };

    AnalyticsSetUp() = default;
    ~AnalyticsSetUp();

    AnalyticsSetUp(const AnalyticsSetUp &) = delete;
    AnalyticsSetUp &operator=(const AnalyticsSetUp &) = delete;

    // Calls init; throws what it throws.
    void init(const Options &options);

    const std::string &trackerNamespace() const { return m_namespace; }

    static analytics::Analytics &analytics() { return analytics::Analytics::get_instance(); }

private:
    std::string m_namespace;
};

} // namespace testsupport
