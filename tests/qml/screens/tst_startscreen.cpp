/*
 * Loads the QML start screen once for the whole run and drives it with clicks, checking what it
 * shows and what it asks of the client. A local HTTPS stub answers as the member registry: a case
 * sets its routes, restarts discovery and then reads the screen's items by name. The client
 * records the calls made on it as strings, so the sign-in cases compare that list. All cases share
 * one registry, client, discovery manager and screen; init() resets the recorded calls and the
 * connection status, but the stub keeps the routes last set.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/DiscoveryService.h"
#include "client/network/NetworkAccessManager.h"
#include "platform/foundation/Bundle.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/qml/screens/ScreenFixture.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/ScreenReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::client::discovery::DiscoveryManager;
using screentest::RecordingClient;
using testsupport::HttpsStubServer;

namespace {

const QByteArray kMembers = "/orpheal/rest/v2/velmora/brindle/members";

// Only the ids and the room name differ between entries; the other fields are the same for each,
// so rows can be told apart by these alone.
QJsonObject member(const QString &id, const QString &name, const QString &meetingId)
{
    return {{"member_id", id},   {"room_name", name},   {"branding", "Velmora"}, {"meeting_id", meetingId},
            {"role", "teacher"}, {"server_id", "s1"},   {"id", "publisher"},     {"ts", "2024-05-01T10:20:30.123Z"},
            {"last_seen_ts", "2024-05-01T10:20:31.456Z"}};
}

// The body is built here, once, so another list of members needs new routes. An empty array gives
// {"members":[]}, an answer that lists nobody rather than a failed request.
QList<HttpsStubServer::Route> registryAnswering(const QJsonArray &members)
{
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("members"), members}}).toJson(QJsonDocument::Compact);
    return {{.method = "GET", .path = kMembers, .answers = {{.body = body}}, .prefix = true}};
}

// The order C, A, B differs from the order by name. Sorted, row 1 is Room B with meeting 222222;
// in the registry's order it would be Room A, so join() can tell the two apart.
const QJsonArray kThree{member("m-3", "Room C", "333333"), member("m-1", "Room A", "111111"),
                        member("m-2", "Room B", "222222")};

} // namespace

// The start screen fed by the member registry stub, the sign-in button, the region
// question and the teacher's card, driven with the mouse.
class TestStartScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    HttpsStubServer m_registry;
    // Owned here, like the manager below, and deleted in cleanupTestCase() once the screen is
    // gone.
    RecordingClient *m_client = nullptr;
    DiscoveryManager *m_discovery = nullptr;
    std::unique_ptr<screentest::Screen> m_screen;

    QQuickItem *item(const QString &name) const { return m_screen->item(name); }


    // Has the registry list those members and waits until the screen shows as many rows.
    void listed(const QJsonArray &members)
    {
        QVERIFY(m_registry.setRoutes(registryAnswering(members)));
        m_discovery->start(false);
        // This waits for the manager's count, not for the items on the screen, so header() and
        // join() wait again for the buttons they need. The cast gives both sides the same type,
        // which the comparison macro requires.
        QTRY_COMPARE_WITH_TIMEOUT(m_discovery->itemCount(), int(members.size()), testsupport::kEventTimeoutMs);
    }

    // Reads btnDiscoveryJoin0 up to rows - 1 and returns one flag per row, so a single comparison
    // covers them all. The rows must already exist, as each item is used without a null check.
    QList<bool> joinEnabled(int rows) const
    {
        QList<bool> enabled;
        for (int row = 0; row < rows; ++row)
            enabled.append(item(QStringLiteral("btnDiscoveryJoin%1").arg(row))->isEnabled());
        return enabled;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("startscreen"));
        // The locations are set before the machine store is opened and before this class first
        // uses the configuration.
        configtest::usePrivateLocations(m_home.path());
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        configtest::openMachineStore();
        corvane::NetworkAccessManagerFactory::instance()->setSslConfiguration(
            HttpsStubServer::trustingConfiguration());
        // The stub must be running before the setting below is written, since its port becomes
        // part of the discovery host. It starts with an empty member list.
        QVERIFY(m_registry.start({.routes = registryAnswering({})}));
        QVERIFY(AppConfigurationManager::instance()->writeSettingForKey(
            QStringLiteral("rest/discoveryhost"), QStringLiteral("https://127.0.0.1:%1").arg(m_registry.port())));

        m_client = new RecordingClient();
        m_discovery = new DiscoveryManager(AppConfigurationManager::instance()->branding(), nullptr,
                                           new corvane::discovery::Service());
        m_client->setDiscoveryManager(m_discovery);
        // The types have to be registered before the QML that imports them is loaded.
        screentest::registerTypes(m_client);
        m_screen = std::make_unique<screentest::Screen>();
        QVERIFY(m_screen->load(QStringLiteral("StartHost.qml")));
        m_screen->setAppState(QStringLiteral("Join"));
    }

    void cleanupTestCase()
    {
        // The screen goes first because its QML works with the manager and the client deleted
        // after it.
        m_screen.reset();
        delete m_discovery;
        delete m_client;
    }

    // Runs before every case and every data row. Without the cleared list, the exact comparisons
    // of recorded calls would also see earlier cases; without the Idle status, the Connecting that
    // join() leaves behind would keep the Join buttons disabled.
    void init()
    {
        m_client->calls.clear();
        m_client->testConnection()->setStatus(screentest::TestConnection::Idle);
        m_discovery->resume();
    }

    // The header counts the displays; without any the join background shows instead.
    void header_data()
    {
        QTest::addColumn<QJsonArray>("members");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("one") << QJsonArray{member("m-1", "Room A", "111111")}
                             << "We have found <b>1</b> display nearby";
        QTest::newRow("three") << kThree << "We have found <b>3</b> displays nearby";
        // In a full run this follows the row with three displays, so the panel has to disappear
        // again. Its subtitle is not compared.
        QTest::newRow("none") << QJsonArray{} << "";
    }

    void header()
    {
        QFETCH(QJsonArray, members);
        QFETCH(QString, subtitle);
        listed(members);
        const bool any = !members.isEmpty();
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->shown("pnlDiscovery"), any, testsupport::kEventTimeoutMs);
        QCOMPARE(m_screen->shown("imgJoinSessionBackground"), !any);
        if (any) {
            QCOMPARE(item("txtDiscoverySubtitle")->property("text").toString(), subtitle);
            QCOMPARE(item("txtDiscoveryTitle")->property("text").toString(), QStringLiteral("Available displays"));
            // Rows count from 0, so three members make btnDiscoveryJoin2 the last button to wait
            // for.
            QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown(QStringLiteral("btnDiscoveryJoin%1").arg(members.size() - 1)), testsupport::kEventTimeoutMs);
        }
    }

    // Join picks the row's receiver (rows sorted by name) for the join form; every Join
    // waits while the pick is checked and while a meeting connection is not idle.
    void join()
    {
        listed(kThree);
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnDiscoveryJoin2"), testsupport::kEventTimeoutMs);
        QCOMPARE(item("txtDiscoveryName1")->property("text").toString(), QStringLiteral("Room B"));
        QCOMPARE(joinEnabled(3), (QList<bool>{true, true, true}));

        // The spy and the request count are taken before the click, so that nothing the click sets
        // off is missed.
        QSignalSpy selected(m_discovery, &DiscoveryManager::receiverSelected);
        const int requests = m_registry.requests().size();
        QVERIFY(m_screen->click("btnDiscoveryJoin1"));
        // Read without waiting: the click itself must already have moved the manager to
        // Validating.
        QCOMPARE(m_discovery->state(), DiscoveryManager::Validating);
        QTRY_COMPARE_WITH_TIMEOUT(joinEnabled(3), (QList<bool>{false, false, false}), testsupport::kEventTimeoutMs);
        // The check's answer may come while the buttons are awaited.
        QTRY_COMPARE_WITH_TIMEOUT(selected.size(), 1, testsupport::kEventTimeoutMs);
        // The signal's first argument is the meeting id of the clicked row: row 1, Room B, 222222.
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("222222"));
        QVERIFY(m_registry.requests().size() > requests);
        // The join form takes the pick; without a name it does not join, and the
        // displays can be picked again.
        QCOMPARE(item("txtFieldMeetingId")->property("text").toString(), QStringLiteral("222222"));
        QTRY_COMPARE_WITH_TIMEOUT(joinEnabled(3), (QList<bool>{true, true, true}), testsupport::kEventTimeoutMs);
        // The filter matches part of a string, so a recorded call with arguments after the name
        // would be found too.
        QVERIFY(m_client->calls.filter(QStringLiteral("startConnectionProcess")).isEmpty());
        m_client->testConnection()->setStatus(screentest::TestConnection::Connecting);
        QTRY_COMPARE_WITH_TIMEOUT(joinEnabled(3), (QList<bool>{false, false, false}), testsupport::kEventTimeoutMs);
    }

    // Outside the Daveno edition the button goes straight to the provider.
    void signInButton()
    {
        QVERIFY(m_screen->shown("btnOAuthSignIn"));
        QCOMPARE(item("btnOAuthSignIn")->property("text").toString(), QStringLiteral("Sign in with Google"));
        QVERIFY(m_screen->click("btnOAuthSignIn"));
        // The whole list is compared, so a second call would fail the case as well. No region
        // follows the name here, unlike in regionSelector().
        QCOMPARE(m_client->calls, QStringList{"enableOAuthLogin"});
        QVERIFY(!m_screen->shown("btnRegionContinue"));
    }

    // The region starts at US, Continue signs in there, and the choice is kept.
    void regionSelector()
    {
        // The function belongs to the host window's QML and is called by name.
        QMetaObject::invokeMethod(m_screen->window(), "openRegionSelector");
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnRegionContinue"), testsupport::kEventTimeoutMs);
        QVERIFY(item("rbRegionUS")->property("checked").toBool());
        QVERIFY(m_screen->click("rowRegionEU"));
        QTRY_VERIFY_WITH_TIMEOUT(item("rbRegionEU")->property("checked").toBool(), testsupport::kEventTimeoutMs);
        QVERIFY(!item("rbRegionUS")->property("checked").toBool());
        QVERIFY(m_screen->click("btnRegionContinue"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("btnRegionContinue"), testsupport::kEventTimeoutMs);
        // The chosen region is recorded after the call's name.
        QCOMPARE(m_client->calls, QStringList{"enableOAuthLogin EU"});

        QMetaObject::invokeMethod(m_screen->window(), "openRegionSelector");
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnRegionCancel"), testsupport::kEventTimeoutMs);
        // Opened again, the question must come up with EU checked, not with the US it started
        // from.
        QVERIFY(item("rbRegionEU")->property("checked").toBool());
        QVERIFY(m_screen->click("btnRegionCancel"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("btnRegionCancel"), testsupport::kEventTimeoutMs);
        // Cancel must add no call, so the list still holds just the one from Continue.
        QCOMPARE(m_client->calls, QStringList{"enableOAuthLogin EU"});
    }

    // The signed-in teacher's card, its button named for a screen reader, and signing out
    // from it.
    void teacherCard()
    {
        m_client->setOAuthUser(QStringLiteral("Tess Teacher"), QStringLiteral("tess@school.example"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("cntTeacherInfo"), testsupport::kEventTimeoutMs);
        QCOMPARE(item("txtTeacherName")->property("text").toString(), QStringLiteral("Tess Teacher"));
        QCOMPARE(item("txtTeacherEmail")->property("text").toString(), QStringLiteral("tess@school.example"));
        // Only the end of the source is compared, which leaves the check independent of the folder
        // or scheme the image is loaded from.
        QVERIFY(item("imgTeacherAvatar")->property("source").toString().endsWith("avatar-teacher-med.svg"));
        // Covers the whole window, not just the card; a failure prints the unnamed buttons one per
        // line.
        const QStringList unnamed = testsupport::unnamedButtons(m_screen->window());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        QVERIFY(m_screen->click("TeacherSignOut"));
        QCOMPARE(m_client->calls, QStringList{"removeOAuthUser"});
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("cntTeacherInfo"), testsupport::kEventTimeoutMs);
    }
};

QTEST_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
