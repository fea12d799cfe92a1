/*
 * Keeps one process-wide pointer to the installed analytics implementation; install replaces it
 * and instance reads it, without locking.
 */
#include "client/config/LanguageAnalytics.h"

namespace corvane {

namespace {

LanguageAnalytics *&installed()
{
    static LanguageAnalytics *analytics = nullptr;
    return analytics;
}

} // namespace

LanguageAnalytics::~LanguageAnalytics() = default;

LanguageAnalytics *LanguageAnalytics::instance()
{
    return installed();
}

void LanguageAnalytics::install(LanguageAnalytics *analytics)
{
    installed() = analytics;
}

} // namespace corvane
