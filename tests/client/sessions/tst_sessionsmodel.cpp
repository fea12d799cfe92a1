// The sessions list model and its filtered views: rows following the sessions' status
// (a Disconnected session leaves and is deleted), removing and closing, the local
// session's place, moving, editing through the model, the shape relay and the bulk
// operations; the attendee, grid and teacher filters and the attendee order.

#include "client/sessions/AttendeesFilterProxyModel.h"
#include "client/sessions/Session.h"
#include "client/sessions/SessionsModel.h"
#include "client/sessions/TeacherFilterProxyModel.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"
#include "whiteboard/model/PenModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using corvane::AttendeesFilterProxyModel;
using corvane::GridAttendeesFilterProxyModel;
using corvane::Session;
using corvane::SessionsModel;
using corvane::teacher::TeacherFilterProxyModel;
using testsupport::MessageLog;
using testsupport::SignalJournal;

namespace {

// A session that writes down the media calls the model makes on it.
class RecordingSession : public Session
{
public:
    // The identity goes straight into the base class's members, so a test needs neither a JSON
    // node nor setters. A session made from a uid alone is named after it:
    // RecordingSession("other") has the name "other".
    explicit RecordingSession(const QString &uid, const QString &name = QString(),
                              SessionType type = SessionTypeDesktop)
    {
        m_uid = uid;
        m_name = name.isEmpty() ? uid : name;
        m_type = type;
    }

    // The list belongs to the test; while the pointer is null nothing is written. Several sessions
    // can share one list, which then shows the order of calls across sessions as well as within
    // one.
    QStringList *calls = nullptr;

    // The uid prefix tells sessions apart in a shared list, as in "viewer:mute 1". The method can
    // be const because it changes the list pointed to, not the session.
    void record(const QString &call) const
    {
        if (calls)
            calls->append(m_uid + ":" + call);
    }
    // The entry is written before the base class closes, so it precedes whatever closing sets off.
    // The base call has to stay: the removal tests wait for the Disconnected status it brings and
    // for the deletion that follows.
    void close() override
    {
        record("close");
        Session::close();
    }
    // The shape itself is not kept, only the two scales. A scale of 1.0 is printed as "1", hence
    // entries such as "remote:shape 1 1".
    void notifyShapeAdded(const ShapeModel *, double scaleX, double scaleY) override
    {
        record(QStringLiteral("shape %1 %2").arg(scaleX).arg(scaleY));
    }
    // This override and the three below record the request and stop there; the base implementation
    // does not run. The flag is formatted as a number, so true reads "1" and false "0".
    void enableScreenPresenterTrack(const bool &enabled) override { record(QStringLiteral("screenAD %1").arg(enabled)); }
    void enableCameraPresenterTrack(const bool &enabled) override { record(QStringLiteral("cameraAD %1").arg(enabled)); }
    void enableCameraTrack(const bool &enabled) override { record(QStringLiteral("camera %1").arg(enabled)); }
    void mutePlayer(const bool &mute) override { record(QStringLiteral("mute %1").arg(mute)); }
};

// Status changes from Idle that reach each status through the transition table.
QList<Session::SessionStatus> pathTo(Session::SessionStatus status)
{
    // The last step is the wanted status itself, which lets statusChanges run the earlier steps
    // first and watch the final one alone. Disconnected takes three steps: Connecting,
    // Disconnecting, Disconnected.
    switch (status) {
    case Session::SessionConnected:
    case Session::SessionInitialized:
    case Session::SessionConnecting:
        return {status};
    case Session::SessionFailed:
    case Session::SessionClosed:
        return {Session::SessionConnecting, status};
    case Session::SessionDisconnecting:
        return {Session::SessionConnecting, status};
    case Session::SessionDisconnected:
        return {Session::SessionConnecting, Session::SessionDisconnecting, status};
    // Idle is where a path starts, so it needs no step and the list is empty.
    case Session::SessionIdle:
        break;
    }
    return {};
}

// The paths are written for a session that is still Idle; from another status the same steps may
// not be valid transitions.
void bringTo(Session *session, Session::SessionStatus status)
{
    for (auto step : pathTo(status))
        session->setStatus(step);
    // Reports a step that the session refused. QCOMPARE returns from this helper only, so the
    // calling test is marked as failed but carries on with the session as it is.
    QCOMPARE(session->status(), status);
}

// A session described by the fields the filters and the order read.
struct Attendee
{
    // The tests fill this aggregate by position, as in {"t", "T", type, status, teacher, 2}, so
    // the order of the fields must not change. Fields left out give a connected desktop
    // participant without a teacher role.
    QString uid;
    QString name;
    Session::SessionType type = Session::SessionTypeDesktop;
    Session::SessionStatus status = Session::SessionConnected;
    Session::TeacherStatus teacher = Session::TeacherStatusNone;
    // A negative number means no place in the grid; 0 is already a place, as the conditions in
    // gridFilter show.
    int position = -1;
};

// The session is complete before any model knows it, so none of these changes shows up in a
// journal. It has no parent yet: adding it to a model hands it over, and a session that never gets
// a row is left to the caller.
RecordingSession *make(const Attendee &a)
{
    auto *session = new RecordingSession(a.uid, a.name, a.type);
    bringTo(session, a.status);
    session->setTeacherStatus(a.teacher);
    session->setPositionInPresentation(a.position);
    return session;
}

// A session that stays what it is when the model takes it out, so that a sequence of
// changes decides alone when it goes.
class KeptSession : public Session
{
public:
    // The session stays in the Idle status, so a "disconnect" step can take it along the whole
    // path to Disconnected.
    explicit KeptSession(const QString &uid)
    {
        m_uid = uid;
        m_name = uid;
        m_type = SessionTypeDesktop;
    }
    // Leaving the status alone matters when one session has two rows. In the "listed twice" case
    // row 0 is removed while the same session still holds another row and is changed afterwards; a
    // close that led to Disconnected would interfere with that second row.
    void close() override {}
};

// The journal writes dataChanged twice per emission (the signal and its clone without
// the roles argument); one entry per emission is kept.
QStringList emissions(QStringList names)
{
    // Walking from the end keeps the indexes still to be visited valid after a removal. For
    // {dataChanged, dataChanged, sessionConnected} nothing happens at 2, the entry at 1 equals the
    // one at 0 and goes, and {dataChanged, sessionConnected} remains.
    for (int i = names.size() - 1; i > 0; --i) {
        if (names.at(i) == QLatin1String("dataChanged") && names.at(i - 1) == names.at(i))
            names.removeAt(i);
    }
    return names;
}

// Taking the abstract base class lets the same helper read the sessions model and a proxy on top
// of it. The result is in row order, so comparing it checks both content and order.
QStringList uids(const QAbstractItemModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.index(row, 0).data(SessionsModel::UidRole).toString());
    return list;
}

// The attendee list as the meeting sets it up.
void setUpAttendees(AttendeesFilterProxyModel &proxy, SessionsModel &model)
{
    proxy.setSourceModel(&model);
    // The uid list and the type name what is left out, whereas the status names what a row must
    // have. An Active teacher passes in spite of all three, as the attendeeFilter table shows.
    proxy.setFilterUid({"admin-receiver"});
    proxy.setFilterRole(SessionsModel::TypeRole);
    proxy.setFilterType(Session::SessionTypeWhiteboard);
    proxy.setFilterStatus(Session::SessionConnected);
    // Called once, while the model is still empty in these tests. Sessions are added later, so the
    // order expected in attendeeOrder also depends on the proxy placing new rows by itself.
    proxy.sort(0, Qt::AscendingOrder);
}

} // namespace

