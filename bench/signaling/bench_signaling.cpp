// Cost of the signalling path, against bare QXmpp doing the same work, on a private
// prosody on loopback. Prints, in one run:
//  - the round trip of a signalling message answered by the peer (call-up, answered by
//    accept-call; each acknowledged) between the project's two messengers, against two
//    bare QXmpp clients exchanging the very same stanzas (same count and bytes);
//  - receive dispatch per stanza: the client's nine IQ managers, in the client's order,
//    against one bare extension claiming one element;
//  - the parse of a connect-to-meeting IQ against a bare IQ reading the same attributes;
//  - the process start-up steps (in child processes).
// Every figure is a median over interleaved blocks, so a load that comes and goes
// weighs on both sides alike.
//
//   bench_signaling [round trips, default 2000] [roundtrip|dispatch|parse|startup|messenger|bare]
// A part named alone is run alone; "messenger" and "bare" run one side's round trips
// alone (for a profiler).

#include "client/config/Globals.h"
#include "client/shell/Startup.h"
#include "platform/foundation/Bundle.h"
#include "tests/support/xmpp/IqText.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "tests/support/xmpp/XmppComponent.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/media/XMPPMediaManager.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/iq/meetings/XMPPMeetingsManager.h"
#include "xmpp/iq/signaling/ConnectToMeetingIq.h"
#include "xmpp/iq/signaling/JoinLeaveIqs.h"
#include "xmpp/iq/signaling/XMPPVelmoraSignalingManager.h"
#include "xmpp/messenger/XMPPClientMessenger.h"
#include "xmpp/messenger/XMPPReceiverMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppIq.h>
#include <QXmppLogger.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace corvane::SignalingDefs;

namespace {

const QString kHead = QStringLiteral("velmora-signaling");
const QString kSignalingNamespace = QStringLiteral("https://velmora.example/ns/velmora-signaling");
const QString kMeetingsService = QStringLiteral("meetings.velmora.example");
const QString kMeetingId = QStringLiteral("4711000042");
const QString kAliceUuid = QStringLiteral("8c1f0a52-6e2d-4c55-9a7e-2b8e5d0c1f3a");
const QString kCallId = QStringLiteral("5d3c2b1a-0f9e-4d8c-b7a6-958473625140");

// Debug and info lines are dropped, as the program's logger drops them below its level.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Runs loop until it is quit or timeoutMs passes; false on time-out.
bool runUntil(QEventLoop &loop, int timeoutMs)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    watchdog.start(timeoutMs);
    loop.exec();
    return !timedOut;
}

// ---------------------------------------------------------------------------------
// Bare QXmpp: a stanza sent as text, an IQ reading one element, an extension claiming it.

class RawStanza : public QXmppStanza
{
public:
    explicit RawStanza(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    void toXml(QXmlStreamWriter *writer) const override { writer->device()->write(m_bytes); }
    // An IQ like the messengers' own: stream management counts it and asks for its
    // acknowledgement, as it does theirs.
    bool isXmppStanza() const override { return true; }

private:
    QByteArray m_bytes;
};

// A plain IQ whose payload is one element with one attribute, as a bare QXmpp extension
// would read it.
class BareIq : public QXmppIq
{
public:
    BareIq(const QString &element, const QString &attribute)
        : m_element(element)
        , m_attribute(attribute)
    {
    }
    QString value() const { return m_value; }

protected:
    void parseElementFromChild(const QDomElement &iq) override
    {
        m_value = iq.firstChildElement(kHead).firstChildElement(m_element).attribute(m_attribute);
    }

private:
    QString m_element;
    QString m_attribute;
    QString m_value;
};

class BareExtension : public QXmppClientExtension
{
    Q_OBJECT

public:
    BareExtension(const QString &element, const QString &attribute)
        : m_element(element)
        , m_attribute(attribute)
    {
    }

