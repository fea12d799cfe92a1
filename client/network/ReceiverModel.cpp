/*
 * Presents a list of receivers to Qt views, one row each. The list is exchanged as a whole inside
 * a model reset, and views read single fields through the roles; lookups by member id go over the
 * same list.
 */
#include "client/network/ReceiverModel.h"

namespace corvane::client::discovery {

ReceiverInfo::ReceiverInfo(const QString &name, const QString &meetingId, const QString &memberId)
    : m_name(name)
    , m_meetingId(meetingId)
    , m_memberId(memberId)
{
}

QString ReceiverInfo::name() const
{
    return m_name;
}

QString ReceiverInfo::meetingId() const
{
    return m_meetingId;
}

QString ReceiverInfo::memberId() const
{
    return m_memberId;
}

ReceiverModel::ReceiverModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ReceiverModel::rowCount(const QModelIndex &) const
{
    return m_receivers.size();
}

QVariant ReceiverModel::data(const QModelIndex &index, int role) const
{
    // An index kept from before a reset may point past the new, shorter list; it gets an empty
    // value.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_receivers.size())
        return {};
    const QSharedPointer<ReceiverInfo> &receiver = m_receivers.at(index.row());
    switch (role) {
    case NameRole:
        return receiver->name();
    case MeetingIdRole:
        return receiver->meetingId();
    case MemberIdRole:
        return receiver->memberId();
    default:
        return {};
    }
}

QHash<int, QByteArray> ReceiverModel::roleNames() const
{
    // These are the names under which QML delegates reach the roles, so renaming one breaks the
    // bindings that use it.
    return {{NameRole, QByteArrayLiteral("name")},
            {MeetingIdRole, QByteArrayLiteral("meetingId")},
            {MemberIdRole, QByteArrayLiteral("memberId")}};
}

// The entries must not be null, as data() and findByMemberId() use them unchecked. A ReceiverInfo
// cannot change once built, so an altered receiver needs a new object.
void ReceiverModel::updateModelData(const QList<QSharedPointer<ReceiverInfo>> &receivers)
{
    beginResetModel();
    m_receivers = receivers;
    endResetModel();
}

void ReceiverModel::clear()
{
    beginResetModel();
    m_receivers.clear();
    endResetModel();
}

int ReceiverModel::count() const
{
    return m_receivers.size();
}

QString ReceiverModel::findByMemberId(const QString &memberId) const
{
    for (const QSharedPointer<ReceiverInfo> &receiver : m_receivers) {
        if (receiver->memberId() == memberId)
            return receiver->meetingId();
    }
    return {};
}

} // namespace corvane::client::discovery
