/*
 * Checks how media items are written to XML and JSON, how the factories rebuild them, and how odd
 * or missing values are read. One table, itemForms(), serves both round-trip tests: each row's
 * item is written and compared with the expected text, then Media::Create() builds a new item from
 * that text, which is written again. reading() starts from text alone and looks at the class and
 * properties of the result. Table items belong to the test object, while factory results are held
 * by owned(). The remaining tests cover the video link's own readers, types and urls taken from
 * names, and merging one item into another.
 */
#include "client/media/FileMedia.h"
#include "client/media/Media.h"
#include "client/media/VideoFile.h"
#include "client/media/VideoLinkMedia.h"
#include "client/media/WebMedia.h"
#include "tests/support/xmpp/IqText.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using namespace corvane::media;

namespace {

// Writes the item as a bare element, without an XML declaration. The call goes through the base
// class, yet the rows expect subclass attributes, so the writer has to be virtual. The result is
// compared as text, which makes attribute order part of the expectation.
QString itemXml(const Media &item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer needs an open device; whatever it writes lands in bytes.
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    item.toXmlElementFromChild(&writer);
    return QString::fromUtf8(bytes);
}

// Text that is not a JSON object gives an empty object instead of an error, so callers that need
// content check for that.
QJsonObject jsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Items made by the factories belong to the caller.
std::unique_ptr<Media> owned(MediaPtr item)
{
    // The item must have no parent: a parent destroyed first would delete it as well, and the
    // unique_ptr would then delete it a second time.
    return std::unique_ptr<Media>(item.data());
}

// Compares what the item's properties read with the expected values, by the kind of
// the expected value (numbers cover the enums, whose values may lie outside their names).
void compareProperties(const Media &item, const QVariantMap &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Reads by name through the meta-object, as QML does, so the keys must be property names
        // such as "filesize" and not attribute names such as "fileSize".
        const QVariant actual = item.property(qPrintable(it.key()));
        // An unknown property reads as an invalid QVariant; without this check it would convert to
        // 0, false or an empty text and could match by accident.
        QVERIFY2(actual.isValid(), qPrintable(it.key()));
        switch (it.value().userType()) {
        case QMetaType::Bool:
            QCOMPARE(actual.toBool(), it.value().toBool());
            break;
        // Both widths compare as 64-bit numbers, so 2147483648, one more than an int can hold, is
        // compared without loss.
        case QMetaType::Int:
        case QMetaType::LongLong:
            QCOMPARE(actual.toLongLong(), it.value().toLongLong());
            break;
        // Texts end up here. A null and an empty QString compare equal, so an expected "" matches
        // either.
        default:
            QCOMPARE(actual.toString(), it.value().toString());
        }
    }
}

} // namespace

class TestMediaItems : public QObject
{
    Q_OBJECT

    // The items of the _data tables; deleted with the test object.
    template<typename T>
    MediaPtr keep(T *item)
    {
        // The table stores only a pointer, and the rows are fetched long after itemForms() has
        // returned, so something else has to keep the item alive.
        item->setParent(this);
        return item;
    }

