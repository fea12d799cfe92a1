/*
 * Pins the fixed strings and numbers that the client reports to analytics, and the rules that
 * choose them. Most cases are tables: a data function lists inputs with the expected text or
 * number, and the matching test feeds each row to a conversion function or a small value object.
 * Enum values travel as plain integers and are cast in the test, which ties each text to its
 * number and allows values outside the enum. No manager instance is created and no event is
 * stored, so the cases are independent of each other and of their order.
 */
#include "analytics/GeneralLang.h"
#include "analytics/contexts/velmora/VelmoraSettings.h"
#include "client/analytics/AnalyticsManager.h"
#include "client/analytics/AnalyticsMeeting.h"
#include "client/analytics/AnalyticsStream.h"
#include "client/analytics/DeviceInfoUtils.h"
#include "client/analytics/KUAnalyticsAppId.h"
#include "client/analytics/KUAnalyticsController.h"
#include "client/analytics/KUAnalyticsDiscoveryMode.h"
#include "client/analytics/KUAnalyticsEvent.h"
#include "client/analytics/KUAnalyticsFlavour.h"
#include "client/analytics/KUAnalyticsTrackerName.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestPaths.h"

#include <QTemporaryDir>
#include <QtTest>

using corvane::client::AnalyticsManager;
using namespace corvane::kuanalytics;

