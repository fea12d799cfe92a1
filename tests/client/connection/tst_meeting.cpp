// The meeting model: the meeting's messages about participants (the client's own
// ignored but "disconnect"), moderators and the lobby, the presenter change
// controller's decisions applied to the local session in order, the presentation grid,
// the shared-media watch, screenshots as shared items, leaving, and the enumerations
// the interface reads.

#include "client/connection/Meeting.h"
#include "client/media/FileMedia.h"
#include "client/media/Media.h"
#include "client/media/manager/MediaManager.h"
#include "client/sessions/LobbySession.h"
#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

using corvane::Session;
using corvane::client::Meeting;
using corvane::client::MeetingADController;
using corvane::media::Media;
using corvane::media::MediaPtr;
using testsupport::MessageLog;
using testsupport::RecordingMessenger;
using testsupport::SignalJournal;

namespace {

// init() gives the meeting this uid, so a message with this source counts as the client's own, and
// an announcement with this target is about the local user.
const QString kMe = QStringLiteral("me");
// Doubles as the source of the controller's messages and as the uid of a session that the attendee
// views leave out.
const QString kMeetingReceiver = QStringLiteral("admin-receiver");

// Returns an unparented session that the caller hands to addSession(); from then on the meeting
// deletes it, as otherDisconnect() checks. Connection status 2 is SessionConnected, so the
// attendee views count it from the start.
Session *participant(const QString &uid, const QString &deviceType = QStringLiteral("desktop"))
{
    return new Session(QJsonObject{{"uid", uid}, {"name", uid}, {"deviceType", deviceType}, {"connection-status", 2}});
}

// Takes the fields by value and writes subject and source last, so those two win over entries of
// the same name in the fields.
QJsonObject message(const QString &subject, const QString &source, QJsonObject fields = {})
{
    fields.insert("subject", subject);
    fields.insert("source", source);
    return fields;
}

// The messenger hands the message on within this call, which is why tests compare signals and
// state on the very next line without waiting.
void receive(const QJsonObject &message)
{
    RecordingMessenger::instance()->receive(message);
}

// An empty target means that nobody presents. What a non-empty one means depends on the state: kMe
// is an invitation while idle, but a change to the local user while already presenting.
QJsonObject announcement(const QString &target)
{
    return message("active-display", kMeetingReceiver, {{"target", target}});
}

// The response carries no hint of what it answers; the controller's state decides. The same
// response(true) makes the local session presenter after startPresent() and takes that away after
// leavePresent().
QJsonObject response(bool success)
{
    return message("active-display-response", kMeetingReceiver, {{"body", QJsonObject{{"success", success}}}});
}

} // namespace

// A local session that carries files over its call, as the media manager asks of one.
class FileCarryingSession : public Session
{
    Q_OBJECT

public:
    using Session::Session;
    // Both file calls do nothing, so an upload started on this session stays open and
    // uploadingFile() remains true for the rest of the test.
    Q_INVOKABLE void sendFileEvent(const QUrl &, const QString &) {}
    Q_INVOKABLE void cancelSendFile(const QUuid &) {}
    Q_INVOKABLE bool hasCall() const { return true; }
};

// Tests share one Meeting singleton and differ only in the sessions they build. init() gives the
// meeting an identity, the test sends messages through the recording messenger and compares
// signals and state, and cleanup() empties the meeting again, so a test must not rely on what an
// earlier one left.
class TestMeeting : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    // Borrowed from Meeting::instance() once in initTestCase() and not deleted here. It outlives
    // every test, so anything clear() does not reset must be put back by the test itself.
    Meeting *m = nullptr;
    // The local session of the current test; the meeting does not own it.
    std::unique_ptr<Session> m_local;

    // Replacing the local session deletes the former one at once. A test that calls this a second
    // time therefore calls clear() first, which makes the meeting drop its pointer to the old
    // session.
    Session *makeLocal(const QString &deviceType = QStringLiteral("desktop"))
    {
        // Screen and microphone off: starting to share turns the screen and the sound on.
        m_local.reset(new Session(QJsonObject{{"uid", kMe},
                                              {"name", "Me"},
                                              {"deviceType", deviceType},
                                              {"connection-status", 2},
                                              {"mutedScreen", true},
                                              {"mutedMic", true}}));
        m->setLocalSession(m_local.get());
        return m_local.get();
    }

private Q_SLOTS:
    // QtTest calls these three by name around the tests: initTestCase() once at the start, init()
    // and cleanup() around each test function and each data row. A slot ending in _data supplies
    // the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void participantMessages_data();
    void participantMessages();
    void ownDisconnect();
    void otherDisconnect();
    void presenterCamera();
    void setTeacherLobby();
    void setTeacherPlain();
    void presenterAccepted();
    void presenterAcceptedWhileOtherPresents();
    void removedFromPresenter();
    void meToOther();
    void otherToOtherAndNobody();
    void invitation();
    void lobbyLocalNamedPresenter();
    void presenterGoneReadsNull();
    void presentationGrid();
    void attendeeViews();
    void mediaWatch_data();
    void mediaWatch();
    void grabItemDuringUpload();
    void screenshotShared();
    void screenshotFailureReported();
    void clearState();
    void qmlEnums();
};

