// What the receiver allows: the answer's keys in order, values compared before they are
// stored (an equal answer is silent), the feature-flag and VoIP gates, and the values as
// the interface reads them.

#include "client/connection/Limitations.h"
#include "client/shell/Client.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using corvane::Client;
using corvane::client::Limitations;
using testsupport::SignalJournal;

namespace {

// A Client whose feature-flag file enables exactly flags; none without a Client.
struct FlagRig
{
    // The asset is placed and the resource folder put in use before the Client is made, so
    // whatever the Client reads while it is being constructed already comes from this file. With
    // withClient false the file still exists, which leaves the absent Client as the only
    // difference.
    explicit FlagRig(const QStringList &flags, bool withClient = true)
    {
        QJsonObject file{{QStringLiteral("featureFlags"), QJsonArray::fromStringList(flags)}};
        resources.placeAsset(QStringLiteral("featureFlags.json"), QJsonDocument(file).toJson());
        resources.use();
        if (withClient)
            client = std::make_unique<Client>();
    }
    // The override is not owned by the rig and would outlast it, so it is cleared here for the
    // next test. The body runs before the members are destroyed, so the override is already gone
    // when the Client goes.
    ~FlagRig() { platform::foundation::setResourcePathOverride(QString()); }

    // Declared before client so that it is destroyed after it; the folder stays alive for the
    // Client's whole life.
    configtest::ResourceFolder resources;
    std::unique_ptr<Client> client;
};

// An answer that leaves the counts at -1, so only the keys given change anything.
QJsonObject answer(const QJsonObject &keys)
{
    // A missing count is stored as 0, which on a fresh Limitations would add maxUsersChanged and
    // maxGridUsersChanged to every journal. Sending -1, the initial value, keeps both silent.
    QJsonObject message{{QStringLiteral("subject"), QStringLiteral("connected_to_velmora")},
                        {QStringLiteral("maxUsers"), -1},
                        {QStringLiteral("maxUsersGridView"), -1}};
    // insert replaces an existing key, so a caller can still override either count.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

const QStringList kAllFlags{QStringLiteral("GRID_VIEW_MAXIMIZE"), QStringLiteral("SIGNALING_RECONNECTION"),
                            QStringLiteral("WEBRTC_RECONNECTION"), QStringLiteral("PREVIEW_SCREEN")};

} // namespace

// Most cases build their own Limitations, attach a SignalJournal, and compare the recorded signal
// names as a list, so a missing, extra or reordered signal fails the case. The gates depend on
// state outside that object, the feature flags of a living Client, which FlagRig sets up and takes
// down for each case.
class TestLimitations : public QObject
{
    Q_OBJECT

    // A Client makes the data folders and starts crash reporting there.
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // The folder must exist before HOME points to it, and both must be set before the first
        // FlagRig makes a Client.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        configtest::usePrivateLocations(m_home.path());
    }

    void initialValues()
    {
        Limitations limitations;
        // -1 marks counts that no answer has set yet. It differs from 0, which is what an answer
        // without the key stores.
        QCOMPARE(limitations.maxUsers(), -1);
        QCOMPARE(limitations.maxGridUsers(), -1);
        // This property is a number, 0 or 1, unlike its boolean neighbours.
        QCOMPARE(limitations.previewScreenAllow(), 0);
        QVERIFY(!limitations.reconnectAllow());
        QVERIFY(!limitations.lobbyMode());
        // instance() hands out one shared object. The other cases construct their own, so values
        // do not leak from one case to the next.
        QCOMPARE(Limitations::instance(), Limitations::instance());
    }

