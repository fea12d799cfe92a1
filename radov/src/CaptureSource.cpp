/*
 * Describes capture sources by id, title, type and snapshot, and lists them in a Qt model for
 * views. The model shares ownership of its sources and finds them by pointer. It does not connect
 * to their signals, so a title changed on a source reaches the views through updateTitle(). The
 * title is guarded by a mutex; the other fields are not.
 */
#include "radov/src/CaptureSource.h"

#include "radov/src/VideoSource.h"

#include <QThread>

namespace radov {

CaptureSource::CaptureSource(QObject *parent)
    : QObject(parent)
{
}

CaptureSource::~CaptureSource() = default;

int CaptureSource::id() const
{
    return m_id;
}

void CaptureSource::setId(const int &id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

QString CaptureSource::title() const
{
    // The copy to return is made before the lock is released, so the caller's text is unaffected
    // by a later setTitle().
    QMutexLocker lock(&m_titleLock);
    return m_title;
}

void CaptureSource::setTitle(const QString &title)
{
    QString previous = title;
    {
        QMutexLocker lock(&m_titleLock);
        if (m_title == title)
            return;
        // The old text is released outside the lock.
        m_title.swap(previous);
    }
    // Emitted after the lock is released, because a directly connected slot may call title(),
    // which takes the same lock.
    Q_EMIT titleChanged();
}

// Takes ownership of the sink and drops the reference to the previous one. Each call starts a new
// reference count, so a sink must be handed over only once or it would be deleted twice.
void CaptureSource::setSnapshot(VideoSource *sink)
{
    // Sources are created and dropped on the capture sources thread, the sink lives in
    // the thread that made it (where frames are handed to the video item).
    m_snapshot = QSharedPointer<QObject>(static_cast<avcore::QTVideoSource *>(sink), [](QObject *object) {
        if (object->thread() == QThread::currentThread())
            delete object;
        else
            object->deleteLater();
    });
    Q_EMIT snapshotChanged();
}

VideoSource *CaptureSource::snapshot() const
{
    // Retraces the casts of setSnapshot() in reverse. static_cast checks nothing at run time, so
    // this relies on the stored object being a VideoSource.
    return static_cast<VideoSource *>(static_cast<avcore::QTVideoSource *>(m_snapshot.data()));
}

QObject *CaptureSource::snapshotObject() const
{
    return m_snapshot.data();
}

CaptureSource::SourceType CaptureSource::sourceType() const
{
    return m_sourceType;
}

void CaptureSource::setSourceType(const SourceType &type)
{
    if (m_sourceType == type)
        return;
    m_sourceType = type;
    Q_EMIT sourceTypeChanged();
}

CaptureSourcesModel::CaptureSourcesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CaptureSourcesModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_sources.size();
}

QVariant CaptureSourcesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_sources.size())
        return {};
    const QSharedPointer<CaptureSource> &source = m_sources.at(row);
    switch (role) {
    case IdRole:
        return source->id();
    case TitleRole:
        return source->title();
    case SnapshotRole:
        return QVariant::fromValue(source->snapshotObject());
    case SourceTypeRole:
        return QVariant::fromValue(source->sourceType());
    }
    // A role not handled above gives an invalid variant, as does a row out of range.
    return {};
}

bool CaptureSourcesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_sources.size())
        return false;
    if (role == TitleRole)
        m_sources.at(row)->setTitle(value.toString());
    // Emitted even when the title was already equal; updateTitle() depends on that.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CaptureSourcesModel::roleNames() const
{
    // Delegates look the roles up by these exact names, so renaming one breaks its bindings.
    return {
        {IdRole, "id"},
        {TitleRole, "title"},
        {SnapshotRole, "snapshot"},
        {SourceTypeRole, "sourcetype"},
    };
}

int CaptureSourcesModel::count() const
{
    return rowCount();
}

void CaptureSourcesModel::addCaptureSource(const QSharedPointer<CaptureSource> &source)
{
    // The new row's index is the old size: with three sources it is row 3. Views need the begin
    // and end calls around the change to stay in step. The source must not be null, since data()
    // dereferences it.
    const int row = m_sources.size();
    beginInsertRows(QModelIndex(), row, row);
    m_sources.append(source);
    endInsertRows();
    Q_EMIT countChanged();
}

CaptureSource *CaptureSourcesModel::captureSource(const int &row) const
{
    // The pointer is borrowed and stays valid only while the model or another holder keeps the
    // source.
    return row >= 0 && row < m_sources.size() ? m_sources.at(row).data() : nullptr;
}

void CaptureSourcesModel::removeCaptureSource(const int &row)
{
    if (row < 0 || row >= m_sources.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Drops the model's reference; the source is destroyed here if no one else holds one.
    m_sources.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
}

void CaptureSourcesModel::removeCaptureSource(const QSharedPointer<CaptureSource> &source)
{
    const int row = rowOf(source);
    if (row >= 0)
        removeCaptureSource(row);
}

void CaptureSourcesModel::updateTitle(const QSharedPointer<CaptureSource> &source)
{
    const int row = rowOf(source);
    // The source already has this title, so setTitle() returns early and the call serves to emit
    // dataChanged for the row.
    if (row >= 0)
        setData(index(row, 0), source->title(), TitleRole);
}

QList<QSharedPointer<CaptureSource>> CaptureSourcesModel::getCaptureSourceList() const
{
    // The returned list is separate from the model's, but its entries point to the same sources.
    return m_sources;
}

QString CaptureSourcesModel::title(int index) const
{
    const CaptureSource *source = captureSource(index);
    return source ? source->title() : QString();
}

int CaptureSourcesModel::id(int index) const
{
    const CaptureSource *source = captureSource(index);
    return source ? source->id() : -1;
}

QObject *CaptureSourcesModel::snapshot(int index) const
{
    const CaptureSource *source = captureSource(index);
    return source ? source->snapshotObject() : nullptr;
}

CaptureSource::SourceType CaptureSourcesModel::sourcetype(int index) const
{
    const CaptureSource *source = captureSource(index);
    return source ? source->sourceType() : CaptureSource::UNKNOWN;
}

int CaptureSourcesModel::rowOf(const QSharedPointer<CaptureSource> &source) const
{
    for (int row = 0; row < m_sources.size(); ++row) {
        // Compares pointers, not contents. If a source was added twice, the first row is found.
        if (m_sources.at(row) == source)
            return row;
    }
    return -1;
}

} // namespace radov
