#pragma once

#include <QSortFilterProxyModel>
#include <QVector>

namespace corvane::teacher {

// The sessions whose value under the filter role (the teacher status, for the meeting)
// is the filter value; numItems follows every change of the source, and is announced
// after each.
class TeacherFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)

public:
    explicit TeacherFilterProxyModel(QObject *parent = nullptr);
    ~TeacherFilterProxyModel() override;

    int numItems() const { return rowCount(); }
    int filterValue() const { return m_filterValue; }
    void setFilterValue(int value);

    void setSourceModel(QAbstractItemModel *model) override;

Q_SIGNALS:
    void numItemsChanged();

private Q_SLOTS:
    void onNumItemsChanged();
    // Filters again only when the filter role may have changed: with hundreds of rows,
    // filtering them all for every other change of a row (a grid place) adds up.
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_filterValue = 0;
};

} // namespace corvane::teacher
