// The presenter change controller: its transition table, the answers to the local
// requests and the presenter announcements in every state, with the signals each
// emits in order.

#include "client/connection/MeetingADController.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"

#include <QtTest>

using corvane::client::MeetingADController;
using testsupport::MessageLog;
using testsupport::SignalJournal;
using Status = MeetingADController::ADChangeStatus;

// Walks a controller into a starting state with bringTo(), applies one stimulus (a direct status
// change, a user action, a response or an announcement) and compares the resulting state and
// signals. The data functions state the expected results by hand, so the controller is held
// against a separate statement of its rules. Where a journal follows bringTo(), it is attached
// afterwards, which keeps the signals of the setup out of the comparison. The test functions build
// their own controllers, so no state passes from one data row to the next.
Q_DECLARE_METATYPE(MeetingADController::ADChangeStatus)

namespace {

// Given to the controllers with setClientUID(). As a target it names the local participant; as a
// source it marks a message as the client's own.
const QString kAdMe = QStringLiteral("me-uid");
const QString kOther = QStringLiteral("other-uid");

// Written out by hand: the generated rows cover a new state only once it is listed here, and
// bringTo() then needs a case for it as well.
const QList<Status> kAllStates{
    MeetingADController::ADChangeIdle,
    MeetingADController::ADChangeWaitingToPresenter,
    MeetingADController::ADChangeWaitingToRemove,
    MeetingADController::ADChangeInvitationReceived,
    MeetingADController::ADChangeAcceptingInvitation,
    MeetingADController::ADChangeRejectingInvitation,
    MeetingADController::ADChangePresenter,
};

// Takes the enumerator's own identifier from the meta-object, so row names and expected log texts
// follow a renamed state by themselves. A value that is no enumerator would give a null pointer.
const char *name(Status status)
{
    return QMetaEnum::fromType<Status>().valueToKey(status);
}

// Drives a fresh controller into state along allowed transitions.
void bringTo(MeetingADController &controller, Status state)
{
    using C = MeetingADController;
    // The steps that follow idle, in order; it stays empty when idle is the goal. The controller
    // must therefore be idle on entry, either new or put back to idle as in actions().
    QList<Status> path;
    switch (state) {
    case C::ADChangeIdle:
        break;
    case C::ADChangeWaitingToPresenter:
        path = {C::ADChangeWaitingToPresenter};
        break;
    case C::ADChangePresenter:
        // Idle does not lead straight to presenter, so the path goes through the request for it.
        path = {C::ADChangeWaitingToPresenter, C::ADChangePresenter};
        break;
    case C::ADChangeWaitingToRemove:
        // This state can be entered only from presenter, which makes it the longest path, with
        // three changes.
        path = {C::ADChangeWaitingToPresenter, C::ADChangePresenter, C::ADChangeWaitingToRemove};
        break;
    case C::ADChangeInvitationReceived:
        path = {C::ADChangeInvitationReceived};
        break;
    case C::ADChangeAcceptingInvitation:
        path = {C::ADChangeInvitationReceived, C::ADChangeAcceptingInvitation};
        break;
    case C::ADChangeRejectingInvitation:
        path = {C::ADChangeInvitationReceived, C::ADChangeRejectingInvitation};
        break;
    }
    // A failing check leaves only this helper: the test is marked as failed, but the calling test
    // function runs on.
    for (Status step : path)
        QVERIFY(controller.setADChangeStatus(step));
    QCOMPARE(controller.adChangeStatus(), state);
}

QJsonObject adAnnouncement(const QString &source, const QVariant &target)
{
    QJsonObject message{{"subject", "active-display"}, {"source", source}};
    // An invalid QVariant leaves the key out, while a valid one holding a null string writes an
    // empty target. The announcement rows need the two cases apart.
    if (target.isValid())
        message.insert("target", target.toString());
    return message;
}

} // namespace

class TestMeetingADController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transitions_data();
    void transitions();
    void actions();
    void responses_data();
    void responses();
    void announcements_data();
    void announcements();
    void ownAnnouncementDiscarded();
    void resetForgetsUid();
};

