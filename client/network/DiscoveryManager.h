#pragma once

#include "client/network/DiscoveryService.h"

#include <QList>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTimer>

namespace corvane::client::discovery {

class ReceiverModel;

// The receivers the user can join without typing a meeting id: the registry's members
// of this edition's branding and the user's role, asked for every 30 seconds and kept
// sorted by name. Picking one asks the registry once more, so that the meeting id
// handed to the join is the receiver's current one.
class DiscoveryManager : public QObject
{
    Q_OBJECT
    // The proxy's class is complete here: the user interface reads the list through the
    // property, which needs the type's meta-object.
    Q_PROPERTY(QSortFilterProxyModel *receiversDiscovered READ receiversDiscovered CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged FINAL)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State { Idle = 0, Validating = 1 };
    Q_ENUM(State)

    static constexpr int POLL_INTERVAL = 30000;

    // Takes ownership of service.
    DiscoveryManager(const QString &branding, QObject *parent, corvane::discovery::Service *service);
    ~DiscoveryManager() override;

    // Polls the registry for the teacher role, or for any role.
    void start(bool asTeacher);
    void stop();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void selectReceiver(const QString &memberId, const QString &meetingId);

    QSortFilterProxyModel *receiversDiscovered() const;
    int itemCount() const;
    State state() const;

Q_SIGNALS:
    void stateChanged();
    void receiverSelected(const QString &meetingId);
    void itemCountChanged();

private Q_SLOTS:
    void onTimeout();
    void onReceiverListReceived(const QList<corvane::discovery::MachineInfo> &infos);

private:
    // True when the role filter changed.
    bool _setRoleAsTeacher(bool asTeacher);
    void _setState(State state);
    void _request();

    QTimer m_timer;
    const QString m_branding;
    QString m_role;
    corvane::discovery::Service *m_service = nullptr;
    ReceiverModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    State m_state = Idle;
    QString m_pendingMemberId;
    QString m_pendingMeetingId;
    bool m_validating = false;
};

// Offers DiscoveryManager and ReceiverModel to the user interface in module "Corvane"
// 1.0, where neither can be created: the shell owns the manager, the manager its model.
void registerQmlTypes();

} // namespace corvane::client::discovery
