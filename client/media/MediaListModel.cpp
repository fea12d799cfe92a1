/*
 * Presents an ordered list of guarded item pointers as a flat Qt list model. addMedia adopts an
 * item and connects to its change signals; the slots then look up the sender's row and emit
 * dataChanged for the one role concerned. setData and updateMedia change an item through its
 * setters, and removals all end in remove(int). An item can be deleted elsewhere while its row
 * remains, so code that reads an item checks the pointer first.
 */
#include "client/media/MediaListModel.h"

#include "client/media/FileMedia.h"
#include "client/media/WebMedia.h"

#include <QDebug>
#include <QMutexLocker>

namespace corvane::media {

MediaListModel::MediaListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

MediaListModel::~MediaListModel() = default;

int MediaListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MediaListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    // The row stays when its item is deleted elsewhere; the guarded pointer then reads null and
    // the row gives no data.
    const Media *item = m_items.at(index.row());
    if (!item)
        return QVariant();
    // Null for an item of another class, while a VideoFile also passes as a FileMedia. The roles
    // special to a subclass give an invalid value on other items.
    const auto *file = qobject_cast<const FileMedia *>(item);
    const auto *web = qobject_cast<const WebMedia *>(item);
    switch (role) {
    case IdRole:
        return item->id();
    case NameRole:
        return item->name();
    case TypeRole:
        return int(item->type());
    case StatusRole:
        return int(item->status());
    case ErrorRole:
        return int(item->error());
    case OwnerRole:
        return item->owner();
    case OwnerIdRole:
        return item->ownerId();
    case IsDownloadingRole:
        return item->isDownloading();
    case IsCancelingRole:
        return item->isCanceling();
    case SequenceRole:
        return item->sequence();
    case LocalUrlRole:
        return file ? QVariant(file->localUrl()) : QVariant();
    case FilesizeRole:
        return file ? QVariant(file->filesize()) : QVariant();
    case UrlRole:
        return web ? QVariant(web->url()) : QVariant();
    case UploadingSizeRole:
        return file ? QVariant(file->uploadingSize()) : QVariant();
    default:
        return QVariant();
    }
}

bool MediaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return false;
    if (Media *item = m_items.at(index.row())) {
        switch (role) {
        case IdRole:
            item->setId(value.toString());
            break;
        case NameRole:
            item->setName(value.toString());
            break;
        case TypeRole:
            item->setType(Media::MediaType(value.toInt()));
            break;
        case StatusRole:
            item->setStatus(Media::MediaStatus(value.toInt()));
            break;
        case ErrorRole:
            item->setError(Media::MediaError(value.toInt()));
            break;
        case OwnerRole:
            item->setOwner(value.toString());
            break;
        case OwnerIdRole:
            item->setOwnerId(value.toString());
            break;
        case IsDownloadingRole:
            item->setDownloading(value.toBool());
            break;
        case IsCancelingRole:
            item->setCanceling(value.toBool());
            break;
        case SequenceRole:
            item->setSequence(value.toString());
            break;
        default:
            break;
        }
    }
    // Id, name, type, owner, owner id and sequence have no slot in this model, so this is their
    // notice to the views. For status, error and the two flags, a changed value has already caused
    // one dataChanged through itemChanged.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MediaListModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {NameRole, "name"},
        {TypeRole, "type"},
        {StatusRole, "status"},
        {ErrorRole, "error"},
        {OwnerRole, "owner"},
        {OwnerIdRole, "ownerId"},
        {IsDownloadingRole, "isDownloading"},
        {IsCancelingRole, "isCanceling"},
        {SequenceRole, "sequence"},
        {LocalUrlRole, "localUrl"},
        {FilesizeRole, "filesize"},
        {UrlRole, "url"},
        {UploadingSizeRole, "uploadingSize"},
    };
}