void TestMeetingADController::transitions_data()
{
    // A custom enum can be a column type here because it is declared as a metatype at the top.
    QTest::addColumn<Status>("from");
    QTest::addColumn<Status>("to");
    QTest::addColumn<bool>("allowed");
    using C = MeetingADController;
    // Maps each state to the states it may change to. No state lists itself, so a change to the
    // same state is expected to be refused. Of the 49 pairs, 13 are allowed and 36 refused.
    const QMap<Status, QList<Status>> allowed{
        {C::ADChangeIdle, {C::ADChangeWaitingToPresenter, C::ADChangeInvitationReceived}},
        {C::ADChangeWaitingToPresenter, {C::ADChangeIdle, C::ADChangePresenter}},
        {C::ADChangeWaitingToRemove, {C::ADChangeIdle, C::ADChangePresenter}},
        {C::ADChangeInvitationReceived,
         {C::ADChangeIdle, C::ADChangeAcceptingInvitation, C::ADChangeRejectingInvitation}},
        {C::ADChangeAcceptingInvitation, {C::ADChangePresenter}},
        {C::ADChangeRejectingInvitation, {C::ADChangeIdle}},
        {C::ADChangePresenter, {C::ADChangeIdle, C::ADChangeWaitingToRemove}},
    };
    for (Status from : kAllStates) {
        for (Status to : kAllStates) {
            // The row "ADChangeIdle->ADChangePresenter", for example, gets false, since idle lists
            // only the waiting and the invitation states.
            QTest::addRow("%s->%s", name(from), name(to)) << from << to << allowed.value(from).contains(to);
        }
    }
}

// Every pair of the 7 states: an allowed change stores the state and emits once, a
// refused one (a change to the same state included) leaves everything and logs why.
void TestMeetingADController::transitions()
{
    QFETCH(Status, from);
    QFETCH(Status, to);
    QFETCH(bool, allowed);

    MeetingADController controller;
    bringTo(controller, from);
    // Asked before the change, because the answer depends on the current state. It must agree with
    // what setADChangeStatus() returns below.
    QCOMPARE(controller.canADChangeStatus(to), allowed);

    SignalJournal journal(&controller);
    MessageLog log;
    log.start();
    QCOMPARE(controller.setADChangeStatus(to), allowed);
    log.stop();
    QCOMPARE(controller.adChangeStatus(), allowed ? to : from);
    QCOMPARE(journal.names, allowed ? QStringList{"adChangeStatusChanged"} : QStringList{});
    // From idle to presenter, for instance, the text is "Cannot change from ADChangeIdle to
    // ADChangePresenter".
    const QString expected = QStringLiteral("%1 %2 to %3")
                                 .arg(allowed ? "Change from" : "Cannot change from", name(from), name(to));
    QVERIFY2(log.contains(expected), qPrintable(log.texts().join('\n')));
}

// The user's actions are the transitions to their waiting states; a second request
// while waiting is refused and tells the caller not to send it.
void TestMeetingADController::actions()
{
    MeetingADController controller;
    QVERIFY(controller.startPresent());
    QVERIFY(!controller.startPresent());
    QCOMPARE(controller.adChangeStatus(), MeetingADController::ADChangeWaitingToPresenter);
    // Withdraws the pending request by going back to idle. Repeated in idle it would be a change
    // to the same state, so it is refused; leaving and accepting are refused too, as idle leads to
    // neither of their states.
    QVERIFY(controller.resetADControllerStatus());
    QVERIFY(!controller.resetADControllerStatus());
    QVERIFY(!controller.leavePresent());
    QVERIFY(!controller.acceptInvitation());

    // The same controller can be used again because the refused calls above left it idle, where
    // the path of bringTo() starts.
    bringTo(controller, MeetingADController::ADChangeInvitationReceived);
    QVERIFY(controller.acceptInvitation());
    // Accepting cannot be abandoned locally: only the answer ends it.
    QVERIFY(!controller.resetADControllerStatus());
    // reset() does not force idle either: while accepting, the state survives it.
    controller.reset();
    QCOMPARE(controller.adChangeStatus(), MeetingADController::ADChangeAcceptingInvitation);

    MeetingADController other;
    bringTo(other, MeetingADController::ADChangeInvitationReceived);
    QVERIFY(other.rejectInvitation());
    MeetingADController presenter;
    bringTo(presenter, MeetingADController::ADChangePresenter);
    QVERIFY(presenter.leavePresent());
    QCOMPARE(presenter.adChangeStatus(), MeetingADController::ADChangeWaitingToRemove);
}