    bool handleStanza(const QDomElement &stanza) override
    {
        static const QString iqTag = QStringLiteral("iq");
        static const QString typeName = QStringLiteral("type");
        static const QString set = QStringLiteral("set");
        if (stanza.tagName() != iqTag || stanza.attribute(typeName) != set)
            return false;
        const QDomElement head = stanza.firstChildElement(kHead);
        if (head.namespaceURI() != kSignalingNamespace || head.firstChildElement(m_element).isNull())
            return false;
        BareIq iq(m_element, m_attribute);
        iq.parse(stanza);
        Q_EMIT received(iq);
        return true;
    }

Q_SIGNALS:
    void received(const QXmppIq &iq);

private:
    QString m_element;
    QString m_attribute;
};

// The connect-to-meeting IQ read the bare way: every head and member attribute into a
// field, straight from the DOM.
class BareConnectIq : public QXmppIq
{
public:
    QDateTime ts;
    QString fromUuid, toUuid, sourceUuid;
    QString clientJid, version, branding, name, deviceType, deviceOs, screenLabel, cameraLabel, audioLabel,
        meetingId, token;
    int rotate = 0, width = 0, height = 0, teacher = 0, connectionStatus = 0;
    bool mutedScreen = false, mutedMic = true, reconnectAllow = false, touchbackControl = false;

protected:
    void parseElementFromChild(const QDomElement &iq) override
    {
        const QDomElement head = iq.firstChildElement(kHead);
        ts = QDateTime::fromMSecsSinceEpoch(head.attribute(QStringLiteral("ts")).toLongLong(), Qt::UTC);
        fromUuid = head.attribute(QStringLiteral("from"));
        toUuid = head.attribute(QStringLiteral("to"));
        sourceUuid = head.attribute(QStringLiteral("source"));
        const QDomElement member = head.firstChildElement(QStringLiteral("connect-to-meeting"));
        clientJid = member.attribute(QStringLiteral("client-jid"));
        version = member.attribute(QStringLiteral("velmora-version"));
        branding = member.attribute(QStringLiteral("branding"));
        name = member.attribute(QStringLiteral("name"));
        deviceType = member.attribute(QStringLiteral("device-type"));
        deviceOs = member.attribute(QStringLiteral("device-os"));
        screenLabel = member.attribute(QStringLiteral("screen-label"));
        cameraLabel = member.attribute(QStringLiteral("camera-label"));
        audioLabel = member.attribute(QStringLiteral("audio-label"));
        meetingId = member.attribute(QStringLiteral("meeting-id"));
        rotate = member.attribute(QStringLiteral("rotate")).toInt();
        width = member.attribute(QStringLiteral("width")).toInt();
        height = member.attribute(QStringLiteral("height")).toInt();
        mutedScreen = member.attribute(QStringLiteral("muted-screen")) == QLatin1String("true");
        mutedMic = member.attribute(QStringLiteral("muted-mic")) == QLatin1String("true");
        reconnectAllow = member.attribute(QStringLiteral("reconnect-allow")) == QLatin1String("true");
        touchbackControl = member.attribute(QStringLiteral("touchback-control")) == QLatin1String("true");
        teacher = member.attribute(QStringLiteral("teacher")).toInt();
        connectionStatus = member.attribute(QStringLiteral("connection-status")).toInt();
        token = member.firstChildElement(QStringLiteral("teacher-credentials")).attribute(QStringLiteral("token"));
    }
};

// ---------------------------------------------------------------------------------
// Stanzas

// A stanza's text as the library hands it to the extensions: an element of the client
// namespace, parsed with namespaces.
QDomElement receivedElement(const QString &text)
{
    QDomDocument document;
    if (!document.setContent(QStringLiteral("<stream xmlns='jabber:client'>") + text + QStringLiteral("</stream>"),
                             true))
        return QDomElement();
    // The element keeps its document alive.
    return document.documentElement().firstChildElement();
}

// The same call every time: every round trip's stanzas have the same size.
QJsonObject callUpMessage()
{
    return QJsonObject{{kSubjectKey, kCallUp}, {kFromKey, kAliceUuid}, {kToKey, kReceiverUID},
                       {kSourceKey, kAliceUuid}, {kCallIdKey, kCallId}};
}

QJsonObject acceptCallMessage(const QString &callId)
{
    return QJsonObject{{kSubjectKey, kAcceptCall}, {kFromKey, kReceiverUID}, {kToKey, kAliceUuid},
                       {kSourceKey, kReceiverUID}, {kCallIdKey, callId}};
}

QJsonObject connectMessage()
{
    return QJsonObject{
        {kSubjectKey, QStringLiteral("connect")},
        {kFromKey, kAliceUuid},
        {kToKey, kReceiverUID},
        {kSourceKey, kAliceUuid},
        {QStringLiteral("meetingId"), kMeetingId},
        {QStringLiteral("branding"), QStringLiteral("vanilla")},
        {kBodyKey,
         QJsonObject{{kNodeKey, QJsonObject{{QStringLiteral("velmoraVersion"), QStringLiteral("1.2.3")},
                                            {QStringLiteral("name"), QStringLiteral("Alice")},
                                            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
                                            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
                                            {QStringLiteral("width"), 1280},
                                            {QStringLiteral("height"), 720}}}}}};
}

// A new IQ from alice's session (at JID from) to the receiver's (at JID to).
template<typename Iq>
Iq fromAlice(const QString &from, const QString &to)
{
    Iq iq;
    iq.setFrom(from);
    iq.setTo(to);
    iq.setFromUUID(kAliceUuid);
    iq.setToUUID(kReceiverUID);
    iq.setSourceUUID(kAliceUuid);
    return iq;
}

// The connect-to-meeting IQ a participant sends, as received.
xmpp::iq::ConnectToMeetingIq connectIq(const QString &from, const QString &to)
{
    auto iq = fromAlice<xmpp::iq::ConnectToMeetingIq>(from, to);
    iq.setClientJid(from);
    iq.setVelmoraVersion(QStringLiteral("1.2.3"));
    iq.setBranding(QStringLiteral("vanilla"));
    iq.setName(QStringLiteral("Alice Example"));
    iq.setDeviceType(QStringLiteral("desktop"));
    iq.setDeviceOS(QStringLiteral("linux"));
    iq.setScreenLabel(QStringLiteral("screen-1"));
    iq.setCameraLabel(QStringLiteral("camera-1"));
    iq.setAudioLabel(QStringLiteral("audio-1"));
    iq.setMeetingId(kMeetingId);
    iq.setRotate(90);
    iq.setWidth(1920);
    iq.setHeight(1080);
    iq.setTeacher(1);
    iq.setConnectionStatus(2);
    xmpp::iq::TeacherCredentials credentials;
    credentials.setToken(QStringLiteral("teacher-token"));
    iq.setTeacherCredentials(credentials);
    return iq;
}

xmpp::iq::SetScreenSizeIq screenSizeIq(const QString &from, const QString &to)
{
    auto iq = fromAlice<xmpp::iq::SetScreenSizeIq>(from, to);
    iq.setWidth(1920);
    iq.setHeight(1080);
    return iq;
}

// ---------------------------------------------------------------------------------
// The rigs

struct Rig
{
    testsupport::ProsodyServer server{[] {
        testsupport::ProsodyServer::Options options;
        options.components = QStringList{kMeetingsService};
        return options;
    }()};
    testsupport::XmppComponent service;
    XMPPReceiverMessenger room;
    XMPPClientMessenger alice;
    QXmppClient bareAlice;
    QXmppClient bareRoom;
    BareExtension *bareAliceTap = new BareExtension(kAcceptCall, QStringLiteral("call-id"));
    BareExtension *bareRoomTap = new BareExtension(kCallUp, QStringLiteral("call-id"));

