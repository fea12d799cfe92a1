#include "client/analytics/AnalyticsManager.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using corvane::client::AnalyticsManager;
using corvane::kuanalytics::KUAnalyticsEvent;

class TestAnalyticsManager : public QObject
{
    Q_OBJECT

private:
    testsupport::MessageLog m_log;

    static QList<KUAnalyticsEvent::KUEvent> sentSince(int count)
    {
        return AnalyticsManager::instance()->sentActionEvents().mid(count);
    }

private Q_SLOTS:
    void init() { m_log.start(); }
    void cleanup() { m_log.stop(); }

    // The texts the analytics library receives, at the ends of the table and for the
    // events the shell sends.
    void eventTexts_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << "join-meeting";
        QTest::newRow("user session") << 5 << "user-session";
        QTest::newRow("update button") << 14 << "update-button-pressed";
        QTest::newRow("gridview counter") << 19 << "gridview-counter";
        QTest::newRow("broadcast to participants") << 23 << "popup-btn-join-bcast-to-ppants";
        QTest::newRow("join meeting pop-up") << 24 << "popup-btn-join-meeting";
        QTest::newRow("last") << 25 << "bcast-to-ppants-duration";
        QTest::newRow("outside the table") << 26 << "";
    }

    void eventTexts()
    {
        QFETCH(int, event);
        QFETCH(QString, text);
        QCOMPARE(KUAnalyticsEvent::toString(KUAnalyticsEvent::KUEvent(event)), text);
    }

    // Both entry points give the one manager.
    void oneManager()
    {
        QCOMPARE(AnalyticsManager::instanceOfAnalytics(nullptr, nullptr), AnalyticsManager::instance());
    }

    // The drawing events go out once each, independently; others every time.
    void atMostOnce()
    {
        const int before = AnalyticsManager::instance()->sentActionEvents().size();
        AnalyticsManager *analytics = AnalyticsManager::instance();
        for (int i = 0; i < 2; ++i) {
            analytics->trackActionEvent(KUAnalyticsEvent::ClientDrawWhiteboard);
            analytics->trackActionEvent(KUAnalyticsEvent::UpdateButtonPressed);
            analytics->trackActionEvent(KUAnalyticsEvent::ClientDrawStream);
        }
        QCOMPARE(sentSince(before),
                 (QList<KUAnalyticsEvent::KUEvent>{KUAnalyticsEvent::ClientDrawWhiteboard, KUAnalyticsEvent::UpdateButtonPressed,
                                                   KUAnalyticsEvent::ClientDrawStream, KUAnalyticsEvent::UpdateButtonPressed}));
    }

    // Tracking a user replaces the one tracked; untracking without one is harmless.
    void users()
    {
        AnalyticsManager *analytics = AnalyticsManager::instance();
        analytics->trackUser(QStringLiteral("first"));
        QCOMPARE(m_log.texts(), QStringList());
        analytics->trackUser(QStringLiteral("second"));
        QCOMPARE(m_log.texts(), QStringList{QStringLiteral("User already being tracked")});
        QCOMPARE(analytics->trackedUser(), QStringLiteral("second"));
        analytics->untrackUser();
        QCOMPARE(analytics->trackedUser(), QString());
        analytics->untrackUser();
        QCOMPARE(m_log.texts(), (QStringList{QStringLiteral("User already being tracked"), QStringLiteral("No user is being tracked")}));
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsManager)
#include "tst_analyticsmanager.moc"
