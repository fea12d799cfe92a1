// Sessions with a call against the receiver test peer: a lobby session's call started
// by split view and ended by the peer (the session stays connected), and a WebRTC
// session taken out of the sessions model (closed, deleted only once its call ended).

#include "client/sessions/LobbySession.h"
#include "client/sessions/SessionsModel.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QtTest>

#include <memory>

using corvane::LobbySession;
using corvane::Session;
using corvane::SessionsModel;
using corvane::WebRTCSession;
using testsupport::kEventTimeoutMs;
using testsupport::ReceiverCallPeer;
using testsupport::RecordingMessenger;
using testsupport::SignalJournal;

namespace {

const QString kCallsClient = QStringLiteral("client-uid");
const QString kCallsReceiver = QStringLiteral("admin-receiver");

RecordingMessenger *callsMessenger()
{
    return RecordingMessenger::instance();
}

} // namespace

class TestSessionCalls : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    std::unique_ptr<ReceiverCallPeer> m_peer;
    QMetaObject::Connection m_toPeer;

    // The peer hears what the client sends and answers through the messenger.
    void startPeer()
    {
        m_peer = std::make_unique<ReceiverCallPeer>(kCallsReceiver, kCallsClient);
        m_toPeer = QObject::connect(callsMessenger(), &RecordingMessenger::sentRecorded, m_peer.get(), [this] {
            const QJsonObject message = callsMessenger()->sentValues().last().toObject();
            QMetaObject::invokeMethod(
                m_peer.get(), [this, message] { m_peer->receive(message); }, Qt::QueuedConnection);
        });
        m_peer->setTransport([](const QJsonObject &message) {
            QMetaObject::invokeMethod(
                callsMessenger(), [message] { callsMessenger()->receive(message); }, Qt::QueuedConnection);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
        QVERIFY(radov::WebRTCCore::instance()->isInitialized());
    }

    void init()
    {
        callsMessenger()->reset();
        startPeer();
    }

    void cleanup()
    {
        QObject::disconnect(m_toPeer);
        QTRY_VERIFY_WITH_TIMEOUT(radov::RADov::instance()->calls().isEmpty(), kEventTimeoutMs);
        m_peer.reset();
    }

    void cleanupTestCase()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        testsupport::keepOpenGlDriversLoaded();
    }

    // Split view places the lobby session's call; when the peer hangs up, the session
    // drops the call and stays connected.
    void lobbyCallEndedByPeer()
    {
        LobbySession session(QJsonObject{{"uid", kCallsClient},
                                         {"name", "Waiting"},
                                         {"deviceType", "lobby"},
                                         {"admin-receiver", kCallsReceiver}});
        session.setCaller(true);
        SignalJournal journal(&session);
        session.setSplitView(true);
        QVERIFY(QTest::qWaitFor([&] { return m_peer->connected() && session.hasCall(); }, kEventTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(session.call()->state() == radov::Call::Connected, kEventTimeoutMs);
        // In split view the connected call shows the screen.
        QTRY_VERIFY_WITH_TIMEOUT(session.screenEnabled(), kEventTimeoutMs);

        m_peer->hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!session.hasCall(), kEventTimeoutMs);
        QCOMPARE(session.status(), Session::SessionConnected);
        QCOMPARE(journal.count("statusChanged"), 0);
        QVERIFY(!session.outputEnabled());
    }

    // Leaving split view hangs the lobby call up.
    void lobbyCallEndedBySplitView()
    {
        LobbySession session(QJsonObject{{"uid", kCallsClient},
                                         {"name", "Waiting"},
                                         {"deviceType", "lobby"},
                                         {"admin-receiver", kCallsReceiver}});
        session.setCaller(true);
        session.setSplitView(true);
        QVERIFY(QTest::qWaitFor([&] { return m_peer->connected() && session.hasCall(); }, kEventTimeoutMs));
        session.setSplitView(false);
        QTRY_VERIFY_WITH_TIMEOUT(!session.hasCall(), kEventTimeoutMs);
        QCOMPARE(session.status(), Session::SessionConnected);
    }

    // A WebRTC session taken out of the model is closed at once and deleted only when
    // its call has ended.
    void removedSessionDeletedOnceCallEnds()
    {
        SessionsModel model;
        auto *session = new WebRTCSession(
            QJsonObject{{"uid", kCallsClient}, {"name", "Ann"}, {"deviceType", "desktop"}, {"deviceOS", "linux"}});
        QPointer<WebRTCSession> guard(session);
        model.addSession(session);
        session->setCaller(true);
        session->init();
        QVERIFY(QTest::qWaitFor([&] { return session->status() == Session::SessionConnected && m_peer->connected(); },
                                kEventTimeoutMs));

        QSignalSpy count(&model, &SessionsModel::countChanged);
        QSignalSpy disconnected(&model, &SessionsModel::sessionDisconnected);
        model.removeSession(kCallsClient);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(count.size(), 1);
        QCOMPARE(session->status(), Session::SessionDisconnecting);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);

        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!guard, kEventTimeoutMs);
    }
};

QTEST_MAIN(TestSessionCalls)
#include "tst_sessioncalls.moc"