    QString messengerAliceJid() const { return server.jid(QStringLiteral("alice")) + QStringLiteral("/desk-m"); }
    QString messengerRoomJid() const { return server.jid(QStringLiteral("room")) + QStringLiteral("/room-m"); }
    QString bareAliceJid() const { return server.jid(QStringLiteral("alice")) + QStringLiteral("/desk-b"); }
    QString bareRoomJid() const { return server.jid(QStringLiteral("room")) + QStringLiteral("/room-b"); }

    bool login(XMPPMessenger &messenger, const QString &user, const QString &resource)
    {
        messenger.xmppClient()->setCaCertificates(testsupport::ProsodyServer::caCertificates());
        QEventLoop loop;
        QObject::connect(messenger.xmppClient(), &xmpp::XMPPClient::connected, &loop, &QEventLoop::quit);
        const QJsonObject params{{kXmppServerKey, QStringLiteral("127.0.0.1")},
                                 {kXmppPortKey, int(server.clientPort())},
                                 {kXmppNodeKey, user},
                                 {kXmppDomainKey, server.domain()},
                                 {kXmppResourceKey, resource},
                                 {kXmppPasswordKey, user + QStringLiteral("-secret")}};
        return messenger.initialize(params) && runUntil(loop, 15000);
    }

    bool start()
    {
        for (const QString &user : {QStringLiteral("alice"), QStringLiteral("room")}) {
            if (!server.registerUser(user, user + QStringLiteral("-secret")))
                return false;
        }
        if (!server.start()
            || !service.connectToServer(server.componentPort(), kMeetingsService, server.componentSecret()))
            return false;
        if (!login(room, QStringLiteral("room"), QStringLiteral("room-m"))
            || !login(alice, QStringLiteral("alice"), QStringLiteral("desk-m")))
            return false;

        // The meetings service names the room to alice.
        QEventLoop loop;
        QObject::connect(&service, &testsupport::XmppComponent::stanzaReceived, &loop,
                         [&](const QDomElement &request) {
                             xmpp::iq::ReceiverJidIq answer(kMeetingId, QStringLiteral("meeting-uuid"),
                                                            messengerRoomJid(), QStringLiteral("ongoing"),
                                                            QStringLiteral("vanilla"), 0);
                             answer.setId(request.attribute(QStringLiteral("id")));
                             answer.setTo(request.attribute(QStringLiteral("from")));
                             answer.setType(QXmppIq::Result);
                             service.send(answer);
                         });
        QObject::connect(&alice, &XMPPClientMessenger::receiverJidReceived, &loop, &QEventLoop::quit);
        if (!alice.requestReceiverJid(kMeetingId) || !runUntil(loop, 10000))
            return false;

        // Alice joins, so that the room routes her.
        QEventLoop joined;
        QObject::connect(&room, &MessengerInterface::received, &joined, &QEventLoop::quit);
        if (!alice.send(connectMessage()) || !runUntil(joined, 10000))
            return false;

        bareAlice.addExtension(bareAliceTap);
        bareRoom.addExtension(bareRoomTap);
        return testsupport::ProsodyServer::connectClient(
                   bareAlice, server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                                         QStringLiteral("desk-b")))
            && testsupport::ProsodyServer::connectClient(
                bareRoom, server.clientConfiguration(QStringLiteral("room"), QStringLiteral("room-secret"),
                                                     QStringLiteral("room-b")));
    }
};

