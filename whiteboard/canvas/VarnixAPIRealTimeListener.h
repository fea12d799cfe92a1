#pragma once

#include "whiteboard/model/VarnixTypes.h"

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

class IShape;
class WhiteboardCanvas;

// The action texts of the real-time channel: one compact JSON object per gesture step,
// keys in sorted order, "action" the code 0 to 19.
namespace realtimehelper {

QString generateStartAction(IShape *shape, const QPointF &point);
QString generateAddPointAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
QString generateEndAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
QString generateMoveAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
QString generateMoveGroupedAction(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type, const QPointF &point);
QString generateEndMoveAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
QString generateEndMoveGroupedAction(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type);
QString generateSizeAction(const QString &id, const VarnixTypes::ShapeType &type, const QSizeF &size);
QString generateTransformAction(const QString &id, const VarnixTypes::ShapeType &type, float rotate, float scale);
QString generateEndTransformAction(const QString &id, const VarnixTypes::ShapeType &type, float rotate, float scale);
QString generateSetTextAction(const QString &id, const VarnixTypes::ShapeType &type, const QString &text);
QString generateLockAction(const QString &id);
QString generateLockGroupedAction(const QList<QUuid> &ids);
QString generateUnlockAction(const QString &id);
QString generateUnlockGroupedAction(const QList<QUuid> &ids);
QString generateDeleteAction(const QString &id);
QString generateAddImageAction(const QString &id, const QUrl &url, const QPointF &position, const QSizeF &size,
                               const QString &externalId, const qint64 &creationTs);
QString generateAddOfficeDocumentAction(const QString &id, const QUrl &url, const QPointF &position,
                                        const QSizeF &size, const QString &externalId, const qint64 &creationTs);
QString generateSetExternalIdAction(const QString &id, const QString &externalId);
QString generateResetAction(const QString &id, const VarnixTypes::ShapeType &type);

} // namespace realtimehelper

// Couples a board to a real-time channel. Outgoing, the board and its tool report the
// local user's gestures, each sent as one action text to sendRealTimeCommand (the
// transport's). Incoming, onRealTimeCommandReceive decodes an action and drives the
// target board's remote-drawing entry points. Neither the listener nor the board owns
// the other: detach (the board's setRealTimeListener(nullptr), setTarget(nullptr)) before
// either goes. GUI thread.
class VarnixAPIRealTimeListener : public QObject
{
public:
    explicit VarnixAPIRealTimeListener(QObject *parent = nullptr);

    void setTarget(WhiteboardCanvas *canvas) { m_target = canvas; }
    WhiteboardCanvas *target() const { return m_target; }

    // The transport: receives every outgoing action text.
    virtual void sendRealTimeCommand(const QString &action) = 0;

    // Outgoing.
    void onShapeStart(IShape *shape, const QPointF &point);
    void onShapeUpdated(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onShapeEnded(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onShapeReset(QByteArray id, const VarnixTypes::ShapeType &type);
    void updatePosition(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &position);
    void updatePosition(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type, const QPointF &position);
    void endUpdatePosition(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &position);
    void endUpdatePosition(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type);
    void updateSize(QByteArray id, const VarnixTypes::ShapeType &type, const QSizeF &size);
    void updateTransformation(QByteArray id, const VarnixTypes::ShapeType &type, float rotation, float scale);
    void endTransformation(QByteArray id, const VarnixTypes::ShapeType &type, float rotation, float scale);
    void updateText(QByteArray id, const VarnixTypes::ShapeType &type, const QString &text);
    void lock(QByteArray id);
    void lockGrouped(const QList<QUuid> &ids);
    void unlock(QByteArray id);
    void unlockGrouped(const QList<QUuid> &ids);
    void deleteShape(QByteArray id);
    void setExternalID(QByteArray id, QByteArray externalId);
    // Pictures and documents are not sent on this channel.
    void addImage(QByteArray id, const QUrl &url, const QPointF &position, const QSizeF &size,
                  const QByteArray &externalId, const qint64 &creationTs);
    void addOfficeDocument(QByteArray id, const QUrl &url, const QPointF &position, const QSizeF &size,
                           const QByteArray &externalId, const qint64 &creationTs);

    // Incoming: decodes one action and applies it to the target. Malformed fields read
    // as 0, an empty string or an empty list; unknown codes are ignored.
    void onRealTimeCommandReceive(const QString &action);

    // One handler per code. Those that change existing shapes (3 to 9, 11 to 15) do
    // nothing while the target is being fed. Every handler needs a target.
    void onStartCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point,
                                const QColor &lineColor, const int &lineWidth, const QColor &brushColor);
    void onAddPointCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onEndCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onMoveCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onMoveGroupedCommandReceived(const QList<QString> &ids, const VarnixTypes::ShapeType &type,
                                      const QPointF &point);
    void onEndMoveCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point);
    void onEndMoveGroupedCommandReceived(const QList<QString> &ids, const VarnixTypes::ShapeType &type);
    void onSizeCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QSizeF &size);
    void onTransformCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const float &rotate,
                                    const float &scale);
    void onEndTransformCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const float &rotate,
                                       const float &scale);
    void onSetTextCommandReceived(const QString &id, const VarnixTypes::ShapeType &type, const QString &text);
    void onLockCommandReceived(const QString &id);
    void onLockGroupedCommandReceived(const QList<QString> &ids);
    void onUnlockCommandReceived(const QString &id);
    void onUnlockGroupedCommandReceived(const QList<QString> &ids);
    void onDeleteCommandReceived(const QString &id);
    void onAddImageCommandReceived(const QString &id, const QUrl &url, const QPointF &position, const QSizeF &size,
                                   const QString &externalId, const qint64 &creationTs);
    void onAddOfficeDocumentCommandReceived(const QString &id, const QUrl &url, const QPointF &position,
                                            const QSizeF &size, const QString &externalId, const qint64 &creationTs);
    void onSetExternalIdCommandReceived(const QString &id, const QString &externalId);
    void onResetCommandReceived(const QString &id, const VarnixTypes::ShapeType &type);

    // From a persistence service: an item added, replaced or deleted.
    void onCreateItemPersistenceReceive(const QString &, const QString &externalId, qint64 creationDate,
                                        qint64 modificationDate, const QJsonObject &item);
    void onUpdateItemPersistenceReceive(const QString &, const QString &externalId, qint64 creationDate,
                                        qint64 modificationDate, const QJsonObject &item);
    void onDeleteItemPersistenceReceive(const QString &, qint64, const QList<QString> &) {}

private:
    // Whether the target exists and is not being fed.
    bool ungated() const;

    WhiteboardCanvas *m_target = nullptr;
};
