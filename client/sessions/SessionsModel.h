#pragma once

#include "client/sessions/Session.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QVarLengthArray>

class ShapeModel;

namespace corvane {

// Every session of the current meeting as a list model: it owns the sessions it lists
// (their Qt parent), shows their identity and state through ten roles, forwards their
// status, teacher, grid and shape signals, and deletes a session once it reports
// Disconnected. It also knows the local client's session, listed only while it is a
// teacher and not waiting in the lobby, and the whiteboard session, whose strokes it
// sends to every connected participant.
//
// Main thread only.
class SessionsModel : public QAbstractListModel, private Session::UidIndex
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(corvane::Session *localSession READ localSession WRITE setLocalSession NOTIFY localSessionChanged)
    Q_PROPERTY(corvane::Session *whiteboardSession READ whiteboardSession WRITE setWhiteboardSession NOTIFY
                   whiteboardSessionChanged)

public:
    enum Roles {
        UidRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        OSRole,
        StatusRole,
        SizeRole,
        SelectedRole,
        TeacherStatusRole,
        PositionRole,
        IsMaximizedRole,
    };
    Q_ENUM(Roles)

    explicit SessionsModel(QObject *parent = nullptr);
    ~SessionsModel() override;

    int count() const { return rowCount(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // False, with nothing emitted, when the row, the role or the value changes nothing
    // (uid, type and os cannot be edited; a status the session refuses changes nothing).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // The row at the larger index moves up to the smaller one, whichever is given first.
    Q_INVOKABLE void move(int from, int to);

    // Appends the session and becomes its parent; a session added twice is listed twice.
    void addSession(Session *session);
    // Takes the row out; a session other than the local one is closed, and deleted once
    // it reports Disconnected. Nothing for an unknown row, uid or session.
    void removeSession(const int &row);
    void removeSession(const QString &uid);
    void removeSession(Session *session);

    // Null, or false, when not listed; a uid is matched exactly, the first row wins.
    Session *session(const int &row) const;
    Session *session(const QString &uid) const;
    Session *getSession(const QString &uid) const;
    bool exists(const QString &uid) const;
    QList<Session *> getSessionList() const;

    QList<Session *> selectedSessions() const;
    void removeSelected();
    void selectSession(const int &row, const bool &selected);
    // setData on the row's index, logging a refusal.
    void _setData(const int &row, const QVariant &value, int role);

    Session *localSession() const { return m_localSession; }
    void setLocalSession(Session *session);
    Session *whiteboardSession() const { return m_whiteboardSession; }
    void setWhiteboardSession(Session *session);

    // Over the connected remote sessions.
    void resetViewingPresenter();
    void updateSessionsViewingPresenter(const bool &screen, const bool &camera);
    // Every player muted but the one of uid, or the reverse.
    void mutePlayers(const bool &mute, const QString &uid);
    void enableCamera(const bool &enable);

Q_SIGNALS:
    void sessionConnected(corvane::Session *session);
    void sessionDisconnected();
    void sessionFailed(corvane::Session *session);
    void sessionInitialized(corvane::Session *session);
    void sessionClosed(corvane::Session *session);
    void rotationChanged(corvane::Session *session);
    void teacherStatusChanged(corvane::Session *session);
    void countChanged();
    void localSessionChanged();
    void whiteboardSessionChanged();
    // A listed session's shapeReceived, lent as there.
    void shapeReceived(const ShapeModel *shape);
    void peerDataChannelOpened(int peerId, QString label, QString uid);
    void peerDataChannelClosed(int peerId, QString label, QString uid);
    void shapeAdded(const ShapeModel *shape);
    void positionInPresentationChanged(corvane::Session *session);
    void isMaximizedChanged(corvane::Session *session);

private Q_SLOTS:
    void onStatusChanged();
    void onRotationChanged();
    void onTeacherStatusChanged();
    void onShapeAdded(const ShapeModel *shape);
    void onPositionInPresentationChanged();
    void onIsMaximizedChanged();

private:
    Session *senderSession() const;
    void statusChangedOf(Session *session);
    void teacherStatusChangedOf(Session *session);
    void positionChangedOf(Session *session);
    void isMaximizedChangedOf(Session *session);
    // Hands a stroke of the whiteboard session to every connected participant.
    void relayShape(const ShapeModel *shape);
    int rowOf(const Session *session) const;
    void notifyRow(const Session *session, int role);
    // The connected remote sessions, the ones the bulk operations act on.
    QList<Session *> connectedRemoteSessions() const;

    // Takes a row out of the list and the index; session is the row's session, or,
    // dying, the one being deleted whose row now reads null.
    void takeRow(int row, Session *session, bool dying = false);
    // The index: each listed session once, with the row where it first appears (a hint,
    // made right again in one pass when rows have moved) and the uid it is filed under.
    struct Listed
    {
        int row;
        int copies;
        QString uid;
        QMetaObject::Connection deathWatch;
    };
    void indexSession(Session *session, int row);
    // One copy fewer; the last one takes the session out of the index.
    void unindexSession(Session *session, bool dying);
    void sessionUidChanged(Session *session) override;
    void fileUnder(const QString &uid, Session *session);
    void unfile(const QString &uid, const Session *session);
    void refreshRows() const;

    // Guarded: a session deleted elsewhere reads null and is skipped.
    QList<QPointer<Session>> m_sessions;
    // Every listed session; a session listed twice counts its copies.
    mutable QHash<const Session *, Listed> m_listed;
    // Each uid's listed sessions (nearly always one); the first in row order answers.
    QHash<QString, QVarLengthArray<Session *, 1>> m_byUid;
    // Context of each listed session's destroyed connection, which, unlike the model's
    // other connections to it, stays until the session leaves the list.
    QObject m_deathWatch;
    QPointer<Session> m_localSession;
    QPointer<Session> m_whiteboardSession;
    QMetaObject::Connection m_whiteboardShapes;
};

} // namespace corvane
