/*
 * Keeps the state that board shapes share and tells bound items and signal listeners when part of
 * it changes. Setters store the new value first and then go through announce(), which turns to the
 * bindings before it emits the Qt signal. The map and JSON readers write the fields directly and
 * announce nothing; binded() sends the announcements that let an item catch up with such a state.
 * Scaling works out its results and checks them before it changes a field, and isUsable() applies
 * the same limits to a model that has already been filled.
 */
#include "whiteboard/model/ShapeModel.h"

#include "whiteboard/model/JsonValues.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

// The map and JSON forms share these names but not the same set: the scale goes only into JSON,
// while the state and the nested shape properties go only into the map. Stored data is looked up
// by these strings, so a changed one makes older data read as if the member were missing.
const QString ShapeModel::ID_KEY = QStringLiteral("uuid");
const QString ShapeModel::TYPE_KEY = QStringLiteral("type");
const QString ShapeModel::POSITION_KEY = QStringLiteral("position");
const QString ShapeModel::POSITION_X_KEY = QStringLiteral("x");
const QString ShapeModel::POSITION_Y_KEY = QStringLiteral("y");
const QString ShapeModel::SIZE_KEY = QStringLiteral("size");
const QString ShapeModel::SIZE_WIDTH_KEY = QStringLiteral("width");
const QString ShapeModel::SIZE_HEIGHT_KEY = QStringLiteral("height");
const QString ShapeModel::SHAPE_PROPERTIES_KEY = QStringLiteral("shapeProps");
const QString ShapeModel::CURRENT_STATE_KEY = QStringLiteral("currentState");
const QString ShapeModel::ROTATION_KEY = QStringLiteral("rotation");
const QString ShapeModel::SCALE_KEY = QStringLiteral("scale");
const QString ShapeModel::CREATION_DATE_KEY = QStringLiteral("creationDate");
const QString ShapeModel::MODIFICATION_DATE_KEY = QStringLiteral("modificationDate");

namespace {
// Two calendar years after the current local date and time, in milliseconds since the
// epoch. Working that out in local time looks the time-zone rules up each time, which
// costs more than making the rest of a model; but within one second of the clock the
// result only moves with the clock (zones change their offsets on whole seconds), so it
// is worked out once a second.
qint64 twoYearsAhead()
{
    // Each thread has its own cached pair, so no lock is needed. The starting value matches no
    // real second, which makes a thread's first call work the distance out.
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local qint64 ahead = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Rounds down before the epoch too, where plain division would round towards zero: -1 gives
    // (-1 - 999) / 1000 = -1, not 0, so it does not share a cached second with 0 to 999.
    const qint64 thisSecond = now >= 0 ? now / 1000 : (now - 999) / 1000;
    if (thisSecond != second) {
        second = thisSecond;
        // The distance is kept, not the date, so a later call in the same second still adds its
        // own milliseconds. It varies with the calendar: two years are 730 or 731 days, and the
        // zone's offset may differ at the far end.
        ahead = QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime).addYears(2).toMSecsSinceEpoch() - now;
    }
    return now + ahead;
}

// The line width a scaling leaves, before it is stored as a whole number.
double scaledLineWidth(int width, double factor)
{
    // Stays a double so that scalesUsably() can check the range before scale() converts it to int;
    // converting a double that does not fit an int is undefined.
    return std::max(double(Varnix::MIN_LINE_WIDTH), width * factor);
}
} // namespace

// Position and size start with UNSET in both components, the mark isUnset() looks for, so scale()
// can tell a shape without a frame from one that has it.
ShapeModel::ShapeModel(QObject *parent)
    : QObject(parent)
    , m_id(QUuid::createUuid())
    , m_position(Varnix::UNSET, Varnix::UNSET)
    , m_size(Varnix::UNSET, Varnix::UNSET)
{
    // Dates ahead of every real one: a shape being drawn stacks above finished ones.
    m_creationDate = twoYearsAhead();
    // Copied rather than worked out again, so both dates of a new shape are equal to the
    // millisecond.
    m_modificationDate = m_creationDate;
}

QByteArray ShapeModel::id() const
{
    return m_id.toByteArray();
}

QString ShapeModel::name() const
{
    return m_id.toString();
}

void ShapeModel::setId(const QByteArray &id)
{
    // Text that is not a UUID gives the null id; the old id is not kept. No change is announced.
    m_id = QUuid::fromString(QLatin1String(id));
}

void ShapeModelBinding::modelTranslated(double, double)
{
}