// The fixed texts the client hands the analytics library, and the rules that pick them.
class TestVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventTexts_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("text");
        // The position in this array is the enum value: entry 0 is "join-meeting" and entry 13 is
        // "language-changed". Inserting or moving an enum value therefore shifts the texts and
        // fails the rows from that point on.
        const char *texts[] = {"join-meeting",
                               "receiver-meeting-duration",
                               "client-meeting-duration",
                               "client-share-screen",
                               "enable-grid-view",
                               "user-session",
                               "teacher-invite-attendee",
                               "client-share-screen-pause",
                               "client-draw-whiteboard",
                               "client-draw-stream",
                               "receiver-invite-to-present",
                               "client-accept-invitation-to-present",
                               "room-name-changed",
                               "language-changed",
                               "update-button-pressed",
                               "home-config-button-pressed",
                               "create-new-session-button-pressed",
                               "set-floating-id-on",
                               "receiver-receive-stream",
                               "gridview-counter",
                               "join-bcast-to-displays-counter",
                               "bcast-to-displays-duration",
                               "join-remote-control",
                               "popup-btn-join-bcast-to-ppants",
                               "popup-btn-join-meeting",
                               "bcast-to-ppants-duration"};
        // The bound is the number of texts above and has to change with them. A larger one would
        // read past the array, a smaller one would leave the last texts unchecked.
        for (int event = 0; event < 26; ++event)
            QTest::addRow("%d", event) << event << QString::fromLatin1(texts[event]);
        // The first number after the last entry, 25, which has to give an empty text.
        QTest::newRow("outside the table") << 26 << "";
    }

    void eventTexts()
    {
        QFETCH(int, event);
        QFETCH(QString, text);
        QCOMPARE(KUAnalyticsEvent::toString(KUAnalyticsEvent::KUEvent(event)), text);
    }

    void trackerNames_data()
    {
        QTest::addColumn<int>("tracker");
        QTest::addColumn<QString>("text");
        // These numbers are the ones that trackerOfChannel_data() expects, so the two tables
        // together lead from a channel to the reported name: "beta" gives 2, and 2 gives
        // "vel-beta".
        QTest::newRow("devel") << 0 << "vel-devel";
        QTest::newRow("alpha") << 1 << "vel-alpha";
        QTest::newRow("beta") << 2 << "vel-beta";
        QTest::newRow("production") << 3 << "vel-prod";
    }

    void trackerNames()
    {
        QFETCH(int, tracker);
        QFETCH(QString, text);
        QCOMPARE(KUAnalyticsTrackerName::toString(KUAnalyticsTrackerName::KUTrackerName(tracker)), text);
    }

    void appIds_data()
    {
        QTest::addColumn<int>("appId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("platform");
        // In each row the text is the type, a hyphen and the platform, so 7 gives "client-linux",
        // "client" and "linux". The three come from separate functions, and the table keeps them
        // in agreement.
        QTest::newRow("receiver windows") << 0 << "receiver-windows" << "receiver" << "windows";
        QTest::newRow("receiver android") << 1 << "receiver-android" << "receiver" << "android";
        QTest::newRow("client windows") << 2 << "client-windows" << "client" << "windows";
        QTest::newRow("client android") << 3 << "client-android" << "client" << "android";
        QTest::newRow("client macos") << 4 << "client-macos" << "client" << "macos";
        QTest::newRow("client iphone") << 5 << "client-iphone" << "client" << "iphone";
        QTest::newRow("client ipad") << 6 << "client-ipad" << "client" << "ipad";
        QTest::newRow("client linux") << 7 << "client-linux" << "client" << "linux";
    }

    void appIds()
    {
        QFETCH(int, appId);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(QString, platform);
        const auto id = KUAnalyticsAppId::KUAppId(appId);
        QCOMPARE(KUAnalyticsAppId::toString(id), text);
        QCOMPARE(KUAnalyticsAppId::getType(id), type);
        QCOMPARE(KUAnalyticsAppId::getPlatform(id), platform);
    }

    // A flavour outside the enum is "vanilla", with one warning.
    void flavours_data()
    {
        QTest::addColumn<int>("flavour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("vanilla") << 0 << "vanilla" << QStringList();
        QTest::newRow("quorral") << 1 << "quorral" << QStringList();
        QTest::newRow("daveno") << 2 << "daveno" << QStringList();
        QTest::newRow("mardell") << 3 << "mardell" << QStringList();
        // The message is compared in full, so its spelling and the space at its end are part of
        // the expectation.
        QTest::newRow("outside") << 7 << "vanilla"
                                 << QStringList{"falvour not expected, value: 7 returning default value: VANILLA "};
    }

    void flavours()
    {
        QFETCH(int, flavour);
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);
        testsupport::MessageLog log;
        // Started before the conversion, so that its warning is caught. For the four known
        // flavours the list must be empty, which shows that they convert silently.
        log.start();
        QCOMPARE(KUAnalyticsFlavour::toString(KUAnalyticsFlavour::KUFlavour(flavour)), text);
        QCOMPARE(log.warnings(), warnings);
    }

    void discoveryModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("settingsValue");
        QTest::newRow("on") << 0 << "discovery-mode-on" << 0;
        QTest::newRow("on for teachers") << 1 << "discovery-mode-on-for-teachers" << 1;
        QTest::newRow("off") << 2 << "discovery-mode-off" << 2;
        // The two conversions fall back differently: for 7 the text is the one for "on", while the
        // settings value is 2, the same as for "off".
        QTest::newRow("outside") << 7 << "discovery-mode-on" << 2;
    }

    void discoveryModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(int, settingsValue);
        const auto value = KUAnalyticsDiscoveryMode::KUDiscoveryMode(mode);
        QCOMPARE(KUAnalyticsDiscoveryMode::toString(value), text);
        QCOMPARE(int(KUAnalyticsController::convertToAnalyticsNetDiscoverDisplay(value)), settingsValue);
    }

    void streamTexts_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("qualityText");
        QTest::addColumn<QString>("protocolText");
        // Only quality 0 gives "720". The last row shows that an unknown quality such as 5 is
        // reported as "1080", just like 1.
        QTest::newRow("low webrtc") << 0 << 0 << "720" << "webrtc";
        QTest::newRow("high miracast") << 1 << 1 << "1080" << "miracast";
        QTest::newRow("high googlecast") << 1 << 2 << "1080" << "googlecast";
        QTest::newRow("other quality airplay") << 5 << 3 << "1080" << "airplay";
    }

    void streamTexts()
    {
        QFETCH(int, quality);
        QFETCH(int, protocol);
        QFETCH(QString, qualityText);
        QFETCH(QString, protocolText);
        // True and false alternate in each pair of flags, so the getters checked below would
        // reveal two neighbours that had been swapped.
        const AnalyticsStream stream(QStringLiteral("s1"), true, false, AnalyticsStream::StreamQuality(quality), true,
                                     false, AnalyticsStream::StreamProtocol(protocol));
        QCOMPARE(stream.getQuality(), qualityText);
        QCOMPARE(stream.getProtocol(), protocolText);
        QCOMPARE(stream.getId(), QStringLiteral("s1"));
        QVERIFY(stream.hasAudio() && !stream.hasExtraFps() && stream.isBackControlEnabled()
                && !stream.isMuteOnSharingEnabled());
    }

    void meetingKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("pub") << 0 << "pub";
        QTest::newRow("sub") << 1 << "sub";
        // An unknown kind is reported like kind 1, so "pub" comes from 0 alone.
        QTest::newRow("other") << 4 << "sub";
    }

    void meetingKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The flags are lobby, local and moderator, then the floating id after the kind.
        // Neighbouring flags differ, so the getters show whether each one reached its own field.
        const AnalyticsMeeting meeting(QStringLiteral("m1"), true, false, true, AnalyticsMeeting::MeetingKind(kind),
                                       false);
        QCOMPARE(meeting.getKind(), text);
        QVERIFY(meeting.isLobby() && !meeting.isLocal() && meeting.isModeratorEnabled()
                && !meeting.isFloatingIdEnabled());
    }

    // Exact, case-sensitive codes; English for everything the table lacks.
    void languages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        // The numbers are values of the library's language enum. 6 is both the value of "en-gb"
        // and the fallback, so "FR-FR" gives 6 where "fr-fr" gives 10.
        QTest::newRow("fr-fr") << "fr-fr" << 10;
        QTest::newRow("en-gb") << "en-gb" << 6;
        QTest::newRow("ca-es") << "ca-es" << 1;
        QTest::newRow("zh-tw") << "zh-tw" << 29;
        QTest::newRow("empty") << "" << 6;
        QTest::newRow("upper case") << "FR-FR" << 6;
        QTest::newRow("arabic") << "ar" << 6;
        QTest::newRow("en-us") << "en-us" << 6;
    }

    void languages()
    {
        QFETCH(QString, code);
        QFETCH(int, language);
        QCOMPARE(int(KUAnalyticsController::languageOf(code)), language);
    }

    void languageTable()
    {
        // Fixes the size of the table, so that adding or removing a code has to be a deliberate
        // change here as well.
        QCOMPARE(KUAnalyticsController::map_languages.size(), 29);
        // The enum has a value for Arabic, but no code leads to it, which is why "ar" is expected
        // as English in the cases above.
        QVERIFY(!KUAnalyticsController::map_languages.values().contains(utils::Arabic));
    }

    void trackerOfChannel_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("tracker");
        // Only the exact lower-case word selects production, 3. "Released" and an absent channel
        // both end at 0, the development tracker.
        QTest::newRow("released") << "released" << 3;
        QTest::newRow("Released") << "Released" << 0;
        QTest::newRow("beta") << "beta" << 2;
        QTest::newRow("alpha") << "alpha" << 1;
        QTest::newRow("absent") << "" << 0;
    }

    void trackerOfChannel()
    {
        QFETCH(QString, channel);
        QFETCH(int, tracker);
        QCOMPARE(int(AnalyticsManager::convertToTrackerName(channel)), tracker);
    }

    void flavourOfRelease_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("flavour");
        QTest::newRow("daveno") << "daveno" << 2;
        QTest::newRow("Daveno") << "Daveno" << 0;
        // Although flavour 1 has the text "quorral", the release of that name is expected to give
        // 0, so it is reported as "vanilla". Of the releases listed, just the exact "daveno" gives
        // something else.
        QTest::newRow("quorral") << "quorral" << 0;
        QTest::newRow("vanilla") << "vanilla" << 0;
    }

    void flavourOfRelease()
    {
        QFETCH(QString, release);
        QFETCH(int, flavour);
        QCOMPARE(int(AnalyticsManager::convertToAnalyticsFlavour(release)), flavour);
    }

    // The firmware's names, trimmed; "unknown" for what it does not give.
    void dmiTexts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << QByteArray("LENOVO\n") << "LENOVO";
        // Spaces at both ends and the newline go, but those between the words stay.
        QTest::newRow("padded") << QByteArray("  ThinkPad X1 Carbon  \n") << "ThinkPad X1 Carbon";
        QTest::newRow("blank") << QByteArray(" \n") << "unknown";
        QTest::newRow("empty") << QByteArray() << "unknown";
        // A marker, not file content: the test below writes no file for it, so the reader meets a
        // path that does not exist.
        QTest::newRow("absent") << QByteArray("<absent>") << "unknown";
    }

    void dmiTexts()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // The reader takes its path as an argument, so a temporary file stands in for the one
        // under /sys and the result does not depend on the machine.
        const QString path = dir.filePath(QStringLiteral("sys_vendor"));
        if (content != "<absent>")
            QVERIFY(testsupport::writeFile(path, content));
        QCOMPARE(readDmiText(path), text);
    }
};

// A core application is enough, since nothing here needs a screen or a palette.
QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
