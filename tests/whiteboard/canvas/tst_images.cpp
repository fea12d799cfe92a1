// Pictures and documents on the board, from a local file, from an HTTP server on
// 127.0.0.1 and from a remote party: the fit rule and placement, the undo/redo lock
// bracket around each insertion from a URL, the failures, the limits of the by-id road,
// picture models with a remote url and their queued updates, and replies that arrive
// after the board has gone.

#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/whiteboard/canvas/RecordingListener.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/common/ImageCache.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/OfficeDocumentModel.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using testsupport::HttpsStubServer;
using testsupport::kEventTimeoutMs;

namespace {

QByteArray encoded(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small JPEG whose header claims 40000 x 40000 pixels: its size is known without
// decoding it.
QByteArray hugeJpegHeader()
{
    QByteArray bytes = encoded(QSize(16, 16), "JPEG");
    const int sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return QByteArray();
    // marker (2), length (2), precision (1), height (2), width (2)
    for (int offset : {sof + 5, sof + 7}) {
        bytes[offset] = char(40000 >> 8);
        bytes[offset + 1] = char(40000 & 0xff);
    }
    return bytes;
}

HttpsStubServer::Route route(const QByteArray &path, const QByteArray &body, const QByteArray &type, int status = 200,
                             bool hang = false)
{
    HttpsStubServer::Answer answer;
    answer.status = status;
    answer.body = body;
    answer.contentType = type;
    answer.hang = hang;
    return HttpsStubServer::Route{QByteArray(), path, {answer}};
}

void imagesFlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Also writes down the undo/redo lock: "lock" and "unlock".
class BracketListener : public RecordingListener
{
public:
    void onLockUndoRedo() override { heard.append(QStringLiteral("lock")); }
    void onUnlockUndoRedo() override { heard.append(QStringLiteral("unlock")); }
};

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    HttpsStubServer m_server;
    std::unique_ptr<WhiteboardCanvas> m_canvas;
    std::unique_ptr<BracketListener> m_listener;

    QUrl url(const char *path) const { return QUrl(m_server.url(QString::fromLatin1(path))); }

    int requestsFor(const QByteArray &path)
    {
        int count = 0;
        for (const auto &request : m_server.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    IShape *only() const
    {
        const QList<IShape *> shapes = m_canvas->shapes();
        return shapes.size() == 1 ? shapes.first() : nullptr;
    }

    // The whole bracket of one insertion from a URL: the lock, at most one report with
    // notify true, the unlock; and the action counted up and down once.
    void verifyBracket(bool created, const QSignalSpy &actionChanges)
    {
        const QStringList heard = m_listener->heard;
        QCOMPARE(heard.count(QStringLiteral("lock")), 1);
        QCOMPARE(heard.count(QStringLiteral("unlock")), 1);
        QCOMPARE(heard.first(), QStringLiteral("lock"));
        QCOMPARE(heard.last(), QStringLiteral("unlock"));
        QCOMPARE(heard.size(), created ? 3 : 2);
        if (created)
            QVERIFY2(heard.at(1).startsWith(QStringLiteral("created:")) && heard.at(1).endsWith(QStringLiteral(":1")),
                     qPrintable(heard.at(1)));
        QCOMPARE(actionChanges.count(), 2);
        QVERIFY(!m_canvas->actionInProgress());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("images"));
        HttpsStubServer::Options options;
        options.plainHttp = true;
        options.status = 404;
        options.routes = {
            route("/pic.png", encoded(QSize(100, 50), "PNG"), "image/png"),
            route("/photo.jpg", encoded(QSize(4000, 3000), "JPEG"), "image/jpeg"),
            route("/huge.jpg", hugeJpegHeader(), "image/jpeg"),
            route("/page.html", "<html><body>Not a picture</body></html>", "text/html"),
            route("/slow.png", encoded(QSize(10, 10), "PNG"), "image/png", 200, true),
        };
        QVERIFY(!hugeJpegHeader().isEmpty());
        QVERIFY(m_server.start(options));
    }

    void init()
    {
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(1000, 800));
        m_listener = std::make_unique<BracketListener>();
        m_canvas->addListener(m_listener.get());
    }

    void cleanup()
    {
        m_canvas.reset();
        m_listener.reset();
        imagesFlushDeletions();
    }

    // The fit rule: the content touches the box (half the visible area, at most 2560 x
    // 1440) on one side, its aspect ratio kept; without a visible area the board's size
    // stands for it.
    void fitRule_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QSizeF>("content");
        QTest::addColumn<QSizeF>("fitted");
        QTest::newRow("small picture enlarged") << QSizeF(2560, 1440) << QSizeF(100, 50) << QSizeF(1280, 640);
        QTest::newRow("photo reduced") << QSizeF(1920, 1080) << QSizeF(4000, 3000) << QSizeF(720, 540);
        QTest::newRow("box capped") << QSizeF(8000, 6000) << QSizeF(100, 50) << QSizeF(2560, 1280);
        QTest::newRow("wide") << QSizeF(1920, 1080) << QSizeF(4000, 1000) << QSizeF(960, 240);
        QTest::newRow("tall") << QSizeF(1920, 1080) << QSizeF(1000, 4000) << QSizeF(135, 540);
        QTest::newRow("equal ratios") << QSizeF(1920, 1080) << QSizeF(1920, 1080) << QSizeF(960, 540);
        QTest::newRow("no visible area: the board") << QSizeF(-1, -1) << QSizeF(100, 100) << QSizeF(400, 400);
    }

