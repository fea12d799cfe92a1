#include "ClientFixture.h"

#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/commands/CommandsManagers.h"

#include <QMetaMethod>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppElement.h>

#include <functional>
#include <map>
#include <memory>

using xmpp::XMPPClient;
using namespace xmpp::iq;

namespace {

// Keeps every IQ that reaches its client, and claims none.
class IqTap : public QXmppClientExtension
{
public:
    QList<QDomElement> iqs;

    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() == QLatin1String("iq"))
            iqs.append(stanza.cloneNode(true).toElement());
        return false;
    }

    QDomElement withId(const QString &id) const
    {
        for (const QDomElement &iq : iqs) {
            if (iq.attribute(QStringLiteral("id")) == id)
                return iq;
        }
        return QDomElement();
    }
};

// Every signal of the client that hands on a received IQ, by name.
class IqSignalRecorder
{
public:
    explicit IqSignalRecorder(XMPPClient *client)
    {
        const QMetaObject *meta = client->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Received")
                && method.parameterCount() == 1)
                m_spies.emplace(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(client, method));
        }
    }

    int count() const { return int(m_spies.size()); }

    // Names of the signals emitted, with their count when above one.
    QStringList emitted() const
    {
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            if (spy->size() == 1)
                names << name;
            else if (spy->size() > 1)
                names << QStringLiteral("%1 x%2").arg(name).arg(spy->size());
        }
        return names;
    }

    QSignalSpy *spy(const QString &name) const { return m_spies.at(name).get(); }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

template<typename Iq>
std::unique_ptr<QXmppIq> media()
{
    auto iq = std::make_unique<Iq>();
    iq->setFromUUID(QStringLiteral("uuid-bob"));
    iq->setToUUID(QStringLiteral("uuid-alice"));
    if constexpr (std::is_base_of_v<MediaIdIq, Iq>)
        iq->setMediaId(QStringLiteral("m1"));
    return iq;
}

// A recognisable IQ of each class, by a short name.
const std::map<QString, std::function<std::unique_ptr<QXmppIq>()>> &factories()
{
    static const std::map<QString, std::function<std::unique_ptr<QXmppIq>()>> map{
        {QStringLiteral("media-list"), media<MediaListIq>},
        {QStringLiteral("add-media"), media<AddMediaIq>},
        {QStringLiteral("back-media"), media<BackMediaIq>},
        {QStringLiteral("cancel-download"), media<CancelDownloadIq>},
        {QStringLiteral("cancel-media"), media<CancelMediaIq>},
        {QStringLiteral("download-media"), media<DownloadMediaIq>},
        {QStringLiteral("forward-media"), media<ForwardMediaIq>},
        {QStringLiteral("media-added"), media<MediaAddedIq>},
        {QStringLiteral("media-error"), media<MediaErrorIq>},
        {QStringLiteral("mute-media"), media<MuteMediaIq>},
        {QStringLiteral("pause-media"), media<PauseMediaIq>},
        {QStringLiteral("play-media"), media<PlayMediaIq>},
        {QStringLiteral("remove-media"), media<RemoveMediaIq>},
        {QStringLiteral("stop-media"), media<StopMediaIq>},
        {QStringLiteral("add-device-request"),
         [] {
             auto iq = std::make_unique<AddDeviceRequestIq>();
             iq->setCode(QStringLiteral("1234"));
             iq->setTimeout(60);
             return std::unique_ptr<QXmppIq>(std::move(iq));
         }},
        {QStringLiteral("add-device-confirmation"),
         [] {
             auto iq = std::make_unique<AddDeviceConfirmationIq>();
             iq->setUserName(QStringLiteral("Bob"));
             iq->setAccountName(QStringLiteral("school"));
             return std::unique_ptr<QXmppIq>(std::move(iq));
         }},
        {QStringLiteral("reboot"), [] { return std::unique_ptr<QXmppIq>(std::make_unique<RebootIq>()); }},
        {QStringLiteral("update"), [] { return std::unique_ptr<QXmppIq>(std::make_unique<UpdateIq>()); }},
        {QStringLiteral("get-device-info"),
         [] { return std::unique_ptr<QXmppIq>(std::make_unique<GetDeviceInfoRequestIq>()); }},
        {QStringLiteral("set-device-info"),
         [] { return std::unique_ptr<QXmppIq>(std::make_unique<SetDeviceInfoRequestIq>()); }},
        // The meetings service's lobby requests, should one reach a client.
        {QStringLiteral("join-lobby"),
         [] {
             return std::unique_ptr<QXmppIq>(std::make_unique<JoinLobbyIq>(
                 QStringLiteral("4711000042"), QStringLiteral("vanilla"), QStringLiteral("Bob")));
         }},
        {QStringLiteral("exit-lobby"),
         [] { return std::unique_ptr<QXmppIq>(std::make_unique<ExitLobbyIq>(QStringLiteral("4711000042"))); }},
    };
    return map;
}

