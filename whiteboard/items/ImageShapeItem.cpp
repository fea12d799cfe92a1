/*
 * Ties a picture's item to its model, which initModel creates if none was given and setConnections
 * needs to be there.
 */
#include "whiteboard/items/ImageShapeItem.h"

ImageShapeItem::ImageShapeItem(QQuickItem *parent, ImageModel *model)
    : Shape<ImageModel>(parent, model)
{
    setMovable(true);
}

void ImageShapeItem::initModel()
{
    if (!m_model)
        m_model = new ImageModel(QString(), nullptr);
}

void ImageShapeItem::setConnections()
{
    if (!m_model)
        return;
    connectPlacement();
    // Unique connections let setConnections run again without each change of the percentage being
    // handled twice.
    connect(m_model, &ShapeModel::uploadingPercentChanged, this, &ImageShapeItem::onUploadingPercentChanged,
            Qt::UniqueConnection);
    connect(m_model, &ShapeModel::downloadingPercentChanged, this, &ImageShapeItem::onDownloadingPercentChanged,
            Qt::UniqueConnection);
}

bool ImageShapeItem::isValid() const
{
    return m_model && !m_model->image().isNull();
}

bool ImageShapeItem::isInHitArea(const QPointF &point, int)
{
    return boundingRect().contains(point);
}
