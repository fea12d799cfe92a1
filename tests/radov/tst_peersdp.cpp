/*
 * Checks the text transformations on SDP, then the peer and the observer adapters that surround
 * them, without a network connection. Most cases feed a list of lines through lines() into one sdp
 * function and compare the whole result, so an unexpected change to any other line fails as well.
 * Later tests call the same rewriting through Peer, which takes its limits from the shared
 * WebRTCCore. Since those settings outlive a test, cleanup() restores them each time.
 */
#include "radov/src/Peer.h"
#include "radov/src/PeerObservers.h"
#include "radov/src/SdpRewriting.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/MessageLog.h"

#include <QSignalSpy>
#include <QtTest>

using namespace radov;

namespace {

// Puts CRLF between the lines but none after the last. A list that ends with an empty string, as
// the offer does, therefore gives a text with a closing line break: "a", "b", "" becomes a, CRLF,
// b, CRLF.
QString lines(const QStringList &list)
{
    return list.join(QStringLiteral("\r\n"));
}

// A local offer as the library writes one: audio with Opus, video with VP8, H264 and
// their retransmission payloads.
const QStringList offer{
    QStringLiteral("v=0"),
    QStringLiteral("o=- 1 2 IN IP4 127.0.0.1"),
    QStringLiteral("s=-"),
    QStringLiteral("t=0 0"),
    QStringLiteral("m=audio 9 UDP/TLS/RTP/SAVPF 111 63"),
    QStringLiteral("c=IN IP4 0.0.0.0"),
    QStringLiteral("a=rtpmap:111 opus/48000/2"),
    QStringLiteral("a=fmtp:111 minptime=10;useinbandfec=1"),
    QStringLiteral("a=rtpmap:63 red/48000/2"),
    QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 96 97 102 103"),
    QStringLiteral("c=IN IP4 0.0.0.0"),
    QStringLiteral("a=rtpmap:96 VP8/90000"),
    QStringLiteral("a=rtpmap:97 rtx/90000"),
    QStringLiteral("a=fmtp:97 apt=96"),
    QStringLiteral("a=rtpmap:102 H264/90000"),
    QStringLiteral("a=rtpmap:103 rtx/90000"),
    QStringLiteral("a=fmtp:103 apt=102"),
    QString(),
};

} // namespace

