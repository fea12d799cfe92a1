// Receiver-device commands through the participant's messenger: the management service
// (the server component of the meetings service) and the receiver send commands, which
// become "lumisk" messages; the reply messages become result and error IQs at the
// requester. A third account is neither heard nor answered.

#include "MessengerFixture.h"

#include "xmpp/iq/common/Namespaces.h"

using namespace mfixture;

namespace {

// The element at path below from: "a/b[2]/c" (a bracket picks the n-th child of that
// name, from 1); null when any step is missing.
QDomElement elementAt(const QDomElement &from, const QString &path)
{
    // Walks one step at a time, each match becoming the parent for the next lookup. An empty path
    // has no steps and gives back the starting element itself.
    QDomElement element = from;
    for (const QString &step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = step;
        int index = 1;
        const int bracket = step.indexOf(QLatin1Char('['));
        // For "audio[3]" the bracket is at 5, so the name is "audio", the rest "3]" is chopped to
        // "3" and the index is 3. A step without a bracket keeps index 1.
        if (bracket > 0) {
            name = step.left(bracket);
            index = step.mid(bracket + 1).chopped(1).toInt();
        }
        QDomElement child = element.firstChildElement(name);
        // Siblings are matched by name, so the index counts same-named elements and passes over
        // others in between. The null check ends the walk early when there are fewer than index of
        // them.
        for (int i = 1; i < index && !child.isNull(); ++i)
            child = child.nextSiblingElement(name);
        if (child.isNull())
            return QDomElement();
        element = child;
    }
    return element;
}

} // namespace

// Qt Test runs the private slots in declaration order on one object, so the server, alice's
// session and the counter below carry over from row to row. A slot with a _data partner runs once
// per row of it.
class TestDevices : public QObject, private ParticipantRig
{
    Q_OBJECT

private:
    // Numbers the stanzas of both table tests and is never reset, so no two rows share an id. In a
    // full run the 17 command rows take cmd-1 to cmd-17 and the first reply is reply-18.
    int m_stanzas = 0;

    // The text is taken by value because replace() changes the string in place; the caller's copy
    // keeps its placeholders.
    QString withJids(QString text)
    {
        return text.replace(QLatin1String("$alice"), aliceJid())
            .replace(QLatin1String("$room"), m_room.jid())
            .replace(QLatin1String("$mallory"), m_mallory.jid())
            .replace(QLatin1String("$service"), fixture::kMeetingsService);
    }

    QJsonObject withJids(const QJsonObject &object)
    {
        // Going through the JSON text reaches placeholders at any depth without walking the
        // object. The JIDs are pasted in unescaped, so a quote or backslash in one would break the
        // parse and leave an empty object.
        return QJsonDocument::fromJson(withJids(compact(object)).toUtf8()).object();
    }

    // Sends alice a command whose member element is member, from "service", "room" or
    // "mallory".
    bool sendCommand(const QString &sender, const QString &id, const QString &member, const QString &type = "set")
    {
        const bool fromService = sender == QLatin1String("service");
        // The arguments go through one multi-argument arg() call, which replaces all markers in a
        // single pass; chained calls would also replace a "%1" that came in with member. The
        // service writes its own from attribute, since a component must name its sender, while a
        // client's is stamped by the server.
        const QString xml =
            QStringLiteral("<iq type='%1' id='%2' to='%3'%4><commands xmlns='%5' ts='1700000000000'>%6</commands></iq>")
                .arg(type, id, aliceJid(),
                     fromService ? QStringLiteral(" from='%1'").arg(fixture::kMeetingsService) : QString(),
                     xmpp::iq::Namespaces::COMMANDS, member);
        if (fromService)
            return m_service.sendXml(xml);
        // A name other than "service" or "room" ends up here as mallory, so a mistyped sender in a
        // row would be sent from the third account.
        Peer &peer = sender == QLatin1String("room") ? m_room : m_mallory;
        return peer.client.sendPacket(fixture::RawStanza(xml));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server has to be up before alice can log in. A failed check here makes Qt Test skip
        // the test functions instead of failing them one by one.
        QVERIFY(startServer());
        QVERIFY(startAlice());
    }

