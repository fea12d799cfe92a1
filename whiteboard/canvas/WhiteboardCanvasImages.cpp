// Pictures and office documents put on the board, and picture models with a remote url.

#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/common/ImageCache.h"
#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/OfficeDocumentModel.h"
#include "whiteboard/model/VarnixTypes.h"

#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Puts pictures and office documents on the board, from a local choice or from a remote party, and
// loads the picture of a model that has a url. Local additions are scaled to the drawing area and
// report true to onShapeCreated; remote ones keep the given id, size and position and report
// false. Downloads go through fetch, whose handler saves the body, builds a model, has
// ShapeFactory make its item, then wires, registers and reports it. Where an action is opened with
// onActionStarted, one onActionEnded must follow. Shared pending flags settle the races between
// loading and deletion.
constexpr double MAX_BOX_WIDTH = 2560.0;
constexpr double MAX_BOX_HEIGHT = 1440.0;
const QSizeF LOCAL_PLACEHOLDER(200, 200);

QString targetNotValid(const QUrl &target)
{
    return QStringLiteral("Target=") + target.toString() + QStringLiteral(" is not valid");
}

QString decodedPath(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

bool isWebUrl(const QUrl &url)
{
    // An address with no scheme, such as /tmp/a.png, fails here just as file: and ftp: do.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Writes the body to a temporary file that is removed with the object; null when it
// cannot be made.
std::unique_ptr<QTemporaryFile> bodyInTemporaryFile(const QByteArray &body)
{
    // The caller must keep the returned object for as long as the file is read by name. Closing
    // flushes the body to disk and keeps the name; an empty body gives an empty file, not null.
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        return nullptr;
    file->write(body);
    file->close();
    return file;
}

} // namespace

// Fits a picture into half the drawing area, capped at 2560 x 1440, with its proportions kept. An
// area of 1920 x 1080 gives a box of 960 x 540; a picture of 4000 x 1000 has ratios 0.24 and 0.54,
// so the width decides and the result is 960 x 240. Small pictures are enlarged by the same rule,
// since nothing limits the ratio to 1.
QSizeF WhiteboardCanvas::getScaleSize(double width, double height) const
{
    // Until the user interface tells the visible area, the whole board is the area.
    const QSizeF area = drawingAreaSize();
    const double boxWidth = std::min(MAX_BOX_WIDTH, area.width() * 0.5);
    const double boxHeight = std::min(MAX_BOX_HEIGHT, area.height() * 0.5);
    const double rw = boxWidth / width;
    const double rh = boxHeight / height;
    // A ratio that is not a number takes the first form.
    if (rw < rh || std::isnan(rw) || std::isnan(rh))
        return QSizeF(boxWidth, boxWidth * height / width);
    return QSizeF(boxHeight * width / height, boxHeight);
}

QPointF WhiteboardCanvas::placed(const QPointF &position, const QSizeF &size, bool centerAtPosition) const
{
    // The position counts from the corner of the drawing area, not of the board. With the area at
    // (100, 50), position (300, 200) and a size of 200 x 200, the corner is (400, 250), or (300,
    // 150) when centred.
    QPointF topLeft = drawingAreaPos() + position;
    if (centerAtPosition)
        topLeft -= QPointF(size.width() / 2, size.height() / 2);
    return topLeft;
}

// Starts a GET and runs the handler once the reply finishes, whether it succeeded or failed, so
// the handler must test error() itself. The handler also owns the clean-up: it has to disconnect
// the reply and schedule its deletion. The reply is the context of both connections, so they end
// with it.
QNetworkReply *WhiteboardCanvas::fetch(const QUrl &url, bool limited, std::function<void(QNetworkReply *)> handler)
{
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    if (limited) {
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            // The announced total can stop a download early, but it is -1 when the server gives
            // none, so the bytes received are tested too.
            if (received > kMaxImageBytes || total > kMaxImageBytes) {
                whiteboardlog::warning("void WhiteboardCanvas::fetch(const QUrl &, bool, std::function<void (QNetworkReply *)>)")
                    << "Image larger than" << kMaxImageBytes << "bytes refused:" << reply->url().toString();
                // Aborting makes the reply finish with an error, so the handler still runs and
                // takes its failure path.
                reply->abort();
            }
        });
    }
    // The board's destructor cuts every reply off before it goes.
    connect(reply, &QNetworkReply::finished, reply, [reply, handler]() { handler(reply); }, Qt::DirectConnection);
    return reply;
}

