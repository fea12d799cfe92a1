#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"

#include <QTemporaryDir>
#include <QtTest>

using configtest::kFolder;
using configtest::kNoFile;
using configtest::placeFile;
using corvane::FeatureFlagsManager;
using corvane::JsonFileFeatureFlagsReader;

namespace {

std::unique_ptr<FeatureFlagsManager> managerOn(const QString &path)
{
    return std::make_unique<FeatureFlagsManager>(std::make_unique<JsonFileFeatureFlagsReader>(path));
}

} // namespace

class TestFeatureFlags : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    testsupport::MessageLog m_log;

private Q_SLOTS:
    void init()
    {
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
    }

    void readFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("warning");
        QTest::newRow("names in file order, twice listed twice")
            << QByteArray("{\"featureFlags\": [\"WEBRTC_RECONNECTION\", \"PREVIEW_SCREEN\", \"WEBRTC_RECONNECTION\"],"
                          " \"other\": 1}")
            << QStringList{"WEBRTC_RECONNECTION", "PREVIEW_SCREEN", "WEBRTC_RECONNECTION"} << QString();
        QTest::newRow("lower-case name") << QByteArray("{\"featureFlags\": [\"preview_screen\"]}")
                                         << QStringList{"preview_screen"} << QString();
        QTest::newRow("mixed array")
            << QByteArray("{\"featureFlags\": [1, null, \"\", true, {}, [\"B2P_LIVEKIT\"], \"PREVIEW_SCREEN\"]}")
            << QStringList{"PREVIEW_SCREEN"} << QString();
        QTest::newRow("unknown and non-ASCII names")
            << QByteArray("{\"featureFlags\": [\"FUTURE_FLAG\", \"\xc3\x9c" "BER\"]}")
            << QStringList{"FUTURE_FLAG", QStringLiteral("ÜBER")} << QString();
        QTest::newRow("empty array") << QByteArray("{\"featureFlags\": []}") << QStringList{} << QString();
        QTest::newRow("string instead of an array") << QByteArray("{\"featureFlags\": \"PREVIEW_SCREEN\"}")
                                                    << QStringList{} << "[Feature flags] FATAL: Cannot read key";
        QTest::newRow("no featureFlags member") << QByteArray("{\"FeatureFlags\": [\"PREVIEW_SCREEN\"]}")
                                                << QStringList{} << "[Feature flags] FATAL: Cannot read key";
        QTest::newRow("top-level array") << QByteArray("[\"PREVIEW_SCREEN\"]") << QStringList{}
                                         << "[Feature flags] FATAL: File is not well-formed";
        QTest::newRow("broken JSON") << QByteArray("{\"featureFlags\": [\"PREVIEW_SCREEN\"") << QStringList{}
                                     << "[Feature flags] FATAL: File is not well-formed";
        QTest::newRow("empty file") << QByteArray() << QStringList{}
                                    << "[Feature flags] FATAL: File is not well-formed";
        QTest::newRow("missing file") << kNoFile << QStringList{} << "[Feature flags] FATAL: File do not exists";
        QTest::newRow("folder in its place") << kFolder << QStringList{} << "[Feature flags] FATAL: Cannot read file";
    }

    void readFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, flags);
        QFETCH(QString, warning);
        const QString path = m_folder.filePath(QStringLiteral("featureFlags.json"));
        QVERIFY(placeFile(path, content));

        JsonFileFeatureFlagsReader reader(path);
        QCOMPARE(reader.readFeatureFlags(), flags);
        QCOMPARE(m_log.warnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // A read that succeeds says so once, whatever it skipped.
        QCOMPARE(m_log.messages().size(), 1);
        if (warning.isEmpty())
            QVERIFY(m_log.texts().constFirst().startsWith(QLatin1String("[Feature flags] List of feature flags enabled (")));

        // Membership is exact and case-sensitive.
        const auto manager = managerOn(path);
        for (const QString &name : {QStringLiteral("PREVIEW_SCREEN"), QStringLiteral("WEBRTC_RECONNECTION"),
                                    QStringLiteral("FUTURE_FLAG"), QStringLiteral("preview_screen"),
                                    QStringLiteral("B2P_LIVEKIT"), QString()})
            QCOMPARE(manager->isEnabled(name), flags.contains(name));
    }

    void nullReader()
    {
        FeatureFlagsManager manager(nullptr);
        QCOMPARE(m_log.warnings(), QStringList{"[Feature flags] FATAL: Cannot initialize features"});
        QVERIFY(!manager.isEnabled(manager.PREVIEW_SCREEN));
        QVERIFY(!manager.isEnabled(QString()));
    }

    // The owners' idiom: the file of the assets folder, read once per manager.
    void readOncePerManager()
    {
        configtest::ResourceFolder resources;
        QVERIFY(resources.isValid());
        resources.use();
        const QString path = corvane::AppConfigurationManager::instance()->featureFlagFile();
        QCOMPARE(path, resources.assetPath(QStringLiteral("featureFlags.json")));

        QVERIFY(placeFile(path, "{\"featureFlags\": [\"SIGNALING_RECONNECTION\"]}"));
        const auto first = managerOn(path);
        QVERIFY(placeFile(path, "{\"featureFlags\": [\"PREVIEW_SCREEN\"]}"));
        const auto second = managerOn(path);
        platform::foundation::setResourcePathOverride(QString());

        QVERIFY(first->isEnabled(first->SIGNALING_RECONNECTION));
        QVERIFY(!first->isEnabled(first->PREVIEW_SCREEN));
        QVERIFY(second->isEnabled(second->PREVIEW_SCREEN));
        QVERIFY(!second->isEnabled(second->SIGNALING_RECONNECTION));
    }

    // The layers below the shell read the program's flags: off until a manager is
    // registered, that manager's while it lives, off again once it is gone or taken back.
    void programFlags()
    {
        const QString path = m_folder.filePath(QStringLiteral("programFlags.json"));
        QVERIFY(placeFile(path, "{\"featureFlags\": [\"PREVIEW_SCREEN\"]}"));
        const QString preview = QStringLiteral("PREVIEW_SCREEN");
        QVERIFY(!FeatureFlagsManager::programFlagEnabled(preview));

        auto manager = managerOn(path);
        FeatureFlagsManager::setProgramFlags(manager.get());
        QVERIFY(FeatureFlagsManager::programFlagEnabled(preview));
        QVERIFY(!FeatureFlagsManager::programFlagEnabled(QStringLiteral("preview_screen")));
        QVERIFY(!FeatureFlagsManager::programFlagEnabled(QStringLiteral("GRID_VIEW_MAXIMIZE")));

        manager.reset();
        QVERIFY(!FeatureFlagsManager::programFlagEnabled(preview));

        manager = managerOn(path);
        FeatureFlagsManager::setProgramFlags(manager.get());
        FeatureFlagsManager::setProgramFlags(nullptr);
        QVERIFY(!FeatureFlagsManager::programFlagEnabled(preview));
    }

    // The user interface reads the names through the manager's properties.
    void qmlProperties()
    {
        FeatureFlagsManager manager(nullptr);
        QCOMPARE(manager.property("PREVIEW_SCREEN").toString(), QStringLiteral("PREVIEW_SCREEN"));
        QVERIFY(!manager.setProperty("PREVIEW_SCREEN", QStringLiteral("OTHER")));
        QCOMPARE(manager.PREVIEW_SCREEN, QStringLiteral("PREVIEW_SCREEN"));
        QVERIFY(!manager.property("WEBRTC_RECONNECTION").isValid());
    }

    // The shipped file parses and names only known flags (a misspelt name would leave
    // its flag off without a word).
    void shippedFile()
    {
        const QStringList flags =
            JsonFileFeatureFlagsReader(QStringLiteral(VELMORA_SOURCE_DIR "/assets/featureFlags.json")).readFeatureFlags();
        QVERIFY(m_log.warnings().isEmpty());
        QVERIFY(!flags.isEmpty());
        FeatureFlagsManager manager(nullptr);
        const QStringList known{manager.DEFAULT_ROOM_NAMES,     manager.GRID_VIEW_MAXIMIZE,
                                manager.DEVICE_REMOTE_SETTINGS, manager.TEACHER_MODE_IPAD,
                                manager.SIGNALING_RECONNECTION, manager.WEBRTC_RECONNECTION,
                                manager.TOUCHBACK_MULTITOUCH,   manager.PREVIEW_SCREEN,
                                manager.B2P_LIVEKIT};
        for (const QString &flag : flags)
            QVERIFY2(known.contains(flag), qPrintable(flag));
    }
};

QTEST_GUILESS_MAIN(TestFeatureFlags)
#include "tst_featureflags.moc"
