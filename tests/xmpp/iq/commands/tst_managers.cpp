// The six command managers: which stanza each claims and what it hands on, offered
// directly and through a local XMPP server.

#include "tests/support/xmpp/IqText.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "tests/xmpp/iq/commands/CommandsTestText.h"
#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/common/IqXml.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppElement.h>
#include <QtTest>

#include <memory>

using namespace xmpp::iq;
using commandstest::expand;

namespace {

// One line per request: what the receiver of the signal gets to see.
QString summary(const AddDeviceRequestIq &iq)
{
    return QStringLiteral("code=%1 timeout=%2").arg(iq.code()).arg(iq.timeout());
}

QString summary(const AddDeviceConfirmationIq &iq)
{
    // The two-argument arg() fills both places in one pass, so a user name that itself contains
    // "%2" is not expanded a second time.
    return QStringLiteral("user=%1 account=%2").arg(iq.userName(), iq.accountName());
}

// Serves both schedulable commands, needing nothing of them but immediate() and when(). An
// immediate command reads "now" and its when() is left out. An update with immediate="false" and
// when="1000" reads "at 1000".
template<typename Command>
QString scheduleSummary(const Command &iq)
{
    return iq.immediate() ? QStringLiteral("now") : QStringLiteral("at %1").arg(iq.when());
}

QString summary(const RebootIq &iq)
{
    return scheduleSummary(iq);
}

QString summary(const UpdateIq &iq)
{
    return scheduleSummary(iq);
}

QString summary(const GetDeviceInfoRequestIq &iq)
{
    // The request in the test table carries no background attribute and still expects
    // "background=default", so the default value comes from the IQ class and not from this text.
    return QStringLiteral("background=%1").arg(iq.backgroundImageUrl());
}

QString summary(const SetDeviceInfoRequestIq &iq)
{
    // The flags print as digits: airplay switched on in the stanza reads "airplay=1 changed=1".
    // The second flag tells a value that was sent from one that was merely left at its default.
    return QStringLiteral("airplay=%1 changed=%2").arg(iq.airplay()).arg(iq.airplayChanged());
}

// What one manager claimed and emitted.
struct Claim
{
    QString manager;
    // The IQ type as text, such as "set" or "result", so that it compares directly with the type
    // column of the table.
    QString type;
    QString id;
    QString from;
    QString summary;
};

// The six managers with a spy on each signal.
class Managers
{
public:
    // The order of these calls fixes the index of each spy and its reader. It must match the order
    // in all(), because offer() uses one index for the three lists.
    Managers()
    {
        watch(&m_addDeviceRequest, &AddDeviceRequestManager::addDeviceRequestIqReceived);
        watch(&m_addDeviceConfirmation, &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived);
        watch(&m_reboot, &RebootManager::rebootIqReceived);
        watch(&m_update, &UpdateManager::updateIqReceived);
        watch(&m_getDeviceInfo, &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived);
        watch(&m_setDeviceInfo, &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived);
    }

    // Keep this order equal to that of the watch() calls. Swapping two entries here alone would
    // make offer() hand the stanza to one manager and look at the spy of another.
    QList<XMPPLumiskManager *> all()
    {
        return {&m_addDeviceRequest, &m_addDeviceConfirmation, &m_reboot, &m_update, &m_getDeviceInfo, &m_setDeviceInfo};
    }

    // Offers the stanza to each manager on its own; the claims, in manager order.
    QList<Claim> offer(const QDomElement &stanza, QStringList *claimedWithoutSignal)
    {
        QList<Claim> claims;
        for (int i = 0; i < m_spies.size(); ++i) {
            // The manager is called directly, without a client, and its signal reaches the spy
            // before handleStanza() returns. The count can therefore be read on the next line
            // without an event loop.
            const bool claimed = all().at(i)->handleStanza(stanza);
            // A claim has to come with exactly one emission. Both none and several put the
            // manager's name on the list, which claims() expects to be empty.
            if (claimed && m_spies.at(i)->count() != 1)
                claimedWithoutSignal->append(name(i));
            // The claim is built from what was emitted, not from the return value. takeFirst()
            // also removes the emission from the spy, so it does not count again when another
            // stanza is offered.
            if (m_spies.at(i)->count() > 0)
                claims.append(m_claims.at(i)(m_spies.at(i)->takeFirst().at(0)));
        }
        return claims;
    }

private:
    // Records one manager's signal and, at the same index, a function that knows how to read its
    // argument. Iq is deduced from the signal, so a new manager needs a summary() overload for its
    // IQ class.
    template<typename Manager, typename Iq>
    void watch(Manager *manager, void (Manager::*signal)(const Iq &))
    {
        // A QSignalSpy cannot be copied, while the list needs copyable elements, hence the shared
        // pointer.
        m_spies.append(std::make_shared<QSignalSpy>(manager, signal));
        const QString managerName = QString::fromLatin1(Manager::staticMetaObject.className());
        // Hides the IQ class behind one function type, so that readers for six different classes
        // fit in one list. The name is captured by value because the function outlives this call.
        m_claims.append([managerName](const QVariant &argument) {
            const Iq iq = argument.value<Iq>();
            return Claim{managerName, iqTypeString(iq.type()), iq.id(), iq.from(), summary(iq)};
        });
    }

