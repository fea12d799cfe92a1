// The stanza id, to and from of what the participant's side sends when they come from
// a peer or from a JSON message: the media answers, the moderator's preview answer, the
// device-command replies, the acknowledgements and echoes of received IQs. A value with
// a character XML forbids, or an address that is no JID, gives a well-formed stanza or
// none (with a warning), and the session stays up.

#include "MessengerFixture.h"

#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/media/MediaCommandIqs.h"

using namespace mfixture;
using namespace xmpp::iq;

namespace {

const QString kLone(QChar(0xDC00));

// An IQ as a peer's stanza would hand it over: id, to and from as the XML text gives them
// (character references included), the rest from iq.
template<typename Iq>
Iq received(Iq iq, const QString &id, const QString &to, const QString &from)
{
    iq.setId(QStringLiteral("@id"));
    iq.setTo(QStringLiteral("@to"));
    iq.setFrom(QStringLiteral("@from"));
    const QString xml = testsupport::stanzaToXml(iq)
                            .replace(QLatin1String("\"@id\""), QLatin1Char('"') + id + QLatin1Char('"'))
                            .replace(QLatin1String("\"@to\""), QLatin1Char('"') + to + QLatin1Char('"'))
                            .replace(QLatin1String("\"@from\""), QLatin1Char('"') + from + QLatin1Char('"'));
    Iq parsed;
    parsed.parse(testsupport::parseXml(xml));
    return parsed;
}

template<typename Iq>
Iq addressingHeaded()
{
    Iq iq;
    iq.setFromUUID(kReceiverUID);
    iq.setToUUID(QStringLiteral("uuid-alice"));
    iq.setSourceUUID(kReceiverUID);
    iq.setType(QXmppIq::Set);
    return iq;
}

} // namespace

class TestAddressing : public QObject, private ParticipantRig
{
    Q_OBJECT

private:
    int m_markers = 0;

    QString withJids(QString text)
    {
        return text.replace(QLatin1String("$alice"), aliceJid())
            .replace(QLatin1String("$room"), m_room.jid())
            .replace(QLatin1String("$service"), fixture::kMeetingsService)
            .replace(QLatin1String("$lone"), kLone)
            .replace(QLatin1String("$ref"), QLatin1String("&#xDC00;"));
    }