void TestMeeting::initTestCase()
{
    // If this check fails, QtTest runs none of the tests.
    QVERIFY(m_home.isValid());
    m = Meeting::instance();
    QCOMPARE(Meeting::instance(), m);
}

void TestMeeting::init()
{
    // Forgets the messages recorded so far, which lets screenshotShared() count exactly one sent
    // subject.
    RecordingMessenger::instance()->reset();
    // The uid and the id have to be set before every test because clear() empties both.
    m->setClientUID(kMe);
    m->setId("meeting-1");
}

void TestMeeting::cleanup()
{
    // The order matters: the meeting first lets go of its sessions, then those queued for deletion
    // are really deleted, and only then the local session goes, when the meeting no longer points
    // to it.
    m->clear();
    // Deferred deletions normally wait for the event loop; sending them here keeps sessions of one
    // test from surviving into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_local.reset();
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangeIdle);
}

void TestMeeting::participantMessages_data()
{
    // Each row holds one message and the property it should change on participant "p". Where the
    // participant is named depends on the subject: in the body's uid, in "from" or in "target".
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");

    // The message speaks of muting and the property of being enabled, so mute true turns
    // screenEnabled from true to false. A session created without "mutedScreen" starts enabled.
    QTest::newRow("mute-screen") << "mute-screen" << QJsonObject{{"body", QJsonObject{{"uid", "p"}, {"mute", true}}}}
                                 << "screenEnabled" << QVariant(true) << QVariant(false);
    QTest::newRow("mute-mic") << "mute-mic" << QJsonObject{{"body", QJsonObject{{"uid", "p"}, {"mute", true}}}}
                              << "inputEnabled" << QVariant(true) << QVariant(false);
    // Width and height at the message's top level; a body is not read.
    QTest::newRow("screen-size") << "screen-size"
                                 << QJsonObject{{"from", "p"},
                                                {"width", 800},
                                                {"height", 600},
                                                {"body", QJsonObject{{"width", 1}, {"height", 1}}}}
                                 << "size" << QVariant(QSize(0, 0)) << QVariant(QSize(800, 600));
    QTest::newRow("active-camera") << "active-camera"
                                   << QJsonObject{{"from", "p"}, {"body", QJsonObject{{"onoff", true}}}}
                                   << "camEnabled" << QVariant(false) << QVariant(true);
    // Status 5 in the message arrives as SessionFailed; the value before is the 2 that
    // participant() sets.
    QTest::newRow("set-connection-status") << "set-connection-status"
                                           << QJsonObject{{"target", "p"}, {"connection-status", 5}} << "status"
                                           << QVariant(int(Session::SessionConnected))
                                           << QVariant(int(Session::SessionFailed));
    QTest::newRow("set-teacher") << "set-teacher" << QJsonObject{{"target", "p"}, {"teacher", 2}}
                                 << "teacherStatus" << QVariant(0) << QVariant(2);
}

// Each message about a participant changes that participant, unless the client sent it
// itself.
void TestMeeting::participantMessages()
{
    QFETCH(QString, subject);
    QFETCH(QJsonObject, fields);
    QFETCH(QString, property);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);

    makeLocal();
    Session *p = participant("p");
    m->addSession(p);
    // Reads the property by name, so one test body serves all rows. Booleans and enumerations are
    // brought to int, true becoming 1, to compare equal whatever type the property returns; a
    // QSize is kept as it is because it has no int value.
    const auto read = [p, property] {
        const QVariant value = p->property(qPrintable(property));
        return value.userType() == QMetaType::QSize ? value : QVariant(value.toInt());
    };
    const auto expect = [](const QVariant &v) { return v.userType() == QMetaType::QSize ? v : QVariant(v.toInt()); };

    // The same fields are sent twice and only the source differs. The client's own message must
    // leave the old value. The second source, "someone", has no session in the meeting, which
    // shows that the fields and not the source choose the participant.
    receive(message(subject, kMe, fields));
    QCOMPARE(read(), expect(before));
    receive(message(subject, "someone", fields));
    QCOMPARE(read(), expect(after));
}

// The client's own "disconnect": nobody presents, the controller forgets the client.
void TestMeeting::ownDisconnect()
{
    makeLocal();
    Session *p = participant("p");
    m->addSession(p);
    m->updatePresenter("p");
    QCOMPARE(m->presenter(), p);
    // Puts the controller into a waiting state, so that the disconnect has something to reset and
    // adChangeStatusChanged appears in the journal.
    QVERIFY(m->startPresent());

    SignalJournal journal(m);
    receive(message("disconnect", kMe));
    // The order is part of the check: by the time "disconnected" is emitted, the presenter is
    // already cleared and the controller already idle.
    QCOMPARE(journal.names, (QStringList{"presenterChanged", "adChangeStatusChanged", "disconnected"}));
    QVERIFY(!m->presenter());
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangeIdle);
    // The remaining row is p, since the local session is not a row here. The client's own
    // disconnect does not remove the other participants; clear() does that.
    QCOMPARE(m->sessionsModel()->rowCount(), 1);
}