void TestMeetingADController::responses_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<Status>("to");
    QTest::addColumn<QStringList>("emitted");
    using C = MeetingADController;
    const QJsonObject yes{{"success", true}};
    const QJsonObject no{{"success", false}};
    const QString changed = QStringLiteral("adChangeStatusChanged");

    QTest::newRow("waiting to present, yes") << C::ADChangeWaitingToPresenter << yes << C::ADChangePresenter
                                             << QStringList{changed, "presenterResponseAccepted"};
    QTest::newRow("waiting to present, no") << C::ADChangeWaitingToPresenter << no << C::ADChangeIdle
                                            << QStringList{changed, "presenterResponseDenied"};
    // A missing key counts as a denial, so an answer without a result never makes the client
    // presenter.
    QTest::newRow("waiting to present, no success key")
        << C::ADChangeWaitingToPresenter << QJsonObject{} << C::ADChangeIdle
        << QStringList{changed, "presenterResponseDenied"};
    QTest::newRow("waiting to remove, yes") << C::ADChangeWaitingToRemove << yes << C::ADChangeIdle
                                            << QStringList{changed, "removePresenterResponseAccepted"};
    // A refused removal puts the client back into the role it asked to leave.
    QTest::newRow("waiting to remove, no") << C::ADChangeWaitingToRemove << no << C::ADChangePresenter
                                           << QStringList{changed, "removePresenterResponseDenied"};
    QTest::newRow("accepting, yes") << C::ADChangeAcceptingInvitation << yes << C::ADChangePresenter
                                    << QStringList{changed, "presenterInvitationAccepted"};
    // Ends in idle although setADChangeStatus() refuses that step in transitions(): the answer may
    // end an acceptance where a local call may not.
    QTest::newRow("accepting, no") << C::ADChangeAcceptingInvitation << no << C::ADChangeIdle
                                   << QStringList{changed, "presenterInvitationRejected"};
    // Both answers to a rejection give the same state and signal, so the success flag makes no
    // difference here.
    QTest::newRow("rejecting, yes") << C::ADChangeRejectingInvitation << yes << C::ADChangeIdle
                                    << QStringList{changed, "presenterInvitationRejected"};
    QTest::newRow("rejecting, no") << C::ADChangeRejectingInvitation << no << C::ADChangeIdle
                                   << QStringList{changed, "presenterInvitationRejected"};
    // In these three states no request is pending, so an answer of either kind must change
    // nothing. The empty signal list also tells responses() to expect the refusal in the log.
    for (Status idle : {C::ADChangeIdle, C::ADChangeInvitationReceived, C::ADChangePresenter}) {
        QTest::addRow("%s, yes", name(idle)) << idle << yes << idle << QStringList{};
        QTest::addRow("%s, no", name(idle)) << idle << no << idle << QStringList{};
    }
}

// "active-display-response" in every state.
void TestMeetingADController::responses()
{
    QFETCH(Status, from);
    QFETCH(QJsonObject, body);
    QFETCH(Status, to);
    QFETCH(QStringList, emitted);

    MeetingADController controller;
    controller.setClientUID(kAdMe);
    bringTo(controller, from);
    SignalJournal journal(&controller);
    MessageLog log;
    log.start();
    controller.onPresenterResponse(
        QJsonObject{{"subject", "active-display-response"}, {"source", "admin-receiver"}, {"body", body}});
    log.stop();
    QCOMPARE(controller.adChangeStatus(), to);
    QCOMPARE(journal.names, emitted);
    // Checks both directions: an ignored answer must log this text, and a handled one must not.
    QCOMPARE(log.contains(QStringLiteral("Cannot process response in ADState %1").arg(name(from))),
             emitted.isEmpty());
}

void TestMeetingADController::announcements_data()
{
    QTest::addColumn<Status>("from");
    QTest::addColumn<QVariant>("target");
    QTest::addColumn<Status>("to");
    QTest::addColumn<QStringList>("emitted");
    // The uid that the signal is expected to carry; empty for rows in which no signal with a uid
    // is due.
    QTest::addColumn<QString>("uidArgument");
    using C = MeetingADController;
    const QString changed = QStringLiteral("adChangeStatusChanged");

    for (Status state : kAllStates) {
        // The local participant named.
        Status to = state;
        // Stays empty for the waiting, accepting and rejecting states: being named there changes
        // nothing, and the pending request is still settled by its response.
        QStringList emitted;
        if (state == C::ADChangePresenter) {
            emitted = QStringList{"presenterChangeFromOtherToMe"};
        } else if (state == C::ADChangeIdle) {
            // Being named without having asked is an invitation, not yet the role itself.
            to = C::ADChangeInvitationReceived;
            emitted = QStringList{changed, "presenterInvitationReceived"};
        }
        QTest::addRow("me, %s", name(state)) << state << QVariant(kAdMe) << to << emitted << QString();

        // Nobody: an empty target and a missing one alike.
        to = state;
        // The list still holds the signals of the rows above. Without clearing it, a waiting state
        // would keep only what is right by chance.
        emitted.clear();
        if (state == C::ADChangeIdle) {
            // Idle has no role to lose, so the news is passed on without a state change.
            emitted = QStringList{"presenterChangeFromOtherToNobody"};
        } else if (state == C::ADChangeInvitationReceived) {
            to = C::ADChangeIdle;
            emitted = QStringList{changed, "presenterChangeFromInvitedToNobody"};
        } else if (state == C::ADChangePresenter) {
            to = C::ADChangeIdle;
            emitted = QStringList{changed, "presenterChangeFromMeToNobody"};
        }
        // QVariant(QString()) is valid and becomes an empty target, whereas the QVariant() of the
        // next row leaves the key out.
        QTest::addRow("nobody, %s", name(state)) << state << QVariant(QString()) << to << emitted << QString();
        QTest::addRow("no target, %s", name(state)) << state << QVariant() << to << emitted << QString();

        // Another participant.
        to = state;
        // No clearing is needed here, since all three branches assign the list.
        if (state == C::ADChangeInvitationReceived) {
            to = C::ADChangeIdle;
            emitted = QStringList{changed, "presenterChangeFromInvitedToOther"};
        } else if (state == C::ADChangePresenter) {
            to = C::ADChangeIdle;
            emitted = QStringList{changed, "presenterChangeFromMeToOther"};
        } else {
            // Covers idle and the four states with a request pending. The state is kept, so
            // another participant becoming presenter does not cancel a pending request.
            emitted = QStringList{"presenterChangeFromOtherToOther"};
        }
        QTest::addRow("other, %s", name(state)) << state << QVariant(kOther) << to << emitted << kOther;
    }
}