    // Runs once for each of the two round-trip tests, so each run builds its own set of items. A
    // row holds the item, both expected texts, the class the factories choose, the texts after a
    // second writing where they differ, and the error each form brings back.
    void itemForms()
    {
        QTest::addColumn<MediaPtr>("item");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("className");  // of what the factories build from the forms
        QTest::addColumn<QString>("xmlAgain");   // the item built from xml, written again; empty: xml
        QTest::addColumn<QString>("jsonAgain");  // likewise for json
        // The error has a column for each form, because XML carries the code and JSON does not.
        QTest::addColumn<int>("errorFromXml");
        QTest::addColumn<int>("errorFromJson");

        auto *plain = new Media(QStringLiteral("notes"), Media::TypeUnkown, Media::StatusReady,
                                QStringLiteral("Ann"), QStringLiteral("u-1"));
        // The constructors take neither id nor sequence, so rows that need them set them
        // afterwards.
        plain->setId(QStringLiteral("m-1"));
        plain->setSequence(QStringLiteral("3"));
        QTest::newRow("plain item")
            << keep(plain)
            << R"(<media id="m-1" type="0" status="3" name="notes" owner="Ann" ownerId="u-1" sequence="3"/>)"
            << R"({"id":"m-1","type":0,"status":3,"name":"notes","owner":"Ann","ownerId":"u-1","sequence":"3"})"
            << "corvane::media::Media" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        auto *file = new FileMedia(QStringLiteral("report.pdf"), 1024, QStringLiteral("Ann"), QStringLiteral("u-1"),
                                   Media::TypePDF, Media::StatusUploaded);
        file->setId(QStringLiteral("f-1"));
        // The local url shows up in the JSON text only; the XML text of the same row has no such
        // attribute.
        file->setLocalUrl(QStringLiteral("file:///tmp/report.pdf"));
        QTest::newRow("file")
            << keep(file)
            << R"(<media id="f-1" type="6" status="6" name="report.pdf" owner="Ann" ownerId="u-1" fileSize="1024"/>)"
            << R"({"id":"f-1","type":6,"status":6,"name":"report.pdf","owner":"Ann","ownerId":"u-1","sequence":"",)"
               R"("fileSize":1024,"localUrl":"file:///tmp/report.pdf"})"
            << "corvane::media::FileMedia" << QString()
            // the local copy is ours alone: a received item has none
            << R"({"id":"f-1","type":6,"status":6,"name":"report.pdf","owner":"Ann","ownerId":"u-1","sequence":"",)"
               R"("fileSize":1024,"localUrl":""})"
            << int(Media::NoError) << int(Media::NoError);

        // XML leaves out attributes whose text is empty, while JSON keeps the keys with "". A size
        // of 0 is a value and is written in both.
        QTest::newRow("empty file without id, owner and sequence")
            << keep(new FileMedia(QStringLiteral("a.zip"), 0, QString(), QStringLiteral("u-2"), Media::TypeZip,
                                  Media::StatusUploading))
            << R"(<media type="7" status="2" name="a.zip" ownerId="u-2" fileSize="0"/>)"
            << R"({"id":"","type":7,"status":2,"name":"a.zip","owner":"","ownerId":"u-2","sequence":"",)"
               R"("fileSize":0,"localUrl":""})"
            << "corvane::media::FileMedia" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        // 4294967295 is the largest 32-bit unsigned number. It does not fit an int, so writing or
        // reading the size through one would break this row.
        QTest::newRow("file of 4 GiB less one byte")
            << keep(new FileMedia(QStringLiteral("disk.img.zip"), 4294967295u, QStringLiteral("Ann"),
                                  QStringLiteral("u-1"), Media::TypeZip, Media::StatusReady))
            << R"(<media type="7" status="3" name="disk.img.zip" owner="Ann" ownerId="u-1" fileSize="4294967295"/>)"
            << R"({"id":"","type":7,"status":3,"name":"disk.img.zip","owner":"Ann","ownerId":"u-1","sequence":"",)"
               R"("fileSize":4294967295,"localUrl":""})"
            << "corvane::media::FileMedia" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        // No type is passed here; a VideoFile is of type 1 by itself.
        auto *video = new VideoFile(QStringLiteral("clip.mp4"), 2048, QStringLiteral("Bo"), QStringLiteral("u-3"),
                                    true, Media::StatusPlaying);
        video->setId(QStringLiteral("v-1"));
        video->setSequence(QStringLiteral("1"));
        QTest::newRow("muted video")
            << keep(video)
            << R"(<media id="v-1" type="1" status="4" name="clip.mp4" owner="Bo" ownerId="u-3" sequence="1" )"
               R"(fileSize="2048" muted="true"/>)"
            << R"({"id":"v-1","type":1,"status":4,"name":"clip.mp4","owner":"Bo","ownerId":"u-3","sequence":"1",)"
               R"("fileSize":2048,"localUrl":"","muted":true})"
            << "corvane::media::VideoFile" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        // False is written out as well, so a reader need not tell "not muted" from "not stated".
        QTest::newRow("video with sound")
            << keep(new VideoFile(QStringLiteral("clip.mov"), 7, QStringLiteral("Bo"), QStringLiteral("u-3"), false,
                                  Media::StatusPaused))
            << R"(<media type="1" status="5" name="clip.mov" owner="Bo" ownerId="u-3" fileSize="7" muted="false"/>)"
            << R"({"id":"","type":1,"status":5,"name":"clip.mov","owner":"Bo","ownerId":"u-3","sequence":"",)"
               R"("fileSize":7,"localUrl":"","muted":false})"
            << "corvane::media::VideoFile" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        // The ampersand must be escaped as &amp; in XML but stands as it is in JSON; both have to
        // read back to the same url.
        auto *web = new WebMedia(QStringLiteral("Docs"), QStringLiteral("https://example.org/a?b=1&c=2"),
                                 QStringLiteral("Bo"), QStringLiteral("u-3"), Media::StatusReady);
        web->setId(QStringLiteral("w-1"));
        QTest::newRow("web link")
            << keep(web)
            << R"(<media id="w-1" type="3" status="3" name="Docs" owner="Bo" ownerId="u-3" )"
               R"(url="https://example.org/a?b=1&amp;c=2"/>)"
            << R"({"id":"w-1","type":3,"status":3,"name":"Docs","owner":"Bo","ownerId":"u-3","sequence":"",)"
               R"("url":"https://example.org/a?b=1&c=2"})"
            << "corvane::media::WebMedia" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        auto *webVideo = new WebMedia(QStringLiteral("Clip"), QStringLiteral("https://v.example/9"),
                                      QStringLiteral("Bo"), QStringLiteral("u-3"), Media::StatusReady);
        // The item is of type 8 in memory, yet both expected texts carry type 3, so after a round
        // trip it is an ordinary web link.
        webVideo->setType(Media::TypeWebVideo);
        QTest::newRow("web video leaves as a web link")
            << keep(webVideo)
            << R"(<media type="3" status="3" name="Clip" owner="Bo" ownerId="u-3" url="https://v.example/9"/>)"
            << R"({"id":"","type":3,"status":3,"name":"Clip","owner":"Bo","ownerId":"u-3","sequence":"",)"
               R"("url":"https://v.example/9"})"
            << "corvane::media::WebMedia" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        // The written type is 3, for which the factories build a WebMedia. That class has no
        // description, duration or thumbnail path, so the texts written again end after the url.
        auto *link = new VideoLinkMedia(QStringLiteral("Talk"), QStringLiteral("https://v.example/1"),
                                        QStringLiteral("Cy"), QStringLiteral("u-4"), Media::StatusReady,
                                        QStringLiteral("A talk"), 95, QStringLiteral("/tmp/t.png"));
        link->setId(QStringLiteral("l-1"));
        QTest::newRow("video link comes back as a web link")
            << keep(link)
            << R"(<media id="l-1" type="3" status="3" name="Talk" owner="Cy" ownerId="u-4" url="https://v.example/1" )"
               R"(description="A talk" duration="95" thumbnailpath="/tmp/t.png"/>)"
            << R"({"id":"l-1","type":3,"status":3,"name":"Talk","owner":"Cy","ownerId":"u-4","sequence":"",)"
               R"("url":"https://v.example/1","description":"A talk","duration":95,"thumbnailpath":"/tmp/t.png"})"
            << "corvane::media::WebMedia"
            << R"(<media id="l-1" type="3" status="3" name="Talk" owner="Cy" ownerId="u-4" url="https://v.example/1"/>)"
            << R"({"id":"l-1","type":3,"status":3,"name":"Talk","owner":"Cy","ownerId":"u-4","sequence":"",)"
               R"("url":"https://v.example/1"})"
            << int(Media::NoError) << int(Media::NoError);

        auto *failed = new FileMedia(QStringLiteral("broken.doc"), 10, QStringLiteral("Ann"), QStringLiteral("u-1"),
                                     Media::TypeDocument, Media::StatusError);
        // With error status the XML gains errorCode="5". The JSON text has no code, so the item
        // read from it falls back to ErrorUnknown.
        failed->setError(Media::CannotBeOpened);
        QTest::newRow("error status carries the error in XML only")
            << keep(failed)
            << R"(<media type="5" status="1" errorCode="5" name="broken.doc" owner="Ann" ownerId="u-1" fileSize="10"/>)"
            << R"({"id":"","type":5,"status":1,"name":"broken.doc","owner":"Ann","ownerId":"u-1","sequence":"",)"
               R"("fileSize":10,"localUrl":""})"
            << "corvane::media::FileMedia" << QString() << QString() << int(Media::CannotBeOpened)
            << int(Media::ErrorUnknown);

        auto *uploading = new FileMedia(QStringLiteral("b.png"), 3, QStringLiteral("Ann"), QStringLiteral("u-1"),
                                        Media::TypeImage, Media::StatusUploading);
        // An error is set but the status is uploading. The code is left out of both forms, and the
        // items read back report NoError.
        uploading->setError(Media::AnotherUploadInProgress);
        QTest::newRow("error without error status is not written")
            << keep(uploading)
            << R"(<media type="4" status="2" name="b.png" owner="Ann" ownerId="u-1" fileSize="3"/>)"
            << R"({"id":"","type":4,"status":2,"name":"b.png","owner":"Ann","ownerId":"u-1","sequence":"",)"
               R"("fileSize":3,"localUrl":""})"
            << "corvane::media::FileMedia" << QString() << QString() << int(Media::NoError) << int(Media::NoError);

        QTest::newRow("characters XML forbids are dropped")
            << keep(new Media(QStringLiteral("a") + QChar(0x1) + QStringLiteral("b"), Media::TypeUnkown,
                              Media::StatusReady, QStringLiteral("An") + QChar(0xFFFF) + QStringLiteral("n"),
                              QStringLiteral("u-1")))
            << R"(<media type="0" status="3" name="ab" owner="Ann" ownerId="u-1"/>)"
            << QString(R"({"id":"","type":0,"status":3,"name":"a\u0001b","owner":"An\uffffn","ownerId":"u-1",)"
                              R"("sequence":""})")
            << "corvane::media::Media" << QString() << QString() << int(Media::NoError) << int(Media::NoError);
    }

private Q_SLOTS:
    void xmlForm_data() { itemForms(); }

