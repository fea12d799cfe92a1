#include "radov/src/Call.h"
#include "radov/src/CameraManager.h"
#include "radov/src/Common.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QPointer>
#include <QSharedPointer>
#include <QtTest>

using namespace radov;

namespace {

RADov *facade()
{
    return RADov::instance();
}

// A registered call that is never ready for a presenter change: it has no peer.
QSharedPointer<Call> unreadyCall()
{
    QSharedPointer<Call> call = facade()->createCall();
    call->setPeer(nullptr);
    return call;
}

// Ends the registered calls (each Idle or without a peer, so at once).
void endAll()
{
    const QList<QSharedPointer<Call>> calls = facade()->calls();
    for (const QSharedPointer<Call> &call : calls)
        facade()->destroyCall(call);
}

} // namespace

// The library facade: its call registry, the camera switch, and the presenter, viewers and
// forwarding between calls. Calls here are never connected: what is checked is what the
// registry and the presenter state do with them.
class TestRADov : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::useTestBackends();
        facade()->initialize();
        QVERIFY(WebRTCCore::instance()->isInitialized());
    }

    void cleanup()
    {
        endAll();
        QVERIFY(facade()->calls().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        facade()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    // A null id gets a fresh one; an id already registered gives that call back, so no
    // second live call answers to it.
    void createCall()
    {
        const QSharedPointer<Call> fresh = facade()->createCall();
        QVERIFY(!fresh->id().isNull());
        const QUuid id = QUuid::createUuid();
        const QSharedPointer<Call> named = facade()->createCall(id);
        QCOMPARE(named->id(), id);
        testsupport::MessageLog log;
        log.start();
        const QSharedPointer<Call> again = facade()->createCall(id);
        QCOMPARE(again, named);
        QCOMPARE(log.warnings().size(), 1);
        QCOMPARE(facade()->calls(), (QList<QSharedPointer<Call>>{fresh, named}));
    }

    // An id is given back only to the session that asked for it: another session's
    // "call-up" under a taken id gets no call, so it cannot take the call over.
    void callIdOwnedBySession_data()
    {
        QTest::addColumn<int>("asker");
        QTest::addColumn<bool>("given");
        QTest::newRow("the same session again") << 0 << true;
        QTest::newRow("another session") << 1 << false;
        QTest::newRow("a caller with no session") << 2 << false;
        QTest::newRow("a session in place of a deleted owner") << 3 << false;
    }

    void callIdOwnedBySession()
    {
        QFETCH(int, asker);
        QFETCH(bool, given);
        auto first = std::make_unique<QObject>();
        QObject second;
        const QUuid id = QUuid::createUuid();
        const QSharedPointer<Call> owned = facade()->createCall(id, first.get());
        QVERIFY(owned);
        QObject *askingOwner = asker == 0 ? first.get() : asker == 1 ? &second : nullptr;
        std::unique_ptr<QObject> successor;
        if (asker == 3) {
            first.reset();
            successor = std::make_unique<QObject>();
            askingOwner = successor.get();
        }
        testsupport::MessageLog log;
        log.start();
        const QSharedPointer<Call> answer = facade()->createCall(id, askingOwner);
        log.stop();
        QCOMPARE(answer, given ? owned : QSharedPointer<Call>());
        QCOMPARE(log.warnings().size(), 1);
        QCOMPARE(facade()->calls().count(owned), 1);
        QCOMPARE(facade()->calls().size(), 1);
    }

    // Destroying hangs a registered call up; it leaves the registry once Disconnected.
    // Calls the registry does not hold are left alone.
    void destroyCall()
    {
        const QSharedPointer<Call> call = facade()->createCall();
        const QSharedPointer<Call> stranger(new Call(QUuid::createUuid(), IceServers()), &CallDeleter::release);
        testsupport::MessageLog log;
        log.start();
        facade()->destroyCall({});
        facade()->destroyCall(stranger);
        QCOMPARE(log.warnings(),
                 (QStringList{QStringLiteral("The call is NULL"), QStringLiteral("The call are not managed by us")}));
        QCOMPARE(stranger->state(), Call::Idle);

        facade()->destroyCall(call);
        QCOMPARE(call->state(), Call::Disconnected);
        QVERIFY(facade()->calls().isEmpty());
        QVERIFY(log.texts().contains(QStringLiteral("Number of calls removed 1")));
    }

    // The holders of a call let it go inside its Disconnected notification, the registry
    // first: the call is deleted once that emission is over, not under its feet.
    void lastReferenceReleasedWhileEmitting()
    {
        QSharedPointer<Call> held = facade()->createCall();
        QPointer<Call> watched = held.data();
        bool releasedInside = false;
        connect(held.data(), &Call::stateChanged, this, [&] {
            if (held && held->state() == Call::Disconnected) {
                held.reset();
                releasedInside = true;
            }
        });
        // Through the call itself: any copy held for a call of the facade would outlive
        // the notification.
        Call *call = held.data();
        call->hangUp();
        QVERIFY(releasedInside);
        QVERIFY(facade()->calls().isEmpty());
        QVERIFY(!watched.isNull());
        QTRY_VERIFY(watched.isNull());
    }

    // A shared capture source goes with its last user: the screen's with the last call
    // that sent it, the camera's also only once the camera preview has stopped.
    void sourceUsers()
    {
        const QSharedPointer<Call> first = facade()->createCall();
        const QSharedPointer<Call> second = facade()->createCall();
        Q_EMIT first->localTrackAdded(TrackConfig::SCREEN_TRACK_STR);
        Q_EMIT second->localTrackAdded(TrackConfig::SCREEN_TRACK_STR);
        testsupport::MessageLog log;
        log.start();
        facade()->destroyCall(first);
        QCOMPARE(log.texts().count(QStringLiteral("Removing Desktop video source")), 0);
        facade()->destroyCall(second);
        QCOMPARE(log.texts().count(QStringLiteral("Removing Desktop video source")), 1);

        Q_EMIT CameraManager::instance()->started();
        const QSharedPointer<Call> camera = facade()->createCall();
        Q_EMIT camera->localTrackAdded(TrackConfig::CAMERA_TRACK_STR);
        log.clear();
        facade()->destroyCall(camera);
        // The window's source only: the preview still uses the camera.
        QCOMPARE(log.texts().count(QStringLiteral("Removing VideoSources")), 1);
        Q_EMIT CameraManager::instance()->stopped();
        QCOMPARE(log.texts().count(QStringLiteral("Removing VideoSources")), 2);
    }

    // The camera switch: refused for the current camera and for one the camera manager
    // does not list, before any call is touched; otherwise every call drops the old
    // camera before the new one is selected and then takes the new one.
    void setVideoDevice()
    {
        CameraManager *cameras = CameraManager::instance();
        const VideoDevice current = cameras->currentDevice();
        const QSharedPointer<Call> first = facade()->createCall();
        const QSharedPointer<Call> second = facade()->createCall();
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!facade()->setVideoDevice(current));
        VideoDevice unlisted(QStringLiteral("Unlisted camera"), QStringLiteral("unlisted"), {});
        QVERIFY(!facade()->setVideoDevice(unlisted));
        QVERIFY(log.texts().filter(QStringLiteral("camera device for the call")).isEmpty());
        QCOMPARE(cameras->currentDevice().name(), current.name());

        VideoDevice listed(QStringLiteral("Second camera"), QStringLiteral("second"), {});
        cameras->addDevice(listed);
        log.clear();
        QVERIFY(facade()->setVideoDevice(listed));
        QCOMPARE(facade()->videoDevice().name(), listed.name());
        const QStringList lines = log.texts().filter(QStringLiteral("camera device for the call"));
        const QStringList expected{
            QStringLiteral("Removing camera device for the call \"%1\"").arg(first->id().toString()),
            QStringLiteral("Removing camera device for the call \"%1\"").arg(second->id().toString()),
            QStringLiteral("Changing camera device for the call \"%1\"").arg(first->id().toString()),
            QStringLiteral("Changing camera device for the call \"%1\"").arg(second->id().toString())};
        QCOMPARE(lines, expected);
        const QStringList texts = log.texts();
        // The camera manager's own line, after the facade's.
        const int selected = texts.lastIndexOf(QStringLiteral("Device:  \"Second camera\""));
        QVERIFY(texts.indexOf(lines.at(1)) < selected);
        QVERIFY(selected < texts.indexOf(lines.at(2)));
    }

    // Presenter changes: the current presenter again only announces; another one is taken
    // over at once when every call is ready, else it waits until the calls are ready or
    // the presenter's call ends; removing the presenter does not wait.
    void presenterChanges()
    {
        QSignalSpy changed(facade(), &RADov::presenterChanged);
        facade()->setPresenter(QUuid(), nullptr);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!facade()->presenterChangePending());

        const QSharedPointer<Call> presenter = facade()->createCall();
        facade()->setPresenter(presenter->id(), nullptr);
        QCOMPARE(facade()->presenter(), presenter->id());
        QCOMPARE(changed.count(), 2);

        const QSharedPointer<Call> unready = unreadyCall();
        const QUuid next = QUuid::createUuid();
        facade()->setPresenter(next, nullptr);
        QVERIFY(facade()->presenterChangePending());
        QCOMPARE(facade()->presenter(), presenter->id());
        // The current presenter named again leaves the pending request as it is.
        facade()->setPresenter(presenter->id(), nullptr);
        QCOMPARE(changed.count(), 3);
        QVERIFY(facade()->presenterChangePending());

        // The presenter's call ends: the pending presenter is taken over at once.
        facade()->destroyCall(presenter);
        QCOMPARE(facade()->presenter(), next);
        QVERIFY(!facade()->presenterChangePending());

        // Removing a presenter does not wait for the calls.
        facade()->setPresenter(QUuid::createUuid(), nullptr);
        QVERIFY(facade()->presenterChangePending());
        facade()->removePresenter();
        QVERIFY(facade()->presenter().isNull());
        QVERIFY(!facade()->presenterChangePending());
        facade()->destroyCall(unready);
    }

    // Viewers need a registered call and something to view; an ended viewer stays listed.
    void viewers()
    {
        testsupport::MessageLog log;
        log.start();
        const QUuid nobody = QUuid::createUuid();
        facade()->addViewer(nobody);
        QCOMPARE(log.warnings().filter(QStringLiteral("Can't add viewer: no call was found with id")).size(), 1);

        const QSharedPointer<Call> viewer = facade()->createCall();
        log.clear();
        facade()->addViewer(viewer->id());
        QCOMPARE(log.warnings().filter(QStringLiteral("Cannot add viewer: Presenter=")).size(), 1);
        facade()->addViewer(viewer->id());
        QVERIFY(log.warnings().last().contains(QStringLiteral("is already viewing presenter")));
        QVERIFY(log.texts().filter(QStringLiteral("Adding action")).isEmpty());

        facade()->destroyCall(viewer);
        log.clear();
        facade()->removeViewer(viewer->id());
        QCOMPARE(log.warnings().filter(QStringLiteral("Can't remove viewer: no call was found with id")).size(), 1);
    }

    // A presenter that is the application's own capturer feeds the screen active-display
    // capturer, and a viewer gets the screen active-display track in one batch.
    void capturerPresenter()
    {
        VideoCapturer capturer;
        const QSharedPointer<Call> viewer = facade()->createCall();
        facade()->setPresenter(QUuid::createUuid(), &capturer);
        auto *screen =
            dynamic_cast<ActiveDisplayVideoCaptureImpl *>(WebRTCCore::instance()->getADCapturer(Common::AD_SCREEN_DEVICE_ID));
        QVERIFY(screen);
        QCOMPARE(screen->source(), &capturer);
        QVERIFY(screen->hasSource());

        testsupport::MessageLog log;
        log.start();
        facade()->addViewer(viewer->id());
        QCOMPARE(log.texts().filter(QStringLiteral("Adding action")),
                 QStringList{QStringLiteral("Adding action 0 for track \"%1\"").arg(TrackConfig::SCREEN_AD_TRACK_STR)});
        facade()->removeViewer(viewer->id());
        QCOMPARE(log.texts().filter(QStringLiteral("Adding action 1")).size(), 2);
        facade()->removePresenter();
        QVERIFY(!screen->source());
    }

    // Forwarding needs both calls, a screen or camera track and a forwarding capturer.
    void forwarding_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("trackId");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unknown calls") << false << TrackConfig::SCREEN_TRACK_STR
                                       << QStringLiteral("Forwarding cannot be done");
        QTest::newRow("other track") << true << TrackConfig::AUDIO_TRACK_STR
                                     << QStringLiteral("The trackConfig added is not the screen or the camera AD track");
        QTest::newRow("no capturer") << true << TrackConfig::SCREEN_TRACK_STR
                                     << QStringLiteral("Cannot forward remote track to local track, VideoCaputrer is null");
    }

    void forwarding()
    {
        QFETCH(bool, registered);
        QFETCH(QString, trackId);
        QFETCH(QString, warning);
        QUuid source = QUuid::createUuid();
        QUuid destination = QUuid::createUuid();
        if (registered) {
            source = facade()->createCall()->id();
            destination = facade()->createCall()->id();
        }
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!facade()->enableTrackForwarding(true, source, destination, trackId));
        QVERIFY2(log.warnings().last().startsWith(warning), qPrintable(log.warnings().join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestRADov)
#include "tst_radov.moc"
