/*
 * Holds the text of each usage event and the switch that picks it. A KUEvent goes into toString,
 * which returns the matching constant as a QString, or an empty one when no case fits. The
 * constants are the only state and never change after start-up, so the result depends on the
 * argument alone. Enumerator, constant and case have to be kept in step by hand.
 */
#include "client/analytics/KUAnalyticsEvent.h"

namespace corvane::kuanalytics {

// These strings are set up during static initialisation, whose order between source files is not
// fixed. Code that runs in another file's static initialiser may therefore find them still empty.
const QString KUAnalyticsEvent::JOIN_MEETING = QStringLiteral("join-meeting");
const QString KUAnalyticsEvent::RECEIVER_MEETING_DURATION = QStringLiteral("receiver-meeting-duration");
const QString KUAnalyticsEvent::CLIENT_MEETING_DURATION = QStringLiteral("client-meeting-duration");
const QString KUAnalyticsEvent::CLIENT_SHARE_SCREEN = QStringLiteral("client-share-screen");
const QString KUAnalyticsEvent::ENABLE_GRID_VIEW = QStringLiteral("enable-grid-view");
const QString KUAnalyticsEvent::USER_SESSION = QStringLiteral("user-session");
const QString KUAnalyticsEvent::TEACHER_INVITE_ATTENDEE = QStringLiteral("teacher-invite-attendee");
const QString KUAnalyticsEvent::CLIENT_SHARE_SCREEN_PAUSE = QStringLiteral("client-share-screen-pause");
const QString KUAnalyticsEvent::CLIENT_DRAW_WHITEBOARD = QStringLiteral("client-draw-whiteboard");
const QString KUAnalyticsEvent::CLIENT_DRAW_STREAM = QStringLiteral("client-draw-stream");
const QString KUAnalyticsEvent::RECEIVER_INVITE_TO_PRESENT = QStringLiteral("receiver-invite-to-present");
const QString KUAnalyticsEvent::CLIENT_ACCEPT_INVITATION_TO_PRESENT = QStringLiteral("client-accept-invitation-to-present");
const QString KUAnalyticsEvent::ROOM_NAME_CHANGED = QStringLiteral("room-name-changed");
const QString KUAnalyticsEvent::LANGUAGE_CHANGED = QStringLiteral("language-changed");
const QString KUAnalyticsEvent::UPDATE_BUTTON_PRESSED = QStringLiteral("update-button-pressed");
const QString KUAnalyticsEvent::HOME_CONFIG_BUTTON_PRESSED = QStringLiteral("home-config-button-pressed");
const QString KUAnalyticsEvent::CREATE_NEW_SESSION_BUTTON_PRESSED = QStringLiteral("create-new-session-button-pressed");
const QString KUAnalyticsEvent::SET_FLOATING_ID_ON = QStringLiteral("set-floating-id-on");
const QString KUAnalyticsEvent::RECEIVER_RECEIVE_STREAM = QStringLiteral("receiver-receive-stream");
// Here "gridview" is one word, while ENABLE_GRID_VIEW has "grid-view". The texts can't be derived
// from the constant names, so compare against the constants rather than a rebuilt spelling.
const QString KUAnalyticsEvent::GRID_VIEW_COUNTER = QStringLiteral("gridview-counter");
// The counter's text starts with "join-", the duration's below does not:
// "join-bcast-to-displays-counter" goes with "bcast-to-displays-duration". A search by common
// prefix would miss one of the two.
const QString KUAnalyticsEvent::BROADCAST_DISPLAYS_COUNTER = QStringLiteral("join-bcast-to-displays-counter");
const QString KUAnalyticsEvent::BROADCAST_DISPLAYS_DURATION = QStringLiteral("bcast-to-displays-duration");
const QString KUAnalyticsEvent::JOIN_REMOTE_CONTROL = QStringLiteral("join-remote-control");
const QString KUAnalyticsEvent::POPUP_BTN_JOIN_BROADCAST_PARTICIPANTS = QStringLiteral("popup-btn-join-bcast-to-ppants");
const QString KUAnalyticsEvent::POPUP_BTN_JOIN_MEETING = QStringLiteral("popup-btn-join-meeting");
const QString KUAnalyticsEvent::BROADCAST_PARTICIPANTS_DURATION = QStringLiteral("bcast-to-ppants-duration");

QString KUAnalyticsEvent::toString(KUEvent event)
{
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // enumerator has no case. A default would silence that and let the new event fall through to
    // the empty text unnoticed.
    switch (event) {
    case JoinMeeting: return JOIN_MEETING;
    case ReceiverMeetingDuration: return RECEIVER_MEETING_DURATION;
    case ClientMeetingDuration: return CLIENT_MEETING_DURATION;
    case ClientShareScreen: return CLIENT_SHARE_SCREEN;
    case EnableGridView: return ENABLE_GRID_VIEW;
    case UserSession: return USER_SESSION;
    case TeacherInviteAttendee: return TEACHER_INVITE_ATTENDEE;
    case ClientShareScreenPause: return CLIENT_SHARE_SCREEN_PAUSE;
    case ClientDrawWhiteboard: return CLIENT_DRAW_WHITEBOARD;
    case ClientDrawStream: return CLIENT_DRAW_STREAM;
    case ReceiverInviteToPresent: return RECEIVER_INVITE_TO_PRESENT;
    case ClientAcceptInvitationToPresent: return CLIENT_ACCEPT_INVITATION_TO_PRESENT;
    case RoomNameChanged: return ROOM_NAME_CHANGED;
    case LanguageChanged: return LANGUAGE_CHANGED;
    case UpdateButtonPressed: return UPDATE_BUTTON_PRESSED;
    case HomeConfigButtonPressed: return HOME_CONFIG_BUTTON_PRESSED;
    case CreateNewSessionButtonPressed: return CREATE_NEW_SESSION_BUTTON_PRESSED;
    case SetFloatingIdOn: return SET_FLOATING_ID_ON;
    case ReceiverReceiveStream: return RECEIVER_RECEIVE_STREAM;
    case GridViewCounter: return GRID_VIEW_COUNTER;
    case BroadcastDisplaysCounter: return BROADCAST_DISPLAYS_COUNTER;
    case BroadcastDisplaysDuration: return BROADCAST_DISPLAYS_DURATION;
    case JoinRemoteControl: return JOIN_REMOTE_CONTROL;
    // From here the enumerator and the constant differ in wording: BcastToPpants stands beside
    // BROADCAST_PARTICIPANTS, so match them by meaning when adding or moving cases.
    case PopupBtnJoinBcastToPpants: return POPUP_BTN_JOIN_BROADCAST_PARTICIPANTS;
    case PopupBtnJoinMeeting: return POPUP_BTN_JOIN_MEETING;
    case BcastToPpantsDuration: return BROADCAST_PARTICIPANTS_DURATION;
    }
    // Reached by a number without an enumerator, such as 26 or -1. The result is a null QString,
    // for which isEmpty() is true, so a caller can test for it before sending.
    return QString();
}

} // namespace corvane::kuanalytics
