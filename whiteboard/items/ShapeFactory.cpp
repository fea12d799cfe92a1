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
#include <QCborStreamReader>
#include <QCborValue>

#include <cstring>
#include <iterator>
#include <limits>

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

// A pen, highlighter or eraser.
bool isStrokeKind(qint64 kind)
{
    return kind == VarnixTypes::Pen || kind == VarnixTypes::Highlight || kind == VarnixTypes::Eraser;
}

// The model of a stroke read whole, as the raster layer leaves it; null when unusable.
ShapeModel *releasedStroke(qint64 kind, const ShapeModel::JsonMembers &members, const QVector<QPointF> &points)
{
    // Read whole: no room for points drawn later.
    auto *model = new PenModel(PenModel::ReadWholeStroke);
    model->setType(VarnixTypes::ShapeType(kind));
    // Painted by the raster layer, as replayed strokes are, it keeps only its points.
    model->fromParts(members, points, true);
    if (!model->isUsable()) {
        delete model;
        return nullptr;
    }
    return model;
}

// A stroke's packed form as the relay writes it: a map of texts to numbers, the id's
// text, the position's and size's maps and the list of points' maps.
struct PlainStroke
{
    qint64 kind = -1;
    ShapeModel::JsonMembers members;
    QVector<QPointF> points;
};

// Reads a stroke's packed form as it streams by, into what the reader of the whole
// value (QCborValue, then JSON) makes of it, without making the value, the JSON object
// or a text for each key. It reads only the plain form: at anything else (a text kept as
// UTF-16 units, a number of another width or out of range, a member twice, a member of
// another kind than the relay writes, a damaged form) it gives up and the whole value is
// read instead, so that either way the values are the same.
class PlainStrokeReader
{
public:
    explicit PlainStrokeReader(const QByteArray &bytes)
        : m_reader(bytes)
        , m_size(bytes.size())
    {
    }

    bool read(PlainStroke &stroke)
    {
        if (!m_reader.isMap() || !m_reader.enterContainer())
            return false;
        ShapeModel::JsonMembers &members = stroke.members;
        // Each member once; any other is read past.
        quint32 seen = 0;
        while (m_reader.hasNext()) {
            Key key;
            if (!readKey(key))
                return false;
            const int member = memberOf(key);
            if (member != Other) {
                if (seen & (1u << member))
                    return false;
                seen |= 1u << member;
            }
            bool read = false;
            switch (member) {
            case Id:
                read = readText(members.id);
                break;
            case Type:
                read = m_reader.isInteger() && readNumber(members.type, &stroke.kind);
                break;
            case Position: {
                QPointF &position = members.position;
                read = readPair(position.rx(), position.ry(), name(PositionX), name(PositionY));
                break;
            }
            case Size: {
                QSizeF &size = members.size;
                read = readPair(size.rwidth(), size.rheight(), name(SizeWidth), name(SizeHeight));
                break;
            }
            case LineColor:
            case BrushColor:
            case LineWidth:
            case Rotation:
            case Scale:
            case CreationDate:
            case ModificationDate:
                read = readNumber(members.*numberMember(member));
                break;
            case Points:
                read = readPoints(stroke.points);
                break;
            default:
                read = readPast();
                break;
            }
            if (!read)
                return false;
        }
        // Without a type or points the whole value's reader decides.
        return (seen & (1u << Type)) && (seen & (1u << Points)) && m_reader.leaveContainer()
            && m_reader.lastError() == QCborError::NoError;
    }

private:
    // A key's UTF-8 bytes; the longest name read fits.
    struct Key
    {
        char bytes[24];
        qsizetype size = 0;
        bool is(const QByteArray &name) const
        {
            return size == name.size() && std::memcmp(bytes, name.constData(), size_t(size)) == 0;
        }
    };

    enum Name {
        // The members, in the order of the names.
        Id,
        Type,
        Position,
        Size,
        LineColor,
        BrushColor,
        LineWidth,
        Rotation,
        Scale,
        CreationDate,
        ModificationDate,
        Points,
        // Within them.
        PositionX,
        PositionY,
        SizeWidth,
        SizeHeight,
        PointX,
        PointY,
        Names,
        Other = -1
    };

    // The names the models read, in UTF-8.
    static const QByteArray &name(Name which)
    {
        static const QByteArray names[Names] = {
            ShapeModel::ID_KEY.toUtf8(),
            ShapeModel::TYPE_KEY.toUtf8(),
            ShapeModel::POSITION_KEY.toUtf8(),
            ShapeModel::SIZE_KEY.toUtf8(),
            ShapeProperties::LINE_COLOR_KEY.toUtf8(),
            ShapeProperties::BRUSH_COLOR_KEY.toUtf8(),
            ShapeProperties::LINE_WIDTH_KEY.toUtf8(),
            ShapeModel::ROTATION_KEY.toUtf8(),
            ShapeModel::SCALE_KEY.toUtf8(),
            ShapeModel::CREATION_DATE_KEY.toUtf8(),
            ShapeModel::MODIFICATION_DATE_KEY.toUtf8(),
            PenModel::POINTS_KEY.toUtf8(),
            ShapeModel::POSITION_X_KEY.toUtf8(),
            ShapeModel::POSITION_Y_KEY.toUtf8(),
            ShapeModel::SIZE_WIDTH_KEY.toUtf8(),
            ShapeModel::SIZE_HEIGHT_KEY.toUtf8(),
            PenModel::POINT_X_KEY.toUtf8(),
            PenModel::POINT_Y_KEY.toUtf8(),
        };
        return names[which];
    }

