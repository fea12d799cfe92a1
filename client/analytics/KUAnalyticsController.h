#pragma once

#include "analytics/GeneralLang.h"
#include "analytics/Logger.h"
#include "client/analytics/KUAnalyticsAppId.h"
#include "client/analytics/KUAnalyticsDiscoveryMode.h"
#include "client/analytics/KUAnalyticsEvent.h"
#include "client/analytics/KUAnalyticsFlavour.h"
#include "client/analytics/KUAnalyticsTrackerName.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <cstdarg>
#include <memory>

namespace contexts::velmora::meeting::v1_0_0 {
class Meeting;
}
namespace contexts::velmora::stream::v1_0_0 {
class Stream;
}
namespace contexts::velmora::user::v1_0_0 {
class VelmoraUser;
}
namespace contexts::velmora::settings::v1_0_0 {
enum netDiscoverDisplayEnum : int;
}
namespace events {
class BaseEvent;
}

namespace corvane::kuanalytics {

class AnalyticsMeeting;
class AnalyticsStream;
class AnalyticsUser;

// The client's adapter to the analytics library: configures it once with the global
// contexts of this machine and application, keeps the tracked user, meeting and stream
// contexts and sends copies of them with every event. Checks nothing itself: what the
// library throws reaches the caller. GUI thread only.
class KUAnalyticsController : public QObject
{
    Q_OBJECT

public:
    // UI language code ("en-gb") to the library's language; exact, case-sensitive keys.
    static const QMap<QString, utils::GeneralLang> map_languages;

    explicit KUAnalyticsController(QObject *parent = nullptr);
    ~KUAnalyticsController() override;

    static KUAnalyticsController *instance();

    // The library's language of a UI language code; English for one not in the table.
    static utils::GeneralLang languageOf(const QString &language);

    // Configures the library (events in the data folder's "events.db") and adds the
    // global contexts: OS, application info, display, product application info, device.
    void initialize(const QString &url, KUAnalyticsAppId::KUAppId appId, KUAnalyticsTrackerName::KUTrackerName trackerName,
                    KUAnalyticsFlavour::KUFlavour flavour, const QString &version, const QString &language);
    // Replaces the application-info context in its place.
    void updateLanguage(KUAnalyticsFlavour::KUFlavour flavour, const QString &version, const QString &language);

    void trackActionEvent(KUAnalyticsEvent::KUEvent event);
    // Minutes are sent as they are, never split into hours.
    void trackDurationEvent(KUAnalyticsEvent::KUEvent event, int minutes);
    void trackCounterEvent(KUAnalyticsEvent::KUEvent event, int quantity);
    // With copies of the tracked user, meeting and stream contexts, in that order.
    void trackEvent(events::BaseEvent &event);

    void trackUser(AnalyticsUser &user);
    void untrackUser();
    void trackMeeting(AnalyticsMeeting &meeting);
    void untrackMeeting();
    void trackStream(AnalyticsStream &stream);
    void untrackStream();

    // Adds the settings context the first time, replaces it afterwards.
    void setSettingsCtx(bool sessionUnlimitedConns, bool sessionModeratorMode, bool sessionExtendedGrid,
                        bool sessionFloatingId, bool sessionWhiteboard, bool displayBcastToPpants,
                        bool displayBcastToDisplays, bool displayremoteControl,
                        KUAnalyticsDiscoveryMode::KUDiscoveryMode netDiscoverDisplay, bool netAirplay,
                        bool netGooglecast, bool netMiracast, bool netCloudConns, bool secLocalConnsOnly,
                        bool secLockSettings, bool isFirstTime);
    // On 0, on for teachers 1, anything else off (2).
    static contexts::velmora::settings::v1_0_0::netDiscoverDisplayEnum
    convertToAnalyticsNetDiscoverDisplay(const KUAnalyticsDiscoveryMode::KUDiscoveryMode &mode);

    // Ends the library's tracking and forgets the tracked contexts.
    void deinitialize();

    void trackBCastToPartipantsStream(const QString &, const QString &) {}
    void untrackBCastToPartipantsStream() {}

private:
    std::unique_ptr<contexts::velmora::user::v1_0_0::VelmoraUser> m_user;
    std::unique_ptr<contexts::velmora::meeting::v1_0_0::Meeting> m_meeting;
    std::unique_ptr<contexts::velmora::stream::v1_0_0::Stream> m_stream;
};

// The library's log lines: none reach the client's log.
void analyticsLogger(analytics::logger_level_e level, const char *format, va_list arguments);

} // namespace corvane::kuanalytics
