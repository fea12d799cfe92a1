/*
 * Holds participants in two places at once, the list model's rows and a hash by uid, and the
 * Meeting that fills both also deletes them. Joining, leaving and grid updates change the model,
 * whose row and data signals make the four proxy views filter and sort again. A mute changes the
 * participant alone. Participant setters don't reach the model, so code that changes a field shown
 * through a role must also call Model::changed with the participant's row.
 */
#include "bench/connection/bare_meeting.h"

#include <QDebug>
#include <QSize>

namespace bare {

// Inside the initialisers node is the parameter, not the member. A missing connection-status gives
// 0 and a missing mutedScreen gives false, so the defaults in the class do not apply to these two
// fields.
Participant::Participant(const QJsonObject &node)
    : uid(node.value(QStringLiteral("uid")).toString())
    , name(node.value(QStringLiteral("name")).toString())
    , status(node.value(QStringLiteral("connection-status")).toInt())
    , mutedScreen(node.value(QStringLiteral("mutedScreen")).toBool())
    , node(node)
{
}

void Participant::setScreenEnabled(bool enabled, bool log)
{
    // The field holds the opposite of the argument, so equality here means nothing changes:
    // enabled true with mutedScreen false returns without a signal.
    if (mutedScreen == !enabled)
        return;
    if (log)
        qDebug() << "void corvane::Session::setScreenEnabled(const bool &)" << enabled;
    mutedScreen = !enabled;
    node.insert(QStringLiteral("mutedScreen"), mutedScreen);
    Q_EMIT screenEnabledChanged();
}

// Stores a field and writes it into the node; false when it had the value already.
template<typename Value>
bool Participant::assign(Value &field, Value value, const char *key)
{
    if (field == value)
        return false;
    field = value;
    node.insert(QLatin1String(key), value);
    return true;
}

void Participant::setPosition(int value)
{
    if (assign(position, value, "position"))
        Q_EMIT positionChanged();
}

void Participant::setMaximized(bool value)
{
    if (assign(maximized, value, "maximized"))
        Q_EMIT maximizedChanged();
}

void Participant::setSplitView(bool value)
{
    if (assign(splitView, value, "presentation"))
        Q_EMIT splitViewChanged();
}

int Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

QVariant Model::data(const QModelIndex &index, int role) const
{
    // The row is checked against the current size because rows.at() requires an index in range.
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const Participant *p = rows.at(index.row());
    switch (role) {
    case Uid:
        return p->uid;
    case Name:
        return p->name;
    case Type:
        return p->type;
    case OS:
        return 2;
    case Status:
        return p->status;
    case Size:
        return QSize();
    case Selected:
        return false;
    case Teacher:
        return p->teacher;
    case Position:
        return p->position;
    case Maximized:
        return p->maximized;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> Model::roleNames() const
{
    return {{Uid, "uid"},           {Name, "name"},       {Type, "type"},         {OS, "os"},
            {Status, "status"},     {Size, "size"},       {Selected, "selected"}, {Teacher, "teacherStatus"},
            {Position, "position"}, {Maximized, "isMaximized"}};
}

void Model::append(Participant *participant)
{
    beginInsertRows(QModelIndex(), rows.size(), rows.size());
    rows.append(participant);
    endInsertRows();
}

void Model::removeAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rows.removeAt(row);
    endRemoveRows();
}

// Views hear of a changed participant only through this signal; on it they test the row's filter
// and place again.
void Model::changed(int row, int role)
{
    Q_EMIT dataChanged(index(row), index(row), {role});
}

// Calls accepts without checking it, so every view needs one before it is given a source model; an
// empty std::function would throw.
bool View::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    return accepts(sourceModel()->index(row, 0, parent));
}

bool View::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return before ? before(left, right) : QSortFilterProxyModel::lessThan(left, right);
}

namespace {

const QString kReceiver = QStringLiteral("admin-receiver");

// A teacher value of 3 passes whatever the status, uid or type. Otherwise all three conditions
// must hold: type 1 with status 2 passes, with status 1 it does not.
bool shown(const QModelIndex &index)
{
    if (index.data(Teacher).toInt() == 3)
        return true;
    return index.data(Uid).toString() != kReceiver && index.data(Type).toInt() != 5 && index.data(Status).toInt() == 2;
}

bool attendeeBefore(const QModelIndex &left, const QModelIndex &right)
{
    // Two placed participants compare by position alone, so 2 comes before 5. Two unplaced ones,
    // both at -1, fall through to the teacher value and then the name.
    const int leftPosition = left.data(Position).toInt();
    if (leftPosition >= 0)
        return leftPosition < right.data(Position).toInt();
    const bool leftActive = left.data(Teacher).toInt() == 3;
    if (leftActive != (right.data(Teacher).toInt() == 3))
        return leftActive;
    const QString leftName = left.data(Name).toString();
    const QString rightName = right.data(Name).toString();
    int order = QString::localeAwareCompare(leftName, rightName);
    // A locale-aware comparison can call two different names equal; the plain comparison then
    // gives them a fixed order.
    if (order == 0)
        order = QString::compare(leftName, rightName);
    return order < 0;
}

} // namespace

