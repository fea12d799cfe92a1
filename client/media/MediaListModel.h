#pragma once

#include "client/media/Media.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMutex>

namespace corvane::media {

// The meeting's shared items in the order they were added, one row each, for the
// shared-items panel. The model becomes the Qt parent of every item it lists; removing
// a row releases only the row (the item lives on with the model unless its owner
// deletes it). Rows follow the items' status, error, flag and upload-progress changes.
//
// Main thread only; addMedia and remove(int) hold the model's mutex while they change
// the list.
class MediaListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        StatusRole,
        ErrorRole,
        OwnerRole,
        OwnerIdRole,
        IsDownloadingRole,
        IsCancelingRole,
        SequenceRole,
        LocalUrlRole,
        FilesizeRole,
        UrlRole,
        UploadingSizeRole,
    };
    Q_ENUM(Roles)

    explicit MediaListModel(QObject *parent = nullptr);
    ~MediaListModel() override;

    // Rows have no children: a valid parent has none.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Sets the shared fields (ids 257 to 266) through the item's setters; any other
    // role changes nothing. True, with dataChanged of the role, for every row listed.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends the item as the last row and adopts it; a gone item is ignored. Does not
    // look for an item of the same id.
    void addMedia(MediaPtr media);
    // Takes over the shared fields of incoming into the listed item of the same id; the
    // incoming item is neither listed nor adopted.
    void updateMedia(MediaPtr incoming);
    // The first live item of that id, or null.
    MediaPtr media(const QString &id) const;
    MediaPtr media(const int &index) const;
    void remove(const int &index);
    // Every live item of that id.
    void remove(const QString &id);
    void remove(MediaPtr media);
    bool exists(const QString &id) const;
    // In row order; entries may be gone.
    QList<MediaPtr> getMediaList() const;
    void clear();

Q_SIGNALS:
    void countChanged();

private Q_SLOTS:
    void onStatusChanged();
    void onErrorChanged();
    void onDownloadingChanged();
    void onCancelingChanged();
    void onUploadingSizeChanged();

private:
    // The row of the live item, or -1.
    int rowOf(const QObject *item) const;
    void itemChanged(QObject *item, int role);

    QList<MediaPtr> m_items;
    QMutex m_mutex;
};

} // namespace corvane::media
