#include "avcore/VideoDataFrame.h"
#include "radov/src/AsyncWithTimeout.h"
#include "tests/support/Waits.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerAction.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/TestFrames.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <mutex>

#include "api/media_stream_interface.h"
#include "rtc_base/event.h"

using namespace radov;
using testsupport::FrameCollector;

namespace {

constexpr int kPeerConnectMs = testsupport::kEventTimeoutMs;

// Records the remote candidates it hands to its connection, in order.
class RecordingPeer : public Peer
{
public:
    RecordingPeer()
        : Peer(PeerConfig(), IceServers())
    {
    }

    QStringList applied() const
    {
        std::lock_guard<std::mutex> lock(m_appliedMutex);
        return m_applied;
    }

protected:
    bool peerAddIceCandidate(const webrtc::IceCandidateInterface *candidate) override
    {
        std::string text;
        candidate->ToString(&text);
        {
            std::lock_guard<std::mutex> lock(m_appliedMutex);
            m_applied << QString::fromStdString(text);
        }
        return Peer::peerAddIceCandidate(candidate);
    }

private:
    mutable std::mutex m_appliedMutex;
    QStringList m_applied;
};

// What one side says to the other.
struct Said
{
    QStringList offers;
    QStringList answers;
    QStringList candidates; // candidate texts, without the end marker
    QStringList localTracks; // "id" of each localTrackAdded
    QStringList remoteTracks; // "id:kind" of each remoteTrackAdded
    QMap<QString, QString> localReports;
    QMap<QString, QString> remoteReports;
    bool gatheringDone = false;
};

// Two peers of one process joined as two calls would join them: every local SDP, candidate
// and track id goes to the other side, through this thread's event loop. Answers to the
// offering side can be held back until its far end has sent all its candidates, so that
// they arrive while a negotiation is under way.
class PeerLink : public QObject
{
public:
    PeerLink()
    {
        wire(offerer, answerer, saidByOfferer);
        wire(answerer, offerer, saidByAnswerer);
    }

    ~PeerLink() override
    {
        disconnect(&offerer, nullptr, this, nullptr);
        disconnect(&answerer, nullptr, this, nullptr);
    }

    void holdAnswers(bool hold)
    {
        m_holdAnswers = hold;
        if (!hold)
            releaseAnswers();
    }

    // Held answers go once the answering side has sent its last candidate.
    void releaseAnswersAfterCandidates() { m_releaseAfterCandidates = true; }

    RecordingPeer offerer;
    RecordingPeer answerer;
    Said saidByOfferer;
    Said saidByAnswerer;
    // Changes a local SDP on its way to the far end.
    std::function<QString(const QString &)> rewriteOffer;
    QStringList heldAnswers;

private:
    void wire(RecordingPeer &from, RecordingPeer &to, Said &said)
    {
        connect(&from, &Peer::sdpCreated, this, [this, &to, &said](const QString &type, const QString &sdp) {
            if (type == QLatin1String("offer")) {
                said.offers << sdp;
                to.setSessionDescription(type, rewriteOffer ? rewriteOffer(sdp) : sdp);
                return;
            }
            said.answers << sdp;
            if (m_holdAnswers) {
                heldAnswers << sdp;
                return;
            }
            to.setSessionDescription(type, sdp);
        }, Qt::QueuedConnection);
        connect(&from, &Peer::iceAdded, this,
                [this, &to, &said](const QString &mid, int index, const QString &candidate) {
                    if (index < 0) {
                        said.gatheringDone = true;
                        if (&said == &saidByAnswerer && m_releaseAfterCandidates) {
                            m_releaseAfterCandidates = false;
                            holdAnswers(false);
                        }
                    } else {
                        said.candidates << candidate;
                    }
                    to.addIceCandidate(mid, index, candidate);
                });
        connect(&from, &Peer::localTrackAdded, this,
                [&to, &said](const QString &id, const QString &uuid, const QString &mediaStreamId) {
                    said.localTracks << id;
                    to.setTrackUuid(id, uuid, mediaStreamId);
                });
        connect(&from, &Peer::remoteTrackAdded, this,
                [&said](const QString &id, const QString &kind) { said.remoteTracks << id + QLatin1Char(':') + kind; });
        connect(&from, &Peer::localReportCompleted, this,
                [&said](const QString &descriptor, const QString &report) { said.localReports[descriptor] = report; });
        connect(&from, &Peer::remoteReportCompleted, this,
                [&said](const QString &descriptor, const QString &report) { said.remoteReports[descriptor] = report; });
    }