// Round trips one after another: begin sends the question, arrived() is called when
// the answer is in, and the next begins at once. The connections of a run have the
// object as their context, so they end with it.
class Laps : public QObject
{
public:
    Laps(int count, QVector<double> *samples, std::function<void()> begin)
        : m_count(count)
        , m_samples(samples)
        , m_begin(std::move(begin))
    {
    }

    // False on time-out.
    bool run()
    {
        QTimer::singleShot(0, this, [this] { next(); });
        return runUntil(m_loop, 60000);
    }

    void arrived()
    {
        m_samples->append(m_timer.nsecsElapsed() / 1000.0);
        if (++m_done == m_count)
            m_loop.quit();
        else
            next();
    }

private:
    void next()
    {
        m_timer.start();
        m_begin();
    }

    int m_count;
    QVector<double> *m_samples;
    std::function<void()> m_begin;
    QEventLoop m_loop;
    QElapsedTimer m_timer;
    int m_done = 0;
};

// The four stanzas of one messenger round trip, as written on the wire, in the order
// they are sent: call-up, its acknowledgement, accept-call, its acknowledgement.
struct WireStanzas
{
    QStringList texts;
};

class MessengerRoundTrips
{
public:
    explicit MessengerRoundTrips(Rig &rig)
        : m_rig(rig)
    {
    }

    // Runs count round trips; their times (µs) are appended to samples. False on time-out.
    bool run(int count, QVector<double> *samples)
    {
        Laps laps(count, samples, [&] { m_rig.alice.send(callUpMessage()); });
        QObject::connect(&m_rig.room, &MessengerInterface::received, &laps, [&](const QJsonValue &value) {
            const QJsonObject message = value.toObject();
            if (message.value(kSubjectKey).toString() == kCallUp)
                m_rig.room.send(acceptCallMessage(message.value(kCallIdKey).toString()));
        });
        QObject::connect(&m_rig.alice, &MessengerInterface::received, &laps, [&](const QJsonValue &value) {
            if (value.toObject().value(kSubjectKey).toString() == kAcceptCall)
                laps.arrived();
        });
        return laps.run();
    }