void TestMeeting::otherDisconnect()
{
    Session *p = participant("p");
    // A QPointer turns null when its object is deleted, so the test can see the deletion without
    // touching a dangling pointer.
    QPointer<Session> guard(p);
    m->addSession(p);
    m->addSession(participant("q"));
    SignalJournal journal(m);
    receive(message("disconnect", "p"));
    // p was not the presenter, so its leaving emits nothing on the meeting; "disconnected" is kept
    // for the client's own disconnect.
    QCOMPARE(journal.names, QStringList{});
    QCOMPARE(m->sessionsModel()->rowCount(), 1);
    // The row disappears at once but the session is deleted later from the event loop, hence the
    // waiting check.
    QTRY_VERIFY(!guard);
    // "connect" of another participant hands its node on.
    QSignalSpy connected(m, &Meeting::userConnected);
    // Both messages have the same shape, but the one from kMe is ignored as the client's own,
    // which leaves a single userConnected.
    receive(message("connect", "r", {{"body", QJsonObject{{"node", QJsonObject{{"uid", "r"}}}}}}));
    receive(message("connect", kMe, {{"body", QJsonObject{{"node", QJsonObject{{"uid", kMe}}}}}}));
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0).at(0).toJsonObject(), QJsonObject({{"uid", "r"}}));
}

// "status-camera-ad" is heard only from the presenter.
void TestMeeting::presenterCamera()
{
    makeLocal();
    Session *p = participant("p");
    Session *q = participant("q");
    m->addSession(p);
    m->addSession(q);
    const QJsonObject on{{"body", QJsonObject{{"onoff", true}}}};
    // The source "x" is not the client, so none of these messages is dropped as its own. What
    // decides is "from": here nobody presents yet, so even q is not heard.
    receive(message("status-camera-ad", "x", QJsonObject{{"from", "q"}, {"body", on.value("body")}}));
    QVERIFY(!q->camEnabled());
    m->updatePresenter("q");
    // Now q presents, and a message from p still has to leave p's camera alone.
    receive(message("status-camera-ad", "x", QJsonObject{{"from", "p"}, {"body", on.value("body")}}));
    QVERIFY(!p->camEnabled());
    receive(message("status-camera-ad", "x", QJsonObject{{"from", "q"}, {"body", on.value("body")}}));
    QVERIFY(q->camEnabled());
}

// A lobby user made active teacher sees every lobby user as a session (itself marked
// Active); any other teacher value empties the list.
void TestMeeting::setTeacherLobby()
{
    Session *local = makeLocal("lobby");
    QCOMPARE(local->type(), Session::SessionTypeLobby);
    QSignalSpy teachers(m, &Meeting::activeTeachersChanged);
    // Lobby entries name the user under "client-uid", not "uid". Only the last has a deviceType,
    // and it says desktop, yet all three must become lobby sessions.
    const QJsonArray users{QJsonObject{{"client-uid", "u1"}, {"name", "One"}},
                           QJsonObject{{"client-uid", kMe}, {"name", "Me"}},
                           QJsonObject{{"client-uid", "u2"}, {"name", "Two"}, {"deviceType", "desktop"}}};
    // Teacher 3 is Active and 2, used further down, is Inactive. The user list is read because the
    // target is the local lobby user.
    receive(message("set-teacher", kMeetingReceiver, {{"target", kMe}, {"teacher", 3}, {"users", users}}));

    corvane::SessionsModel *sessions = m->sessionsModel();
    QCOMPARE(sessions->rowCount(), 3);
    QStringList uids;
    for (int row = 0; row < 3; ++row) {
        Session *s = sessions->session(row);
        QVERIFY(qobject_cast<corvane::LobbySession *>(s));
        QCOMPARE(s->type(), Session::SessionTypeLobby);
        uids.append(s->uid());
    }
    // The rows keep the order of the message, and the local user is among them instead of being
    // skipped.
    QCOMPARE(uids, (QStringList{"u1", kMe, "u2"}));
    // The row for kMe is a LobbySession of its own, not the local Session object, so both have to
    // be marked Active separately.
    QCOMPARE(sessions->session(1)->teacherStatus(), Session::TeacherStatusActive);
    QCOMPARE(sessions->session(0)->teacherStatus(), Session::TeacherStatusNone);
    QCOMPARE(local->teacherStatus(), Session::TeacherStatusActive);
    QCOMPARE(teachers.size(), 1);
    QCOMPARE(m->activeTeachers()->numItems(), 1);

    // The pointers are collected before the next message empties the model, since afterwards there
    // would be no way to reach the sessions and see them deleted.
    QList<QPointer<Session>> listed;
    for (Session *s : sessions->getSessionList())
        listed.append(s);
    receive(message("set-teacher", kMeetingReceiver, {{"target", kMe}, {"teacher", 2}}));
    QCOMPARE(sessions->rowCount(), 0);
    QCOMPARE(local->teacherStatus(), Session::TeacherStatusInactive);
    QCOMPARE(teachers.size(), 2);
    for (const auto &s : listed)
        QTRY_VERIFY(!s);
}