// Makes the type storable in a QVariant, which is how a test table passes its columns to QFETCH.
// The macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Session::SessionStatus)
Q_DECLARE_METATYPE(QList<Attendee>)

class TestSessionsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
    // is not a test of its own: it fills the table for the slot without the suffix, which then
    // runs once for each row.
    void roles();
    void statusChanges_data();
    void statusChanges();
    void removeClosesAndDeletesLater();
    void removeUnknown();
    void sessionDeletedElsewhere();
    void localSession_data();
    void localSession();
    void replacingLocalSessionKeepsIt();
    void move_data();
    void move();
    void setData_data();
    void setData();
    void setDataLogsRefusal();
    void forwardedChanges();
    void whiteboardShapes();
    void bulkOperations();
    void attendeeFilter_data();
    void attendeeFilter();
    void attendeeOrder_data();
    void attendeeOrder();
    void gridFilter_data();
    void gridFilter();
    void countFollowsChanges();
    void teacherFilter();
    void lookupsFollowChanges_data();
    void lookupsFollowChanges();
};

// Pins the role numbers, their names and what each role reads. Other tests in this class use the
// bare numbers, for instance 261 for the status and 264 for the teacher status, so renumbering the
// roles breaks them too.
void TestSessionsModel::roles()
{
    SessionsModel model;
    // The tester listens to the model and checks its structure at each change, such as matching
    // begin and end signals and valid indexes. In this mode a violation fails the running test. It
    // is declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.size(), 10);
    const QList<QByteArray> expected{"uid",    "name",     "type",          "os",       "status",
                                     "size",   "selected", "teacherStatus", "position", "isMaximized"};
    // Numbers follow the position in the list: "uid" at 0 is 257, "status" at 4 is 261 and
    // "isMaximized" at 9 is 266.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(names.value(257 + i), expected.at(i));

    // The node uses plain numbers where the session has enums. The checks below show the mapping:
    // "connection-status" 2 reads back as Connected and "teacher" 2 as Inactive.
    auto *session = new Session(QJsonObject{{"uid", "u1"},
                                            {"name", "Ann"},
                                            {"deviceType", "mobile"},
                                            {"deviceOS", "android"},
                                            {"connection-status", 2},
                                            {"width", 640},
                                            {"height", 480},
                                            {"teacher", 2}});
    session->setPositionInPresentation(3);
    session->setIsMaximized(true);
    model.addSession(session);
    // Adding a session makes the model its parent. That is why the tests create sessions with new
    // and do not delete the listed ones themselves.
    QCOMPARE(session->parent(), &model);
    const QModelIndex index = model.index(0);
    QCOMPARE(index.data(257), QVariant("u1"));
    QCOMPARE(index.data(258), QVariant("Ann"));
    QCOMPARE(index.data(259), QVariant(int(Session::SessionTypeMobile)));
    QCOMPARE(index.data(260), QVariant(int(Session::SessionOSAndroid)));
    QCOMPARE(index.data(261), QVariant(int(Session::SessionConnected)));
    QCOMPARE(index.data(262), QVariant(QSize(640, 480)));
    QCOMPARE(index.data(263), QVariant(false));
    QCOMPARE(index.data(264), QVariant(int(Session::TeacherStatusInactive)));
    QCOMPARE(index.data(265), QVariant(3));
    QCOMPARE(index.data(266), QVariant(true));
    // A role the model does not serve and a row past the end both answer with an invalid QVariant
    // rather than a default value. With one session, row 1 is the first that does not exist.
    QVERIFY(!index.data(Qt::DisplayRole).isValid());
    QVERIFY(!model.index(1).data(257).isValid());
}

void TestSessionsModel::statusChanges_data()
{
    // "emitted" lists the model's signals in their exact order. "carried" is empty where no signal
    // is expected to hand over the session; otherwise it names the one that does.
    QTest::addColumn<Session::SessionStatus>("status");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("carried");

    const QStringList changed{"dataChanged"};
    QTest::newRow("connected") << Session::SessionConnected << QStringList{"dataChanged", "sessionConnected"}
                               << "sessionConnected";
    QTest::newRow("initialized") << Session::SessionInitialized
                                 << QStringList{"dataChanged", "sessionInitialized"} << "sessionInitialized";
    QTest::newRow("failed") << Session::SessionFailed << QStringList{"dataChanged", "sessionFailed"}
                            << "sessionFailed";
    QTest::newRow("closed") << Session::SessionClosed << QStringList{"dataChanged", "sessionClosed"}
                            << "sessionClosed";
    // Nothing but the row notification is expected: the session is on its way out but still
    // listed, and its later Disconnected status brings the removal.
    QTest::newRow("disconnecting") << Session::SessionDisconnecting << changed << QString();
    // The order matters to listeners: dataChanged comes while the row still exists, countChanged
    // when it is already gone, and sessionDisconnected last.
    QTest::newRow("disconnected") << Session::SessionDisconnected
                                  << QStringList{"dataChanged", "rowsAboutToBeRemoved", "rowsRemoved",
                                                 "countChanged", "sessionDisconnected"}
                                  << QString();
}

// Each status a listed session reports: the row is notified for the status role; a
// Disconnected session leaves its row and is deleted on the next turn of the loop,
// every other one stays listed and is carried by its signal.
void TestSessionsModel::statusChanges()
{
    QFETCH(Session::SessionStatus, status);
    QFETCH(QStringList, emitted);
    QFETCH(QString, carried);

    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Occupies row 0, so the session under test sits in row 1. A notification that wrongly named
    // the first row would otherwise go unnoticed.
    auto *other = new RecordingSession("other");
    model.addSession(other);
    auto *session = new RecordingSession("target");
    const QList<Session::SessionStatus> path = pathTo(status);
    // Runs every step but the last before the model knows the session. For Failed that is
    // Connecting; for Connected, whose path has a single step, the loop does nothing. Only the
    // final change is then left to be journalled.
    for (int i = 0; i + 1 < path.size(); ++i)
        session->setStatus(path.at(i));
    model.addSession(session);

    SignalJournal journal(&model);
    QList<QVector<int>> roles;
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to, const QVector<int> &r) {
                // A failed QCOMPARE in here returns from the lambda, not from the test. The roles
                // would then not be appended, so the comparison of the role lists further down
                // fails as well.
                QCOMPARE(from.row(), 1);
                QCOMPARE(to.row(), 1);
                roles.append(r);
            });
    QList<Session *> carriedSessions;
    for (auto signal : {&SessionsModel::sessionConnected, &SessionsModel::sessionInitialized,
                        &SessionsModel::sessionFailed, &SessionsModel::sessionClosed}) {
        // All four signals feed one list. Comparing it with a single session proves that exactly
        // one of them fired and that it passed the right pointer.
        connect(&model, signal, this, [&](Session *s) { carriedSessions.append(s); });
    }
    QPointer<Session> guard(session);
    session->setStatus(status);

    QCOMPARE(emissions(journal.names), emitted);
    // One emission with one role: a notification without roles, which would mean that everything
    // changed, does not pass.
    QCOMPARE(roles, QList<QVector<int>>{{261}});
    if (!carried.isEmpty())
        QCOMPARE(carriedSessions, QList<Session *>{session});
    if (status == Session::SessionDisconnected) {
        QCOMPARE(uids(model), QStringList{"other"});
        // Still alive although its row is gone. The removal happens inside the session's own
        // setStatus call, so an immediate delete would destroy the object while its method is
        // running.
        QVERIFY(guard);
        QTRY_VERIFY(!guard);
    } else {
        QCOMPARE(uids(model), (QStringList{"other", "target"}));
        // Carries out any deletion already requested with deleteLater. Without this the check
        // after it would pass merely because the event loop had not turned yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
    }
}