    // One round trip with the library's log on: the stanzas the two messengers write.
    bool capture(WireStanzas *wire)
    {
        QXmppLogger *logger = QXmppLogger::getLogger();
        logger->setLoggingType(QXmppLogger::SignalLogging);
        logger->setMessageTypes(QXmppLogger::SentMessage);
        QObject context;
        QObject::connect(logger, &QXmppLogger::message, &context,
                         [&](QXmppLogger::MessageType type, const QString &text) {
                             if (type == QXmppLogger::SentMessage && text.contains(kHead))
                                 wire->texts.append(text);
                         });
        QVector<double> ignored;
        const bool ok = run(1, &ignored);
        // The last acknowledgement is written after the answer is handed on.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        logger->setLoggingType(QXmppLogger::NoLogging);
        return ok && wire->texts.size() == 4;
    }

private:
    Rig &m_rig;
};

// The same four stanzas between two bare clients: the room answers a call-up with the
// acknowledgement and accept-call, alice acknowledges that. Stanza ids are fresh for each
// round trip; every other byte is the messengers'.
class BareRoundTrips
{
public:
    BareRoundTrips(Rig &rig, const WireStanzas &wire)
        : m_rig(rig)
    {
        auto retarget = [&](QString text) {
            return text.replace(rig.messengerAliceJid(), rig.bareAliceJid())
                .replace(rig.messengerRoomJid(), rig.bareRoomJid());
        };
        static const QRegularExpression idPattern(QStringLiteral("id=\"([^\"]*)\""));
        m_callUpId = idPattern.match(wire.texts.at(0)).captured(1);
        m_acceptId = idPattern.match(wire.texts.at(2)).captured(1);
        m_callUp = retarget(wire.texts.at(0));
        m_callUpAck = retarget(wire.texts.at(1));
        m_accept = retarget(wire.texts.at(2));
        m_acceptAck = retarget(wire.texts.at(3));
    }

    int bytes() const
    {
        return int(m_callUp.toUtf8().size() + m_callUpAck.toUtf8().size() + m_accept.toUtf8().size()
                   + m_acceptAck.toUtf8().size());
    }

    bool run(int count, QVector<double> *samples)
    {
        Laps laps(count, samples, [&] {
            m_rig.bareAlice.sendPacket(RawStanza(withId(m_callUp, m_callUpId, QXmppIq().id())));
        });
        QObject::connect(m_rig.bareRoomTap, &BareExtension::received, &laps, [&](const QXmppIq &iq) {
            m_rig.bareRoom.sendPacket(RawStanza(withId(m_callUpAck, m_callUpId, iq.id())));
            m_rig.bareRoom.sendPacket(RawStanza(withId(m_accept, m_acceptId, QXmppIq().id())));
        });
        QObject::connect(m_rig.bareAliceTap, &BareExtension::received, &laps, [&](const QXmppIq &iq) {
            m_rig.bareAlice.sendPacket(RawStanza(withId(m_acceptAck, m_acceptId, iq.id())));
            laps.arrived();
        });
        return laps.run();
    }

private:
    static QByteArray withId(QString text, const QString &oldId, const QString &newId)
    {
        return text.replace(oldId, newId).toUtf8();
    }

    Rig &m_rig;
    QString m_callUpId;
    QString m_acceptId;
    QString m_callUp;
    QString m_callUpAck;
    QString m_accept;
    QString m_acceptAck;
};

// ---------------------------------------------------------------------------------
// Dispatch and parse

// The client's nine IQ managers, in the order it registers them.
class ProjectDispatch
{
public:
    ProjectDispatch()
    {
        m_managers.emplace_back(new xmpp::iq::XMPPMeetingsManager());
        m_managers.emplace_back(new xmpp::iq::XMPPVelmoraSignalingManager());
        m_managers.emplace_back(new xmpp::iq::XMPPMediaManager());
        m_managers.emplace_back(new xmpp::iq::AddDeviceRequestManager());
        m_managers.emplace_back(new xmpp::iq::AddDeviceConfirmationManager());
        m_managers.emplace_back(new xmpp::iq::RebootManager());
        m_managers.emplace_back(new xmpp::iq::UpdateManager());
        m_managers.emplace_back(new xmpp::iq::GetDeviceInfoRequestManager());
        m_managers.emplace_back(new xmpp::iq::SetDeviceInfoRequestManager());
    }

