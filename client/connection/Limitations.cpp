/*
 * Keeps the permissions and limits that apply to this client in the current meeting and announces
 * each change. A receiver answer enters through loadLimitations(), which reads every key with a
 * default and passes it to the setter of its field; the setters may also be called on their own.
 * Most of them end in assign(), which compares, stores and emits. Some first ask a feature flag or
 * the VoIP support and leave the field as it was when the answer is no. Audio and camera
 * permission have no signal of their own: they meet in updateVoIPAllow(), which derives the VoIP
 * permission from both.
 */
#include "client/connection/Limitations.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "xmpp/signaling/SignalingDefs.h"

namespace corvane::client {

namespace {

bool voIPSupported()
{
    return AppConfigurationManager::instance()->voIPSupported();
}

// Stores value and emits changed when it differs from what field holds.
template<typename T>
void assign(Limitations *limitations, T &field, T value, void (Limitations::*changed)())
{
    if (field == value)
        return;
    // The field is written before the signal goes out, so a slot that reads the getter gets the
    // new value.
    field = value;
    Q_EMIT(limitations->*changed)();
}

} // namespace

Limitations::Limitations(QObject *parent)
    : QObject(parent)
{
}

Limitations::~Limitations() = default;

Limitations *Limitations::instance()
{
    // Built on the first call and destroyed at program exit. It has no parent, so no other object
    // may delete it.
    static Limitations limitations;
    return &limitations;
}

void Limitations::loadLimitations(const QJsonObject &message)
{
    using namespace SignalingDefs;
    const auto flag = [&message](const QString &key) { return message.value(key).toBool(false); };
    const auto count = [&message](const QString &key) { return message.value(key).toInt(0); };

    setActiveDisplayAllow(flag(kActiveDisplayAllow));
    setAudioAllow(flag(kAudioAllow));
    setCameraAllow(flag(kCameraAllow));
    setfileShareAllow(flag(kFileSharingAllow));
    setRealTimeStatsAllow(flag(kRealTimeMediaStats));
    setWhiteBoardAllow(flag(kWhiteBoardAllow));
    setLoginAsTeacherAllow(flag(kLoginAsTeacherAllow));
    setRemoteControlAllow(flag(kRemoteControlAllow));
    setAvcoreAllow(flag(kAvcoreAllow));
    setModeratorMode(flag(kModeratorMode));
    // A count starts at -1 and a missing key reads as 0, so a first answer without the key still
    // changes -1 to 0 and emits maxUsersChanged().
    setMaxUsers(count(kMaxUsers));
    setMaxGridUsers(count(kMaxUsersGridView));
    setLobbyMode(flag(kLobbyMode));
    setTeacherInLobbyAllow(flag(kTeacherInLobbyAllow));
    setTeacherInModeratorAllow(flag(kTeacherInModeratorAllow));
    setGridMaximizeAllow(flag(kGridMaximizeAllow));
    setReconnectAllow(flag(kReconnectAllow));
    setPreviewScreenAllow(flag(kPreviewScreenAllow));
}

void Limitations::setActiveDisplayAllow(bool allow)
{
    assign(this, m_activeDisplayAllow, allow, &Limitations::activeDisplayAllowChanged);
}

// Writes the combined value directly and leaves the audio and camera fields alone. The next change
// of either one derives it anew: after setVoIPAllow(true) with both false, setAudioAllow(true)
// turns it back to false.
void Limitations::setVoIPAllow(bool allow)
{
    if (voIPSupported())
        assign(this, m_voIPAllow, allow, &Limitations::voIPAllowChanged);
}

void Limitations::setAudioAllow(bool allow)
{
    // An unchanged value returns before the derivation, so repeating an answer does not overwrite
    // what setVoIPAllow() stored.
    if (!voIPSupported() || m_audioAllow == allow)
        return;
    m_audioAllow = allow;
    updateVoIPAllow();
}

void Limitations::setCameraAllow(bool allow)
{
    if (!voIPSupported() || m_cameraAllow == allow)
        return;
    m_cameraAllow = allow;
    updateVoIPAllow();
}

// VoIP needs both permissions. When an answer turns both from false to true, the audio setter
// still derives false and emits nothing; the camera setter then derives true and emits once.
void Limitations::updateVoIPAllow()
{
    assign(this, m_voIPAllow, m_audioAllow && m_cameraAllow, &Limitations::voIPAllowChanged);
}

void Limitations::setfileShareAllow(bool allow)
{
    assign(this, m_fileShareAllow, allow, &Limitations::fileShareAllowChanged);
}

void Limitations::setRealTimeStatsAllow(bool allow)
{
    assign(this, m_realTimeStatsAllow, allow, &Limitations::realTimeStatsAllowChanged);
}

void Limitations::setWhiteBoardAllow(bool allow)
{
    assign(this, m_whiteBoardAllow, allow, &Limitations::whiteBoardAllowChanged);
}

void Limitations::setLoginAsTeacherAllow(bool allow)
{
    assign(this, m_loginAsTeacherAllow, allow, &Limitations::loginAsTeacherAllowChanged);
}

void Limitations::setRemoteControlAllow(bool allow)
{
    assign(this, m_remoteControlAllow, allow, &Limitations::remoteControlAllowChanged);
}

void Limitations::setAvcoreAllow(bool allow)
{
    assign(this, m_avcoreAllow, allow, &Limitations::avcoreAllowChanged);
}

void Limitations::setTeacherInLobbyAllow(bool allow)
{
    assign(this, m_teacherInLobbyAllow, allow, &Limitations::teacherInLobbyAllowChanged);
}

void Limitations::setTeacherInModeratorAllow(bool allow)
{
    assign(this, m_teacherInModeratorAllow, allow, &Limitations::teacherInModeratorAllowChanged);
}

void Limitations::setGridMaximizeAllow(bool allow)
{
    // Without the flag even false is ignored, so the field keeps its value. The flag is asked on
    // each call.
    if (FeatureFlagsManager::programFlagEnabled(QStringLiteral("GRID_VIEW_MAXIMIZE")))
        assign(this, m_gridMaximizeAllow, allow, &Limitations::gridMaximizeAllowChanged);
}

void Limitations::setReconnectAllow(bool allow)
{
    // Either flag is enough, since one permission covers both kinds of reconnection.
    if (FeatureFlagsManager::programFlagEnabled(QStringLiteral("SIGNALING_RECONNECTION"))
        || FeatureFlagsManager::programFlagEnabled(QStringLiteral("WEBRTC_RECONNECTION")))
        assign(this, m_reconnectAllow, allow, &Limitations::reconnectAllowChanged);
}

void Limitations::setModeratorMode(bool mode)
{
    assign(this, m_moderatorMode, mode, &Limitations::moderatorModeChanged);
}

void Limitations::setLobbyMode(bool mode)
{
    assign(this, m_lobbyMode, mode, &Limitations::lobbyModeChanged);
}

void Limitations::setMaxUsers(int maxUsers)
{
    assign(this, m_maxUsers, maxUsers, &Limitations::maxUsersChanged);
}

void Limitations::setMaxGridUsers(int maxGridUsers)
{
    assign(this, m_maxGridUsers, maxGridUsers, &Limitations::maxGridUsersChanged);
}

void Limitations::setPreviewScreenAllow(bool allow)
{
    if (FeatureFlagsManager::programFlagEnabled(QStringLiteral("PREVIEW_SCREEN")))
        assign(this, m_previewScreenAllow, allow, &Limitations::previewScreenAllowChanged);
}

} // namespace corvane::client
