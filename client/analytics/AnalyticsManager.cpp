/*
 * Sits between the client and KUAnalyticsController and decides which calls go through. instance()
 * creates the manager and runs init(), which configures the controller; a failure there clears
 * m_enabled, and the tracking calls test that flag before they reach the controller. Flags for
 * user, meeting and stream pair each start with an end, so starting a second one first ends the
 * one before. Ending a meeting also ends its stream, sends the duration and re-arms the two
 * drawing events.
 */
#include "client/analytics/AnalyticsManager.h"

#include "client/analytics/AnalyticsMeeting.h"
#include "client/analytics/AnalyticsStream.h"
#include "client/analytics/AnalyticsUser.h"
#include "client/analytics/KUAnalyticsAppId.h"
#include "client/analytics/KUAnalyticsController.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QtQml>

#include <exception>

namespace corvane::client {

using kuanalytics::AnalyticsMeeting;
using kuanalytics::AnalyticsStream;
using kuanalytics::AnalyticsUser;
using kuanalytics::KUAnalyticsAppId;
using kuanalytics::KUAnalyticsController;
using kuanalytics::KUAnalyticsEvent;
using kuanalytics::KUAnalyticsFlavour;
using kuanalytics::KUAnalyticsTrackerName;

const QString AnalyticsManager::ANALYTICS_URL = QStringLiteral(VELMORA_ANALYTICS_URL);

namespace {

// Session::SessionType values that name a cast protocol.
constexpr int kSessionTypeAirplay = 3;
// These numbers must stay equal to the session type values the caller passes, because protocolOf()
// receives a plain int and the compiler cannot check the match.
constexpr int kSessionTypeMiracast = 6;
constexpr int kSessionTypeGoogleCast = 7;
// SessionSignaling::ConnectionType of the local WebSocket link.
constexpr int kConnectionTypeLocal = 1;

// Returns a reference to the static pointer, not a copy, so that instance() can store the new
// manager through it and init() can read it back.
AnalyticsManager *&singleton()
{
    static AnalyticsManager *p_instance = nullptr;
    return p_instance;
}

// start() takes a reading and msecsSinceReference() returns it. One value means nothing by itself;
// untrackMeeting() uses the difference of two.
qint64 monotonicMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

// The session numbers and the analytics enum count differently: session type 6 is Miracast, which
// is 1 in the enum, so a cast would give the wrong protocol. Numbers other than 3, 6 and 7 count
// as WebRTC.
AnalyticsStream::StreamProtocol protocolOf(int sessionType)
{
    switch (sessionType) {
    case kSessionTypeAirplay: return AnalyticsStream::Airplay;
    case kSessionTypeMiracast: return AnalyticsStream::Miracast;
    case kSessionTypeGoogleCast: return AnalyticsStream::Googlecast;
    default: return AnalyticsStream::Webrtc;
    }
}

// The running version: the build configuration's, as the version manager reports it.
QString currentVersion()
{
    return AppConfigurationManager::instance()->version();
}

} // namespace

AnalyticsManager::AnalyticsManager()
    : QObject(nullptr)
    , m_clock(&monotonicMilliseconds)
{
}

AnalyticsManager *AnalyticsManager::instance()
{
    AnalyticsManager *&p_instance = singleton();
    if (!p_instance) {
        // The pointer is stored before init() runs, because the catch block in init() reaches the
        // manager through singleton(). Calling init() first, or from the constructor, would
        // dereference null there.
        p_instance = new AnalyticsManager();
        init();
    }
    return p_instance;
}

AnalyticsManager *AnalyticsManager::instanceOfAnalytics(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    AnalyticsManager *manager = instance();
    // The engine would otherwise delete the object that instance() keeps handing out.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

void AnalyticsManager::init()
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    const QString channel = config->releaseChannel();
    const QString flavour = config->releaseFlavour();
    const QString version = currentVersion();
    const QString language = SettingsManager::instance()->applicationLanguage();
    try {
        KUAnalyticsController::instance()->initialize(ANALYTICS_URL, KUAnalyticsAppId::ClientLinux,
                                                      convertToTrackerName(channel), convertToAnalyticsFlavour(flavour),
                                                      version, language);
    } catch (const std::exception &error) {
        // An unusable event database (or a tracker already set up) must not stop the
        // client: it runs on without analytics.
        qWarning() << "[Analytics] The analytics library could not be configured, analytics are off:" << error.what();
        // Nothing in this class sets the flag back to true, so after a failure analytics stay off
        // until the process ends.
        singleton()->m_enabled = false;
    }
}

// An empty or unknown channel falls through to the devel tracker, so a build with "Released" in
// capitals does not report as production.
KUAnalyticsTrackerName::KUTrackerName AnalyticsManager::convertToTrackerName(const QString &releaseChannel)
{
    if (releaseChannel == QLatin1String("released"))
        return KUAnalyticsTrackerName::VelmoraProduction;
    if (releaseChannel == QLatin1String("beta"))
        return KUAnalyticsTrackerName::VelmoraBeta;
    if (releaseChannel == QLatin1String("alpha"))
        return KUAnalyticsTrackerName::VelmoraAlpha;
    return KUAnalyticsTrackerName::VelmoraDevel;
}

KUAnalyticsFlavour::KUFlavour AnalyticsManager::convertToAnalyticsFlavour(const QString &releaseFlavour)
{
    return releaseFlavour == QLatin1String("daveno") ? KUAnalyticsFlavour::Daveno : KUAnalyticsFlavour::Vanilla;
}

// Repeats of the two drawing events are dropped until untrackMeeting() clears their flags; other
// events pass each time. Three ClientDrawStream calls in one meeting send one event, while three
// LanguageChanged calls send three.
void AnalyticsManager::trackActionEvent(KUAnalyticsEvent::KUEvent event)
{
    if (!m_enabled)
        return;
    if (event == KUAnalyticsEvent::ClientDrawWhiteboard) {
        if (m_drawWhiteboardSent)
            return;
        m_drawWhiteboardSent = true;
    }
    if (event == KUAnalyticsEvent::ClientDrawStream) {
        if (m_drawStreamSent)
            return;
        m_drawStreamSent = true;
    }
    KUAnalyticsController::instance()->trackActionEvent(event);
}

void AnalyticsManager::trackMeeting(const QString &meetingId, bool lobby, bool moderator, int connectionType)
{
    if (!m_enabled)
        return;
    // Going through untrackMeeting() sends the earlier meeting's duration and clears the drawing
    // flags before the new context replaces the old one. The ids are not compared, so tracking the
    // same meeting again also restarts its timing.
    if (m_meetingTracked) {
        qDebug() << "Meeting already being tracked";
        untrackMeeting();
    }
    AnalyticsMeeting meeting(meetingId, lobby, connectionType == kConnectionTypeLocal, moderator, AnalyticsMeeting::Sub,
                             false);
    KUAnalyticsController::instance()->trackMeeting(meeting);
    m_meetingStart = m_clock();
    m_meetingTracked = true;
}

void AnalyticsManager::untrackMeeting()
{
    if (!m_enabled || !m_meetingTracked)
        return;
    // The order of the next steps decides what the duration event carries. The stream goes first,
    // so the event has no stream context; the controller forgets the meeting only after the event,
    // so the event still names the meeting it measures.
    untrackStream();
    // Integer division drops the started minute: 150000 ms gives 2, and 59999 ms gives 0, which is
    // still sent.
    const int minutes = int((m_clock() - m_meetingStart) / 60000);
    KUAnalyticsController *controller = KUAnalyticsController::instance();
    controller->trackDurationEvent(KUAnalyticsEvent::ClientMeetingDuration, minutes);
    controller->untrackMeeting();
    m_meetingStart = -1;
    m_drawStreamSent = false;
    m_drawWhiteboardSent = false;
    m_meetingTracked = false;
}

void AnalyticsManager::trackStream(const QString &streamId, bool hasAudio, bool extraFps, bool highQuality,
                                   bool backControl, bool muteOnSharing, int sessionType)
{
    if (!m_enabled)
        return;
    // Streams are not timed, so ending the earlier one sends no event and only removes its
    // context.
    if (m_streamTracked) {
        qDebug() << "Stream already being marked";
        untrackStream();
    }
    AnalyticsStream stream(streamId, hasAudio, extraFps, highQuality ? AnalyticsStream::High : AnalyticsStream::Low,
                           backControl, muteOnSharing, protocolOf(sessionType));
    KUAnalyticsController::instance()->trackStream(stream);
    m_streamTracked = true;
}

// untrackMeeting() calls this whether or not a stream is running, so having none is a normal case
// that is logged and ignored.
void AnalyticsManager::untrackStream()
{
    if (!m_enabled)
        return;
    if (!m_streamTracked) {
        qDebug() << "No stream is being tracked";
        return;
    }
    KUAnalyticsController::instance()->untrackStream();
    m_streamTracked = false;
}

void AnalyticsManager::trackUser(const QString &userId)
{
    if (!m_enabled)
        return;
    if (m_userTracked) {
        qDebug() << "User already being tracked";
        untrackUser();
    }
    // A local object is enough, because the controller builds its own context from the id during
    // the call.
    AnalyticsUser user(userId);
    KUAnalyticsController::instance()->trackUser(user);
    m_userTracked = true;
}

// Ending a meeting does not end the user: later events keep the user context until this is called.
void AnalyticsManager::untrackUser()
{
    if (!m_enabled)
        return;
    if (!m_userTracked) {
        qDebug() << "No user is being tracked";
        return;
    }
    KUAnalyticsController::instance()->untrackUser();
    m_userTracked = false;
}

void AnalyticsManager::setNewLanguage(const QString &language)
{
    if (!m_enabled)
        return;
    // The flavour and version have not changed, but the controller replaces the whole application
    // context, so they must be supplied again with the language.
    const QString flavour = AppConfigurationManager::instance()->releaseFlavour();
    KUAnalyticsController::instance()->updateLanguage(convertToAnalyticsFlavour(flavour), currentVersion(), language);
}

// The event carries the language the library holds at this moment, so setNewLanguage() has to come
// first if it should show the new one.
void AnalyticsManager::trackLanguageChanged()
{
    trackActionEvent(KUAnalyticsEvent::LanguageChanged);
}

void AnalyticsManager::screenSharePausePressed()
{
    trackActionEvent(KUAnalyticsEvent::ClientShareScreenPause);
}

void AnalyticsManager::homeSettingsPressed()
{
    trackActionEvent(KUAnalyticsEvent::HomeConfigButtonPressed);
}

// Set the clock before a meeting starts: the start time is a reading of the old clock, and
// subtracting it from a reading of another gives a meaningless duration. The function must not be
// empty, since trackMeeting() calls it without a check.
void AnalyticsManager::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Call this before loading QML that imports the module. Registration only stores the callback; the
// manager is created when QML first uses the singleton, unless C++ asked for it earlier.
void registerAnalyticsQmlTypes()
{
    qmlRegisterSingletonType<AnalyticsManager>("Corvane", 1, 0, "Analytics", &AnalyticsManager::instanceOfAnalytics);
}

} // namespace corvane::client