    void xmlForm()
    {
        QFETCH(MediaPtr, item);
        QFETCH(QString, xml);
        QFETCH(QString, className);
        QFETCH(QString, xmlAgain);
        QFETCH(int, errorFromXml);
        // Catches an item deleted before its row ran, as the guarded pointer would then be null.
        QVERIFY(item);
        QCOMPARE(itemXml(*item), xml);

        const QDomElement element = testsupport::parseXml(xml);
        // A typing mistake in the row's XML would give a null element, from which the factory
        // still builds a plain item; this stops the test sooner.
        QVERIFY(!element.isNull());
        const auto read = owned(Media::Create(element));
        QVERIFY(read);
        // A parentless result is what allows owned() to take it over.
        QVERIFY(!read->parent());
        // The meta-object gives the class actually built, with its namespaces, although the
        // factory returns a base pointer.
        QCOMPARE(QString::fromLatin1(read->metaObject()->className()), className);
        QCOMPARE(int(read->error()), errorFromXml);
        // An empty xmlAgain means the second text must equal the first.
        QCOMPARE(itemXml(*read), xmlAgain.isEmpty() ? xml : xmlAgain);
    }

    void jsonForm_data() { itemForms(); }

    void jsonForm()
    {
        QFETCH(MediaPtr, item);
        QFETCH(QString, json);
        QFETCH(QString, className);
        QFETCH(QString, jsonAgain);
        QFETCH(int, errorFromJson);
        QVERIFY(item);
        const QJsonObject expected = jsonObject(json);
        // An empty object here means the row's JSON did not parse.
        QVERIFY(!expected.isEmpty());
        // Compared as objects and not as text, so the order of keys does not matter, unlike in
        // xmlForm().
        QCOMPARE(item->toJson(), expected);

        const auto read = owned(Media::Create(expected));
        QVERIFY(read);
        QCOMPARE(QString::fromLatin1(read->metaObject()->className()), className);
        QCOMPARE(int(read->error()), errorFromJson);
        QCOMPARE(read->toJson(), jsonAgain.isEmpty() ? expected : jsonObject(jsonAgain));
    }

