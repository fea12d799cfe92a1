/*
 * Checks the media IQs in both directions: the XML they write after being filled through setters,
 * and what XMPPMediaManager makes of such XML. The helpers build stanza text around a common head,
 * create an IQ from its member element name, and run a stanza through a manager while recording
 * the signals it emits. One table of golden texts serves both the round trip and the default-built
 * IQs. Later tests cover recognition, attribute parsing and the lifetime of media items, where
 * items parsed from a stanza go with the IQ and its copies while items handed in through setters
 * stay with the caller.
 */
#include "client/media/FileMedia.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"
#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/media/XMPPMediaManager.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace xmpp::iq;
using corvane::media::FileMedia;
using corvane::media::Media;
using corvane::media::MediaPtr;
using corvane::media::MediaPtrList;
using corvane::media::VideoFile;
using corvane::media::WebMedia;

namespace {

// The media element is left open here so that a member can be appended before the closing tag. The
// timestamp ends in 123 milliseconds, so a loss of the fraction would show in the compared text.
const QString kHead = QString(
    R"(<media xmlns="https://velmora.example/ns/media" ts="1700000000123" from="uid-a" to="uid-b">)");

// Only the type is filled in through arg(). The head is appended afterwards, so a percent sign in
// it would not be taken for a placeholder.
QString iqText(const QString &type, const QString &head)
{
    return QString(R"(<iq id="q1" to="rx@velmora.example/room" from="me@velmora.example/desk" type="%1">)")
               .arg(type)
        + head + QStringLiteral("</iq>");
}

// A stanza with our head around member.
QString memberIq(const QString &member, const QString &type = QStringLiteral("set"))
{
    return iqText(type, kHead + member + QStringLiteral("</media>"));
}

// Every signal of the manager, with the IQ it carried as written again on receipt.
struct Received
{
    // The signal's name exactly as spelled in the RECORD line, which is what the signal column of
    // the tables is compared with.
    QString signal;
    QString xml;
};

// Connects a recorder to the manager's signals, hands it one stanza and returns what was emitted.
// The connections are direct within one thread, so the list is complete when handleStanza returns.
// The stanza's return value goes to taken if the caller passed a pointer.
QList<Received> handle(XMPPMediaManager &manager, const QString &xml, bool *taken = nullptr)
{
    QList<Received> received;
    // The connections hang on this local object and end with it, so a manager that outlives the
    // call cannot reach the list through a stale reference. It is declared after the list and
    // therefore destroyed before it.
    QObject context;
    // Makes one recorder per signal name. It accepts the base class QXmppStanza, so the same code
    // serves the different IQ types, and it writes the XML at once, while the IQ passed by
    // reference still exists.
    auto record = [&received](const char *signal) {
        return [&received, signal](const QXmppStanza &iq) {
            received.append({QString::fromLatin1(signal), testsupport::stanzaToXml(iq)});
        };
    };
// Signal and IQ type vary together, which a plain loop could not express. #SIGNAL turns the
// identifier into the recorded text, so name and connection cannot drift apart.
#define RECORD(SIGNAL, IQ)                                                                                            \
    QObject::connect(&manager, &XMPPMediaManager::SIGNAL, &context,                                                 \
                     [f = record(#SIGNAL)](const IQ &iq) { f(iq); })
    RECORD(addMediaIqReceived, AddMediaIq);
    RECORD(backMediaIqReceived, BackMediaIq);
    RECORD(cancelDownloadIqReceived, CancelDownloadIq);
    RECORD(cancelMediaIqReceived, CancelMediaIq);
    RECORD(downloadMediaIqReceived, DownloadMediaIq);
    RECORD(forwardMediaIqReceived, ForwardMediaIq);
    RECORD(mediaAddedIqReceived, MediaAddedIq);
    RECORD(mediaErrorIqReceived, MediaErrorIq);
    RECORD(mediaListIqReceived, MediaListIq);
    RECORD(muteMediaIqReceived, MuteMediaIq);
    RECORD(pauseMediaIqReceived, PauseMediaIq);
    RECORD(playMediaIqReceived, PlayMediaIq);
    RECORD(removeMediaIqReceived, RemoveMediaIq);
    RECORD(stopMediaIqReceived, StopMediaIq);
#undef RECORD
    const QDomElement element = testsupport::parseXml(xml);
    const bool result = manager.handleStanza(element);
    if (taken)
        *taken = result;
    return received;
}

// Creates an untouched IQ from the name of its member element. The name must be a key of the map:
// for another one value() returns an empty function, and calling that throws
// std::bad_function_call.
std::unique_ptr<MediaIq> defaultIq(const QString &member)
{
    // The map holds factories, not instances, so it can be static while the caller still gets a
    // fresh IQ to own on each call.
    static const QMap<QString, std::function<MediaIq *()>> kMake{
        {AddMediaIq::ELEMENT_NAME, [] { return new AddMediaIq; }},
        {BackMediaIq::ELEMENT_NAME, [] { return new BackMediaIq; }},
        {CancelDownloadIq::ELEMENT_NAME, [] { return new CancelDownloadIq; }},
        {CancelMediaIq::ELEMENT_NAME, [] { return new CancelMediaIq; }},
        {DownloadMediaIq::ELEMENT_NAME, [] { return new DownloadMediaIq; }},
        {ForwardMediaIq::ELEMENT_NAME, [] { return new ForwardMediaIq; }},
        {MediaAddedIq::ELEMENT_NAME, [] { return new MediaAddedIq; }},
        {MediaErrorIq::ELEMENT_NAME, [] { return new MediaErrorIq; }},
        {MediaListIq::ELEMENT_NAME, [] { return new MediaListIq; }},
        {MuteMediaIq::ELEMENT_NAME, [] { return new MuteMediaIq; }},
        {PauseMediaIq::ELEMENT_NAME, [] { return new PauseMediaIq; }},
        {PlayMediaIq::ELEMENT_NAME, [] { return new PlayMediaIq; }},
        {RemoveMediaIq::ELEMENT_NAME, [] { return new RemoveMediaIq; }},
        {StopMediaIq::ELEMENT_NAME, [] { return new StopMediaIq; }},
    };
    return std::unique_ptr<MediaIq>(kMake.value(member)());
}

} // namespace

// The table slots name a member element, and builtIq() or defaultIq() turns that name into an IQ.
// The items made in builtIq() belong to m_items and not to the IQ, so they are still there when
// the caller writes it out.
class TestMediaIqs : public QObject
{
    Q_OBJECT

    QObject m_items; // parent of the items the built IQs carry

    // The IQ of the member as subsystem code fills it through the setters.
    std::unique_ptr<MediaIq> builtIq(const QString &member)
    {
        // Starts from the default IQ, sets the head shared with kHead and memberIq(), then lets
        // the casts below add what the concrete type can hold. The values must match the golden
        // texts in members_data() character for character.
        std::unique_ptr<MediaIq> iq = defaultIq(member);
        iq->setId(QStringLiteral("q1"));
        iq->setTo(QStringLiteral("rx@velmora.example/room"));
        iq->setFrom(QStringLiteral("me@velmora.example/desk"));
        iq->setTs(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
        iq->setFromUUID(QStringLiteral("uid-a"));
        iq->setToUUID(QStringLiteral("uid-b"));
        // The casts test the class and not the member name, so one branch sets the media id for
        // whichever IQs derive from MediaIdIq.
        if (auto *withId = dynamic_cast<MediaIdIq *>(iq.get()))
            withId->setMediaId(QStringLiteral("m-1"));
        if (auto *error = dynamic_cast<MediaErrorIq *>(iq.get())) {
            // CannotBeOpened is what the golden row expects as errorCode="5".
            error->setErrorCode(Media::CannotBeOpened);
            // A fresh IQ has type "set", so the error IQ here and the acknowledgement below need
            // their type set by hand to match their rows.
            error->setType(QXmppIq::Error);
        }
        if (auto *added = dynamic_cast<MediaAddedIq *>(iq.get()))
            added->setType(QXmppIq::Result);
        if (auto *mute = dynamic_cast<MuteMediaIq *>(iq.get()))
            mute->setMute(true);
        if (auto *add = dynamic_cast<AddMediaIq *>(iq.get())) {
            // The arguments reappear in the addMedia row: 2048 as fileSize, true as muted="true"
            // and StatusReady as status="3".
            add->setMedia(new VideoFile(QStringLiteral("clip.mp4"), 2048, QStringLiteral("Ann"),
                                        QStringLiteral("uid-a"), true, Media::StatusReady, &m_items));
            add->media()->setId(QStringLiteral("v-1"));
        }
        if (auto *list = dynamic_cast<MediaListIq *>(iq.get())) {
            auto *file = new FileMedia(QStringLiteral("report.pdf"), 1024, QStringLiteral("Ann"),
                                       QStringLiteral("uid-a"), Media::TypePDF, Media::StatusUploaded, &m_items);
            file->setId(QStringLiteral("f-1"));
            file->setSequence(QStringLiteral("1"));
            auto *web = new WebMedia(QStringLiteral("Docs"), QStringLiteral("https://example.org/d"),
                                     QStringLiteral("Bo"), QStringLiteral("uid-c"), Media::StatusReady, &m_items);
            web->setId(QStringLiteral("w-1"));
            web->setSequence(QStringLiteral("2"));
            // The order of appending is the order of the media elements in the text; the sequence
            // values are plain attributes of the items.
            list->appendMedia(file);
            list->appendMedia(web);
        }
        return iq;
    }

private Q_SLOTS:
    // One row per member element, holding its signal, its full stanza and the short form a
    // default-built IQ writes. A new member needs a row here, a factory in defaultIq() and a
    // RECORD line in handle().
    void members_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("defaultMember"); // the member element of a default-built IQ

        // The member name doubles as the row's name, so a failure report points to the element
        // concerned.
        auto row = [](const char *member, const char *signal, const QString &xml, const char *defaultMember) {
            QTest::newRow(member) << member << signal << xml << defaultMember;
        };
        row("addMedia", "addMediaIqReceived",
            memberIq(R"(<addMedia><media id="v-1" type="1" status="3" name="clip.mp4" owner="Ann" ownerId="uid-a" )"
                     R"(fileSize="2048" muted="true"/></addMedia>)"),
            "<addMedia/>");
        row("stepBackMedia", "backMediaIqReceived", memberIq(R"(<stepBackMedia mediaId="m-1"/>)"), "<stepBackMedia/>");
        row("cancelDownload", "cancelDownloadIqReceived", memberIq(R"(<cancelDownload mediaId="m-1"/>)"),
            "<cancelDownload/>");
        row("cancelMedia", "cancelMediaIqReceived", memberIq(R"(<cancelMedia mediaId="m-1"/>)"), "<cancelMedia/>");
        row("downloadMedia", "downloadMediaIqReceived", memberIq(R"(<downloadMedia mediaId="m-1"/>)"),
            "<downloadMedia/>");
        row("stepForwardMedia", "forwardMediaIqReceived", memberIq(R"(<stepForwardMedia mediaId="m-1"/>)"),
            "<stepForwardMedia/>");
        row("mediaAdded", "mediaAddedIqReceived", memberIq(R"(<mediaAdded mediaId="m-1"/>)", "result"),
            "<mediaAdded/>");
        // The default column shows which attributes are optional in writing: an empty mediaId is
        // left out, but errorCode is written even when it is 0. The muteMedia row does the same
        // with mute="false".
        row("mediaError", "mediaErrorIqReceived", memberIq(R"(<mediaError mediaId="m-1" errorCode="5"/>)", "error"),
            R"(<mediaError errorCode="0"/>)");
        // The numbers come from the enums used in builtIq(): TypePDF gives type="6",
        // StatusUploaded status="6" and StatusReady status="3". The web item carries a url where
        // the file carries a fileSize.
        row("mediaList", "mediaListIqReceived",
            memberIq(R"(<mediaList>)"
                     R"(<media id="f-1" type="6" status="6" name="report.pdf" owner="Ann" ownerId="uid-a" sequence="1" )"
                     R"(fileSize="1024"/>)"
                     R"(<media id="w-1" type="3" status="3" name="Docs" owner="Bo" ownerId="uid-c" sequence="2" )"
                     R"(url="https://example.org/d"/>)"
                     R"(</mediaList>)"),
            "<mediaList/>");
        row("muteMedia", "muteMediaIqReceived", memberIq(R"(<muteMedia mediaId="m-1" mute="true"/>)"),
            R"(<muteMedia mute="false"/>)");
        row("pauseMedia", "pauseMediaIqReceived", memberIq(R"(<pauseMedia mediaId="m-1"/>)"), "<pauseMedia/>");
        row("playMedia", "playMediaIqReceived", memberIq(R"(<playMedia mediaId="m-1"/>)"), "<playMedia/>");
        row("removeMedia", "removeMediaIqReceived", memberIq(R"(<removeMedia mediaId="m-1"/>)"), "<removeMedia/>");
        row("stopMedia", "stopMediaIqReceived", memberIq(R"(<stopMedia mediaId="m-1"/>)"), "<stopMedia/>");
    }

    // Written from the setters as the golden text; taken by the manager as its signal,
    // and the received IQ writes the same text again.
    void members()
    {
        QFETCH(QString, member);
        QFETCH(QString, signal);
        QFETCH(QString, xml);
        const std::unique_ptr<MediaIq> iq = builtIq(member);
        // The comparison is on text, so a change in attribute order fails just as a wrong value
        // does.
        QCOMPARE(testsupport::stanzaToXml(*iq), xml);

        XMPPMediaManager manager;
        bool taken = false;
        const QList<Received> received = handle(manager, xml, &taken);
        QVERIFY(taken);
        // Recorders sit on the other signals too, so a size of one also rules out that the stanza
        // was reported twice or under a second type.
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().signal, signal);
        QCOMPARE(received.first().xml, xml);
    }

    // The same rows are used again, but defaults() fetches just the member and defaultMember
    // columns.
    void defaults_data() { members_data(); }

    // A default-built member has type "set", the current time and no uids, so a peer's
    // manager does not take it (as for acknowledgements sent without uids).
    void defaults()
    {
        QFETCH(QString, member);
        QFETCH(QString, defaultMember);
        // Taken before the IQ is built, so its timestamp has to lie between this moment and the
        // one read in the check.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        std::unique_ptr<MediaIq> iq = defaultIq(member);
        QVERIFY(iq->ts() >= before && iq->ts() <= QDateTime::currentDateTimeUtc());
        QCOMPARE(iq->type(), QXmppIq::Set);
        iq->setId(QStringLiteral("q1"));
        // The current time would make the text unpredictable. Five milliseconds after the epoch
        // gives the ts="5" in the expected string.
        iq->setTs(QDateTime::fromMSecsSinceEpoch(5, Qt::UTC));
        const QString xml = testsupport::stanzaToXml(*iq);
        // Neither the iq nor the media element shows from or to, because unset values are left
        // out. A head lacking them is not recognised, which the second half of the test relies on.
        const QString expected = R"(<iq id="q1" type="set"><media xmlns="https://velmora.example/ns/media" ts="5">)"
            + defaultMember + QStringLiteral("</media></iq>");
        QCOMPARE(xml, expected);

        XMPPMediaManager manager;
        // Starts as true, so the final check passes only if handle() really stored a false.
        bool taken = true;
        QVERIFY(handle(manager, xml, &taken).isEmpty());
        QVERIFY(!taken);
    }

    // The signal column also carries the verdict: a name means the stanza is taken and reported
    // once, an empty string means it is refused without any signal.
    void recognition_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("signal"); // empty: not taken

        const QString ns = QStringLiteral("https://velmora.example/ns/media");
        // With two members present their order in the stanza does not decide. playMedia comes
        // first here, yet the stanza counts as addMedia.
        QTest::newRow("playMedia and addMedia is addMedia")
            << memberIq(R"(<playMedia mediaId="m-1"/><addMedia/>)") << "addMediaIqReceived";
        QTest::newRow("stepForwardMedia and stepBackMedia is stepBackMedia")
            << memberIq(R"(<stepForwardMedia mediaId="m-1"/><stepBackMedia mediaId="m-1"/>)")
            << "backMediaIqReceived";
        QTest::newRow("any IQ type is taken") << memberIq(R"(<stopMedia mediaId="m-1"/>)", "get") << "stopMediaIqReceived";
        // What counts is that the attributes exist, not that they hold anything: ts, from, to and
        // mediaId are all empty here and the stanza is taken. The rows below that omit an
        // attribute are refused.
        QTest::newRow("empty head values pass")
            << iqText("set", QString(R"(<media xmlns="%1" ts="" from="" to=""><playMedia mediaId=""/></media>)")
                                 .arg(ns))
            << "playMediaIqReceived";
        QTest::newRow("extra attribute and child")
            << memberIq(R"(<pauseMedia mediaId="m-1" extra="1"><note/></pauseMedia>)") << "pauseMediaIqReceived";
        QTest::newRow("addMedia without item") << memberIq("<addMedia/>") << "addMediaIqReceived";
        QTest::newRow("mediaList without items") << memberIq("<mediaList/>") << "mediaListIqReceived";
        QTest::newRow("head without to")
            << iqText("set", QString(R"(<media xmlns="%1" ts="1" from="uid-a"><playMedia mediaId="m-1"/></media>)")
                                 .arg(ns))
            << "";
        QTest::newRow("head without ts")
            << iqText("set", QString(R"(<media xmlns="%1" from="a" to="b"><playMedia mediaId="m-1"/></media>)")
                                 .arg(ns))
            << "";
        // The namespace must match exactly. Another path, no namespace at all and http in place of
        // https are each refused although the rest of the stanza is in order.
        QTest::newRow("foreign namespace")
            << iqText("set", R"(<media xmlns="https://velmora.example/ns/meetings" ts="1" from="a" to="b">)"
                             R"(<playMedia mediaId="m-1"/></media>)")
            << "";
        QTest::newRow("no namespace")
            << iqText("set", R"(<media ts="1" from="a" to="b"><playMedia mediaId="m-1"/></media>)") << "";
        QTest::newRow("http instead of https")
            << iqText("set", R"(<media xmlns="http://velmora.example/ns/media" ts="1" from="a" to="b">)"
                             R"(<playMedia mediaId="m-1"/></media>)")
            << "";
        // The head and member are valid, so the refusal comes from the enclosing element alone.
        // The next row shows that its name is also case-sensitive.
        QTest::newRow("message stanza")
            << QString(kHead + R"(<playMedia mediaId="m-1"/></media>)").prepend("<message>").append("</message>")
            << "";
        QTest::newRow("IQ in capitals")
            << QString(kHead + R"(<playMedia mediaId="m-1"/></media>)").prepend("<IQ type=\"set\">").append("</IQ>")
            << "";
        // A member needs its own attributes as well: mediaId here, mute and errorCode in the next
        // two rows, where mediaId alone is not enough.
        QTest::newRow("playMedia without mediaId") << memberIq("<playMedia/>") << "";
        QTest::newRow("muteMedia without mute") << memberIq(R"(<muteMedia mediaId="m-1"/>)") << "";
        QTest::newRow("mediaError without errorCode") << memberIq(R"(<mediaError mediaId="m-1"/>)") << "";
        QTest::newRow("unknown member") << memberIq(R"(<shuffleMedia mediaId="m-1"/>)") << "";
        QTest::newRow("no member") << memberIq("") << "";
    }

    void recognition()
    {
        QFETCH(QString, xml);
        QFETCH(QString, signal);
        XMPPMediaManager manager;
        bool taken = false;
        const QList<Received> received = handle(manager, xml, &taken);
        // Return value and signal count are checked separately, since a manager could claim a
        // stanza without emitting, or emit without claiming it.
        QCOMPARE(taken, !signal.isEmpty());
        QCOMPARE(received.size(), signal.isEmpty() ? 0 : 1);
        if (!signal.isEmpty())
            QCOMPARE(received.first().signal, signal);
    }

    // Follows one stanza into the getters of the delivered IQ. The slot copies the IQ, so the
    // checks after handleStanza also show that a copy keeps the head, the member's id and the
    // stanza's own id and type.
    void fieldsFromStanza()
    {
        XMPPMediaManager manager;
        ForwardMediaIq forward;
        int count = 0;
        connect(&manager, &XMPPMediaManager::forwardMediaIqReceived, this, [&](const ForwardMediaIq &iq) {
            forward = iq;
            ++count;
        });
        const QString xml = memberIq(R"(<stepForwardMedia mediaId="m-9"/>)");
        QVERIFY(manager.handleStanza(testsupport::parseXml(xml)));
        QCOMPARE(count, 1);
        QCOMPARE(forward.mediaId(), QStringLiteral("m-9"));
        QCOMPARE(forward.ts(), QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
        QCOMPARE(forward.fromUUID(), QStringLiteral("uid-a"));
        QCOMPARE(forward.toUUID(), QStringLiteral("uid-b"));
        QCOMPARE(forward.id(), QStringLiteral("q1"));
        QCOMPARE(forward.type(), QXmppIq::Set);
        QCOMPARE(manager.discoveryFeatures(), QStringList{MediaIq::NAMESPACE_VALUE});
    }

    // Only the exact text "true" switches mute on. Other spellings, including the 1 that XML
    // Schema allows for a boolean, read as false.
    void muteValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mute");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capital T") << "True" << false;
        QTest::newRow("digit 1") << "1" << false;
        QTest::newRow("blank around") << " true" << false;
        QTest::newRow("empty") << "" << false;
    }

    void muteValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, mute);
        MuteMediaIq iq;
        // Starting from the opposite value makes parse() responsible for the result. For the false
        // rows it has to clear a flag that was already set.
        iq.setMute(!mute);
        iq.parse(testsupport::parseXml(memberIq(QString(R"(<muteMedia mediaId="m-1" mute="%1"/>)").arg(text))));
        QCOMPARE(iq.mute(), mute);
        QCOMPARE(iq.mediaId(), QStringLiteral("m-1"));
    }

    // Any number that fits an int is kept, named or not, while text that does not convert becomes
    // 0. 2147483648 is one above the largest 32-bit int, so it falls in the second group.
    void errorCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("named") << "9" << int(Media::NoError);
        QTest::newRow("outside the names, kept") << "12" << 12;
        QTest::newRow("negative, kept") << "-3" << -3;
        QTest::newRow("not a number") << "five" << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void errorCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        MediaErrorIq iq;
        // A code is already held before parsing, so the test covers replacing a value and not just
        // filling an empty IQ.
        iq.setErrorCode(Media::WrongMedia);
        iq.parse(
            testsupport::parseXml(memberIq(QString(R"(<mediaError mediaId="m-1" errorCode="%1"/>)").arg(text))));
        QCOMPARE(int(iq.errorCode()), code);
        // Written back as it was held.
        const QString written = QString(R"(errorCode="%1")").arg(code);
        // The code must survive the way out too: 12 is written as errorCode="12" although no enum
        // name stands for it, and "five" comes back as "0".
        QVERIFY(testsupport::stanzaToXml(iq).contains(written));
    }

    // Reading starts at the first media child and goes on through its later siblings whatever they
    // are called. So the note between two media elements yields item b, while a note before the
    // first one is skipped.
    void mediaListChildren_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("media, other, media")
            << R"(<media id="a" type="2"/><note id="b" type="3"/><media id="c"/>)"
            << QStringList{"a", "b", "c"};
        QTest::newRow("other first") << R"(<note id="a"/><media id="b" type="1"/>)" << QStringList{"b"};
        QTest::newRow("only other") << R"(<note id="a"/>)" << QStringList{};
        QTest::newRow("none") << "" << QStringList{};
    }

    void mediaListChildren()
    {
        QFETCH(QString, children);
        QFETCH(QStringList, ids);
        XMPPMediaManager manager;
        QStringList read;
        connect(&manager, &XMPPMediaManager::mediaListIqReceived, this, [&](const MediaListIq &iq) {
            // The ids are collected inside the slot because the parsed items do not outlive the IQ
            // unless somebody copies or adopts them. A pointer that is already null would show up
            // as "(gone)" instead of crashing the test.
            for (const MediaPtr &item : iq.mediaList())
                read.append(item ? item->id() : QStringLiteral("(gone)"));
        });
        QVERIFY(manager.handleStanza(
            testsupport::parseXml(memberIq(QStringLiteral("<mediaList>%1</mediaList>").arg(children)))));
        QCOMPARE(read, ids);
    }

    void addMediaWithoutItem()
    {
        AddMediaIq iq;
        iq.parse(testsupport::parseXml(memberIq("<addMedia/>")));
        // A missing item is a valid state: the pointer is null, and writing, reading and writing
        // again still yields the bare element with its head intact.
        QVERIFY(!iq.media());
        QCOMPARE(testsupport::stanzaToXml(testsupport::reparse(iq)), memberIq("<addMedia/>"));
    }

    void deletedItemIsNotWritten()
    {
        MediaListIq iq;
        iq.setId(QStringLiteral("q1"));
        iq.setTo(QStringLiteral("rx@velmora.example/room"));
        iq.setFrom(QStringLiteral("me@velmora.example/desk"));
        iq.setTs(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
        iq.setFromUUID(QStringLiteral("uid-a"));
        iq.setToUUID(QStringLiteral("uid-b"));
        Media first(QStringLiteral("a"), Media::TypeUnkown, Media::StatusReady, QString(), QString());
        // This one is on the heap so that it can be deleted while the list still refers to it. Its
        // neighbours live on the stack, which works because appendMedia() leaves ownership with
        // the caller.
        auto *second = new Media(QStringLiteral("b"), Media::TypeUnkown, Media::StatusReady, QString(), QString());
        Media third(QStringLiteral("c"), Media::TypeUnkown, Media::StatusReady, QString(), QString());
        iq.appendMedia(&first);
        iq.appendMedia(second);
        iq.appendMedia(&third);
        delete second;
        // The deleted item's entry stays in the list as a null pointer, so code walking the list
        // must test each one.
        QCOMPARE(iq.mediaList().size(), 3);
        // Writing skips the null entry, leaving a and c in their order. The first constructor
        // argument appears as name, and the empty id, owner and owner id leave no attributes.
        const QString expected = memberIq(
            R"(<mediaList><media type="0" status="3" name="a"/><media type="0" status="3" name="c"/></mediaList>)");
        QCOMPARE(testsupport::stanzaToXml(iq), expected);
    }

    // Items built from a received IQ live as long as the IQ or a copy of it, then go;
    // items a receiver adopts stay with it.
    void receivedItemsLifetime()
    {
        const QString list = memberIq(R"(<mediaList><media id="a" type="2"/><media id="b" type="3"/></mediaList>)");
        XMPPMediaManager manager;
        // These pointers only watch the items: they keep nothing alive and turn null when an item
        // is deleted, which is how the checks below see who still owns it.
        MediaPtrList seen;
        std::optional<MediaListIq> kept;
        QObject adopter;
        // One connected slot serves all three passes, and this variable tells it how to treat the
        // next IQ. It must be set before the stanza is handed over.
        enum { Drop, Copy, Adopt } receiver = Drop;
        connect(&manager, &XMPPMediaManager::mediaListIqReceived, this, [&](const MediaListIq &iq) {
            seen = iq.mediaList();
            // A failing QVERIFY in a lambda leaves only the lambda, but the test is still marked
            // as failed.
            for (const MediaPtr &item : seen)
                QVERIFY(item);
            if (receiver == Copy)
                kept = iq;
            if (receiver == Adopt)
                seen.first()->setParent(&adopter);
        });

        QVERIFY(manager.handleStanza(testsupport::parseXml(list)));
        QCOMPARE(seen.size(), 2);
        // Nobody kept the IQ, so both items are gone by the time handleStanza has returned.
        QVERIFY(!seen.at(0) && !seen.at(1));

        receiver = Copy;
        QVERIFY(manager.handleStanza(testsupport::parseXml(list)));
        // The delivered IQ is gone here as well, but the copy in kept shares its items. They are
        // deleted when reset() destroys that last holder.
        QVERIFY(seen.at(0) && seen.at(1));
        QCOMPARE(kept->mediaList().at(1)->id(), QStringLiteral("b"));
        kept.reset();
        QVERIFY(!seen.at(0) && !seen.at(1));

        receiver = Adopt;
        QVERIFY(manager.handleStanza(testsupport::parseXml(list)));
        // Giving the first item a parent takes it out of the IQ's care. The second was left alone
        // and is deleted with the IQ as in the first pass.
        QVERIFY(seen.at(0) && !seen.at(1));
        QCOMPARE(seen.at(0)->parent(), &adopter);
    }

    void itemsOfTheSenderStayHis()
    {
        // Both items are on the stack, so an IQ that deleted what it was given would corrupt
        // memory here and not merely lose an item.
        VideoFile item(QStringLiteral("clip.mp4"), 1, QString(), QString(), false, Media::StatusReady);
        Media other;
        {
            // The inner block ends the IQ, its copy and the list before the item is looked at.
            // Setting a second item also covers the moment when the first one is replaced.
            AddMediaIq iq;
            iq.setMedia(&item);
            iq.setMedia(&other);
            AddMediaIq copy = iq;
            MediaListIq list;
            list.appendMedia(&item);
        }
        QCOMPARE(item.name(), QStringLiteral("clip.mp4")); // still alive: ASan would object otherwise

        // Parsing twice replaces the held item; both parsed items go with the IQ.
        AddMediaIq twice;
        twice.parse(testsupport::parseXml(memberIq(R"(<addMedia><media id="1" type="1"/></addMedia>)")));
        const MediaPtr first = twice.media();
        twice.parse(testsupport::parseXml(memberIq(R"(<addMedia><media id="2" type="3"/></addMedia>)")));
        // The first item is still alive after being replaced: the IQ holds on to what it parsed
        // earlier, so pointers taken before the second parse remain usable.
        QVERIFY(first && twice.media() && first != twice.media());
        const MediaPtr second = twice.media();
        // Assigning a fresh IQ drops the last hold on both parsed items, the current and the
        // replaced one.
        twice = AddMediaIq();
        QVERIFY(!first && !second);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMediaIqs)
#include "tst_mediaiqs.moc"
