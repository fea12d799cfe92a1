#pragma once

// The bare side of bench_meeting_scale: a meeting's participants with Qt alone, doing the
// work the meeting model does for a grid list, a mute message and a leave. Participants
// keep their node and tell of their changes; a hash files them by uid; a list model shows
// them to four views filtered and sorted as the meeting's attendee, grid, outside-grid
// and teacher views are; messages arrive through a signal and go to a handler by subject.

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QVector>

#include <functional>
#include <memory>

namespace bare {

class Participant : public QObject
{
    Q_OBJECT

public:
    explicit Participant(const QJsonObject &node);

    void setScreenEnabled(bool enabled, bool log);
    void setPosition(int position);
    void setMaximized(bool maximized);
    void setSplitView(bool splitView);

    QString uid;
    QString name;
    int type = 1;
    int status = 2;
    int teacher = 0;
    int position = -1;
    bool maximized = false;
    bool splitView = false;
    bool mutedScreen = true;
    QJsonObject node;

Q_SIGNALS:
    void screenEnabledChanged();
    void positionChanged();
    void maximizedChanged();
    void splitViewChanged();

private:
    template<typename Value>
    bool assign(Value &field, Value value, const char *key);
};

// Roles as the meeting's sessions model numbers them.
enum Role { Uid = Qt::UserRole + 1, Name, Type, OS, Status, Size, Selected, Teacher, Position, Maximized };

class Model : public QAbstractListModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(Participant *participant);
    void removeAt(int row);
    void changed(int row, int role);

    QVector<Participant *> rows;
};

class View : public QSortFilterProxyModel
{
public:
    std::function<bool(const QModelIndex &)> accepts;
    std::function<bool(const QModelIndex &, const QModelIndex &)> before;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

class Meeting : public QObject
{
    Q_OBJECT

public:
    Meeting();
    ~Meeting() override;

    void add(const QJsonObject &node);
    // As the messenger hands a message over.
    void receive(const QJsonObject &message) { Q_EMIT received(message); }
    void updateGrid(const QJsonArray &rows);
    const Participant *find(const QString &uid) const { return m_byUid.value(uid); }

    // Whether it writes the debug lines the meeting model writes for the same work
    // (formatted, then dropped or kept by the process's message handler).
    bool logs = false;

    Model model;
    View attendees;
    View grid;
    View outsideGrid;
    View teachers;

Q_SIGNALS:
    void received(const QJsonValue &message);

private:
    void dispatch(const QJsonValue &message);
    void onMuteScreen(const QJsonObject &message);
    void onLeave(const QJsonObject &message);

    QMap<QString, void (Meeting::*)(const QJsonObject &)> m_handlers;
    QHash<QString, Participant *> m_byUid;
};

} // namespace bare
