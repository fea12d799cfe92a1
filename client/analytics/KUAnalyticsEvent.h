/*
 * Ties each usage event to a number and a fixed text: callers pass a KUEvent, and toString turns
 * it into the matching constant. A new event needs an enumerator, a constant declared here and
 * defined in the source file, and a case in toString; without the case its text is empty.
 */
#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The names of the usage events the client reports; the text of each is the event
// name the analytics library receives.
class KUAnalyticsEvent : public QObject
{
    Q_OBJECT

public:
    // The type does not tell actions, durations and counters apart. The controller's tracking
    // methods for all three take a plain KUEvent, so the caller must choose the pairing, for
    // example ClientMeetingDuration with trackDurationEvent and a number of minutes.
    enum KUEvent : int {
        JoinMeeting = 0,
        ReceiverMeetingDuration = 1,
        ClientMeetingDuration = 2,
        ClientShareScreen = 3,
        EnableGridView = 4,
        UserSession = 5,
        TeacherInviteAttendee = 6,
        ClientShareScreenPause = 7,
        ClientDrawWhiteboard = 8,
        ClientDrawStream = 9,
        ReceiverInviteToPresent = 10,
        ClientAcceptInvitationToPresent = 11,
        RoomNameChanged = 12,
        LanguageChanged = 13,
        UpdateButtonPressed = 14,
        HomeConfigButtonPressed = 15,
        CreateNewSessionButtonPressed = 16,
        SetFloatingIdOn = 17,
        ReceiverReceiveStream = 18,
        GridViewCounter = 19,
        BroadcastDisplaysCounter = 20,
        BroadcastDisplaysDuration = 21,
        JoinRemoteControl = 22,
        PopupBtnJoinBcastToPpants = 23,
        PopupBtnJoinMeeting = 24,
        BcastToPpantsDuration = 25,
    };
    // Lets Qt's meta-object system look up enumerator names. Those are the C++ spellings, such as
    // "JoinMeeting", and not the event text "join-meeting", which only toString gives.
    Q_ENUM(KUEvent)

    static const QString JOIN_MEETING;
    static const QString RECEIVER_MEETING_DURATION;
    static const QString CLIENT_MEETING_DURATION;
    static const QString CLIENT_SHARE_SCREEN;
    static const QString ENABLE_GRID_VIEW;
    static const QString USER_SESSION;
    static const QString TEACHER_INVITE_ATTENDEE;
    static const QString CLIENT_SHARE_SCREEN_PAUSE;
    static const QString CLIENT_DRAW_WHITEBOARD;
    static const QString CLIENT_DRAW_STREAM;
    static const QString RECEIVER_INVITE_TO_PRESENT;
    static const QString CLIENT_ACCEPT_INVITATION_TO_PRESENT;
    static const QString ROOM_NAME_CHANGED;
    static const QString LANGUAGE_CHANGED;
    static const QString UPDATE_BUTTON_PRESSED;
    static const QString HOME_CONFIG_BUTTON_PRESSED;
    static const QString CREATE_NEW_SESSION_BUTTON_PRESSED;
    static const QString SET_FLOATING_ID_ON;
    static const QString RECEIVER_RECEIVE_STREAM;
    static const QString GRID_VIEW_COUNTER;
    static const QString BROADCAST_DISPLAYS_COUNTER;
    static const QString BROADCAST_DISPLAYS_DURATION;
    static const QString JOIN_REMOTE_CONTROL;
    // Belongs to the enumerator PopupBtnJoinBcastToPpants, which shortens the words as the text
    // does.
    static const QString POPUP_BTN_JOIN_BROADCAST_PARTICIPANTS;
    static const QString POPUP_BTN_JOIN_MEETING;
    static const QString BROADCAST_PARTICIPANTS_DURATION;

    // Defined for the enumerators only; any other value gives an empty text.
    static QString toString(KUEvent event);
};

} // namespace corvane::kuanalytics
