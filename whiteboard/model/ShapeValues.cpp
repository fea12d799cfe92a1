/*
 * Holds a shape's line colour, fill colour and line width and copies them to and from a variant
 * map. The setters tell the caller whether the stored value changed, and comparison and printing
 * use the width as lineWidth() reads it.
 */
#include "whiteboard/model/ShapeValues.h"

const QString ShapeProperties::LINE_COLOR_KEY = QStringLiteral("lineColor");
const QString ShapeProperties::BRUSH_COLOR_KEY = QStringLiteral("brushColor");
const QString ShapeProperties::LINE_WIDTH_KEY = QStringLiteral("lineWidth");

bool ShapeProperties::setLineColor(const QColor &color)
{
    if (m_lineColor == color)
        return false;
    m_lineColor = color;
    return true;
}

bool ShapeProperties::setBrushColor(const QColor &color)
{
    if (m_brushColor == color)
        return false;
    m_brushColor = color;
    return true;
}

bool ShapeProperties::setLineWidth(const int &width)
{
    // Compares the raw field, so going from -1 to 0 returns true although lineWidth() reads 0 both
    // times.
    if (m_lineWidth == width)
        return false;
    m_lineWidth = width;
    return true;
}

void ShapeProperties::asMap(QVariantMap &map) const
{
    map.insert(LINE_COLOR_KEY, m_lineColor);
    map.insert(BRUSH_COLOR_KEY, m_brushColor);
    map.insert(LINE_WIDTH_KEY, m_lineWidth);
}

void ShapeProperties::fromMap(const QVariantMap &map, bool *ok)
{
    const auto colour = [&map](const QString &key, QColor *field) {
        const auto it = map.constFind(key);
        // A colour missing from the map keeps its current value.
        if (it == map.constEnd())
            return;
        const QColor value = it->value<QColor>();
        if (value != *field)
            *field = value;
    };
    colour(LINE_COLOR_KEY, &m_lineColor);
    colour(BRUSH_COLOR_KEY, &m_brushColor);
    // The fallback is the width as read, so without the key a stored -1 becomes 0.
    m_lineWidth = map.value(LINE_WIDTH_KEY, lineWidth()).toInt();
    if (ok)
        *ok = true;
}

bool ShapeProperties::operator==(const ShapeProperties &other) const
{
    // Widths compare as read: -1 and 0 are equal.
    return m_lineColor == other.m_lineColor && lineWidth() == other.lineWidth() && m_brushColor == other.m_brushColor;
}

QDebug operator<<(QDebug debug, const ShapeProperties &properties)
{
    debug << "lineColor=" << properties.lineColor() << ", brushColor=" << properties.brushColor() << ", lineWidth="
          << properties.lineWidth();
    return debug;
}