    QString name(int i) { return QString::fromLatin1(all().at(i)->metaObject()->className()); }

    // The managers are declared before the spies, so the spies are destroyed first, while the
    // objects they listen to still exist.
    AddDeviceRequestManager m_addDeviceRequest;
    AddDeviceConfirmationManager m_addDeviceConfirmation;
    RebootManager m_reboot;
    UpdateManager m_update;
    GetDeviceInfoRequestManager m_getDeviceInfo;
    SetDeviceInfoRequestManager m_setDeviceInfo;
    QList<std::shared_ptr<QSignalSpy>> m_spies;
    QList<std::function<Claim(const QVariant &)>> m_claims;
};

// Wraps a command in a head that has the ts attribute the managers require. The "{ns}" mark stays
// in the text until the test passes it through expand().
QString head(const QString &member)
{
    return QStringLiteral("<commands xmlns=\"{ns}\" ts=\"1\">%1</commands>").arg(member);
}

// The variant holds the concrete IQ class of the signal, and asking it for a different class would
// give a default-constructed IQ with an empty sender. The signal name therefore selects the class;
// a name not listed ends up at the last line.
QString fromOf(const QString &signal, const QVariant &argument)
{
    if (signal == QLatin1String("addDeviceRequest"))
        return argument.value<AddDeviceRequestIq>().from();
    if (signal == QLatin1String("addDeviceConfirmation"))
        return argument.value<AddDeviceConfirmationIq>().from();
    if (signal == QLatin1String("reboot"))
        return argument.value<RebootIq>().from();
    if (signal == QLatin1String("update"))
        return argument.value<UpdateIq>().from();
    if (signal == QLatin1String("getDeviceInfo"))
        return argument.value<GetDeviceInfoRequestIq>().from();
    return argument.value<SetDeviceInfoRequestIq>().from();
}

// What the tests compare of an IQ that came back to the sender. An empty id stands for "no such
// reply", as replyTo() returns it.
struct Reply
{
    QString id;
    QXmppIq::Type type;
    QXmppStanza::Error::Condition condition;
};

} // namespace