void ShapeModel::bind(ShapeModelBinding *binding)
{
    // Null and repeated bindings are ignored, so a binding hears of each change once and one
    // unbind() ends it. Nothing here drops a binding by itself: it has to be unbound before it is
    // destroyed.
    if (binding && !m_bindings.contains(binding))
        m_bindings.append(binding);
}

void ShapeModel::unbind(ShapeModelBinding *binding)
{
    m_bindings.removeAll(binding);
}

// Runs tell for each binding on the model's thread, at once when already there and through the
// event loop otherwise. The loops walk the live list, so a binding must not bind or unbind on this
// model from within its callback.
template<typename Tell>
void ShapeModel::tellBindings(Tell tell)
{
    if (m_bindings.isEmpty())
        return;
    if (QThread::currentThread() == thread()) {
        for (ShapeModelBinding *binding : std::as_const(m_bindings))
            tell(binding);
        return;
    }
    // The items live on the model's thread: they hear of it there, from the bindings
    // still made then.
    QMetaObject::invokeMethod(this, [this, tell]() {
        // tell was copied into this closure with the values it captured, because the caller has
        // returned by now. The model is the context object, so the call is dropped if the model is
        // destroyed first.
        for (ShapeModelBinding *binding : std::as_const(m_bindings))
            tell(binding);
    }, Qt::QueuedConnection);
}

// The signal is emitted on the calling thread, whichever that is. On the model's thread the
// bindings have already heard by then; from another thread their call is still queued. A new
// Change value needs its own case here, or only the bindings will learn of it.
void ShapeModel::announce(ShapeModelBinding::Change change)
{
    tellBindings([change](ShapeModelBinding *binding) { binding->modelChanged(change); });
    switch (change) {
    case ShapeModelBinding::TypeChanged:
        Q_EMIT typeChanged();
        break;
    case ShapeModelBinding::PositionChanged:
        Q_EMIT positionChanged();
        break;
    case ShapeModelBinding::SizeChanged:
        Q_EMIT sizeChanged();
        break;
    case ShapeModelBinding::LineColorChanged:
        Q_EMIT lineColorChanged();
        break;
    case ShapeModelBinding::BrushColorChanged:
        Q_EMIT brushColorChanged();
        break;
    case ShapeModelBinding::LineWidthChanged:
        Q_EMIT lineWidthChanged();
        break;
    case ShapeModelBinding::CurrentStateChanged:
        Q_EMIT currentStateChanged();
        break;
    case ShapeModelBinding::RotationChanged:
        Q_EMIT rotationChanged();
        break;
    case ShapeModelBinding::CreationDateChanged:
        Q_EMIT creationDateChanged();
        break;
    case ShapeModelBinding::ModificationDateChanged:
        Q_EMIT modificationDateChanged();
        break;
    case ShapeModelBinding::UploadingPercentChanged:
        Q_EMIT uploadingPercentChanged();
        break;
    case ShapeModelBinding::DownloadingPercentChanged:
        Q_EMIT downloadingPercentChanged();
        break;
    }
}

// Only the bindings are told; unlike announce(), this emits no signal.
void ShapeModel::announceTranslation(double dx, double dy)
{
    tellBindings([dx, dy](ShapeModelBinding *binding) { binding->modelTranslated(dx, dy); });
}

void ShapeModel::setType(const VarnixTypes::ShapeType &type)
{
    // There is no comparison with the old type: setting the same one again is announced too.
    m_type = type;
    announce(ShapeModelBinding::TypeChanged);
}

void ShapeModel::setPosition(const QPointF &position)
{
    // A position that counts as equal is dropped and the stored one stays. The comparison is
    // against the stored value, not the last one passed in, so a slow drift is taken up once it
    // has grown large enough.
    if (varnixgeometry::fuzzyEqual(m_position, position))
        return;
    m_position = position;
    announce(ShapeModelBinding::PositionChanged);
}

void ShapeModel::setSize(const QSizeF &size)
{
    if (varnixgeometry::fuzzyEqual(m_size, size))
        return;
    m_size = size;
    announce(ShapeModelBinding::SizeChanged);
}

void ShapeModel::setLineColor(const QColor &color)
{
    // The properties object makes the comparison here: its setter returns whether there is
    // something to announce.
    if (m_properties.setLineColor(color))
        announce(ShapeModelBinding::LineColorChanged);
}

void ShapeModel::setBrushColor(const QColor &color)
{
    if (m_properties.setBrushColor(color))
        announce(ShapeModelBinding::BrushColorChanged);
}

void ShapeModel::setLineWidth(const int &width)
{
    if (m_properties.setLineWidth(width))
        announce(ShapeModelBinding::LineWidthChanged);
}