// Taking a session out: the count changes at once, the session is closed after its row
// is gone and deleted through the Disconnected status that closing brings. The local
// session is taken out but not closed.
void TestSessionsModel::removeClosesAndDeletesLater()
{
    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList calls;
    QList<QPointer<RecordingSession>> sessions;
    for (const char *uid : {"a", "b", "c"}) {
        auto *session = make({uid, uid});
        session->calls = &calls;
        model.addSession(session);
        sessions.append(session);
    }

    SignalJournal journal(&model);
    // Stays at -1 if closing changes no status at all, so the later comparison with 2 also proves
    // that the slot ran. Had the session been closed before its row was taken out, the slot would
    // have seen 3 rows.
    int rowsDuringClose = -1;
    connect(sessions.at(1), &Session::statusChanged, this, [&] { rowsDuringClose = model.rowCount(); });
    model.removeSession(QStringLiteral("b"));
    QCOMPARE(calls, QStringList{"b:close"});
    QCOMPARE(rowsDuringClose, 2);
    QCOMPARE(uids(model), (QStringList{"a", "c"}));
    // No dataChanged appears, although closing changes the status: by then the session has no row
    // that could be notified. The count is announced once, for the removal itself and not again
    // for the Disconnected status.
    QCOMPARE(journal.names, (QStringList{"rowsAboutToBeRemoved", "rowsRemoved", "countChanged",
                                         "sessionDisconnected"}));
    QVERIFY(sessions.at(1));
    QTRY_VERIFY(!sessions.at(1));

    // By session, by row.
    model.removeSession(sessions.at(2).data());
    // With "b" and "c" gone, "a" is the only session left and has row 0.
    model.removeSession(0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(calls, (QStringList{"b:close", "c:close", "a:close"}));
    QTRY_VERIFY(!sessions.at(0) && !sessions.at(2));

    // The teacher status is essential here, since a local session without it gets no row and there
    // would be nothing to take out.
    auto *local = make({"local", "Local", Session::SessionTypeDesktop, Session::SessionConnected,
                        Session::TeacherStatusActive});
    local->calls = &calls;
    calls.clear();
    model.setLocalSession(local);
    QCOMPARE(uids(model), QStringList{"local"});
    model.removeSession(0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(calls, QStringList{});
    QCOMPARE(local->status(), Session::SessionConnected);
}

void TestSessionsModel::removeUnknown()
{
    // Each way of naming a session is tried with something that is not listed: a uid, a pointer
    // and a row. Rows 1 and -1 are the nearest misses on either side of the only valid row.
    SessionsModel model;
    model.addSession(new RecordingSession("a"));
    SignalJournal journal(&model);
    // Lives on the stack and was never added. Removing it by pointer must do nothing, for a
    // deletion of this object would be fatal.
    Session stranger;
    model.removeSession(QStringLiteral("nobody"));
    model.removeSession(&stranger);
    model.removeSession(1);
    model.removeSession(-1);
    // An empty journal excludes more than a changed count would: not even rowsAboutToBeRemoved may
    // be emitted for a miss.
    QCOMPARE(journal.names, QStringList{});
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.session(QStringLiteral("nobody")));
    QVERIFY(!model.exists(QStringLiteral("nobody")));
    QVERIFY(!model.session(5));
    QVERIFY(model.exists(QStringLiteral("a")));
}

// A session that its owner's code deletes outright takes its row with it: no row is
// left that points at nothing.
void TestSessionsModel::sessionDeletedElsewhere()
{
    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addSession(new RecordingSession("a"));
    auto *doomed = new RecordingSession("b");
    model.addSession(doomed);
    QSignalSpy count(&model, &SessionsModel::countChanged);
    // This is a direct delete, not deleteLater, and the event loop does not run before the checks.
    // The row therefore has to be gone, and the count announced, by the time the destructor
    // returns.
    delete doomed;
    QCOMPARE(uids(model), QStringList{"a"});
    QCOMPARE(count.size(), 1);
}

void TestSessionsModel::localSession_data()
{
    // The enums travel as int, which Qt Test knows without a metatype declaration; the test casts
    // them back.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("teacher");
    QTest::addColumn<bool>("listed");
    QTest::newRow("participant") << int(Session::SessionTypeDesktop) << int(Session::TeacherStatusNone) << false;
    QTest::newRow("active teacher") << int(Session::SessionTypeDesktop) << int(Session::TeacherStatusActive)
                                    << true;
    QTest::newRow("inactive teacher") << int(Session::SessionTypeDesktop) << int(Session::TeacherStatusInactive)
                                      << true;
    QTest::newRow("waiting teacher") << int(Session::SessionTypeDesktop)
                                     << int(Session::TeacherStatusWaitingConfirmation) << true;
    // The lobby type outweighs the teacher status: this row differs from "active teacher" in its
    // type alone and is not listed.
    QTest::newRow("teacher in the lobby") << int(Session::SessionTypeLobby) << int(Session::TeacherStatusActive)
                                          << false;
}

// The local session is a row only as a teacher that is not waiting in the lobby.
void TestSessionsModel::localSession()
{
    QFETCH(int, type);
    QFETCH(int, teacher);
    QFETCH(bool, listed);

    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addSession(new RecordingSession("remote"));
    auto *local = make({"local", "Local", Session::SessionType(type), Session::SessionConnected,
                        Session::TeacherStatus(teacher)});
    QSignalSpy changed(&model, &SessionsModel::localSessionChanged);
    model.setLocalSession(local);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.localSession(), local);
    // The remote session always counts as one row, so a listed local session makes it two. Either
    // way localSession() must answer the pointer, whether the session has a row or not.
    QCOMPARE(model.rowCount(), listed ? 2 : 1);
    QCOMPARE(model.exists("local"), listed);
    // Setting the same session again is no change and must not be announced a second time.
    model.setLocalSession(local);
    QCOMPARE(changed.size(), 1);
    // Without a row the session has not become a child of the model, so the test has to delete it.
    // A listed one goes with the model.
    if (!listed)
        delete local;
}

