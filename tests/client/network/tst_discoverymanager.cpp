/*
 * Tests how DiscoveryManager polls a registry for receivers, shows them sorted and confirms a
 * picked one. Most tests replace the registry with FakeService: start, selectReceiver or the poll
 * timer records a listing, and the test then supplies the answer by hand, which updates the list
 * and may emit receiverSelected. Each test gets a new manager and service from init. Other tests
 * read the manager through QML or check ReceiverModel alone, and againstRegistry runs a real
 * Service against an HTTPS stub, where answers come through the event loop and have to be waited
 * for.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/ReceiverModel.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using corvane::discovery::MachineInfo;
using corvane::discovery::Service;
using corvane::client::discovery::DiscoveryManager;
using corvane::client::discovery::ReceiverInfo;
using corvane::client::discovery::ReceiverModel;
using testsupport::HttpsStubServer;

namespace {

// A registry that records each listing and answers only when the test says so.
class FakeService : public Service
{
public:
    // The arguments of one getMachineInfos call, kept so that a test can check what was asked and
    // how often.
    struct Listing
    {
        QString branding;
        QString role;
        int age;
    };

    // Returns true as for a request that is under way, but sends nothing. The time between asking
    // and answering is therefore in the test's hands.
    bool getMachineInfos(const QString &branding, const QString &role, int maxMemberAgeSeconds) override
    {
        listings.append({branding, role, maxMemberAgeSeconds});
        return true;
    }

    // The tests check results right after this call, so the manager has to handle the signal
    // before the emit returns.
    void answer(const QList<MachineInfo> &infos) { Q_EMIT machineInfoListReceived(infos); }

    // In order of asking: the size counts the requests so far and last() is the newest one.
    QList<Listing> listings;
};

// Branding and role are the same for each entry; the tests tell receivers apart by member id, name
// and meeting id.
MachineInfo receiver(const QString &memberId, const QString &name, const QString &meetingId)
{
    MachineInfo info;
    info.memberId = memberId;
    info.name = name;
    info.meetingId = meetingId;
    info.branding = QStringLiteral("Velmora");
    info.role = QStringLiteral("any");
    return info;
}

// The rows as the user interface sees them, "name meetingId memberId", in shown order.
QStringList shown(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Reads through the roles that QML uses, so the string reflects what the model hands out
        // and not its internal data.
        rows.append(QStringList{index.data(ReceiverModel::NameRole).toString(),
                                index.data(ReceiverModel::MeetingIdRole).toString(),
                                index.data(ReceiverModel::MemberIdRole).toString()}
                        .join(QLatin1Char(' ')));
    }
    return rows;
}

// Listed in reverse name order, so a model that skipped sorting would show beta first.
const QList<MachineInfo> kTwo{receiver("m-b", "beta", "222"), receiver("m-a", "Alpha", "111")};

} // namespace

class TestDiscoveryManager : public QObject
{
    Q_OBJECT

private:
    // Not deleted here: the manager takes ownership in its constructor.
    FakeService *m_service = nullptr;
    DiscoveryManager *m_manager = nullptr;

    // Finds the timer through the object tree, so it relies on the manager having its poll timer
    // as a child. With a second QTimer child, this could return the wrong one.
    QTimer *pollTimer() const { return m_manager->findChild<QTimer *>(); }
    QStringList rows() const { return shown(m_manager->receiversDiscovered()); }

private Q_SLOTS:
    void init()
    {
        // Runs before each data row too, so no listing, selection or timer state carries over.
        m_service = new FakeService;
        m_manager = new DiscoveryManager(QStringLiteral("Velmora"), nullptr, m_service);
    }

    void cleanup()
    {
        // Must be taken before the delete: a QPointer turns null when its object is destroyed,
        // while m_service would just dangle.
        QPointer<Service> service = m_service;
        delete m_manager;
        // The manager owns the service.
        QVERIFY(service.isNull());
    }

    // The first start asks at once and then every 30 seconds.
    void firstStartPolls()
    {
        QSignalSpy state(m_manager, &DiscoveryManager::stateChanged);
        QVERIFY(!pollTimer()->isActive());
        m_manager->start(false);
        QCOMPARE(m_service->listings.size(), 1);
        QCOMPARE(m_service->listings.at(0).branding, QStringLiteral("Velmora"));
        QCOMPARE(m_service->listings.at(0).role, QStringLiteral("any"));
        QCOMPARE(m_service->listings.at(0).age, 180);
        QCOMPARE(m_manager->state(), DiscoveryManager::Idle);
        // The manager was Idle already, and setting the same state again must not emit the signal.
        QCOMPARE(state.size(), 0);
        QVERIFY(pollTimer()->isActive());
        QCOMPARE(pollTimer()->interval(), 30000);
        QVERIFY(!pollTimer()->isSingleShot());

        // Shortens the wait from 30 seconds to 10 milliseconds. Three listings are the one made by
        // start plus at least two from the timer, which shows that it repeats.
        pollTimer()->setInterval(10);
        QTRY_VERIFY(m_service->listings.size() >= 3);
        QCOMPARE(m_service->listings.last().role, QStringLiteral("any"));
    }

    void roleChange_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // The argument of start chooses the role asked for: true gives "teacher", false gives
        // "any".
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("kept");
        QTest::newRow("any, then any: list kept") << false << false << "any" << true;
        QTest::newRow("any, then teacher: list and selection cleared") << false << true << "teacher" << false;
        QTest::newRow("teacher, then any") << true << false << "any" << false;
    }

    void roleChange()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, role);
        QFETCH(bool, kept);
        m_manager->start(first);
        m_service->answer(kTwo);
        QCOMPARE(m_manager->itemCount(), 2);
        // A selection waiting for the registry.
        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        QSignalSpy selected(m_manager, &DiscoveryManager::receiverSelected);

        m_manager->start(second);
        QCOMPARE(m_manager->state(), DiscoveryManager::Idle);
        QCOMPARE(m_service->listings.last().role, role);
        // With an unchanged role the two rows stay until the next answer. With a new role they
        // belong to the wrong listing and go at once.
        QCOMPARE(m_manager->itemCount(), kept ? 2 : 0);
        QVERIFY(pollTimer()->isActive());
        // m-a is missing from this answer on purpose. A kept selection is still served, once,
        // while the new row replaces the list in both cases.
        m_service->answer({receiver("m-c", "Gamma", "333")});
        // A cleared selection is not served by the next answer.
        QCOMPARE(selected.size(), kept ? 1 : 0);
        QCOMPARE(rows(), QStringList{"Gamma 333 m-c"});
    }

    // Sorted by name without regard to case; equal names keep the registry's order.
    void sortedModel()
    {
        QSignalSpy count(m_manager, &DiscoveryManager::itemCountChanged);
        m_manager->start(false);
        // start may itself change the count signal's tally, so the check below counts from here.
        const int clears = count.size();
        m_service->answer({receiver("m-b", "beta", "222"), receiver("m-r1", "Room", "501"),
                           receiver("m-a", "Alpha", "111"), receiver("m-r2", "room", "502")});
        // Four rows arrive with a single signal: the count is announced once for the whole answer,
        // not row by row.
        QCOMPARE(count.size(), clears + 1);
        QCOMPARE(m_manager->itemCount(), 4);
        // What the user interface reads.
        QCOMPARE(m_manager->property("itemCount").toInt(), 4);
        QCOMPARE(qvariant_cast<QSortFilterProxyModel *>(m_manager->property("receiversDiscovered")),
                 m_manager->receiversDiscovered());
        QCOMPARE(m_manager->property("state").toInt(), int(DiscoveryManager::Idle));
        // Ignoring case puts beta before Room; by character code the capital R would come first.
        // Room and room compare equal, so 501 stays ahead of 502 as in the answer.
        QCOMPARE(rows(), (QStringList{"Alpha 111 m-a", "beta 222 m-b", "Room 501 m-r1", "room 502 m-r2"}));
        const QHash<int, QByteArray> roles = m_manager->receiversDiscovered()->roleNames();
        // Qt::UserRole is 256, so the model's own roles start at 257. The names are what QML
        // delegates use, and renaming one would break them without a compile error.
        QCOMPARE(roles.value(257), QByteArray("name"));
        QCOMPARE(roles.value(258), QByteArray("meetingId"));
        QCOMPARE(roles.value(259), QByteArray("memberId"));
    }

    // While polling, a failed request (an empty list) empties the list shown.
    void failedPollEmpties()
    {
        m_manager->start(false);
        m_service->answer(kTwo);
        // An empty list cannot be told from a failed request. Here no selection is waiting, so it
        // is applied; the last row of selection_data shows the other case.
        m_service->answer({});
        QCOMPARE(m_manager->itemCount(), 0);
    }

    void selection_data()
    {
        QTest::addColumn<QList<MachineInfo>>("answer");
        QTest::addColumn<QString>("meetingId");
        QTest::addColumn<QStringList>("shownAfter");
        // The registry's answer wins over the id passed to selectReceiver: 111 was picked, 999 is
        // handed on.
        QTest::newRow("meeting id changed in the registry")
            << QList<MachineInfo>{receiver("m-a", "Alpha", "999"), receiver("m-b", "beta", "222")} << "999"
            << QStringList{"Alpha 999 m-a", "beta 222 m-b"};
        // The picked receiver is gone from the answer, so the id given with the pick is used, and
        // the list still follows the registry.
        QTest::newRow("receiver left the registry")
            << QList<MachineInfo>{receiver("m-b", "beta", "222")} << "111" << QStringList{"beta 222 m-b"};
        QTest::newRow("request failed: rows kept, the picked id joined")
            << QList<MachineInfo>{} << "111" << QStringList{"Alpha 111 m-a", "beta 222 m-b"};
    }

    // Picking a receiver asks once more and hands on its current meeting id; the state
    // stays Validating until resumed while polling goes on.
    void selection()
    {
        QFETCH(QList<MachineInfo>, answer);
        QFETCH(QString, meetingId);
        QFETCH(QStringList, shownAfter);
        m_manager->start(false);
        m_service->answer(kTwo);
        QSignalSpy state(m_manager, &DiscoveryManager::stateChanged);
        QSignalSpy selected(m_manager, &DiscoveryManager::receiverSelected);

        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        // One listing from start and one from the pick.
        QCOMPARE(m_service->listings.size(), 2);
        // Polling pauses until the pick is answered, so no timed listing comes in between.
        QVERIFY(!pollTimer()->isActive());
        QCOMPARE(m_manager->state(), DiscoveryManager::Validating);
        QCOMPARE(state.size(), 1);
        QCOMPARE(selected.size(), 0);

        m_service->answer(answer);
        // The first answer after the pick uses it up and starts the timer again, but leaves the
        // state alone; only resume ends Validating here.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), meetingId);
        QCOMPARE(rows(), shownAfter);
        QVERIFY(pollTimer()->isActive());
        QCOMPARE(m_manager->state(), DiscoveryManager::Validating);

        // Later answers only replace the list.
        m_service->answer({receiver("m-a", "Alpha", "777")});
        // Still one: the 777 in this answer changes the row but is not handed on, because no pick
        // is waiting any more.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(rows(), QStringList{"Alpha 777 m-a"});

        m_manager->resume();
        QCOMPARE(m_manager->state(), DiscoveryManager::Idle);
        QCOMPARE(state.size(), 2);
        // A second resume finds the state Idle already and must not signal a change.
        m_manager->resume();
        QCOMPARE(state.size(), 2);
    }

    // A second pick overwrites the first; the first answer serves the newer pick.
    void secondSelectionOverwrites()
    {
        m_manager->start(false);
        m_service->answer(kTwo);
        QSignalSpy selected(m_manager, &DiscoveryManager::receiverSelected);
        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        m_manager->selectReceiver(QStringLiteral("m-b"), QStringLiteral("222"));
        // One from start and one for each pick: a new pick does not wait for the earlier request.
        QCOMPARE(m_service->listings.size(), 3);
        // Both receivers are present, so 888 shows that m-b was looked up and not m-a. The next
        // answer lacks m-b and must not select anything.
        m_service->answer({receiver("m-a", "Alpha", "111"), receiver("m-b", "beta", "888")});
        m_service->answer({receiver("m-a", "Alpha", "111")});
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("888"));
        QCOMPARE(rows(), QStringList{"Alpha 111 m-a"});
    }

    // The join that a selection starts may stop discovery at once: polling stays off.
    void stopWhileHandlingSelection()
    {
        m_manager->start(false);
        m_service->answer(kTwo);
        // Calls stop from inside the emission, while the manager is still handling the answer.
        connect(m_manager, &DiscoveryManager::receiverSelected, m_manager, [this] { m_manager->stop(); });
        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        m_service->answer(kTwo);
        // Starting the timer after the emission would undo the stop, and filling the list after it
        // would leave two rows. Both have to be done before receiverSelected is emitted.
        QVERIFY(!pollTimer()->isActive());
        QCOMPARE(m_manager->state(), DiscoveryManager::Idle);
        QCOMPARE(m_manager->itemCount(), 0);
    }

    // Stop empties the list and returns to Idle; an answer still in flight is applied.
    void stop()
    {
        m_manager->start(false);
        m_service->answer(kTwo);
        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        QSignalSpy selected(m_manager, &DiscoveryManager::receiverSelected);
        m_manager->stop();
        QVERIFY(!pollTimer()->isActive());
        QCOMPARE(m_manager->state(), DiscoveryManager::Idle);
        QCOMPARE(m_manager->itemCount(), 0);
        // Two listings, from start and from the pick: stop itself asks for nothing.
        QCOMPARE(m_service->listings.size(), 2);

        // The pick outlasts stop, unlike a change of role. The late answer fills the list, hands
        // on 111 and switches the timer back on.
        m_service->answer(kTwo);
        QCOMPARE(m_manager->itemCount(), 2);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("111"));
        QVERIFY(pollTimer()->isActive());
    }

    void modelLookups()
    {
        ReceiverModel model;
        // The arguments are name, meeting id and member id. Two entries share the member id
        // "member" and one differs only in case, which the lookups below depend on.
        model.updateModelData({QSharedPointer<ReceiverInfo>::create("A", "1", "Member"),
                               QSharedPointer<ReceiverInfo>::create("B", "2", "member"),
                               QSharedPointer<ReceiverInfo>::create("C", "3", "member")});
        QCOMPARE(model.count(), 3);
        // The model is flat and ignores the parent, so a row reports the same count as the root.
        QCOMPARE(model.rowCount(model.index(1, 0)), 3);
        // 260 is one past the last role, MemberIdRole at 259. An unknown role, a row out of range
        // and an invalid index each give an invalid QVariant.
        QVERIFY(!model.data(model.index(0, 0), 260).isValid());
        QVERIFY(!model.data(model.index(5, 0), ReceiverModel::NameRole).isValid());
        QVERIFY(!model.data(QModelIndex(), ReceiverModel::NameRole).isValid());
        QCOMPARE(model.data(model.index(2, 0), ReceiverModel::MeetingIdRole).toString(), QStringLiteral("3"));
        // The match is exact in case, so "Member" in the first row is passed over, and the first
        // of the two equal ids wins. An unknown id gives an empty string.
        QCOMPARE(model.findByMemberId("member"), QStringLiteral("2"));
        QCOMPARE(model.findByMemberId("MEMBER"), QString());
        model.clear();
        QCOMPARE(model.count(), 0);
    }

    // The user interface reads the manager's list, count and state, and compares the
    // state with the type's values.
    void readFromQml()
    {
        // Has to come before the component is compiled, or the import of Corvane 1.0 and the name
        // DiscoveryManager would not resolve.
        corvane::client::discovery::registerQmlTypes();
        QQmlEngine engine;
        // The bindings look up this name when the object is created, so it must be set before
        // create.
        engine.rootContext()->setContextProperty(QStringLiteral("discovery"), m_manager);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Corvane 1.0\nQtObject {\n"
                          "  property int rows: discovery.receiversDiscovered.rowCount()\n"
                          "  property int count: discovery.itemCount\n"
                          "  property bool validating: discovery.state === DiscoveryManager.Validating\n"
                          "  property bool idle: discovery.state === DiscoveryManager.Idle\n}",
                          QUrl());
        m_manager->start(false);
        m_service->answer(kTwo);
        // Picked before the object exists, so the bindings first evaluate with two rows and the
        // state Validating.
        m_manager->selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        // The caller owns what create returns. Declared after the engine, the object is destroyed
        // before it.
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("rows").toInt(), 2);
        QCOMPARE(view->property("count").toInt(), 2);
        QCOMPARE(view->property("validating").toBool(), true);
        m_manager->resume();
        // idle was false when the object was created. It turns true only if the change signal
        // makes QML evaluate the binding again.
        QCOMPARE(view->property("idle").toBool(), true);
    }

    void notCreatableInQml_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("reason");
        // The reason is the text QML reports for an attempt to create the type, so it is compared
        // with the component's error.
        QTest::newRow("manager") << QByteArray("DiscoveryManager") << "DiscoveryManager is owned by Client";
        QTest::newRow("model") << QByteArray("ReceiverModel") << "ReceiverModel is owned by DiscoveryManager";
    }

    void notCreatableInQml()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, reason);
        corvane::client::discovery::registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Inline source that imports only a registered module compiles within this call, so the
        // error can be checked without waiting.
        component.setData("import Corvane 1.0\n" + type + " {}", QUrl());
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }

    // The whole road against the registry stub: polling fills the sorted list, and a
    // pick asks again and hands on the receiver's current meeting id.
    void againstRegistry()
    {
        // This test writes a setting, so it needs its own machine set up first. The manager from
        // init stays idle and takes no part.
        configtest::PrivateMachine machine;
        QVERIFY(machine.setUp());
        // The configuration goes to the shared factory and must be in place before the first
        // request, because the stub uses its own certificate.
        corvane::NetworkAccessManagerFactory::instance()->setSslConfiguration(HttpsStubServer::trustingConfiguration());

        const auto list = [](const QJsonArray &members) {
            return QJsonDocument(QJsonObject{{"members", members}}).toJson(QJsonDocument::Compact);
        };
        const QJsonObject beta{{"member_id", "m-b"}, {"room_name", "beta"}, {"meeting_id", "222"}};
        const QJsonObject alpha{{"member_id", "m-a"}, {"room_name", "Alpha"}, {"meeting_id", "111"}};
        const QJsonObject alphaMoved{{"member_id", "m-a"}, {"room_name", "Alpha"}, {"meeting_id", "999"}};
        HttpsStubServer server;
        // The last two parts are the branding and the role, so the route is hit only if
        // start(true) asks for "teacher".
        const QByteArray path = "/orpheal/rest/v2/velmora/brindle/members/Velmora/teacher";
        // The two answers are given in turn: the first serves the listing made by start, the
        // second the one made by the pick, in which Alpha has moved to 999.
        QVERIFY(server.start(
            {.status = 500,
             .routes = {{.method = "GET", .path = path, .answers = {{.body = list({beta, alpha})}, {.body = list({alphaMoved, beta})}}}}}));
        QVERIFY(corvane::AppConfigurationManager::instance()->writeSettingForKey(
            QStringLiteral("rest/discoveryhost"), server.url(QString())));

        DiscoveryManager manager(QStringLiteral("Velmora"), nullptr, new Service);
        QSignalSpy count(&manager, &DiscoveryManager::itemCountChanged);
        QSignalSpy selected(&manager, &DiscoveryManager::receiverSelected);
        manager.start(true);
        QTRY_COMPARE(manager.itemCount(), 2);
        QCOMPARE(shown(manager.receiversDiscovered()), (QStringList{"Alpha 111 m-a", "beta 222 m-b"}));
        manager.selectReceiver(QStringLiteral("m-a"), QStringLiteral("111"));
        // The answer needs the event loop, so the signal cannot have come before this wait begins.
        QVERIFY(selected.wait());
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("999"));
        // Two requests in all: the 30 second interval is far too long for a timed one to slip in.
        QCOMPARE(server.requests().size(), 2);
        // The stub matches its route without the query but records the path with it, which lets
        // the age limit be checked here.
        QCOMPARE(server.requests().at(1).path, path + "?maxMemberAgeSeconds=180");
    }
};

// The QML used here imports no visual types, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestDiscoveryManager)
#include "tst_discoverymanager.moc"