void ShapeModel::setCurrentState(const VarnixTypes::ShapeState &state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    announce(ShapeModelBinding::CurrentStateChanged);
}

void ShapeModel::setRotation(const double &rotation)
{
    // Compared exactly, unlike position and size, so the smallest turn is announced. NaN never
    // equals itself and would be announced on each call.
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    announce(ShapeModelBinding::RotationChanged);
}

void ShapeModel::setCreationDate(const qint64 &date)
{
    if (m_creationDate == date)
        return;
    m_creationDate = date;
    announce(ShapeModelBinding::CreationDateChanged);
}

void ShapeModel::setModificationDate(const qint64 &date)
{
    if (m_modificationDate == date)
        return;
    m_modificationDate = date;
    announce(ShapeModelBinding::ModificationDateChanged);
}

void ShapeModel::setUploadingPercent(double percent)
{
    if (m_uploadingPercent == percent)
        return;
    m_uploadingPercent = percent;
    announce(ShapeModelBinding::UploadingPercentChanged);
}

void ShapeModel::setDownloadingPercent(double percent)
{
    if (m_downloadingPercent == percent)
        return;
    m_downloadingPercent = percent;
    announce(ShapeModelBinding::DownloadingPercentChanged);
}

void ShapeModel::transform(const QPointF &position, const double &rotation, const double &scale, bool keepPosition)
{
    // The position goes first because scale(), when it may move the shape, starts from the
    // position stored here.
    setPosition(position);
    setRotation(rotation);
    // A factor of 1 is skipped, which leaves m_scale as it was and spares the subclass's scaling
    // work. The parameter hides the method's name, hence this->.
    if (scale != 1.0)
        this->scale(scale, keepPosition);
}

qint64 ShapeModel::getCreationDate(const QVariantMap &map)
{
    // A map without the date gives 0. Being told from the map alone, the date can be had without
    // filling a model.
    return map.value(CREATION_DATE_KEY, 0).toLongLong();
}

qint64 ShapeModel::getModificationDate(const QVariantMap &map)
{
    return map.value(MODIFICATION_DATE_KEY, 0).toLongLong();
}

// Empty because a plain shape has nothing to smooth; PenModel overrides it.
void ShapeModel::setSmoothFactor(const double &, const int &, const int &)
{
}

QColor ShapeModel::backgroundColor() const
{
    return QColor(Qt::transparent);
}

void ShapeModel::asMap(QVariantMap &map) const
{
    map.insert(ID_KEY, m_id);
    map.insert(TYPE_KEY, m_type);
    map.insert(POSITION_KEY, m_position);
    map.insert(SIZE_KEY, m_size);
    QVariantMap properties;
    m_properties.asMap(properties);
    map.insert(SHAPE_PROPERTIES_KEY, properties);
    map.insert(CURRENT_STATE_KEY, m_currentState);
    map.insert(ROTATION_KEY, m_rotation);
    map.insert(CREATION_DATE_KEY, m_creationDate);
    map.insert(MODIFICATION_DATE_KEY, m_modificationDate);
}

// A missing key keeps the model's present value, passed as the default; the shape properties are
// the exception and are handed an empty map. ok is set to true whatever the map holds, so it does
// not judge the values: isUsable() does that.
void ShapeModel::fromMap(const QVariantMap &map, bool *ok)
{
    m_id = map.value(ID_KEY, m_id).toUuid();
    m_type = map.value(TYPE_KEY, m_type).toInt();
    m_position = map.value(POSITION_KEY, m_position).toPointF();
    m_size = map.value(SIZE_KEY, m_size).toSizeF();
    m_properties.fromMap(map.value(SHAPE_PROPERTIES_KEY).toMap());
    m_currentState = map.value(CURRENT_STATE_KEY, m_currentState).toInt();
    // A group exists only while its selection lasts.
    if (m_currentState == VarnixTypes::Grouped)
        m_currentState = VarnixTypes::Drawed;
    m_rotation = map.value(ROTATION_KEY, m_rotation).toDouble();
    // Read as a double, so a date that arrives as a floating-point number is accepted as well.
    // Doubles hold whole numbers exactly up to 2^53, far beyond present dates in milliseconds.
    const double creation = map.value(CREATION_DATE_KEY, double(m_creationDate)).toDouble();
    m_creationDate = varnixjson::toInt64(QJsonValue(creation), 0);
    m_modificationDate = map.value(MODIFICATION_DATE_KEY, m_modificationDate).toLongLong();
    if (ok)
        *ok = true;
}

QJsonObject ShapeModel::pointToJson(const QPointF &point)
{
    return QJsonObject{{POSITION_X_KEY, point.x()}, {POSITION_Y_KEY, point.y()}};
}