// A new local session replaces the old one's row; the old one is neither closed nor
// deleted, and its later status changes no longer reach the model.
void TestSessionsModel::replacingLocalSessionKeepsIt()
{
    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList calls;
    // A guarded pointer, because the point of the test is whether the object survives. It turns
    // null if the model deletes the session.
    QPointer<RecordingSession> first =
        make({"first", "First", Session::SessionTypeDesktop, Session::SessionConnected, Session::TeacherStatusActive});
    first->calls = &calls;
    model.setLocalSession(first);
    auto *second =
        make({"second", "Second", Session::SessionTypeDesktop, Session::SessionConnected, Session::TeacherStatusActive});
    model.setLocalSession(second);
    QCOMPARE(uids(model), QStringList{"second"});
    QCOMPARE(calls, QStringList{});

    SignalJournal journal(&model);
    // The recorder's close also runs the real one, so the session does change its status here. The
    // empty journal shows that the model no longer listens to it, and the pointer still being set
    // shows that no deletion was requested.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QCOMPARE(journal.names, QStringList{});

    // The local session reporting Disconnected leaves its row but is not deleted: the
    // meeting connection still holds it.
    QPointer<Session> local(second);
    // The same report that deletes a remote session in statusChanges. Here the row goes too, but
    // running the deferred deletions leaves the object alive.
    second->close();
    QCOMPARE(model.rowCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(local);
}

void TestSessionsModel::move_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    // From s0 s1 s2 s3 s4 the session in row 3 is lifted out and put in before row 1, which shifts
    // s1 and s2 down by one. The next case swaps the arguments and expects the same result.
    QTest::newRow("3 to 1") << 3 << 1 << QStringList{"s0", "s3", "s1", "s2", "s4"};
    QTest::newRow("1 to 3") << 1 << 3 << QStringList{"s0", "s3", "s1", "s2", "s4"};
    QTest::newRow("adjacent swap") << 0 << 1 << QStringList{"s1", "s0", "s2", "s3", "s4"};
    QTest::newRow("last to first") << 0 << 4 << QStringList{"s4", "s0", "s1", "s2", "s3"};
    // Equal rows and rows outside the list leave the order as it was. With five sessions the last
    // row is 4, so 5 is the first value refused.
    QTest::newRow("same row") << 2 << 2 << QStringList{"s0", "s1", "s2", "s3", "s4"};
    QTest::newRow("outside") << 1 << 5 << QStringList{"s0", "s1", "s2", "s3", "s4"};
    QTest::newRow("negative") << -1 << 2 << QStringList{"s0", "s1", "s2", "s3", "s4"};
}

// Whatever the order of the arguments, the later row moves up to the earlier one.
void TestSessionsModel::move()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 5; ++i)
        model.addSession(new RecordingSession(QStringLiteral("s%1").arg(i)));
    model.move(from, to);
    QCOMPARE(uids(model), order);
}

void TestSessionsModel::setData_data()
{
    // The roles are given by the numbers that roles() pins. "accepted" is the expected result of
    // setData and "after" what the role reads once the call is over, which for a refused edit is
    // the starting value.
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("after");

    // The row starts Connected, named "Ann", 640x480, unselected, no teacher, outside
    // the grid, not maximised.
    QTest::newRow("uid") << 257 << QVariant("other") << false << QVariant("u1");
    QTest::newRow("type") << 259 << QVariant(4) << false << QVariant(1);
    QTest::newRow("os") << 260 << QVariant(0) << false << QVariant(2);
    QTest::newRow("unknown role") << 300 << QVariant(1) << false << QVariant();
    QTest::newRow("name") << 258 << QVariant("Bob") << true << QVariant("Bob");
    QTest::newRow("same name") << 258 << QVariant("Ann") << false << QVariant("Ann");
    QTest::newRow("status") << 261 << QVariant(3) << true << QVariant(3);
    QTest::newRow("same status") << 261 << QVariant(2) << false << QVariant(2);
    // The value differs from the current status and is still refused, because the session does not
    // accept it. The row must keep 2 and report no change.
    QTest::newRow("refused status") << 261 << QVariant(-1) << false << QVariant(2);
    // A value of another type is converted first: the text "3" acts like the number 3 in the case
    // above.
    QTest::newRow("status as text") << 261 << QVariant("3") << true << QVariant(3);
    QTest::newRow("size") << 262 << QVariant(QSize(800, 600)) << true << QVariant(QSize(800, 600));
    QTest::newRow("same size") << 262 << QVariant(QSize(640, 480)) << false << QVariant(QSize(640, 480));
    QTest::newRow("selected") << 263 << QVariant(true) << true << QVariant(true);
    QTest::newRow("same selection") << 263 << QVariant(false) << false << QVariant(false);
    QTest::newRow("teacher") << 264 << QVariant(3) << true << QVariant(3);
    QTest::newRow("same teacher") << 264 << QVariant(0) << false << QVariant(0);
    QTest::newRow("position") << 265 << QVariant(2) << true << QVariant(2);
    QTest::newRow("same position") << 265 << QVariant(-1) << false << QVariant(-1);
    QTest::newRow("maximized") << 266 << QVariant(true) << true << QVariant(true);
    QTest::newRow("same maximized") << 266 << QVariant(false) << false << QVariant(false);
}

// An edit is accepted, and announced for its role alone, only when it changes the
// session; a value the session refuses is no change.
void TestSessionsModel::setData()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, after);

    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addSession(new Session(QJsonObject{{"uid", "u1"},
                                             {"name", "Ann"},
                                             {"deviceType", "desktop"},
                                             {"deviceOS", "linux"},
                                             {"connection-status", 2},
                                             {"width", 640},
                                             {"height", 480}}));
    // Holds one list of roles per emission, so that an edit can be checked for naming its own role
    // and a refused edit for emitting nothing.
    QList<QVector<int>> changes;
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) { changes.append(roles); });
    MessageLog log;
    log.start();
    QCOMPARE(model.setData(model.index(0), value, role), accepted);
    log.stop();
    QCOMPARE(model.index(0).data(role), after);
    // The status edit notifies twice: the model's own and the session's status signal.
    if (accepted)
        QVERIFY(changes.contains(QVector<int>{role}));
    else
        QCOMPARE(changes, QList<QVector<int>>{});
    // Only one session is listed, so this index is invalid. The edit must fail even for the roles
    // and values that row 0 has just accepted.
    QVERIFY(!model.setData(model.index(1), value, role));
}

void TestSessionsModel::setDataLogsRefusal()
{
    SessionsModel model;
    model.addSession(new RecordingSession("a"));
    MessageLog log;
    log.start();
    // The first selection changes the session, so it succeeds and logs nothing.
    model.selectSession(0, true);
    QVERIFY(model.session(0)->selected());
    QCOMPARE(log.warnings(), QStringList{});
    // Two refusals of different kinds follow, each worth one warning: the session in row 0 is
    // already selected, and row 3 does not exist.
    model.selectSession(0, true);
    model.selectSession(3, true);
    log.stop();
    QCOMPARE(log.warnings().size(), 2);
    QVERIFY2(log.warnings().first().startsWith("Model data not set: "), qPrintable(log.warnings().first()));
}

// Rotation, teacher, grid place and maximised flag: the session is carried, then its
// row notified (nothing for a session no longer listed).
void TestSessionsModel::forwardedChanges()
{
    SessionsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *session = make({"a", "A"});
    model.addSession(session);
    SignalJournal journal(&model);
    QList<QVector<int>> roles;
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &, const QModelIndex &, const QVector<int> &r) { roles.append(r); });
    // Rotation has no role in the model, so it is passed on as a signal without a row
    // notification. The four changes in this block therefore give only three lists of roles: 264,
    // 265 and 266.
    session->setRotation(90);
    session->setTeacherStatus(Session::TeacherStatusInactive);
    session->setPositionInPresentation(1);
    session->setIsMaximized(true);
    QCOMPARE(emissions(journal.names), (QStringList{"rotationChanged", "teacherStatusChanged", "dataChanged",
                                         "positionInPresentationChanged", "dataChanged", "isMaximizedChanged",
                                         "dataChanged"}));
    QCOMPARE(roles, (QList<QVector<int>>{{264}, {265}, {266}}));

    // Taken out but not yet deleted: the session is still carried, no row is notified.
    auto *leaving = make({"b", "B"});
    model.addSession(leaving);
    // The session is Closed before it is taken out, and removal still has to bring it to
    // Disconnected.
    leaving->setStatus(Session::SessionClosed);
    model.removeSession(leaving);
    QCOMPARE(leaving->status(), Session::SessionDisconnected);
    // Adding and removing "b" has filled both lists, so they are emptied to leave only what the
    // next change causes. The event loop has not run since the removal, so the session is still
    // there to be changed.
    journal.names.clear();
    roles.clear();
    leaving->setTeacherStatus(Session::TeacherStatusActive);
    // Nothing at all comes out of the model for a session that has left it with the Disconnected
    // status.
    QCOMPARE(journal.names, QStringList{});
}

