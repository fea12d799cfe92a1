#include "whiteboard/model/ImageModel.h"

#include "whiteboard/common/ImageCache.h"
#include "whiteboard/common/WorkerExecutor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonObject>
#include <QMetaObject>
#include <QUrl>

#include <condition_variable>
#include <mutex>

namespace {

// Decoding uses Qt's plugin loader, which the application's destruction takes down.
// Idle job threads are left to end with the process, but the application waits for a
// decode already under way before it goes, and no decode starts afterwards.
class DecodeGate
{
public:
    static DecodeGate &instance()
    {
        static DecodeGate *const gate = new DecodeGate;
        return *gate;
    }

    // Registers the wait with the running application (once per application).
    void watchApplication()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app || app == m_watched)
            return;
        m_watched = app;
        m_closed = false;
        qAddPostRoutine([] { DecodeGate::instance().close(); });
    }

    bool enter()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return false;
        ++m_active;
        return true;
    }

    void leave()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_active;
        }
        m_idle.notify_all();
    }

private:
    void close()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_closed = true;
        m_watched = nullptr;
        m_idle.wait(lock, [this] { return m_active == 0; });
    }

    std::mutex m_mutex;
    std::condition_variable m_idle;
    const QCoreApplication *m_watched = nullptr;
    bool m_closed = false;
    int m_active = 0;
};

} // namespace

struct ImageModel::LoadState
{
    std::mutex mutex;
    // Null once the model is being destroyed.
    ImageModel *model = nullptr;
    QString path;
    WorkerExecutor *executor = nullptr;
    // Jobs queued and not yet finished: the executor goes back to the pool with the
    // last of them, never twice.
    int pendingJobs = 0;
};

const QString ImageModel::URL_KEY = QStringLiteral("url");
const QString ImageModel::PATH_KEY = QStringLiteral("path");

ImageModel::ImageModel(QObject *parent)
    : ShapeModel(parent)
    , m_load(std::make_shared<LoadState>())
{
    m_load->model = this;
    initialise();
}

ImageModel::ImageModel(const QString &path, QObject *parent)
    : ShapeModel(parent)
    , m_load(std::make_shared<LoadState>())
{
    m_load->model = this;
    m_load->path = path;
    if (!path.isEmpty())
        m_image = QImage(path);
    m_imageFullLoaded = !m_image.isNull();
    initialise();
    setSize(m_image.size());
}

void ImageModel::initialise()
{
    setType(VarnixTypes::Image);
    setPosition(QPointF(0, 0));
    setRotation(0);
    setCurrentState(VarnixTypes::Drawed);
}

ImageModel::~ImageModel()
{
    WorkerExecutor *executor = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_load->mutex);
        m_load->model = nullptr;
        std::swap(executor, m_load->executor);
    }
    if (executor) {
        executor->flushActions();
        WorkerExecutorFactory::instance()->storeWorkerExecutor(executor);
    }
    Q_EMIT imageDeleted();
}

QString ImageModel::path() const
{
    std::lock_guard<std::mutex> lock(m_load->mutex);
    return m_load->path;
}

void ImageModel::setPath(const QString &path)
{
    m_imageFullLoaded = false;
    WorkerExecutor *executor = nullptr;
    {
        // Taking the executor and counting the new job in one step: a job finishing
        // meanwhile must not hand the executor back while it is being reused.
        std::lock_guard<std::mutex> lock(m_load->mutex);
        m_load->path = path;
        if (!path.isEmpty() && m_load->executor) {
            executor = m_load->executor;
            ++m_load->pendingJobs;
        }
    }
    if (path.isEmpty()) {
        emitImageLoaded();
        return;
    }
    if (!executor) {
        executor = WorkerExecutorFactory::instance()->createWorkerExecutor();
        if (!executor)
            return;
        std::lock_guard<std::mutex> lock(m_load->mutex);
        m_load->executor = executor;
        ++m_load->pendingJobs;
    }
    DecodeGate::instance().watchApplication();
    std::shared_ptr<LoadState> state = m_load;
    executor->add_work([state] {
        QString path;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->model)
                path = state->path;
        }
        // Decoding takes the time: it runs without the lock.
        QImage image;
        bool read = !path.isEmpty() && DecodeGate::instance().enter();
        if (read) {
            image = QImage(path);
            DecodeGate::instance().leave();
        }

        WorkerExecutor *done = nullptr;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->model) {
                // Queued to the model itself: Qt drops the call if the model is gone
                // before it runs. The picture is put in place on the model's thread.
                ImageModel *model = state->model;
                QMetaObject::invokeMethod(
                    model,
                    [model, image, read] {
                        if (read)
                            model->m_image = image;
                        model->emitImageLoaded();
                    },
                    Qt::QueuedConnection);
            }
            if (--state->pendingJobs == 0)
                std::swap(done, state->executor);
        }
        WorkerExecutorFactory::instance()->storeWorkerExecutor(done);
    });
}

void ImageModel::setUrl(const QString &url)
{
    const QString localPath = path();
    if (!localPath.isEmpty())
        ImageCache::instance()->add(QUrl(url), localPath);
    m_url = url;
}

void ImageModel::emitImageLoaded()
{
    if (!m_image.isNull()) {
        setSize(m_image.size());
        m_imageFullLoaded = true;
    }
    Q_EMIT imageLoaded();
}

void ImageModel::dumpBytes(QByteArray &out) const
{
    if (m_image.isNull())
        return;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "PNG");
}

void ImageModel::addPoint(const QPointF &)
{
}

void ImageModel::asJson(QJsonObject &json) const
{
    ShapeModel::asJson(json);
    if (!m_url.isEmpty())
        json.insert(URL_KEY, m_url);
    else
        json.insert(PATH_KEY, path());
}

void ImageModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    {
        std::lock_guard<std::mutex> lock(m_load->mutex);
        m_load->path = json.value(PATH_KEY).toString();
    }
    m_url = json.value(URL_KEY).toString();
}

bool ImageModel::operator==(const ImageModel &other) const
{
    return sameShape(other) && m_image == other.m_image;
}
