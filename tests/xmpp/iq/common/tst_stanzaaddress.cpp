/*
 * Checks which strings pass as JIDs and which outgoing stanzas may be sent with the id, to and
 * from they carry. Each test slot is fed by the slot of the same name ending in _data, which Qt
 * Test runs first to fill the table. The addressing rows name the expected warning, and an empty
 * warning stands for a stanza that is accepted, so one column drives both the log check and the
 * return value.
 */
#include "xmpp/iq/common/StanzaAddress.h"

#include <QXmppIq.h>
#include <QtTest>

using namespace xmpp::iq;

class TestStanzaAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jids_data()
    {
        QTest::addColumn<QString>("jid");
        QTest::addColumn<bool>("valid");
        // 0xDC00 is a low surrogate, which has no meaning in UTF-16 without a high surrogate
        // before it. The rows put it at the end or the start of a part, where no partner can
        // complete it.
        const QString lone(QChar(0xDC00));
        QTest::newRow("full") << "alice@velmora.example/desk" << true;
        QTest::newRow("bare") << "alice@velmora.example" << true;
        QTest::newRow("domain only") << "meetings.velmora.example" << true;
        QTest::newRow("domain and resource") << "velmora.example/rx" << true;
        // The first slash ends the domain, so the later slash and the at sign belong to the
        // resource and do not split the address again.
        QTest::newRow("resource with blanks, slash and at") << "alice@velmora.example/My desk/2@home" << true;
        QTest::newRow("non-ASCII parts") << QStringLiteral("jürgen@bücher.example/Büro 🎉") << true;
        QTest::newRow("IPv4 domain") << "alice@127.0.0.1" << true;
        QTest::newRow("IPv6 literal") << "alice@[::1]/desk" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("empty local part") << "@velmora.example" << false;
        QTest::newRow("empty resource") << "alice@velmora.example/" << false;
        QTest::newRow("empty domain") << "alice@/desk" << false;
        QTest::newRow("blank in local part") << "alice smith@velmora.example" << false;
        QTest::newRow("quote in local part") << "al'ice@velmora.example" << false;
        QTest::newRow("two at signs") << "alice@bob@velmora.example" << false;
        QTest::newRow("blank in domain") << "alice@velmora example" << false;
        QTest::newRow("empty label") << "alice@velmora..example" << false;
        QTest::newRow("markup in domain") << "alice@<velmora>" << false;
        QTest::newRow("lone surrogate in resource") << "alice@velmora.example/desk" + lone << false;
        QTest::newRow("lone surrogate in local part") << lone + "@velmora.example" << false;
        QTest::newRow("control in resource") << QStringLiteral("alice@velmora.example/de\u0001sk") << false;
        QTest::newRow("U+FFFF in resource") << QStringLiteral("alice@velmora.example/desk\uFFFF") << false;
        // The letter a takes one byte in UTF-8, so the character count equals the byte count: 1023
        // still passes and 1024 is one too many.
        QTest::newRow("local part of 1023 bytes") << QString(1023, QLatin1Char('a')) + "@velmora.example" << true;
        QTest::newRow("local part of 1024 bytes") << QString(1024, QLatin1Char('a')) + "@velmora.example" << false;
    }

    void jids()
    {
        QFETCH(QString, jid);
        QFETCH(bool, valid);
        QCOMPARE(isValidJid(jid), valid);
    }

    // Ids lose what XML forbids; to and from must be empty or JIDs, else the stanza is
    // refused with a warning.
    void addressing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("warning");
        const QString lone(QChar(0xDC00));
        const QString alice = QStringLiteral("alice@velmora.example/desk");
        QTest::newRow("all fine") << "id-1" << alice << "room@velmora.example/rx" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "";
        QTest::newRow("id with a lone surrogate") << "id" + lone << alice << "" << "the stanza id holds characters";
        QTest::newRow("to not a JID") << "id-1" << "alice at home" << "" << "the addressee is not a valid JID";
        QTest::newRow("to with a lone surrogate") << "id-1" << alice + lone << "" << "the addressee is not a valid JID";
        QTest::newRow("from not a JID") << "id-1" << alice << "<room>" << "the sender is not a valid JID";
    }

    void addressing()
    {
        QFETCH(QString, id);
        QFETCH(QString, to);
        QFETCH(QString, from);
        QFETCH(QString, warning);
        QXmppIq iq;
        iq.setId(id);
        iq.setTo(to);
        iq.setFrom(from);
        // The expected message has to be announced before the call that logs it; Qt Test fails the
        // row if it never arrives.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^check Not sent: ") + warning));
        QCOMPARE(isAddressingSafe(iq, "check"), warning.isEmpty());

        // The id made safe; addresses stay refused.
        iq.setId(safeStanzaId(id));
        // Both address warnings contain "valid JID" and the id warning does not, so the row with
        // the bad id is expected to pass this time.
        const bool addressed = !warning.contains(QLatin1String("valid JID"));
        // The first call used up the earlier announcement, so a stanza refused again needs a new
        // one.
        if (!addressed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^check Not sent: ") + warning));
        QCOMPARE(isAddressingSafe(iq, "check"), addressed);
    }
};

QTEST_GUILESS_MAIN(TestStanzaAddress)
#include "tst_stanzaaddress.moc"
