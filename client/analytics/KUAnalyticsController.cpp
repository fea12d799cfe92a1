/*
 * Translates the client's Qt values into the analytics library's events and contexts. initialize()
 * configures the library and adds the global contexts, which updateLanguage() and setSettingsCtx()
 * later replace in part. The user, meeting and stream are held here instead, as optional contexts
 * that the track and untrack calls set and clear. The action, duration and counter calls each
 * build an event and pass it to trackEvent(), which attaches whichever of the three are set.
 */
#include "client/analytics/KUAnalyticsController.h"

#include "analytics/Analytics.h"
#include "analytics/contexts/common/AppInfo.h"
#include "analytics/contexts/velmora/Meeting.h"
#include "analytics/contexts/velmora/Stream.h"
#include "analytics/contexts/velmora/VelmoraAppInfo.h"
#include "analytics/contexts/velmora/VelmoraSettings.h"
#include "analytics/contexts/velmora/VelmoraUser.h"
#include "analytics/events/common/ActionEvent.h"
#include "analytics/events/common/CounterEvent.h"
#include "analytics/events/common/DurationEvent.h"
#include "client/analytics/AnalyticsMeeting.h"
#include "client/analytics/AnalyticsStream.h"
#include "client/analytics/AnalyticsUser.h"
#include "client/analytics/DeviceInfoUtils.h"
#include "client/analytics/DisplayInfoUtils.h"
#include "client/analytics/OsInfoUtils.h"
#include "client/config/Globals.h"

#include <QDebug>

#include <cstdint>
#include <limits>
#include <vector>

