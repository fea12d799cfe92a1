/*
 * Polls a discovery service on a timer and feeds its answers into a model that the user interface
 * sees through a sorting proxy. Replies arrive asynchronously in onReceiverListReceived(), which
 * refreshes the rows and, after selectReceiver(), also settles which meeting id to announce with
 * receiverSelected(). A selection is tracked twice: m_validating falls as soon as the reply is
 * handled, while the public state remains until resume(), start() or stop(). The role filter is
 * set by start(), which therefore has to come before a selection.
 */
#include "client/network/DiscoveryManager.h"

#include "client/network/ReceiverModel.h"

#include <QQmlEngine>
#include <QSortFilterProxyModel>

namespace corvane::client::discovery {

using corvane::discovery::MachineInfo;
using corvane::discovery::Service;
using corvane::discovery::ServiceConstants;

DiscoveryManager::DiscoveryManager(const QString &branding, QObject *parent, Service *service)
    : QObject(parent)
    , m_timer(this)
    , m_branding(branding)
    , m_service(service)
    , m_model(new ReceiverModel())
    , m_proxy(new QSortFilterProxyModel())
{
    m_timer.setInterval(POLL_INTERVAL);
    m_timer.setSingleShot(false);

    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(ReceiverModel::NameRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic sorting the proxy keeps the order as rows change, so the single sort() call
    // below is enough.
    m_proxy->setDynamicSortFilter(true);
    m_proxy->sort(0, Qt::AscendingOrder);

    connect(m_proxy, &QSortFilterProxyModel::modelReset, this, &DiscoveryManager::itemCountChanged);
    connect(&m_timer, &QTimer::timeout, this, &DiscoveryManager::onTimeout);
    if (m_service)
        connect(m_service, &Service::machineInfoListReceived, this, &DiscoveryManager::onReceiverListReceived);
}

DiscoveryManager::~DiscoveryManager()
{
    m_timer.stop();
    disconnect(this);
    // The proxy goes before the model it reads. Both were created without a parent, so nothing
    // else would free them.
    delete m_proxy;
    delete m_model;
    delete m_service;
}

void DiscoveryManager::start(bool asTeacher)
{
    // Rows and a pending pick belong to the old role's filter and are dropped with it; with an
    // unchanged role the rows stay visible. The role is empty at first, so the first call counts
    // as a change.
    if (_setRoleAsTeacher(asTeacher)) {
        m_model->clear();
        m_validating = false;
        m_pendingMemberId.clear();
        m_pendingMeetingId.clear();
    }
    _setState(Idle);
    // Asked for directly because the timer first fires only after a full interval.
    _request();
    m_timer.start();
}

void DiscoveryManager::stop()
{
    m_timer.stop();
    m_model->clear();
    _setState(Idle);
}

void DiscoveryManager::resume()
{
    _setState(Idle);
}

void DiscoveryManager::selectReceiver(const QString &memberId, const QString &meetingId)
{
    // Polling pauses here and is started again by onReceiverListReceived().
    m_timer.stop();
    _setState(Validating);
    m_validating = true;
    m_pendingMemberId = memberId;
    m_pendingMeetingId = meetingId;
    _request();
}

QSortFilterProxyModel *DiscoveryManager::receiversDiscovered() const
{
    return m_proxy;
}

int DiscoveryManager::itemCount() const
{
    return m_model->rowCount();
}

DiscoveryManager::State DiscoveryManager::state() const
{
    return m_state;
}

void DiscoveryManager::onTimeout()
{
    _request();
}

void DiscoveryManager::onReceiverListReceived(const QList<MachineInfo> &infos)
{
    QList<QSharedPointer<ReceiverInfo>> receivers;
    receivers.reserve(infos.size());
    for (const MachineInfo &info : infos)
        receivers.append(QSharedPointer<ReceiverInfo>::create(info.name, info.meetingId, info.memberId));

    if (!m_validating) {
        m_model->updateModelData(receivers);
        return;
    }
    // A failed request also arrives empty: keep the rows shown, and join the receiver
    // the user picked with the meeting id it had.
    if (!receivers.isEmpty())
        m_model->updateModelData(receivers);
    // If the pick had "0167772161" and the member now lists "0167772162", the new id wins. The
    // remembered id serves only when the model no longer knows the member.
    const QString current = m_model->findByMemberId(m_pendingMemberId);
    const QString meetingId = current.isEmpty() ? m_pendingMeetingId : current;
    m_timer.start();
    // The pick is cleared before the signal, so a slot that starts a new selection does not have
    // it wiped afterwards.
    m_validating = false;
    m_pendingMemberId.clear();
    m_pendingMeetingId.clear();
    // The state stays Validating until the join procedure resumes, starts or stops.
    Q_EMIT receiverSelected(meetingId);
}

bool DiscoveryManager::_setRoleAsTeacher(bool asTeacher)
{
    const QString role = asTeacher ? ServiceConstants::ROLE_TEACHER : ServiceConstants::ROLE_ANY;
    if (role == m_role)
        return false;
    m_role = role;
    return true;
}

void DiscoveryManager::_setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void DiscoveryManager::_request()
{
    // The service refuses an empty role without sending any signal, so a request made before the
    // first start() gets no reply.
    if (m_service)
        m_service->getMachineInfos(m_branding, m_role, ServiceConstants::MAX_AGE);
}

void registerQmlTypes()
{
    qmlRegisterUncreatableType<DiscoveryManager>("Corvane", 1, 0, "DiscoveryManager",
                                                 QStringLiteral("DiscoveryManager is owned by Client"));
    qmlRegisterUncreatableType<ReceiverModel>("Corvane", 1, 0, "ReceiverModel",
                                              QStringLiteral("ReceiverModel is owned by DiscoveryManager"));
}

} // namespace corvane::client::discovery