    // The factories never build a video link; its own readers take back what it writes.
    void videoLinkReadsItsForms()
    {
        VideoLinkMedia link(QStringLiteral("Talk"), QStringLiteral("https://v.example/1"), QStringLiteral("Cy"),
                            QStringLiteral("u-4"), Media::StatusReady, QStringLiteral("A talk"), 95,
                            QStringLiteral("/tmp/t.png"));
        VideoLinkMedia fromXml;
        // Starts from a default-built item, so whatever the second writing shows was read from the
        // element.
        fromXml.parseElementFromChild(testsupport::parseXml(itemXml(link)));
        QCOMPARE(itemXml(fromXml), itemXml(link));
        VideoLinkMedia fromJson;
        fromJson.parseMessage(link.toJson());
        QCOMPARE(fromJson.toJson(), link.toJson());
        QCOMPARE(fromJson.duration(), 95);

        // Duration as decimal text, as other writers send it, reads too.
        QJsonObject textDuration = link.toJson();
        // Replaces the number 95 under the same key with the text "120". The target still holds 95
        // from the step before, so the new value has to overwrite it.
        textDuration.insert(VideoLinkMedia::MEDIA_DURATION, QStringLiteral("120"));
        fromJson.parseMessage(textDuration);
        QCOMPARE(fromJson.duration(), 120);

        // Beyond the field's range, or negative, is no duration.
        fromXml.parseElementFromChild(testsupport::parseXml(QString(R"(<media type="3" duration="2147483648"/>)")));
        QCOMPARE(fromXml.duration(), 0);
        // -5 fits an int, so a plain conversion would let it through; it has to be refused for its
        // sign.
        fromXml.parseElementFromChild(testsupport::parseXml(QString(R"(<media type="3" duration="-5"/>)")));
        QCOMPARE(fromXml.duration(), 0);
    }

