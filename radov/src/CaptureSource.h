#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace radov {

class VideoSource;

// One shareable screen or window of the capture-source picker, with its live preview.
// QML reads the preview as a plain object (what the video item's source takes), so
// this header needs no WebRTC headers.
class CaptureSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QObject *snapshot READ snapshotObject NOTIFY snapshotChanged)
    Q_PROPERTY(SourceType sourceType READ sourceType NOTIFY sourceTypeChanged)

public:
    enum SourceType {
        UNKNOWN = 0,
        SCREEN = 1,
        WINDOW = 2,
    };
    Q_ENUM(SourceType)

    explicit CaptureSource(QObject *parent = nullptr);
    ~CaptureSource() override;

    int id() const;
    // Signals only a change.
    void setId(const int &id);
    // The title is read on the owner's thread (models, views) while the capture sources
    // thread retitles: both go through the source's lock.
    QString title() const;
    void setTitle(const QString &title);
    // Takes the preview sink, releases the previous one; signals every time.
    void setSnapshot(VideoSource *sink);
    VideoSource *snapshot() const;
    QObject *snapshotObject() const;
    SourceType sourceType() const;
    // Set once, before the source is handed on.
    void setSourceType(const SourceType &type);

Q_SIGNALS:
    void idChanged();
    void titleChanged();
    void snapshotChanged();
    void sourceTypeChanged();

private:
    int m_id = -1;
    mutable QMutex m_titleLock;
    QString m_title;
    SourceType m_sourceType = UNKNOWN;
    QSharedPointer<QObject> m_snapshot;
};

// A flat list of capture sources for QML views, in the order they were added.
class CaptureSourcesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        SnapshotRole,
        SourceTypeRole,
    };

    explicit CaptureSourcesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only the title can be written; every role is reported as changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;

    void addCaptureSource(const QSharedPointer<CaptureSource> &source);
    // Borrowed; null outside the rows.
    CaptureSource *captureSource(const int &row) const;
    void removeCaptureSource(const int &row);
    // The first row holding that very object.
    void removeCaptureSource(const QSharedPointer<CaptureSource> &source);
    // Makes views read the title of the row holding that object again.
    void updateTitle(const QSharedPointer<CaptureSource> &source);
    QList<QSharedPointer<CaptureSource>> getCaptureSourceList() const;

    // Empty, -1, null and UNKNOWN outside the rows.
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE int id(int index) const;
    Q_INVOKABLE QObject *snapshot(int index) const;
    Q_INVOKABLE radov::CaptureSource::SourceType sourcetype(int index) const;

Q_SIGNALS:
    void countChanged();

private:
    int rowOf(const QSharedPointer<CaptureSource> &source) const;

    QList<QSharedPointer<CaptureSource>> m_sources;
};

} // namespace radov

Q_DECLARE_METATYPE(QSharedPointer<radov::CaptureSource>)
