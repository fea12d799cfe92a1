#pragma once

#include "whiteboard/model/ShapeValues.h"
#include "whiteboard/model/VarnixTypes.h"

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QUuid>
#include <QVariantMap>
#include <QVector>

// An item bound to a model hears of the model's changes through this, before anything
// connected to the model's signals: a board of thousands of shapes would otherwise hold
// a dozen connections for each.
class ShapeModelBinding
{
public:
    enum Change {
        TypeChanged,
        PositionChanged,
        SizeChanged,
        LineColorChanged,
        BrushColorChanged,
        LineWidthChanged,
        CurrentStateChanged,
        RotationChanged,
        CreationDateChanged,
        ModificationDateChanged,
        UploadingPercentChanged,
        DownloadingPercentChanged,
    };

    virtual ~ShapeModelBinding() = default;
    virtual void modelChanged(Change change) = 0;
    // A pen stroke's paths moved with its frame.
    virtual void modelTranslated(double dx, double dy);
};

// The data of one whiteboard shape, apart from the item that shows it, with its map
// and JSON forms. Setters store and signal only real changes (points and sizes compare
// fuzzily). GUI thread.
class ShapeModel : public QObject
{
    Q_OBJECT

public:
    static const QString ID_KEY;
    static const QString TYPE_KEY;
    static const QString POSITION_KEY;
    static const QString POSITION_X_KEY;
    static const QString POSITION_Y_KEY;
    static const QString SIZE_KEY;
    static const QString SIZE_WIDTH_KEY;
    static const QString SIZE_HEIGHT_KEY;
    static const QString SHAPE_PROPERTIES_KEY;
    static const QString CURRENT_STATE_KEY;
    static const QString ROTATION_KEY;
    static const QString SCALE_KEY;
    static const QString CREATION_DATE_KEY;
    static const QString MODIFICATION_DATE_KEY;

    // Coordinates, sizes and line widths of a usable model lie within this bound.
    static constexpr double USABLE_COORDINATE_LIMIT = 1e6;

    explicit ShapeModel(QObject *parent = nullptr);

    // The id as braced UUID text.
    QByteArray id() const;
    QString name() const;
    // Text with or without braces; anything else gives the null UUID.
    void setId(const QByteArray &id);
    QByteArray externalId() const { return m_externalId; }
    void setExternalId(const QByteArray &id) { m_externalId = id; }

