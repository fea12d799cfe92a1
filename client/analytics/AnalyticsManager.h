#pragma once

#include "client/analytics/KUAnalyticsEvent.h"
#include "client/analytics/KUAnalyticsFlavour.h"
#include "client/analytics/KUAnalyticsTrackerName.h"
#include "client/config/LanguageAnalytics.h"

#include <QObject>
#include <QString>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace corvane::client {

// The client's one entry point for usage analytics (the QML singleton "Analytics" of
// module "Corvane"). The first use configures the analytics library from the build
// configuration, the version and the interface language; the manager then forwards
// events (each drawing event at most once per meeting), keeps track of the user,
// meeting and stream that events carry, and reports how many whole minutes each
// meeting lasted. When the library cannot be configured (an unusable event database),
// a warning says so once and every call returns without doing anything.
// It is also the LanguageAnalytics the translations report to. GUI thread only.
class AnalyticsManager : public QObject, public LanguageAnalytics
{
    Q_OBJECT

public:
    // The collector's base address (scheme and host), from the build configuration.
    static const QString ANALYTICS_URL;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    // Both give the one manager, made and configured on the first call; it is never
    // deleted (the QML engine does not own it).
    static AnalyticsManager *instance();
    static AnalyticsManager *instanceOfAnalytics(QQmlEngine *engine, QJSEngine *scriptEngine);
    // Configures the library; run once, by the first instance() call.
    static void init();

    // "released" production, "beta" beta, "alpha" alpha, anything else devel (exact
    // comparisons).
    static kuanalytics::KUAnalyticsTrackerName::KUTrackerName convertToTrackerName(const QString &releaseChannel);
    // "daveno" Daveno, anything else Vanilla.
    static kuanalytics::KUAnalyticsFlavour::KUFlavour convertToAnalyticsFlavour(const QString &releaseFlavour);

    void trackActionEvent(kuanalytics::KUAnalyticsEvent::KUEvent event);
    // connectionType holds a SessionSignaling::ConnectionType: 1 is the local WebSocket
    // link, 0 the XMPP service. A meeting already tracked is ended first.
    void trackMeeting(const QString &meetingId, bool lobby, bool moderator, int connectionType);
    // Sends the meeting's duration in whole minutes (without the stream) and forgets
    // the meeting; nothing when none is tracked.
    void untrackMeeting();
    // sessionType holds a Session::SessionType of the local session.
    void trackStream(const QString &streamId, bool hasAudio, bool extraFps, bool highQuality, bool backControl,
                     bool muteOnSharing, int sessionType);
    void untrackStream();
    void trackUser(const QString &userId);
    void untrackUser();

    // Later events carry this UI language ("fr-fr").
    void setNewLanguage(const QString &language) override;
    void trackLanguageChanged() override;

    Q_INVOKABLE void screenSharePausePressed();
    Q_INVOKABLE void homeSettingsPressed();

    // The clock that times meetings; tests give their own.
    void setClock(Clock clock);

private:
    AnalyticsManager();

    bool m_enabled = true;
    Clock m_clock;
    // On m_clock; negative while no meeting is timed.
    qint64 m_meetingStart = -1;
    bool m_drawStreamSent = false;
    bool m_drawWhiteboardSent = false;
    bool m_meetingTracked = false;
    bool m_streamTracked = false;
    bool m_userTracked = false;
};

// Registers the manager as the singleton "Analytics" of QML module "Corvane" 1.0.
void registerAnalyticsQmlTypes();

} // namespace corvane::client
