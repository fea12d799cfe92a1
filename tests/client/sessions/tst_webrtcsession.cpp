// The WebRTC session: two sessions of one process calling each other over a loopback
// messenger, and one session against the receiver test peer under Xvfb (its video in a
// video item, the shared screen reaching the peer, files both ways, raw payloads, the
// peer's mouse payload moving the X pointer).

#include "avcore/KUQTSurfaceItem.h"
#include "avcore/QTVideoSource.h"
#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/screen/Utils.h"
#include "client/sessions/SourceManager.h"
#include "client/sessions/WebRTCSession.h"
#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "radov/src/Call.h"
#include "radov/src/DataChannelManager.h"
#include "radov/src/IceServers.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/MessageLog.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/TestDisplay.h"
#include "whiteboard/model/PenModel.h"

#include <QJsonObject>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "api/data_channel_interface.h"
#include <functional>
#include <memory>

using corvane::Session;
using corvane::WebRTCSession;
using testsupport::MessageLog;
using testsupport::ReceiverCallPeer;
using testsupport::RecordingMessenger;
using testsupport::kEventTimeoutMs;

namespace {

const QString kClient = QStringLiteral("client-uid");
const QString kReceiver = QStringLiteral("admin-receiver");

QJsonObject node(const QString &uid)
{
    return {{"uid", uid}, {"name", uid}, {"deviceType", "desktop"}, {"deviceOS", "linux"}};
}

RecordingMessenger *messenger()
{
    return RecordingMessenger::instance();
}

// Every message a session hands the messenger comes back to every listener as if the
// network had carried it, from the event loop.
QMetaObject::Connection loopBack()
{
    return QObject::connect(messenger(), &RecordingMessenger::sentRecorded, messenger(), [] {
        const QJsonValue message = messenger()->sentValues().last();
        QMetaObject::invokeMethod(
            messenger(), [message] { messenger()->receive(message); }, Qt::QueuedConnection);
    });
}

// The far end of a session in the same process: its call made outside the wrapper's
// registry, which holds one call per id (the caller's), and ended by a hang-up.
void standAlone(WebRTCSession &session)
{
    session.setCallHooks({[](const QUuid &id) {
                              return QSharedPointer<radov::Call>(new radov::Call(id, radov::IceServers()),
                                                                 &radov::CallDeleter::release);
                          },
                          [](const QSharedPointer<radov::Call> &call) { call->hangUp(); }});
}

// Whether the call can send and receive on its data channel: the channel is open at the
// call's data-channel manager, through which every send and receipt goes. The peer
// connection has the channel (and may see it open) before the manager is handed it on
// the call's thread; a message sent in between is dropped as sent on no channel.
bool channelOpen(const QSharedPointer<radov::Call> &call)
{
    if (!call || !call->dataChannelManager())
        return false;
    const auto channel = call->dataChannelManager()->dataChannel();
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

bool isConnected(const WebRTCSession &session)
{
    return session.status() == Session::SessionConnected;
}

QByteArray fileContent(int size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (int index = 0; index < size; ++index)
        content[index] = char((index * 7 + index / 251) & 0xff);
    return content;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The colour BT.601 studio-range Y, U, V give.
QColor colourOf(int y, int u, int v)
{
    const double c = 1.164 * (y - 16), d = u - 128, e = v - 128;
    const auto channel = [](double value) { return qBound(0, int(std::lround(value)), 255); };
    return QColor(channel(c + 1.596 * e), channel(c - 0.392 * d - 0.813 * e), channel(c + 2.017 * d));
}

// A move of the pointer, as the far end's view sends it.
QByteArray mouseMove(const QPoint &point)
{
    corvane::DataChannelMouseEvent event;
    event.accepted = true;
    event.x = point.x();
    event.y = point.y();
    return corvane::datachannel::encodeMouseEvent(event);
}

bool near(const QColor &one, const QColor &other, int tolerance)
{
    return qAbs(one.red() - other.red()) <= tolerance && qAbs(one.green() - other.green()) <= tolerance
        && qAbs(one.blue() - other.blue()) <= tolerance;
}

} // namespace

Q_DECLARE_METATYPE(std::function<void(WebRTCSession &)>)

class TestWebRTCSession : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    QMetaObject::Connection m_loop;

    // The session under test against the receiver test peer, connected.
    std::unique_ptr<WebRTCSession> m_session;
    std::unique_ptr<ReceiverCallPeer> m_peer;

    bool connectToPeer()
    {
        m_session = std::make_unique<WebRTCSession>(node(kClient));
        m_peer = std::make_unique<ReceiverCallPeer>(kReceiver, kClient);
        QObject::connect(messenger(), &RecordingMessenger::received, m_peer.get(),
                         [peer = m_peer.get()](const QJsonValue &message) { peer->receive(message.toObject()); });
        m_peer->setTransport([](const QJsonObject &message) {
            QMetaObject::invokeMethod(
                messenger(), [message] { messenger()->receive(message); }, Qt::QueuedConnection);
        });
        m_session->setCaller(true);
        m_session->init();
        return QTest::qWaitFor(
            [this] {
                return isConnected(*m_session) && m_peer->connected() && channelOpen(m_session->call())
                    && channelOpen(m_peer->call());
            },
            kEventTimeoutMs);
    }

    // Touchback on and the primary screen shared: the peer's mouse payloads move the X pointer.
    void allowRemoteInput(int primary)
    {
        corvane::SettingsManager::instance()->setEnableTouchback(true);
        if (m_session->sharedScreenId() != primary)
            m_session->enableScreenTrack(true, primary);
    }

    // The peer moves the pointer to the point; the motions seen on the way, up to that
    // one, go to events.
    bool movePointer(testsupport::TestDisplay &display, const QPoint &point,
                     QList<testsupport::PointerEvent> *events = nullptr)
    {
        QList<testsupport::PointerEvent> seen;
        const testsupport::PointerEvent arrived{testsupport::PointerEvent::Motion, 0, point};
        m_peer->call()->sendRawData(mouseMove(point));
        const bool done = QTest::qWaitFor(
            [&] {
                seen += display.takePointerEvents();
                return seen.contains(arrived);
            },
            kEventTimeoutMs);
        if (events)
            *events = seen;
        return done;
    }

    // Ends the call with the peer, as the meeting does when it leaves.
    void endPeerCall()
    {
        if (!m_session)
            return;
        if (m_session->hasCall())
            m_session->close();
        if (!QTest::qWaitFor([this] { return !m_session->hasCall(); }, kEventTimeoutMs))
            qWarning("The session's call did not end");
        m_peer.reset();
        m_session.reset();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
        QVERIFY(radov::WebRTCCore::instance()->isInitialized());
        // Shared screens at a low rate and size: the X server and the encoder leave the
        // main thread its share on a loaded machine.
        radov::RADov::instance()->setMaxScreenCaptureFPS(5);
        radov::RADov::instance()->setMaxDesktopSize(QSize(640, 360));
    }

    void init()
    {
        messenger()->reset();
        m_loop = loopBack();
    }

    void cleanup()
    {
        endPeerCall();
        QObject::disconnect(m_loop);
        corvane::SettingsManager::instance()->setEnableTouchback(false);
    }

    void cleanupTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(radov::RADov::instance()->calls().isEmpty(), kEventTimeoutMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        testsupport::keepOpenGlDriversLoaded();
    }

    // The far end a session addresses by default: a lobby node names its receiver.
    void destination_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("dst");
        QTest::newRow("desktop") << node(QStringLiteral("u")) << kReceiver;
        QTest::newRow("lobby with its receiver")
            << QJsonObject{{"uid", "u"}, {"deviceType", "lobby"}, {"admin-receiver", "room-7"}} << "room-7";
        QTest::newRow("lobby without") << QJsonObject{{"uid", "u"}, {"deviceType", "lobby"}} << QString();
        QTest::newRow("lobby in capitals") << QJsonObject{{"uid", "u"}, {"deviceType", "Lobby"}} << kReceiver;
    }

