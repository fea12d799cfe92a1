/*
 * Narrows a source model to the rows whose integer under filterRole() equals m_filterValue, and
 * turns row and data changes of the source into numItemsChanged. setSourceModel() adds its own
 * connections after those of the base class, and they lead to the two slots below. The signal may
 * also come when the count has stayed the same.
 */
#include "client/sessions/TeacherFilterProxyModel.h"

namespace corvane::teacher {

TeacherFilterProxyModel::TeacherFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

TeacherFilterProxyModel::~TeacherFilterProxyModel()
{
    if (QAbstractItemModel *source = sourceModel()) {
        source->disconnect(this);
        disconnect(source);
    }
}

void TeacherFilterProxyModel::setFilterValue(int value)
{
    m_filterValue = value;
    invalidate();
    Q_EMIT numItemsChanged();
}

void TeacherFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *previous = sourceModel())
        previous->disconnect(this);
    // Comes before the connects below because slots run in connection order: a listener reading
    // numItems would otherwise get the count from before the change.
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &TeacherFilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TeacherFilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TeacherFilterProxyModel::onNumItemsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &TeacherFilterProxyModel::onDataChanged);
}

void TeacherFilterProxyModel::onNumItemsChanged()
{
    // The proxy has filtered the rows that came, went or moved already (its own
    // connections come first): filtering every row again would add nothing.
    Q_EMIT numItemsChanged();
}

void TeacherFilterProxyModel::onDataChanged(const QModelIndex &, const QModelIndex &, const QVector<int> &roles)
{
    // By Qt's convention an empty list of roles means that any role may have changed.
    if (roles.isEmpty() || roles.contains(filterRole()))
        invalidate();
    Q_EMIT numItemsChanged();
}

bool TeacherFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    // A missing or non-numeric value reads as 0, so such a row is accepted while the filter value
    // is 0.
    return sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toInt() == m_filterValue;
}

} // namespace corvane::teacher