// The client's own SDP rewriting (canned SDP in, exact SDP out), and what a peer without
// a connection does.
class TestPeerSdp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The core is a single shared instance, and peerUsesTheCoreSettings() changes it. QtTest runs
    // this even after a failed check, so the next test starts from the same values.
    void cleanup()
    {
        WebRTCCore *core = WebRTCCore::instance();
        core->setForceH264(true);
        core->setMaxDesktopSize(webrtc::DesktopSize(1920, 1080));
        core->setMaxScreenCaptureFPS(15);
    }

    // The rows fit 0.13 bits per pixel, rounded up to whole kbps. For the defaults, 1920 x 1080 x
    // 15 is 31,104,000 pixels a second, times 0.13 gives 4043.52 kbps, hence 4044. The largest row
    // has 3,981,312,000 pixels a second, more than a signed 32-bit number can hold.
    void videoBandwidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fps");
        QTest::addColumn<uint>("kbps");
        QTest::newRow("defaults") << 1920 << 1080 << 15 << 4044u;
        QTest::newRow("720p, rounded up from 1797.12") << 1280 << 720 << 15 << 1798u;
        // Would wrap a 32-bit product into a negative number.
        QTest::newRow("8K at 120") << 7680 << 4320 << 120 << 517571u;
        // An empty desktop gives 0, with no lower limit applied.
        QTest::newRow("nothing") << 0 << 0 << 15 << 0u;
    }

    void videoBandwidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fps);
        QFETCH(uint, kbps);
        QCOMPARE(sdp::videoBandwidthKbps(width, height, fps), kbps);
    }

    void rewriteBandwidth_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<uint>("videoKbps");
        QTest::addColumn<QStringList>("expected");

        // The expected text is edited from the bottom up, because the positions are looked up in
        // the untouched offer. The video line is at 9, the Opus parameters at 7 and the audio line
        // at 4; inserting below the audio line first would shift the other two.
        QStringList rewritten = offer;
        rewritten.insert(offer.indexOf(QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 96 97 102 103")) + 1,
                         QStringLiteral("b=AS:4044"));
        rewritten[offer.indexOf(QStringLiteral("a=fmtp:111 minptime=10;useinbandfec=1"))] =
            QStringLiteral("a=fmtp:111 minptime=10;useinbandfec=1;stereo=1; maxaveragebitrate=128000");
        rewritten.insert(offer.indexOf(QStringLiteral("m=audio 9 UDP/TLS/RTP/SAVPF 111 63")) + 1,
                         QStringLiteral("b=AS:128"));
        QTest::newRow("bandwidth after each media line, stereo Opus") << offer << 4044u << rewritten;

        // The value passed in is written as it is, directly below the media line and ahead of the
        // c= line.
        QTest::newRow("the far end's bandwidth")
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 96"), QStringLiteral("c=IN IP4 0.0.0.0"), QString()}
            << 2500u
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 96"), QStringLiteral("b=AS:2500"),
                           QStringLiteral("c=IN IP4 0.0.0.0"), QString()};

        // An existing b=AS line is replaced, so a section never ends up with two of them. The
        // session-level b=CT line before the first media line is left alone.
        QTest::newRow("b=AS replaced, b=TIAS and b=CT kept")
            << QStringList{QStringLiteral("b=CT:1000"), QStringLiteral("m=video 9 RTP/SAVPF 96"),
                           QStringLiteral("b=AS:300"), QStringLiteral("b=TIAS:300000"),
                           QStringLiteral("m=audio 9 RTP/SAVPF 0"), QStringLiteral("b=AS:64")}
            << 4044u
            << QStringList{QStringLiteral("b=CT:1000"), QStringLiteral("m=video 9 RTP/SAVPF 96"),
                           QStringLiteral("b=AS:4044"), QStringLiteral("b=TIAS:300000"),
                           QStringLiteral("m=audio 9 RTP/SAVPF 0"), QStringLiteral("b=AS:128")};

        // Only audio and video sections get a bandwidth line; a data channel section passes
        // through unchanged.
        QTest::newRow("no bandwidth for other sections")
            << QStringList{QStringLiteral("m=application 9 UDP/DTLS/SCTP webrtc-datachannel"),
                           QStringLiteral("c=IN IP4 0.0.0.0")}
            << 4044u
            << QStringList{QStringLiteral("m=application 9 UDP/DTLS/SCTP webrtc-datachannel"),
                           QStringLiteral("c=IN IP4 0.0.0.0")};

        // The payload number has to match as a whole: "a=fmtp:1110" begins with "a=fmtp:111" and
        // must still not be taken for the Opus parameters. No parameter line is invented when
        // there is none for 111.
        const QStringList noParameters{QStringLiteral("m=audio 9 RTP/SAVPF 111 110"),
                                       QStringLiteral("a=rtpmap:111 opus/48000/2"),
                                       QStringLiteral("a=fmtp:1110 other=1"), QStringLiteral("a=fmtp:110 x=1")};
        QTest::newRow("opus without its parameters: nothing appended")
            << noParameters << 4044u
            << QStringList{QStringLiteral("m=audio 9 RTP/SAVPF 111 110"), QStringLiteral("b=AS:128"),
                           QStringLiteral("a=rtpmap:111 opus/48000/2"), QStringLiteral("a=fmtp:1110 other=1"),
                           QStringLiteral("a=fmtp:110 x=1")};

        // Payload 109 is remembered across the G722 line until its parameters turn up. The codec
        // name and the attribute name match in either case, and the original spelling is kept.
        // Without a media line no bandwidth is added.
        QTest::newRow("opus parameters found later")
            << QStringList{QStringLiteral("a=rtpmap:109 OPUS/48000/2"), QStringLiteral("a=rtpmap:9 G722/8000"),
                           QStringLiteral("a=FMTP:109 minptime=10")}
            << 4044u
            << QStringList{QStringLiteral("a=rtpmap:109 OPUS/48000/2"), QStringLiteral("a=rtpmap:9 G722/8000"),
                           QStringLiteral("a=FMTP:109 minptime=10;stereo=1; maxaveragebitrate=128000")};
    }

    void rewriteBandwidth()
    {
        QFETCH(QStringList, input);
        QFETCH(uint, videoKbps);
        QFETCH(QStringList, expected);
        // Input and expectation are joined in the same way, so line breaks, including a trailing
        // one, are compared too.
        QCOMPARE(sdp::rewriteBandwidth(lines(input), videoKbps), lines(expected));
    }

    void preferH264_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");

        // Shared tail for several rows. The H264 payloads appear here as 102, 127, 125, which
        // differs from numeric order and so shows which order the result follows.
        const QStringList maps{QStringLiteral("a=rtpmap:96 VP8/90000"), QStringLiteral("a=rtpmap:102 H264/90000"),
                               QStringLiteral("a=rtpmap:127 H264/90000"), QStringLiteral("a=rtpmap:125 H264/90000"),
                               QStringLiteral("a=rtpmap:103 rtx/90000"), QStringLiteral("a=fmtp:103 apt=102")};
        // The H264 payloads 102, 127 and 125 move to the front, and the others keep their relative
        // order: 96 97 103. The retransmission payload 103 belongs to 102 but is not moved along
        // with it.
        QTest::newRow("H264 payloads first, in rtpmap order")
            << QStringList{QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 96 97 102 103 127 125")} + maps
            << QStringList{QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 102 127 125 96 97 103")} + maps;

        QTest::newRow("no video media line") << maps << maps;
        // A media line with only three fields has no payloads to reorder and must come back as it
        // was, although H264 is mapped below it.
        const QStringList threeFields = QStringList{QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF")} + maps;
        QTest::newRow("video media line without payloads") << threeFields << threeFields;
        // With no H264 payload to prefer, the order offered stays.
        const QStringList noH264{QStringLiteral("m=video 9 RTP/SAVPF 96 97"), QStringLiteral("a=rtpmap:96 VP8/90000")};
        QTest::newRow("no H264") << noH264 << noH264;

        // A screen and a camera section (or a re-offer): each line keeps its own payloads.
        QTest::newRow("two video sections")
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 96 102 104"),
                           QStringLiteral("a=rtpmap:96 VP8/90000"),
                           QStringLiteral("a=rtpmap:102 H264/90000"),
                           QStringLiteral("a=rtpmap:104 H264/90000"),
                           QStringLiteral("m=audio 9 RTP/SAVPF 111"),
                           QStringLiteral("a=rtpmap:111 opus/48000/2"),
                           QStringLiteral("m=video 9 RTP/SAVPF 98 106"),
                           QStringLiteral("a=rtpmap:98 VP9/90000"),
                           QStringLiteral("a=rtpmap:106 H264/90000")}
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 102 104 96"),
                           QStringLiteral("a=rtpmap:96 VP8/90000"),
                           QStringLiteral("a=rtpmap:102 H264/90000"),
                           QStringLiteral("a=rtpmap:104 H264/90000"),
                           QStringLiteral("m=audio 9 RTP/SAVPF 111"),
                           QStringLiteral("a=rtpmap:111 opus/48000/2"),
                           QStringLiteral("m=video 9 RTP/SAVPF 106 98"),
                           QStringLiteral("a=rtpmap:98 VP9/90000"),
                           QStringLiteral("a=rtpmap:106 H264/90000")};

        // A channel count after the clock rate must not keep the codec from being recognised as
        // H264, and the closing line break has to survive.
        QTest::newRow("rtpmap with channels and a trailing break")
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 96 100"), QStringLiteral("a=rtpmap:100 H264/90000/1"),
                           QString()}
            << QStringList{QStringLiteral("m=video 9 RTP/SAVPF 100 96"), QStringLiteral("a=rtpmap:100 H264/90000/1"),
                           QString()};
    }

    void preferH264()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QCOMPARE(sdp::preferH264(lines(input)), lines(expected));
    }

    // -1: no bandwidth line in a video section, so the peer keeps what it had.
    void remoteVideoBandwidth_data()
    {
        // The rows mix CRLF and bare LF, and the parser has to accept both.
        QTest::addColumn<QString>("sdp");
        QTest::addColumn<qint64>("kbps");
        QTest::newRow("space after the colon")
            << QStringLiteral("v=0\r\nm=video 9 RTP/SAVPF 96\r\nb=AS: 2500\r\n") << qint64(2500);
        // The 64 belongs to the audio section and must not be reported as video bandwidth.
        QTest::newRow("audio section ignored")
            << QStringLiteral("m=audio 9 RTP/SAVPF 0\r\nb=AS:64\r\nm=video 9 RTP/SAVPF 96\r\nc=IN IP4 0.0.0.0\r\n")
            << qint64(-1);
        // An application section does not end the video section, so its b=AS:30 is read as the
        // video value.
        QTest::newRow("a data section keeps video open")
            << QStringLiteral("m=video 9 RTP/SAVPF 96\nm=application 9 DTLS/SCTP 5000\nb=AS:30\n") << qint64(30);
        QTest::newRow("the last one wins")
            << QStringLiteral("m=video 9 RTP/SAVPF 96\nb=AS:100\nm=video 9 RTP/SAVPF 97\nb=AS:200\n") << qint64(200);
        // An explicit zero is a value of its own and is kept apart from "no line found".
        QTest::newRow("zero") << QStringLiteral("m=video 9 RTP/SAVPF 96\nb=AS:0\n") << qint64(0);
        QTest::newRow("a later zero wins")
            << QStringLiteral("m=video 9 RTP/SAVPF 96\nb=AS:100\nb=AS:0\n") << qint64(0);
        // 99999999999 is above the 32-bit maximum of 4294967295. The line is still counted as
        // found, with the value 0.
        QTest::newRow("does not fit") << QStringLiteral("m=video 9 RTP/SAVPF 96\nb=AS:99999999999\n") << qint64(0);
    }

    void remoteVideoBandwidth()
    {
        QFETCH(QString, sdp);
        QFETCH(qint64, kbps);
        const std::optional<uint32_t> found = sdp::remoteVideoBandwidthKbps(sdp);
        // The wider signed type holds the whole 32-bit range and leaves -1 free to stand for an
        // empty optional.
        QCOMPARE(found ? qint64(*found) : qint64(-1), kbps);
    }

    // The peer reads the core's settings each time it rewrites.
    void peerUsesTheCoreSettings()
    {
        // The peer is built before the settings change, so values copied in its constructor would
        // fail the checks below.
        Peer peer{PeerConfig(), IceServers()};
        WebRTCCore *core = WebRTCCore::instance();
        core->setForceH264(false);
        core->setMaxDesktopSize(webrtc::DesktopSize(1280, 720));
        const QString input = lines(offer);
        // With H264 preference off the payload order stays 96 97 102 103. The smaller desktop
        // gives 1280 x 720 x 15 x 0.13 / 1000 = 1797.12, so b=AS:1798.
        const QString output = peer.setMaxBitrate(peer.preferredCodec(input));
        QVERIFY(output.contains(QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 96 97 102 103\r\nb=AS:1798\r\n")));
        QVERIFY(output.contains(QStringLiteral("m=audio 9 UDP/TLS/RTP/SAVPF 111 63\r\nb=AS:128\r\n")));
        core->setForceH264(true);
        // The same peer now moves 102 forward without being rebuilt.
        QVERIFY(peer.preferredCodec(input).contains(QStringLiteral("m=video 9 UDP/TLS/RTP/SAVPF 102 96 97 103")));
    }

    // The core is not running: the peer exists without a connection and refuses the rest.
    void peerWithoutConnection()
    {
        testsupport::MessageLog log;
        log.start();
        Peer peer{PeerConfig(), IceServers()};
        QSignalSpy dataChannel(&peer, &Peer::dataChannelAdded);
        QCOMPARE(peer.state(), Peer::Idle);
        QVERIFY(!peer.isSignalingStable());
        // Drops what the constructor logged, so that the warnings counted below belong to the four
        // calls alone.
        log.clear();
        peer.call();
        peer.close();
        peer.addIceCandidate(QStringLiteral("0"), 0, QStringLiteral("candidate:1 1 udp 1 127.0.0.1 9 typ host"));
        peer.setSessionDescription(QStringLiteral("offer"), lines(offer));
        // One identical warning for each of the four calls: each gives up at the missing
        // connection.
        QCOMPARE(log.warnings(), QStringList(QVector<QString>(4, QStringLiteral("PeerConnection is NULL")).toList()));
        QCOMPARE(dataChannel.count(), 0);
        // The track look-ups still answer.
        peer.setTrackUuid(QStringLiteral("screen"), QStringLiteral("{uuid}"), QStringLiteral("{stream}"));
        // The peer was given an empty PeerConfig, so the remote "screen" entry comes from the peer
        // itself. The uuid set by track id can be read back even without a connection.
        QCOMPARE(peer.config().findTrackById(PeerConfig::remote, QStringLiteral("screen")).uuid(),
                 QStringLiteral("{uuid}"));
        // Having a uuid does not make a track active.
        QVERIFY(!peer.hasActiveTracks(PeerConfig::remote));
    }

    // Setting the state it already has emits nothing, so two identical calls give one signal.
    void setStateSignalsChangesOnly()
    {
        Peer peer{PeerConfig(), IceServers()};
        QSignalSpy changed(&peer, &Peer::stateChanged);
        peer.setState(Peer::Connected);
        peer.setState(Peer::Connected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(peer.state(), Peer::Connected);
        // The ICE overload also takes the current state and returns it for kIceConnectionFailed,
        // so an ICE failure alone does not turn a connected peer into a failed one.
        QCOMPARE(Peer::peerState(webrtc::PeerConnectionInterface::kIceConnectionFailed, Peer::Connected),
                 Peer::Connected);
        QCOMPARE(Peer::peerState(webrtc::PeerConnectionInterface::kIceConnectionNew, Peer::Connected), Peer::New);
        // The two overloads treat "new" differently: the ICE state gives New, the connection state
        // gives Connecting. The argument type alone decides which one applies.
        QCOMPARE(Peer::peerState(webrtc::PeerConnectionInterface::PeerConnectionState::kNew), Peer::Connecting);
        QCOMPARE(Peer::peerState(webrtc::PeerConnectionInterface::PeerConnectionState::kFailed), Peer::Failed);
        QCOMPARE(Peer::peerState(webrtc::PeerConnectionInterface::PeerConnectionState::kClosed), Peer::Closed);
    }

    // The adapters: one signal per outcome, and a lifetime that the last reference ends.
    void observers()
    {
        testsupport::MessageLog log;
        log.start();
        rtc::scoped_refptr<SetLocalDescriptionObserver> local(new SetLocalDescriptionObserver());
        QSignalSpy failed(local.get(), &SetLocalDescriptionObserver::failure);
        QSignalSpy succeeded(local.get(), &SetLocalDescriptionObserver::success);
        // An error emits failure with its message and logs a warning; an OK result emits success
        // and logs nothing further.
        local->OnSetLocalDescriptionComplete(webrtc::RTCError(webrtc::RTCErrorType::INVALID_STATE, "wrong state"));
        local->OnSetLocalDescriptionComplete(webrtc::RTCError::OK());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("wrong state"));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(log.warnings().size(), 1);

        // The library's references come and go; the object stays while one is held.
        QPointer<SetLocalDescriptionObserver> watched(local.get());
        // The scoped pointer holds one reference. Each pass raises the count to two and brings it
        // back to one, so Release() has to report that others remain.
        for (int pass = 0; pass < 3; ++pass) {
            local->AddRef();
            QCOMPARE(local->Release(), rtc::RefCountReleaseStatus::kOtherRefsRemained);
        }
        // Takes a reference by hand before the scoped pointer lets go, so the count falls from two
        // to one and the object lives on.
        local->AddRef();
        local = nullptr;
        QVERIFY(watched);
        // The last Release() deletes the object at once, not through the event loop; QPointer
        // turns null as soon as that has happened.
        QCOMPARE(watched->Release(), rtc::RefCountReleaseStatus::kDroppedLastRef);
        QVERIFY(!watched);

        rtc::scoped_refptr<CreateSDPObserver> created(new CreateSDPObserver());
        QSignalSpy createdSpy(created.get(), &CreateSDPObserver::success);
        // A null description must not be passed on as a success.
        created->OnSuccess(nullptr);
        QCOMPARE(createdSpy.count(), 0);

        DataChannelObserver channel;
        QSignalSpy messages(&channel, &DataChannelObserver::message);
        // An empty message is dropped without a signal, so the single one counted below is
        // "hello".
        channel.OnMessage(webrtc::DataBuffer(std::string()));
        channel.OnMessage(webrtc::DataBuffer(std::string("hello")));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toByteArray(), QByteArray("hello"));
    }
};

// No window system is needed. The moc output is included because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(TestPeerSdp)
#include "tst_peersdp.moc"