    // Each row names only the properties it is about; compareProperties() leaves the others
    // unchecked.
    void reading_data()
    {
        // Selects the factory: parsed XML element or JSON object.
        QTest::addColumn<bool>("isXml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QVariantMap>("expected");

        const QString media = QStringLiteral("corvane::media::Media");
        const QString file = QStringLiteral("corvane::media::FileMedia");
        const QString video = QStringLiteral("corvane::media::VideoFile");
        const QString web = QStringLiteral("corvane::media::WebMedia");
        using M = QVariantMap;

        // The number 8 survives reading here, while itemForms() shows that writing turns it into
        // 3.
        QTest::newRow("xml: web video keeps type 8 inside")
            << true << R"(<media type="8" status="3" url="https://v.example/2"/>)" << web
            << M{{"type", 8}, {"url", "https://v.example/2"}};
        QTest::newRow("xml: error status without errorCode")
            << true << R"(<media type="0" status="1"/>)" << media << M{{"error", int(Media::ErrorUnknown)}};
        QTest::newRow("xml: errorCode ignored without error status")
            << true << R"(<media type="0" status="2" errorCode="7"/>)" << media << M{{"error", int(Media::NoError)}};
        // The match is exact: "True" counts as false.
        QTest::newRow("xml: muted with a capital T")
            << true << R"(<media type="1" muted="True"/>)" << video << M{{"muted", false}};
        QTest::newRow("xml: muted true") << true << R"(<media type="1" muted="true"/>)" << video << M{{"muted", true}};
        // 4294967296 is 2 to the power of 32, the first size that no longer fits the field.
        QTest::newRow("xml: fileSize beyond 32 bits")
            << true << R"(<media type="2" fileSize="4294967296"/>)" << file << M{{"filesize", 0}};
        // A wrapped -1 would read as 4294967295; the expected 0 means the value is refused.
        QTest::newRow("xml: negative fileSize")
            << true << R"(<media type="2" fileSize="-1"/>)" << file << M{{"filesize", 0}};
        QTest::newRow("xml: type not a number")
            << true << R"(<media type="web" status="x"/>)" << media << M{{"type", 0}, {"status", 0}};
        // A number without a class of its own gives a plain Media that keeps the number, here and
        // for 9.
        QTest::newRow("xml: negative type") << true << R"(<media type="-1"/>)" << media << M{{"type", -1}};
        QTest::newRow("xml: type 9") << true << R"(<media type="9"/>)" << media << M{{"type", 9}};
        QTest::newRow("xml: missing texts read empty")
            << true << R"(<media type="3"/>)" << web
            << M{{"id", ""}, {"name", ""}, {"owner", ""}, {"ownerId", ""}, {"sequence", ""}, {"url", ""}};
        // Empty text parses to a null element, and the factory still returns an item with default
        // values.
        QTest::newRow("xml: no element") << true << QString() << media
                                         << M{{"type", 0}, {"status", 0}, {"error", int(Media::NoError)}};

        QTest::newRow("json: web video") << false << R"({"type":8})" << web << M{{"type", 8}};
        QTest::newRow("json: video") << false << R"({"type":1,"muted":true})" << video << M{{"muted", true}};
        // JSON values are not converted between kinds: the text "1" is no type number, so this is
        // a plain item and not a video.
        QTest::newRow("json: type as text") << false << R"({"type":"1"})" << media << M{{"type", 0}};
        QTest::newRow("json: type 0") << false << R"({"type":0})" << media << M{{"type", 0}};
        QTest::newRow("json: type 9") << false << R"({"type":9})" << media << M{{"type", 9}};
        QTest::newRow("json: type -1") << false << R"({"type":-1})" << media << M{{"type", -1}};
        // The JSON reader takes an errorCode if there is one, although the items' own JSON leaves
        // it out.
        QTest::newRow("json: error status with errorCode")
            << false << R"({"status":1,"errorCode":5})" << media << M{{"error", int(Media::CannotBeOpened)}};
        QTest::newRow("json: error status without errorCode")
            << false << R"({"status":1})" << media << M{{"error", int(Media::ErrorUnknown)}};
        QTest::newRow("json: errorCode ignored without error status")
            << false << R"({"status":3,"errorCode":5})" << media << M{{"error", int(Media::NoError)}};
        // One more than the largest int, hence the LL suffix, which also sends the check down the
        // 64-bit branch.
        QTest::newRow("json: fileSize of 2 GiB")
            << false << R"({"type":5,"fileSize":2147483648})" << file << M{{"filesize", 2147483648LL}};
        QTest::newRow("json: fileSize beyond 32 bits")
            << false << R"({"type":5,"fileSize":4294967296})" << file << M{{"filesize", 0}};
        QTest::newRow("json: negative fileSize") << false << R"({"type":5,"fileSize":-1})" << file << M{{"filesize", 0}};
        // A fraction is refused as a whole, giving 0, and not cut down to 1.
        QTest::newRow("json: fractional fileSize")
            << false << R"({"type":5,"fileSize":1.5})" << file << M{{"filesize", 0}};
        QTest::newRow("json: muted as text") << false << R"({"type":1,"muted":"true"})" << video << M{{"muted", false}};
        QTest::newRow("json: empty object")
            << false << "{}" << media << M{{"type", 0}, {"status", 0}, {"error", int(Media::NoError)}, {"id", ""}};
    }

    void reading()
    {
        QFETCH(bool, isXml);
        QFETCH(QString, text);
        QFETCH(QString, className);
        QFETCH(QVariantMap, expected);
        const auto item = owned(isXml ? Media::Create(testsupport::parseXml(text)) : Media::Create(jsonObject(text)));
        // The factories are expected to return an item for every row, even for no element or an
        // empty object.
        QVERIFY(item);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        // A failed comparison returns from the helper only, so it stays the last step here.
        compareProperties(*item, expected);
    }

    void typeByFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("type");
        // Extensions are matched regardless of case.
        QTest::newRow("upper-case video") << "HOLIDAY.MP4" << int(Media::TypeVideo);
        QTest::newRow("audio") << "song.wav" << int(Media::TypeAudio);
        QTest::newRow("document") << "slides.pptm" << int(Media::TypeDocument);
        QTest::newRow("image") << "photo.JPeg" << int(Media::TypeImage);
        QTest::newRow("zip") << "all.zip" << int(Media::TypeZip);
        // Only the part after the last dot counts: "gz", which has no type, and not "tar.gz".
        QTest::newRow("last extension counts") << "archive.tar.gz" << int(Media::TypeUnkown);
        // Without a dot the whole name is taken as the extension.
        QTest::newRow("bare pdf") << "pdf" << int(Media::TypePDF);
        QTest::newRow("ends in a dot") << "report." << int(Media::TypeUnkown);
        QTest::newRow("empty") << "" << int(Media::TypeUnkown);
        // The part after the last dot is "org", so an address gets no type from its name.
        QTest::newRow("web address") << "https://example.org" << int(Media::TypeUnkown);
    }