    // Hands alice's side what the path takes: a JSON message to send, or an IQ received
    // with the given id, to and from (XML attribute texts).
    bool act(const QString &path, const QString &id, const QString &to, const QString &from)
    {
        xmpp::XMPPClient *client = m_alice->xmppClient();
        if (path == QLatin1String("media answer"))
            return m_alice->send(QJsonObject{{kSubjectKey, "mediaAdded"}, {kIdKey, id}, {kFromKey, "uuid-alice"},
                                             {kToKey, kReceiverUID}, {"mediaId", "m1"}});
        if (path == QLatin1String("media error answer"))
            return m_alice->send(QJsonObject{{kSubjectKey, "mediaError"}, {kIdKey, id}, {kFromKey, "uuid-alice"},
                                             {kToKey, kReceiverUID}, {"mediaId", "m1"}, {"errorCode", 2}});
        if (path == QLatin1String("preview answer"))
            return m_alice->send(QJsonObject{{kSubjectKey, "moderator-preview-screen"}, {kIdKey, id},
                                             {kTypeKey, kResult}, {kFromKey, "uuid-alice"}, {kToKey, kReceiverUID},
                                             {kSourceKey, "uuid-alice"},
                                             {kBodyKey, QJsonObject{{"action", "approve"}}}});
        if (path == QLatin1String("device reply"))
            return m_alice->send(QJsonObject{{kSubjectKey, "addDeviceConfirmationResult"}, {kIdKey, id},
                                             {kToKey, to}, {kFromKey, from}});
        if (path == QLatin1String("acknowledgement"))
            Q_EMIT client->muteMicIqReceived(received(addressingHeaded<MuteMicIq>(), id, to, from));
        else if (path == QLatin1String("echo"))
            Q_EMIT client->presentationModeIqReceived(received(addressingHeaded<PresentationModeIq>(), id, to, from));
        else if (path == QLatin1String("media acknowledgement"))
            client->onStopMediaIqReceived(received(StopMediaIq(), id, to, from));
        else
            return false;
        return true;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startServer()); }

    // A row that broke alice's session leaves the next one a new session.
    void init()
    {
        if (!m_alice || !m_alice->isConnected())
            QVERIFY(startAlice());
    }

    void cleanupTestCase() { m_alice->logout(); }

    // The path, the foreign values (in a JSON message as they are; in a received IQ as
    // XML attribute texts), the id that reaches the room ("" for nothing) and the
    // warning of a refusal.
    void outgoing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("sentId");
        QTest::addColumn<QString>("warning");

        QTest::newRow("media answer, lone surrogate in the id")
            << "media answer" << "add$lone-1" << "" << "" << true << "add-1" << "";
        QTest::newRow("media error answer, lone surrogate in the id")
            << "media error answer" << "$loneerr-1" << "" << "" << true << "err-1" << "";
        QTest::newRow("preview answer, lone surrogate in the id")
            << "preview answer" << "mps-1$lone" << "" << "" << true << "mps-1" << "";
        QTest::newRow("device reply, lone surrogate in the id")
            << "device reply" << "dev$lone-1" << "$room" << "$alice" << true << "dev-1" << "";
        QTest::newRow("device reply, lone surrogate in to")
            << "device reply" << "dev-2" << "$service/admin$lone" << "$alice" << false << ""
            << "Not sent: the addressee is not a valid JID";
        QTest::newRow("device reply, to not a JID")
            << "device reply" << "dev-3" << "$room " << "$alice" << false << ""
            << "Not sent: device replies go only to the receiver or the management service";
        QTest::newRow("device reply, from not a JID")
            << "device reply" << "dev-4" << "$room" << "alice at desk" << false << ""
            << "Not sent: the sender is not a valid JID";
        QTest::newRow("device reply, lone surrogate in from")
            << "device reply" << "dev-5" << "$room" << "$alice$lone" << false << ""
            << "Not sent: the sender is not a valid JID";
        QTest::newRow("acknowledgement, character reference in the id")
            << "acknowledgement" << "ack$ref-1" << "$alice" << "$room" << true << "ack-1" << "";
        QTest::newRow("acknowledgement, character reference in to")
            << "acknowledgement" << "ack-2" << "$alice$ref" << "$room" << true << "" << "Not sent: the sender is not a valid JID";
        QTest::newRow("echo, character reference in the id")
            << "echo" << "$refecho-1" << "$alice" << "$room" << true << "echo-1" << "";
        QTest::newRow("media acknowledgement, character reference in the id")
            << "media acknowledgement" << "stop-1$ref" << "$alice" << "$room" << true << "stop-1" << "";
        QTest::newRow("media acknowledgement, character reference in from")
            << "media acknowledgement" << "stop-2" << "$alice" << "$room$ref" << true << ""
            << "Not sent: the addressee is not a valid JID";
    }

    void outgoing()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, to);
        QFETCH(QString, from);
        QFETCH(bool, taken);
        QFETCH(QString, sentId);
        QFETCH(QString, warning);

        const int first = m_room.tap->iqs.size();
        WireLog sent(QXmppLogger::SentMessage);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QCOMPARE(act(path, withJids(id), withJids(to), withJids(from)), taken);

        // Alice's stanzas reach the room in order: once the marker is in, all is.
        const QString marker = QStringLiteral("marker-%1").arg(++m_markers);
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, kCallUp}, {kFromKey, "uuid-alice"}, {kToKey, kReceiverUID},
                                          {kSourceKey, "uuid-alice"}, {kCallIdKey, marker}}));
        QVERIFY(m_room.waitForIqs(first, 1, QStringLiteral("call-up")));
        const QList<QDomElement> arrived = m_room.iqsFrom(first);
        QCOMPARE(Peer::memberOf(arrived.last()).firstChildElement(QStringLiteral("call-up")).attribute("call-id"),
                 marker);

        QStringList ids;
        for (int i = 0; i < arrived.size() - 1; ++i)
            ids << arrived.at(i).attribute(QStringLiteral("id"));
        QCOMPARE(ids, sentId.isEmpty() ? QStringList() : QStringList{sentId});
        QVERIFY2(sent.illFormed().isEmpty(), qPrintable(sent.illFormed().join(QLatin1Char('\n'))));
        QVERIFY(m_alice->isConnected());
    }
};

QTEST_GUILESS_MAIN(TestAddressing)
#include "tst_addressing.moc"
