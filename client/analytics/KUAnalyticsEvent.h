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
    enum KUEvent {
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
    Q_ENUM(KUEvent)

    // Defined for the enumerators only; any other value gives an empty text.
    static QString toString(KUEvent event);
};

} // namespace corvane::kuanalytics
