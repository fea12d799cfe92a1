#include "whiteboard/items/ShapeFactory.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/OfficeDocumentItem.h"
#include "whiteboard/items/PackedForm.h"
#include "whiteboard/items/PenItem.h"
#include "whiteboard/items/ShapeLeaves.h"
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/JsonValues.h"
#include "whiteboard/model/OfficeDocumentModel.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/TextModel.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace {

const char CREATE_FROM_JSON[] = "ShapeModel *ShapeFactory::create(const QJsonObject &)";

// The item class of a type, given the model (null for a new shape). The model is cast
// to the item's model class; a model of another class gives the item none.
IShape *makeItem(int type, ShapeModel *model, QQuickItem *parent)
{
    switch (type) {
    case VarnixTypes::Pen:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser:
        return new PenItem(parent, dynamic_cast<PenModel *>(model));
    case VarnixTypes::Rectangle:
    case VarnixTypes::EraseSelection:
        return new RectangleItem(parent, dynamic_cast<FixedShapeModel *>(model));
    case VarnixTypes::Ellipse:
        return new EllipseItem(parent, dynamic_cast<FixedShapeModel *>(model));
    case VarnixTypes::Line:
        return new LineItem(parent, dynamic_cast<FixedShapeModel *>(model));
    case VarnixTypes::Arrow:
        return new ArrowItem(parent, dynamic_cast<FixedShapeModel *>(model));
    case VarnixTypes::Image:
        return new ImageItem(parent, dynamic_cast<ImageModel *>(model));
    case VarnixTypes::Text:
        return new TextItem(parent, dynamic_cast<TextModel *>(model));
    case VarnixTypes::PostIt:
        return new PostItItem(parent, dynamic_cast<PostItModel *>(model));
    case VarnixTypes::OfficeDocument:
        return new OfficeDocumentItem(parent, dynamic_cast<OfficeDocumentModel *>(model));
    default:
        return nullptr;
    }
}

ShapeModel *makeModel(int type)
{
    switch (type) {
    case VarnixTypes::Pen:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser:
        return new PenModel(VarnixTypes::NoiseReductionSmooth);
    case VarnixTypes::Rectangle:
    case VarnixTypes::EraseSelection:
        return new RectangleModel;
    case VarnixTypes::Ellipse:
        return new EllipseModel;
    case VarnixTypes::Line:
        return new LineModel;
    case VarnixTypes::Arrow:
        return new ArrowModel;
    case VarnixTypes::Image:
        // Path and url are kept as the JSON gives them; the canvas loads the picture.
        return new ImageModel;
    case VarnixTypes::Text:
        return new TextModel;
    case VarnixTypes::PostIt:
        return new PostItModel;
    case VarnixTypes::OfficeDocument:
        return new OfficeDocumentModel(nullptr);
    default:
        return nullptr;
    }
}

} // namespace

ShapeFactory *ShapeFactory::instance()
{
    static ShapeFactory factory;
    return &factory;
}

ShapeModel *ShapeFactory::createStroke(const QCborMap &form)
{
    const QCborValue type = form.value(ShapeModel::TYPE_KEY);
    const qint64 kind = type.isInteger() ? type.toInteger() : -1;
    if (kind != VarnixTypes::Pen && kind != VarnixTypes::Highlight && kind != VarnixTypes::Eraser)
        return nullptr;
    const QCborValue pointsForm = form.value(PenModel::POINTS_KEY);
    if (!pointsForm.isArray())
        return nullptr;
    QJsonObject json;
    for (auto entry = form.constBegin(); entry != form.constEnd(); ++entry) {
        const QString key = packedform::readText(entry.key());
        if (key != PenModel::POINTS_KEY)
            json.insert(key, packedform::read(entry.value()));
    }
    const QCborArray array = pointsForm.toArray();
    QVector<QPointF> points;
    points.reserve(int(array.size()));
    for (const QCborValue &value : array) {
        const QCborMap point = value.toMap();
        points.append(QPointF(point.value(PenModel::POINT_X_KEY).toDouble(0), point.value(PenModel::POINT_Y_KEY).toDouble(0)));
    }
    // Read whole: no room for points drawn later.
    auto *model = new PenModel(PenModel::ReadWholeStroke);
    model->setType(VarnixTypes::ShapeType(kind));
    // Painted by the raster layer, as replayed strokes are, it keeps only its points.
    model->fromParts(json, points, true);
    if (!model->isUsable()) {
        delete model;
        return nullptr;
    }
    return model;
}

IShape *ShapeFactory::create(const VarnixTypes::ShapeType &type, QQuickItem *parent)
{
    IShape *item = makeItem(type, nullptr, parent);
    if (!item)
        return nullptr;
    item->initModel();
    item->setConnections();
    item->setType(type);
    return item;
}

IShape *ShapeFactory::create(ShapeModel *model, QQuickItem *parent)
{
    // A number, not yet a type: models from elsewhere may hold any.
    const int type = model->type();
    IShape *item = makeItem(type, model, parent);
    if (!item)
        return nullptr;
    item->initModel();
    item->setConnections();
    // Bound to this model the item has its type already: announced once, by binded().
    if (item->type() != type)
        item->setType(VarnixTypes::ShapeType(type));
    model->binded();
    return item;
}

ShapeModel *ShapeFactory::create(const QJsonObject &json)
{
    const int type = varnixjson::toInt(json.value(ShapeModel::TYPE_KEY));
    ShapeModel *model = makeModel(type);
    if (!model) {
        whiteboardlog::warning(CREATE_FROM_JSON) << "Error parsing model: " << type;
        return nullptr;
    }
    model->fromJson(json);
    QString reason;
    if (!model->isUsable(&reason)) {
        whiteboardlog::warning(CREATE_FROM_JSON) << "Error parsing model: " << type << reason;
        delete model;
        return nullptr;
    }
    return model;
}

int ShapeFactory::getType(const QVariantMap &map) const
{
    const auto it = map.constFind(ShapeModel::TYPE_KEY);
    if (it == map.constEnd())
        return VarnixTypes::MAX_SHAPE_TYPE;
    bool ok = false;
    const int type = it->toInt(&ok);
    return ok ? type : int(VarnixTypes::MAX_SHAPE_TYPE);
}

void ShapeFactory::setSmoothAlgorithm(const VarnixTypes::SmoothAlgorithm &algorithm)
{
    m_smoothAlgorithm = algorithm;
}

void ShapeFactory::setSmoothAlgorithm(int id)
{
    if (id == VarnixTypes::NoiseReductionSmooth)
        m_smoothAlgorithm = id;
}
