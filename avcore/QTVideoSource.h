#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace avcore {

class FrameCapturer;
class KUQTSurfaceItem;
class VideoDataFrame;

// The producer side of a video binding: knows at most one render item and forwards
// frames, sizes and clear requests to it when it is a KUQTSurfaceItem (an item of any
// other class gets nothing). Used from the thread it lives on; not locked.
class QTVideoSource : public QObject
{
    Q_OBJECT

public:
    explicit QTVideoSource(QObject *parent = nullptr);
    ~QTVideoSource() override;

    // Binds the item (null unbinds); announces renderItemChanged() every time, also
    // when the item was already bound.
    void setRenderItem(QObject *item);
    QObject *getRenderItem() const;
    // Clears the item's picture and unbinds it, without renderItemChanged().
    void removeRenderItem();
    // Clears the item's picture.
    void flush();

    void setFrame(const std::shared_ptr<VideoDataFrame> &frame);
    void updateDimens(int width, int height, int rotation);

    // Stored for producers that want one.
    void setFrameCapturer(FrameCapturer *capturer);
    FrameCapturer *getFrameCapturer() const;

Q_SIGNALS:
    void renderItemChanged();

private Q_SLOTS:
    void onRenderItemDestroyed();

private:
    KUQTSurfaceItem *surfaceItem() const;

    QObject *m_renderItem = nullptr;
    QMetaObject::Connection m_destroyedConnection;
    FrameCapturer *m_frameCapturer = nullptr;
};

} // namespace avcore
