#pragma once

namespace corvane {
class Session;
}

namespace corvane::remotecontrol {

// The two meeting messages of remote control, as the remote-control manager sends
// them; the session signalling of the meeting connection implements it.
class RemoteControlSignaling
{
public:
    virtual ~RemoteControlSignaling() = default;

    // "begin-remote-control" and "end-remote-control" from the session to its receiver.
    virtual void sendBeginRemoteControl(const Session *session) = 0;
    virtual void sendEndRemoteControl(const Session *session) = 0;
};

} // namespace corvane::remotecontrol
