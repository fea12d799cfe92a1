/*
 * Turns the WebRTC frames that arrive in OnFrame into pictures for the bound video item. OnFrame
 * converts on the producer's thread and emits frameReceived; the queued connection made in the
 * constructor brings the picture to onFrameReceived, which shows and counts it. m_mutex keeps that
 * step apart from clear. A newly bound surface item has its native window announced on the event
 * bus.
 */
#include "radov/src/VideoSource.h"

#include "avcore/KUQTSurfaceItem.h"
#include "avcore/VideoDataFrame.h"
#include "radov/src/Common.h"
#include "radov/src/SingletonEvent.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

namespace radov {

namespace {

constexpr long long kStatsWindowMs = 1000;

void registerFrameType()
{
    // Qt must know the type by name to copy it into a queued call; the static makes the
    // registration happen once.
    static const int type =
        qRegisterMetaType<std::shared_ptr<avcore::VideoDataFrame>>("std::shared_ptr<avcore::VideoDataFrame>");
    Q_UNUSED(type)
}

} // namespace

VideoSource::VideoSource(QObject *parent)
    : avcore::QTVideoSource(parent)
{
    qDebug() << this;
    registerFrameType();
    m_frameConnection =
        connect(this, &VideoSource::frameReceived, this, &VideoSource::onFrameReceived, Qt::QueuedConnection);
    connect(this, &avcore::QTVideoSource::renderItemChanged, this, &VideoSource::onRenderItemChanged);
}

VideoSource::~VideoSource()
{
    qDebug() << this;
    disconnect(m_frameConnection);
}

void VideoSource::OnFrame(const webrtc::VideoFrame &frame)
{
    std::shared_ptr<avcore::VideoDataFrame> picture = Common::getAVCoreFrame(frame);
    if (!picture)
        return;
    // Queued: the producer returns at once; a frame still queued when the object goes is
    // dropped with it.
    Q_EMIT frameReceived(picture, int(frame.rotation()));
}

void VideoSource::onFrameReceived(const std::shared_ptr<avcore::VideoDataFrame> &frame, int rotation)
{
    QMutexLocker lock(&m_mutex);
    frame->rotation = rotation;
    setFrame(frame);

    const long long now = QDateTime::currentMSecsSinceEpoch();
    m_frameTimes.append(now);
    // A time exactly one window old stays: at now 5000, 4000 is kept and 3999 goes.
    while (!m_frameTimes.isEmpty() && m_frameTimes.first() < now - kStatsWindowMs)
        m_frameTimes.removeFirst();
    m_fps = int32_t(m_frameTimes.size());
    // Emitted only on a change, and under m_mutex, which is not recursive: a directly connected
    // slot must not call clear.
    if (m_fps != m_lastFps) {
        m_lastFps = m_fps;
        Q_EMIT frameStats(frame->width, frame->height, m_fps, -1);
    }
}

void VideoSource::onRenderItemChanged()
{
    QObject *item = getRenderItem();
    if (!item || m_swRendering)
        return;
    // Items of other types are bound without an announcement.
    if (auto *surface = qobject_cast<avcore::KUQTSurfaceItem *>(item))
        SingletonEvent::getInstance()->sendEvent(SingletonEvent::RenderSurfaceAssigned, surface->getNativeWindow());
}

void VideoSource::removeRenderer(QObject *renderer)
{
    if (!renderer)
        return;
    clear();
}

void VideoSource::clear()
{
    QMutexLocker lock(&m_mutex);
    flush();
    removeRenderItem();
}

void VideoSource::setSWRendering(bool swRendering)
{
    m_swRendering = swRendering;
}

bool VideoSource::swRendering() const
{
    return m_swRendering;
}

} // namespace radov
