#include "client/sessions/SessionsModel.h"

#include <QDebug>

#include <algorithm>
#include <functional>

namespace corvane {

namespace {

// How far around its hint a session's row is looked for before every hint is made again.
constexpr int kHintReach = 32;

} // namespace

SessionsModel::SessionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

SessionsModel::~SessionsModel()
{
    // The sessions it owns go with it; none of them may reach it on the way.
    for (const auto &session : qAsConst(m_sessions)) {
        if (session)
            session->disconnect(this);
    }
    for (const auto &sessions : qAsConst(m_byUid)) {
        for (Session *session : sessions)
            session->removeUidIndex(this);
    }
    if (m_localSession)
        m_localSession->disconnect(this);
    if (m_whiteboardSession)
        m_whiteboardSession->disconnect(this);
}

// -- Model ------------------------------------------------------------------------------

int SessionsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, or views would walk an endless tree.
    return parent.isValid() ? 0 : m_sessions.size();
}

QVariant SessionsModel::data(const QModelIndex &index, int role) const
{
    const Session *session = index.isValid() ? this->session(index.row()) : nullptr;
    if (!session)
        return QVariant();
    switch (role) {
    case UidRole:
        return session->uid();
    case NameRole:
        return session->name();
    case TypeRole:
        return int(session->type());
    case OSRole:
        return int(session->os());
    case StatusRole:
        return int(session->status());
    case SizeRole:
        return session->size();
    case SelectedRole:
        return session->selected();
    case TeacherStatusRole:
        return int(session->teacherStatus());
    case PositionRole:
        return session->positionInPresentation();
    case IsMaximizedRole:
        return session->isMaximized();
    default:
        return QVariant();
    }
}

bool SessionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Session *session = index.isValid() ? this->session(index.row()) : nullptr;
    if (!session)
        return false;

    // Each editable role: the field as the model shows it, and its setter. Values are
    // compared as the field's own type (QVariant's own comparison differs between Qt
    // versions), before and after the setter, so that a value the session refuses
    // counts as no change.
    std::function<QVariant()> current;
    std::function<void()> apply;
    switch (role) {
    case NameRole:
        current = [session] { return QVariant(session->name()); };
        apply = [session, value] { session->setName(value.toString()); };
        break;
    case StatusRole:
        current = [session] { return QVariant(int(session->status())); };
        apply = [session, value] { session->setStatus(Session::SessionStatus(value.toInt())); };
        break;
    case SizeRole:
        current = [session] { return QVariant(session->size()); };
        apply = [session, value] { session->setSize(value.toSize()); };
        break;
    case SelectedRole:
        current = [session] { return QVariant(session->selected()); };
        apply = [session, value] { session->setSelected(value.toBool()); };
        break;
    case TeacherStatusRole:
        current = [session] { return QVariant(int(session->teacherStatus())); };
        apply = [session, value] { session->setTeacherStatus(Session::TeacherStatus(value.toInt())); };
        break;
    case PositionRole:
        current = [session] { return QVariant(session->positionInPresentation()); };
        apply = [session, value] { session->setPositionInPresentation(value.toInt()); };
        break;
    case IsMaximizedRole:
        current = [session] { return QVariant(session->isMaximized()); };
        apply = [session, value] { session->setIsMaximized(value.toBool()); };
        break;
    default:
        return false;
    }

    const auto same = [role](const QVariant &a, const QVariant &b) {
        switch (role) {
        case NameRole:
            return a.toString() == b.toString();
        case SizeRole:
            return a.toSize() == b.toSize();
        case SelectedRole:
        case IsMaximizedRole:
            return a.toBool() == b.toBool();
        default:
            return a.toInt() == b.toInt();
        }
    };
    const QVariant before = current();
    if (same(before, value))
        return false;
    apply();
    if (same(before, current()))
        return false;
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> SessionsModel::roleNames() const
{
    return {
        {UidRole, "uid"},
        {NameRole, "name"},
        {TypeRole, "type"},
        {OSRole, "os"},
        {StatusRole, "status"},
        {SizeRole, "size"},
        {SelectedRole, "selected"},
        {TeacherStatusRole, "teacherStatus"},
        {PositionRole, "position"},
        {IsMaximizedRole, "isMaximized"},
    };
}

