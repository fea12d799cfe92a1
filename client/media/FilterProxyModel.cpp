/*
 * Narrows a source model to the rows whose status and type are both in the chosen lists, and
 * announces changes of the count. The setters and the source's row signals run the filter again
 * before numItemsChanged goes out, so a listener reads the new count. A data change is only
 * announced, since the base class filters changed rows itself while dynamic filtering is on, as it
 * is by default.
 */
#include "client/media/FilterProxyModel.h"

#include "client/media/MediaListModel.h"

namespace corvane::media {

FilterProxyModel::FilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

FilterProxyModel::~FilterProxyModel() = default;

void FilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // The base class connects its own slots here, ahead of the ones below, so the proxy's rows are
    // already updated when those run.
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &FilterProxyModel::numItemsChanged);
}

void FilterProxyModel::setFilterMediaType(QList<int> mediaType)
{
    if (mediaType == m_mediaTypes)
        return;
    m_mediaTypes = mediaType;
    invalidate();
    Q_EMIT numItemsChanged();
}

void FilterProxyModel::setFilterMediaStatus(QList<int> mediaStatuses)
{
    if (mediaStatuses == m_mediaStatuses)
        return;
    m_mediaStatuses = mediaStatuses;
    invalidate();
    Q_EMIT numItemsChanged();
}

bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    const int status = source->data(index, MediaListModel::StatusRole).toInt();
    const int filtered = source->data(index, filterRole()).toInt();
    // With statuses {3, 6} and types {4}, a row of status 3 and type 4 passes, and one of status 2
    // and type 4 does not.
    return m_mediaStatuses.contains(status) && m_mediaTypes.contains(filtered);
}

void FilterProxyModel::onNumItemsChanged()
{
    invalidate();
    Q_EMIT numItemsChanged();
}

} // namespace corvane::media