// Outside the lobby only the target's status changes; the signal comes whether or not
// a session was found, and an empty target does nothing.
void TestMeeting::setTeacherPlain()
{
    Session *local = makeLocal();
    m->addSession(participant("p"));
    QSignalSpy teachers(m, &Meeting::activeTeachersChanged);
    // The empty user list must not clear the sessions of a client outside the lobby: p is still
    // the one row afterwards.
    receive(message("set-teacher", kMeetingReceiver, {{"target", kMe}, {"teacher", 3}, {"users", QJsonArray{}}}));
    QCOMPARE(local->teacherStatus(), Session::TeacherStatusActive);
    QCOMPARE(m->sessionsModel()->rowCount(), 1);
    // No session has this uid, but the signal count still goes from 1 to 2. The empty target after
    // it leaves the count at 2.
    receive(message("set-teacher", kMeetingReceiver, {{"target", "nobody"}, {"teacher", 3}}));
    QCOMPARE(teachers.size(), 2);
    receive(message("set-teacher", kMeetingReceiver, {{"target", ""}, {"teacher", 3}}));
    QCOMPARE(teachers.size(), 2);
}

// Asked, then accepted: the local session shares its screen (camera off first, sound
// when the microphone is off) and presents.
void TestMeeting::presenterAccepted()
{
    Session *local = makeLocal();
    // Camera and viewAD are switched on beforehand so that their switching off shows in the
    // journal; a setter that changes nothing would leave no trace to compare.
    local->setCamEnabled(true);
    local->setViewAD(true);
    // This only asks the receiver. Sharing, status and presenter change when the response arrives,
    // so the journals are started after the request.
    QVERIFY(m->startPresent());
    SignalJournal localJournal(local);
    SignalJournal journal(m);
    receive(response(true));
    // The camera goes off before the screen goes on, so the two are not shared together. The sound
    // follows because makeLocal() starts with the microphone muted.
    QCOMPARE(localJournal.names,
             (QStringList{"viewADChanged", "camEnabledChanged", "screenEnabledChanged", "outputEnabledChanged"}));
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "statusChanged", "presenterChanged"}));
    QCOMPARE(m->status(), Meeting::MeetingPresenting);
    QCOMPARE(m->presenter(), local);
    QVERIFY(local->screenEnabled() && !local->camEnabled() && local->outputEnabled());
}

// Accepted while another participant presents: the other stops, the local session does
// not start sharing here.
void TestMeeting::presenterAcceptedWhileOtherPresents()
{
    Session *local = makeLocal();
    Session *p = participant("p");
    m->addSession(p);
    // The other presenter is set up directly instead of by an announcement, so the acceptance is
    // the first controller message of this test.
    p->setIsAD(true);
    m->setPresenter(p);
    QVERIFY(m->isOtherClientAD());
    QVERIFY(m->startPresent());
    SignalJournal localJournal(local);
    receive(response(true));
    QVERIFY(!p->isAD());
    // Although the local session becomes presenter on the next line, none of its own properties
    // change.
    QCOMPARE(localJournal.names, QStringList{});
    QCOMPARE(m->presenter(), local);

    // A refusal leaves the local session no presenter.
    m->clear();
    local = makeLocal();
    // Set by hand so that the refusal has a flag to take away.
    local->setIsAD(true);
    QVERIFY(m->startPresent());
    receive(response(false));
    QVERIFY(!local->isAD());
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangeIdle);
}

void TestMeeting::removedFromPresenter()
{
    Session *local = makeLocal();
    QVERIFY(m->startPresent());
    receive(response(true));
    // An acceptance does not raise isAD, as the journal in presenterAccepted() shows, so the flag
    // is set here along with viewAD and the camera to make each switch-off visible.
    local->setIsAD(true);
    local->setViewAD(true);
    local->setCamEnabled(true);
    QVERIFY(m->leavePresent());
    SignalJournal localJournal(local);
    SignalJournal journal(m);
    receive(response(true));
    // Sharing stops first, screen, camera, then sound, and only afterwards does the session lose
    // its presenter flags.
    QCOMPARE(localJournal.names, (QStringList{"screenEnabledChanged", "camEnabledChanged", "outputEnabledChanged",
                                              "isADChanged", "viewADChanged"}));
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "statusChanged", "meRemovedFromPresenter"}));

    // Refused: still presenting.
    QVERIFY(m->startPresent());
    receive(response(true));
    QVERIFY(m->leavePresent());
    receive(response(false));
    // The removal above cleared isAD and the new acceptance does not set it, so it is the refused
    // leave that marks the session as presenting again.
    QVERIFY(local->isAD());
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangePresenter);
}