bool WhiteboardCanvas::withinPixelLimit(const QString &fileName)
{
    // The reader takes the size from the file without decoding the picture. An unreadable size
    // comes back as (-1, -1) and counts as 0 pixels, which gives true. The product is made in 64
    // bits because 50000 x 50000 already exceeds an int.
    const QSize size = QImageReader(fileName).size();
    return qint64(std::max(size.width(), 0)) * qint64(std::max(size.height(), 0)) <= kMaxImagePixels;
}

void WhiteboardCanvas::addImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        whiteboardlog::warning("void WhiteboardCanvas::addImage(QUrl, QPointF, bool)")
            << targetNotValid(target);
        return;
    }
    // Opened here for both routes; addLocalImage and addRemoteImage close it in their callbacks
    // and don't open it themselves. The empty test comes first so that a refused target opens
    // nothing.
    onActionStarted();
    // Only a local-file url is read from the disk: a web address whose path happens to
    // exist here is still downloaded.
    if (target.isLocalFile() && QFileInfo::exists(target.toLocalFile()))
        addLocalImage(target, position, centerAtPosition);
    else
        addRemoteImage(target, position, centerAtPosition);
}

void WhiteboardCanvas::addLocalImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        whiteboardlog::warning("void WhiteboardCanvas::addLocalImage(QUrl, QPointF, bool)")
            << targetNotValid(target);
        return;
    }
    // The item goes on the board with a placeholder size before the picture is read, while wiring
    // and the report to the API wait for imageLoaded.
    auto *model = new ImageModel(nullptr);
    IShape *item = ShapeFactory::instance()->create(model, this);
    connect(item, &IShape::currentStateChanged, this, &WhiteboardCanvas::onShapeStateChanged, Qt::UniqueConnection);
    model->setSize(LOCAL_PLACEHOLDER);
    model->setPosition(placed(position, LOCAL_PLACEHOLDER, centerAtPosition));
    addShapeToList(item->id(), item);

    // The lock and the action go back once: when the picture is decoded, or when the
    // placeholder goes (the board cleaned meanwhile) before that.
    auto pending = std::make_shared<bool>(true);
    const QPointer<IShape> placeholder(item);
    // If the model goes first, this closes the action that addImage opened and clears the flag, so
    // a late imageLoaded does nothing.
    connect(model, &ImageModel::imageDeleted, this, [this, pending]() {
        if (!*pending)
            return;
        *pending = false;
        onActionEnded();
    }, Qt::DirectConnection);
    // The model can outlive the board by a turn of the event loop (its item schedules its
    // deletion).
    const QPointer<WhiteboardCanvas> self(this);
    connect(model, &ImageModel::imageLoaded, model, [this, self, model, placeholder, position, centerAtPosition, pending]() {
        if (!self || !*pending)
            return;
        *pending = false;
        // The decoded size must be read before setSize replaces it. Position is worked out again
        // because a centred corner depends on the size: 200 x 200 moves it by (100, 100), 960 x
        // 240 by (480, 120).
        const QSizeF size = getScaleSize(model->size().width(), model->size().height());
        model->setSize(size);
        model->setPosition(placed(position, size, centerAtPosition));
        // Announced only now, so the API gets the model with its final size and position rather
        // than the placeholder's.
        if (placeholder && placeholder->isValid()) {
            wireItem(placeholder, false);
            m_api->onShapeCreated(model, true);
        } else {
            whiteboardlog::warning("void WhiteboardCanvas::addLocalImage(QUrl, QPointF, bool)")
                << "Created image is not valid";
            // The placeholder is already in the list, so it must come out before it goes. Deletion
            // is deferred because this code runs inside a signal of the item's own model.
            if (placeholder) {
                removeShapeFromList(placeholder);
                placeholder->setVisible(false);
                placeholder->deleteLater();
            }
        }
        onActionEnded();
    }, Qt::DirectConnection);
    // Setting the path comes last, after both handlers are connected, so that a load ending at
    // once would still be noticed.
    model->setCurrentState(VarnixTypes::Reading);
    model->setPath(decodedPath(target));
}

