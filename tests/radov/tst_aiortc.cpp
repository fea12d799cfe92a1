#include "radov/src/Call.h"
#include "radov/src/Peer.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/AiortcPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QSharedPointer>
#include <QtTest>

#include "api/data_channel_interface.h"

using namespace radov;

namespace {

constexpr int kAiortcConnectMs = 60000;

} // namespace

// A call of the wrapper against another WebRTC implementation: python3-aiortc plays the
// far end of the call (tests/support/webrtc/aiortc_peer.py).
class TestAiortc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::useTestBackends();
        RADov::instance()->initialize();
        QVERIFY(WebRTCCore::instance()->isInitialized());
    }

    void cleanupTestCase()
    {
        // Peer connections go before the library's threads.
        for (const QSharedPointer<Call> &call : RADov::instance()->calls())
            RADov::instance()->destroyCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(RADov::instance()->calls().isEmpty(), kAiortcConnectMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    // Call-up, acceptance, our offer with trickled candidates and its answer reach
    // Connected; the data channel opens and carries the call's framed messages both ways;
    // the hang-up reaches the far end and the call ends.
    void callFlow()
    {
        auto far = QSharedPointer<testsupport::AiortcPeer>::create();
        QVERIFY(far->start());
        QSharedPointer<Call> call = RADov::instance()->createCall();
        call->setSignaling(far);
        call->callUp();
        QTRY_VERIFY2_WITH_TIMEOUT(call->state() == Call::Connected, qPrintable(far->output()), kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("state connected")), kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("datachannel dataChannel")), kAiortcConnectMs);

        const rtc::scoped_refptr<webrtc::DataChannelInterface> channel = call->peer()->dataChannel();
        QVERIFY(channel);
        QTRY_COMPARE_WITH_TIMEOUT(channel->state(), webrtc::DataChannelInterface::kOpen, kAiortcConnectMs);
        // The far end mirrors what it gets: the call reads its own messages back.
        QSignalSpy texts(call.data(), &Call::dataChannelMessage);
        QSignalSpy raws(call.data(), &Call::dataChannelRawData);
        call->sendText(QStringLiteral("ping \u00e9"));
        const QByteArray raw("\0\1\2\xff", 4);
        call->sendRawData(raw);
        QTRY_COMPARE_WITH_TIMEOUT(texts.count() + raws.count(), 2, kAiortcConnectMs);
        QCOMPARE(texts.first().first().toString(), QStringLiteral("ping \u00e9"));
        QCOMPARE(raws.first().first().toByteArray(), raw);

        RADov::instance()->destroyCall(call);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("closed")), kAiortcConnectMs);
        QVERIFY(RADov::instance()->calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAiortc)
#include "tst_aiortc.moc"
