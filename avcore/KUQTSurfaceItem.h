#pragma once

#include "avcore/PictureRegion.h"

#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QSize>

#include <memory>

namespace avcore {

class VideoDataFrame;

// The consumer side of a video binding: a Qt Quick item ("KUQTSurfaceItem" of module
// "AVCore" 1.0) that keeps the latest frame and draws it through an OpenGL render node.
// Producers call setFrame() from any thread; the frame and its size, rotation and
// region are guarded by one mutex, which the render thread takes while it syncs.
class KUQTSurfaceItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameSizeChanged)
    Q_PROPERTY(int frameRotation READ frameRotation NOTIFY frameRotationChanged)
    Q_PROPERTY(bool scissor READ scissor WRITE setScissor NOTIFY scissorChanged)

public:
    explicit KUQTSurfaceItem(QQuickItem *parent = nullptr);
    ~KUQTSurfaceItem() override;

    QObject *source() const;
    // Binds this item to a QTVideoSource; any other object is only stored. A source set
    // earlier keeps this item until it lets go itself.
    void setSource(QObject *source);

    bool scissor() const;
    void setScissor(const bool &scissor);

    QSize frameSize() const;
    int frameRotation() const;
    void *getNativeWindow() const;

    void updateDimens(int width, int height, int rotation);
    // Stores the frame and asks for a repaint on the item's own thread.
    void setFrame(const std::shared_ptr<VideoDataFrame> &frame);

    // Shows nothing until the next frame.
    Q_INVOKABLE virtual void flush();

    void releaseResources() override;

Q_SIGNALS:
    void sourceChanged();
    void frameSizeChanged();
    void frameRotationChanged();
    void scissorChanged();
    void nativeSurfaceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    mutable QMutex m_mutex;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_frameRotation = 0;
    int m_colorFormat = 0;
    std::shared_ptr<VideoDataFrame> m_frame;
    PictureRegion m_region;
    bool m_scissor = false;
    void *m_nativeWindow = nullptr;
    // Cleared when the source goes first, so that QML never reads a deleted object.
    QPointer<QObject> m_source;
};

// Registers the QML types of module "AVCore" 1.0; called once at program start.
void registerQmlTypes();

} // namespace avcore