// Checks the managers in two ways. claims() offers parsed stanzas to a fresh set of managers,
// while overTheServer() sends them from one client to another whose managers live for the whole
// run. The latter needs everything initTestCase() sets up, and its rows share the reply list and
// the id counter.
class TestManagers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The accounts are registered before the server starts, and the receiver gets its managers
    // before it connects, so no command can reach it while one of them is absent.
    void initTestCase()
    {
        QVERIFY(m_server.registerUser(QStringLiteral("app"), QStringLiteral("pw")));
        QVERIFY(m_server.registerUser(QStringLiteral("receiver"), QStringLiteral("pw")));
        QVERIFY2(m_server.start(), qPrintable(m_server.lastOutput()));

        m_receiver = std::make_unique<QXmppClient>();
        // The client takes ownership of each extension. The pointers kept in m_managers are for
        // attaching spies and are valid as long as m_receiver exists.
        m_receiver->addExtension(m_managers.addDeviceRequest = new AddDeviceRequestManager);
        m_receiver->addExtension(m_managers.addDeviceConfirmation = new AddDeviceConfirmationManager);
        m_receiver->addExtension(m_managers.reboot = new RebootManager);
        m_receiver->addExtension(m_managers.update = new UpdateManager);
        m_receiver->addExtension(m_managers.getDeviceInfo = new GetDeviceInfoRequestManager);
        m_receiver->addExtension(m_managers.setDeviceInfo = new SetDeviceInfoRequestManager);
        QVERIFY(testsupport::ProsodyServer::connectClient(
            *m_receiver, m_server.clientConfiguration(QStringLiteral("receiver"), QStringLiteral("pw"), QStringLiteral("room"))));

        m_sender = std::make_unique<QXmppClient>();
        // Connected before the sender goes online and before any waitForReply() connects to the
        // same signal. Slots run in the order of connection, so a reply is already in m_replies
        // when a waiting loop is told to quit.
        connect(m_sender.get(), &QXmppClient::iqReceived, this, [this](const QXmppIq &iq) {
            m_replies.append(Reply{iq.id(), iq.type(), iq.error().condition()});
        });
        QVERIFY(testsupport::ProsodyServer::connectClient(
            *m_sender, m_server.clientConfiguration(QStringLiteral("app"), QStringLiteral("pw"))));
    }

    // Both clients go while the server is still running. Destroying the receiver also destroys its
    // managers, so the pointers in m_managers must not be used after this.
    void cleanupTestCase()
    {
        m_sender.reset();
        m_receiver.reset();
        m_server.stop();
    }

    // The type and summary columns are compared once per claim, so rows that expect no claimer
    // leave them empty.
    void claims_data()
    {
        QTest::addColumn<QString>("stanza");
        QTest::addColumn<QStringList>("claimers");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("summary");
        const auto iq = [](const QString &type, const QString &member) {
            return QStringLiteral("<iq id=\"m1\" from=\"peer@velmora.example/app\" type=\"%1\">%2</iq>")
                .arg(type, head(member));
        };

        QTest::newRow("add-device request")
            << iq("set", "<add-device-request code=\"4711\" timeout=\"30\"/>")
            << QStringList{"xmpp::iq::AddDeviceRequestManager"} << "set" << "code=4711 timeout=30";
        QTest::newRow("add-device confirmation")
            << iq("set", "<add-device-confirmation user-name=\"ann\" account-name=\"acme\"/>")
            << QStringList{"xmpp::iq::AddDeviceConfirmationManager"} << "set" << "user=ann account=acme";
        QTest::newRow("reboot") << iq("set", "<reboot immediate=\"true\"/>") << QStringList{"xmpp::iq::RebootManager"}
                                << "set" << "now";
        QTest::newRow("update") << iq("set", "<update immediate=\"false\" when=\"1000\"/>")
                                << QStringList{"xmpp::iq::UpdateManager"} << "set" << "at 1000";
        QTest::newRow("get device info") << iq("get", "<get-device-info/>")
                                         << QStringList{"xmpp::iq::GetDeviceInfoRequestManager"} << "get"
                                         << "background=default";
        QTest::newRow("set device info")
            << iq("set", "<set-device-info><device-info><airplay enabled=\"true\"/></device-info></set-device-info>")
            << QStringList{"xmpp::iq::SetDeviceInfoRequestManager"} << "set" << "airplay=1 changed=1";

        // The IQ type plays no part in the decision: with code and timeout present, even a result
        // is claimed. The result row further down is turned away for its different attributes.
        QTest::newRow("complete request of type result")
            << iq("result", "<add-device-request code=\"1\" timeout=\"2\"/>")
            << QStringList{"xmpp::iq::AddDeviceRequestManager"} << "result" << "code=1 timeout=2";
        // Each manager is offered the stanza on its own, so both find their command in the one
        // head. Their summaries differ, and the empty summary column switches that comparison off.
        QTest::newRow("get and set device info in one head")
            << iq("set", "<set-device-info/><get-device-info/>")
            << QStringList{"xmpp::iq::GetDeviceInfoRequestManager", "xmpp::iq::SetDeviceInfoRequestManager"} << "set"
            << "";
        // The immediate attribute is present but is not "true", and there is no when to give a
        // time instead.
        QTest::newRow("incomplete reboot") << iq("set", "<reboot immediate=\"soon\"/>") << QStringList{} << "" << "";
        QTest::newRow("add-device result shape") << iq("result", "<add-device-request name=\"R\" receiver-platform=\"linux\"/>")
                                                 << QStringList{} << "" << "";
        // The head and command are complete here and in the next row; what rules them out is the
        // outer element, which is not an iq.
        QTest::newRow("message") << "<message id=\"m1\">" + head("<reboot immediate=\"true\"/>") + "</message>"
                                 << QStringList{} << "" << "";
        QTest::newRow("presence") << "<presence>" + head("<get-device-info/>") + "</presence>" << QStringList{} << ""
                                  << "";
        QTest::newRow("IQ in capitals") << "<IQ id=\"m1\" type=\"set\">" + head("<reboot immediate=\"true\"/>") + "</IQ>"
                                        << QStringList{} << "" << "";
    }

    void claims()
    {
        QFETCH(QString, stanza);
        QFETCH(QStringList, claimers);
        QFETCH(QString, type);
        QFETCH(QString, summary);
        const QDomElement element = testsupport::parseXml(expand(stanza));
        QVERIFY(!element.isNull());
        // A fresh set for each row, so no emission of an earlier row is left in a spy.
        Managers managers;
        QStringList claimedWithoutSignal;
        const QList<Claim> claims = managers.offer(element, &claimedWithoutSignal);
        QCOMPARE(claimedWithoutSignal, QStringList());
        QStringList claimedBy;
        // With no claims the loop does not run, and the comparison of claimers after it is what
        // proves that nobody took the stanza.
        for (const Claim &claim : claims) {
            claimedBy.append(claim.manager);
            QCOMPARE(claim.type, type);
            QCOMPARE(claim.id, QStringLiteral("m1"));
            QCOMPARE(claim.from, QStringLiteral("peer@velmora.example/app"));
            if (!summary.isEmpty())
                QCOMPARE(claim.summary, summary);
        }
        // Compares order as well as names, so a row with two claimers has to list them in the
        // order of Managers::all().
        QCOMPARE(claimedBy, claimers);
    }

    // Every manager announces the same single feature, the commands namespace, so a peer cannot
    // tell from discovery which of the commands are supported.
    void discoveryFeatures()
    {
        Managers managers;
        for (XMPPLumiskManager *manager : managers.all())
            QCOMPARE(manager->discoveryFeatures(), QStringList{QStringLiteral("https://velmora.example/ns/commands")});
    }

    // A command a manager claims gets no reply from the receiving client; one that no
    // manager claims is refused by the XMPP library with feature-not-implemented.
    void overTheServer_data()
    {
        // An empty signal column marks a row that must be refused; otherwise it is the key of the
        // spy expected to fire.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("signal");
        QTest::newRow("add-device request")
            << "set" << head("<add-device-request code=\"4711\" timeout=\"30\"/>") << "addDeviceRequest";
        QTest::newRow("add-device confirmation")
            << "set" << head("<add-device-confirmation user-name=\"ann\" account-name=\"acme\"/>") << "addDeviceConfirmation";
        QTest::newRow("reboot") << "set" << head("<reboot immediate=\"true\"/>") << "reboot";
        QTest::newRow("update") << "set" << head("<update immediate=\"false\" when=\"1700000000000\"/>") << "update";
        QTest::newRow("get device info") << "get" << head("<get-device-info/>") << "getDeviceInfo";
        QTest::newRow("set device info")
            << "set" << head("<set-device-info><device-info><pin enabled=\"true\"/></device-info></set-device-info>")
            << "setDeviceInfo";

        QTest::newRow("add-device request without timeout") << "set" << head("<add-device-request code=\"4711\"/>") << "";
        QTest::newRow("confirmation without account")
            << "set" << head("<add-device-confirmation user-name=\"ann\"/>") << "";
        // Giving up immediate execution makes a when necessary, so this command is incomplete
        // although its one attribute is well formed.
        QTest::newRow("reboot without a time") << "set" << head("<reboot immediate=\"false\"/>") << "";
        QTest::newRow("update without attributes") << "set" << head("<update/>") << "";
        QTest::newRow("device info under a head without ts")
            << "get" << "<commands xmlns=\"{ns}\"><get-device-info/></commands>" << "";
        QTest::newRow("device info in a foreign namespace")
            << "get" << "<commands xmlns=\"urn:other\" ts=\"1\"><get-device-info/></commands>" << "";
    }

    void overTheServer()
    {
        QFETCH(QString, type);
        QFETCH(QString, payload);
        QFETCH(QString, signal);

        // The managers outlive the row, but the spies are made anew, so each count starts at zero.
        // They have to exist before the command is sent.
        QSignalSpy addDeviceRequest(m_managers.addDeviceRequest, &AddDeviceRequestManager::addDeviceRequestIqReceived);
        QSignalSpy addDeviceConfirmation(m_managers.addDeviceConfirmation,
                                         &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived);
        QSignalSpy reboot(m_managers.reboot, &RebootManager::rebootIqReceived);
        QSignalSpy update(m_managers.update, &UpdateManager::updateIqReceived);
        QSignalSpy getDeviceInfo(m_managers.getDeviceInfo, &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived);
        QSignalSpy setDeviceInfo(m_managers.setDeviceInfo, &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived);
        const QMap<QString, QSignalSpy *> spies{{"addDeviceRequest", &addDeviceRequest},
                                               {"addDeviceConfirmation", &addDeviceConfirmation},
                                               {"reboot", &reboot},
                                               {"update", &update},
                                               {"getDeviceInfo", &getDeviceInfo},
                                               {"setDeviceInfo", &setDeviceInfo}};

        // Replies of earlier rows stay in m_replies, so the id must be new each time. The first
        // row uses cmd-1 and, if it expects a claim, probe-1.
        const QString id = QStringLiteral("cmd-%1").arg(++m_sent);
        QVERIFY(send(id, type == QLatin1String("get") ? QXmppIq::Get : QXmppIq::Set, expand(payload)));

        if (signal.isEmpty()) {
            QVERIFY(waitForReply(id));
            const Reply reply = replyTo(id);
            QCOMPARE(reply.type, QXmppIq::Error);
            QCOMPARE(reply.condition, QXmppStanza::Error::FeatureNotImplemented);
        } else {
            QSignalSpy *spy = spies.value(signal);
            // wait() reports only an emission that happens after it starts, so one that has
            // already been recorded is looked for first.
            QVERIFY(spy->count() > 0 || spy->wait(testsupport::kEventTimeoutMs));
            // The receiver answers in order: once the refusal of a later, unclaimed IQ is
            // back, any reply to the claimed one would have arrived before it.
            const QString probe = QStringLiteral("probe-%1").arg(m_sent);
            // No manager knows this payload, so the receiver's client is certain to refuse it,
            // which gives the test an end point to wait for instead of a fixed delay.
            QVERIFY(send(probe, QXmppIq::Get, QStringLiteral("<probe xmlns=\"urn:velmora:test\"/>")));
            QVERIFY(waitForReply(probe));
            QCOMPARE(replyTo(probe).condition, QXmppStanza::Error::FeatureNotImplemented);
            QVERIFY2(replyTo(id).id.isEmpty(), "the claimed command was answered");
        }
        // Checks all the spies, so a command that also triggers a second manager fails the row. In
        // a refused row the key never equals the empty signal, and each count must be 0.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        if (!signal.isEmpty()) {
            // The manager hands on the IQ as the server delivered it.
            QCOMPARE(fromOf(signal, spies.value(signal)->at(0).at(0)), m_sender->configuration().jid());
        }
    }

