#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace corvane::media {

// The shared items of one kind for a tab of the shared-items panel: a row passes when
// its status (role 260 of the source) is in the status list and the value of the
// filter role is in the type list. Both lists start empty, so nothing passes until
// they are set. numItems is the number of rows that pass; it is signalled again on
// every change of the source.
class FilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)

public:
    explicit FilterProxyModel(QObject *parent = nullptr);
    ~FilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;
    int numItems() const { return rowCount(); }

    // Nothing happens when the list is the current one.
    Q_INVOKABLE void setFilterMediaType(QList<int> mediaType);
    Q_INVOKABLE void setFilterMediaStatus(QList<int> mediaStatuses);

Q_SIGNALS:
    void numItemsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private Q_SLOTS:
    void onNumItemsChanged();

private:
    QList<int> m_mediaTypes;
    QList<int> m_mediaStatuses;
};

} // namespace corvane::media