// The receiver names another presenter while the local user presents.
void TestMeeting::meToOther()
{
    Session *local = makeLocal();
    Session *p = participant("p");
    m->addSession(p);
    QVERIFY(m->startPresent());
    receive(response(true));
    local->setIsAD(true);
    SignalJournal localJournal(local);
    SignalJournal journal(m);
    receive(announcement("p"));
    // The session gives up isAD before its screen and sound go off.
    QCOMPARE(localJournal.names, (QStringList{"isADChanged", "screenEnabledChanged", "outputEnabledChanged"}));
    // There is no statusChanged here: someone still presents, so the status stays
    // MeetingPresenting while the presenter moves from the local session to p.
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "previewNotApproved", "presenterChanged"}));
    QVERIFY(p->isAD());
    QCOMPARE(m->presenter(), p);
    QCOMPARE(m->status(), Meeting::MeetingPresenting);

    // A presenter the meeting does not know changes nothing but the controller.
    MessageLog log;
    log.start();
    receive(announcement("ghost"));
    log.stop();
    QVERIFY(log.contains("Cannot find current presenter session object with uid "));
    QCOMPARE(m->presenter(), p);
}

void TestMeeting::otherToOtherAndNobody()
{
    Session *local = makeLocal();
    Session *p = participant("p");
    Session *q = participant("q");
    m->addSession(p);
    m->addSession(q);
    SignalJournal journal(m);
    receive(announcement("p"));
    // The controller's own status does not change, since the local user takes no part in this; the
    // local session only starts viewing, which viewAD shows.
    QCOMPARE(journal.names, (QStringList{"presenterChanged", "statusChanged", "presenterChangeAD"}));
    QVERIFY(p->isAD());
    QVERIFY(local->viewAD());
    QCOMPARE(m->presenter(), p);

    // Emptied between the steps so that the next comparison sees the signals of the next message
    // alone.
    journal.names.clear();
    receive(announcement(""));
    QCOMPARE(journal.names, (QStringList{"presenterChanged", "statusChanged"}));
    QVERIFY(!p->isAD());
    QVERIFY(!m->presenter());
    QCOMPARE(m->status(), Meeting::MeetingIdle);
}

// An invitation: received, ended by another presenter, or accepted; in split view an
// acceptance needs nothing of the controller.
void TestMeeting::invitation()
{
    Session *local = makeLocal();
    Session *p = participant("p");
    m->addSession(p);
    SignalJournal journal(m);
    receive(announcement(kMe));
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "presenterInvitationReceived"}));
    journal.names.clear();
    receive(announcement("p"));
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "presentInvitationRemoved", "presenterChanged",
                                         "statusChanged", "presenterChangeAD"}));

    // Ends p's presenting, so the following announcement meets a meeting without a presenter and
    // is an invitation again.
    m->removePresenter();
    receive(announcement(kMe));
    QVERIFY(m->acceptInvitation());
    local->setCamEnabled(true);
    SignalJournal localJournal(local);
    receive(response(true));
    // viewADChanged comes first because p's announcement had switched viewing on, and the local
    // user stops viewing before sharing.
    QCOMPARE(localJournal.names, (QStringList{"viewADChanged", "camEnabledChanged", "screenEnabledChanged",
                                              "outputEnabledChanged"}));
    QCOMPARE(m->presenter(), local);

    m->clear();
    // clear() has emptied the client's uid. Without setting it again, the announcement for kMe
    // would not be recognised as one for the local user.
    m->setClientUID(kMe);
    makeLocal();
    receive(announcement(kMe));
    m->setStatus(Meeting::MeetingSplitView);
    QVERIFY(m->acceptInvitation());
    // acceptInvitation() returned true, yet the controller still holds the invitation: in split
    // view nothing is asked of the receiver.
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangeInvitationReceived);
    // Out of split view the invitation that is still held can be answered through the controller.
    // The success in the response then confirms the rejection, not a start of presenting.
    m->setStatus(Meeting::MeetingIdle);
    QVERIFY(m->rejectInvitation());
    journal.names.clear();
    receive(response(true));
    QCOMPARE(journal.names, (QStringList{"adChangeStatusChanged", "presenterInvitationRejected"}));
}

