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
    const auto link = [this](auto signal, auto handler) { connect(m_model, signal, this, handler, Qt::UniqueConnection); };
    link(&ShapeModel::currentStateChanged, &ImageShapeItem::onCurrentStateChanged);
    link(&ShapeModel::positionChanged, &ImageShapeItem::onPositionChanged);
    link(&ShapeModel::rotationChanged, &ImageShapeItem::onRotationChanged);
    link(&ShapeModel::sizeChanged, &ImageShapeItem::onSizeChanged);
    link(&ShapeModel::creationDateChanged, &ImageShapeItem::onCreationDateChanged);
    link(&ShapeModel::uploadingPercentChanged, &ImageShapeItem::onUploadingPercentChanged);
    link(&ShapeModel::downloadingPercentChanged, &ImageShapeItem::onDownloadingPercentChanged);
}

bool ImageShapeItem::isValid() const
{
    return m_model && !m_model->image().isNull();
}

bool ImageShapeItem::isInHitArea(const QPointF &point, int)
{
    return boundingRect().contains(point);
}