    void fitRule()
    {
        QFETCH(QSizeF, area);
        QFETCH(QSizeF, content);
        QFETCH(QSizeF, fitted);
        m_canvas->setVisibleAreaSize(area);
        QCOMPARE(m_canvas->getScaleSize(content.width(), content.height()), fitted);
    }

    // The download road, whatever the answer: the picture fitted and placed relative to
    // the visible area (centred on the point or with its corner there), reported with
    // notify true inside one lock bracket; failures logged, nothing registered, and the
    // lock and action given back once.
    void download_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("position");
        // Visible area 1920 x 1080 at (10, 20); the point (400, 300).
        QTest::newRow("png, corner") << "/pic.png" << false << QString() << QSizeF(960, 480) << QPointF(410, 320);
        QTest::newRow("png, centred") << "/pic.png" << true << QString() << QSizeF(960, 480) << QPointF(-70, 80);
        QTest::newRow("large jpeg") << "/photo.jpg" << true << QString() << QSizeF(720, 540) << QPointF(50, 50);
        QTest::newRow("html page") << "/page.html" << false << "Created image is not valid" << QSizeF() << QPointF();
        QTest::newRow("404") << "/missing.png" << false << "Error when retrieving image" << QSizeF() << QPointF();
        QTest::newRow("missing local file") << "file:///nonexistent/picture.png" << false
                                            << "Error when retrieving image" << QSizeF() << QPointF();
    }

    void download()
    {
        QFETCH(QString, path);
        QFETCH(bool, centre);
        QFETCH(QString, warning);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, position);
        m_canvas->setVisibleAreaSize(QSizeF(1920, 1080));
        m_canvas->setVisibleAreaPos(QPointF(10, 20));
        QSignalSpy actionChanges(m_canvas.get(), &WhiteboardCanvas::actionInProgressChanged);
        testsupport::MessageLog log;
        log.start();
        const QUrl target = path.startsWith(QLatin1Char('/')) ? url(path.toLatin1().constData()) : QUrl(path);
        m_canvas->addImage(target, QPointF(400, 300), centre);
        QVERIFY(m_canvas->actionInProgress());
        QTRY_VERIFY_WITH_TIMEOUT(m_listener->heard.contains(QStringLiteral("unlock")), kEventTimeoutMs);
        verifyBracket(warning.isEmpty(), actionChanges);
        if (warning.isEmpty()) {
            IShape *shape = only();
            QVERIFY(shape);
            QCOMPARE(shape->type(), VarnixTypes::Image);
            QCOMPARE(shape->model()->size(), size);
            QCOMPARE(shape->model()->position(), position);
            QVERIFY(log.warnings().isEmpty());
        } else {
            QCOMPARE(m_canvas->getShapesNumber(), 0);
            QCOMPARE(log.warnings().size(), 1);
            QVERIFY2(log.warnings().first().endsWith(warning), qPrintable(log.warnings().first()));
        }
    }

    // An empty URL is refused before any lock is taken.
    void emptyUrl()
    {
        QSignalSpy actionChanges(m_canvas.get(), &WhiteboardCanvas::actionInProgressChanged);
        testsupport::MessageLog log;
        log.start();
        m_canvas->addImage(QUrl(), QPointF(), false);
        m_canvas->addOfficeDocument(QUrl(), QPointF(), false);
        QCOMPARE(log.warnings().size(), 2);
        QVERIFY(log.warnings().first().endsWith(QStringLiteral(" is not valid")));
        QVERIFY(m_listener->heard.isEmpty());
        QCOMPARE(actionChanges.count(), 0);
    }

    // A local file is read in place: the 200 x 200 placeholder is registered at once in
    // state Reading, then fitted and reported; a file that is no picture takes the
    // placeholder away again. Only a local-file URL takes this road: a web address whose
    // path exists on this disk is downloaded.
    void localFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("webAddress");
        QTest::addColumn<bool>("created");
        QTest::newRow("picture") << encoded(QSize(100, 50), "PNG") << false << true;
        QTest::newRow("not a picture") << QByteArray("plain text") << false << false;
        QTest::newRow("web address of an existing path") << encoded(QSize(100, 50), "PNG") << true << false;
    }

    void localFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, webAddress);
        QFETCH(bool, created);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("picture.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        m_canvas->setVisibleAreaSize(QSizeF(2560, 1440));
        QSignalSpy actionChanges(m_canvas.get(), &WhiteboardCanvas::actionInProgressChanged);
        const int before = requestsFor(file.fileName().toUtf8());

        m_canvas->addImage(webAddress ? QUrl(m_server.url(file.fileName())) : QUrl::fromLocalFile(file.fileName()));
        if (!webAddress) {
            IShape *placeholder = only();
            QVERIFY(placeholder);
            QCOMPARE(placeholder->model()->size(), QSizeF(200, 200));
            QCOMPARE(placeholder->currentState(), VarnixTypes::Reading);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_listener->heard.contains(QStringLiteral("unlock")), kEventTimeoutMs);
        verifyBracket(created, actionChanges);
        QCOMPARE(m_canvas->getShapesNumber(), created ? 1 : 0);
        if (created)
            QCOMPARE(only()->model()->size(), QSizeF(1280, 640));
        QCOMPARE(requestsFor(file.fileName().toUtf8()) - before, webAddress ? 1 : 0);
    }

    // A local picture whose placeholder goes before its file is decoded (the board
    // cleaned meanwhile) gives the lock and the action back once.
    void localPictureGoneBeforeDecoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(QImage::fromData(encoded(QSize(300, 300), "PNG"), "PNG").save(path));
        QSignalSpy actionChanges(m_canvas.get(), &WhiteboardCanvas::actionInProgressChanged);
        m_canvas->addImage(QUrl::fromLocalFile(path));
        m_canvas->forceClean();
        imagesFlushDeletions();
        QCOMPARE(m_listener->heard.count(QStringLiteral("unlock")), 1);
        QCOMPARE(actionChanges.count(), 2);
        QVERIFY(!m_canvas->actionInProgress());
        // Whatever the worker still delivers changes nothing.
        QCoreApplication::processEvents();
        QCOMPARE(m_listener->heard.count(QStringLiteral("unlock")), 1);
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    // Documents: any existing file becomes a document shape of the fitted default size;
    // by id, the given geometry without any request.
    void documents()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        m_canvas->setVisibleAreaSize(QSizeF(1920, 1080));
        m_canvas->addOfficeDocument(QUrl::fromLocalFile(file.fileName()));
        m_canvas->addOfficeDocument(QUrl::fromLocalFile(QStringLiteral("/nonexistent/file.docx")));
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QCOMPARE(only()->model()->size(), QSizeF(720, 540));

        const QString id = QUuid::createUuid().toString();
        const int requests = m_server.requests().size();
        m_canvas->addOfficeDocument(id, url("/doc.pptx"), QPointF(5, 6), QSizeF(70, 80), QStringLiteral("ext"), 99);
        auto *model = qobject_cast<OfficeDocumentModel *>(m_canvas->shape(QUuid::fromString(id)));
        QVERIFY(model);
        QCOMPARE(model->url(), url("/doc.pptx").toString());
        QVERIFY(model->path().isEmpty());
        QCOMPARE(model->position(), QPointF(5, 6));
        QCOMPARE(model->size(), QSizeF(70, 80));
        QCOMPARE(m_listener->heard.last(), QStringLiteral("created:%1:0").arg(id));
        testsupport::MessageLog log;
        log.start();
        m_canvas->addOfficeDocument(id, url("/doc.pptx"), QPointF(), QSizeF(), QString(), 0);
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().contains(QStringLiteral("Document already exists")));
        QCOMPARE(m_server.requests().size(), requests);
    }

    // A picture from a remote party keeps the given geometry, external id and dates, is
    // reported with notify false and takes no lock.
    void byId()
    {
        const QString id = QUuid::createUuid().toString();
        m_canvas->setVisibleAreaSize(QSizeF(1920, 1080));
        m_canvas->addImage(id, url("/pic.png"), QPointF(5, 6), QSizeF(70, 80), QStringLiteral("ext-1"), 1234);
        QTRY_VERIFY_WITH_TIMEOUT(m_canvas->getShapesNumber() == 1, kEventTimeoutMs);
        auto *model = qobject_cast<ImageModel *>(m_canvas->shape(QUuid::fromString(id)));
        QVERIFY(model);
        QCOMPARE(model->position(), QPointF(5, 6));
        QCOMPARE(model->size(), QSizeF(70, 80));
        QCOMPARE(model->externalId(), QByteArray("ext-1"));
        QCOMPARE(model->creationDate(), qint64(1234));
        QCOMPARE(model->modificationDate(), qint64(1234));
        QCOMPARE(model->url(), url("/pic.png").toString());
        QCOMPARE(m_listener->heard, QStringList{QStringLiteral("created:%1:0").arg(id)});
    }

    // Of two downloads of one id, the one that ends second finds the first on the board;
    // an id already on the board is not even requested.
    void byIdTwice()
    {
        const QString id = QUuid::createUuid().toString();
        testsupport::MessageLog log;
        log.start();
        const int before = requestsFor("/pic.png");
        m_canvas->addImage(id, url("/pic.png"), QPointF(), QSizeF(10, 10), QString(), 1);
        m_canvas->addImage(id, url("/pic.png"), QPointF(), QSizeF(10, 10), QString(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Image already exists")), kEventTimeoutMs);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        m_canvas->addImage(id, url("/pic.png"), QPointF(), QSizeF(10, 10), QString(), 1);
        QCOMPARE(log.warnings().size(), 2);
        QCOMPARE(requestsFor("/pic.png") - before, 2);
        QCOMPARE(m_listener->heard.size(), 1);
    }

    // What a remote party cannot make the board do: read a local file or another
    // protocol, or decode a picture too large; a failed download leaves no trace.
    void byIdRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("requested");
        QTest::newRow("local file") << "file:///etc/hostname" << "Image address refused" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/pic.png" << "Image address refused" << false;
        QTest::newRow("picture beyond the pixel limit") << "/huge.jpg" << "pixels refused:" << true;
        QTest::newRow("404") << "/missing.png" << QString() << true;
    }

    void byIdRefused()
    {
        QFETCH(QString, address);
        QFETCH(QString, warning);
        QFETCH(bool, requested);
        const bool onServer = address.startsWith(QLatin1Char('/'));
        const QUrl target = onServer ? url(address.toLatin1().constData()) : QUrl(address);
        testsupport::MessageLog log;
        log.start();
        const int before = m_server.requests().size();
        QSignalSpy created(m_canvas->api(), &VarnixAPIImpl::shapeCreated);
        m_canvas->addImage(QUuid::createUuid().toString(), target, QPointF(), QSizeF(10, 10), QString(), 1);
        if (requested) {
            QVERIFY(m_server.waitForRequests(before + 1));
            // The failed download's reply is released on the next turns of the loop.
            QTRY_VERIFY_WITH_TIMEOUT(m_canvas->networkAccessManager()->findChildren<QNetworkReply *>().isEmpty(),
                                     kEventTimeoutMs);
        } else {
            QCOMPARE(m_server.requests().size(), before);
        }
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(created.count(), 0);
        if (warning.isEmpty()) {
            QVERIFY(log.warnings().isEmpty());
        } else {
            QCOMPARE(log.warnings().size(), 1);
            QVERIFY2(log.warnings().first().contains(warning), qPrintable(log.warnings().first()));
        }
    }

    // A picture model with a remote url: downloaded (state Persisting meanwhile) with the
    // lock taken, its queued update applied, or its queued deletion honoured; a second
    // model of the same url is shown from the image cache without a request.
    void fromModel_data()
    {
        QTest::addColumn<bool>("queueDeletion");
        QTest::newRow("queued update") << false;
        QTest::newRow("queued deletion") << true;
    }

    void fromModel()
    {
        QFETCH(bool, queueDeletion);
        ImageCache::instance()->clear();
        auto *model = new ImageModel(nullptr);
        const QUuid id = QUuid::fromString(QString::fromUtf8(model->id()));
        model->setExternalId("ext-9");
        model->setUrl(url("/pic.png").toString());
        model->setSize(QSizeF(10, 10));
        WhiteboardCanvas::ShapeUpdateInfo info;
        info.position = QPointF(30, 40);
        info.size = QSizeF(300, 150);
        info.rotation = 45;
        info.toDelete = queueDeletion;
        info.pending = true;
        m_canvas->addUpdateInfo(QStringLiteral("ext-9"), info);
        QSignalSpy finished(m_canvas.get(), &WhiteboardCanvas::loadImageFinished);
        QSignalSpy actionChanges(m_canvas.get(), &WhiteboardCanvas::actionInProgressChanged);

        m_canvas->addImageByModelWithUrl(model, true, true);
        QCOMPARE(model->currentState(), VarnixTypes::Persisting);
        QVERIFY(finished.wait(kEventTimeoutMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toByteArray(), id.toByteArray());
        QVERIFY(m_canvas->pendingUpdates().isEmpty());
        QVERIFY(!m_canvas->actionInProgress());
        QCOMPARE(m_listener->heard.count(QStringLiteral("lock")), m_listener->heard.count(QStringLiteral("unlock")));
        if (queueDeletion) {
            QCOMPARE(m_canvas->getShapesNumber(), 0);
            QVERIFY(!ImageCache::instance()->contains(url("/pic.png")));
            imagesFlushDeletions();
            return;
        }
        IShape *shape = m_canvas->getShape(id);
        QVERIFY(shape);
        QCOMPARE(shape->model()->position(), QPointF(30, 40));
        QCOMPARE(shape->model()->size(), QSizeF(300, 150));
        QCOMPARE(shape->model()->rotation(), 45.0);
        QVERIFY(m_listener->heard.contains(QStringLiteral("created:%1:0").arg(id.toString())));
        QVERIFY(ImageCache::instance()->contains(url("/pic.png")));

        const int requests = m_server.requests().size();
        auto *again = new ImageModel(nullptr);
        again->setUrl(url("/pic.png").toString());
        QSignalSpy stateChanges(again, &ShapeModel::currentStateChanged);
        m_canvas->addImageByModelWithUrl(again, false, true);
        QCOMPARE(stateChanges.count(), 1);
        QCOMPARE(m_canvas->getShapesNumber(), 2);
        QCOMPARE(m_server.requests().size(), requests);
        ImageCache::instance()->clear();
    }

    // A reply that arrives after its board has gone touches nothing.
    void lateReply()
    {
        const int before = requestsFor("/slow.png");
        m_canvas->addImage(url("/slow.png"));
        m_canvas->addImage(QUuid::createUuid().toString(), url("/slow.png"), QPointF(), QSizeF(1, 1), QString(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor("/slow.png") - before, 2, kEventTimeoutMs);
        m_canvas.reset();
        // The board's replies went with it: nothing is delivered to it any more.
        QVERIFY(m_server.release() >= 0);
        QCoreApplication::processEvents();
        imagesFlushDeletions();
        QCOMPARE(m_listener->heard, QStringList{QStringLiteral("lock")});
    }
};

QTEST_MAIN(TestImages)
#include "tst_images.moc"