// A local session of lobby type named presenter while presenting is told so, and starts
// nothing itself; without a local session the reactions only log.
void TestMeeting::lobbyLocalNamedPresenter()
{
    Session *local = makeLocal("lobby");
    QVERIFY(m->startPresent());
    SignalJournal localJournal(local);
    receive(response(true));
    // Unlike a desktop session in presenterAccepted(), the lobby session becomes presenter without
    // screen, camera or sound being touched.
    QCOMPARE(localJournal.names, QStringList{});
    QCOMPARE(m->presenter(), local);
    QSignalSpy toMe(m, &Meeting::presenterChangeFromOtherToMe);
    receive(announcement(kMe));
    QCOMPARE(toMe.size(), 1);
    QCOMPARE(localJournal.names, QStringList{});
    receive(announcement(""));
    QVERIFY(!m->presenter());

    m->setLocalSession(nullptr);
    MessageLog log;
    log.start();
    // Accepting needs a local session and returns false without one, while startPresent() still
    // sends its request; the missing session is then noticed when the response comes.
    QVERIFY(!m->acceptInvitation());
    QVERIFY(m->startPresent());
    receive(response(true));
    log.stop();
    QVERIFY(log.contains("Local session is null."));
}

// A presenter or receiver deleted with its session reads null, and the interface is
// told.
void TestMeeting::presenterGoneReadsNull()
{
    makeLocal();
    Session *p = participant("p");
    // This session has the receiver's uid, so that it can be removed by that uid below.
    Session *r = participant(kMeetingReceiver);
    m->addSession(p);
    m->addSession(r);
    m->setPresenter(p);
    m->setReceiver(r);
    QSignalSpy presenter(m, &Meeting::presenterChanged);
    QSignalSpy receiver(m, &Meeting::receiverChanged);
    // The two status messages take p out of the meeting, while the receiver is removed directly by
    // uid; both ways must end with a null pointer and exactly one signal.
    receive(message("set-connection-status", kMeetingReceiver, {{"target", "p"}, {"connection-status", 3}}));
    receive(message("set-connection-status", kMeetingReceiver, {{"target", "p"}, {"connection-status", 0}}));
    m->removeSession(kMeetingReceiver);
    // The sessions are deleted from the event loop, so the pointers may turn null only after a
    // wait.
    QTRY_VERIFY(!m->presenter() && !m->receiver());
    QCOMPARE(presenter.size(), 1);
    QCOMPARE(receiver.size(), 1);
    // Nothing reaches the deleted presenter.
    receive(announcement(""));
    m->removePresenter();
}

void TestMeeting::presentationGrid()
{
    makeLocal();
    QList<Session *> sessions;
    for (const char *uid : {"a", "b", "c"}) {
        Session *s = participant(uid);
        // Every session starts in split view at position 5, values that no row below uses, so a
        // session the update misses would be noticed.
        s->setSplitView(true);
        s->setPositionInPresentation(5);
        m->addSession(s);
        sessions.append(s);
    }
    QSignalSpy received(m, &Meeting::presentationUserListReceived);
    // A uid's first row counts; a later one for it is not read.
    m->updatePresentationUserList(
        QJsonArray{QJsonArray{"a", 1, true}, QJsonArray{"c", "0"}, QJsonArray{}, QJsonArray{"a", 3, false}});
    QCOMPARE(received.size(), 1);
    // A row is uid, position and an optional maximized flag. Here a gets 1 and true; c gets 0 from
    // the string "0" and, lacking the flag, is not maximized. The empty row is skipped, and a's
    // second row with 3 and false has no effect.
    QCOMPARE(sessions[0]->positionInPresentation(), 1);
    QVERIFY(sessions[0]->isMaximized());
    QVERIFY(sessions[0]->splitView());
    // b is not in the list, so it leaves the grid: position -1 and no split view. That gives two
    // attendees inside the grid and one outside.
    QCOMPARE(sessions[1]->positionInPresentation(), -1);
    QVERIFY(!sessions[1]->splitView());
    QCOMPARE(sessions[2]->positionInPresentation(), 0);
    QVERIFY(!sessions[2]->isMaximized());
    QCOMPARE(m->gridAttendees()->count(), 2);
    QCOMPARE(m->outsideGridAttendees()->count(), 1);

    // An empty list is a valid update that takes everybody off the grid, and it is still
    // announced, which makes the second signal.
    m->updatePresentationUserList(QJsonArray{});
    for (Session *s : sessions) {
        QCOMPARE(s->positionInPresentation(), -1);
        QVERIFY(!s->isMaximized());
        QVERIFY(!s->splitView());
    }
    QCOMPARE(received.size(), 2);
    QCOMPARE(m->gridAttendees()->count(), 0);

    sessions[0]->setPositionInPresentation(2);
    sessions[0]->setSplitView(true);
    m->removeClientsFromGrid();
    QCOMPARE(sessions[0]->positionInPresentation(), -1);
    QVERIFY(!sessions[0]->splitView());
}

// The attendee views as the meeting sets them up: no receiver, no whiteboard, connected
// only; the teachers' view counts Active teachers.
void TestMeeting::attendeeViews()
{
    makeLocal();
    m->addSession(participant("a"));
    m->addSession(participant(kMeetingReceiver));
    m->addSession(participant("wb", "whiteboard"));
    Session *connecting = new Session(QJsonObject{{"uid", "c"}, {"deviceType", "desktop"}, {"connection-status", 1}});
    m->addSession(connecting);
    // Four sessions were added but only "a" counts: the receiver and the whiteboard are left out
    // for what they are, and "c" because it is still connecting.
    QCOMPARE(m->attendees()->count(), 1);
    QCOMPARE(m->outsideGridAttendees()->count(), 1);
    // The view follows status changes of sessions it already holds, so "c" appears without being
    // added again and the count goes from 1 to 2.
    connecting->setStatus(Session::SessionConnected);
    QCOMPARE(m->attendees()->count(), 2);
    connecting->setTeacherStatus(Session::TeacherStatusActive);
    QCOMPARE(m->activeTeachers()->numItems(), 1);
}

