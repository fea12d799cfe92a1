/*
 * Passes frames, dimensions and clear requests on to one bound item and keeps none of them. These
 * calls look the item up anew through surfaceItem(), so what arrives while no suitable item is
 * bound is dropped, not queued. The binding ends by itself when the item is destroyed.
 */
#include "avcore/QTVideoSource.h"

#include "avcore/KUQTSurfaceItem.h"

namespace avcore {

QTVideoSource::QTVideoSource(QObject *parent) : QObject(parent) {}

QTVideoSource::~QTVideoSource() = default;

void QTVideoSource::setRenderItem(QObject *item)
{
    if (item != m_renderItem) {
        // Otherwise the former item's later destruction would clear the pointer to the new one.
        disconnect(m_destroyedConnection);
        m_renderItem = item;
        if (item)
            m_destroyedConnection = connect(item, &QObject::destroyed, this, &QTVideoSource::onRenderItemDestroyed,
                                            Qt::DirectConnection);
    }
    Q_EMIT renderItemChanged();
}

QObject *QTVideoSource::getRenderItem() const
{
    return m_renderItem;
}

void QTVideoSource::onRenderItemDestroyed()
{
    m_renderItem = nullptr;
    m_destroyedConnection = QMetaObject::Connection();
}

void QTVideoSource::removeRenderItem()
{
    if (!m_renderItem)
        return;
    // Must come before the pointer is cleared, since flush() reaches the item through it.
    flush();
    disconnect(m_destroyedConnection);
    m_renderItem = nullptr;
}

void QTVideoSource::flush()
{
    if (KUQTSurfaceItem *item = surfaceItem())
        item->flush();
}

void QTVideoSource::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    if (KUQTSurfaceItem *item = surfaceItem())
        item->setFrame(frame);
}

void QTVideoSource::updateDimens(int width, int height, int rotation)
{
    if (KUQTSurfaceItem *item = surfaceItem())
        item->updateDimens(width, height, rotation);
}

void QTVideoSource::setFrameCapturer(FrameCapturer *capturer)
{
    m_frameCapturer = capturer;
}

FrameCapturer *QTVideoSource::getFrameCapturer() const
{
    return m_frameCapturer;
}

KUQTSurfaceItem *QTVideoSource::surfaceItem() const
{
    // The cast gives null for a null pointer too, so callers need only one test.
    return qobject_cast<KUQTSurfaceItem *>(m_renderItem);
}

} // namespace avcore