void SessionsModel::move(int from, int to)
{
    const int high = qMax(from, to);
    const int low = qMin(from, to);
    if (low < 0 || high >= m_sessions.size())
        return;
    if (!beginMoveRows(QModelIndex(), high, high, QModelIndex(), low))
        return;
    m_sessions.move(high, low);
    endMoveRows();
}

// -- Adding and removing ----------------------------------------------------------------

void SessionsModel::addSession(Session *session)
{
    if (!session)
        return;
    const int row = m_sessions.size();
    beginInsertRows(QModelIndex(), row, row);
    session->setParent(this);
    m_sessions.append(session);
    indexSession(session, row);
    endInsertRows();

    connect(session, &Session::statusChanged, this, [this, session] { statusChangedOf(session); });
    connect(session, &Session::rotationChanged, this, [this, session] { Q_EMIT rotationChanged(session); });
    connect(session, &Session::teacherStatusChanged, this, [this, session] { teacherStatusChangedOf(session); });
    connect(session, &Session::positionInPresentationChanged, this, [this, session] { positionChangedOf(session); });
    connect(session, &Session::isMaximizedChanged, this, [this, session] { isMaximizedChangedOf(session); });
    connect(session, &Session::shapeReceived, this, &SessionsModel::shapeReceived);
    connect(session, &Session::whiteboardShapeAdded, this, &SessionsModel::shapeAdded);
    Q_EMIT countChanged();
}

void SessionsModel::removeSession(const int &row)
{
    if (row < 0 || row >= m_sessions.size())
        return;
    Session *session = m_sessions.at(row).data();
    takeRow(row, session);
    Q_EMIT countChanged();
    // Its connections stay: the Disconnected status that closing leads to deletes it.
    // Closed only once the row is gone, so that what closing sets off sees the model
    // complete.
    if (session && session != m_localSession) {
        session->setWhiteboard(nullptr);
        session->close();
    }
}

void SessionsModel::removeSession(const QString &uid)
{
    if (Session *session = this->session(uid))
        removeSession(rowOf(session));
}

void SessionsModel::removeSession(Session *session)
{
    if (session)
        removeSession(rowOf(session));
}

void SessionsModel::takeRow(int row, Session *session, bool dying)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_sessions.removeAt(row);
    // Before the views hear of it: whoever they tell must no longer find the session.
    if (session)
        unindexSession(session, dying);
    endRemoveRows();
}

// -- Lookups ------------------------------------------------------------------------------

Session *SessionsModel::session(const int &row) const
{
    return row >= 0 && row < m_sessions.size() ? m_sessions.at(row).data() : nullptr;
}

Session *SessionsModel::session(const QString &uid) const
{
    const auto filed = m_byUid.constFind(uid);
    if (filed == m_byUid.constEnd())
        return nullptr;
    if (filed->size() == 1)
        return filed->first();
    // Different sessions with one uid: the one in the earliest row, as a scan would find.
    Session *first = nullptr;
    int firstRow = -1;
    for (Session *session : *filed) {
        const int row = rowOf(session);
        if (row >= 0 && (firstRow < 0 || row < firstRow)) {
            first = session;
            firstRow = row;
        }
    }
    return first;
}

Session *SessionsModel::getSession(const QString &uid) const
{
    return session(uid);
}

bool SessionsModel::exists(const QString &uid) const
{
    return m_byUid.contains(uid);
}

QList<Session *> SessionsModel::getSessionList() const
{
    QList<Session *> list;
    list.reserve(m_sessions.size());
    for (const auto &session : m_sessions)
        list.append(session.data());
    return list;
}

int SessionsModel::rowOf(const Session *session) const
{
    const auto listed = m_listed.constFind(session);
    if (listed == m_listed.constEnd())
        return -1;
    if (listed->copies > 1) {
        // Listed twice: the first copy's row, which a hint cannot tell.
        for (int row = 0; row < m_sessions.size(); ++row) {
            if (m_sessions.at(row) == session)
                return row;
        }
        return -1;
    }
    const int hint = listed->row;
    if (hint < m_sessions.size() && m_sessions.at(hint) == session)
        return hint;
    // Rows taken out or moved since the hint was made put a session a few places off it:
    // looked for around the hint first, and only when it is further off are all the hints
    // made right again, in one pass.
    const int from = qMax(0, qMin(hint, m_sessions.size()) - kHintReach);
    const int to = qMin(m_sessions.size(), hint + kHintReach + 1);
    for (int row = from; row < to; ++row) {
        if (m_sessions.at(row) == session) {
            m_listed[session].row = row;
            return row;
        }
    }
    refreshRows();
    const int row = m_listed.value(session).row;
    // A session in the middle of being deleted reads null in its row.
    return row < m_sessions.size() && m_sessions.at(row) == session ? row : -1;
}