    bool handle(const QDomElement &stanza)
    {
        for (const auto &manager : m_managers) {
            if (manager->handleStanza(stanza))
                return true;
        }
        return false;
    }

private:
    std::vector<std::unique_ptr<QXmppClientExtension>> m_managers;
};

// Time per call of work (µs): the median over rounds of the mean over a batch.
template<typename Work>
double timePerCall(Work work, int batch)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < batch; ++i)
        work();
    return timer.nsecsElapsed() / 1000.0 / batch;
}

struct Pair
{
    double ours = 0;
    double bare = 0;
    double ratio() const { return bare > 0 ? ours / bare : 0; }
};

// Ours and bare alternately, rounds times each.
template<typename Ours, typename Bare>
Pair compare(Ours ours, Bare bare, int rounds = 41, int batch = 2000)
{
    QVector<double> oursTimes, bareTimes;
    timePerCall(ours, batch);
    timePerCall(bare, batch);
    for (int round = 0; round < rounds; ++round) {
        oursTimes.append(timePerCall(ours, batch));
        bareTimes.append(timePerCall(bare, batch));
    }
    return {median(oursTimes), median(bareTimes)};
}

// ---------------------------------------------------------------------------------
// Start-up steps, each in a fresh child process

int startupChild(const QString &resources)
{
    platform::foundation::setResourcePathOverride(resources);
    QElapsedTimer timer;
    timer.start();
    corvane::startup::setApplicationNames();
    corvane::startup::initialiseProcess();
    const qint64 elapsed = timer.nsecsElapsed();
    std::fprintf(stderr, "STARTUP_US %lld\n", elapsed / 1000);
    return 0;
}

double startupMedian(int runs)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("resources/assets"));
    QFile config(folder.filePath(QStringLiteral("resources/assets/config.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 0;
    config.write(R"({"app": {"appName": "Bench", "organization": "Velmora Bench", "versionName": "2.3",
                  "buildNumber": "41", "release": "mardell", "channel": "beta"}})");
    config.close();
    QVector<double> times;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        child.setProcessEnvironment(environment);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--startup"), folder.filePath(QStringLiteral("resources"))});
        if (!child.waitForFinished(60000))
            return 0;
        const QString err = QString::fromUtf8(child.readAllStandardError());
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("STARTUP_US (\\d+)")).match(err);
        if (match.hasMatch())
            times.append(match.captured(1).toDouble() / 1000.0);
    }
    return median(times);
}

