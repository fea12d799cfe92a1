/*
 * Chooses which sessions an attendee list shows and in what order. A setter stores its condition
 * and invalidates the proxy, which makes Qt consult filterAcceptsRow and lessThan again; a row is
 * read into a Row and judged by helpers that both proxies share. The grid proxy asks its position
 * condition before those helpers, so there even an Active teacher can be left out. Setters and the
 * source's row and data signals end in countChanged, so that QML reads count again.
 */
#include "client/sessions/AttendeesFilterProxyModel.h"

#include "client/sessions/Session.h"
#include "client/sessions/SessionsModel.h"

namespace corvane {

AttendeesFilterProxyModel::AttendeesFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

AttendeesFilterProxyModel::~AttendeesFilterProxyModel() = default;

void AttendeesFilterProxyModel::setFilterUid(const QList<QString> &uids)
{
    if (uids == m_filterUid)
        return;
    m_filterUid = uids;
    // Must come before the signal: listeners read count at once and need the re-filtered rows.
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::setFilterType(int type)
{
    // An unset optional equals no number, so the first call takes effect even with 0.
    if (m_filterType == type)
        return;
    m_filterType = type;
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::setFilterStatus(int status)
{
    if (m_filterStatus == status)
        return;
    m_filterStatus = status;
    invalidate();
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Done before the base call, after which sourceModel() is already the new model and the old
    // one could no longer be reached to stop its count signals.
    if (QAbstractItemModel *previous = sourceModel())
        previous->disconnect(this);
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // After the proxy's own connections, so that listeners read the updated count.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AttendeesFilterProxyModel::onCountChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &AttendeesFilterProxyModel::onCountChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AttendeesFilterProxyModel::onCountChanged);
    // A data change can move a row across the filter, so the count may change although the source
    // has gained or lost no row.
    connect(model, &QAbstractItemModel::dataChanged, this, &AttendeesFilterProxyModel::onDataChanged);
}

void AttendeesFilterProxyModel::onCountChanged()
{
    Q_EMIT countChanged();
}

void AttendeesFilterProxyModel::onDataChanged()
{
    Q_EMIT countChanged();
}

AttendeesFilterProxyModel::Row AttendeesFilterProxyModel::readRow(int sourceRow,
                                                                  const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    Row row;
    row.uid = index.data(SessionsModel::UidRole).toString();
    // The owner picks the filter role with setFilterRole; the type filter compares whatever that
    // role holds.
    row.filterValue = index.data(filterRole());
    row.status = index.data(SessionsModel::StatusRole).toInt();
    row.teacherStatus = index.data(SessionsModel::TeacherStatusRole).toInt();
    row.position = index.data(SessionsModel::PositionRole).toInt();
    return row;
}

bool AttendeesFilterProxyModel::isActiveTeacher(const Row &row)
{
    return row.teacherStatus == Session::TeacherStatusActive;
}

// Type excludes while status requires: with type 2 and status 1, a row of value 2 is dropped, and
// a row of value 3 stays only if its status is 1.
bool AttendeesFilterProxyModel::passesFilters(const Row &row) const
{
    if (m_filterUid.contains(row.uid))
        return false;
    // A value that does not convert to a number reads as 0, so filter type 0 leaves such rows out
    // as well.
    if (m_filterType && row.filterValue.toInt() == *m_filterType)
        return false;
    return !m_filterStatus || row.status == *m_filterStatus;
}

bool AttendeesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const Row row = readRow(sourceRow, sourceParent);
    // The teacher test comes first and overrides all three conditions, even an excluded uid.
    return isActiveTeacher(row) || passesFilters(row);
}

bool AttendeesFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftPosition = left.data(SessionsModel::PositionRole).toInt();
    const int rightPosition = right.data(SessionsModel::PositionRole).toInt();
    if (leftPosition >= 0)
        return leftPosition < rightPosition;

    const bool leftActive = left.data(SessionsModel::TeacherStatusRole).toInt() == Session::TeacherStatusActive;
    const bool rightActive = right.data(SessionsModel::TeacherStatusRole).toInt() == Session::TeacherStatusActive;
    // When just one of the two is an Active teacher, that one goes first and the names are not
    // compared.
    if (leftActive != rightActive)
        return leftActive;

    const QString leftName = left.data(SessionsModel::NameRole).toString();
    const QString rightName = right.data(SessionsModel::NameRole).toString();
    int order = QString::localeAwareCompare(leftName, rightName);
    // A locale's collation may treat different strings as equal; the plain comparison then settles
    // their order. Identical names leave 0, so neither sorts before the other.
    if (order == 0)
        order = QString::compare(leftName, rightName, Qt::CaseSensitive);
    return order < 0;
}

GridAttendeesFilterProxyModel::GridAttendeesFilterProxyModel(QObject *parent)
    : AttendeesFilterProxyModel(parent)
{
}

void GridAttendeesFilterProxyModel::setGridConditionFilter(std::function<bool(int)> condition)
{
    // Functions cannot be compared, hence no check for a change. The condition is kept and called
    // on later filtering too, so whatever it captures must stay valid until it is replaced.
    m_gridCondition = std::move(condition);
    invalidate();
    Q_EMIT countChanged();
}

bool GridAttendeesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Calling an empty std::function would throw, so a missing condition is caught here.
    if (!sourceModel() || !m_gridCondition)
        return false;
    const Row row = readRow(sourceRow, sourceParent);
    if (!m_gridCondition(row.position))
        return false;
    return isActiveTeacher(row) || passesFilters(row);
}

} // namespace corvane
