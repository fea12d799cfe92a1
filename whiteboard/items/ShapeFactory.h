#pragma once

#include "whiteboard/model/VarnixTypes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class IShape;
class QCborMap;
class QQuickItem;
class ShapeModel;

// The one place that knows which item shows which shape type and which model holds
// it. Also remembers the selected pen smoothing. GUI thread.
class ShapeFactory
{
public:
    static ShapeFactory *instance();

    // A new, empty shape of the type, with its own model; null for a type without item.
    IShape *create(const VarnixTypes::ShapeType &type, QQuickItem *parent);
    // An item around model, which the item then owns; it receives the model's current
    // values at once. Null for a type without item (the model stays the caller's).
    IShape *create(ShapeModel *model, QQuickItem *parent);
    // A model from its JSON form, owned by the caller. Shapes come from other
    // participants: a type without model, or values the model finds unusable, give a
    // warning and null. No file named in the JSON is read.
    ShapeModel *create(const QJsonObject &json);
    // A pen, highlighter or eraser stroke from the CBOR encoding of its JSON form, its
    // points read straight from there (turning them into JSON objects first costs more
    // than painting them), released (PenModel::release()) as the raster layer that
    // paints it would leave it. Null for any other form, or a stroke the model finds
    // unusable, without a word: the caller then reads it as JSON, which says why.
    ShapeModel *createStroke(const QCborMap &form);
    // The same from the encoding itself, read as it streams by (making the CBOR value of
    // a stroke of 31 points costs about as much as painting it); the same model, or null,
    // as the map of the whole value gives.
    ShapeModel *createStroke(const QByteArray &packed);

    // The "type" entry as a whole number, MAX_SHAPE_TYPE without one.
    int getType(const QVariantMap &map) const;

    VarnixTypes::SmoothAlgorithm smoothAlgorithm() const { return VarnixTypes::SmoothAlgorithm(m_smoothAlgorithm); }
    int smoothAlgorithmId() const { return m_smoothAlgorithm; }
    void setSmoothAlgorithm(const VarnixTypes::SmoothAlgorithm &algorithm);
    // Only the ids of existing algorithms are taken.
    void setSmoothAlgorithm(int id);

private:
    ShapeFactory() = default;

    int m_smoothAlgorithm = VarnixTypes::NoiseReductionSmooth;
};
