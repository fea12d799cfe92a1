#pragma once

#include "whiteboard/model/VarnixTypes.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointF>

class IShape;
class ToolCanvas;

// What the board hands every press, move and release of a pointer contact to. Each
// contact id owns the shape it draws; an action lasts from the first counted press of an
// idle tool to the release (or reset) that brings the count back to 0. GUI thread.
class WhiteboardTool : public QObject
{
    Q_OBJECT

public:
    WhiteboardTool(ToolCanvas *canvas, QObject *parent);
    // Ends an open action.
    ~WhiteboardTool() override;

public Q_SLOTS:
    virtual void pressEvent(const QPointF &point, quint8 id, qint64 time);
    virtual void releaseEvent(const QPointF &point, quint8 id, qint64 time);
    virtual void moveEvent(const QPointF &point, quint8 id, qint64 time) = 0;
    // The one-shot path of a remote drawer: the base does nothing.
    virtual void addShapeOnPosition(IShape *shape, const QPointF &position);
    virtual void addPoint(const QPointF &point);
    virtual void endShape(const QPointF &point, bool notify);
    // Forgets every contact (the shapes are left alone) and ends an open action.
    virtual void reset();
    virtual bool isActive() const;

Q_SIGNALS:
    void shapeStart(IShape *shape, const QPointF &position);
    void shapeUpdate(const QByteArray &id, VarnixTypes::ShapeType type, const QPointF &position);
    void shapeEnd(const QByteArray &id, VarnixTypes::ShapeType type, const QPointF &position);
    void shapeReset(const QByteArray &id, VarnixTypes::ShapeType type);
    void actionStart();
    void actionEnd();

protected:
    void basePress();
    void baseRelease();
    void baseReset();
    // A valid shape goes to the canvas; another is logged under function and deleted.
    bool handOver(IShape *shape, bool notify, const char *function);
    // The one-shot shape, or null when there is none; the tool no longer holds it.
    IShape *takeSingleShape();

    ToolCanvas *m_canvas;
    QMap<int, IShape *> m_contacts;
    int m_pressCount = 0;
    IShape *m_singleShape = nullptr;
};

// The tool of shape types that draw nothing: it ignores every contact.
class NoneTool : public WhiteboardTool
{
    Q_OBJECT

public:
    NoneTool(ToolCanvas *canvas, QObject *parent);

    void pressEvent(const QPointF &point, quint8 id, qint64 time) override;
    void releaseEvent(const QPointF &point, quint8 id, qint64 time) override;
    void moveEvent(const QPointF &point, quint8 id, qint64 time) override;
};