    void cleanupTestCase() { m_alice->logout(); }

    // A command as it arrives and the message made of it (an empty object: none; a
    // command from a third account is dropped with a warning).
    void commands_data()
    {
        // The columns must match, in order and type, what the row lambda streams in, and their
        // names must match the QFETCH lines in commands().
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonObject>("expected");

        auto row = [](const char *name, const char *sender, const char *type, const char *member,
                      const char *expected) {
            QTest::newRow(name) << sender << type << member << parseObject(expected);
        };
        // The "*" is never compared: commands() overwrites id with the one it sent. The $ names
        // are swapped for real JIDs there too. The timeout arrives as text and leaves as a number.
        row("add-device request", "service", "set", "<add-device-request code='8421' timeout='60'/>",
            R"({"subject": "addDeviceRequest", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "code": "8421", "timeout": 60})");
        // An unreadable timeout does not lose the command: the message still comes, with 0 in its
        // place.
        row("add-device request, timeout not a number", "service", "set",
            "<add-device-request code='8421' timeout='soon'/>",
            R"({"subject": "addDeviceRequest", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "code": "8421", "timeout": 0})");
        row("add-device confirmation from the receiver", "room", "set",
            "<add-device-confirmation account-name='Acme' user-name='Alice A.'/>",
            R"({"subject": "addDeviceConfirmation", "type": "lumisk", "to": "$alice", "from": "$room", "id": "*",
                "accountName": "Acme", "userName": "Alice A."})");
        // An immediate reboot reports when as 0 even though the command carries a time. The
        // message key is inmediate while the attribute is immediate, and messages are compared as
        // text, so both spellings matter.
        row("reboot now", "service", "set", "<reboot immediate='true' when='1700000099000'/>",
            R"({"subject": "rebootCommand", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "inmediate": true, "when": 0})");
        // The time comes through in full; 1700000099000 does not fit in 32 bits, so this row also
        // catches a narrowing conversion.
        row("reboot later", "service", "set", "<reboot immediate='false' when='1700000099000'/>",
            R"({"subject": "rebootCommand", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "inmediate": false, "when": 1700000099000})");
        // Here the sender is an accepted one, so it is the absent attribute that stops the
        // message.
        row("reboot without immediate is no command", "service", "set", "<reboot when='1700000099000'/>", "{}");
        // This one is an IQ of type get, yet it is heard just as the set commands are. An
        // unreadable time becomes 0, like the timeout above.
        row("update later, when not a number", "room", "get", "<update immediate='false' when='tomorrow'/>",
            R"({"subject": "UpdateCommand", "type": "lumisk", "to": "$alice", "from": "$room", "id": "*",
                "inmediate": false, "when": 0})");
        row("get device info", "service", "get", "<get-device-info/>",
            R"({"subject": "getDeviceInfo", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*"})");
        // Of several selected devices with the same kind and direction the last wins: a1 and a2
        // are both selected inputs, so a2 is reported, and the unselected a3 does not replace it.
        // The selected video output v2 gives no entry, and neither the device name nor the proxy
        // reaches config.
        row("set device info", "service", "set",
            "<set-device-info><device-info><device name='Room 2'/><cloud-connections enabled='true'/>"
            "<airplay enabled='false'/><lock-settings enabled='true' code='0000'/>"
            "<background-image url='wallpaper.png'/><proxy type='HTTP' host='proxy.lan' port='3128'/>"
            "<media-devices><audio type='input' id='a1' name='Mic 1' selected='true'/>"
            "<audio type='output' id='o1' name='Speaker' selected='true'/>"
            "<audio type='input' id='a2' name='Mic 2' selected='true'/>"
            "<audio type='input' id='a3' name='Mic 3' selected='false'/>"
            "<video type='input' id='v1' name='Camera' selected='false'/>"
            "<video type='output' id='v2' name='Screen' selected='true'/></media-devices>"
            "</device-info></set-device-info>",
            R"({"subject": "setDeviceInfo", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "config": {"background": "wallpaper.png", "cloudConnections": true, "airPlay": false,
                           "lockSettings": true, "lockSettingsCode": "0000",
                           "mediaDevices": {"audio": {
                               "input": {"id": "a2", "name": "Mic 2", "type": "input", "selected": true},
                               "output": {"id": "o1", "name": "Speaker", "type": "output", "selected": true}}}}})");
        // Sections the command leaves out are missing from config rather than false: there is no
        // airPlay or cloudConnections key here. The selected camera shows that video inputs are
        // reported, unlike the video output in the row above.
        row("set device info, lock off keeps the code back", "room", "set",
            "<set-device-info><device-info><lock-settings enabled='false' code='0000'/>"
            "<media-devices><video type='input' id='v1' name='Camera' selected='true'/></media-devices>"
            "</device-info></set-device-info>",
            R"({"subject": "setDeviceInfo", "type": "lumisk", "to": "$alice", "from": "$room", "id": "*",
                "config": {"lockSettings": false, "mediaDevices": {"video": {
                    "input": {"id": "v1", "name": "Camera", "type": "input", "selected": true}}}}})");
        // With nothing to report the message is still made, with an empty config; that differs
        // from a dropped command, which gives no message.
        row("set device info naming the device only", "service", "set",
            "<set-device-info><device-info><device name='Room 2'/><media-devices/></device-info></set-device-info>",
            R"({"subject": "setDeviceInfo", "type": "lumisk", "to": "$alice", "from": "$service", "id": "*",
                "config": {}})");
        // A third account: every command dropped.
        row("reboot from a third account", "mallory", "set", "<reboot immediate='true'/>", "{}");
        row("update from a third account", "mallory", "set", "<update immediate='true'/>", "{}");
        // Same member and type as the "get device info" row, which is heard. As just the sender
        // differs, it is the sender that gets this command dropped.
        row("get device info from a third account", "mallory", "get", "<get-device-info/>", "{}");
        row("set device info from a third account", "mallory", "set",
            "<set-device-info><device-info><lock-settings enabled='false'/></device-info></set-device-info>", "{}");
        row("add-device request from a third account", "mallory", "set",
            "<add-device-request code='1' timeout='9'/>", "{}");
        row("add-device confirmation from a third account", "mallory", "set",
            "<add-device-confirmation account-name='x' user-name='y'/>", "{}");
    }

    void commands()
    {
        QFETCH(QString, sender);
        QFETCH(QString, type);
        QFETCH(QString, member);
        QFETCH(QJsonObject, expected);

        // The next message heard is taken as the outcome of this row, so nothing left over from
        // earlier rows may be in the way.
        m_inbox->skip();
        const QString id = QStringLiteral("cmd-%1").arg(++m_stanzas);
        if (sender == QLatin1String("mallory")) {
            // Has to be set up before the send. It also works as a check, since Qt Test fails the
            // row if the announced warning never appears.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("Dropped: device commands are taken only from the receiver or the "
                                                    "management service: \"mallory@velmora.example/desk\""));
        }
        QVERIFY(sendCommand(sender, id, member, type));
        if (expected.isEmpty()) {
            // The next command heard is the first message: nothing came of this one.
            const bool stranger = sender == QLatin1String("mallory");
            // The marker of a stranger's row comes from the room, and stanzas of different senders
            // have no fixed order between them. The round trip makes sure alice has handled
            // mallory's command before the marker is sent.
            if (stranger)
                QVERIFY(probe(m_mallory));
            // Otherwise the marker follows from the same sender, whose stanzas arrive in order.
            // Had a message come of the command, say cmd-6, next() would return that id and the
            // comparison with "marker" would fail.
            QVERIFY(sendCommand(stranger ? "room" : sender, "marker", "<get-device-info/>", "get"));
            const QJsonObject next = m_inbox->next();
            QCOMPARE(next.value(kIdKey).toString(), QStringLiteral("marker"));
            return;
        }
        expected = withJids(expected);
        expected.insert(kIdKey, id);
        // Whole messages are compared, so an extra or missing key fails the row. QJsonObject keeps
        // its keys sorted, so the order they are written in the rows does not matter.
        QCOMPARE(compact(m_inbox->next()), compact(expected));
    }

    // A reply message and the IQ the requester gets: its type and what it holds ("path",
    // "path@attribute=value", "!path" or "!path@attribute" for what it must not hold).
    void replies_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("content");

        auto row = [](const char *name, const char *message, const char *type, const QStringList &content) {
            QTest::newRow(name) << parseObject(message) << type << content;
        };
        // The platform is renamed to receiver-platform on the way out, and the code from the
        // message is not echoed to the requester.
        row("add-device request result",
            R"({"subject": "addDeviceRequestResult", "name": "Room 1", "platform": "linux", "code": "8421"})",
            "result",
            {"commands/add-device-request@name=Room 1", "commands/add-device-request@receiver-platform=linux",
             "!commands/add-device-request@code"});
        // The bare element is the whole confirmation; the account name in the message is not sent
        // back.
        row("add-device confirmation result", R"({"subject": "addDeviceConfirmationResult", "accountName": "x"})",
            "result", {"commands/add-device-confirmation", "!commands/add-device-confirmation@account-name"});
        const QString info = QStringLiteral("commands/get-device-info/device-info/");
        // Devices are written inputs first, then outputs, whether selected or not: a1 and a2 are
        // audio[1] and audio[2], and o1 is audio[3]. An HTTP proxy goes out with host, port and
        // credentials but without its pacUrl.
        row("device info", R"({"subject": "getDeviceInfoResult", "configuration": {
                "deviceName": "Room 1", "cloudConnections": true, "fileSharing": true, "airPlay": true,
                "lockSettings": true, "lockSettingsCode": "4711", "background": "wallpaper.png",
                "proxy": {"type": "HTTP", "host": "proxy.lan", "port": 3128, "user": "u", "password": "p",
                          "pacUrl": "ignored"},
                "mediaDevices": {
                    "audio": {"input": [{"type": "input", "id": "a1", "name": "Mic 1", "selected": false},
                                        {"type": "input", "id": "a2", "name": "Mic 2", "selected": true}],
                              "output": [{"type": "output", "id": "o1", "name": "Speaker", "selected": true}]},
                    "video": {"input": [{"type": "input", "id": "v1", "name": "Camera", "selected": true}]}}}})",
            "result",
            {info + "device@name=Room 1", info + "cloud-connections@enabled=true", info + "file-sharing@enabled=true",
             info + "airplay@enabled=true", info + "lock-settings@enabled=true", info + "lock-settings@code=4711",
             info + "background-image@url=wallpaper.png", info + "proxy@type=HTTP", info + "proxy@host=proxy.lan",
             info + "proxy@port=3128", info + "proxy@user=u", info + "proxy@password=p", "!" + info + "proxy@pac-url",
             info + "media-devices/audio[1]@id=a1", info + "media-devices/audio[1]@selected=false",
             info + "media-devices/audio[2]@id=a2", info + "media-devices/audio[3]@id=o1",
             info + "media-devices/audio[3]@type=output", info + "media-devices/video[1]@id=v1",
             "!" + info + "media-devices/audio[4]", "!" + info + "pin", "!" + info + "net-interfaces"});
        // The four switches are always written, as false when the configuration lacks them, while
        // the name, background, proxy and media devices are left out altogether.
        row("device info from an empty configuration", R"({"subject": "getDeviceInfoResult", "configuration": {}})",
            "result",
            {"!" + info + "device", info + "cloud-connections@enabled=false", info + "file-sharing@enabled=false",
             info + "airplay@enabled=false", info + "lock-settings@enabled=false", "!" + info + "lock-settings@code",
             "!" + info + "background-image", "!" + info + "proxy", "!" + info + "media-devices"});
        // The type decides which proxy fields go out: PAC swaps host and port for pac-url and
        // keeps the credentials.
        row("device info, PAC proxy", R"({"subject": "getDeviceInfoResult", "configuration": {"proxy": {
                "type": "PAC", "host": "h", "port": 8080, "user": "u", "password": "p", "pacUrl": "proxy.pac"}}})",
            "result",
            {info + "proxy@type=PAC", info + "proxy@user=u", info + "proxy@password=p", info + "proxy@pac-url=proxy.pac",
             "!" + info + "proxy@host", "!" + info + "proxy@port"});
        // SYSTEM keeps the credentials too, but drops pac-url as well as host and port.
        row("device info, system proxy", R"({"subject": "getDeviceInfoResult", "configuration": {"proxy": {
                "type": "SYSTEM", "host": "h", "port": 8080, "user": "u", "password": "p", "pacUrl": "proxy.pac"}}})",
            "result",
            {info + "proxy@type=SYSTEM", info + "proxy@user=u", info + "proxy@password=p",
             "!" + info + "proxy@pac-url", "!" + info + "proxy@host", "!" + info + "proxy@port"});
        // The lower-case type is passed on as written but matches no known kind, so host and
        // credentials are dropped and the port is written as 0 instead of 1080.
        row("device info, proxy type compared exactly", R"({"subject": "getDeviceInfoResult", "configuration": {
                "proxy": {"type": "socks5", "host": "h", "port": 1080, "user": "u", "password": "p"}}})",
            "result",
            {info + "proxy@type=socks5", "!" + info + "proxy@host", info + "proxy@port=0",
             "!" + info + "proxy@user", "!" + info + "proxy@password"});
        row("set device info result", R"({"subject": "setDeviceInfoResult", "config": {"airPlay": true}})", "result",
            {"commands/set-device-info", "!commands/set-device-info/device-info"});
        const QString errors = QStringLiteral("error/commands/set-device-info/device-info/");
        // For network the reason is read from its wifi part, not from the outer object, and the
        // section becomes net-interfaces. An empty section still gets an element, just without a
        // reason; the unknown pin gets none.
        row("set device info error", R"({"subject": "setDeviceInfoError", "error": {
                "network": {"wifi": {"reason": "no carrier"}, "reason": "not this one"}, "proxy": {},
                "airPlay": {"reason": "busy"}, "pin": {"reason": "unknown section"}}})",
            "error",
            {"error@code=409", "error@type=cancel", "error/conflict", errors + "net-interfaces@reason=no carrier",
             errors + "proxy", "!" + errors + "proxy@reason", errors + "airplay@reason=busy", "!" + errors + "pin",
             "!" + errors + "lock-settings"});
        row("update result", R"({"subject": "UpdateCommandResult"})", "result", {"commands/update"});
        // Unlike the set-device-info error, a 409 to cancel, this one goes out as 400 with type
        // wait.
        row("update error", R"({"subject": "UpdateCommandError", "reason": "ignored"})", "error",
            {"error@code=400", "error@type=wait", "error/unexpected-request", "error/commands/update"});
    }

    void replies()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QString, type);
        QFETCH(QStringList, content);

        const QString id = QStringLiteral("reply-%1").arg(++m_stanzas);
        message.insert(kIdKey, id);
        message.insert(kToKey, fixture::kMeetingsService);
        message.insert(kFromKey, aliceJid());
        // Taken before the send, so that the IQ looked up below is the first one after it and not
        // one from an earlier row.
        const int seen = m_service.received.size();
        QVERIFY(m_alice->send(message));
        const QDomElement iq = fixture::requestAt(m_service, seen);
        QVERIFY(!iq.isNull());
        QCOMPARE(iq.attribute(QStringLiteral("id")), id);
        QCOMPARE(iq.attribute(QStringLiteral("type")), type);
        QCOMPARE(iq.attribute(QStringLiteral("from")), aliceJid());
        for (const QString &expectation : qAsConst(content)) {
            const bool absent = expectation.startsWith(QLatin1Char('!'));
            // For "!commands/add-device-request@code" this leaves the path
            // "commands/add-device-request" and the attribute "code", with absent set. Without an
            // "@" the attribute is empty and the element alone is checked.
            const QString text = absent ? expectation.mid(1) : expectation;
            const QString path = text.section(QLatin1Char('@'), 0, 0);
            const QString attribute = text.section(QLatin1Char('@'), 1).section(QLatin1Char('='), 0, 0);
            const QDomElement element = elementAt(iq, path);
            if (absent && attribute.isEmpty()) {
                QVERIFY2(element.isNull(), qPrintable(expectation));
                continue;
            }
            // A forbidden attribute still needs its element: "!path@attribute" fails when the
            // element itself is missing, so such an entry cannot pass just because nothing was
            // sent.
            QVERIFY2(!element.isNull(), qPrintable(expectation));
            if (attribute.isEmpty())
                continue;
            if (absent) {
                QVERIFY2(!element.hasAttribute(attribute), qPrintable(expectation));
                continue;
            }
            // Checked on its own because attribute() gives an empty string for a missing
            // attribute. The value is everything after the first "=", so "name=Room 1" expects
            // "Room 1".
            QVERIFY2(element.hasAttribute(attribute), qPrintable(expectation));
            QCOMPARE(element.attribute(attribute), text.section(QLatin1Char('='), 1));
        }
    }

    // Replies go only to the receiver or the management service: one addressed to a third
    // account is not sent. Subjects outside the table send nothing either.
    void replyAddressees()
    {
        const int firstRoom = m_room.tap->iqs.size();
        QVERIFY(m_alice->send(QJsonObject{{kSubjectKey, "UpdateCommandResult"}, {kIdKey, "to-room"},
                                          {kToKey, m_room.jid()}, {kFromKey, aliceJid()}}));
        QVERIFY(m_room.waitForIqs(firstRoom, 1));
        QCOMPARE(m_room.tap->iqs.at(firstRoom).attribute(QStringLiteral("id")), QStringLiteral("to-room"));

        const int firstMallory = m_mallory.tap->iqs.size();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Not sent: device replies go only to the receiver or the management "
                                                "service: \"mallory@velmora.example/desk\""));
        // The refusal shows in the return value as well as in the warning. The configuration holds
        // a lock code, which must not reach the third account.
        QVERIFY(!m_alice->send(withJids(QJsonObject{
            {kSubjectKey, "getDeviceInfoResult"}, {kIdKey, "to-mallory"}, {kToKey, "$mallory"}, {kFromKey, "$alice"},
            {"configuration", QJsonObject{{"lockSettingsCode", "4711"}}}})));
        // A message without a receiver is refused in the same way, and the warning then quotes an
        // empty address.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not sent: .*\"\""));
        QVERIFY(!m_alice->send(QJsonObject{{kSubjectKey, "UpdateCommandError"}, {kIdKey, "to-nobody"}}));
        // The service is an accepted addressee, so it is the subject that makes this send fail.
        QVERIFY(!m_alice->send(withJids(QJsonObject{{kSubjectKey, "rebootCommandResult"}, {kIdKey, "reboot"},
                                                    {kToKey, "$service"}, {kFromKey, "$alice"}})));
        // Alice's stanzas to mallory arrive in order, so a reply sent by mistake would be in
        // before the answer to this probe and the count below would be 2.
        QVERIFY(probe(m_mallory));
        QCOMPARE(m_mallory.iqsFrom(firstMallory).size(), 1); // the probe's answer alone
    }
};

// Runs the tests under a QCoreApplication, so there is an event loop for the network traffic but
// no need for a display. The moc file is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestDevices)
#include "tst_devices.moc"
