/*
 * Tests the shared-items panel with a real media manager between two simulated ends: a messenger
 * that delivers the receiver's messages and records the replies, and small objects that stand for
 * the session, the meeting and the limitations. A received list goes into the manager, whose rows
 * the panel shows as cards, and clicks on the cards come back as recorded commands. The manager,
 * the client and the screen are shared by all the tests. Around each test the flags, the messenger
 * and the tab are reset and the list is emptied, so that waiting for a row count means something.
 */
#include "client/media/FileMedia.h"
#include "client/media/Media.h"
#include "client/media/MediaListModel.h"
#include "client/media/manager/MediaManager.h"
#include "client/sessions/Session.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/qml/screens/ScreenFixture.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "tests/support/qml/Frames.h"
#include "tests/support/qml/QmlTestSetup.h"
#include "platform/foundation/Bundle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using corvane::media::Media;
using corvane::media::MediaManager;
using screentest::RecordingClient;
using testsupport::RecordingMessenger;

// The local session as the panel and the manager read it.
class PanelSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uid READ uid CONSTANT)
    Q_PROPERTY(bool isAD MEMBER isAD NOTIFY changed)
    Q_PROPERTY(int teacherStatus MEMBER teacherStatus NOTIFY changed)

public:
    // The same id is given to the manager as its source and is used as the addressee of the lists
    // in receiveList().
    QString uid() const { return QStringLiteral("u-a"); }
    // Written directly by the tests, which does not notify anyone: changed() has to be emitted
    // afterwards, or the bindings keep the old value. The same holds for teacherStatus.
    bool isAD = false;
    int teacherStatus = corvane::Session::TeacherStatusNone;

Q_SIGNALS:
    // One signal serves both properties, so a single emit refreshes the bindings to either of
    // them.
    void changed();
};

// The sessions model as the manager sees it.
class PanelSessions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *localSession READ localSession)

public:
    // Not owned; it has to be set before the media manager is created with this object.
    QObject *session = nullptr;
    QObject *localSession() const { return session; }
};

// The meeting: its shared-media list and its status.
class PanelMeeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *mediaList MEMBER mediaList CONSTANT)
    Q_PROPERTY(int status MEMBER status NOTIFY changed)

public:
    // Declared constant, so QML is not told of a later change: it has to be set before the screen
    // is loaded.
    QObject *mediaList = nullptr;
    int status = 0;

Q_SIGNALS:
    void changed();
};

// The limitations part of the test connection, reduced to the moderator switch. As in the session,
// the field is written directly and changed() has to be emitted by hand.
class PanelLimitations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool moderatorMode MEMBER moderatorMode NOTIFY changed)

public:
    bool moderatorMode = false;

Q_SIGNALS:
    void changed();
};