void printPair(const char *what, const Pair &pair, const char *unit = "us")
{
    std::printf("  %-44s ours %8.2f %s  bare %8.2f %s  ratio %5.2f\n", what, pair.ours, unit, pair.bare, unit,
                pair.ratio());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--startup") {
        QCoreApplication app(argc, argv);
        return startupChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    const int roundTrips = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    auto runs = [&](const char *part) { return only.isEmpty() || only == part; };

    // The client reads its feature flags from the resource folder.
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("assets"));
    QFile flags(resources.filePath(QStringLiteral("assets/featureFlags.json")));
    flags.open(QIODevice::WriteOnly);
    flags.write(R"({"featureFlags": ["PREVIEW_SCREEN"]})");
    flags.close();
    platform::foundation::setResourcePathOverride(resources.path());

    Rig rig;
    if (!rig.start()) {
        std::fprintf(stderr, "could not set up the server and clients\n%s\n", qPrintable(rig.server.lastOutput()));
        return 1;
    }
    MessengerRoundTrips messenger(rig);
    WireStanzas wire;
    if (!messenger.capture(&wire)) {
        std::fprintf(stderr, "could not capture the round trip's stanzas (%d)\n", int(wire.texts.size()));
        return 1;
    }
    std::printf("Signalling cost against bare QXmpp (loopback prosody; medians)\n");
    bool met = true;

    // For a profiler: one side's round trips alone.
    if (only == "messenger" || only == "bare") {
        BareRoundTrips bare(rig, wire);
        QVector<double> trips;
        const bool ok = only == "bare" ? bare.run(roundTrips, &trips) : messenger.run(roundTrips, &trips);
        std::printf("%s round trip: %.2f us\n", only.constData(), median(trips));
        return ok ? 0 : 1;
    }

    if (runs("roundtrip")) {
        BareRoundTrips bare(rig, wire);
        QVector<double> warm;
        if (!messenger.run(200, &warm) || !bare.run(200, &warm)) {
            std::fprintf(stderr, "warm-up round trips timed out\n");
            return 1;
        }
        QVector<double> oursTrips, bareTrips;
        const int block = 100;
        for (int done = 0; done < roundTrips; done += block) {
            if (!messenger.run(block, &oursTrips) || !bare.run(block, &bareTrips)) {
                std::fprintf(stderr, "round trips timed out\n");
                return 1;
            }
        }
        const Pair trips{median(oursTrips), median(bareTrips)};
        std::printf("\nRound trip, call-up answered by accept-call, each acknowledged (%d round trips each;\n"
                    "the same 4 stanzas, %d bytes, on both sides):\n",
                    int(oursTrips.size()), bare.bytes());
        printPair("messenger against bare clients", trips);
        met = trips.ratio() <= 1.2 && met;
        std::printf("  target: ratio <= 1.2\n");
    }

    const QString aliceJid = rig.messengerAliceJid();
    const QString roomJid = rig.messengerRoomJid();
    if (runs("dispatch")) {
        // The claimed stanzas of the round trip as they arrive, and two more; the client's
        // nine managers against one bare extension claiming the stanza's element.
        ProjectDispatch dispatch;
        BareExtension callUpTap(kCallUp, QStringLiteral("call-id"));
        BareExtension acceptTap(kAcceptCall, QStringLiteral("call-id"));
        BareExtension screenSizeTap(QStringLiteral("set-screen-size"), QStringLiteral("width"));
        BareExtension connectTap(QStringLiteral("connect-to-meeting"), QStringLiteral("name"));
        struct Kind
        {
            const char *name;
            QDomElement stanza;
            BareExtension *bare;
        };
        const QVector<Kind> claimed{
            {"call-up", receivedElement(wire.texts.at(0)), &callUpTap},
            {"accept-call", receivedElement(wire.texts.at(2)), &acceptTap},
            {"set-screen-size", receivedElement(testsupport::stanzaToXml(screenSizeIq(aliceJid, roomJid))),
             &screenSizeTap},
            {"connect-to-meeting", receivedElement(testsupport::stanzaToXml(connectIq(aliceJid, roomJid))),
             &connectTap},
        };
        std::printf("\nReceive dispatch per stanza, claimed (nine managers against one bare extension):\n");
        double worst = 0;
        for (const Kind &kind : claimed) {
            const Pair pair =
                compare([&] { dispatch.handle(kind.stanza); }, [&] { kind.bare->handleStanza(kind.stanza); });
            printPair(kind.name, pair);
            worst = std::max(worst, pair.ratio());
        }
        std::printf("  target: ratio <= 3 for each\n");
        met = worst <= 3 && met;
        // An acknowledgement, which no manager claims: the library answers nothing to a
        // result, and a bare extension refuses it by its type, which ours do not look at.
        const QDomElement acknowledgement = receivedElement(wire.texts.at(1));
        const Pair refused =
            compare([&] { dispatch.handle(acknowledgement); }, [&] { acceptTap.handleStanza(acknowledgement); });
        std::printf("Acknowledgement, claimed by no manager (bare: refused by its type):\n");
        printPair("acknowledgement of call-up", refused);
    }

    if (runs("parse")) {
        const QDomElement connectStanza = receivedElement(testsupport::stanzaToXml(connectIq(aliceJid, roomJid)));
        const Pair parse = compare(
            [&] {
                xmpp::iq::ConnectToMeetingIq iq;
                iq.parse(connectStanza);
            },
            [&] {
                BareConnectIq iq;
                iq.parse(connectStanza);
            });
        std::printf("\nParse (construct and read):\n");
        printPair("connect-to-meeting against a bare IQ", parse);
        std::printf("  target: ratio <= 1.5\n");
        met = parse.ratio() <= 1.5 && met;
    }

    if (runs("startup"))
        std::printf("\nStart-up steps (initialiseProcess, fresh process, median of 9): %.2f ms\n", startupMedian(9));

    std::printf("\nTargets %s\n", met ? "met" : "MISSED");
    rig.alice.logout();
    rig.room.logout();
    return 0;
}

#include "bench_signaling.moc"