private:
    // Sends the payload, with "{ns}" already expanded, as the content of an IQ. It returns false
    // without sending if the text is not well-formed XML. No sender is set; the server fills that
    // in.
    bool send(const QString &id, QXmppIq::Type type, const QString &payload)
    {
        const QDomElement element = testsupport::parseXml(payload);
        if (element.isNull())
            return false;
        QXmppIq iq(type);
        iq.setId(id);
        // The address includes the resource, so the server passes the IQ to that client. An IQ to
        // the bare account address would be handled by the server itself.
        iq.setTo(m_receiver->configuration().jid());
        iq.setExtensions({QXmppElement(element)});
        return m_sender->sendPacket(iq);
    }

    Reply replyTo(const QString &id) const
    {
        for (const Reply &reply : m_replies) {
            if (reply.id == id)
                return reply;
        }
        // The type and condition are fillers; callers recognise a missing reply by the empty id.
        return Reply{QString(), QXmppIq::Result, QXmppStanza::Error::Condition(-1)};
    }

    bool waitForReply(const QString &id)
    {
        // A reply that is already recorded will not be signalled again, so without this check the
        // loop would run until the timer ends it.
        if (!replyTo(id).id.isEmpty())
            return true;
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // The loop is the context object, so the connection, with its references to local
        // variables, ends when this function returns.
        connect(m_sender.get(), &QXmppClient::iqReceived, &loop, [&](const QXmppIq &iq) {
            if (iq.id() == id)
                loop.quit();
        });
        loop.exec();
        // The loop ends in the same way for a reply and for the five-second timer, so the list is
        // asked again to tell them apart.
        return !replyTo(id).id.isEmpty();
    }

    // Declared before the clients and so destroyed after them, even when cleanupTestCase() has not
    // run.
    testsupport::ProsodyServer m_server;
    std::unique_ptr<QXmppClient> m_receiver;
    std::unique_ptr<QXmppClient> m_sender;
    struct
    {
        AddDeviceRequestManager *addDeviceRequest = nullptr;
        AddDeviceConfirmationManager *addDeviceConfirmation = nullptr;
        RebootManager *reboot = nullptr;
        UpdateManager *update = nullptr;
        GetDeviceInfoRequestManager *getDeviceInfo = nullptr;
        SetDeviceInfoRequestManager *setDeviceInfo = nullptr;
    } m_managers;
    QList<Reply> m_replies;
    int m_sent = 0;
};

QTEST_GUILESS_MAIN(TestManagers)
#include "tst_managers.moc"
