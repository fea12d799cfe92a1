#pragma once

#include <QDomElement>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QXmlStreamWriter;

namespace corvane::media {

class Media;

// Items are created without a parent and adopted by the list model; every other
// holder keeps them through guarded pointers, which read as null once they are gone.
using MediaPtr = QPointer<Media>;
using MediaPtrList = QList<MediaPtr>;

// One shared item of a meeting: a file, a video or a web link. The same item travels
// as a "media" XML element inside the media IQs and as a JSON object inside the media
// signalling messages; the factories build the right subclass from either form.
class Media : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(MediaType type READ type NOTIFY typeChanged)
    Q_PROPERTY(MediaStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(MediaError error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY nameChanged)
    Q_PROPERTY(QString owner READ owner NOTIFY ownerChanged)
    Q_PROPERTY(QString ownerId READ ownerId NOTIFY ownerIdChanged)
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(bool isCanceling READ isCanceling NOTIFY cancelingChanged)

public:
    // Fixed to int so that any number a peer sends can be held unchanged.
    enum MediaType : int {
        TypeUnkown = 0,
        TypeVideo = 1,
        TypeAudio = 2,
        TypeWeb = 3,
        TypeImage = 4,
        TypeDocument = 5,
        TypePDF = 6,
        TypeZip = 7,
        TypeWebVideo = 8,
    };
    Q_ENUM(MediaType)

    enum MediaStatus : int {
        StatusUnkown = 0,
        StatusError = 1,
        StatusUploading = 2,
        StatusReady = 3,
        StatusPlaying = 4,
        StatusPaused = 5,
        StatusUploaded = 6,
        StatusPreparing = 7,
    };
    Q_ENUM(MediaStatus)

    enum MediaError : int {
        ErrorUnknown = 0,
        NoSpace = 1,
        UploadCanceled = 2,
        UploadFailed = 3,
        WrongMedia = 4,
        CannotBeOpened = 5,
        MediaDoNotExist = 6,
        AnotherUploadInProgress = 7,
        InvalidSize = 8,
        NoError = 9,
    };
    Q_ENUM(MediaError)

    // Element name, and the XML attribute names that double as JSON keys.
    static const QString ELEMENT_NAME;
    static const QString MEDIA_ID;
    static const QString MEDIA_TYPE;
    static const QString MEDIA_STATUS;
    static const QString MEDIA_ERROR_CODE;
    static const QString MEDIA_NAME;
    static const QString MEDIA_OWNER;
    static const QString MEDIA_OWNER_ID;
    static const QString SEQUENCE;

    explicit Media(QObject *parent = nullptr);
    Media(const QString &name, MediaType type, MediaStatus status, const QString &owner, const QString &ownerId,
          QObject *parent = nullptr);

    QString id() const { return m_id; }
    MediaType type() const { return m_type; }
    MediaStatus status() const { return m_status; }
    MediaError error() const { return m_error; }
    QString name() const { return m_name; }
    // The name as a link; a name without a scheme is taken as "http".
    QUrl url() const;
    QString owner() const { return m_owner; }
    QString ownerId() const { return m_ownerId; }
    QString sequence() const { return m_sequence; }
    bool isDownloading() const { return m_downloading; }
    bool isCanceling() const { return m_canceling; }

    void setId(const QString &id);
    void setType(MediaType type);
    void setStatus(MediaStatus status);
    void setError(MediaError error);
    void setName(const QString &name);
    void setOwner(const QString &owner);
    void setOwnerId(const QString &ownerId);
    void setSequence(const QString &sequence);
    void setDownloading(bool downloading);
    void setCanceling(bool canceling);

    // Takes over the shared fields of other (not the flags nor the subclass fields);
    // nothing when other is gone.
    void update(MediaPtr other);

    // Build an item of the class its "type" names and fill it from the form. The item
    // has no parent and belongs to the caller. Never null.
    static MediaPtr Create(const QDomElement &element);
    static MediaPtr Create(const QJsonObject &object);

    static MediaType getMediaType(const QDomElement &element);
    static MediaType getMediaType(const QJsonObject &object);
    // Type guessed from the file name's extension.
    static MediaType getMediaType(const QString &fileName);

    // Writes one complete "media" element at the writer's position.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const;

    // Fill the fields from either form (no change signals), or give the JSON form.
    virtual void parseElementFromChild(const QDomElement &element);
    virtual void parseMessage(const QJsonObject &object);
    virtual QJsonObject toJson() const;
    // Writes the item's attributes onto the open "media" element.
    virtual void addXmlElements(QXmlStreamWriter *writer) const;

Q_SIGNALS:
    void idChanged();
    void typeChanged();
    void statusChanged();
    void errorChanged();
    void nameChanged();
    void ownerChanged();
    void ownerIdChanged();
    void downloadingChanged();
    void sequenceChanged();
    void cancelingChanged();

protected:
    // Type as it leaves this program: web videos go out as plain web links.
    int wireType() const;

    // The setters' step: field takes value, and item emits changed, only when they differ.
    template<typename Item, typename T>
    static void setAndNotify(Item *item, T &field, const T &value, void (Item::*changed)())
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(item->*changed)();
    }

private:
    QString m_id;
    MediaType m_type = TypeUnkown;
    MediaStatus m_status = StatusUnkown;
    MediaError m_error = NoError;
    QString m_name;
    QString m_owner;
    QString m_ownerId;
    QString m_sequence;
    bool m_downloading = false;
    bool m_canceling = false;
};

// Reading numbers out of the JSON form: an integral number within the range, else 0.
int jsonInt32(const QJsonValue &value);
quint32 jsonUInt32(const QJsonValue &value);

} // namespace corvane::media

Q_DECLARE_METATYPE(corvane::media::MediaPtr)
Q_DECLARE_METATYPE(corvane::media::MediaPtrList)
