/*
 * Binds a document's item to its model, passing the address through and reporting a finished
 * resize.
 */
#include "whiteboard/items/OfficeDocumentItem.h"

OfficeDocumentItem::OfficeDocumentItem(QQuickItem *parent, OfficeDocumentModel *model)
    : Shape<OfficeDocumentModel>(parent, model)
{
}

void OfficeDocumentItem::initModel()
{
    if (!m_model)
        m_model = new OfficeDocumentModel(nullptr);
    // A model handed to the constructor needs this link too, so it is made outside the check;
    // being unique, it survives repeated calls.
    connect(m_model, &OfficeDocumentModel::urlChanged, this, &OfficeDocumentItem::urlChanged, Qt::UniqueConnection);
}

void OfficeDocumentItem::setConnections()
{
    connectPlacement();
}

bool OfficeDocumentItem::isInHitArea(const QPointF &point, int)
{
    return boundingRect().contains(point);
}

QString OfficeDocumentItem::url() const
{
    return m_model ? m_model->url() : QString();
}

void OfficeDocumentItem::setUrl(const QString &url)
{
    if (m_model)
        m_model->setUrl(url);
}

void OfficeDocumentItem::paint(QPainter *)
{
}

void OfficeDocumentItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence)
{
    const bool moved = finishResizePosition(positionValue);
    // Both steps run before the test below, as joining the calls with || would skip the size
    // whenever the position had changed.
    const bool resized = finishResizeSize(sizeValue);
    if (moved || resized)
        raiseResized(idText(), ShapeResize(positionValue, sizeValue), notifyPersistence);
}
