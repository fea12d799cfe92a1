#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>
#include <QString>

namespace corvane::client::discovery {

// One receiver offered to the user: its room name, meeting id and registry member id.
class ReceiverInfo
{
public:
    ReceiverInfo(const QString &name, const QString &meetingId, const QString &memberId);

    QString name() const;
    QString meetingId() const;
    QString memberId() const;

private:
    const QString m_name;
    const QString m_meetingId;
    const QString m_memberId;
};

// The receivers of the last registry answer, in the registry's order.
class ReceiverModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, MeetingIdRole, MemberIdRole };

    explicit ReceiverModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row inside one model reset.
    void updateModelData(const QList<QSharedPointer<ReceiverInfo>> &receivers);
    void clear();
    int count() const;
    // The meeting id of the first row with exactly this member id; empty when none.
    QString findByMemberId(const QString &memberId) const;

private:
    QList<QSharedPointer<ReceiverInfo>> m_receivers;
};

} // namespace corvane::client::discovery
