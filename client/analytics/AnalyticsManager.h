#pragma once

#include "client/analytics/KUAnalyticsEvent.h"

#include <QList>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace corvane::client {

// The client's one entry point for usage analytics (the QML singleton "Analytics").
// Until the analytics library is connected behind it, it keeps what it is handed: the
// action events that passed its rules and the tracked user. GUI thread only.
class AnalyticsManager : public QObject
{
    Q_OBJECT

public:
    // Both give the one manager, made on the first call; it is never deleted.
    static AnalyticsManager *instance();
    static AnalyticsManager *instanceOfAnalytics(QQmlEngine *engine, QJSEngine *scriptEngine);

    // The drawing events (ClientDrawWhiteboard, ClientDrawStream) go out at most once
    // each; every other event every time.
    void trackActionEvent(kuanalytics::KUAnalyticsEvent::KUEvent event);
    // A user already tracked is untracked first.
    void trackUser(const QString &userId);
    void untrackUser();

    // What has been reported so far, in order.
    QList<kuanalytics::KUAnalyticsEvent::KUEvent> sentActionEvents() const;
    // The tracked user's id; empty when none is tracked.
    QString trackedUser() const;

private:
    AnalyticsManager();

    bool m_drawStreamSent = false;
    bool m_drawWhiteboardSent = false;
    bool m_userTracked = false;
    QString m_userId;
    QList<kuanalytics::KUAnalyticsEvent::KUEvent> m_sentActionEvents;
};

} // namespace corvane::client
