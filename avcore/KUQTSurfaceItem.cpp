/*
 * Passes frames from producer threads to the render node. setFrame() stores the newest frame under
 * the mutex, reports changed properties and queues a repaint; updatePaintNode() later copies the
 * state into the node, which uploads and draws it. Only one frame is kept, so frames arriving
 * faster than the window repaints replace each other.
 */
#include "avcore/KUQTSurfaceItem.h"

#include "avcore/KUQTOpenGlRenderer.h"
#include "avcore/QTVideoSource.h"
#include "avcore/VideoDataFrame.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml>

namespace avcore {

KUQTSurfaceItem::KUQTSurfaceItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemClipsChildrenToShape);
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
}

KUQTSurfaceItem::~KUQTSurfaceItem() = default;

QObject *KUQTSurfaceItem::source() const
{
    return m_source;
}

void KUQTSurfaceItem::setSource(QObject *source)
{
    m_source = source;
    // The cast gives null for a null source or another kind of object, and then nothing is bound.
    if (auto *videoSource = qobject_cast<QTVideoSource *>(source))
        videoSource->setRenderItem(this);
    Q_EMIT sourceChanged();
}

bool KUQTSurfaceItem::scissor() const
{
    return m_scissor;
}

void KUQTSurfaceItem::setScissor(const bool &scissor)
{
    m_scissor = scissor;
    Q_EMIT scissorChanged();
}

QSize KUQTSurfaceItem::frameSize() const
{
    QMutexLocker locker(&m_mutex);
    return QSize(m_frameWidth, m_frameHeight);
}

int KUQTSurfaceItem::frameRotation() const
{
    QMutexLocker locker(&m_mutex);
    return m_frameRotation;
}

void *KUQTSurfaceItem::getNativeWindow() const
{
    return m_nativeWindow;
}

void KUQTSurfaceItem::updateDimens(int width, int height, int rotation)
{
    {
        // The inner scope ends the lock before the signal, whose receivers may call frameSize();
        // the mutex is not recursive, so that call would deadlock.
        QMutexLocker locker(&m_mutex);
        m_frameWidth = width;
        m_frameHeight = height;
        m_frameRotation = rotation;
    }
    Q_EMIT frameSizeChanged();
}

void KUQTSurfaceItem::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    // Null is ignored and the last picture stays; flush() is the way to blank the item.
    if (!frame)
        return;
    bool rotationChanged = false;
    bool sizeChanged = false;
    {
        QMutexLocker locker(&m_mutex);
        // The stored format serves only to log a change once instead of for each frame.
        if (frame->colorFormat != m_colorFormat) {
            m_colorFormat = frame->colorFormat;
            qDebug() << "Doing color format" << m_colorFormat;
        }
        if (frame->rotation != m_frameRotation) {
            m_frameRotation = frame->rotation;
            rotationChanged = true;
        }
        if (frame->width != m_frameWidth || frame->height != m_frameHeight) {
            m_frameWidth = frame->width;
            m_frameHeight = frame->height;
            sizeChanged = true;
        }
        if (frame->region != m_region)
            m_region = frame->region;
        m_frame = frame;
    }
    // Signals go out on the calling thread, after the lock: a receiver may read the
    // properties, which take it.
    if (rotationChanged)
        Q_EMIT frameRotationChanged();
    if (sizeChanged)
        Q_EMIT frameSizeChanged();
    // update() must run on the item's own thread, while this method may run on another; the queued
    // call moves it there.
    QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
}

void KUQTSurfaceItem::flush()
{
    // An empty frame replaces the stored one, so the old picture's memory is no longer held here.
    setFrame(std::make_shared<VideoDataFrame>());
}

void KUQTSurfaceItem::releaseResources()
{
    QQuickItem::releaseResources();
}

QSGNode *KUQTSurfaceItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The cast relies on this method being the only source of the item's node.
    auto *node = static_cast<KUQTRenderer *>(oldNode);
    if (!node) {
        // The node issues OpenGL calls, so under another graphics API none is made and the item
        // stays blank.
        const QSGRendererInterface *renderer = window()->rendererInterface();
        if (!renderer || renderer->graphicsApi() != QSGRendererInterface::OpenGL)
            return nullptr;
        node = new KUQTOpenGlRenderer;
    }
    node->setWindow(window());
    // The GUI thread is blocked during this call, so the item's own properties can be read without
    // the mutex.
    node->setScissor(m_scissor);
    node->sync(this);
    // Producers are not blocked by the sync, so the lock covers the rest of the method. It is held
    // through the upload, and a producer calling setFrame() meanwhile waits.
    QMutexLocker locker(&m_mutex);
    node->updateDimens(m_frameWidth, m_frameHeight, m_frameRotation);
    node->updatePictureRegion(m_region);
    if (m_frame)
        node->setFrame(m_frame);
    // Without a change reported the render loop skips the frame and the screen keeps
    // the previous picture.
    node->markDirty(QSGNode::DirtyMaterial);
    // The scene graph owns the returned node and passes it back as oldNode next time.
    return node;
}

void registerQmlTypes()
{
    qmlRegisterType<KUQTSurfaceItem>("AVCore", 1, 0, "KUQTSurfaceItem");
}

} // namespace avcore
