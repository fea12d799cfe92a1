/*
 * Runs the call of a user in the lobby: setSplitView starts it or hangs it up, and
 * onCallStateChanged follows it, switching screen, camera and sound once it connects and dropping
 * it once it ends.
 */
#include "client/sessions/LobbySession.h"

#include "radov/src/Call.h"
#include "radov/src/RADov.h"

#include <QDebug>

namespace corvane {

LobbySession::LobbySession(const QJsonObject &node, QObject *parent)
    : WebRTCSession(node, parent)
{
    // Set directly: neither a transition nor a node write nor a signal.
    m_type = SessionTypeLobby;
    m_status = SessionConnected;
}

void LobbySession::setSplitView(const bool &on)
{
    Session::setSplitView(on);
    // With split view on, the screen comes back only when the call reports Connected.
    setScreenEnabled(false);
    if (on) {
        init();
    } else if (m_call) {
        // Hung up; the call's end (Disconnected) drops it.
        radov::RADov::instance()->destroyCall(m_call);
    }
}

void LobbySession::onCallStateChanged()
{
    if (!m_call) {
        qWarning() << "virtual void corvane::LobbySession::onCallStateChanged()"
                   << "The Call doesn't exist.";
        return;
    }
    switch (m_call->state()) {
    case radov::Call::Disconnected:
    case radov::Call::Failed:
        setOutputEnabled(false);
        _removeCall();
        // Outside a closing session the status stays as it is, so split view can start another
        // call later.
        if (m_status == SessionDisconnecting)
            setStatus(SessionDisconnected);
        break;
    case radov::Call::Connected:
        if (isAD() || splitView())
            setScreenEnabled(true);
        if (isAD()) {
            setCamEnabled(false);
            setOutputEnabled(!inputEnabled());
        }
        // Placed after the isAD() block to override it: with input enabled that block turns output
        // off, and shared split-view audio turns it on again.
        if (splitView() && splitViewShareAudio())
            setOutputEnabled(true);
        break;
    default:
        break;
    }
}

} // namespace corvane
