#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvane {

// The attendee lists over the sessions model: rows whose uid is excluded or whose value
// under the filter role is the filtered type are left out, a row must have the filter
// status, and an Active teacher is always shown. Sorted by place in the grid, Active
// teachers first, then by name.
class AttendeesFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AttendeesFilterProxyModel(QObject *parent = nullptr);
    ~AttendeesFilterProxyModel() override;

    int count() const { return rowCount(); }

    // Each re-filters and emits countChanged only when the value changes. Until they are
    // set, no type is left out and any status passes.
    void setFilterUid(const QList<QString> &uids);
    void setFilterType(int type);
    void setFilterStatus(int status);

    void setSourceModel(QAbstractItemModel *model) override;

Q_SIGNALS:
    void countChanged();

protected Q_SLOTS:
    void onCountChanged();
    void onDataChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

    // The row's fields the filters read.
    struct Row
    {
        QString uid;
        QVariant filterValue;
        int status = 0;
        int teacherStatus = 0;
        int position = -1;
    };
    Row readRow(int sourceRow, const QModelIndex &sourceParent) const;
    // The uid, type and status conditions.
    bool passesFilters(const Row &row) const;
    static bool isActiveTeacher(const Row &row);

private:
    QList<QString> m_filterUid;
    std::optional<int> m_filterType;
    std::optional<int> m_filterStatus;
};

// The attendees with (or without) a place in the presentation grid: the attendee
// conditions and a condition on the row's grid position. Without a condition no row is
// shown.
class GridAttendeesFilterProxyModel : public AttendeesFilterProxyModel
{
    Q_OBJECT

public:
    explicit GridAttendeesFilterProxyModel(QObject *parent = nullptr);

    // Always re-filters and emits countChanged.
    void setGridConditionFilter(std::function<bool(int)> condition);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    std::function<bool(int)> m_gridCondition;
};

} // namespace corvane