// A missing or non-numeric coordinate becomes 0, and a value that is no object gives (0, 0). An
// absent position therefore reads as the origin, not as unset.
QPointF ShapeModel::pointFromJson(const QJsonValue &value)
{
    const QJsonObject point = value.toObject();
    return QPointF(point.value(POSITION_X_KEY).toDouble(0), point.value(POSITION_Y_KEY).toDouble(0));
}

// Colours and line width lie at the top level here, where the map nests them. The current state is
// not written; fromJsonMembers() sets it.
void ShapeModel::asJson(QJsonObject &json) const
{
    json.insert(ID_KEY, name());
    json.insert(TYPE_KEY, m_type);
    json.insert(POSITION_KEY, pointToJson(m_position));
    json.insert(SIZE_KEY, QJsonObject{{SIZE_WIDTH_KEY, m_size.width()}, {SIZE_HEIGHT_KEY, m_size.height()}});
    json.insert(ShapeProperties::LINE_COLOR_KEY, varnixjson::fromColor(m_properties.lineColor()));
    json.insert(ShapeProperties::BRUSH_COLOR_KEY, varnixjson::fromColor(m_properties.brushColor()));
    json.insert(ShapeProperties::LINE_WIDTH_KEY, m_properties.storedLineWidth());
    json.insert(ROTATION_KEY, m_rotation);
    json.insert(SCALE_KEY, m_scale);
    json.insert(CREATION_DATE_KEY, m_creationDate);
    json.insert(MODIFICATION_DATE_KEY, m_modificationDate);
}

void ShapeModel::fromJson(const QJsonObject &json)
{
    // Picking the members out and applying them are separate steps, so that a stroke whose points
    // were read elsewhere can supply the same JsonMembers through PenModel::fromParts().
    fromJsonMembers(jsonMembers(json));
}

// Id, position and size are converted here; the rest stay raw JSON values, undefined when absent,
// until fromJsonMembers() converts them.
ShapeModel::JsonMembers ShapeModel::jsonMembers(const QJsonObject &json)
{
    JsonMembers members;
    members.id = json.value(ID_KEY).toString();
    members.type = json.value(TYPE_KEY);
    members.position = pointFromJson(json.value(POSITION_KEY));
    const QJsonObject size = json.value(SIZE_KEY).toObject();
    members.size = QSizeF(size.value(SIZE_WIDTH_KEY).toDouble(0), size.value(SIZE_HEIGHT_KEY).toDouble(0));
    members.lineColor = json.value(ShapeProperties::LINE_COLOR_KEY);
    members.brushColor = json.value(ShapeProperties::BRUSH_COLOR_KEY);
    members.lineWidth = json.value(ShapeProperties::LINE_WIDTH_KEY);
    members.rotation = json.value(ROTATION_KEY);
    members.scale = json.value(SCALE_KEY);
    members.creationDate = json.value(CREATION_DATE_KEY);
    members.modificationDate = json.value(MODIFICATION_DATE_KEY);
    return members;
}

// Replaces the fields instead of merging as fromMap() does: an absent member gets a default, not
// the present value. Nothing is refused or announced, so a caller has to ask isUsable()
// afterwards.
void ShapeModel::fromJsonMembers(const JsonMembers &members)
{
    m_id = QUuid::fromString(members.id);
    m_type = varnixjson::toInt(members.type);
    m_position = members.position;
    m_size = members.size;
    m_properties.setLineColor(varnixjson::toColor(members.lineColor));
    m_properties.setBrushColor(varnixjson::toColor(members.brushColor));
    m_properties.setLineWidth(varnixjson::toInt(members.lineWidth));
    m_currentState = VarnixTypes::Drawed;
    m_rotation = members.rotation.toDouble(0);
    // The default is 1 and not 0, since isUsable() rejects a scale of 0.
    m_scale = members.scale.toDouble(1.0);
    m_creationDate = varnixjson::toInt64(members.creationDate);
    m_modificationDate = varnixjson::toInt64(members.modificationDate);
}

void ShapeModel::binded()
{
    // Announced as if just changed, though no value differs. Bindings and signal listeners that
    // were already attached hear it again too.
    announce(ShapeModelBinding::TypeChanged);
    announce(ShapeModelBinding::PositionChanged);
    announce(ShapeModelBinding::SizeChanged);
    announce(ShapeModelBinding::RotationChanged);
    announce(ShapeModelBinding::LineColorChanged);
    announce(ShapeModelBinding::LineWidthChanged);
    announce(ShapeModelBinding::BrushColorChanged);
    announce(ShapeModelBinding::CurrentStateChanged);
    announce(ShapeModelBinding::CreationDateChanged);
    announce(ShapeModelBinding::ModificationDateChanged);
    announce(ShapeModelBinding::UploadingPercentChanged);
}

