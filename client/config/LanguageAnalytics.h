#pragma once

#include <QString>

namespace corvane {

// What a change of the interface language tells the analytics client. The analytics
// client installs its implementation at start-up; until one is installed nothing is
// reported.
class LanguageAnalytics
{
public:
    virtual ~LanguageAnalytics();

    // Later analytics events carry this language code ("en-gb").
    virtual void setNewLanguage(const QString &languageCode) = 0;
    // The user chose another language.
    virtual void trackLanguageChanged() = 0;

    // The installed implementation, or null.
    static LanguageAnalytics *instance();
    // Not owned; null uninstalls.
    static void install(LanguageAnalytics *analytics);
};

} // namespace corvane