    void typeByFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(int, type);
        QCOMPARE(int(Media::getMediaType(fileName)), type);
    }

    void urlOfName()
    {
        FileMedia file(QStringLiteral("report.pdf"), 1, QString(), QString(), Media::TypePDF, Media::StatusReady);
        // The base class makes its url from the item's name; a bare file name has no scheme and
        // ends up with http.
        QCOMPARE(file.url().scheme(), QStringLiteral("http"));
        // A name that is already a full address is kept as it is.
        Media link(QStringLiteral("https://example.org/x"), Media::TypeWeb, Media::StatusReady, QString(), QString());
        QCOMPARE(link.url(), QUrl(QStringLiteral("https://example.org/x")));
        // A web item's own url is the text QML reads.
        WebMedia web(QStringLiteral("Docs"), QStringLiteral("https://example.org/d"), QString(), QString(),
                     Media::StatusReady);
        // Here the url is the separate address and not the name "Docs".
        QCOMPARE(web.property("url").toString(), QStringLiteral("https://example.org/d"));
    }

    void updateTakesSharedFieldsOnly()
    {
        // The two items differ in class, size, status and sequence but share id and name, so each
        // check below shows either a taken or an untouched field.
        VideoFile mine(QStringLiteral("clip.mp4"), 10, QStringLiteral("Ann"), QStringLiteral("u-1"), true,
                       Media::StatusUploading);
        mine.setId(QStringLiteral("v-1"));
        // Set before the spies exist, so a downloading signal counted later could only come from
        // update().
        mine.setDownloading(true);
        // A raw pointer, because the item is deleted by hand further down.
        auto *theirs = new FileMedia(QStringLiteral("clip.mp4"), 99, QStringLiteral("Ann"), QStringLiteral("u-1"),
                                     Media::TypeVideo, Media::StatusReady);
        theirs->setId(QStringLiteral("v-1"));
        theirs->setSequence(QStringLiteral("4"));
        QSignalSpy status(&mine, &Media::statusChanged);
        QSignalSpy sequence(&mine, &Media::sequenceChanged);
        QSignalSpy name(&mine, &Media::nameChanged);
        QSignalSpy downloading(&mine, &Media::downloadingChanged);

        mine.update(theirs);
        QCOMPARE(mine.status(), Media::StatusReady);
        QCOMPARE(mine.sequence(), QStringLiteral("4"));
        QCOMPARE(status.count(), 1);
        QCOMPARE(sequence.count(), 1);
        // The names are equal, so the setter has nothing to announce.
        QCOMPARE(name.count(), 0);
        QCOMPARE(downloading.count(), 0);
        QVERIFY(mine.isDownloading());
        // The size stays 10 and not 99: fields of the subclasses are not merged, even though both
        // items have one.
        QCOMPARE(mine.filesize(), 10u);
        QVERIFY(mine.muted());

        // A guarded pointer that turns null with the delete, so the next call is update() with no
        // item, which must change nothing.
        MediaPtr gone = theirs;
        delete theirs;
        mine.update(gone);
        QCOMPARE(mine.status(), Media::StatusReady);
    }
};

QTEST_GUILESS_MAIN(TestMediaItems)
#include "tst_mediaitems.moc"