void WhiteboardCanvas::addRemoteImage(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        whiteboardlog::warning("void WhiteboardCanvas::addRemoteImage(QUrl, QPointF, bool)")
            << targetNotValid(target);
        return;
    }
    // The action opened by addImage stays open during the download. Unlike the local route, no
    // placeholder is shown, and the size of the body is not limited.
    fetch(target, false, [this, position, centerAtPosition](QNetworkReply *reply) {
        const char *function = "auto WhiteboardCanvas::addRemoteImage(QUrl, QPointF, bool)::(anonymous class)::operator()() const";
        if (reply->error() != QNetworkReply::NoError) {
            whiteboardlog::warning(function) << "Error when retrieving image";
        } else if (auto file = bodyInTemporaryFile(reply->readAll())) {
            // The model is built while the temporary file exists; the file is removed when this if
            // chain ends, so nothing later may depend on its name.
            auto *model = new ImageModel(file->fileName(), nullptr);
            const QSizeF size = getScaleSize(model->size().width(), model->size().height());
            model->setSize(size);
            model->setPosition(placed(position, size, centerAtPosition));
            IShape *item = ShapeFactory::instance()->create(model, this);
            if (item && item->isValid()) {
                wireItem(item, false);
                addShapeToList(item->id(), item);
                m_api->onShapeCreated(model, true);
            } else {
                whiteboardlog::warning(function) << "Created image is not valid";
                // With an item, deleting it is enough, as the item is treated as the model's
                // owner. The model is deleted directly only when the factory gave no item.
                if (item)
                    delete item;
                else
                    delete model;
            }
        } else {
            whiteboardlog::warning(function) << "Imposible to create temporary file";
        }
        // Reached after success, a network error, a failed temporary file and an invalid item
        // alike, so the action ends once in each case.
        onActionEnded();
        reply->disconnect();
        // The reply is still emitting finished here, so it may not be deleted on the spot.
        reply->deleteLater();
    });
}

void WhiteboardCanvas::addOfficeDocument(QUrl target, QPointF position, bool centerAtPosition)
{
    if (target.isEmpty()) {
        whiteboardlog::warning("void WhiteboardCanvas::addOfficeDocument(QUrl, QPointF, bool)")
            << targetNotValid(target);
        return;
    }
    const QString path = decodedPath(target);
    // A path that doesn't exist ends the call without a warning or a shape. This whole method runs
    // in one go, so it opens no action.
    if (!QFileInfo::exists(path))
        return;
    auto *model = new OfficeDocumentModel(nullptr);
    model->setPath(path);
    // Relies on setPath having given the model a size, which getScaleSize uses for the
    // proportions.
    const QSizeF size = getScaleSize(model->size().width(), model->size().height());
    model->setSize(size);
    model->setPosition(placed(position, size, centerAtPosition));
    IShape *item = ShapeFactory::instance()->create(model, this);
    wireItem(item, false);
    addShapeToList(item->id(), item);
    m_api->onShapeCreated(model, true);
}

