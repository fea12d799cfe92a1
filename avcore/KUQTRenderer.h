#pragma once

#include "avcore/PictureRegion.h"

#include <QMatrix4x4>
#include <QRectF>
#include <QSGRenderNode>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace avcore {

class VideoDataFrame;

// Scene-graph node that draws one video frame fitted into its item: the picture keeps
// its aspect ratio, is turned by the frame's rotation and is centred. Everything runs
// on the scene graph's render thread; the item hands the values over while it syncs.
class KUQTRenderer : public QSGRenderNode
{
public:
    KUQTRenderer();
    ~KUQTRenderer() override;

    QRectF rect() const override;

    virtual void updateDimens(int frameWidth, int frameHeight, int rotation);
    // Keeps the frame when it is another one than the current; the same frame again
    // changes nothing here (implementations upload it on every call).
    virtual void setFrame(const std::shared_ptr<VideoDataFrame> &frame);

    void setScissor(const bool &scissor);
    void setWindow(QQuickWindow *window);
    void updatePictureRegion(const PictureRegion &region);
    // Takes the item's size, truncated to whole pixels.
    void sync(QQuickItem *item);

    // The rectangle, in item coordinates, that the picture is drawn in before it is
    // turned about the item's origin by the rotation; empty without a frame size.
    QRectF fitFrame() const;
    // Whether the frame names a useful region. Drawing never crops.
    bool shouldCrop() const;
    // 16 floats in row-major order, applied to texture coordinates; the vertical scale
    // is negated, since texture rows here run top-down.
    void setExternalTransformMatrix(const float *values);
    // The texture name at 0 to 3, else -1.
    int getTextureId(int index) const;

protected:
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_rotation = 0;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    bool m_scissor = false;
    int m_colorFormat = 0;
    int m_surfaceFormat = 0;
    QRectF m_lastRect;
    unsigned int m_textures[4] = {0, 0, 0, 0};
    PictureRegion m_region;
    QMatrix4x4 m_externalTransform;
    QQuickWindow *m_window = nullptr;
    std::shared_ptr<VideoDataFrame> m_frame;
};

} // namespace avcore
