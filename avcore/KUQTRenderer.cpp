/*
 * Keeps the values a video node needs for drawing and computes where the picture goes. The item
 * pushes size, rotation, region and frame in during its sync; a drawing subclass then reads them
 * through the protected members and fitFrame(). The geometry is worked out on demand from the
 * stored numbers, so the setters may run in any order before a draw.
 */
#include "avcore/KUQTRenderer.h"

#include "avcore/VideoDataFrame.h"

#include <QQuickItem>

#include <algorithm>

namespace avcore {

KUQTRenderer::KUQTRenderer() = default;

KUQTRenderer::~KUQTRenderer() = default;

QRectF KUQTRenderer::rect() const
{
    return QRectF(0, 0, m_itemWidth, m_itemHeight);
}

void KUQTRenderer::updateDimens(int frameWidth, int frameHeight, int rotation)
{
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_rotation = rotation;
}

void KUQTRenderer::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    // Compares the pointers, not the contents: the formats below are read once per frame object.
    if (frame == m_frame)
        return;
    m_frame = frame;
    m_colorFormat = frame ? int(frame->colorFormat) : 0;
    m_surfaceFormat = frame ? frame->surfaceFormat : 0;
}

void KUQTRenderer::setScissor(const bool &scissor)
{
    m_scissor = scissor;
}

void KUQTRenderer::setWindow(QQuickWindow *window)
{
    m_window = window;
}

void KUQTRenderer::updatePictureRegion(const PictureRegion &region)
{
    m_region = region;
}

void KUQTRenderer::sync(QQuickItem *item)
{
    m_itemWidth = int(item->width());
    m_itemHeight = int(item->height());
}

QRectF KUQTRenderer::fitFrame() const
{
    if (m_frameWidth <= 0 || m_frameHeight <= 0)
        return QRectF();
    // A quarter turn swaps the sides the viewer sees, so the scale is found with width and height
    // exchanged.
    const bool sideways = m_rotation == 90 || m_rotation == 270;
    const int shownWidth = sideways ? m_frameHeight : m_frameWidth;
    const int shownHeight = sideways ? m_frameWidth : m_frameHeight;
    // The smaller ratio lets the whole picture fit and leaves bars on the other axis.
    const float scale = std::min(float(m_itemWidth) / float(shownWidth), float(m_itemHeight) / float(shownHeight));
    // The fitted size in the picture's own orientation.
    const double w = scale * (sideways ? shownHeight : shownWidth);
    const double h = scale * (sideways ? shownWidth : shownHeight);
    const double halfW = m_itemWidth / 2.0;
    const double halfH = m_itemHeight / 2.0;
    // Corners chosen so that turning about the item's origin centres the picture.
    switch (m_rotation) {
    // A 640x480 frame in a 400x300 item gets scale 300/640 = 0.46875, so w = 300, h = 225 and the
    // corner is (0, -312.5). Turning by 90 degrees maps (x, y) to (-y, x), which covers x from
    // 87.5 to 312.5 and y from 0 to 300: centred.
    case 90:
        return QRectF(float(halfH - w / 2), float(-halfW - h / 2), w, h);
    case 180:
        return QRectF(float(-halfW - w / 2), float(-halfH - h / 2), w, h);
    case 270:
        return QRectF(float(-halfH - w / 2), float(halfW - h / 2), w, h);
    default:
        return QRectF(halfW - w / 2, halfH - h / 2, w, h);
    }
}

bool KUQTRenderer::shouldCrop() const
{
    return m_region.x != 0 || m_region.y != 0 || m_region.w != 0 || m_region.h != 0;
}

void KUQTRenderer::setExternalTransformMatrix(const float *values)
{
    QMatrix4x4 transform(values);
    // Only this one element changes; an offset in the matrix stays as given.
    transform(1, 1) = -transform(1, 1);
    m_externalTransform = transform;
}

int KUQTRenderer::getTextureId(int index) const
{
    if (index < 0 || index > 3)
        return -1;
    return int(m_textures[index]);
}

} // namespace avcore
