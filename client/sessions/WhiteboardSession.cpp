/*
 * Builds the session that stands for a whiteboard and turns it back into a JSON node. A local
 * whiteboard fills the inherited fields itself, while one listed by the meeting leaves them to the
 * base constructor. In both cases jsonNode() reads those fields at the time of the call.
 */
#include "client/sessions/WhiteboardSession.h"

#include "xmpp/signaling/SignalingDefs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUuid>

namespace corvane {

WhiteboardSession::WhiteboardSession(QObject *parent)
    : Session(parent)
{
    m_uid = QUuid::createUuid().toString();
    m_name = QStringLiteral("Whiteboard");
    m_mutedScreen = false;
    // Without a primary screen m_size keeps the base's value. geometry() is in device-independent
    // pixels, so a 3840x2160 panel at ratio 2 gives 1920x1080.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_size = screen->geometry().size();
    m_type = SessionTypeWhiteboard;
    // This build's own platform, as every node it describes itself with.
    m_os = SessionOSLinux;
    setStatus(SessionConnected);
}

WhiteboardSession::WhiteboardSession(const QJsonObject &node, QObject *parent)
    : Session(node, parent)
{
}

QJsonObject WhiteboardSession::jsonNode() const
{
    using namespace SignalingDefs;
    // Type, system and receiver flag are constants here, whatever the fields hold.
    return QJsonObject{
        {kUIDKey, m_uid},
        {kNameKey, m_name},
        {kWidthKey, m_size.width()},
        {kHeightKey, m_size.height()},
        {kDeviceTypeKey, kTypeWhiteboard},
        {kDeviceOSKey, kDeviceOSLinux},
        {kReceiverKey, false},
        {kActiveDisplayKey, m_isAD},
        {kVelmoraVersionKey, QString()},
        {kScreenLabelKey, QString()},
        {kCameraLabelKey, QString()},
        {kAudioLabelKey, QString()},
        {kMutedScreenKey, m_mutedScreen},
        {kMutedMicKey, m_mutedMic},
        {kTouchbackControlKey, m_touchbackControl},
        {kViewingActiveDisplayKey, m_viewAD},
        {kSplitViewKey, m_splitView},
    };
}

} // namespace corvane
