/*
 * Declares an item that stands for an office document, taking its address from the model and its
 * final geometry from resizeFinished.
 */
#pragma once

#include "whiteboard/items/Shape.h"
#include "whiteboard/model/OfficeDocumentModel.h"

class QPainter;

// The item of an office document on the board; it draws nothing itself.
class OfficeDocumentItem : public Shape<OfficeDocumentModel>
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)

public:
    explicit OfficeDocumentItem(QQuickItem *parent = nullptr, OfficeDocumentModel *model = nullptr);

    bool pinchEnabled() override { return false; }
    void initModel() override;
    void setConnections() override;
    // Holds even without a model or an address.
    bool isValid() const override { return true; }
    bool isInHitArea(const QPointF &point, int size = -1) override;

    QString url() const;
    void setUrl(const QString &url);
    void paint(QPainter *painter);

    // The report carries both position and size even if only one of them changed.
    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, bool notifyPersistence = true);

Q_SIGNALS:
    void urlChanged();
};