// Strokes of the whiteboard session go to every connected remote session at scale 1;
// shapes of the listed sessions are relayed as they are.
void TestSessionsModel::whiteboardShapes()
{
    SessionsModel model;
    QStringList calls;
    // The three sessions differ in what should keep a stroke from them: "remote" qualifies,
    // "connecting" lacks the status and "local" is the user's own. Only the first may show up in
    // the shared list.
    auto *remote = make({"remote", "R"});
    auto *connecting = make({"connecting", "C", Session::SessionTypeDesktop, Session::SessionConnecting});
    auto *local = make({"local", "L", Session::SessionTypeDesktop, Session::SessionConnected,
                        Session::TeacherStatusActive});
    for (auto *s : {remote, connecting, local})
        s->calls = &calls;
    model.addSession(remote);
    model.addSession(connecting);
    model.setLocalSession(local);

    // The whiteboard session is not added as a row; the model merely follows it.
    Session board;
    QSignalSpy whiteboardChanged(&model, &SessionsModel::whiteboardSessionChanged);
    model.setWhiteboardSession(&board);
    // Setting the same session twice must neither announce a change nor connect again. A second
    // connection would show below as two "remote:shape 1 1" entries for a single stroke.
    model.setWhiteboardSession(&board);
    QCOMPARE(whiteboardChanged.size(), 1);

    QSignalSpy added(&model, &SessionsModel::shapeAdded);
    PenModel pen(VarnixTypes::NoiseReductionSmooth);
    Q_EMIT board.whiteboardShapeAdded(&pen);
    QCOMPARE(calls, QStringList{"remote:shape 1 1"});
    // Strokes of the whiteboard session are sent out to the remote sessions and not relayed as
    // shapeAdded, the reverse of what a listed session's strokes do.
    QCOMPARE(added.size(), 0);

    // A listed session's own strokes are only relayed.
    calls.clear();
    Q_EMIT remote->whiteboardShapeAdded(&pen);
    QCOMPARE(added.size(), 1);
    QCOMPARE(calls, QStringList{});
    QSignalSpy received(&model, &SessionsModel::shapeReceived);
    Q_EMIT remote->shapeReceived(&pen);
    QCOMPARE(received.size(), 1);

    // The former whiteboard session is no longer heard.
    model.setWhiteboardSession(nullptr);
    Q_EMIT board.whiteboardShapeAdded(&pen);
    QCOMPARE(calls, QStringList{});
}

// The bulk operations act on connected remote sessions only; the selection also counts
// the local session and any session not on its way out.
void TestSessionsModel::bulkOperations()
{
    SessionsModel model;
    QStringList calls;
    // Each session fails a different condition of updateSessionsViewingPresenter: "viewer" meets
    // them all, "other" does not view the presenter, "connecting" is not connected, and "local" is
    // not remote.
    auto *viewer = make({"viewer", "V"});
    viewer->setViewAD(true);
    auto *other = make({"other", "O"});
    auto *connecting = make({"connecting", "C", Session::SessionTypeDesktop, Session::SessionConnecting});
    connecting->setViewAD(true);
    auto *local = make({"local", "L", Session::SessionTypeDesktop, Session::SessionConnected,
                        Session::TeacherStatusActive});
    local->setViewAD(true);
    for (auto *s : {viewer, other, connecting}) {
        s->calls = &calls;
        model.addSession(s);
    }
    local->calls = &calls;
    model.setLocalSession(local);

    // The first argument goes to the screen track and the second to the camera track, in that
    // order.
    model.updateSessionsViewingPresenter(true, false);
    QCOMPARE(calls, (QStringList{"viewer:screenAD 1", "viewer:cameraAD 0"}));
    calls.clear();
    // Switches both tracks off and clears the viewing flag, but again for "viewer" alone. The
    // other two keep their flags, although they have them set.
    model.resetViewingPresenter();
    QCOMPARE(calls, (QStringList{"viewer:screenAD 0", "viewer:cameraAD 0"}));
    QVERIFY(!viewer->viewAD());
    QVERIFY(connecting->viewAD());
    QVERIFY(local->viewAD());

    calls.clear();
    // The uid names the exception, and the exception is not just skipped: "other" receives an
    // explicit mute 0 while the rest receive mute 1.
    model.mutePlayers(true, QStringLiteral("other"));
    QCOMPARE(calls, (QStringList{"viewer:mute 1", "other:mute 0"}));
    calls.clear();
    model.enableCamera(true);
    QCOMPARE(calls, (QStringList{"viewer:camera 1", "other:camera 1"}));

    // The rows are viewer 0, other 1, connecting 2 and local 3. Selecting 0, 2 and 3 leaves out
    // "other" alone.
    model.selectSession(0, true);
    model.selectSession(2, true);
    model.selectSession(3, true);
    QCOMPARE(model.selectedSessions(), (QList<Session *>{viewer, connecting, local}));
    calls.clear();
    // All three selected rows have to go, even though each removal shifts the rows behind it. The
    // local session loses its row as well but is not closed, so only two close calls are recorded.
    model.removeSelected();
    QCOMPARE(uids(model), QStringList{"other"});
    QCOMPARE(calls, (QStringList{"viewer:close", "connecting:close"}));
}

void TestSessionsModel::attendeeFilter_data()
{
    QTest::addColumn<Attendee>("attendee");
    QTest::addColumn<bool>("shown");
    using S = Session;
    QTest::newRow("connected desktop") << Attendee{"d", "D"} << true;
    QTest::newRow("connected web client") << Attendee{"w", "W", S::SessionTypeWebApp} << true;
    QTest::newRow("receiver") << Attendee{"admin-receiver", "Room"} << false;
    QTest::newRow("whiteboard") << Attendee{"wb", "Board", S::SessionTypeWhiteboard} << false;
    QTest::newRow("connecting") << Attendee{"c", "C", S::SessionTypeDesktop, S::SessionConnecting} << false;
    QTest::newRow("failed") << Attendee{"f", "F", S::SessionTypeDesktop, S::SessionFailed} << false;
    // Paired with the case after it: only the teacher status differs. An Inactive teacher is
    // judged like any participant and hidden while connecting, an Active one is shown.
    QTest::newRow("inactive teacher connecting")
        << Attendee{"t", "T", S::SessionTypeDesktop, S::SessionConnecting, S::TeacherStatusInactive} << false;
    QTest::newRow("active teacher connecting")
        << Attendee{"t", "T", S::SessionTypeDesktop, S::SessionConnecting, S::TeacherStatusActive} << true;
    QTest::newRow("active teacher as whiteboard")
        << Attendee{"t", "T", S::SessionTypeWhiteboard, S::SessionConnected, S::TeacherStatusActive} << true;
    // The strongest case for the teacher rule: both the uid and the Failed status would hide the
    // row on their own.
    QTest::newRow("active teacher as receiver")
        << Attendee{"admin-receiver", "T", S::SessionTypeDesktop, S::SessionFailed, S::TeacherStatusActive}
        << true;
}