void WhiteboardCanvas::addImage(QString id, QUrl url, QPointF position, QSizeF size, QString externalId,
                                qint64 timestamp)
{
    const char *function = "void WhiteboardCanvas::addImage(QString, QUrl, QPointF, QSizeF, QString, qint64)";
    const QUuid uuid = QUuid::fromString(id);
    // First of two tests for the same id: this one spares a download, the one in the handler
    // catches a shape that was added while the download ran.
    if (m_shapes.contains(uuid)) {
        whiteboardlog::warning(function) << "Image already exists" << id << url;
        return;
    }
    // A remote party names the address: it must not make the board read local files or
    // speak other protocols.
    if (!isWebUrl(url)) {
        whiteboardlog::warning(function) << "Image address refused" << url;
        return;
    }
    // The byte limit is on because the address comes from a remote party. The captures are copies,
    // as the caller's arguments are gone when the reply finishes.
    fetch(url, true, [this, id, uuid, url, position, size, externalId, timestamp](QNetworkReply *reply) {
        const char *handler = "auto WhiteboardCanvas::addImage(QString, QUrl, QPointF, QSizeF, QString, "
                              "qint64)::(anonymous class)::operator()() const";
        // Cleaning up first lets each early return below leave without a leftover reply. The body
        // can still be read, since the deletion waits for the event loop.
        reply->disconnect();
        reply->deleteLater();
        if (m_shapes.contains(uuid)) {
            whiteboardlog::warning(handler) << "Image already exists" << id << url;
            return;
        }
        if (reply->error() != QNetworkReply::NoError)
            return;
        const auto file = bodyInTemporaryFile(reply->readAll());
        if (!file) {
            whiteboardlog::warning(handler) << "Imposible to create temporary file";
            return;
        }
        // Must come before the model is made from the file. A body within the byte limit can still
        // unpack to a huge picture, because compressed size says little about pixel count.
        if (!withinPixelLimit(file->fileName())) {
            whiteboardlog::warning(handler) << "Image larger than" << kMaxImagePixels << "pixels refused:" << url;
            return;
        }
        auto *model = new ImageModel(file->fileName(), nullptr);
        // Size and position are taken as sent, without getScaleSize or placed, so the shape
        // matches the remote party's.
        model->setSize(size);
        model->setPosition(position);
        model->setExternalId(externalId.toUtf8());
        model->setCreationDate(timestamp);
        model->setModificationDate(timestamp);
        model->setUrl(url.toString());
        IShape *item = ShapeFactory::instance()->create(model, this);
        if (!item) {
            delete model;
            return;
        }
        // The remote id has to be set before addShapeToList, which is given item->id(); otherwise
        // a repeated message would not be recognised as a duplicate.
        item->setId(id.toUtf8());
        if (item->isValid()) {
            wireItem(item, false);
            addShapeToList(item->id(), item);
            m_api->onShapeCreated(model, false);
        } else {
            whiteboardlog::warning(handler) << "Created image is not valid";
            delete item;
        }
    });
}

void WhiteboardCanvas::addOfficeDocument(QString id, QUrl url, QPointF position, QSizeF size, QString externalId,
                                         qint64 timestamp)
{
    if (m_shapes.contains(QUuid::fromString(id))) {
        whiteboardlog::warning("void WhiteboardCanvas::addOfficeDocument(QString, QUrl, QPointF, QSizeF, QString, qint64)")
            << "Document already exists" << id << url;
        return;
    }
    if (url.isEmpty())
        return;
    // Nothing is downloaded here: the model only keeps the url, and the shape is registered at
    // once. The id goes on the model before the item is made from it.
    auto *model = new OfficeDocumentModel(nullptr);
    model->setId(id.toUtf8());
    model->setSize(size);
    model->setPosition(position);
    model->setExternalId(externalId.toUtf8());
    model->setCreationDate(timestamp);
    model->setModificationDate(timestamp);
    model->setUrl(url.toString());
    IShape *item = ShapeFactory::instance()->create(model, this);
    wireItem(item, false);
    addShapeToList(item->id(), item);
    m_api->onShapeCreated(model, false);
}

// Picture models with a remote url

