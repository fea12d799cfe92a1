#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "platform/foundation/Bundle.h"

#include <QTemporaryDir>
#include <QtTest>

using corvane::FeatureFlagsManager;
using corvane::JsonFileFeatureFlagsReader;

namespace {

const QByteArray kNoFile = QByteArrayLiteral("<no file>");
const QByteArray kFolder = QByteArrayLiteral("<folder>");

struct Message
{
    QtMsgType type;
    QString text;
};
QList<Message> g_messages;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    g_messages.append({type, text});
}

// Messages at warning level or above.
QStringList warnings()
{
    QStringList texts;
    for (const Message &message : qAsConst(g_messages)) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            texts.append(message.text);
    }
    return texts;
}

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

    // Puts content at path: a file, a folder in its place, or nothing.
    void place(const QString &path, const QByteArray &content)
    {
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (content == kNoFile)
            return;
        if (content == kFolder) {
            QVERIFY(QDir().mkpath(path));
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void init()
    {
        g_messages.clear();
        qInstallMessageHandler(captureMessage);
    }

    void cleanup()
    {
        qInstallMessageHandler(nullptr);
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
        place(path, content);

        JsonFileFeatureFlagsReader reader(path);
        QCOMPARE(reader.readFeatureFlags(), flags);
        QCOMPARE(warnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // A read that succeeds says so once, whatever it skipped.
        QCOMPARE(g_messages.size(), 1);
        if (warning.isEmpty())
            QVERIFY(g_messages.constFirst().text.startsWith(QLatin1String("[Feature flags] List of feature flags enabled (")));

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
        QCOMPARE(warnings(), QStringList{"[Feature flags] FATAL: Cannot initialize features"});
        QVERIFY(!manager.isEnabled(manager.PREVIEW_SCREEN));
        QVERIFY(!manager.isEnabled(QString()));
    }

    // The owners' idiom: the file of the assets folder, read once per manager.
    void readOncePerManager()
    {
        QTemporaryDir resources;
        QVERIFY(QDir(resources.path()).mkdir(QStringLiteral("assets")));
        platform::foundation::setResourcePathOverride(resources.path());
        const QString path = corvane::AppConfigurationManager::instance()->featureFlagFile();
        QCOMPARE(path, resources.filePath(QStringLiteral("assets/featureFlags.json")));

        place(path, "{\"featureFlags\": [\"SIGNALING_RECONNECTION\"]}");
        const auto first = managerOn(path);
        place(path, "{\"featureFlags\": [\"PREVIEW_SCREEN\"]}");
        const auto second = managerOn(path);
        platform::foundation::setResourcePathOverride(QString());

        QVERIFY(first->isEnabled(first->SIGNALING_RECONNECTION));
        QVERIFY(!first->isEnabled(first->PREVIEW_SCREEN));
        QVERIFY(second->isEnabled(second->PREVIEW_SCREEN));
        QVERIFY(!second->isEnabled(second->SIGNALING_RECONNECTION));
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
        QVERIFY(warnings().isEmpty());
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