Q_DECLARE_METATYPE(Attendee)

// The meeting's attendee list: receiver, whiteboards and sessions not connected are left
// out, an Active teacher is always shown.
void TestSessionsModel::attendeeFilter()
{
    QFETCH(Attendee, attendee);
    QFETCH(bool, shown);

    SessionsModel model;
    AttendeesFilterProxyModel proxy;
    // The proxy is connected and configured before the session is added, so the filter has to
    // judge a row that is inserted later.
    setUpAttendees(proxy, model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addSession(make(attendee));
    QCOMPARE(proxy.count(), shown ? 1 : 0);

    // Without a source nothing passes.
    AttendeesFilterProxyModel bare;
    QCOMPARE(bare.count(), 0);
}

void TestSessionsModel::attendeeOrder_data()
{
    QTest::addColumn<QList<Attendee>>("attendees");
    QTest::addColumn<QStringList>("order");
    using S = Session;
    // The expected order is anna, Bea, Carl. A comparison by character code would put the capitals
    // first and give Bea, Carl, anna.
    QTest::newRow("by name") << QList<Attendee>{{"1", "Carl"}, {"2", "anna"}, {"3", "Bea"}}
                             << QStringList{"2", "3", "1"};
    // The soft hyphen is ignored by the collation: the plain comparison decides.
    QTest::newRow("same name for the locale") << QList<Attendee>{{"1", QStringLiteral("An\u00ADna")}, {"2", "Anna"}}
                                              << QStringList{"2", "1"};
    QTest::newRow("active teacher first")
        << QList<Attendee>{{"1", "Ann"}, {"2", "Zoe", S::SessionTypeDesktop, S::SessionConnected,
                                          S::TeacherStatusActive}}
        << QStringList{"2", "1"};
    QTest::newRow("inactive teacher by name")
        << QList<Attendee>{{"1", "Zed", S::SessionTypeDesktop, S::SessionConnected, S::TeacherStatusInactive},
                           {"2", "Ann"}}
        << QStringList{"2", "1"};
    // Places in the grid order the rows that have one, whatever their names.
    QTest::newRow("grid places in place order")
        << QList<Attendee>{{"1", "Ann", S::SessionTypeDesktop, S::SessionConnected, S::TeacherStatusNone, 2},
                           {"2", "Cid", S::SessionTypeDesktop, S::SessionConnected, S::TeacherStatusNone, 0},
                           {"3", "Bob", S::SessionTypeDesktop, S::SessionConnected, S::TeacherStatusNone, 1}}
        << QStringList{"2", "3", "1"};
}

void TestSessionsModel::attendeeOrder()
{
    QFETCH(QList<Attendee>, attendees);
    QFETCH(QStringList, order);
    // The suite runs under a locale with a real collation (not "C").
    QVERIFY(QString::localeAwareCompare(QStringLiteral("An\u00ADna"), QStringLiteral("Anna")) == 0);
    // Under a plain "C" locale this would not hold, since "a" (97) comes after "B" (66). Checking
    // it here makes a wrongly set up environment fail at once with a clear cause.
    QVERIFY(QString::localeAwareCompare(QStringLiteral("anna"), QStringLiteral("Bea")) < 0);

    SessionsModel model;
    AttendeesFilterProxyModel proxy;
    setUpAttendees(proxy, model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const Attendee &a : attendees)
        model.addSession(make(a));
    QCOMPARE(uids(proxy), order);
}

void TestSessionsModel::gridFilter_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<Attendee>("attendee");
    QTest::addColumn<bool>("shown");
    using S = Session;
    // Place 0 is chosen on purpose, being the lowest number that counts as inside the grid.
    const Attendee placed{"p", "P", S::SessionTypeDesktop, S::SessionConnected, S::TeacherStatusNone, 0};
    const Attendee unplaced{"u", "U"};
    // Both active teachers are still connecting, so they get past the attendee conditions by their
    // teacher status alone. Only the place is then left to decide which of the two views shows
    // them.
    const Attendee activePlaced{"t", "T", S::SessionTypeDesktop, S::SessionConnecting, S::TeacherStatusActive, 2};
    const Attendee activeUnplaced{"t", "T", S::SessionTypeDesktop, S::SessionConnecting, S::TeacherStatusActive, -1};
    const Attendee connectingPlaced{"c", "C", S::SessionTypeDesktop, S::SessionConnecting, S::TeacherStatusNone, 1};
    const Attendee receiverPlaced{"admin-receiver", "R", S::SessionTypeDesktop, S::SessionConnected,
                                  S::TeacherStatusNone, 1};
    QTest::newRow("inside: placed") << true << placed << true;
    QTest::newRow("inside: unplaced") << true << unplaced << false;
    QTest::newRow("inside: active teacher placed") << true << activePlaced << true;
    // An Active teacher is exempt from the attendee conditions but not from the grid condition.
    // Without a place the teacher belongs to the outside view, as a later case confirms.
    QTest::newRow("inside: active teacher unplaced") << true << activeUnplaced << false;
    QTest::newRow("inside: connecting placed") << true << connectingPlaced << false;
    QTest::newRow("inside: receiver placed") << true << receiverPlaced << false;
    QTest::newRow("outside: placed") << false << placed << false;
    QTest::newRow("outside: unplaced") << false << unplaced << true;
    QTest::newRow("outside: active teacher unplaced") << false << activeUnplaced << true;
    QTest::newRow("outside: active teacher placed") << false << activePlaced << false;
}

// The two grid views: the attendee conditions, and the grid condition always.
void TestSessionsModel::gridFilter()
{
    QFETCH(bool, inside);
    QFETCH(Attendee, attendee);
    QFETCH(bool, shown);

    SessionsModel model;
    GridAttendeesFilterProxyModel proxy;
    setUpAttendees(proxy, model);
    model.addSession(make(attendee));
    // As long as no grid condition is set the view is empty, even for a session that the attendee
    // conditions would let through.
    QCOMPARE(proxy.count(), 0);
    QSignalSpy count(&proxy, &AttendeesFilterProxyModel::countChanged);
    if (inside)
        proxy.setGridConditionFilter([](int position) { return position >= 0; });
    else
        proxy.setGridConditionFilter([](int position) { return position < 0; });
    // Setting the condition is announced once even when the count stays at 0, as it does for
    // "inside: unplaced".
    QCOMPARE(count.size(), 1);
    QCOMPARE(proxy.count(), shown ? 1 : 0);
}

// Listeners of countChanged read the count already updated; a setter that changes
// nothing is silent.
void TestSessionsModel::countFollowsChanges()
{
    SessionsModel model;
    AttendeesFilterProxyModel proxy;
    setUpAttendees(proxy, model);
    QList<int> counts;
    // Reads the count from inside the slot, as a bound view would. A signal sent before the proxy
    // has updated its rows would record the old number.
    connect(&proxy, &AttendeesFilterProxyModel::countChanged, this, [&] { counts.append(proxy.count()); });

    auto *a = make({"a", "A"});
    model.addSession(a);
    auto *b = make({"b", "B", Session::SessionTypeDesktop, Session::SessionConnecting});
    model.addSession(b);
    // The row was in the source all along but hidden. The status change alone must bring it into
    // the proxy and raise the count from 1 to 2.
    b->setStatus(Session::SessionConnected);
    QCOMPARE(counts.last(), 2);
    // Now "a" is left out by its uid as well, so only "b" remains visible.
    proxy.setFilterUid({"admin-receiver", "a"});
    QCOMPARE(counts.last(), 1);
    counts.clear();
    proxy.setFilterUid({"admin-receiver", "a"});
    proxy.setFilterType(Session::SessionTypeWhiteboard);
    proxy.setFilterStatus(Session::SessionConnected);
    QCOMPARE(counts, QList<int>{});
    // Neither session is connecting any more, so the count drops to 0, and the change is announced
    // exactly once.
    proxy.setFilterStatus(Session::SessionConnecting);
    QCOMPARE(counts, QList<int>{0});
    // With the old status back, "b" is the only visible row, which is why taking it out leads to 0
    // although "a" is still in the model.
    proxy.setFilterStatus(Session::SessionConnected);
    model.removeSession(QStringLiteral("b"));
    QCOMPARE(counts.last(), 0);
}