Meeting::Meeting()
{
    attendees.accepts = shown;
    attendees.before = attendeeBefore;
    grid.accepts = [](const QModelIndex &index) { return index.data(Position).toInt() >= 0 && shown(index); };
    grid.before = attendeeBefore;
    outsideGrid.accepts = [](const QModelIndex &index) { return index.data(Position).toInt() < 0 && shown(index); };
    outsideGrid.before = attendeeBefore;
    teachers.accepts = [](const QModelIndex &index) { return index.data(Teacher).toInt() == 3; };
    for (View *view : {&attendees, &grid, &outsideGrid, &teachers}) {
        view->setSourceModel(&model);
        view->setFilterRole(Type);
        // A proxy keeps the source order and does not use lessThan until sort() is called. The
        // teachers view has no before function and stays in source order.
        if (view != &teachers)
            view->sort(0);
    }
    teachers.setFilterRole(Teacher);

    m_handlers.insert(QStringLiteral("mute-screen"), &Meeting::onMuteScreen);
    m_handlers.insert(QStringLiteral("disconnect"), &Meeting::onLeave);
    connect(this, &Meeting::received, this, &Meeting::dispatch);
}

Meeting::~Meeting()
{
    // The views let go of the model before the participants are deleted, so none can read a freed
    // participant through it.
    for (View *view : {&attendees, &grid, &outsideGrid, &teachers})
        view->setSourceModel(nullptr);
    qDeleteAll(model.rows);
}

void Meeting::add(const QJsonObject &node)
{
    // Created without a parent, so it lives until onLeave or the destructor deletes it. The hash
    // is filled first, so a slot reacting to the inserted row can already find it by uid.
    auto *participant = new Participant(node);
    m_byUid.insert(participant->uid, participant);
    model.append(participant);
}

void Meeting::dispatch(const QJsonValue &message)
{
    const QJsonObject object = message.toObject();
    // A message whose subject has no handler is dropped silently.
    const auto handler = m_handlers.constFind(object.value(QStringLiteral("subject")).toString());
    if (handler != m_handlers.constEnd())
        (this->*handler.value())(object);
}

void Meeting::onMuteScreen(const QJsonObject &message)
{
    if (logs) {
        qDebug() << "void corvane::client::Meeting::onMuteScreenChanged(const QJsonObject &)" << message;
        qDebug() << "message is not to me";
    }
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    const QString uid = body.value(QStringLiteral("uid")).toString();
    // A body without mute counts as false and so enables the screen.
    const bool mute = body.value(QStringLiteral("mute")).toBool();
    if (Participant *participant = m_byUid.value(uid)) {
        if (logs)
            qDebug() << "Screen"
                     << "of" << uid << "enabled:" << (mute ? "false" : "true");
        participant->setScreenEnabled(!mute, logs);
    }
}

void Meeting::onLeave(const QJsonObject &message)
{
    // Unlike a mute, a leave names its participant at the top level of the message, not in the
    // body.
    const QString uid = message.value(QStringLiteral("source")).toString();
    if (logs) {
        qDebug() << "void corvane::client::Meeting::onUserDisconnected(const QJsonObject &)" << message;
        qDebug() << "Removing session with uid:" << uid;
    }
    Participant *participant = m_byUid.take(uid);
    if (!participant)
        return;
    // The row goes before the participant is deleted, because views may still read it while they
    // handle the removal.
    model.removeAt(model.rows.indexOf(participant));
    delete participant;
}

void Meeting::updateGrid(const QJsonArray &rows)
{
    // Indexing the list by uid first spares a search of it for each participant. Each entry reads
    // as uid, position, maximized. The first entry for a uid wins: with a at 0 and then a at 3, a
    // gets 0.
    QHash<QString, QJsonArray> rowOf;
    rowOf.reserve(rows.size());
    for (const QJsonValue &value : rows) {
        const QJsonArray row = value.toArray();
        const QString uid = row.at(0).toString();
        if (!rowOf.contains(uid))
            rowOf.insert(uid, row);
    }
    for (int i = 0; i < model.rows.size(); ++i) {
        Participant *participant = model.rows.at(i);
        const auto found = rowOf.constFind(participant->uid);
        if (logs && found != rowOf.constEnd())
            qDebug() << "Update position in view from:" << participant->position << " to:" << found->at(1).toVariant();
        // A participant absent from the list falls back to -1 and not maximized. One that was at 2
        // thus leaves the grid view, and joins the outside-grid view if it is shown at all.
        const int position = found != rowOf.constEnd() ? found->at(1).toInt() : -1;
        const bool maximized = found != rowOf.constEnd() && found->at(2).toBool();
        // Compared here as well as in the setter, which returns nothing, so that the model signals
        // only real changes. Rows are those of the source model, so a view sorting itself again
        // does not shift i.
        if (participant->position != position) {
            participant->setPosition(position);
            model.changed(i, Position);
        }
        if (participant->maximized != maximized) {
            participant->setMaximized(maximized);
            model.changed(i, Maximized);
        }
        // Only absence clears the split view; a listed participant keeps its value. No role
        // exposes it, so the model is not told.
        if (found == rowOf.constEnd())
            participant->setSplitView(false);
    }
}

} // namespace bare