    // Every key in its order, then the same answer again, which changes nothing.
    void fullAnswerThenEqualAnswer()
    {
        // All the flags are on, so the three gated keys at the end of the answer get through as
        // well.
        FlagRig rig(kAllFlags);
        Limitations limitations;
        SignalJournal journal(&limitations);
        // QJsonObject keeps its keys sorted, so the order written here has no effect; the signal
        // order expected below is the order in which loadLimitations handles the keys.
        const QJsonObject message{
            {QStringLiteral("activeDisplayAllow"), true}, {QStringLiteral("audioAllow"), true},
            {QStringLiteral("cameraAllow"), true},        {QStringLiteral("fileShareAllow"), true},
            {QStringLiteral("realTimeMediaStatsEnabled"), true}, {QStringLiteral("whiteBoardAllow"), true},
            {QStringLiteral("loginAsTeacherAllow"), true}, {QStringLiteral("remoteControlAllow"), true},
            {QStringLiteral("avcoreAllow"), true},        {QStringLiteral("moderatorMode"), true},
            {QStringLiteral("maxUsers"), 12},             {QStringLiteral("maxUsersGridView"), 4},
            {QStringLiteral("lobbyMode"), true},          {QStringLiteral("teacherInLobbyAllow"), true},
            {QStringLiteral("teacherInModeratorAllow"), true}, {QStringLiteral("grid-maximize-allow"), true},
            {QStringLiteral("reconnect-allow"), true},    {QStringLiteral("preview-screen-allow"), true}};
        limitations.loadLimitations(message);
        // Eighteen keys give sixteen signals: audioAllow and cameraAllow would only feed VoIP and
        // stay silent.
        QCOMPARE(journal.names,
                 (QStringList{"activeDisplayAllowChanged", "fileShareAllowChanged", "realTimeStatsAllowChanged",
                              "whiteBoardAllowChanged", "loginAsTeacherAllowChanged", "remoteControlAllowChanged",
                              "avcoreAllowChanged", "moderatorModeChanged", "maxUsersChanged",
                              "maxGridUsersChanged", "lobbyModeChanged", "teacherInLobbyAllowChanged",
                              "teacherInModeratorAllowChanged", "gridMaximizeAllowChanged", "reconnectAllowChanged",
                              "previewScreenAllowChanged"}));
        QVERIFY(limitations.realTimeStatsAllow());
        QCOMPARE(limitations.maxUsers(), 12);
        QCOMPARE(limitations.maxGridUsers(), 4);
        // No VoIP in this client, whatever the receiver allows.
        QVERIFY(!limitations.voIPAllow());

        journal.names.clear();
        limitations.loadLimitations(message);
        QCOMPARE(journal.names, QStringList());

        // Keys named after the fields are not the receiver's keys.
        limitations.loadLimitations(QJsonObject{{QStringLiteral("realTimeStatsAllow"), true},
                                                {QStringLiteral("maxGridUsers"), 4},
                                                {QStringLiteral("maxUsers"), 12},
                                                {QStringLiteral("activeDisplayAllow"), true}});
        // An answer replaces the earlier values instead of patching them. realTimeStatsAllow is
        // read from realTimeMediaStatsEnabled, which is missing here, so true falls back to false;
        // likewise maxUsersGridView is missing and 4 becomes 0.
        QVERIFY(!limitations.realTimeStatsAllow());
        QCOMPARE(limitations.maxGridUsers(), 0);
    }