    void releaseAnswers()
    {
        const QStringList answers = heldAnswers;
        heldAnswers.clear();
        for (const QString &answer : answers)
            offerer.setSessionDescription(QStringLiteral("answer"), answer);
    }

    bool m_holdAnswers = false;
    bool m_releaseAfterCandidates = false;
};

// The lines of the media section that starts with prefix ("m=video"), or none.
QStringList section(const QString &sdp, const QString &prefix, int which = 0)
{
    const QStringList lines = sdp.split(QStringLiteral("\r\n"));
    QStringList found;
    int seen = -1;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("m="))) {
            if (!found.isEmpty())
                break;
            if (line.startsWith(prefix) && ++seen == which)
                found << line;
            continue;
        }
        if (!found.isEmpty())
            found << line;
    }
    return found;
}

// Runs work on the library's signalling thread, as the library runs its notifications.
void onSignalingThread(const std::function<void()> &work)
{
    radov::asyncWithTimeout(WebRTCCore::instance()->signalingThread(), work, radov::kAsyncTimeoutMs);
}

PeerAction *addAction(TrackConfig::TrackType type, const QString &id)
{
    return new PeerAction(PeerAction::ADD, TrackConfig(type, id), QStringLiteral("{call}"));
}

PeerAction *removeAction(TrackConfig::TrackType type, const QString &id)
{
    return new PeerAction(PeerAction::REMOVE, TrackConfig(type, id), QString());
}

std::shared_ptr<avcore::AVDataFrame> picture(int width, int height)
{
    return testsupport::solidFrame(avcore::I420, width, height, 120, 128, 128);
}

// Hands a batch over as the call's action thread does; the actions stay the caller's.
void runBatch(Peer &peer, const QList<PeerAction *> &actions)
{
    peer.actions(actions);
    qDeleteAll(actions);
}

} // namespace