    // Where a member read as a plain number goes, for LineColor to ModificationDate.
    static QJsonValue ShapeModel::JsonMembers::*numberMember(int member)
    {
        using Members = ShapeModel::JsonMembers;
        static constexpr QJsonValue Members::*numbers[] = {
            &Members::lineColor, &Members::brushColor,   &Members::lineWidth,        &Members::rotation,
            &Members::scale,     &Members::creationDate, &Members::modificationDate,
        };
        static_assert(std::size(numbers) == ModificationDate - LineColor + 1);
        return numbers[member - LineColor];
    }

    static int memberOf(const Key &key)
    {
        for (int member = Id; member <= Points; ++member) {
            if (key.is(name(Name(member))))
                return member;
        }
        return Other;
    }

    // A text key in valid UTF-8; one longer than the key's room is no name read (its
    // size -1).
    bool readKey(Key &key)
    {
        if (!m_reader.isString())
            return false;
        key.size = 0;
        if (m_reader.currentStringChunkSize() > qsizetype(sizeof key.bytes)) {
            key.size = -1;
            QString text;
            return readText(text);
        }
        for (;;) {
            const qsizetype room = qsizetype(sizeof key.bytes) - key.size;
            const qsizetype size = m_reader.currentStringChunkSize();
            if (size < 0 || size > room)
                return false;
            const auto chunk = m_reader.readStringChunk(key.bytes + key.size, size);
            if (chunk.status == QCborStreamReader::EndOfString)
                break;
            if (chunk.status != QCborStreamReader::Ok || chunk.data != size)
                return false;
            key.size += size;
        }
        // The whole value's reader refuses a text that is not UTF-8; so does this one.
        const QByteArray bytes = QByteArray::fromRawData(key.bytes, int(key.size));
        for (const char byte : bytes) {
            if (byte & 0x80)
                return QString::fromUtf8(bytes).toUtf8() == bytes;
        }
        return true;
    }

    bool readText(QString &text)
    {
        if (!m_reader.isString())
            return false;
        text.clear();
        auto chunk = m_reader.readString();
        while (chunk.status == QCborStreamReader::Ok) {
            text += chunk.data;
            chunk = m_reader.readString();
        }
        return chunk.status == QCborStreamReader::EndOfString;
    }

    // A whole number a 64-bit integer holds, or a double, as the JSON reader makes them;
    // the whole number also as such.
    bool readNumber(QJsonValue &value, qint64 *whole = nullptr)
    {
        if (m_reader.isUnsignedInteger()) {
            const quint64 number = m_reader.toUnsignedInteger();
            if (number > quint64(std::numeric_limits<qint64>::max()))
                return false;
            value = QJsonValue(qint64(number));
            if (whole)
                *whole = qint64(number);
        } else if (m_reader.isNegativeInteger()) {
            // The stream holds n for the number -n.
            const quint64 magnitude = quint64(m_reader.toNegativeInteger());
            if (magnitude == 0 || magnitude - 1 > quint64(std::numeric_limits<qint64>::max()))
                return false;
            const qint64 number = -1 - qint64(magnitude - 1);
            value = QJsonValue(number);
            if (whole)
                *whole = number;
        } else if (m_reader.isDouble()) {
            value = QJsonValue(m_reader.toDouble());
        } else {
            return false;
        }
        return m_reader.next();
    }

    // A map whose two named members are numbers, read as JSON numbers are (0 for one
    // missing); other members are read past.
    bool readPair(qreal &first, qreal &second, const QByteArray &firstName, const QByteArray &secondName)
    {
        if (!m_reader.isMap() || !m_reader.enterContainer())
            return false;
        first = 0;
        second = 0;
        bool seenFirst = false;
        bool seenSecond = false;
        while (m_reader.hasNext()) {
            Key key;
            if (!readKey(key))
                return false;
            const bool isFirst = key.is(firstName);
            if (isFirst || key.is(secondName)) {
                bool &seen = isFirst ? seenFirst : seenSecond;
                QJsonValue number;
                if (seen || !readNumber(number))
                    return false;
                seen = true;
                (isFirst ? first : second) = number.toDouble(0);
            } else if (!readPast()) {
                return false;
            }
        }
        return m_reader.leaveContainer();
    }

    bool readPoints(QVector<QPointF> &points)
    {
        if (!m_reader.isArray() || !m_reader.isLengthKnown())
            return false;
        // Each point takes a byte at least: a longer list is a damaged form.
        const quint64 count = m_reader.length();
        if (count > quint64(m_size) || !m_reader.enterContainer())
            return false;
        points.reserve(int(count));
        while (m_reader.hasNext()) {
            QPointF point;
            if (!readPair(point.rx(), point.ry(), name(PointX), name(PointY)))
                return false;
            points.append(point);
        }
        return m_reader.leaveContainer();
    }

    // A member the models do not read, read as the whole value's reader reads it (and
    // refused where that fails).
    bool readPast()
    {
        QCborValue::fromCbor(m_reader);
        return m_reader.lastError() == QCborError::NoError;
    }

    QCborStreamReader m_reader;
    const qsizetype m_size;
};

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
    if (!isStrokeKind(kind))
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
    return releasedStroke(kind, ShapeModel::jsonMembers(json), points);
}

ShapeModel *ShapeFactory::createStroke(const QByteArray &packed)
{
    PlainStroke stroke;
    if (!PlainStrokeReader(packed).read(stroke))
        return createStroke(QCborValue::fromCbor(packed).toMap());
    if (!isStrokeKind(stroke.kind))
        return nullptr;
    return releasedStroke(stroke.kind, stroke.members, stroke.points);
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