void WhiteboardCanvas::endLoad(const QByteArray &id)
{
    // Takes the id rather than the model, because several callers get here after the model has
    // gone. Only a path with an open action may call this.
    Q_EMIT loadImageFinished(id);
    onActionEnded();
}

// Gets the picture of a model from the cache or the network and hands the local file to
// createOrUpdateImageModel. Listeners learn of the end through loadImageFinished with the model's
// id, on failure as well as on success.
void WhiteboardCanvas::addImageByModelWithUrl(ImageModel *model, bool markPersisting, bool visible)
{
    if (!model)
        return;
    const QUrl url(model->url());
    if (ImageCache::instance()->contains(url)) {
        model->setCurrentState(VarnixTypes::Reading);
        // Removes the handlers of imageDeleted from earlier loads before createOrUpdateImageModel
        // connects its own.
        disconnect(model, &ImageModel::imageDeleted, nullptr, nullptr);
        createOrUpdateImageModel(model, ImageCache::instance()->getLocalPath(url), visible);
        return;
    }
    if (markPersisting)
        model->setCurrentState(VarnixTypes::Persisting);
    onActionStarted();
    // Copied now because the model may be deleted before the reply arrives, and the id is still
    // needed to report the end.
    const QByteArray id = model->id();
    QPointer<ImageModel> source(model);
    // Answered once: by the reply, or by the model going first.
    auto pending = std::make_shared<bool>(true);
    QNetworkReply *reply = fetch(url, false, [this, source, id, visible, pending](QNetworkReply *reply) {
        if (!*pending)
            return;
        *pending = false;
        // Once the reply has won, a later deletion of the model must not run the handler below,
        // which would delete the item from the board.
        if (source)
            disconnect(source, &ImageModel::imageDeleted, nullptr, nullptr);
        reply->disconnect();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError || !source) {
            endLoad(id);
            return;
        }
        const QByteArray body = reply->readAll();
        QTemporaryFile file;
        if (!file.open()) {
            whiteboardlog::warning("auto WhiteboardCanvas::addImageByModelWithUrl(ImageModel *, bool, bool)::(anonymous "
                                   "class)::operator()() const")
                << "Imposible to create temporary file";
            source->deleteLater();
            endLoad(id);
            return;
        }
        bool updated = false;
        bool deleted = false;
        // Changes that arrived during the download are applied before anything is shown. If one
        // was a deletion, the file is still set to remove itself, so no copy stays behind.
        attachingImagesUpdate(source, updated, deleted);
        if (deleted) {
            endLoad(id);
            return;
        }
        file.write(body);
        file.close();
        // The copy stays for the image cache, which deletes it with the entry.
        file.setAutoRemove(false);
        ImageCache::instance()->add(QUrl(source->url()), file.fileName());
        createOrUpdateImageModel(source, file.fileName(), visible);
        // The call above opens an action of its own before this one closes, so the two overlap. It
        // also emits loadImageFinished itself, which is why endLoad is not used here.
        onActionEnded();
    });
    // Runs when the model goes before the reply: it drops the reply, takes the shape with this id
    // off the board and closes the action. The reply is the context, so the connection can't
    // outlast the download.
    connect(model, &ImageModel::imageDeleted, reply, [this, reply, id, pending]() {
        if (!*pending)
            return;
        *pending = false;
        Q_EMIT loadImageFinished(id);
        reply->disconnect();
        reply->deleteLater();
        deleteItem(getShapeById(id), true);
        onActionEnded();
    }, Qt::DirectConnection);
}

// Applies the change waiting for this external id, if there is one. Both flags false means nothing
// was applied; deleted means the model is scheduled for deletion and the caller must stop using
// it.
void WhiteboardCanvas::attachingImagesUpdate(ImageModel *model, bool &updated, bool &deleted)
{
    updated = false;
    deleted = false;
    const QString key = QString::fromUtf8(model->externalId());
    const auto entry = m_pendingUpdates.constFind(key);
    if (entry == m_pendingUpdates.constEnd())
        return;
    // Copied before the removal, which invalidates the iterator. The entry is used up even when it
    // isn't pending, so a second call for the same id finds nothing.
    const ShapeUpdateInfo info = entry.value();
    m_pendingUpdates.remove(key);
    if (!info.pending)
        return;
    if (info.toDelete) {
        model->deleteLater();
        deleted = true;
        return;
    }
    model->setSize(info.size);
    model->setPosition(info.position);
    model->setRotation(info.rotation);
    updated = true;
}

