#include "client/analytics/AnalyticsManager.h"
#include "client/config/Globals.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/qml/QmlTestSetup.h"

#include <QTemporaryDir>
#include <QtQml>
#include <QtQuickTest>

// The footer of the join panel, driven in a window, with the real analytics manager
// storing its events in a data folder of the test's own.

// What the footer's suite reads of the stored events ("AnalyticsRows" of module
// "VelmoraTest").
class AnalyticsRows : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE int count(const QString &name) const { return analyticstest::storedEventNames().count(name); }
};

class FooterTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        configtest::usePrivateLocations(m_home.path());
        m_base.applicationAvailable();
        corvane::Globals::instance();
        corvane::client::registerAnalyticsQmlTypes();
        qmlRegisterSingletonType<AnalyticsRows>("VelmoraTest", 1, 0, "AnalyticsRows",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new AnalyticsRows(); });
    }

    void qmlEngineAvailable(QQmlEngine *engine) { m_base.qmlEngineAvailable(engine); }

private:
    QTemporaryDir m_home;
    testsupport::QmlTestSetup m_base;
};

QUICK_TEST_MAIN_WITH_SETUP(client_analytics_footer, FooterTestSetup)
#include "tst_footer.moc"