// Two radov::Peer objects of one process on loopback, joined as their calls would join
// them: negotiation, candidates, tracks, sinks and statistics.
class TestPeer : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

    // Joins the pair: the answer waits until every candidate of the answering side has
    // reached the offering side, which is still negotiating then.
    static bool connectPair(PeerLink &link)
    {
        link.holdAnswers(true);
        link.releaseAnswersAfterCandidates();
        link.offerer.call();
        return QTest::qWaitFor(
            [&] {
                return link.offerer.state() == Peer::Connected && link.answerer.state() == Peer::Connected
                    && link.offerer.isSignalingStable() && link.answerer.isSignalingStable();
            },
            kPeerConnectMs);
    }

    // Waits for both sides to be stable with every offer answered.
    static bool settled(PeerLink &link)
    {
        return QTest::qWaitFor(
            [&] {
                return link.offerer.isSignalingStable() && link.answerer.isSignalingStable()
                    && link.saidByOfferer.offers.size() == link.saidByAnswerer.answers.size()
                    && link.heldAnswers.isEmpty();
            },
            kPeerConnectMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // The offering side's data channel starts the first negotiation; the far end's
    // candidates arrive before its answer and are applied once the offering side is
    // stable, each once, in the order they came.
    void connectsWithStoredCandidates()
    {
        PeerLink link;
        QSignalSpy offererChannel(&link.offerer, &Peer::dataChannelAdded);
        QSignalSpy answererChannel(&link.answerer, &Peer::dataChannelAdded);
        QVERIFY(connectPair(link));

        QCOMPARE(link.saidByOfferer.offers.size(), 1);
        QCOMPARE(link.saidByAnswerer.answers.size(), 1);
        QVERIFY(!link.saidByAnswerer.candidates.isEmpty());
        QTRY_COMPARE(link.offerer.applied(), link.saidByAnswerer.candidates);
        QCOMPARE(offererChannel.count(), 1);
        QTRY_COMPARE(answererChannel.count(), 1);
        QVERIFY(link.offerer.dataChannel() && link.answerer.dataChannel());
        QCOMPARE(link.answerer.dataChannel()->label(), std::string("dataChannel"));

        testsupport::MessageLog log;
        log.start();
        link.offerer.call();
        QVERIFY(log.warnings().contains(QStringLiteral("DataChannel already created")));
    }

    // A batch adds two tracks with one offer; the far end announces each under its label.
    // The offer carries the client's rewriting, and an answer takes the far end's
    // bandwidth when its offer gives one.
    void batchOfTracks()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        link.rewriteOffer = [](const QString &sdp) {
            return QString(sdp).replace(QRegularExpression(QStringLiteral("b=AS:4044")), QStringLiteral("b=AS:2500"));
        };
        const int transceivers = int(link.offerer.peerGetTransceivers().size());
        runBatch(link.offerer, {addAction(TrackConfig::screenAD, QStringLiteral("screen")),
                                addAction(TrackConfig::audio, QStringLiteral("audio"))});
        QTRY_COMPARE(link.saidByOfferer.offers.size(), 2);
        QVERIFY(settled(link));
        QCOMPARE(int(link.offerer.peerGetTransceivers().size()), transceivers + 2);
        QCOMPARE(link.saidByOfferer.localTracks, (QStringList{QStringLiteral("screen"), QStringLiteral("audio")}));
        QTRY_COMPARE(link.saidByAnswerer.remoteTracks.size(), 2);
        QStringList arrived = link.saidByAnswerer.remoteTracks;
        arrived.sort();
        QCOMPARE(arrived, (QStringList{QStringLiteral("audio:audio"), QStringLiteral("screen:video")}));
        // Matched by media stream id, and known by the receiver's id from then on.
        for (const TrackConfig &remote : link.answerer.config().tracks(PeerConfig::remote)) {
            QVERIFY(remote.active());
            QVERIFY(link.answerer.getReceiver(remote.uuid()));
        }

        const QString offer = link.saidByOfferer.offers.last();
        const QStringList video = section(offer, QStringLiteral("m=video"));
        QVERIFY(!video.isEmpty());
        QVERIFY(video.contains(QStringLiteral("b=AS:4044")));
        QCOMPARE(video.filter(QStringLiteral("b=AS:")).size(), 1);
        // H264 first on the media line.
        const QString firstPayload = video.first().section(QLatin1Char(' '), 3, 3);
        QVERIFY(video.contains(QStringLiteral("a=rtpmap:%1 H264/90000").arg(firstPayload)));
        const QStringList audio = section(offer, QStringLiteral("m=audio"));
        QVERIFY(audio.contains(QStringLiteral("b=AS:128")));
        const QString opus = audio.filter(QRegularExpression(QStringLiteral("^a=rtpmap:\\d+ opus/"))).value(0);
        const QString opusPayload = opus.section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, 0);
        const QString parameters = audio.filter(QStringLiteral("a=fmtp:%1 ").arg(opusPayload)).value(0);
        QVERIFY2(parameters.contains(QStringLiteral("stereo=1")) && parameters.contains(QStringLiteral("maxaveragebitrate=128000")),
                 qPrintable(parameters));
        // The answer copies the bandwidth the offer gave.
        QVERIFY(section(link.saidByAnswerer.answers.last(), QStringLiteral("m=video")).contains(QStringLiteral("b=AS:2500")));
    }

    // A second offer of one exchange, come before the answer to the first: its video
    // bandwidth replaces the first's, and 0 leaves the answer to the local limits; without
    // a bandwidth line the first's holds. (A number that does not fit is refused with the
    // whole offer by the library's parser.)
    void remoteOfferBandwidth_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answered");
        QTest::newRow("another value") << QStringLiteral("b=AS:1000") << QStringLiteral("b=AS:1000");
        QTest::newRow("zero") << QStringLiteral("b=AS:0") << QStringLiteral("b=AS:4044");
        QTest::newRow("no bandwidth line") << QString() << QStringLiteral("b=AS:2500");
    }

    void remoteOfferBandwidth()
    {
        QFETCH(QString, second);
        QFETCH(QString, answered);
        PeerLink link;
        QVERIFY(connectPair(link));
        runBatch(link.offerer, {addAction(TrackConfig::screenAD, QStringLiteral("screen"))});
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByOfferer.offers.size(), 2, kPeerConnectMs);
        QVERIFY(settled(link));
        const QString offer = link.saidByOfferer.offers.last();
        QVERIFY(section(offer, QStringLiteral("m=video")).contains(QStringLiteral("b=AS:4044")));
        const auto withBandwidth = [&offer](const QString &line) {
            return QString(offer).replace(QStringLiteral("b=AS:4044\r\n"), line.isEmpty() ? QString() : line + QStringLiteral("\r\n"));
        };
        const int answers = link.saidByAnswerer.answers.size();
        // Both are read before this thread makes the answer.
        link.answerer.setSessionDescription(QStringLiteral("offer"), withBandwidth(QStringLiteral("b=AS:2500")));
        link.answerer.setSessionDescription(QStringLiteral("offer"), withBandwidth(second));
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.answers.size(), answers + 1, kPeerConnectMs);
        const QStringList video = section(link.saidByAnswerer.answers.last(), QStringLiteral("m=video"));
        QVERIFY2(video.contains(answered), qPrintable(video.join(QLatin1Char('\n'))));
        QTRY_VERIFY_WITH_TIMEOUT(link.answerer.isSignalingStable(), kPeerConnectMs);
    }

    // Three renegotiation notices while an offer is out make one more offer, once the
    // answer is in; an ICE restart gathers again and ends with the marker again.
    void noticesDuringNegotiationGiveOneOffer()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        link.saidByAnswerer.gatheringDone = false;
        link.holdAnswers(true);
        link.offerer.restartIce();
        QTRY_COMPARE_WITH_TIMEOUT(link.heldAnswers.size(), 1, kPeerConnectMs);
        const int offers = link.saidByOfferer.offers.size();
        QCOMPARE(offers, 2);
        onSignalingThread([&link] {
            for (int notice = 0; notice < 3; ++notice)
                link.offerer.OnRenegotiationNeeded();
        });
        link.holdAnswers(false);
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByOfferer.offers.size(), offers + 1, kPeerConnectMs);
        QVERIFY(settled(link));
        QCOMPARE(link.saidByOfferer.offers.size(), offers + 1);
        QTRY_VERIFY(link.saidByAnswerer.gatheringDone);
        QTRY_COMPARE_WITH_TIMEOUT(link.offerer.state(), Peer::Connected, kPeerConnectMs);
    }

    // Changes that come during a negotiation wait for its end and are then carried out
    // in order; one that changes nothing (a track never added) makes no offer, and the
    // next one follows at once.
    void queuedChangesReplayed()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        testsupport::MessageLog log;
        log.start();
        link.holdAnswers(true);
        link.offerer.restartIce();
        QTRY_COMPARE_WITH_TIMEOUT(link.heldAnswers.size(), 1, kPeerConnectMs);
        runBatch(link.offerer, {removeAction(TrackConfig::camera, QStringLiteral("camera")),
                                addAction(TrackConfig::cameraAD, QStringLiteral("cameraAD"))});
        QVERIFY(log.texts().contains(QStringLiteral("Did not create offer.")));
        QVERIFY(link.saidByOfferer.localTracks.isEmpty());
        const int offers = link.saidByOfferer.offers.size();
        link.holdAnswers(false);
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByOfferer.localTracks, QStringList{QStringLiteral("cameraAD")}, kPeerConnectMs);
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByOfferer.offers.size(), offers + 1, kPeerConnectMs);
        QVERIFY(settled(link));
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.remoteTracks, QStringList{QStringLiteral("cameraAD:video")},
                                  kPeerConnectMs);
        QVERIFY(log.warnings().contains(QStringLiteral("No exist a TrackConfig for the track \"camera\"")));
        QVERIFY(link.offerer.hasActiveTracks(PeerConfig::local));
    }

    // A removed track leaves the far end (which drops what it knew of it); added again
    // under the same label it keeps its media stream id and gets a new track id.
    void removeAndAddAgain()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        QSignalSpy removedHere(&link.offerer, &Peer::localTrackRemoved);
        QSignalSpy removedThere(&link.answerer, &Peer::remoteTrackRemoved);
        const QString screen = TrackConfig::SCREEN_AD_TRACK_STR;
        runBatch(link.offerer, {addAction(TrackConfig::screenAD, screen)});
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.remoteTracks.size(), 1, kPeerConnectMs);
        QVERIFY(settled(link));
        const TrackConfig first = link.offerer.config().findTrackById(PeerConfig::local, screen);

        runBatch(link.offerer, {removeAction(TrackConfig::screenAD, screen)});
        QTRY_COMPARE_WITH_TIMEOUT(removedThere.count(), 1, kPeerConnectMs);
        QCOMPARE(removedThere.first(), (QVariantList{screen, QStringLiteral("video")}));
        QCOMPARE(removedHere.count(), 1);
        QCOMPARE(removedHere.first(), (QVariantList{screen, first.uuid()}));
        QVERIFY(settled(link));
        const TrackConfig removed = link.offerer.config().findTrackById(PeerConfig::local, screen);
        QVERIFY(!removed.active());
        QVERIFY(link.answerer.config().findTrackById(PeerConfig::remote, screen).empty());

        runBatch(link.offerer, {addAction(TrackConfig::screenAD, screen)});
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.remoteTracks.size(), 2, kPeerConnectMs);
        QVERIFY(settled(link));
        const TrackConfig again = link.offerer.config().findTrackById(PeerConfig::local, screen);
        QVERIFY(again.active());
        QCOMPARE(again.mediaStreamId(), first.mediaStreamId());
        QVERIFY(again.uuid() != first.uuid());
        QVERIFY(link.answerer.config().findTrackById(PeerConfig::remote, screen).active());
    }

    // Pausing and resuming switch the track, and nothing is negotiated.
    void pauseAndResume()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        const QString screen = TrackConfig::SCREEN_AD_TRACK_STR;
        runBatch(link.offerer, {addAction(TrackConfig::screenAD, screen)});
        QVERIFY(!link.offerer.hasActiveTracks(PeerConfig::local));
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.remoteTracks.size(), 1, kPeerConnectMs);
        QVERIFY(settled(link));
        QVERIFY(link.offerer.hasActiveTracks(PeerConfig::local));
        const TrackConfig local = link.offerer.config().findTrackById(PeerConfig::local, screen);
        const TrackConfig remote = link.answerer.config().findTrackById(PeerConfig::remote, screen);
        QVERIFY(link.offerer.hasTrack(PeerConfig::local, local));
        QVERIFY(link.answerer.hasTrack(PeerConfig::remote, remote));

        QSignalSpy offererSignaling(&link.offerer, &Peer::signalingChanged);
        QSignalSpy answererSignaling(&link.answerer, &Peer::signalingChanged);
        const int offers = link.saidByOfferer.offers.size();
        link.offerer.pauseTrack(local, PeerConfig::local);
        QVERIFY(!link.offerer.getSenderTrack(local.uuid())->enabled());
        link.answerer.pauseTrack(remote, PeerConfig::remote);
        QVERIFY(!link.answerer.getReceiverTrack(remote.uuid())->enabled());
        link.offerer.resumeTrack(local, PeerConfig::local);
        QVERIFY(link.offerer.getSenderTrack(local.uuid())->enabled());
        link.answerer.resumeTrack(remote, PeerConfig::remote);
        QVERIFY(link.answerer.getReceiverTrack(remote.uuid())->enabled());

        // Whatever the library would have reported by now has arrived.
        onSignalingThread([] {});
        QCoreApplication::processEvents();
        QCOMPARE(offererSignaling.count(), 0);
        QCOMPARE(answererSignaling.count(), 0);
        QCOMPARE(link.saidByOfferer.offers.size(), offers);
        QVERIFY(link.offerer.isSignalingStable() && link.answerer.isSignalingStable());
    }

    // Each sent track gets its own report, and so does each received one.
    void statistics()
    {
        PeerLink link;
        QVERIFY(connectPair(link));
        runBatch(link.offerer, {addAction(TrackConfig::screenAD, QStringLiteral("screen")),
                                addAction(TrackConfig::audio, QStringLiteral("audio"))});
        QTRY_COMPARE_WITH_TIMEOUT(link.saidByAnswerer.remoteTracks.size(), 2, kPeerConnectMs);
        QVERIFY(settled(link));

        auto *module =
            dynamic_cast<ActiveDisplayVideoCaptureImpl *>(core->getADCapturer(QStringLiteral("ADScreenId")));
        QVERIFY(module);
        VideoCapturer capturer;
        module->setSource(&capturer);
        QTimer pusher;
        connect(&pusher, &QTimer::timeout, &capturer, [&capturer] {
            capturer.setFrame(picture(320, 240), 0);
        });
        pusher.start(40);

        auto sent = [&link](const QString &id) {
            return link.saidByOfferer.localReports.value(id).contains(QRegularExpression(QStringLiteral("bytesSent: [1-9]")));
        };
        auto received = [&link](const QString &id) {
            return link.saidByAnswerer.remoteReports.value(id).contains(
                QRegularExpression(QStringLiteral("packetReceived: [1-9]")));
        };
        QTRY_VERIFY_WITH_TIMEOUT((link.offerer.getLocalStats(), link.answerer.getRemoteStats(),
                                  sent(QStringLiteral("screen")) && sent(QStringLiteral("audio"))
                                      && received(QStringLiteral("screen")) && received(QStringLiteral("audio"))),
                                 kPeerConnectMs);
        pusher.stop();
        module->setSource(nullptr);

        QCOMPARE(link.saidByOfferer.localReports.keys(), (QStringList{QStringLiteral("audio"), QStringLiteral("screen")}));
        const QString screen = link.saidByOfferer.localReports.value(QStringLiteral("screen"));
        const QString audio = link.saidByOfferer.localReports.value(QStringLiteral("audio"));
        for (const QString &field : {QStringLiteral("id: "), QStringLiteral("packetsSent: "), QStringLiteral("bitrate(kbps): ")}) {
            QVERIFY2(screen.contains(field), qPrintable(screen));
            QVERIFY2(audio.contains(field), qPrintable(audio));
        }
        QVERIFY2(screen.contains(QStringLiteral("framesEncoded: ")) && screen.contains(QStringLiteral("video/")),
                 qPrintable(screen));
        QVERIFY2(audio.contains(QStringLiteral("audio/opus")), qPrintable(audio));
        QVERIFY(link.saidByAnswerer.remoteReports.value(QStringLiteral("screen")).contains(QStringLiteral("framesDecoded: ")));

        // Closing drops every callback: nothing more is reported.
        link.offerer.close();
        QTRY_COMPARE(link.offerer.state(), Peer::Closed);
        QVERIFY(link.offerer.config().tracks(PeerConfig::local).isEmpty());
        // Reports already on their way still arrive.
        onSignalingThread([] {});
        QCoreApplication::processEvents();
        link.saidByOfferer.localReports.clear();
        link.offerer.getLocalStats();
        onSignalingThread([] {});
        QCoreApplication::processEvents();
        QVERIFY(link.saidByOfferer.localReports.isEmpty());

        testsupport::MessageLog log;
        log.start();
        link.offerer.close();
        QVERIFY(log.warnings().isEmpty());
        QVERIFY(log.texts().filter(QStringLiteral("PeerConnection was closed previously")).size() == 1);
    }

    // A sink attachment the worker thread does not start within the limit is given up,
    // and does not happen when the thread gets to it later.
    void lateSinkAttachmentIsGivenUp()
    {
        TrackConfig config(TrackConfig::screenAD, QStringLiteral("screen"));
        config.setUuid(QStringLiteral("{sink-test}"));
        rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = core->createTrack(config, nullptr);
        QVERIFY(track);
        auto *video = static_cast<webrtc::VideoTrackInterface *>(track.get());
        Peer peer{PeerConfig(), IceServers()};

        auto release = std::make_shared<rtc::Event>();
        core->workerThread()->PostTask([release] { release->Wait(rtc::Event::kForever); });
        FrameCollector late;
        FrameCollector control;
        QList<int> results;
        auto record = [&results](webrtc::RTCError error) { results << int(error.type()); };
        peer.videoTrackAddSink(video, &late, record);
        QCOMPARE(results, QList<int>{int(webrtc::RTCErrorType::INTERNAL_ERROR)});
        release->Set();
        peer.videoTrackAddSink(video, &control, record);
        QCOMPARE(results.last(), int(webrtc::RTCErrorType::NONE));

        auto *module =
            dynamic_cast<ActiveDisplayVideoCaptureImpl *>(core->getADCapturer(QStringLiteral("ADScreenId")));
        QVERIFY(module);
        VideoCapturer capturer;
        module->setSource(&capturer);
        QTRY_VERIFY((capturer.setFrame(picture(64, 48), 0),
                     control.count() >= 3));
        QCOMPARE(late.count(), 0);
        module->setSource(nullptr);
        peer.videoTrackRemoveSink(video, &control, record);
        QCOMPARE(results.last(), int(webrtc::RTCErrorType::NONE));
        track = nullptr;
    }

    // A peer deleted while the library still works on its requests: what the library
    // reports afterwards reaches observers that are still there, and no one else.
    void destroyedWithRequestsPending()
    {
        for (int round = 0; round < 3; ++round) {
            auto *offering = new Peer(PeerConfig(), IceServers());
            offering->call();
            auto *answering = new Peer(PeerConfig(), IceServers());
            delete offering;
            delete answering;
        }
        onSignalingThread([] {});
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestPeer)
#include "tst_peer.moc"