// The shared-items panel over a real media manager, with the receiver played through the
// recording messenger: the empty pages, the tabs, the cards and their commands.
class TestSharedItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // A shared instance that is not owned here; init() resets it so that lastSent() does not find
    // a command of an earlier test.
    RecordingMessenger *m_messenger = RecordingMessenger::instance();
    RecordingClient *m_client = nullptr;
    PanelSessions m_sessions;
    PanelSession m_session;
    PanelMeeting m_meeting;
    PanelLimitations m_limitations;
    // Used by the screen through the meeting's media list, so it is destroyed after the screen and
    // the client.
    std::unique_ptr<MediaManager> m_manager;
    std::unique_ptr<screentest::Screen> m_screen;

    QQuickItem *item(const QString &name) const { return m_screen->item(name); }
    // The tabs count from 0: videos are 0 and links are 1.
    int currentTab() const { return item("pnlSharedItems")->property("currentTab").toInt(); }

    static QJsonObject listed(const QString &id, const QString &name, int type, int status, int size = 3)
    {
        // Builds one entry as the receiver sends it. The owner's id differs from the local user's,
        // so these are somebody else's items, which uploadSwitchesTab() depends on.
        return QJsonObject{{"id", id},           {"type", type},   {"status", status}, {"name", name},
                           {"owner", "Receiver"}, {"ownerId", "r"}, {"fileSize", size}};
    }

    void receiveList(const QJsonArray &items)
    {
        m_messenger->receive(
            QJsonObject{{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "u-a"}, {"mediaList", items}});
        // Waits for the exact number of rows, so the list should not already have that length:
        // after a leftover row, a wait for one item would end before the message was handled.
        // cleanup() empties the list for this reason.
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->files()->rowCount(), int(items.size()), testsupport::kEventTimeoutMs);
    }

    QUrl makeFile(const QString &name)
    {
        QFile file(m_home.filePath(name));
        // Gives an empty URL if the file cannot be created. On success it holds three bytes and is
        // closed on return, so the manager finds it complete.
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write("abc");
        return QUrl::fromLocalFile(file.fileName());
    }

    void selectTab(const QString &tab)
    {
        QVERIFY(m_screen->click(tab));
    }

    // Clicks the middle of an item even while it is disabled (as a user can).
    void clickAnyway(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY2(target && m_screen->shown(name), qPrintable(name));
        // A frame has to be prepared first, so that the item has its final place when its centre
        // is worked out.
        QVERIFY(testsupport::waitForPreparedFrame(m_screen->window()));
        testsupport::clickCentre(target);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("shareditems"));
        configtest::usePrivateLocations(m_home.path());
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        configtest::openMachineStore();
        qRegisterMetaType<corvane::media::MediaPtr>();
        qRegisterMetaType<Media *>();
        // As the program registers it for the panel's "File being uploaded..." label.
        qRegisterMetaType<corvane::media::FileMedia *>();

        // The session is put in place first, because the manager receives the sessions object in
        // its constructor.
        m_sessions.session = &m_session;
        m_manager = std::make_unique<MediaManager>(&m_sessions);
        // Matches the session's uid, so that the manager and the panel agree on who the local user
        // is.
        m_manager->setSource(QStringLiteral("u-a"));
        m_manager->setSourceName(QStringLiteral("Alice"));
        m_manager->setMediaPath(m_home.filePath(QStringLiteral("media")));
        m_meeting.mediaList = m_manager.get();
        // The manager belongs to a unique_ptr and the other parts are members of this class, so
        // the QML engine must never delete them.
        QQmlEngine::setObjectOwnership(m_manager.get(), QQmlEngine::CppOwnership);
        for (QObject *part : std::initializer_list<QObject *>{&m_meeting, &m_session, &m_limitations})
            QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);

        m_client = new RecordingClient();
        // The parts are handed over before the types are registered and the screen is loaded, so
        // the panel finds them from its first binding on.
        m_client->testConnection()->setParts(&m_meeting, &m_session, &m_limitations, false);
        m_client->testConnection()->setStatus(screentest::TestConnection::Connected);
        screentest::registerTypes(m_client);
        corvane::registerSessionQmlTypes();
        // Registered as uncreatable: QML can use the enumeration values but cannot make such an
        // object.
        qmlRegisterUncreatableType<Media>("Corvane", 1, 0, "Media", QStringLiteral("Media is owned by the list"));
        qmlRegisterUncreatableType<testsupport::MockMeeting>("Corvane", 1, 0, "Meeting",
                                                             QStringLiteral("Meeting is an enumeration"));
        m_screen = std::make_unique<screentest::Screen>();
        QVERIFY(m_screen->load(QStringLiteral("SharedItemsHost.qml")));
    }

    void cleanupTestCase()
    {
        // The screen goes first because its bindings use the client and the manager, and the
        // manager goes last because the client's meeting points to it.
        m_screen.reset();
        delete m_client;
        m_manager.reset();
    }

    void init()
    {
        m_messenger->reset();
        m_session.isAD = false;
        m_session.teacherStatus = corvane::Session::TeacherStatusNone;
        m_limitations.moderatorMode = false;
        // The fields above were assigned directly, so the panel learns of the reset only through
        // these signals.
        Q_EMIT m_session.changed();
        Q_EMIT m_limitations.changed();
        // Each test starts on the videos tab, whichever one the last test left open.
        selectTab("txtVideosTab");
    }

    void cleanup()
    {
        // Found by its object name and closed without looking at its state, so a message that a
        // test leaves open does not reach the next one.
        QObject *dialog = m_screen->window()->findChild<QObject *>(QStringLiteral("dlgMainModal"));
        QMetaObject::invokeMethod(dialog, "releaseCallbacks");
        QMetaObject::invokeMethod(dialog, "close");
        m_manager->clean();
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->files()->rowCount(), 0, testsupport::kEventTimeoutMs);
    }

    // With nothing shared, only the "nothing yet" page shows, whichever tab is picked.
    void nothingShared()
    {
        for (const char *tab : {"txtVideosTab", "txtLinksTab", "txtOtherTab"}) {
            selectTab(QLatin1String(tab));
            QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSharedItemsNoItems"), testsupport::kEventTimeoutMs);
            // The title is searched for inside this page and not in the whole window, so a title
            // elsewhere cannot be taken for it.
            const auto *title =
                item("pnlSharedItemsNoItems")->findChild<QQuickItem *>(QStringLiteral("txtNoSharedItemsTitle"));
            QVERIFY(title);
            QCOMPARE(title->property("text").toString(), QStringLiteral("Nothing has been shared yet"));
            for (const char *page : {"pnlSharedItemsNoVideos", "pnlSharedItemsNoLinks", "pnlSharedItemsNoOthers",
                                     "gridSharedItemsVideos", "gridSharedItemsLinks", "gridSharedItemsOthers"})
                QVERIFY2(!m_screen->shown(QLatin1String(page)), page);
        }
    }

    // With only links, the Videos tab says none were shared and the Links tab lists them.
    void onlyLinks()
    {
        // The link starts with www, which the domain on the card drops while keeping the two-part
        // ending; the name shows the link in full.
        receiveList({listed("l-1", "https://www.example.co.uk/a", Media::TypeWeb, Media::StatusReady)});
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSharedItemsNoVideos"), testsupport::kEventTimeoutMs);
        QVERIFY(!m_screen->shown("pnlSharedItemsNoItems"));
        selectTab("txtLinksTab");
        // Cards are numbered from 1, so the only link in the list is card 1.
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("SharedItemsLinksCard1"), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->shown("gridSharedItemsLinks"));
        QCOMPARE(item("txtSharedItemsLinksDomain1")->property("text").toString(), QStringLiteral("example.co.uk"));
        QCOMPARE(item("txtSharedItemsLinksName1")->property("text").toString(),
                 QStringLiteral("https://www.example.co.uk/a"));
        selectTab("txtOtherTab");
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSharedItemsNoOthers"), testsupport::kEventTimeoutMs);
    }

    // The user's own new item brings its tab forward; items listed by the receiver do not.
    void uploadSwitchesTab()
    {
        QCOMPARE(currentTab(), 0);
        // The manager is called directly, as for an item of the user's own: a web link moves the
        // panel from tab 0 to tab 1, and the video file below moves it back.
        m_manager->addMedia(QUrl(QStringLiteral("https://video.example.org/watch?v=1")));
        QTRY_COMPARE_WITH_TIMEOUT(currentTab(), 1, testsupport::kEventTimeoutMs);
        m_manager->addMedia(makeFile(QStringLiteral("talk.mp4")));
        QTRY_COMPARE_WITH_TIMEOUT(currentTab(), 0, testsupport::kEventTimeoutMs);
        // A PDF belongs to neither videos nor links, so the tab would have to change if received
        // items were followed too. receiveList() returns once the row is there, and only then is
        // the tab compared.
        receiveList({listed("d-1", "notes.pdf", Media::TypePDF, Media::StatusReady)});
        QCOMPARE(currentTab(), 0);
    }

    // A listed video shows its kind and size, and Present asks the receiver to play it.
    void presentVideo()
    {
        // 1048576 bytes divided by 1024 gives 1024.0 KB: the size stays in KB and does not turn
        // into 1 MB.
        receiveList({listed("v-1", "clip.mp4", Media::TypeVideo, Media::StatusReady, 1048576)});
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSharedItemsVideosPresent1"), testsupport::kEventTimeoutMs);
        QCOMPARE(item("txtSharedItemsVideosName1")->property("text").toString(), QStringLiteral("clip.mp4"));
        QCOMPARE(item("txtSharedItemsVideosTypeSize1")->property("text").toString(),
                 QStringLiteral("MP4  ·  1024.0 KB"));
        QVERIFY(!m_screen->shown("btnSharedItemsVideosStop1"));
        QVERIFY(m_screen->click("btnSharedItemsVideosPresent1"));
        // The command has to carry the id from the received list, by which the receiver knows the
        // item.
        const QJsonObject play = m_messenger->lastSent(QStringLiteral("playMedia"));
        QCOMPARE(play.value("mediaId").toString(), QStringLiteral("v-1"));
        QVERIFY(m_manager->presenting());
    }

    // A playing video offers Stop presenting only.
    void playingVideo()
    {
        // The status in the list decides which button shows: the same kind of video as ready
        // offers Present, and as playing it offers Stop.
        receiveList({listed("v-2", "clip.mp4", Media::TypeVideo, Media::StatusPlaying)});
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSharedItemsVideosStop1"), testsupport::kEventTimeoutMs);
        QVERIFY(!m_screen->shown("btnSharedItemsVideosPresent1"));
        QCOMPARE(item("btnSharedItemsVideosStop1")->property("text").toString(), QStringLiteral("Stop presenting"));
        QVERIFY(m_screen->click("btnSharedItemsVideosStop1"));
        QCOMPARE(m_messenger->lastSent(QStringLiteral("stopMedia")).value("mediaId").toString(),
                 QStringLiteral("v-2"));
    }

    // Moderator mode without an active teacher: the button is disabled and still explains.
    void moderatorMode()
    {
        m_limitations.moderatorMode = true;
        // Both conditions are needed for this case, moderator mode on and the teacher inactive,
        // and each object has to announce its own change.
        m_session.teacherStatus = corvane::Session::TeacherStatusInactive;
        Q_EMIT m_limitations.changed();
        Q_EMIT m_session.changed();
        receiveList({listed("v-3", "clip.mp4", Media::TypeVideo, Media::StatusReady)});
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSharedItemsVideosPresent1"), testsupport::kEventTimeoutMs);
        QVERIFY(!item("btnSharedItemsVideosPresent1")->isEnabled());
        clickAnyway(QStringLiteral("btnSharedItemsVideosPresent1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->messageDialog(),
                                  (QStringList{"Presenting disabled",
                                               "Moderator mode is enabled. Shared items can only be presented from "
                                               "the main display."}),
                                  testsupport::kEventTimeoutMs);
        // init() has emptied the record, so an empty result means that the click sent no command.
        QVERIFY(m_messenger->lastSent(QStringLiteral("playMedia")).isEmpty());
    }

    // Another upload running: the user is told, unless this is the active display.
    void anotherUploadInProgress_data()
    {
        QTest::addColumn<bool>("activeDisplay");
        QTest::newRow("participant") << false;
        QTest::newRow("active display") << true;
    }

    void anotherUploadInProgress()
    {
        QFETCH(bool, activeDisplay);
        m_session.isAD = activeDisplay;
        Q_EMIT m_session.changed();
        // The error is raised directly on the manager, so no real upload has to be running.
        Q_EMIT m_manager->errorMedia(Media::AnotherUploadInProgress, 0);
        if (activeDisplay) {
            // Lets pending events run before checking that no message has appeared; without this
            // the check could pass merely by being too early.
            QCoreApplication::processEvents();
            QCOMPARE(m_screen->messageDialog(), QStringList());
        } else {
            // value(0) gives an empty string while there is no dialog, so the check can be
            // repeated until the title appears.
            QTRY_COMPARE_WITH_TIMEOUT(m_screen->messageDialog().value(0),
                                      QStringLiteral("Unable to add your file at this time"),
                                      testsupport::kEventTimeoutMs);
        }
    }

    // Download opens the folder dialog with the item's name and id.
    void download()
    {
        receiveList({listed("d-2", "report.txt", Media::TypeDocument, Media::StatusReady, 2048)});
        // Documents are listed under the third tab. The size of 2048 bytes is shown as 2.0 KB.
        selectTab("txtOtherTab");
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSharedItemsOthersDownload1"), testsupport::kEventTimeoutMs);
        QCOMPARE(item("txtSharedItemsOthersTypeSize1")->property("text").toString(),
                 QStringLiteral("Plain text file  ·  2.0 KB"));
        QVERIFY(m_screen->click("btnSharedItemsOthersDownload1"));
        // The search by object name also finds the dialog while it is hidden, so its visibility is
        // awaited separately.
        QObject *dialog = m_screen->window()->findChild<QObject *>(QStringLiteral("dlgDownloadFolder"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), testsupport::kEventTimeoutMs);
        QCOMPARE(dialog->property("fileName").toString(), QStringLiteral("report.txt"));
        QCOMPARE(dialog->property("fileId").toString(), QStringLiteral("d-2"));
        // cleanup() closes only the message dialog, so this one is closed here and the test waits
        // until it has gone.
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), testsupport::kEventTimeoutMs);
    }
};

QTEST_MAIN(TestSharedItems)
#include "tst_shareditems.moc"
