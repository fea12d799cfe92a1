#pragma once

#include "whiteboard/model/ShapeModel.h"

#include <QColor>
#include <QObject>
#include <QString>

class TextModel;

// Sizes a text box while it is dragged open: the rectangle between the first point and
// the latest one, with a margin of 18 on every side.
class TextShapeFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit TextShapeFrameCreator(TextModel *model);

    void addPoint(const QPointF &point);

private:
    QPointF m_startPoint;
    TextModel *m_model;
};

// A box of rich text (HTML) on the board.
class TextModel : public ShapeModel
{
    Q_OBJECT

public:
    static const QString TEXT_KEY;
    static const QString BACKGROUND_COLOR_KEY;

    TextModel();

    QString text() const override { return m_text; }
    void setText(const QString &text);
    QColor backgroundColor() const override { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

    void addPoint(const QPointF &point) override;
    void binded() override;
    void asMap(QVariantMap &map) const override;
    void fromMap(const QVariantMap &map, bool *ok = nullptr) override;
    void asJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    bool operator==(const TextModel &other) const;
    bool operator!=(const TextModel &other) const { return !(*this == other); }

Q_SIGNALS:
    void textChanged();
    void backgroundColorChanged();

private:
    QString m_text = QStringLiteral(" ");
    QColor m_backgroundColor;
    TextShapeFrameCreator m_frameCreator;
};

// A sticky note: a text model of its own type and yellow background.
class PostItModel : public TextModel
{
public:
    PostItModel();
};