void TestMeeting::mediaWatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("meetingStatus");
    QTest::addColumn<bool>("active");
    QTest::newRow("web link playing") << int(Media::TypeWeb) << int(Media::StatusPlaying)
                                      << int(Meeting::MeetingWebBrowsing) << true;
    QTest::newRow("web video paused") << int(Media::TypeWebVideo) << int(Media::StatusPaused)
                                      << int(Meeting::MeetingWebBrowsing) << true;
    QTest::newRow("video playing") << int(Media::TypeVideo) << int(Media::StatusPlaying)
                                   << int(Meeting::MeetingVideoPlaying) << true;
    // A picture becomes the active media but has no meeting status of its own, so the meeting
    // stays Idle. This makes it the one row where the two expectations part.
    QTest::newRow("picture playing") << int(Media::TypeImage) << int(Media::StatusPlaying)
                                     << int(Meeting::MeetingIdle) << true;
    QTest::newRow("web link ready") << int(Media::TypeWeb) << int(Media::StatusReady) << int(Meeting::MeetingIdle)
                                    << false;
}

// The shared list decides what the meeting shows; when nothing plays any more the
// meeting goes back to Idle and no media is presented.
void TestMeeting::mediaWatch()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, meetingStatus);
    QFETCH(bool, active);

    corvane::media::MediaManager *media = m->mediaList();
    auto *item = new Media("item", Media::MediaType(type), Media::MediaStatus(status), "Ann", "ann");
    item->setId("m1");
    // Asked for before the list contains the item: the manager already notes it as presented, and
    // the list that follows supplies the item with the same id.
    media->playMediaItem("m1");
    QVERIFY(media->presenting());
    QSignalSpy activeChanged(m, &Meeting::activeMediaChanged);
    media->onMediaListReceived({MediaPtr(item)});
    QCOMPARE(int(m->status()), meetingStatus);
    QCOMPARE(m->activeMedia(), active ? item : nullptr);
    QCOMPARE(activeChanged.size(), active ? 1 : 0);

    // An empty list means that nothing plays any more, which has to undo what the first list
    // caused.
    media->onMediaListReceived({});
    QCOMPARE(m->status(), Meeting::MeetingIdle);
    QVERIFY(!m->activeMedia());
    // Cleared by the meeting when it stopped showing the media, by the list itself when
    // the item was listed but not playing.
    QCOMPARE(media->presenting(), meetingStatus == int(Meeting::MeetingIdle) && active);
    // In the picture row the meeting was Idle throughout and did not clear the presented media.
    // The media manager is kept between tests, so it is cleared here.
    media->setPresentingMedia(QString());
}

// While a file uploads, grabbing an item reports another upload instead of capturing.
void TestMeeting::grabItemDuringUpload()
{
    corvane::media::MediaManager *media = m->mediaList();
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    QSignalSpy added(media, &corvane::media::MediaManager::mediaAdded);
    media->addMedia(QUrl::fromLocalFile(path), false);
    QCOMPARE(added.size(), 1);
    // The id is taken from the item carried by the signal, as the receiver's confirmation below
    // refers to it.
    const QString id = qvariant_cast<Media *>(added.at(0).at(0))->id();
    // Only a session that can carry the file starts its upload.
    m_local.reset(new FileCarryingSession(QJsonObject{{"uid", kMe}, {"name", "Me"}, {"connection-status", 2}}));
    m->setLocalSession(m_local.get());
    // Adding the file does not upload it; the confirmation for its id starts the upload, provided
    // that the local session is already set.
    media->onMediaAddedReceived(id);
    QVERIFY(media->uploadingFile());

    QSignalSpy errors(media, &corvane::media::MediaManager::errorMedia);
    MessageLog log;
    log.start();
    // A null item is enough, because the running upload is checked first. The log without the
    // null-item message proves that the capture was not reached.
    m->grabItem(nullptr);
    log.stop();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0), (QVariantList{7, 0}));
    QVERIFY(!log.contains("ScreenShot Error:"));
    QVERIFY(!log.contains("Provided item is null"));
}