    void firstAnswerTurnsMinusOneIntoZero_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::newRow("keys missing") << QJsonObject();
        // Nothing is converted: the string "12" is no number, 2.5 is no integer and is not rounded
        // to 2, and neither 1 nor "true" is a boolean. Each counts as missing.
        QTest::newRow("keys mistyped") << QJsonObject{{QStringLiteral("maxUsers"), QStringLiteral("12")},
                                                      {QStringLiteral("maxUsersGridView"), 2.5},
                                                      {QStringLiteral("activeDisplayAllow"), 1},
                                                      {QStringLiteral("lobbyMode"), QStringLiteral("true")}};
    }

    void firstAnswerTurnsMinusOneIntoZero()
    {
        QFETCH(QJsonObject, message);
        Limitations limitations;
        SignalJournal journal(&limitations);
        limitations.loadLimitations(message);
        // Only the counts move, from -1 to 0. The booleans start as false and a missing key reads
        // as false, so they compare equal and emit nothing.
        QCOMPARE(journal.names, (QStringList{"maxUsersChanged", "maxGridUsersChanged"}));
        QCOMPARE(limitations.maxUsers(), 0);
        QCOMPARE(limitations.maxGridUsers(), 0);
        QVERIFY(!limitations.activeDisplayAllow());
        QVERIFY(!limitations.lobbyMode());
    }

    void gates_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("withClient");
        QTest::addColumn<QJsonObject>("keys");
        QTest::addColumn<QStringList>("signals");

        const QJsonObject grid{{QStringLiteral("grid-maximize-allow"), true}};
        const QJsonObject reconnect{{QStringLiteral("reconnect-allow"), true}};
        const QJsonObject preview{{QStringLiteral("preview-screen-allow"), true}};
        // Flags that open neither the grid nor the reconnect gate. PREVIEW_SCREEN does open the
        // preview gate, so that row uses another flag for its closed case.
        const QStringList others{QStringLiteral("PREVIEW_SCREEN"), QStringLiteral("TOUCHBACK_MULTITOUCH")};
        QTest::newRow("grid, flag on") << QStringList{"GRID_VIEW_MAXIMIZE"} << true << grid
                                       << QStringList{"gridMaximizeAllowChanged"};
        QTest::newRow("grid, flag off") << others << true << grid << QStringList();
        // Every flag is in the file, yet the gate stays closed: without a Client there is nothing
        // to ask.
        QTest::newRow("grid, no client") << kAllFlags << false << grid << QStringList();
        // Either of the two reconnection flags is enough, so each gets a row in which it is the
        // only one on.
        QTest::newRow("reconnect, signalling flag") << QStringList{"SIGNALING_RECONNECTION"} << true << reconnect
                                                    << QStringList{"reconnectAllowChanged"};
        QTest::newRow("reconnect, media flag") << QStringList{"WEBRTC_RECONNECTION"} << true << reconnect
                                               << QStringList{"reconnectAllowChanged"};
        QTest::newRow("reconnect, flags off") << others << true << reconnect << QStringList();
        QTest::newRow("preview, flag on") << QStringList{"PREVIEW_SCREEN"} << true << preview
                                          << QStringList{"previewScreenAllowChanged"};
        QTest::newRow("preview, flag off") << QStringList{"GRID_VIEW_MAXIMIZE"} << true << preview << QStringList();
        QTest::newRow("preview, no client") << kAllFlags << false << preview << QStringList();
        // Lower case and a trailing space both fail to match, so names are neither folded nor
        // trimmed.
        QTest::newRow("flag names are exact") << QStringList{"grid_view_maximize", "PREVIEW_SCREEN "} << true
                                              << QJsonObject{{QStringLiteral("grid-maximize-allow"), true},
                                                             {QStringLiteral("preview-screen-allow"), true}}
                                              << QStringList();
        QTest::newRow("VoIP always off")
            << kAllFlags << true
            << QJsonObject{{QStringLiteral("audioAllow"), true}, {QStringLiteral("cameraAllow"), true}}
            << QStringList();
    }

    void gates()
    {
        QFETCH(QStringList, flags);
        QFETCH(bool, withClient);
        QFETCH(QJsonObject, keys);
        QFETCH(QStringList, signals);
        // The rig lives to the end of the function, so the setters below meet the same flags as
        // the answer.
        FlagRig rig(flags, withClient);
        Limitations limitations;
        SignalJournal journal(&limitations);
        limitations.loadLimitations(answer(keys));
        QCOMPARE(journal.names, signals);

        // The setters follow the same gates.
        Limitations set;
        // A second, fresh object is needed, since values stored by the answer would make equal
        // setter calls silent. Keys the row does not name pass false, the initial value, and add
        // no signal. The three VoIP setters pass true in every row and still must not show up.
        SignalJournal setJournal(&set);
        set.setGridMaximizeAllow(keys.contains(QStringLiteral("grid-maximize-allow")));
        set.setReconnectAllow(keys.contains(QStringLiteral("reconnect-allow")));
        set.setPreviewScreenAllow(keys.contains(QStringLiteral("preview-screen-allow")));
        set.setAudioAllow(true);
        set.setCameraAllow(true);
        set.setVoIPAllow(true);
        QCOMPARE(setJournal.names, signals);
        QVERIFY(!set.voIPAllow());
    }

    // A flag that is off keeps the stored value; it does not reset it.
    void gateKeepsStoredValue()
    {
        Limitations limitations;
        {
            // The inner scope ends the first Client before the second rig is built, so the flag is
            // on while true is stored and off when the answer arrives. limitations is declared
            // outside and carries the value across.
            FlagRig rig({QStringLiteral("GRID_VIEW_MAXIMIZE")});
            limitations.setGridMaximizeAllow(true);
        }
        FlagRig rig(QStringList{});
        // The answer says false, but the closed gate skips the key altogether, so true survives.
        limitations.loadLimitations(answer({{QStringLiteral("grid-maximize-allow"), false}}));
        QVERIFY(limitations.gridMaximizeAllow());
    }

    void settersEmitOnChangeOnly()
    {
        Limitations limitations;
        SignalJournal journal(&limitations);
        limitations.setLobbyMode(true);
        limitations.setLobbyMode(true);
        limitations.setMaxUsers(3);
        limitations.setMaxUsers(3);
        // Silent even on the first call, because false is already the initial value.
        limitations.setfileShareAllow(false);
        QCOMPARE(journal.names, (QStringList{"lobbyModeChanged", "maxUsersChanged"}));
    }

    void readFromQml()
    {
        FlagRig rig({QStringLiteral("PREVIEW_SCREEN")});
        Limitations limitations;
        QQmlEngine engine;
        // The context property does not take ownership; limitations is declared before the engine
        // and so outlives it.
        engine.rootContext()->setContextProperty(QStringLiteral("limitations"), &limitations);
        // A failed expression returns its error text instead of an invalid value, so a failing
        // comparison shows the reason. hasError is only meaningful after evaluate has run.
        const auto evaluate = [&](const QString &expression) {
            QQmlExpression qml(engine.rootContext(), nullptr, expression);
            const QVariant value = qml.evaluate();
            return qml.hasError() ? QVariant(qml.error().toString()) : value;
        };
        // The strict === does not convert types, so a boolean false would fail here where == would
        // let it pass.
        QCOMPARE(evaluate(QStringLiteral("limitations.previewScreenAllow === 0")), QVariant(true));
        limitations.setPreviewScreenAllow(true);
        QCOMPARE(evaluate(QStringLiteral("limitations.previewScreenAllow === 1")), QVariant(true));
        QCOMPARE(evaluate(QStringLiteral("typeof limitations.previewScreenAllow")), QVariant(QStringLiteral("number")));
        QCOMPARE(evaluate(QStringLiteral("typeof limitations.gridMaximizeAllow")), QVariant(QStringLiteral("boolean")));

        // lobbyMode is the one property the interface may write.
        SignalJournal journal(&limitations);
        // The journal is attached after the preview change above, so it records only what the two
        // writes from QML cause.
        evaluate(QStringLiteral("limitations.lobbyMode = true"));
        QVERIFY(limitations.lobbyMode());
        // Writing a read-only property raises a QML error, which evaluate returns and this line
        // ignores; the unchanged -1 and the absence of maxUsersChanged are the proof.
        evaluate(QStringLiteral("limitations.maxUsers = 9"));
        QCOMPARE(limitations.maxUsers(), -1);
        QCOMPARE(journal.names, QStringList{"lobbyModeChanged"});
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Declared first, so the folder is removed only after the test object and the application are
    // gone. The locations are set before the application exists, and initTestCase later moves them
    // to the test's own folder.
    QTemporaryDir home;
    configtest::usePrivateLocations(home.path());
    QCoreApplication app(argc, argv);
    TestLimitations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_limitations.moc"
