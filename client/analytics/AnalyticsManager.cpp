#include "client/analytics/AnalyticsManager.h"

#include <QDebug>
#include <QQmlEngine>

namespace corvane::client {

using kuanalytics::KUAnalyticsEvent;

AnalyticsManager::AnalyticsManager()
    : QObject(nullptr)
{
}

AnalyticsManager *AnalyticsManager::instance()
{
    static AnalyticsManager *p_instance = nullptr;
    if (!p_instance)
        p_instance = new AnalyticsManager();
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

void AnalyticsManager::trackActionEvent(KUAnalyticsEvent::KUEvent event)
{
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
    m_sentActionEvents.append(event);
}

void AnalyticsManager::trackUser(const QString &userId)
{
    if (m_userTracked) {
        qDebug() << "User already being tracked";
        untrackUser();
    }
    m_userId = userId;
    m_userTracked = true;
}

void AnalyticsManager::untrackUser()
{
    if (!m_userTracked) {
        qDebug() << "No user is being tracked";
        return;
    }
    m_userId.clear();
    m_userTracked = false;
}

QList<KUAnalyticsEvent::KUEvent> AnalyticsManager::sentActionEvents() const
{
    return m_sentActionEvents;
}

QString AnalyticsManager::trackedUser() const
{
    return m_userId;
}

} // namespace corvane::client
