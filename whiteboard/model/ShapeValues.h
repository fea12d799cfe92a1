#pragma once

#include <QColor>
#include <QDebug>
#include <QMetaType>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// Drawing attributes of a shape: line colour, fill colour and line width.
class ShapeProperties
{
public:
    static const QString LINE_COLOR_KEY;
    static const QString BRUSH_COLOR_KEY;
    static const QString LINE_WIDTH_KEY;

    QColor lineColor() const { return m_lineColor; }
    QColor brushColor() const { return m_brushColor; }
    // The stored width when above 0, otherwise 0 (so "not set", -1, reads 0).
    int lineWidth() const { return m_lineWidth > 0 ? m_lineWidth : 0; }
    // The width as stored, -1 or any other number included.
    int storedLineWidth() const { return m_lineWidth; }

    // Each stores only a different value and tells whether it did.
    bool setLineColor(const QColor &color);
    bool setBrushColor(const QColor &color);
    bool setLineWidth(const int &width);

    void asMap(QVariantMap &map) const;
    void fromMap(const QVariantMap &map, bool *ok = nullptr);

    bool operator==(const ShapeProperties &other) const;
    bool operator!=(const ShapeProperties &other) const { return !(*this == other); }

private:
    QColor m_lineColor = QColor(Qt::black);
    QColor m_brushColor = QColor(Qt::white);
    int m_lineWidth = -1;
};

QDebug operator<<(QDebug debug, const ShapeProperties &properties);

// Scale, rotation (degrees) and position of a finished move or pinch.
class ShapeTransform
{
public:
    ShapeTransform() = default;
    ShapeTransform(const QPointF &position, double rotation, double scale)
        : m_scale(scale), m_rotation(rotation), m_position(position)
    {
    }

    QPointF position() const { return m_position; }
    double scale() const { return m_scale; }
    double rotation() const { return m_rotation; }

private:
    double m_scale = 1.0;
    double m_rotation = 0.0;
    QPointF m_position;
};

// Position and size of a finished resize.
class ShapeResize
{
public:
    ShapeResize() = default;
    ShapeResize(const QPointF &position, const QSizeF &size) : m_position(position), m_size(size) {}

    QPointF position() const { return m_position; }
    QSizeF size() const { return m_size; }

private:
    QPointF m_position;
    QSizeF m_size;
};

Q_DECLARE_METATYPE(ShapeProperties)
Q_DECLARE_METATYPE(ShapeTransform)
Q_DECLARE_METATYPE(ShapeResize)