    void destination()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, dst);
        WebRTCSession session(json);
        QCOMPARE(session.src(), QStringLiteral("u"));
        QCOMPARE(session.dst(), dst);
        QVERIFY(!session.stats());
        QCOMPARE(session.sharedScreenId(), -1);
        // A callee waits for the far end's call-up.
        session.init();
        QVERIFY(!session.hasCall());
        QVERIFY(messenger()->sent().isEmpty());
    }

    // The status follows the call's states, through the session's transition table;
    // Disconnected lets the call go first.
    void statusFollowsCall_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("keepsCall");
        QTest::newRow("created") << QList<int>{radov::Call::Created} << int(Session::SessionInitialized) << true;
        QTest::newRow("connecting") << QList<int>{radov::Call::Connecting} << int(Session::SessionConnecting) << true;
        QTest::newRow("connected") << QList<int>{radov::Call::Connected} << int(Session::SessionConnected) << true;
        QTest::newRow("failed") << QList<int>{radov::Call::Connecting, radov::Call::Failed}
                                << int(Session::SessionFailed) << true;
        QTest::newRow("closed") << QList<int>{radov::Call::Connecting, radov::Call::Closed}
                                << int(Session::SessionClosed) << true;
        QTest::newRow("back to idle") << QList<int>{radov::Call::Created, radov::Call::Idle}
                                      << int(Session::SessionIdle) << true;
        QTest::newRow("disconnected") << QList<int>{radov::Call::Disconnecting, radov::Call::Disconnected}
                                      << int(Session::SessionDisconnected) << false;
        // The peer connection closed by itself (a failed negotiation step): the call goes
        // from Connected to Disconnected without Disconnecting, and the session ends too.
        QTest::newRow("ended by itself while connected")
            << QList<int>{radov::Call::Connecting, radov::Call::Connected, radov::Call::Disconnected}
            << int(Session::SessionDisconnected) << false;
        QTest::newRow("ended by itself while connecting")
            << QList<int>{radov::Call::Connecting, radov::Call::Disconnected} << int(Session::SessionDisconnected)
            << false;
        QTest::newRow("ended after failing") << QList<int>{radov::Call::Connecting, radov::Call::Failed,
                                                           radov::Call::Disconnected}
                                             << int(Session::SessionDisconnected) << false;
    }

    void statusFollowsCall()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, status);
        QFETCH(bool, keepsCall);
        QObject::disconnect(m_loop);
        WebRTCSession session(node(kClient));
        session.setCaller(true);
        session.init();
        QVERIFY(session.hasCall());
        QCOMPARE(messenger()->sentSubjects(), QStringList{QStringLiteral("call-up")});
        const QSharedPointer<radov::Call> call = session.call();
        for (const int state : states)
            call->setState(radov::Call::State(state));
        QCOMPARE(int(session.status()), status);
        QCOMPARE(session.hasCall(), keepsCall);
        if (keepsCall) {
            call->setState(radov::Call::Disconnected);
            QVERIFY(!session.hasCall());
        }
    }

    // A session without a call closes at once, through Disconnecting.
    void closeWithoutCall_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("idle") << int(Session::SessionIdle);
        QTest::newRow("connecting") << int(Session::SessionConnecting);
    }

    void closeWithoutCall()
    {
        QFETCH(int, from);
        WebRTCSession session(node(kClient));
        session.setStatus(Session::SessionStatus(from));
        QList<int> seen;
        connect(&session, &Session::statusChanged, this, [&] { seen << session.status(); });
        session.close();
        QCOMPARE(seen, (QList<int>{Session::SessionDisconnecting, Session::SessionDisconnected}));
    }

    // What each operation that needs the call does without one.
    void withoutCall_data()
    {
        QTest::addColumn<std::function<void(WebRTCSession &)>>("operation");
        QTest::addColumn<QString>("warning");
        using Op = std::function<void(WebRTCSession &)>;
        const QString notCreated = QStringLiteral("Call is not created.");
        const QString noCall = QStringLiteral("The Call doesn't exist.");
        QTest::newRow("screen track") << Op([](WebRTCSession &s) { s.enableScreenTrack(true, 0); }) << notCreated;
        QTest::newRow("track list") << Op([](WebRTCSession &s) { s.enableTrack(QList<radov::TrackConfig>{}, true); })
                                    << notCreated;
        QTest::newRow("send file") << Op([](WebRTCSession &s) { s.sendFileEvent(QUrl(), QString()); }) << notCreated;
        QTest::newRow("cancel file") << Op([](WebRTCSession &s) { s.cancelSendFile(QUuid()); }) << notCreated;
        QTest::newRow("download path") << Op([](WebRTCSession &s) { s.setDownloadPath(QUrl()); }) << noCall;
        QTest::newRow("download name") << Op([](WebRTCSession &s) { s.setDownloadName(QString()); }) << noCall;
        QTest::newRow("mouse") << Op([](WebRTCSession &s) { s.sendMouseEvent(true, 1, 1, 0, false, 1, 1); }) << noCall;
        QTest::newRow("text") << Op([](WebRTCSession &s) { s.sendKeyboardTextEvent(QStringLiteral("a")); }) << noCall;
        QTest::newRow("remote-control packet")
            << Op([](WebRTCSession &s) { s.onRemoteControlPacket(corvane::remotecontrol::RemoteControlPacket(corvane::remotecontrol::EventTypeClick)); })
            << QString();
        QTest::newRow("empty label") << Op([](WebRTCSession &s) { s.getSource(QString()); })
                                     << QStringLiteral("Cannot get source with empty label");
        QTest::newRow("no sources") << Op([](WebRTCSession &s) { s.getSource(QStringLiteral("screen")); })
                                    << QStringLiteral("Any source in the session");
        QTest::newRow("stroke while not connected")
            << Op([](WebRTCSession &s) { s.notifyShapeAdded(nullptr, 1.0, 1.0); })
            << QStringLiteral("Session client-uid is not in the Connected state, current state: Session Idle");
    }

    void withoutCall()
    {
        QFETCH(std::function<void(WebRTCSession &)>, operation);
        QFETCH(QString, warning);
        WebRTCSession session(node(kClient));
        MessageLog log;
        log.start();
        operation(session);
        // The stroke warning alone has no signature in front.
        const bool signed_ = !warning.startsWith(QLatin1String("Session "));
        const QStringList warnings = signed_ ? MessageLog::withoutSignature(log.warnings()) : log.warnings();
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // The shared screen id is kept whether or not a call takes the track; a window share
    // leaves it alone.
    void sharedScreenWithoutCall()
    {
        WebRTCSession session(node(kClient));
        session.enableScreenTrack(true, 0);
        QCOMPARE(session.sharedScreenId(), 0);
        session.enableWindowTrack(true, 42);
        QCOMPARE(session.sharedScreenId(), 0);
        session.enableScreenTrack(false, 0);
        QCOMPARE(session.sharedScreenId(), -1);
    }

    // Every setStats() call announces the property, changed or not.
    void statsAnnounced()
    {
        WebRTCSession session(node(kClient));
        QSignalSpy changed(&session, &WebRTCSession::statsChanged);
        session.setStats(true);
        session.setStats(true);
        QCOMPARE(changed.count(), 2);
        QVERIFY(session.stats());
        session.setStats(false);
        QVERIFY(!session.stats());
    }

    // Sound output is shared only when the picker says so.
    void outputEnabled_data()
    {
        QTest::addColumn<int>("manager"); // 0 none, 1 without sound, 2 with sound
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no source manager") << 0 << false;
        QTest::newRow("sound not shared") << 1 << false;
        QTest::newRow("sound shared") << 2 << true;
    }

    void outputEnabled()
    {
        QFETCH(int, manager);
        QFETCH(bool, enabled);
        corvane::SourceManager sources;
        sources.setShareAudio(manager == 2);
        WebRTCSession session(node(kClient));
        if (manager)
            session.setSourceManager(&sources);
        session.setOutputEnabled(true);
        QCOMPARE(session.outputEnabled(), enabled);
    }

    // A participant's track labels, taken only from messages about this session.
    void mediaStreamLabels()
    {
        WebRTCSession session(node(kClient));
        testsupport::SignalJournal journal(&session);
        MessageLog log;
        log.start();
        messenger()->receive(QJsonObject{{"subject", "mediastream-label"}, {"from", "someone-else"},
                                         {"stream", "screenLabel"}, {"label", "other"}});
        QCOMPARE(session.screenLabel(), QStringLiteral("screen"));
        for (const char *stream : {"screenLabel", "cameraLabel", "audioLabel"})
            messenger()->receive(QJsonObject{{"subject", "mediastream-label"}, {"from", kClient},
                                             {"stream", QLatin1String(stream)},
                                             {"label", QStringLiteral("{%1}").arg(QLatin1String(stream))}});
        QCOMPARE(session.screenLabel(), QStringLiteral("{screenLabel}"));
        QCOMPARE(session.cameraLabel(), QStringLiteral("{cameraLabel}"));
        QCOMPARE(session.audioLabel(), QStringLiteral("{audioLabel}"));
        QCOMPARE(session.jsonNode().value("cameraLabel").toString(), QStringLiteral("{cameraLabel}"));
        QVERIFY(journal.names.isEmpty());
        QVERIFY(log.warnings().isEmpty());
    }

    // The caller's "call-up" is accepted and both reach Connected; a second "call-up"
    // is refused by the session that has a call. Closing one ends both; closing again
    // only warns.
    void twoSessionsCall()
    {
        WebRTCSession alpha(node(QStringLiteral("alpha")));
        WebRTCSession beta(node(QStringLiteral("beta")));
        QCOMPARE(alpha.dst(), kReceiver);
        alpha.setDst(QStringLiteral("beta"));
        beta.setDst(QStringLiteral("alpha"));
        standAlone(beta);
        alpha.setCaller(true);
        beta.init();
        QVERIFY(!beta.hasCall());
        alpha.init();
        QVERIFY(alpha.hasCall());
        QVERIFY(QTest::qWaitFor([&] { return isConnected(alpha) && isConnected(beta); }, kEventTimeoutMs));
        QCOMPARE(messenger()->sentSubjects().count(QStringLiteral("call-up")), 1);
        QCOMPARE(messenger()->sentSubjects().count(QStringLiteral("accept-call")), 1);
        QCOMPARE(beta.call()->id(), alpha.call()->id());

        MessageLog log;
        log.start();
        QSignalSpy received(messenger(), &RecordingMessenger::received);
        messenger()->receive(QJsonObject{{"subject", "call-up"},
                                         {"callId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                         {"source", "alpha"}, {"from", "alpha"}, {"dest", "beta"}, {"to", "beta"}});
        QVERIFY(MessageLog::withoutSignature(log.warnings()).contains(QStringLiteral("Call already exists.")));
        QCOMPARE(messenger()->sentSubjects().count(QStringLiteral("accept-call")), 1);
        QVERIFY(isConnected(beta));

        alpha.close();
        QCOMPARE(alpha.status(), Session::SessionDisconnecting);
        QTRY_COMPARE_WITH_TIMEOUT(alpha.status(), Session::SessionDisconnected, kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(beta.status(), Session::SessionDisconnected, kEventTimeoutMs);
        QVERIFY(!alpha.hasCall() && !beta.hasCall());
        log.clear();
        alpha.close();
        QCOMPARE(MessageLog::withoutSignature(log.warnings()),
                 QStringList{QStringLiteral("The session is already closed or in process of being closed.")});
        QCOMPARE(alpha.status(), Session::SessionDisconnected);
    }

    // A session destroyed in the middle of its call hears nothing more of it, and the
    // call it leaves is hung up rather than left running.
    void destroyedWhileCalling()
    {
        auto alpha = std::make_unique<WebRTCSession>(node(QStringLiteral("alpha")));
        WebRTCSession beta(node(QStringLiteral("beta")));
        alpha->setDst(QStringLiteral("beta"));
        beta.setDst(QStringLiteral("alpha"));
        standAlone(beta);
        alpha->setCaller(true);
        alpha->init();
        QVERIFY(QTest::qWaitFor([&] { return isConnected(*alpha) && isConnected(beta); }, kEventTimeoutMs));
        const QSharedPointer<radov::Call> call = alpha->call();
        alpha.reset();
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), radov::Call::Disconnected, kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(beta.status(), Session::SessionDisconnected, kEventTimeoutMs);
    }

    // Resolution reports closer than 200 ms make one size change, to the last size.
    void resolutionDebounced()
    {
        QObject::disconnect(m_loop);
        WebRTCSession session(node(kClient));
        session.setCaller(true);
        session.init();
        QVERIFY(session.hasCall());
        QSignalSpy sized(&session, &Session::sizeChanged);
        Q_EMIT session.call()->resolutionChanged(QSize(640, 360));
        Q_EMIT session.call()->resolutionChanged(QSize(800, 600));
        Q_EMIT session.call()->resolutionChanged(QSize(1280, 720));
        QVERIFY(sized.wait(kEventTimeoutMs));
        QTest::qWait(300);
        QCOMPARE(sized.count(), 1);
        QCOMPARE(session.size(), QSize(1280, 720));
    }

    // The peer's presenter track becomes a source a video item shows; its removal and
    // return keep the same source.
    void remoteTrackShown()
    {
        QVERIFY(connectToPeer());
        QSignalSpy added(m_session.get(), &Session::sourceAdded);
        QSignalSpy removed(m_session.get(), &Session::sourceRemoved);
        // A strong red: Y 81, U 90, V 240.
        m_peer->addVideoTrack(radov::TrackConfig::SCREEN_AD_TRACK_STR, 320, 240, 81, 90, 240);
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, kEventTimeoutMs);
        QCOMPARE(added.first().first().toString(), QStringLiteral("screenAD"));
        QObject *source = m_session->getSource(QStringLiteral("screenAD"));
        QVERIFY(qobject_cast<avcore::QTVideoSource *>(source));

        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(160, 120);
        auto *item = new avcore::KUQTSurfaceItem(window.contentItem());
        item->setSize(QSizeF(160, 120));
        item->setSource(source);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
        const QColor expected = colourOf(81, 90, 240);
        QSignalSpy frames(source, SIGNAL(frameStats(int, int, qint64, qint64)));
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), kEventTimeoutMs);
        QColor shown;
        QTRY_VERIFY2_WITH_TIMEOUT(near(shown = window.grabWindow().pixelColor(80, 60), expected, 40),
                                  qPrintable(shown.name() + QLatin1Char(' ') + expected.name()), kEventTimeoutMs);

        m_peer->removeVideoTrack(radov::TrackConfig::SCREEN_AD_TRACK_STR);
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, kEventTimeoutMs);
        QCOMPARE(removed.first().first().toString(), QStringLiteral("screenAD"));
        m_peer->addVideoTrack(radov::TrackConfig::SCREEN_AD_TRACK_STR, 320, 240, 81, 90, 240);
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, kEventTimeoutMs);
        QCOMPARE(m_session->getSource(QStringLiteral("screenAD")), source);
        item->setSource(nullptr);

        // Destroyed while the track still runs: its source goes with it, unfed, and the
        // peer hears the hang-up.
        QPointer<QObject> watched = source;
        m_session.reset();
        QVERIFY(watched.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!m_peer->connected(), kEventTimeoutMs);
    }

    // Sharing the primary screen sends what the X screen shows and records the screen as
    // shared; a window share does not count as a shared screen. With a track running,
    // statistics come each second once asked for.
    void screenShared()
    {
        testsupport::TestDisplay display;
        QVERIFY(display.isOpen());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const unsigned long window = display.createWindow(screen, 0x20c040, {}, true);
        display.sync();

        QVERIFY(connectToPeer());
        const int primary = corvane::Utils::getPrimaryScreenId();
        m_session->enableWindowTrack(true, int(window));
        QCOMPARE(m_session->sharedScreenId(), -1);
        m_session->enableWindowTrack(false, int(window));
        m_session->enableScreenTrack(true, primary);
        QCOMPARE(m_session->sharedScreenId(), primary);
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->frames(QStringLiteral("screen"))
                                     && m_peer->frames(QStringLiteral("screen"))->count() >= 3,
                                 kEventTimeoutMs);
        const auto frame = m_peer->frames(QStringLiteral("screen"))->last();
        const auto &b = frame.buffer;
        const QColor shown = colourOf(
            int(testsupport::FrameCollector::mean(b->DataY(), b->StrideY(), b->width(), b->height())),
            int(testsupport::FrameCollector::mean(b->DataU(), b->StrideU(), b->ChromaWidth(), b->ChromaHeight())),
            int(testsupport::FrameCollector::mean(b->DataV(), b->StrideV(), b->ChromaWidth(), b->ChromaHeight())));
        QVERIFY2(near(shown, QColor(0x20c040), 24), qPrintable(shown.name()));

        QSignalSpy reports(m_session.get(), &WebRTCSession::localReportCompleted);
        QSignalSpy statsChanged(m_session.get(), &WebRTCSession::statsChanged);
        m_session->setStats(true);
        QCOMPARE(statsChanged.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty(), kEventTimeoutMs);
        const int first = reports.count();
        QTRY_VERIFY_WITH_TIMEOUT(reports.count() > first, kEventTimeoutMs);
        QVERIFY(reports.first().first().toString().size() > 0);
        m_session->setStats(false);
        QVERIFY(!m_session->stats());

        m_session->enableScreenTrack(false, primary);
        QCOMPARE(m_session->sharedScreenId(), -1);
        display.destroy(window);
    }

    // A file the session offers arrives whole at the peer; one the peer offers is taken
    // at once into the media folder.
    void filesBothWays()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(connectToPeer());
        m_peer->setDownloadPath(folder.filePath(QStringLiteral("peer")));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("peer"))));

        const QByteArray outgoing = fileContent(200 * 1024 + 3);
        const QString outgoingPath = folder.filePath(QStringLiteral("report.bin"));
        QVERIFY(writeFile(outgoingPath, outgoing));
        QSignalSpy sent(m_session.get(), &WebRTCSession::sendFileCompleted);
        const QUuid outgoingId = QUuid::createUuid();
        m_session->sendFileEvent(QUrl::fromLocalFile(outgoingPath), outgoingId.toString());
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->completedFiles.size(), 1, kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kEventTimeoutMs);
        QCOMPARE(m_peer->receivedFiles.size(), 1);
        QCOMPARE(sent.first().first().toUuid(), outgoingId);
        QVERIFY(readAll(m_peer->receivedFiles.first().path()) == outgoing);

        const QByteArray incoming = fileContent(64 * 1024 + 11);
        const QString incomingPath = folder.filePath(QStringLiteral("slides.bin"));
        QVERIFY(writeFile(incomingPath, incoming));
        QSignalSpy received(m_session.get(), &WebRTCSession::receiveFileCompleted);
        QSignalSpy progress(m_session.get(), &WebRTCSession::receiveFileProgress);
        const QUuid incomingId = m_peer->sendFile(incomingPath);
        QVERIFY(!incomingId.isNull());
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kEventTimeoutMs);
        QCOMPARE(received.first().first().toUuid(), incomingId);
        QVERIFY(!progress.isEmpty());
        const QDir media = corvane::Globals::instance()->mediaFolder();
        const QStringList stored = media.entryList(QDir::Files);
        QCOMPARE(stored.size(), 1);
        QVERIFY(readAll(media.filePath(stored.first())) == incoming);
    }

    // The session's own payloads reach the peer byte for byte.
    void payloadsReachPeer()
    {
        QVERIFY(connectToPeer());
        m_session->sendMouseEvent(true, 1, 1, 0x04000000, false, 640, 360);
        m_session->sendKeyboardTextEvent(QStringLiteral("ab"));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->rawData.size(), 5, kEventTimeoutMs);
        QCOMPARE(m_peer->rawData.first().size(), 32);
        corvane::DataChannelMouseEvent event;
        event.accepted = true;
        event.button = 1;
        event.buttons = 1;
        event.modifiers = 0x04000000;
        event.x = 640;
        event.y = 360;
        QCOMPARE(m_peer->rawData.first(), corvane::datachannel::encodeMouseEvent(event));
        QCOMPARE(m_peer->rawData.mid(1), corvane::datachannel::keyboardTextPayloads(QStringLiteral("ab")));
    }

    // Remote input end to end: the peer's move to (640, 360) (a 32-byte mouse payload,
    // 40 bytes on the channel) reaches the X pointer while the session shares the
    // primary screen with touchback on; with touchback off or a window shared it is
    // dropped. A window over the screen records the pointer's motions; a later move the
    // session injects shows that the payload under test had its turn.
    void remoteInputMovesPointer_data()
    {
        QTest::addColumn<bool>("touchback");
        QTest::addColumn<bool>("windowShared");
        QTest::addColumn<bool>("moves");
        QTest::newRow("primary screen, touchback on") << true << false << true;
        QTest::newRow("touchback off") << false << false << false;
        QTest::newRow("window shared") << true << true << false;
    }

    void remoteInputMovesPointer()
    {
        QFETCH(bool, touchback);
        QFETCH(bool, windowShared);
        QFETCH(bool, moves);
        testsupport::TestDisplay display;
        QVERIFY(display.isOpen());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const unsigned long window = display.createWindow(screen, 0x303030, {}, true);
        display.watchPointer(window);
        display.sync();

        QVERIFY(connectToPeer());
        m_session->setScreenSize(screen.size());
        m_session->setScaledSize(screen.size());
        const int primary = corvane::Utils::getPrimaryScreenId();
        const QPoint target(640, 360);
        // Every row starts from the same place, which also shows the way in works.
        allowRemoteInput(primary);
        QVERIFY(movePointer(display, QPoint(100, 100)));

        corvane::SettingsManager::instance()->setEnableTouchback(touchback);
        if (windowShared) {
            m_session->enableScreenTrack(false, primary);
            m_session->enableWindowTrack(true, int(window));
        }
        QCOMPARE(m_session->sharedScreenId(), windowShared ? -1 : primary);
        display.takePointerEvents();
        QSignalSpy received(m_session->call().data(), &radov::Call::dataChannelRawData);
        m_peer->call()->sendRawData(mouseMove(target));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kEventTimeoutMs);
        QCOMPARE(received.first().first().toByteArray(), mouseMove(target));

        if (windowShared)
            m_session->enableWindowTrack(false, int(window));
        allowRemoteInput(primary);
        QList<testsupport::PointerEvent> events;
        QVERIFY(movePointer(display, QPoint(200, 200), &events));
        const testsupport::PointerEvent moved{testsupport::PointerEvent::Motion, 0, target};
        QCOMPARE(events.contains(moved), moves);
        m_session->enableScreenTrack(false, primary);
        display.destroy(window);
    }
};

QTEST_MAIN(TestWebRTCSession)
#include "tst_webrtcsession.moc"