// -- Index by uid -------------------------------------------------------------------------

void SessionsModel::indexSession(Session *session, int row)
{
    const auto listed = m_listed.find(session);
    if (listed != m_listed.end()) {
        ++listed->copies;
        return;
    }
    Session *key = session;
    // Deleted by someone else: its rows read null and go, and so does its entry.
    const QMetaObject::Connection deathWatch = connect(session, &QObject::destroyed, &m_deathWatch, [this, key] {
        if (!m_listed.contains(key))
            return;
        for (int row = m_sessions.size() - 1; row >= 0; --row) {
            if (!m_sessions.at(row)) {
                takeRow(row, key, true);
                Q_EMIT countChanged();
            }
        }
    });
    m_listed.insert(session, Listed{row, 1, session->uid(), deathWatch});
    fileUnder(session->uid(), session);
    session->addUidIndex(this);
}

void SessionsModel::unindexSession(Session *session, bool dying)
{
    const auto listed = m_listed.find(session);
    if (listed == m_listed.end() || --listed->copies > 0)
        return;
    unfile(listed->uid, session);
    disconnect(listed->deathWatch);
    m_listed.erase(listed);
    // A session being deleted has lost its own part already: nothing to tell it.
    if (!dying)
        session->removeUidIndex(this);
}

void SessionsModel::sessionUidChanged(Session *session)
{
    // Filed under the uid the index kept for it.
    const auto listed = m_listed.find(session);
    if (listed == m_listed.end())
        return;
    unfile(listed->uid, session);
    listed->uid = session->uid();
    fileUnder(listed->uid, session);
}

void SessionsModel::fileUnder(const QString &uid, Session *session)
{
    m_byUid[uid].append(session);
}

void SessionsModel::unfile(const QString &uid, const Session *session)
{
    const auto filed = m_byUid.find(uid);
    if (filed == m_byUid.end())
        return;
    const auto at = std::find(filed->begin(), filed->end(), session);
    if (at != filed->end())
        filed->erase(at);
    if (filed->isEmpty())
        m_byUid.erase(filed);
}

void SessionsModel::refreshRows() const
{
    // From the end, so that a session listed twice keeps its first row.
    for (int row = m_sessions.size() - 1; row >= 0; --row) {
        const auto listed = m_listed.find(m_sessions.at(row).data());
        if (listed != m_listed.end())
            listed->row = row;
    }
}

// -- Selection ------------------------------------------------------------------------

QList<Session *> SessionsModel::selectedSessions() const
{
    QList<Session *> selected;
    for (const auto &session : m_sessions) {
        if (session && session->selected() && session->status() != Session::SessionDisconnecting
            && session->status() != Session::SessionDisconnected)
            selected.append(session);
    }
    return selected;
}

void SessionsModel::removeSelected()
{
    for (Session *session : selectedSessions())
        removeSession(session);
}

void SessionsModel::selectSession(const int &row, const bool &selected)
{
    _setData(row, selected, SelectedRole);
}

void SessionsModel::_setData(const int &row, const QVariant &value, int role)
{
    if (!setData(index(row, 0), value, role))
        qWarning() << "Model data not set: " << row << value << role;
}

// -- Local and whiteboard sessions --------------------------------------------------------

void SessionsModel::setLocalSession(Session *session)
{
    if (session == m_localSession)
        return;
    if (m_localSession) {
        // Still the local session here, so taking out its row does not close it.
        removeSession(m_localSession.data());
        m_localSession->disconnect(this);
    }
    m_localSession = session;
    Q_EMIT localSessionChanged();
    if (session && session->teacherStatus() != Session::TeacherStatusNone
        && session->type() != Session::SessionTypeLobby)
        addSession(session);
}

void SessionsModel::setWhiteboardSession(Session *session)
{
    if (session == m_whiteboardSession)
        return;
    disconnect(m_whiteboardShapes);
    m_whiteboardSession = session;
    if (session)
        m_whiteboardShapes = connect(session, &Session::whiteboardShapeAdded, this,
                                     [this](const ShapeModel *shape) { relayShape(shape); });
    Q_EMIT whiteboardSessionChanged();
}

