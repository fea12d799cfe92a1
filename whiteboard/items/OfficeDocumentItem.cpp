#include "whiteboard/items/OfficeDocumentItem.h"

OfficeDocumentItem::OfficeDocumentItem(QQuickItem *parent, OfficeDocumentModel *model)
    : Shape<OfficeDocumentModel>(parent, model)
{
}

void OfficeDocumentItem::initModel()
{
    if (!m_model)
        m_model = new OfficeDocumentModel(nullptr);
    connect(m_model, &OfficeDocumentModel::urlChanged, this, &OfficeDocumentItem::urlChanged, Qt::UniqueConnection);
}

void OfficeDocumentItem::setConnections()
{
    if (!m_model)
        return;
    const auto link = [this](auto signal, auto handler) { connect(m_model, signal, this, handler, Qt::UniqueConnection); };
    link(&ShapeModel::currentStateChanged, &OfficeDocumentItem::onCurrentStateChanged);
    link(&ShapeModel::positionChanged, &OfficeDocumentItem::onPositionChanged);
    link(&ShapeModel::rotationChanged, &OfficeDocumentItem::onRotationChanged);
    link(&ShapeModel::sizeChanged, &OfficeDocumentItem::onSizeChanged);
    link(&ShapeModel::creationDateChanged, &OfficeDocumentItem::onCreationDateChanged);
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
    if (!m_model)
        return;
    bool changed = false;
    if (!varnixgeometry::fuzzyEqual(positionValue, m_lastDragPosition)) {
        m_lastDragPosition = positionValue;
        m_model->setPosition(positionValue);
        changed = true;
    }
    if (!varnixgeometry::fuzzyEqual(sizeValue, m_lastResizeSize)) {
        m_lastResizeSize = sizeValue;
        m_model->setSize(sizeValue);
        changed = true;
    }
    if (changed)
        Q_EMIT resized(idText(), ShapeResize(positionValue, sizeValue), notifyPersistence);
}