// Has two routes. If the board already has the id, the same model loads the file and its item
// stays; if not, a new model and item are made and the given model is retired.
void WhiteboardCanvas::createOrUpdateImageModel(ImageModel *model, const QString &localPath, bool visible)
{
    const QByteArray id = model->id();
    if (getShape(QUuid::fromString(QString::fromUtf8(id)))) {
        // Loading may change the model's size, so the size on the board is kept to be put back
        // afterwards.
        const QSizeF earlier = model->size();
        onActionStarted();
        auto pending = std::make_shared<bool>(true);
        // The model may go before its picture is read: the action still ends once.
        connect(model, &ImageModel::imageDeleted, this, [this, id, pending]() {
            if (!*pending)
                return;
            *pending = false;
            endLoad(id);
        }, Qt::DirectConnection);
        const QPointer<WhiteboardCanvas> self(this);
        connect(model, &ImageModel::imageLoaded, model, [this, self, model, id, earlier, visible, pending]() {
            if (!self || !*pending)
                return;
            *pending = false;
            // Makes the handler one-shot: a later load of the same model must not repeat these
            // steps.
            disconnect(model, &ImageModel::imageLoaded, nullptr, nullptr);
            // The item may have gone meanwhile; the lookup adds no entry.
            IShape *item = getShape(QUuid::fromString(QString::fromUtf8(id)));
            if (!item) {
                endLoad(id);
                return;
            }
            item->setVisible(visible);
            // The shape was removed while its picture loaded, so the deletion is carried out now
            // instead of showing it.
            if (item->isRemoved()) {
                Q_EMIT loadImageFinished(id);
                model->setCurrentState(VarnixTypes::Drawed);
                deleteItem(item, false);
                onActionEnded();
                return;
            }
            bool updated = false;
            bool deleted = false;
            // Looks again for changes, this time for those that came while the file was being
            // read. Without one the earlier size returns; with one, its size wins.
            attachingImagesUpdate(model, updated, deleted);
            if (deleted) {
                endLoad(id);
                return;
            }
            if (!updated)
                model->setSize(earlier);
            model->setCurrentState(VarnixTypes::Drawed);
            Q_EMIT loadImageFinished(id);
            item->update();
            onActionEnded();
        }, Qt::DirectConnection);
        // Starts the load, so it has to follow the connections above.
        model->setPath(localPath);
        return;
    }

    onActionStarted();
    // The given model is only a source: its geometry, external id, url and dates are copied to the
    // new one that will be shown.
    auto *shown = new ImageModel(localPath, nullptr);
    shown->setSize(model->size());
    shown->setPosition(model->position());
    shown->setRotation(model->rotation());
    shown->setExternalId(model->externalId());
    shown->setUrl(model->url());
    shown->setCreationDate(model->creationDate());
    shown->setModificationDate(model->modificationDate());
    IShape *item = ShapeFactory::instance()->create(shown, this);
    if (!item) {
        delete shown;
    } else {
        item->setVisible(visible);
        item->setId(id);
        if (item->isValid()) {
            wireItem(item, false);
            addShapeToList(item->id(), item);
            m_api->onShapeCreated(item->model(), false);
        } else {
            whiteboardlog::warning("void WhiteboardCanvas::createOrUpdateImageModel(ImageModel *, const QString &, bool)")
                << "Created image is not valid";
            delete item;
        }
    }
    // Reached with or without a valid item, so the load is reported and the action closed either
    // way. The source model then goes, its values having been copied.
    endLoad(id);
    model->deleteLater();
}
