#pragma once

#include "client/sessions/WebRTCSession.h"

namespace corvane {

// A user waiting in the meeting's lobby, the local client among them while it waits.
// Always counted as connected: its call runs only while the user is brought into split
// view (or while the meeting connection gives it one), and the call's state never
// becomes the session's status; only a session being closed completes to Disconnected
// when its call ends.
class LobbySession : public WebRTCSession
{
    Q_OBJECT

public:
    LobbySession(const QJsonObject &node, QObject *parent = nullptr);

    // Stores the flag, turns the screen off, then starts the call (on) or hangs it up
    // (off), whether or not the flag changed.
    void setSplitView(const bool &on) override;

protected Q_SLOTS:
    void onCallStateChanged() override;
};

} // namespace corvane