QString ShapeModel::text() const
{
    return QString();
}

void ShapeModel::scale(const double &factor, bool keepPosition)
{
    // Checked before the first assignment, so a refused factor leaves the shape as it was. The
    // check is virtual: for a PenModel it covers the points as well.
    if (!scalesUsably(factor, keepPosition))
        return;
    m_scale = factor;
    // The conversion cuts the fraction off: width 5 scaled by 1.5 gives 7.5 and is stored as 7.
    setLineWidth(int(scaledLineWidth(lineWidth(), factor)));
    // A stroke still drawn has no frame yet: it is made from the points later.
    if (isUnset(m_size))
        return;
    // Must come before setSize(), because the new position is worked out from the size before
    // scaling.
    if (!keepPosition && !isUnset(m_position))
        setPosition(varnixgeometry::unscalePoint(m_position, m_size, factor));
    setSize(QSizeF(m_size.width() * factor, m_size.height() * factor));
}

// Repeats the arithmetic of scale() with the same exceptions for an unset size or position, so a
// change to one has to be made in the other.
bool ShapeModel::scalesUsably(double factor, bool keepPosition) const
{
    if (!usableScale(factor) || !usableValue(scaledLineWidth(lineWidth(), factor)))
        return false;
    if (isUnset(m_size))
        return true;
    // The size is passed as a point so that width and height meet the same limit: 100 by 40 scaled
    // by 1.5 is checked as (150, 60).
    if (!usablePoint(QPointF(m_size.width() * factor, m_size.height() * factor)))
        return false;
    return keepPosition || isUnset(m_position)
        || usablePoint(varnixgeometry::unscalePoint(m_position, m_size, factor));
}

bool ShapeModel::isUnset(const QPointF &point)
{
    // Both components must carry the mark; a point with just one of them counts as set. A real
    // point at exactly that place cannot be told from an unset one.
    return point == QPointF(Varnix::UNSET, Varnix::UNSET);
}

bool ShapeModel::isUnset(const QSizeF &size)
{
    return size == QSizeF(Varnix::UNSET, Varnix::UNSET);
}

bool ShapeModel::usableValue(double value)
{
    // The limit itself is still usable, on either side of zero; NaN and infinities are not.
    return std::isfinite(value) && std::abs(value) <= USABLE_COORDINATE_LIMIT;
}

bool ShapeModel::usablePoint(const QPointF &point)
{
    return usableValue(point.x()) && usableValue(point.y());
}

bool ShapeModel::usableLineWidth(int width)
{
    return width <= USABLE_COORDINATE_LIMIT;
}

bool ShapeModel::usableScale(double factor)
{
    // There is no upper limit here, because what a factor may be depends on the shape:
    // scalesUsably() checks the results instead.
    return std::isfinite(factor) && factor > 0;
}

// Stops at the first failing check, so reason names one cause even when several apply. It may be
// null, and it is left untouched when the shape is usable.
bool ShapeModel::isUsable(QString *reason) const
{
    const auto fail = [reason](const char *why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    if (!usablePoint(m_position))
        return fail("position out of range");
    if (!usablePoint(QPointF(m_size.width(), m_size.height())))
        return fail("size out of range");
    if (!usableLineWidth(lineWidth()))
        return fail("line width out of range");
    if (!std::isfinite(m_rotation))
        return fail("rotation not finite");
    if (!usableScale(m_scale))
        return fail("scale not above 0");
    return true;
}

// Leaves out the dates, the scale and the progress values. Position and size may differ by
// rounding, while rotation must match exactly.
bool ShapeModel::sameShape(const ShapeModel &other) const
{
    return id() == other.id() && m_type == other.m_type && varnixgeometry::fuzzyEqual(m_position, other.m_position)
        && varnixgeometry::fuzzyEqual(m_size, other.m_size) && m_properties == other.m_properties
        && m_currentState == other.m_currentState && m_rotation == other.m_rotation;
}

bool ShapeModel::operator==(const ShapeModel &other) const
{
    // Adds the creation date but not the modification date, so two copies that differ only in when
    // they were last changed are equal.
    return sameShape(other) && m_creationDate == other.m_creationDate;
}

QDebug operator<<(QDebug debug, const ShapeModel &model)
{
    debug << "type=" << model.type() << ", currentState=" << model.currentState();
    return debug;
}