// "active-display" from the receiver naming me, nobody or another participant, in each
// of the 7 states; the state change is announced before the change's own signal.
void TestMeetingADController::announcements()
{
    QFETCH(Status, from);
    QFETCH(QVariant, target);
    QFETCH(Status, to);
    QFETCH(QStringList, emitted);
    QFETCH(QString, uidArgument);

    MeetingADController controller;
    controller.setClientUID(kAdMe);
    bringTo(controller, from);
    SignalJournal journal(&controller);
    QStringList uids;
    // The journal is compared by signal names only, so the uids are gathered separately. One list
    // for the three signals also shows that the uid arrives once.
    for (auto signal : {&MeetingADController::presenterChangeFromMeToOther,
                        &MeetingADController::presenterChangeFromOtherToOther,
                        &MeetingADController::presenterChangeFromInvitedToOther}) {
        connect(&controller, signal, this, [&uids](const QString &uid) { uids.append(uid); });
    }
    // The source differs from the client's uid; otherwise the message would be dropped as the
    // client's own.
    controller.onPresenterChanged(adAnnouncement("admin-receiver", target));
    QCOMPARE(controller.adChangeStatus(), to);
    QCOMPARE(journal.names, emitted);
    QCOMPARE(uids, uidArgument.isEmpty() ? QStringList{} : QStringList{uidArgument});
}

// A presenter announcement the local client sent itself changes nothing, whatever it
// names.
void TestMeetingADController::ownAnnouncementDiscarded()
{
    MeetingADController controller;
    controller.setClientUID(kAdMe);
    SignalJournal journal(&controller);
    MessageLog log;
    log.start();
    // Idle is a telling start: from another source, each of these three announcements would emit a
    // signal, and the first would also change the state.
    controller.onPresenterChanged(adAnnouncement(kAdMe, kAdMe));
    controller.onPresenterChanged(adAnnouncement(kAdMe, QString()));
    controller.onPresenterChanged(adAnnouncement(kAdMe, kOther));
    log.stop();
    QCOMPARE(controller.adChangeStatus(), MeetingADController::ADChangeIdle);
    QCOMPARE(journal.names, QStringList{});
    // One log line for each of the three messages.
    QCOMPARE(log.texts().filter("self message <PresenterChanged> discarded.").size(), 3);
    QVERIFY(controller.isMine(QJsonObject{{"source", kAdMe}}));
    QVERIFY(!controller.isMine(QJsonObject{{"source", kOther}}));
}

// reset() forgets the uid: afterwards no message counts as the client's own and an
// announcement of nobody stays what it is, not an invitation.
void TestMeetingADController::resetForgetsUid()
{
    MeetingADController controller;
    controller.setClientUID(kAdMe);
    bringTo(controller, MeetingADController::ADChangePresenter);
    // Unlike in the accepting state, reset() does reach idle from presenter.
    controller.reset();
    QCOMPARE(controller.adChangeStatus(), MeetingADController::ADChangeIdle);
    QCOMPARE(controller.clientUID(), QString());
    // With the uid forgotten, a missing or empty source would equal it in a plain comparison;
    // neither may count as the client's own.
    QVERIFY(!controller.isMine(QJsonObject{}));
    QVERIFY(!controller.isMine(QJsonObject{{"source", ""}}));

    SignalJournal journal(&controller);
    // The target now equals the forgotten uid, so an empty target has to be taken as nobody before
    // it is compared with the client.
    controller.onPresenterChanged(QJsonObject{{"subject", "active-display"}, {"target", ""}});
    QCOMPARE(journal.names, QStringList{"presenterChangeFromOtherToNobody"});
    QCOMPARE(controller.adChangeStatus(), MeetingADController::ADChangeIdle);
}

QTEST_GUILESS_MAIN(TestMeetingADController)
#include "tst_meetingadcontroller.moc"