// A screenshot of the desktop (Xvfb) is saved in the media folder and shared.
void TestMeeting::screenshotShared()
{
    corvane::media::MediaManager *media = m->mediaList();
    QSignalSpy added(media, &corvane::media::MediaManager::mediaAdded);
    m->takeScreenShot();
    // The item may be added within the call or later from the event loop. wait() sees only new
    // signals, so the size is checked first.
    QVERIFY(added.size() == 1 || added.wait(testsupport::kEventTimeoutMs));
    auto *item = qobject_cast<corvane::media::FileMedia *>(qvariant_cast<Media *>(added.at(0).at(0)));
    QVERIFY(item);
    QVERIFY2(item->name().contains("-screenshot-") && item->name().endsWith(".png"), qPrintable(item->name()));
    const QString local = QUrl(item->localUrl()).toLocalFile();
    QVERIFY2(QFileInfo(local).isFile(), qPrintable(local));
    QCOMPARE(QFileInfo(local).absolutePath(), media->mediaPath());
    QCOMPARE(RecordingMessenger::instance()->sentSubjects().size(), 1);
}

// A capture that fails is reported, so the view can offer capturing again; nothing is shared.
void TestMeeting::screenshotFailureReported()
{
    corvane::media::MediaManager *media = m->mediaList();
    QSignalSpy added(media, &corvane::media::MediaManager::mediaAdded);
    QSignalSpy failed(m, &Meeting::screenShotFailed);
    MessageLog log;
    log.start();
    // The same call as in grabItemDuringUpload(), but with no upload running it gets as far as the
    // missing item and fails there.
    m->grabItem(nullptr);
    // The log keeps running during the wait, so an error logged before or with a late signal is
    // still caught.
    QVERIFY(failed.size() == 1 || failed.wait(testsupport::kEventTimeoutMs));
    log.stop();
    QVERIFY(log.contains("ScreenShot Error:"));
    QCOMPARE(added.size(), 0);
}

// Leaving: controller and status Idle, no sessions, and the interface told that there
// is no presenter and no receiver any more.
void TestMeeting::clearState()
{
    Session *local = makeLocal();
    local->setTeacherStatus(Session::TeacherStatusActive);
    // Setting the local session again after it became an Active teacher gives it a row of its own.
    // With p and r that makes the 3 rows checked below.
    m->setLocalSession(nullptr);
    m->setLocalSession(local);
    Session *p = participant("p");
    Session *r = participant(kMeetingReceiver);
    m->addSession(p);
    m->addSession(r);
    m->setReceiver(r);
    // Brings the controller and the status out of Idle and makes the local session presenter;
    // otherwise clear() would have nothing to change and the signals would be missing.
    QVERIFY(m->startPresent());
    receive(response(true));
    QCOMPARE(m->sessionsModel()->rowCount(), 3);

    SignalJournal journal(m);
    m->clear();
    QCOMPARE(m->adChangeStatus(), MeetingADController::ADChangeIdle);
    QCOMPARE(m->status(), Meeting::MeetingIdle);
    QCOMPARE(m->sessionsModel()->rowCount(), 0);
    QVERIFY(!m->sessionsModel()->localSession());
    QVERIFY(!m->presenter());
    QVERIFY(!m->receiver());
    QCOMPARE(m->id(), QString());
    QCOMPARE(m->clientUID(), QString());
    // Exactly one signal for each value: a second one would show that clear() passes through an
    // intermediate state visible to the interface.
    for (const char *name : {"idChanged", "presenterChanged", "receiverChanged", "statusChanged",
                             "adChangeStatusChanged"})
        QCOMPARE(journal.count(name), 1);
    // The local session belongs to the connection: it is neither closed nor deleted.
    QCOMPARE(local->status(), Session::SessionConnected);
}

// The interface reads the meeting's and the controller's values on the one type.
void TestMeeting::qmlEnums()
{
    // Registering the type as uncreatable gives QML its enumerations while preventing it from
    // constructing a second meeting.
    qmlRegisterUncreatableType<Meeting>("Corvane", 1, 0, "Meeting", "Meeting is owned by the connection");
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("meeting", m);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Corvane 1.0\nQtObject {\n"
                      "  property int idle: Meeting.ADChangeIdle\n"
                      "  property int presenter: Meeting.ADChangePresenter\n"
                      "  property int video: Meeting.MeetingVideoPlaying\n"
                      "  property bool waiting: meeting.adChangeStatus === Meeting.ADChangeWaitingToPresenter\n"
                      "}",
                      QUrl());
    // Declared after the engine and therefore destroyed before it, as a QML object should be.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // These numbers are fixed on purpose: inserting an enumerator before one of them shifts its
    // value and fails here.
    QCOMPARE(object->property("idle").toInt(), 0);
    QCOMPARE(object->property("presenter").toInt(), 6);
    QCOMPARE(object->property("video").toInt(), 4);
    QCOMPARE(object->property("waiting").toBool(), false);
    makeLocal();
    QVERIFY(m->startPresent());
    // The object is not created again: the binding re-evaluates when adChangeStatusChanged is
    // emitted, so the interface follows the controller by itself.
    QCOMPARE(object->property("waiting").toBool(), true);
}

// Supplies main() and runs the slots in the order they are declared. The moc file has to be
// included below because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestMeeting)
#include "tst_meeting.moc"