    int type() const { return m_type; }
    // Signals even when the type stays.
    void setType(const VarnixTypes::ShapeType &type);

    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);

    ShapeProperties shapeProperties() const { return m_properties; }
    QColor lineColor() const { return m_properties.lineColor(); }
    void setLineColor(const QColor &color);
    QColor brushColor() const { return m_properties.brushColor(); }
    void setBrushColor(const QColor &color);
    // Never negative: a width of -1 (not set) or below reads 0.
    int lineWidth() const { return m_properties.lineWidth(); }
    void setLineWidth(const int &width);

    int currentState() const { return m_currentState; }
    void setCurrentState(const VarnixTypes::ShapeState &state);

    double rotation() const { return m_rotation; }
    void setRotation(const double &rotation);
    double getScale() const { return m_scale; }
    void setScale(const double &scale) { m_scale = scale; }

    qint64 creationDate() const { return m_creationDate; }
    void setCreationDate(const qint64 &date);
    qint64 modificationDate() const { return m_modificationDate; }
    void setModificationDate(const qint64 &date);

    double uploadingPercent() const { return m_uploadingPercent; }
    void setUploadingPercent(double percent);
    double downloadingPercent() const { return m_downloadingPercent; }
    void setDownloadingPercent(double percent);

    // Moves and turns the shape; scales it only when scale is not exactly 1.
    void transform(const QPointF &position, const double &rotation, const double &scale, bool keepPosition);

    static qint64 getCreationDate(const QVariantMap &map);
    static qint64 getModificationDate(const QVariantMap &map);

    // How the shape grows while the user draws it.
    virtual void addPoint(const QPointF &point) = 0;
    virtual void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch);
    virtual QColor backgroundColor() const;
    virtual void asMap(QVariantMap &map) const;
    virtual void fromMap(const QVariantMap &map, bool *ok = nullptr);
    virtual void asJson(QJsonObject &json) const;
    // Missing or mistyped keys give the defaults of the JSON form, not the current
    // values; the state becomes Drawed. Emits nothing.
    virtual void fromJson(const QJsonObject &json);
    // The members of the JSON form that fromJson() reads, as it reads them: the id's
    // text, the position and size as fromJson() makes them of their objects, the others
    // as the JSON's values (undefined when missing). Another encoding of the form may
    // be read into them without making the JSON object.
    struct JsonMembers
    {
        QString id;
        QJsonValue type{QJsonValue::Undefined};
        QPointF position;
        QSizeF size{0, 0};
        QJsonValue lineColor{QJsonValue::Undefined};
        QJsonValue brushColor{QJsonValue::Undefined};
        QJsonValue lineWidth{QJsonValue::Undefined};
        QJsonValue rotation{QJsonValue::Undefined};
        QJsonValue scale{QJsonValue::Undefined};
        QJsonValue creationDate{QJsonValue::Undefined};
        QJsonValue modificationDate{QJsonValue::Undefined};
    };
    static JsonMembers jsonMembers(const QJsonObject &json);
    // What fromJson() does with the members it reads.
    void fromJsonMembers(const JsonMembers &members);
    // Re-announces every field once an item has bound itself to the model.
    virtual void binded();
    virtual QString text() const;
    // Scales about the centre (or keeping the top-left corner with keepPosition). Scales
    // repeat (every gesture's end), so a factor that would leave the shape unusable
    // (scalesUsably) changes nothing. A frame not yet given stays so.
    virtual void scale(const double &factor, bool keepPosition);
    // Whether the shape scaled by factor would be usable (isUsable): the factor a finite
    // number above 0, and the scaled size, line width, position (about the centre) and
    // the kind's own points within the bounds.
    virtual bool scalesUsably(double factor, bool keepPosition) const;
    // Whether the values, typically read from another participant's JSON, are fit to
    // show: finite, coordinates, sizes and the line width within
    // +-USABLE_COORDINATE_LIMIT, scale above 0. When not, reason tells the first fault
    // found.
    virtual bool isUsable(QString *reason = nullptr) const;
    // Both coordinates finite and within +-USABLE_COORDINATE_LIMIT: the check every road
    // that places a shape (JSON, real-time actions, received strokes) applies.
    static bool usablePoint(const QPointF &point);
    // The same for one value.
    static bool usableValue(double value);
    // A line width as set (one below 0 reads 0) within the bound.
    static bool usableLineWidth(int width);
    // A scale factor: finite and above 0.
    static bool usableScale(double factor);
    // A point or size not yet given (both values Varnix::UNSET).
    static bool isUnset(const QPointF &point);
    static bool isUnset(const QSizeF &size);

    // Binds an item (once, however often it is bound) or lets it go.
    void bind(ShapeModelBinding *binding);
    void unbind(ShapeModelBinding *binding);

    bool operator==(const ShapeModel &other) const;
    bool operator!=(const ShapeModel &other) const { return !(*this == other); }

Q_SIGNALS:
    void positionChanged();
    void sizeChanged();
    void typeChanged();
    void currentStateChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void rotationChanged();
    void creationDateChanged();
    void modificationDateChanged();
    void uploadingPercentChanged();
    void downloadingPercentChanged();

protected:
    // Tells the bound items, then emits the change's signal. Off the model's thread the
    // items hear of it on that thread, later.
    void announce(ShapeModelBinding::Change change);
    void announceTranslation(double dx, double dy);
    // Calls tell with each bound item, on the model's thread.
    template<typename Tell>
    void tellBindings(Tell tell);

    // The fields every model's equality compares: id, type, position and size (fuzzy),
    // properties, state and rotation. The creation date is left to the caller.
    bool sameShape(const ShapeModel &other) const;
    // A point of the JSON form ({"x", "y"}) and its reader (0 for a missing part).
    static QJsonObject pointToJson(const QPointF &point);
    static QPointF pointFromJson(const QJsonValue &value);

private:
    QVector<ShapeModelBinding *> m_bindings;
    QUuid m_id;
    QByteArray m_externalId;
    int m_type = VarnixTypes::None;
    QPointF m_position;
    QSizeF m_size;
    ShapeProperties m_properties;
    int m_currentState = VarnixTypes::Drawing;
    double m_rotation = 0;
    double m_scale = 1;
    qint64 m_creationDate = 0;
    qint64 m_modificationDate = 0;
    double m_uploadingPercent = 0;
    double m_downloadingPercent = 0;
};

QDebug operator<<(QDebug debug, const ShapeModel &model);

Q_DECLARE_METATYPE(ShapeModel *)
