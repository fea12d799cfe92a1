/*
 * Implements the text box and the sticky note built on it: dragging feeds points to the frame
 * creator, which sets the model's position and size, while text and background colour are kept
 * here. The map and JSON forms let the base class handle its fields first, then add these two. The
 * setters signal changes; fromMap() and fromJson() write the two fields without their signals,
 * which binded() sends.
 */
#include "whiteboard/model/TextModel.h"

#include "whiteboard/model/JsonValues.h"
#include "whiteboard/model/Varnix.h"

#include <QtMath>

namespace {
constexpr double TEXT_FRAME_MARGIN = 18;
} // namespace

// The model is also the QObject parent, yet is not left to delete this object: as a member it is
// destroyed before the model's QObject base and leaves the child list by itself.
TextShapeFrameCreator::TextShapeFrameCreator(TextModel *model)
    : QObject(model)
    , m_startPoint(Varnix::UNSET, Varnix::UNSET)
    , m_model(model)
{
}

void TextShapeFrameCreator::addPoint(const QPointF &point)
{
    // The first point stays as the fixed corner; later ones may lie on any side of it, hence the
    // minimum and absolute difference below. From (100, 100) to (160, 130) the position is (82,
    // 82) and the size 96 x 66.
    if (m_startPoint.x() == Varnix::UNSET && m_startPoint.y() == Varnix::UNSET)
        m_startPoint = point;
    m_model->setPosition(QPointF(qMin(m_startPoint.x(), point.x()) - TEXT_FRAME_MARGIN,
                                 qMin(m_startPoint.y(), point.y()) - TEXT_FRAME_MARGIN));
    m_model->setSize(QSizeF(qAbs(m_startPoint.x() - point.x()) + 2 * TEXT_FRAME_MARGIN,
                            qAbs(m_startPoint.y() - point.y()) + 2 * TEXT_FRAME_MARGIN));
}

const QString TextModel::TEXT_KEY = QStringLiteral("text");
const QString TextModel::BACKGROUND_COLOR_KEY = QStringLiteral("backgroundcolor");

TextModel::TextModel()
    : m_backgroundColor(Varnix::TEXTFIELD_DEFAULT_BACKGROUND_COLOR)
    , m_frameCreator(this)
{
    setType(VarnixTypes::Text);
}

void TextModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void TextModel::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    Q_EMIT backgroundColorChanged();
}

void TextModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

void TextModel::binded()
{
    ShapeModel::binded();
    Q_EMIT textChanged();
    Q_EMIT backgroundColorChanged();
}

void TextModel::asMap(QVariantMap &map) const
{
    ShapeModel::asMap(map);
    map.insert(TEXT_KEY, m_text);
    map.insert(BACKGROUND_COLOR_KEY, m_backgroundColor);
}

void TextModel::fromMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromMap(map, ok);
    // A missing key keeps the current value, whereas fromJson() turns missing text into an empty
    // string.
    m_text = map.value(TEXT_KEY, text()).toString();
    m_backgroundColor = map.value(BACKGROUND_COLOR_KEY, backgroundColor()).value<QColor>();
}

void TextModel::asJson(QJsonObject &json) const
{
    ShapeModel::asJson(json);
    json.insert(TEXT_KEY, m_text);
    json.insert(BACKGROUND_COLOR_KEY, varnixjson::fromColor(m_backgroundColor));
}

void TextModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_text = json.value(TEXT_KEY).toString();
    m_backgroundColor = varnixjson::toColor(json.value(BACKGROUND_COLOR_KEY));
}

bool TextModel::operator==(const TextModel &other) const
{
    // Background colour and creation date take no part in equality.
    return sameShape(other) && m_text == other.m_text;
}

PostItModel::PostItModel()
{
    setType(VarnixTypes::PostIt);
    setBackgroundColor(Varnix::POSTIT_DEFAULT_BACKGROUND_COLOR);
}