void MediaListModel::addMedia(MediaPtr media)
{
    if (!media)
        return;
    // Held to the end of the function, signals included. A default QMutex is not recursive, so a
    // slot run directly from here must not call addMedia or remove.
    QMutexLocker lock(&m_mutex);
    const int row = m_items.size();
    // Must come before the append: views and proxies rely on the begin and end calls to bracket
    // the change.
    beginInsertRows(QModelIndex(), row, row);
    media->setParent(this);
    m_items.append(media);
    endInsertRows();

    // An item listed again is not followed twice.
    disconnect(media, nullptr, this, nullptr);
    if (!connect(media, &Media::statusChanged, this, &MediaListModel::onStatusChanged))
        qDebug() << "Cannot connect Media::statusChanged signal";
    if (!connect(media, &Media::errorChanged, this, &MediaListModel::onErrorChanged))
        qDebug() << "Cannot connect Media::errorChanged signal";
    if (!connect(media, &Media::downloadingChanged, this, &MediaListModel::onDownloadingChanged))
        qDebug() << "Cannot connect Media::downloadingChanged signal";
    if (!connect(media, &Media::cancelingChanged, this, &MediaListModel::onCancelingChanged))
        qDebug() << "Cannot connect Media::cancelingChanged signal";
    if (auto *file = qobject_cast<FileMedia *>(media.data()))
        connect(file, &FileMedia::uploadingSizeChanged, this, &MediaListModel::onUploadingSizeChanged);
    Q_EMIT countChanged();
}

void MediaListModel::updateMedia(MediaPtr incoming)
{
    if (!incoming)
        return;
    const MediaPtr listed = media(incoming->id());
    if (!listed)
        return;
    listed->update(incoming);
    // Looked up only after the update, because the setters' signals run slots that may have
    // changed the list.
    const int row = rowOf(listed);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    // An empty role list tells views that any role may have changed.
    Q_EMIT dataChanged(changed, changed, {});
}

MediaPtr MediaListModel::media(const QString &id) const
{
    for (const MediaPtr &item : m_items) {
        if (item && item->id() == id)
            return item;
    }
    return nullptr;
}

MediaPtr MediaListModel::media(const int &index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index);
}

void MediaListModel::remove(const int &index)
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // Only the row goes: the item keeps its parent and its connections to this model.
    m_items.removeAt(index);
    endRemoveRows();
    Q_EMIT countChanged();
}

void MediaListModel::remove(const QString &id)
{
    // Loops over a copy, since remove(int) changes m_items, and finds each row anew because rows
    // shift. With ids a, b, a, the second a has moved from row 2 to row 1 once row 0 is gone.
    const QList<MediaPtr> snapshot = m_items;
    for (const MediaPtr &item : snapshot) {
        if (item && item->id() == id)
            remove(rowOf(item));
    }
}

void MediaListModel::remove(MediaPtr media)
{
    // Without this check a null pointer would match, in indexOf, a row whose item is gone.
    if (!media)
        return;
    const int row = m_items.indexOf(media);
    if (row >= 0)
        remove(row);
}

bool MediaListModel::exists(const QString &id) const
{
    return !media(id).isNull();
}

QList<MediaPtr> MediaListModel::getMediaList() const
{
    return m_items;
}

void MediaListModel::clear()
{
    // Removes by position, so rows whose item is gone are cleared too; countChanged is emitted
    // once per row.
    while (!m_items.isEmpty())
        remove(0);
}

int MediaListModel::rowOf(const QObject *item) const
{
    if (!item)
        return -1;
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row) && m_items.at(row).data() == item)
            return row;
    }
    return -1;
}

void MediaListModel::itemChanged(QObject *item, int role)
{
    // An item taken out of the list can still signal; it has no row, so nothing is emitted for it.
    const int row = rowOf(item);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {role});
}

void MediaListModel::onStatusChanged()
{
    // sender() names the item only while the slot runs from a signal; outside one it is null, and
    // itemChanged then does nothing.
    itemChanged(sender(), StatusRole);
}

void MediaListModel::onErrorChanged()
{
    itemChanged(sender(), ErrorRole);
}

void MediaListModel::onDownloadingChanged()
{
    itemChanged(sender(), IsDownloadingRole);
}

void MediaListModel::onCancelingChanged()
{
    itemChanged(sender(), IsCancelingRole);
}

void MediaListModel::onUploadingSizeChanged()
{
    itemChanged(sender(), UploadingSizeRole);
}

} // namespace corvane::media