void SessionsModel::onShapeAdded(const ShapeModel *shape)
{
    if (senderSession())
        relayShape(shape);
}

void SessionsModel::relayShape(const ShapeModel *shape)
{
    for (Session *session : connectedRemoteSessions())
        session->notifyShapeAdded(shape, 1.0, 1.0);
}

// -- Bulk operations ------------------------------------------------------------------------

QList<Session *> SessionsModel::connectedRemoteSessions() const
{
    QList<Session *> sessions;
    for (const auto &session : m_sessions) {
        if (session && session != m_localSession && session->status() == Session::SessionConnected)
            sessions.append(session);
    }
    return sessions;
}

void SessionsModel::resetViewingPresenter()
{
    for (Session *session : connectedRemoteSessions()) {
        if (session->viewAD()) {
            session->enableScreenPresenterTrack(false);
            session->enableCameraPresenterTrack(false);
        }
        session->setViewAD(false);
    }
}

void SessionsModel::updateSessionsViewingPresenter(const bool &screen, const bool &camera)
{
    for (Session *session : connectedRemoteSessions()) {
        if (session->viewAD()) {
            session->enableScreenPresenterTrack(screen);
            session->enableCameraPresenterTrack(camera);
        }
    }
}

void SessionsModel::mutePlayers(const bool &mute, const QString &uid)
{
    for (Session *session : connectedRemoteSessions())
        session->mutePlayer(session->uid() == uid ? !mute : mute);
}

void SessionsModel::enableCamera(const bool &enable)
{
    for (Session *session : connectedRemoteSessions())
        session->enableCameraTrack(enable);
}

// -- Forwarded session changes ------------------------------------------------------------

Session *SessionsModel::senderSession() const
{
    return qobject_cast<Session *>(sender());
}

void SessionsModel::notifyRow(const Session *session, int role)
{
    const int row = rowOf(session);
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {role});
}

// The slots work on the sender, for whoever calls them. The model's own connections go
// straight to the handlers with the session they were made for: asking Qt for the
// sender walks every connection to the model, one per session and signal.
void SessionsModel::onStatusChanged()
{
    if (Session *session = senderSession())
        statusChangedOf(session);
}

void SessionsModel::onRotationChanged()
{
    if (Session *session = senderSession())
        Q_EMIT rotationChanged(session);
}

void SessionsModel::onTeacherStatusChanged()
{
    if (Session *session = senderSession())
        teacherStatusChangedOf(session);
}

void SessionsModel::onPositionInPresentationChanged()
{
    if (Session *session = senderSession())
        positionChangedOf(session);
}

void SessionsModel::onIsMaximizedChanged()
{
    if (Session *session = senderSession())
        isMaximizedChangedOf(session);
}

void SessionsModel::statusChangedOf(Session *session)
{
    const Session::SessionStatus status = session->status();
    const int row = rowOf(session);
    if (row >= 0) {
        Q_EMIT dataChanged(index(row), index(row), {StatusRole});
        if (status == Session::SessionDisconnected) {
            takeRow(row, session);
            Q_EMIT countChanged();
        }
    }
    switch (status) {
    case Session::SessionDisconnected:
        session->disconnect(this);
        // The local session belongs to the meeting connection, which keeps using it.
        if (session != m_localSession)
            session->deleteLater();
        Q_EMIT sessionDisconnected();
        break;
    case Session::SessionConnected:
        Q_EMIT sessionConnected(session);
        break;
    case Session::SessionInitialized:
        Q_EMIT sessionInitialized(session);
        break;
    case Session::SessionFailed:
        Q_EMIT sessionFailed(session);
        break;
    case Session::SessionClosed:
        Q_EMIT sessionClosed(session);
        break;
    default:
        break;
    }
}

void SessionsModel::teacherStatusChangedOf(Session *session)
{
    Q_EMIT teacherStatusChanged(session);
    notifyRow(session, TeacherStatusRole);
}

void SessionsModel::positionChangedOf(Session *session)
{
    Q_EMIT positionInPresentationChanged(session);
    notifyRow(session, PositionRole);
}

void SessionsModel::isMaximizedChangedOf(Session *session)
{
    Q_EMIT isMaximizedChanged(session);
    notifyRow(session, IsMaximizedRole);
}

} // namespace corvane