// A well-formed request in a namespace nobody here knows.
QXmppIq unknownRequest()
{
    QXmppElement query;
    query.setTagName(QStringLiteral("query"));
    query.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:example:unknown"));
    QXmppIq iq(QXmppIq::Get);
    iq.setExtensions({query});
    return iq;
}

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    fixture::FlagFolder m_flags{false};
    XMPPClient m_alice;
    QXmppClient m_bob;
    IqTap *m_bobTap = nullptr;
    QString m_aliceJid;
    int m_sequence = 0;

    // Sends iq from bob to alice as the given type; returns its id.
    QString sendFromBob(QXmppIq &iq, QXmppIq::Type type)
    {
        const QString id = QStringLiteral("row-%1").arg(++m_sequence);
        iq.setId(id);
        iq.setType(type);
        iq.setTo(m_aliceJid);
        if (!m_bob.sendPacket(iq))
            QTest::qFail("bob could not send", __FILE__, __LINE__);
        return id;
    }

    // A request no extension of alice's takes, which her library refuses at once: when
    // the refusal is back, alice has handled all bob sent before and bob has every
    // answer she gave to it.
    void roundTrip()
    {
        QXmppIq unknown = unknownRequest();
        const QString id = sendFromBob(unknown, QXmppIq::Get);
        QTRY_VERIFY_WITH_TIMEOUT(!m_bobTap->withId(id).isNull(), 10000);
        QCOMPARE(m_bobTap->withId(id).attribute(QStringLiteral("type")), QStringLiteral("error"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.registerUser(QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QVERIFY(m_server.registerUser(QStringLiteral("bob"), QStringLiteral("bob-secret")));
        QVERIFY2(m_server.start(), qPrintable(m_server.lastOutput()));
        QVERIFY(fixture::loginTo(m_alice, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        m_aliceJid = m_alice.jid();
        m_bobTap = new IqTap;
        m_bob.addExtension(m_bobTap);
        QVERIFY(testsupport::ProsodyServer::connectClient(
            m_bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
    }

    void cleanupTestCase()
    {
        m_bob.disconnectFromServer();
        m_alice.logout();
    }

    void typeFilters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("acknowledged");
        const int error = QXmppIq::Error;
        const int get = QXmppIq::Get;
        const int set = QXmppIq::Set;
        const int result = QXmppIq::Result;

        // Media requests: get or set, acknowledged by the client before it hands them on.
        const QStringList acknowledged{"media-list", "back-media", "cancel-download", "cancel-media",
                                       "download-media", "forward-media", "mute-media", "pause-media",
                                       "play-media", "remove-media", "stop-media"};
        const QStringList signalNames{"mediaListIqReceived", "backMediaIqReceived", "cancelDownloadIqReceived",
                                      "cancelMediaIqReceived", "downloadMediaIqReceived", "forwardMediaIqReceived",
                                      "muteMediaIqReceived", "pauseMediaIqReceived", "playMediaIqReceived",
                                      "removeMediaIqReceived", "stopMediaIqReceived"};
        for (int i = 0; i < acknowledged.size(); ++i) {
            const QByteArray row = acknowledged.at(i).toLatin1();
            QTest::newRow(row + " set") << acknowledged.at(i) << set << signalNames.at(i) << true;
        }
        QTest::newRow("play-media get") << "play-media" << get << "playMediaIqReceived" << true;
        QTest::newRow("play-media result") << "play-media" << result << "" << false;
        QTest::newRow("play-media error") << "play-media" << error << "" << false;
        QTest::newRow("media-list result") << "media-list" << result << "" << false;

        // add-media: a request, but the client does not acknowledge it.
        QTest::newRow("add-media set") << "add-media" << set << "addMediaIqReceived" << false;
        QTest::newRow("add-media result") << "add-media" << result << "" << false;
        // media-added: an answer only.
        QTest::newRow("media-added result") << "media-added" << result << "mediaAddedIqReceived" << false;
        QTest::newRow("media-added set") << "media-added" << set << "" << false;
        // media-error: anything but a result.
        QTest::newRow("media-error error") << "media-error" << error << "mediaErrorIqReceived" << false;
        QTest::newRow("media-error set") << "media-error" << set << "mediaErrorIqReceived" << false;
        QTest::newRow("media-error result") << "media-error" << result << "" << false;

        // Device commands: get or set.
        QTest::newRow("add-device-request set") << "add-device-request" << set << "addDeviceRequestIqReceived" << false;
        QTest::newRow("add-device-confirmation set")
            << "add-device-confirmation" << set << "addDeviceConfirmationIqReceived" << false;
        QTest::newRow("reboot set") << "reboot" << set << "rebootIqReceived" << false;
        QTest::newRow("reboot result") << "reboot" << result << "" << false;
        QTest::newRow("update get") << "update" << get << "updateIqReceived" << false;
        QTest::newRow("update error") << "update" << error << "" << false;
        QTest::newRow("set-device-info set") << "set-device-info" << set << "setDeviceInfoRequestIqReceived" << false;

        // Lobby requests meant for the meetings service are taken and end here.
        QTest::newRow("join-lobby set") << "join-lobby" << set << "" << false;
        QTest::newRow("exit-lobby set") << "exit-lobby" << set << "" << false;
    }

    void typeFilters()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, signal);
        QFETCH(bool, acknowledged);

        IqSignalRecorder recorder(&m_alice);
        std::unique_ptr<QXmppIq> iq = factories().at(kind)();
        const QString id = sendFromBob(*iq, QXmppIq::Type(type));
        roundTrip();

        QCOMPARE(recorder.emitted(), signal.isEmpty() ? QStringList() : QStringList{signal});

        // Taken IQs get no automatic refusal: bob hears back only an acknowledgement.
        const QDomElement reply = m_bobTap->withId(id);
        QCOMPARE(!reply.isNull(), acknowledged);
        if (acknowledged) {
            QCOMPARE(reply.attribute(QStringLiteral("type")), QStringLiteral("result"));
            QCOMPARE(reply.attribute(QStringLiteral("from")), m_aliceJid);
            const QDomElement head = reply.firstChildElement(QStringLiteral("media"));
            QCOMPARE(head.namespaceURI(), xmpp::iq::Namespaces::MEDIA);
            QVERIFY(!head.hasAttribute(QStringLiteral("from")));
            QVERIFY(!head.hasAttribute(QStringLiteral("to")));
            const QDomElement member = head.firstChildElement();
            const QString sentMember = testsupport::parseXml(testsupport::stanzaToXml(*iq))
                                           .firstChildElement(QStringLiteral("media"))
                                           .firstChildElement()
                                           .tagName();
            QCOMPARE(member.tagName(), sentMember);
            QVERIFY(!member.hasAttribute(MediaIdIq::MEDIAID_ATTR_NAME));
        }
    }

    // The IQ handed on is the one that came, with its envelope and fields.
    void handsOnTheReceivedIq()
    {
        QSignalSpy plays(&m_alice, &XMPPClient::playMediaIqReceived);
        QString mediaId;
        QString from;
        QString fromUuid;
        connect(&m_alice, &XMPPClient::playMediaIqReceived, this, [&](const PlayMediaIq &iq) {
            mediaId = iq.mediaId();
            from = iq.from();
            fromUuid = iq.fromUUID();
        });
        std::unique_ptr<QXmppIq> iq = factories().at(QStringLiteral("play-media"))();
        sendFromBob(*iq, QXmppIq::Set);
        QVERIFY(plays.wait());
        QCOMPARE(mediaId, QStringLiteral("m1"));
        QCOMPARE(fromUuid, QStringLiteral("uuid-bob"));
        QCOMPARE(from, m_bob.configuration().jid());
        disconnect(&m_alice, &XMPPClient::playMediaIqReceived, this, nullptr);
    }

    // Unclaimed error IQs whose id is not pending change nothing; unclaimed requests are
    // refused by the library.
    void unclaimedIqs()
    {
        IqSignalRecorder recorder(&m_alice);
        QXmppIq error(QXmppIq::Error);
        error.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound));
        sendFromBob(error, QXmppIq::Error);
        QXmppIq unknown = unknownRequest();
        const QString unknownId = sendFromBob(unknown, QXmppIq::Get);
        roundTrip();
        QVERIFY(recorder.emitted().isEmpty());
        const QDomElement refusal = m_bobTap->withId(unknownId);
        QCOMPARE(refusal.attribute(QStringLiteral("type")), QStringLiteral("error"));
        QCOMPARE(refusal.attribute(QStringLiteral("from")), m_aliceJid);
        QVERIFY(!refusal.firstChildElement(QStringLiteral("error"))
                     .firstChildElement(QStringLiteral("feature-not-implemented"))
                     .isNull());
    }

    // The senders hand the IQ to the stream as it is, and refuse while not connected.
    void senders()
    {
        PlayMediaIq play;
        play.setTo(m_bob.configuration().jid());
        play.setMediaId(QStringLiteral("m2"));
        play.setFromUUID(QStringLiteral("uuid-alice"));
        play.setToUUID(QStringLiteral("uuid-bob"));
        play.setId(QStringLiteral("sent-play"));
        QVERIFY(m_alice.playMedia(play));
        QTRY_VERIFY_WITH_TIMEOUT(!m_bobTap->withId(QStringLiteral("sent-play")).isNull(), 10000);
        const QDomElement arrived = m_bobTap->withId(QStringLiteral("sent-play"));
        QCOMPARE(arrived.attribute(QStringLiteral("type")), QStringLiteral("set"));
        QCOMPARE(arrived.firstChildElement(QStringLiteral("media"))
                     .firstChildElement(PlayMediaIq::ELEMENT_NAME)
                     .attribute(MediaIdIq::MEDIAID_ATTR_NAME),
                 QStringLiteral("m2"));

        XMPPClient offline;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to send a packet when user is not connected")));
        QVERIFY(!offline.playMedia(play));
    }
};

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