// The active teachers: numItems follows every teacher status change.
void TestSessionsModel::teacherFilter()
{
    SessionsModel model;
    TeacherFilterProxyModel teachers;
    teachers.setSourceModel(&model);
    teachers.setFilterRole(SessionsModel::TeacherStatusRole);
    // Attached before the filter value is set, so that setting it is counted: it is announced once
    // although the model is still empty.
    QSignalSpy numItems(&teachers, &TeacherFilterProxyModel::numItemsChanged);
    teachers.setFilterValue(Session::TeacherStatusActive);
    QCOMPARE(numItems.size(), 1);
    QAbstractItemModelTester tester(&teachers, QAbstractItemModelTester::FailureReportingMode::QtTest);

    auto *a = make({"a", "A"});
    model.addSession(a);
    model.addSession(make({"b", "B", Session::SessionTypeDesktop, Session::SessionConnected,
                           Session::TeacherStatusActive}));
    QCOMPARE(teachers.numItems(), 1);
    QList<int> seen;
    connect(&teachers, &TeacherFilterProxyModel::numItemsChanged, this, [&] { seen.append(teachers.numItems()); });
    a->setTeacherStatus(Session::TeacherStatusActive);
    QCOMPARE(seen.last(), 2);
    a->setTeacherStatus(Session::TeacherStatusInactive);
    QCOMPARE(seen.last(), 1);
    // Any other change of a row is announced too, the count unchanged.
    const int announced = seen.size();
    // The position plays no part in this filter, and "a" is no longer an Active teacher, yet one
    // more announcement is expected.
    a->setPositionInPresentation(4);
    QCOMPARE(seen.size(), announced + 1);
    QCOMPARE(seen.last(), 1);
    // "a" is Inactive by now and "b" was the last active teacher, hence 0. Adding "c" after that
    // shows that insertions are followed as well as removals.
    model.removeSession(QStringLiteral("b"));
    QCOMPARE(seen.last(), 0);
    model.addSession(make({"c", "C", Session::SessionTypeDesktop, Session::SessionConnected,
                           Session::TeacherStatusActive}));
    QCOMPARE(seen.last(), 1);
}

void TestSessionsModel::lookupsFollowChanges_data()
{
    // One step a line: "add K UID" makes session K and appends it, "again K" appends it a
    // second time, "removeRow R", "removeUid UID", "removeSession K", "move F T",
    // "uid K UID" (a node with another uid), "delete K" (deleted by its owner),
    // "disconnect K" (it reports Disconnected), "local K UID teacher|none" (the local
    // session), "clear" (every session taken out, as leaving the meeting does).
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("appended") << QStringList{"add a u1", "add b u2", "add c u3"};
    QTest::newRow("taken out") << QStringList{"add a u1", "add b u2", "add c u3", "add d u4",
                                              "removeRow 1", "removeUid u4", "removeSession a", "removeUid u3"};
    // Traced by uid: "move 4 0" gives u5 u1 u2 u3 u4, "move 1 3" gives u5 u3 u1 u2 u4, taking out
    // u2 leaves u5 u3 u1 u4, "move 0 2" gives u1 u5 u3 u4, and the last step leaves u5 u3 u4.
    QTest::newRow("moved") << QStringList{"add a u1", "add b u2", "add c u3", "add d u4", "add e u5",
                                          "move 4 0", "move 1 3", "removeUid u2", "move 0 2", "removeRow 0"};
    // A uid changes hands here: u1 passes from a to b, so "removeUid u1" must take out b. A lookup
    // that still remembered the earlier owner would take a.
    QTest::newRow("uid changed") << QStringList{"add a u1", "add b u2", "uid a u9", "uid b u1", "removeUid u1",
                                                "uid a u2", "add c u9", "removeUid u2", "uid c u1"};
    // The first row with the uid wins, and that depends on the order. After "move 0 2" the rows
    // are c, a, b; once c is called x too, the removals take c, then a, then b. The "move 0 1" in
    // between finds a single row and does nothing.
    QTest::newRow("one uid, two sessions")
        << QStringList{"add a x", "add b x", "add c y", "move 0 2", "uid c x", "removeUid x", "removeUid x",
                       "move 0 1", "removeUid x"};
    // The rows go from a b a to b a, then a b after the move. The session must still be found, and
    // its changes reported in the right row, when only its second entry is left.
    QTest::newRow("listed twice") << QStringList{"add a u1", "add b u2", "again a", "removeRow 0", "move 0 1",
                                                 "uid a u3", "removeSession a", "removeUid u2"};
    // Deleting b has to clear both of its rows, leaving a and c. Its uid u2 is then free and must
    // lead to d.
    QTest::newRow("deleted elsewhere") << QStringList{"add a u1", "add b u2", "again b", "add c u3", "delete b",
                                                      "add d u2", "move 0 2", "delete a"};
    QTest::newRow("disconnected") << QStringList{"add a u1", "add b u2", "add c u3", "disconnect b", "add d u2",
                                                 "move 0 2", "disconnect d"};
    QTest::newRow("cleared and filled again")
        << QStringList{"add a u1", "add b u2", "again a", "move 0 2", "clear", "add c u2", "add d u1", "uid c u3"};
    // Once l is called u1 as well, a still answers for that uid because its row comes first. When
    // m replaces l without getting a row, neither "me" nor "me2" may be found until c is added as
    // "me".
    QTest::newRow("local session") << QStringList{"add a u1", "local l me teacher", "add b u2", "uid l u1",
                                                  "local m me2 none", "uid l me", "add c me"};
}