namespace corvane::kuanalytics {

namespace {

using ContextList = std::vector<std::shared_ptr<contexts::BaseContext>>;
using contexts::velmora::settings::v1_0_0::netDiscoverDisplayEnum;

// The library takes std::string, so Qt text is converted to UTF-8 here, which keeps characters
// outside ASCII intact.
std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Shared by initialize() and updateLanguage(), so the context added at the start and the one that
// replaces it are the same type and filled in the same way.
std::shared_ptr<contexts::BaseContext> appInfo(KUAnalyticsFlavour::KUFlavour flavour, const QString &version,
                                               const QString &language)
{
    return std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>(
        utf8(KUAnalyticsFlavour::toString(flavour)), utf8(version), "0", KUAnalyticsController::languageOf(language));
}

analytics::Analytics &library()
{
    return analytics::Analytics::get_instance();
}

} // namespace

// Keys are lower case with a hyphen, and lookups are exact: "fr-fr" is found, while "fr-FR" and
// "fr_fr" are not. A new interface language needs an entry here, or it is reported as English.
const QMap<QString, utils::GeneralLang> KUAnalyticsController::map_languages = {
    {QStringLiteral("ca-es"), utils::Catalan},
    {QStringLiteral("cs-cz"), utils::Czech},
    {QStringLiteral("da-dk"), utils::Danish},
    {QStringLiteral("de-de"), utils::German},
    {QStringLiteral("el-gr"), utils::Greek},
    {QStringLiteral("en-gb"), utils::English},
    {QStringLiteral("es-es"), utils::Spanish},
    {QStringLiteral("et-ee"), utils::Estonian},
    {QStringLiteral("fi-fi"), utils::Finnish},
    {QStringLiteral("fr-fr"), utils::French},
    {QStringLiteral("hu-hu"), utils::Hungarian},
    {QStringLiteral("it-it"), utils::Italian},
    {QStringLiteral("ja-jp"), utils::Japanese},
    {QStringLiteral("lt-lt"), utils::Lithuanian},
    {QStringLiteral("nb-no"), utils::NorwegianBokmal},
    {QStringLiteral("nl-nl"), utils::Dutch},
    {QStringLiteral("nn-no"), utils::NorwegianNynorsk},
    {QStringLiteral("pl-pl"), utils::Polish},
    {QStringLiteral("pt-pt"), utils::Portuguese},
    {QStringLiteral("ro-ro"), utils::Romanian},
    {QStringLiteral("ru-ru"), utils::Russian},
    {QStringLiteral("sk-sk"), utils::Slovak},
    {QStringLiteral("sl-si"), utils::Slovenian},
    {QStringLiteral("sv-se"), utils::Swedish},
    {QStringLiteral("tr-tr"), utils::Turkish},
    {QStringLiteral("uk-ua"), utils::Ukrainian},
    {QStringLiteral("vi-vn"), utils::Vietnamese},
    {QStringLiteral("zh-cn"), utils::ChineseSimplified},
    {QStringLiteral("zh-tw"), utils::ChineseTraditional},
};

KUAnalyticsController::KUAnalyticsController(QObject *parent)
    : QObject(parent)
{
}

// Defaulted here, where the context headers are included, because destroying the owned contexts
// needs their complete classes.
KUAnalyticsController::~KUAnalyticsController() = default;

// The static local is built on the first call and destroyed at program exit, so callers must not
// delete the pointer.
KUAnalyticsController *KUAnalyticsController::instance()
{
    static KUAnalyticsController controller;
    return &controller;
}

// A language outside the map falls back to English: "pt-br" has no entry, so it gives English and
// not Portuguese.
utils::GeneralLang KUAnalyticsController::languageOf(const QString &language)
{
    return map_languages.value(language, utils::English);
}

// Configures the library first and then adds the contexts that describe the system, application,
// display, product and device. Exceptions are not caught here; one thrown by init() leaves before
// any context is added and reaches the caller.
void KUAnalyticsController::initialize(const QString &url, KUAnalyticsAppId::KUAppId appId,
                                       KUAnalyticsTrackerName::KUTrackerName trackerName,
                                       KUAnalyticsFlavour::KUFlavour flavour, const QString &version,
                                       const QString &language)
{
    const QString databasePath = Globals::instance()->dataFolder().path() + QStringLiteral("/events.db");
    qDebug() << "[Analytics] KUAnalyticsController::Initialize";

    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    analytics::AnalyticsConfig config(utf8(url), utf8(KUAnalyticsAppId::toString(appId)),
                                      utf8(KUAnalyticsFlavour::toString(flavour)),
                                      utf8(KUAnalyticsTrackerName::toString(trackerName)), utf8(databasePath), 0,
                                      &analyticsLogger, never, never);
    library().init(config);

    library().add_global_context(std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(
        OsInfoUtils().generateOsInfoCtx()));
    library().add_global_context(appInfo(flavour, version, language));
    library().add_global_context(std::make_shared<contexts::common::display_info::v1_0_0::DisplayInfo>(
        DisplayInfoUtils().generateDisplayInfoCtx()));
    // For ClientLinux the two parts are "client" and "linux", both cut from the same id text that
    // the configuration received whole.
    library().add_global_context(std::make_shared<contexts::velmora::app_info::v1_0_0::VelmoraAppInfo>(
        utf8(KUAnalyticsAppId::getType(appId)), utf8(KUAnalyticsAppId::getPlatform(appId))));
    library().add_global_context(std::make_shared<contexts::common::device_info::v1_0_0::DeviceInfo>(
        DeviceInfoUtils().generateDeviceInfoCtx()));
}

void KUAnalyticsController::updateLanguage(KUAnalyticsFlavour::KUFlavour flavour, const QString &version,
                                           const QString &language)
{
    // Looked up only for the log line below; appInfo() does its own lookup from the same text, so
    // both show the same result.
    const utils::GeneralLang analyticsLanguage = languageOf(language);
    qDebug() << Q_FUNC_INFO << "[Analytics] Creating new AppInfo Ctx with values, flavour: "
             << KUAnalyticsFlavour::toString(flavour) << "appVersion:" << version << "language:" << language
             << " language_analytics string:"
             << QString::fromStdString(utils::GeneralLangUtils::generalLangToString(analyticsLanguage));
    // Replaces the context that initialize() added, so that call has to come first. Events tracked
    // from now on use the new language.
    library().replace_global_context(appInfo(flavour, version, language));
}

void KUAnalyticsController::trackActionEvent(KUAnalyticsEvent::KUEvent event)
{
    events::common::action::v1_0_0::ActionEvent action(utf8(KUAnalyticsEvent::toString(event)));
    trackEvent(action);
}

void KUAnalyticsController::trackDurationEvent(KUAnalyticsEvent::KUEvent event, int minutes)
{
    // The minutes go in the middle of the three numbers and the others stay 0. The caller has
    // already rounded down, so a meeting of 150 seconds arrives as 2.
    events::common::duration::v1_0_0::DurationEvent duration(utf8(KUAnalyticsEvent::toString(event)), 0, minutes, 0);
    trackEvent(duration);
}

void KUAnalyticsController::trackCounterEvent(KUAnalyticsEvent::KUEvent event, int quantity)
{
    events::common::counter::v1_0_0::CounterEvent counter(utf8(KUAnalyticsEvent::toString(event)), quantity);
    trackEvent(counter);
}

// The one place where events meet the tracked contexts. With a user and a meeting set but no
// stream, the list holds two entries, in that order; with none set, the overload without a list is
// used.
void KUAnalyticsController::trackEvent(events::BaseEvent &event)
{
    // Copies, so that an untrack later never changes an event already handed on.
    ContextList tracked;
    if (m_user)
        tracked.push_back(std::make_shared<contexts::velmora::user::v1_0_0::VelmoraUser>(*m_user));
    if (m_meeting)
        tracked.push_back(std::make_shared<contexts::velmora::meeting::v1_0_0::Meeting>(*m_meeting));
    if (m_stream)
        tracked.push_back(std::make_shared<contexts::velmora::stream::v1_0_0::Stream>(*m_stream));
    if (tracked.empty())
        library().track(event);
    else
        library().track(event, tracked);
}

// Replaces any user context set before, without sending an event. The id is copied, so the
// argument may be destroyed after the call.
void KUAnalyticsController::trackUser(AnalyticsUser &user)
{
    m_user = std::make_unique<contexts::velmora::user::v1_0_0::VelmoraUser>(utf8(user.getId()));
}

void KUAnalyticsController::untrackUser()
{
    m_user.reset();
}

// Takes a snapshot of the getters: later events carry these values until the next trackMeeting(),
// untrackMeeting() or deinitialize().
void KUAnalyticsController::trackMeeting(AnalyticsMeeting &meeting)
{
    m_meeting = std::make_unique<contexts::velmora::meeting::v1_0_0::Meeting>(
        utf8(meeting.getId()), meeting.isLobby(), meeting.isLocal(), meeting.isModeratorEnabled(),
        utf8(meeting.getKind()), meeting.isFloatingIdEnabled());
}

// Sends nothing itself. An event meant to name the meeting, such as its duration, must be tracked
// before this call.
void KUAnalyticsController::untrackMeeting()
{
    m_meeting.reset();
}

// Quality and protocol go in as texts, for example "1080" and "webrtc", in the order the stream
// context's constructor expects.
void KUAnalyticsController::trackStream(AnalyticsStream &stream)
{
    m_stream = std::make_unique<contexts::velmora::stream::v1_0_0::Stream>(
        utf8(stream.getId()), stream.hasAudio(), stream.hasExtraFps(), utf8(stream.getQuality()),
        stream.isBackControlEnabled(), stream.isMuteOnSharingEnabled(), utf8(stream.getProtocol()));
}

void KUAnalyticsController::untrackStream()
{
    m_stream.reset();
}

// The caller has to say whether this is the first call: true adds the settings context, false
// replaces the one added earlier. The settings are sent as one whole, so every value must be given
// even when one changed.
void KUAnalyticsController::setSettingsCtx(bool sessionUnlimitedConns, bool sessionModeratorMode,
                                           bool sessionExtendedGrid, bool sessionFloatingId, bool sessionWhiteboard,
                                           bool displayBcastToPpants, bool displayBcastToDisplays,
                                           bool displayremoteControl,
                                           KUAnalyticsDiscoveryMode::KUDiscoveryMode netDiscoverDisplay,
                                           bool netAirplay, bool netGooglecast, bool netMiracast, bool netCloudConns,
                                           bool secLocalConnsOnly, bool secLockSettings, bool isFirstTime)
{
    qDebug() << "[Analytics] KUAnalyticsController::setSettingsCtx"
             << "sessionUnlimitedConns = " << sessionUnlimitedConns << "sessionModeratorMode = " << sessionModeratorMode
             << "sessionExtendedGrid = " << sessionExtendedGrid << "sessionFloatingId = " << sessionFloatingId
             << "sessionWhiteboard = " << sessionWhiteboard << "displayBcastToPpants = " << displayBcastToPpants
             << "displayBcastToDisplays = " << displayBcastToDisplays
             << "displayremoteControl = " << displayremoteControl
             << "netDiscoverDisplay = " << KUAnalyticsDiscoveryMode::toString(netDiscoverDisplay)
             << "netAirplay = " << netAirplay << "netGooglecast = " << netGooglecast << "netMiracast = " << netMiracast
             << "netCloudConns = " << netCloudConns << "secLocalConnsOnly = " << secLocalConnsOnly
             << "secLockSettings = " << secLockSettings << "isFirstTime = " << isFirstTime;
    // The arguments follow the order of this method's parameters. Most are bools, so swapping two
    // would still compile and would report one setting under another's name.
    auto settings = std::make_shared<contexts::velmora::settings::v1_0_0::VelmoraSettings>(
        sessionUnlimitedConns, sessionModeratorMode, sessionExtendedGrid, sessionFloatingId, sessionWhiteboard,
        displayBcastToPpants, displayBcastToDisplays, displayremoteControl,
        convertToAnalyticsNetDiscoverDisplay(netDiscoverDisplay), netAirplay, netGooglecast, netMiracast,
        netCloudConns, secLocalConnsOnly, secLockSettings);
    if (isFirstTime)
        library().add_global_context(settings);
    else
        library().replace_global_context(settings);
}

// Off and any value outside the enum both end at the return below the switch, so an unknown mode
// is reported as discovery being off.
netDiscoverDisplayEnum
KUAnalyticsController::convertToAnalyticsNetDiscoverDisplay(const KUAnalyticsDiscoveryMode::KUDiscoveryMode &mode)
{
    switch (mode) {
    case KUAnalyticsDiscoveryMode::On: return contexts::velmora::settings::v1_0_0::discover_display;
    case KUAnalyticsDiscoveryMode::OnForTeachers:
        return contexts::velmora::settings::v1_0_0::discover_display_for_teachers;
    case KUAnalyticsDiscoveryMode::Off: break;
    }
    return contexts::velmora::settings::v1_0_0::discover_display_off;
}

// Shuts the library down and then drops the user, meeting and stream, so that they are not
// attached to events after a later initialize().
void KUAnalyticsController::deinitialize()
{
    library().deinit();
    m_meeting.reset();
    m_stream.reset();
    m_user.reset();
}

// Given to the library in initialize() as its log callback. The empty body discards the library's
// own messages; the client's log shows only what this class writes with qDebug().
void analyticsLogger(analytics::logger_level_e, const char *, va_list)
{
}

} // namespace corvane::kuanalytics