// Every lookup by uid answers what a walk along the rows would, and every row's change
// reaches the right row, whatever happened to the rows and the uids before.
void TestSessionsModel::lookupsFollowChanges()
{
    QFETCH(QStringList, steps);

    // Held by pointer so that the model can be destroyed in the middle of the function, before the
    // sessions, for the last check.
    auto model = std::make_unique<SessionsModel>();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Maps the short names used in the steps to the sessions. The guarded pointers turn null when
    // a session is deleted, whether by a step or by the model.
    QHash<QString, QPointer<Session>> named;
    // The rows as they should be.
    QList<QPointer<Session>> rows;
    // Collects each uid that has been in use, including those since given up, so that later steps
    // also check that an old uid finds nothing. "nobody" is never given to a session.
    QSet<QString> everyUid{QStringLiteral("nobody")};

    // Compares pointers, not uids, because two sessions may share a uid. A session without a row
    // gives -1.
    const auto firstRowOf = [&rows](const Session *session) {
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row) == session)
                return row;
        }
        return -1;
    };
    // Takes out one entry only: a session listed twice keeps its other row. One that is not listed
    // changes nothing.
    const auto takeFirst = [&](const Session *session) {
        const int row = firstRowOf(session);
        if (row >= 0)
            rows.removeAt(row);
    };
    // A deleted session has turned its entries null, so this removes all of its rows at once,
    // however often it was listed.
    const auto dropDead = [&rows] { rows.removeAll(QPointer<Session>()); };

    for (const QString &step : steps) {
        const QStringList word = step.split(QLatin1Char(' '));
        const QString &what = word.at(0);
        if (what == QLatin1String("add")) {
            auto *session = new KeptSession(word.at(2));
            named.insert(word.at(1), session);
            everyUid.insert(word.at(2));
            model->addSession(session);
            rows.append(session);
        } else if (what == QLatin1String("again")) {
            model->addSession(named.value(word.at(1)));
            rows.append(named.value(word.at(1)));
        } else if (what == QLatin1String("removeRow")) {
            const int row = word.at(1).toInt();
            model->removeSession(row);
            // Mirrors the rule that a row outside the list is ignored by the model, so the
            // expected rows stay as they are too.
            if (row >= 0 && row < rows.size())
                rows.removeAt(row);
        } else if (what == QLatin1String("removeUid")) {
            model->removeSession(word.at(1));
            // Only the first row with the uid goes, which is what the model is held to when
            // several sessions share one.
            for (int row = 0; row < rows.size(); ++row) {
                if (rows.at(row)->uid() == word.at(1)) {
                    rows.removeAt(row);
                    break;
                }
            }
        } else if (what == QLatin1String("removeSession")) {
            model->removeSession(named.value(word.at(1)).data());
            takeFirst(named.value(word.at(1)));
        } else if (what == QLatin1String("move")) {
            // The later row moves up to the earlier one whatever the order of the arguments, as
            // the move test states. Equal or outside rows leave the expected list alone.
            const int high = qMax(word.at(1).toInt(), word.at(2).toInt());
            const int low = qMin(word.at(1).toInt(), word.at(2).toInt());
            model->move(word.at(1).toInt(), word.at(2).toInt());
            if (low >= 0 && high < rows.size() && low != high)
                rows.move(high, low);
        } else if (what == QLatin1String("uid")) {
            Session *session = named.value(word.at(1));
            // The old uid stays in the set next to the new one, so the checks after this step
            // cover both: the new one must be found and the old one no longer, unless another
            // session has it.
            everyUid.insert(word.at(2));
            // The rest of the node as it was, so that only the uid changes.
            QJsonObject node = session->jsonNode();
            node.insert(QStringLiteral("uid"), word.at(2));
            node.insert(QStringLiteral("name"), session->name());
            node.insert(QStringLiteral("deviceType"), QStringLiteral("desktop"));
            node.insert(QStringLiteral("connection-status"), int(session->status()));
            node.insert(QStringLiteral("teacher"), int(session->teacherStatus()));
            session->update(node);
            // Makes sure the node really took effect; otherwise the lookups below would be checked
            // against a step that did nothing.
            QCOMPARE(session->uid(), word.at(2));
        } else if (what == QLatin1String("delete")) {
            delete named.value(word.at(1)).data();
            dropDead();
        } else if (what == QLatin1String("disconnect")) {
            Session *session = named.value(word.at(1));
            bringTo(session, Session::SessionDisconnected);
            // The row is expected to go with the status, while the object itself lives on until
            // the deferred deletion is carried out. Taking it out by pointer therefore has to come
            // first.
            takeFirst(session);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!named.value(word.at(1)));
            dropDead();
        } else if (what == QLatin1String("local")) {
            // Has to be read before the new session is set, since the model then forgets the
            // previous one. If that one had no row, takeFirst finds nothing to remove.
            if (Session *previous = model->localSession())
                takeFirst(previous);
            // Listed, it becomes the model's child like any other; otherwise it goes with
            // the test.
            auto *local = new KeptSession(word.at(2));
            local->setParent(this);
            named.insert(word.at(1), local);
            everyUid.insert(word.at(2));
            const bool teacher = word.at(3) == QLatin1String("teacher");
            // Set before the session is handed over, because whether it gets a row depends on it.
            local->setTeacherStatus(teacher ? Session::TeacherStatusActive : Session::TeacherStatusNone);
            model->setLocalSession(local);
            if (teacher)
                rows.append(local);
        } else if (what == QLatin1String("clear")) {
            // A session listed twice occurs twice here and is passed to the model both times. It
            // is still alive for the second call because KeptSession does not react to being
            // closed.
            for (Session *session : model->getSessionList())
                model->removeSession(session);
            rows.clear();
        } else {
            // Ends the test, so a misspelt step cannot slip through as one that changes nothing.
            QFAIL(qPrintable("Unknown step " + step));
        }

        const QByteArray after = "after \"" + step.toUtf8() + "\"";
        // Compares pointers in order, repeated ones included, before the lookups are checked, so a
        // failure here concerns the rows themselves rather than the lookup by uid.
        QCOMPARE(model->getSessionList(), (QList<Session *>(rows.begin(), rows.end())));
        for (const QString &uid : qAsConst(everyUid)) {
            // Found by the plain walk along the rows that the lookups must agree with. It stays
            // null for a uid that no listed session has, and then both lookups must give null and
            // exists() false.
            Session *expected = nullptr;
            for (const auto &session : qAsConst(rows)) {
                if (session->uid() == uid) {
                    expected = session;
                    break;
                }
            }
            if (model->session(uid) != expected || model->getSession(uid) != expected
                || model->exists(uid) != (expected != nullptr))
                QFAIL(after + " the lookup of " + uid.toUtf8() + " is wrong");
        }
        for (int row = 0; row < rows.size(); ++row) {
            Session *session = rows.at(row);
            // A session with two rows is checked once, at its first row, where its changes are
            // expected to be reported.
            if (firstRowOf(session) != row)
                continue;
            QSignalSpy changed(model.get(), &SessionsModel::dataChanged);
            // Adding 1 always gives a different value, so the session cannot pass over the call as
            // no change and each check has a signal to look at.
            session->setPositionInPresentation(session->positionInPresentation() + 1);
            // Listed twice, a session tells the model twice.
            bool rightRow = !changed.isEmpty();
            // The first argument of dataChanged is the top left index. Every emission has to name
            // the expected row; one stray notification is enough to fail.
            for (const QList<QVariant> &emission : qAsConst(changed))
                rightRow = rightRow && emission.at(0).toModelIndex().row() == row;
            if (!rightRow)
                QFAIL(after + " a change of " + session->uid().toUtf8() + " missed its row "
                      + QByteArray::number(row));
        }
    }
    // Sessions that outlive the model hear nothing more from it.
    std::vector<std::unique_ptr<Session>> survivors;
    for (const auto &session : qAsConst(named)) {
        if (session) {
            // The session leaves its parent, the model or the test object, before the unique_ptr
            // takes it over. Otherwise both would delete it.
            session->setParent(nullptr);
            survivors.emplace_back(session.data());
        }
    }
    model.reset();
    // Changes the uid, the very thing the model's lookups follow, after the model is gone. Any
    // notification still wired to it would now run into a destroyed object.
    for (auto &session : survivors)
        session->update(QJsonObject{{"uid", "after the model"}});
}

// Supplies main() with an application object, which the deferred deletions and the QTRY checks
// need to have their events delivered.
QTEST_MAIN(TestSessionsModel)
#include "tst_sessionsmodel.moc"
