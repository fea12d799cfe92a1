/*
 * Keeps the state of one endpoint in members and part of it a second time in m_node, the JSON
 * object jsonNode() hands out. update() reads a participant node, partly through setters that
 * local callers use too; those setters compare, store, write the node and then signal. Status
 * changes go through setStatus() and its transition table, so init() and close() are requests that
 * may be refused. The track operations are virtual and only log here, yet viewPresenter() already
 * calls them in the order a media session needs. Video sources are only looked up and unbound
 * here, and whiteboard calls pass on to m_wbManager.
 */
#include "client/sessions/Session.h"

#include "avcore/QTVideoSource.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "radov/src/TrackConfig.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QQuickWindow>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace corvane {

// The device type and OS words are compared exactly, case included: "Windows" is not recognised
// where "windows" is.
const QString Session::kTypeDesktop = QStringLiteral("desktop");
const QString Session::kTypeWebApp = QStringLiteral("webapp");
const QString Session::kTypeAirplay = QStringLiteral("airplay");
const QString Session::kTypeMobile = QStringLiteral("mobile");
const QString Session::kTypeWhiteboard = QStringLiteral("whiteboard");
const QString Session::kTypeMiracast = QStringLiteral("miracast");
const QString Session::kTypeGoogleCast = QStringLiteral("googleCast");
const QString Session::kTypeLobby = QStringLiteral("lobby");
const QString Session::kDeviceOSWindows = QStringLiteral("windows");
const QString Session::kDeviceOSosX = QStringLiteral("osx");
const QString Session::kDeviceOSLinux = QStringLiteral("linux");
const QString Session::kDeviceOSAndroid = QStringLiteral("android");
const QString Session::kDeviceOSiOS = QStringLiteral("ios");
const QString Session::kScreenLabel = QStringLiteral("screen");
const QString Session::kCameraLabel = QStringLiteral("camera");
const QString Session::kAudioLabel = QStringLiteral("audio");
const QString Session::kScreenPresenterLabel = QStringLiteral("screenAD");
const QString Session::kCameraPresenterLabel = QStringLiteral("cameraAD");
const QString Session::kAudioLoopBackLabel = QStringLiteral("audioLoopBack");

namespace {

// The fallback replaces a missing key or a value of another type, such as the number 42. An empty
// string is still a string and is kept.
QString readString(const QJsonObject &node, const QString &key, const QString &fallback)
{
    const QJsonValue value = node.value(key);
    return value.isString() ? value.toString() : fallback;
}

// Only a JSON true counts: a missing key, the number 1 and the string "true" all read false.
bool readFlag(const QJsonObject &node, const QString &key)
{
    return node.value(key).toBool(false);
}

// A JSON number as an int, truncated; 0 for anything else, a number beyond int range
// included (converting it would be undefined).
int readNumber(const QJsonObject &node, const QString &key)
{
    const QJsonValue value = node.value(key);
    if (!value.isDouble())
        return 0;
    // Truncating before the range check lets 2147483647.5 pass as 2147483647, and 1079.6 reads
    // 1079. QJsonValue::toInt() would give its default for a number with a fraction.
    const double number = std::trunc(value.toDouble());
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

} // namespace

Session::Session(QObject *parent)
    : QObject(parent)
{
    construct();
}

Session::Session(const QJsonObject &node, QObject *parent)
    : QObject(parent)
{
    construct();
    // Virtual calls made during construction stop at this class, so setSplitView() inside update()
    // does not reach an override. The signals update() emits have no receivers yet.
    update(node);
}

// The copy becomes a child of the same parent as the original, so that parent deletes it unless it
// is destroyed earlier.
Session::Session(const Session &other)
    : QObject(other.parent())
{
    construct();
    m_uid = other.m_uid;
    m_name = other.m_name;
    m_type = other.m_type;
    m_os = other.m_os;
    m_status = other.m_status;
    m_localConnection = other.m_localConnection;
    m_webSocket = other.m_webSocket;
    m_size = other.m_size;
    m_selected = other.m_selected;
    // jsonNode() is virtual, so a subclass that overrides it decides which node the copy gets. The
    // node comes over whole, including keys whose members start at their defaults in the copy,
    // such as the rotation.
    m_node = other.jsonNode();
    m_teacherStatus = other.m_teacherStatus;
    m_invitationStatus = other.m_invitationStatus;
}

void Session::construct()
{
    m_screenLabel = kScreenLabel;
    m_cameraLabel = kCameraLabel;
    m_audioLabel = kAudioLabel;
    // Shapes created on the attached canvas leave the session through this connection, as
    // whiteboardShapeAdded.
    connect(&m_wbManager, &WhiteBoardManager::shapeCreated, this, &Session::whiteboardShapeAdded);
    // Each session has a flags manager of its own, freed by Qt as a child of the session. The path
    // is taken from the application configuration, which must therefore be available before the
    // first session is built.
    m_featureFlags = new FeatureFlagsManager(
        std::make_unique<JsonFileFeatureFlagsReader>(AppConfigurationManager::instance()->featureFlagFile()), this);
}

// The status, the render items and the registered uid indexes are not touched here; a caller that
// needs the orderly sequence runs close() first.
Session::~Session()
{
    // The canvas is cleaned and let go while the relay still exists.
    m_wbManager.removeWhiteboard();
}

void Session::unimplemented(const char *function) const
{
    qWarning() << function << "Unimplemented code.";
}

// -- Reading a node ------------------------------------------------------------------

void Session::addUidIndex(UidIndex *index)
{
    // Null is ignored, and an index that registers twice is still told once for each change.
    if (index && !m_uidIndexes.contains(index))
        m_uidIndexes.append(index);
}

void Session::removeUidIndex(UidIndex *index)
{
    // When the index is not registered, find() returns the end and the position equals the size,
    // so nothing is removed: with one entry, a stranger gives position 1 of size 1.
    const int at = int(std::find(m_uidIndexes.begin(), m_uidIndexes.end(), index) - m_uidIndexes.begin());
    if (at < m_uidIndexes.size())
        m_uidIndexes.remove(at);
}

void Session::update(const QJsonObject &node)
{
    // The fallback is an ordinary value: two nodes without a uid give two sessions with the same
    // uid, "No UID".
    const QString uid = readString(node, SignalingDefs::kUIDKey, QStringLiteral("No UID"));
    if (uid != m_uid) {
        // Stored before the indexes are told, so they read the new uid from the session. The name,
        // type and status are still those of the previous node at that moment.
        m_uid = uid;
        // A copy: an index may let go of the session while it is told.
        const QVarLengthArray<UidIndex *, 1> indexes = m_uidIndexes;
        // The session is passed, not the old uid, so an index must find its stale entry by other
        // means. An index may remove itself during its call, but it must not destroy another one
        // of the list, which would still be called from the copy.
        for (UidIndex *index : indexes)
            index->sessionUidChanged(this);
    }

    const QString name = readString(node, SignalingDefs::kNameKey, QStringLiteral("No name found"));
    if (name != m_name) {
        m_name = name;
        Q_EMIT nameChanged();
    }

    m_type = getSessionType(node);
    m_os = getSessionOS(node);
    m_localConnection = readFlag(node, SignalingDefs::kLocalConnectionKey);
    m_webSocket = readFlag(node, SignalingDefs::kWebSocketKey);

    // Missing sizes read 0, so a first node without them changes the size from the initial -1 x -1
    // to 0 x 0 and emits sizeChanged.
    setSize(QSize(readNumber(node, SignalingDefs::kWidthKey), readNumber(node, SignalingDefs::kHeightKey)));

    const int rotation = readNumber(node, SignalingDefs::kRotateKey);
    if (rotation != m_rotation) {
        m_rotation = rotation;
        Q_EMIT rotationChanged();
    }

    // The node stores the muted state, so a missing key means enabled: the member starts as true,
    // and a node without the key turns it to false.
    m_mutedScreen = readFlag(node, SignalingDefs::kMutedScreenKey);
    // Output and camera return to muted with each update, whatever the node holds; they have to be
    // enabled again through their setters afterwards.
    m_mutedOutput = true;
    // This call is virtual: an override runs in the middle of the update, while the presenter
    // flags, the status and the labels are still the old ones.
    setSplitView(readFlag(node, SignalingDefs::kSplitViewKey));
    m_mutedCamera = true;
    m_mutedMic = readFlag(node, SignalingDefs::kMutedMicKey);
    m_touchbackControl = readFlag(node, SignalingDefs::kTouchbackControlKey);
    setReconnectSupport(readFlag(node, SignalingDefs::kReconnectAllow));
    setIsAD(readFlag(node, SignalingDefs::kActiveDisplayKey));
    setViewAD(readFlag(node, SignalingDefs::kViewingActiveDisplayKey));
    // There is no range check, so a number such as 7 is stored as it is. Code that switches on the
    // teacher status has to expect values without a name.
    setTeacherStatus(TeacherStatus(readNumber(node, SignalingDefs::kTeacherKey)));
    // A node without a status reads 0, which is SessionDisconnected. A fresh session is Idle, from
    // where that step is not allowed, so it stays Idle with a warning; a session that is
    // Disconnecting accepts the same node and becomes Disconnected.
    setStatus(SessionStatus(readNumber(node, SignalingDefs::kConnectionStatusKey)));

    // A missing label returns to the default, not to the label read before. The labels follow
    // setStatus(), so a receiver of statusChanged still sees the earlier ones.
    m_audioLabel = readString(node, SignalingDefs::kAudioLabelKey, kAudioLabel);
    m_screenLabel = readString(node, SignalingDefs::kScreenLabelKey, kScreenLabel);
    m_cameraLabel = readString(node, SignalingDefs::kCameraLabelKey, kCameraLabel);

    // The node is what the signalling sent; the write-backs above went to the old one.
    m_node = node;
}

Session::SessionType Session::getSessionType(const QJsonObject &node)
{
    // The table is built at the first call and shared by all sessions. SessionTypeLocal has no
    // word, so a node can never produce it.
    static const QList<QPair<QString, SessionType>> words{
        {kTypeWebApp, SessionTypeWebApp},       {kTypeDesktop, SessionTypeDesktop},
        {kTypeMobile, SessionTypeMobile},       {kTypeAirplay, SessionTypeAirplay},
        {kTypeGoogleCast, SessionTypeGoogleCast}, {kTypeWhiteboard, SessionTypeWhiteboard},
        {kTypeMiracast, SessionTypeMiracast},   {kTypeLobby, SessionTypeLobby},
    };
    const QString word = node.value(SignalingDefs::kDeviceTypeKey).toString();
    for (const auto &entry : words) {
        if (word == entry.first)
            return entry.second;
    }
    // Reached for a missing word, one that is not a string and one the table does not hold.
    return SessionTypeUnkown;
}

Session::SessionOS Session::getSessionOS(const QJsonObject &node)
{
    // Works as the table of types above: exact match, with SessionOSUnknown for anything else.
    static const QList<QPair<QString, SessionOS>> words{
        {kDeviceOSWindows, SessionOSWindows}, {kDeviceOSosX, SessionOSosX},     {kDeviceOSiOS, SessionOSiOS},
        {kDeviceOSAndroid, SessionOSAndroid}, {kDeviceOSLinux, SessionOSLinux},
    };
    const QString word = node.value(SignalingDefs::kDeviceOSKey).toString();
    for (const auto &entry : words) {
        if (word == entry.first)
            return entry.second;
    }
    return SessionOSUnknown;
}

QString Session::statusToString(const SessionStatus &status)
{
    // Having no default branch lets the compiler point out a new enumerator that has no text. A
    // number outside the enumeration, such as 9 from a node, falls through to the null string.
    switch (status) {
    case SessionIdle:
        return QStringLiteral("Session Idle");
    case SessionDisconnected:
        return QStringLiteral("Session Disconnected");
    case SessionConnecting:
        return QStringLiteral("Session Connecting");
    case SessionConnected:
        return QStringLiteral("Session Connected");
    case SessionDisconnecting:
        return QStringLiteral("Session Disconnecting");
    case SessionInitialized:
        return QStringLiteral("Session Initialized");
    case SessionFailed:
        return QStringLiteral("Session Failed");
    case SessionClosed:
        return QStringLiteral("Session Closed");
    }
    return QString();
}

// -- Status ---------------------------------------------------------------------------

bool Session::isTransitionAllowed(int from, int to)
{
    // Disconnected leads only to Idle, so a session that is used again goes 0, -1, 1 and cannot go
    // straight to Connecting. Idle in turn reaches Disconnected only by way of Disconnecting. No
    // status lists itself: asking for 2 to 2 gives false.
    static const QMap<int, QList<int>> allowed{
        {SessionIdle, {SessionConnecting, SessionConnected, SessionDisconnecting, SessionInitialized}},
        {SessionDisconnected, {SessionIdle}},
        {SessionConnecting, {SessionConnected, SessionDisconnecting, SessionFailed, SessionClosed}},
        {SessionConnected, {SessionDisconnecting, SessionFailed, SessionClosed}},
        {SessionDisconnecting, {SessionIdle, SessionDisconnected}},
        {SessionInitialized, {SessionIdle, SessionConnecting, SessionConnected, SessionDisconnecting, SessionFailed}},
        {SessionFailed, {SessionDisconnected, SessionConnecting, SessionConnected, SessionDisconnecting}},
        {SessionClosed, {SessionDisconnected, SessionDisconnecting}},
    };
    // A number outside the enumeration is never a target: from Connecting it would leave
    // a status from which nothing, not even closing, could move the session.
    return allowed.value(from).contains(to);
}

void Session::setStatus(const SessionStatus &status)
{
    // Repeating the current status is silent; without this test it would reach the table, which
    // lists no status as its own target, and log a warning.
    if (status == m_status)
        return;
    if (!isTransitionAllowed(m_status, status)) {
        qWarning() << "void corvane::Session::setStatus(const SessionStatus &)" << this << "Changing from"
                   << statusToString(m_status) << "to" << statusToString(status) << "is not allow";
        return;
    }
    m_status = status;
    // Written before the signal, so that a receiver that sends jsonNode() on sends the new status.
    m_node.insert(SignalingDefs::kConnectionStatusKey, int(status));
    Q_EMIT statusChanged();
}

void Session::init()
{
    // Idle is the only status that leads to Initialized. Anywhere else the request is logged and
    // dropped, except on a session that is already Initialized, where nothing happens.
    setStatus(SessionInitialized);
}

void Session::close()
{
    // A connected session goes 2, 3, 0. On a session that is already Disconnected this first step
    // is refused with a warning, the renderers are removed all the same, and the last step is a
    // silent repeat.
    setStatus(SessionDisconnecting);
    // Done between the two steps, so the sources have let go of their items when receivers hear of
    // Disconnected.
    removeRenderers();
    setStatus(SessionDisconnected);
}

// -- Setters ----------------------------------------------------------------------------

void Session::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void Session::setSize(const QSize &size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_node.insert(SignalingDefs::kWidthKey, size.width());
    m_node.insert(SignalingDefs::kHeightKey, size.height());
    Q_EMIT sizeChanged();
}

void Session::setRotation(const int &rotation)
{
    if (rotation == m_rotation)
        return;
    // Only the member changes: jsonNode() keeps the rotation that update() last received.
    m_rotation = rotation;
    Q_EMIT rotationChanged();
}

void Session::setReconnectSupport(bool support)
{
    qDebug() << "Session::setReconnectSupport:" << support;
    if (support == m_reconnectSupport)
        return;
    m_reconnectSupport = support;
    m_node.insert(SignalingDefs::kReconnectAllow, support);
    Q_EMIT reconnectSupportChanged();
}

void Session::setIsAD(bool isAD)
{
    if (isAD == m_isAD)
        return;
    qDebug() << "void corvane::Session::setIsAD(bool)" << isAD;
    m_isAD = isAD;
    m_node.insert(SignalingDefs::kActiveDisplayKey, isAD);
    Q_EMIT isADChanged();
}

void Session::setViewAD(bool viewAD)
{
    if (viewAD == m_viewAD)
        return;
    qDebug() << "void corvane::Session::setViewAD(bool)" << viewAD;
    m_viewAD = viewAD;
    m_node.insert(SignalingDefs::kViewingActiveDisplayKey, viewAD);
    Q_EMIT viewADChanged();
}

void Session::setTeacherStatus(TeacherStatus status)
{
    if (status == m_teacherStatus)
        return;
    m_teacherStatus = status;
    m_node.insert(SignalingDefs::kTeacherKey, int(status));
    Q_EMIT teacherStatusChanged();
}

void Session::setSelected(bool selected)
{
    m_selected = selected;
}

void Session::setScreenEnabled(const bool &enabled)
{
    // The members hold the muted state while callers speak of enabled, so the test inverts one
    // side. With muted false, a call with true compares false to false and returns; a call with
    // false goes on and stores muted true, here and in the node.
    if (m_mutedScreen == !enabled)
        return;
    qDebug() << "void corvane::Session::setScreenEnabled(const bool &)" << enabled;
    m_mutedScreen = !enabled;
    m_node.insert(SignalingDefs::kMutedScreenKey, !enabled);
    Q_EMIT screenEnabledChanged();
}

void Session::setSplitView(const bool &splitView)
{
    if (splitView == m_splitView)
        return;
    m_splitView = splitView;
    m_node.insert(SignalingDefs::kSplitViewKey, splitView);
    Q_EMIT splitViewChanged();
}

void Session::setSplitViewShareAudio(const bool &share)
{
    if (share == m_splitViewShareAudio)
        return;
    m_splitViewShareAudio = share;
    Q_EMIT splitViewShareAudioChanged();
}

bool Session::outputEnabled() const
{
    return !m_mutedOutput;
}

void Session::setOutputEnabled(const bool &enabled)
{
    if (m_mutedOutput == !enabled)
        return;
    qDebug() << "virtual void corvane::Session::setOutputEnabled(const bool &)" << enabled;
    m_mutedOutput = !enabled;
    Q_EMIT outputEnabledChanged();
}

float Session::outputVolume() const
{
    return m_outputVolume;
}

void Session::setOutputVolume(const float &volume)
{
    m_outputVolume = volume;
}

void Session::setCamEnabled(const bool &enabled)
{
    if (m_mutedCamera == !enabled)
        return;
    qDebug() << "virtual void corvane::Session::setCamEnabled(const bool &)" << enabled;
    // Camera and output state stay inside the session: this class neither writes them to the node
    // nor reads them from it, unlike the screen and microphone flags.
    m_mutedCamera = !enabled;
    Q_EMIT camEnabledChanged();
}

bool Session::inputEnabled() const
{
    return !m_mutedMic;
}

void Session::setInputEnabled(const bool &enabled)
{
    if (m_mutedMic == !enabled)
        return;
    qDebug() << "virtual void corvane::Session::setInputEnabled(const bool &)" << enabled;
    m_mutedMic = !enabled;
    // The node key carries the muted sense, the opposite of the argument, to match what update()
    // reads.
    m_node.insert(SignalingDefs::kMutedMicKey, !enabled);
    Q_EMIT inputEnabledChanged();
}

void Session::setTouchbackControl(bool control)
{
    if (control == m_touchbackControl)
        return;
    m_touchbackControl = control;
    m_node.insert(SignalingDefs::kTouchbackControlKey, control);
    Q_EMIT touchbackControlChanged();
}

void Session::setInvitationStatus(InvitationStatus status)
{
    if (status == m_invitationStatus)
        return;
    m_invitationStatus = status;
    Q_EMIT invitationStatusChanged();
}

void Session::setPositionInPresentation(int position)
{
    if (position == m_positionInPresentation)
        return;
    // update() does not read the position back, nor the maximized and approved states. These
    // members therefore survive a new node, while the keys written for them are replaced along
    // with the old one.
    m_positionInPresentation = position;
    m_node.insert(SignalingDefs::kPositionInPresentation, position);
    Q_EMIT positionInPresentationChanged();
}

void Session::setIsMaximized(bool maximized)
{
    if (maximized == m_isMaximized)
        return;
    m_isMaximized = maximized;
    m_node.insert(SignalingDefs::kMaximizedKey, maximized);
    Q_EMIT isMaximizedChanged();
}

void Session::setIsScreenApproved(const bool &approved)
{
    if (approved == m_isScreenApproved)
        return;
    m_isScreenApproved = approved;
    // Approval changes only the node here, m_isAD stays: approved with m_isAD false writes false,
    // and withdrawing approval from a presenter writes false while isAD() remains true. setIsAD()
    // writes the same key from its own flag, so the later call decides the value.
    m_node.insert(SignalingDefs::kActiveDisplayKey, approved && m_isAD);
    Q_EMIT isScreenApprovedChanged();
}

// -- Presenter --------------------------------------------------------------------------

void Session::makingPresenter()
{
    setIsAD(true);
}

void Session::stopPresenter()
{
    setIsAD(false);
}

void Session::viewPresenter(const bool &viewAD, const bool &screen, const bool &camera)
{
    // Only the viewing flag is compared. After viewPresenter(true, true, false), a call with
    // (true, true, true) is refused, so adding the camera takes a stop with false first.
    if (viewAD == m_viewAD) {
        qWarning() << "void corvane::Session::viewPresenter(const bool &, const bool &, const bool &)"
                   << "Received a change to view/unview presenter with the same state";
        return;
    }
    // Combining with viewAD switches both tracks off on a stop, whatever the other two arguments
    // say. The tracks are changed before setViewAD(), so receivers of viewADChanged find the
    // requests already made.
    enableScreenPresenterTrack(viewAD && screen);
    enableCameraPresenterTrack(viewAD && camera);
    setViewAD(viewAD);
}

// -- Media operations without meaning here ----------------------------------------------

void Session::startPresenter()
{
    unimplemented("virtual void corvane::Session::startPresenter()");
}

// A subclass that overrides one of the two enableTrack() overloads hides the other for calls
// through its own type, so it should override both or bring the other in with a using declaration.
void Session::enableTrack(const radov::TrackConfig &, const bool &)
{
    unimplemented("virtual void corvane::Session::enableTrack(const radov::TrackConfig &, const bool &)");
}

void Session::enableTrack(QList<radov::TrackConfig>, const bool &)
{
    unimplemented("virtual void corvane::Session::enableTrack(QList<radov::TrackConfig>, const bool &)");
}

void Session::enableScreenTrack(const bool &, int)
{
    unimplemented("virtual void corvane::Session::enableScreenTrack(const bool &, int)");
}

void Session::enableWindowTrack(const bool &, int)
{
    unimplemented("virtual void corvane::Session::enableWindowTrack(const bool &, int)");
}

void Session::enableCameraTrack(const bool &)
{
    unimplemented("virtual void corvane::Session::enableCameraTrack(const bool &)");
}

// viewPresenter() reaches this method and the camera one even on a plain session: two warnings are
// logged and the viewing flag still changes.
void Session::enableScreenPresenterTrack(const bool &)
{
    unimplemented("virtual void corvane::Session::enableScreenPresenterTrack(const bool &)");
}

void Session::enableCameraPresenterTrack(const bool &)
{
    unimplemented("virtual void corvane::Session::enableCameraPresenterTrack(const bool &)");
}

void Session::enableAudioTrack(const bool &)
{
    unimplemented("virtual void corvane::Session::enableAudioTrack(const bool &)");
}

void Session::enableAudioLoopBackTrack(const bool &)
{
    unimplemented("virtual void corvane::Session::enableAudioLoopBackTrack(const bool &)");
}

void Session::mutePlayer(const bool &)
{
    unimplemented("virtual void corvane::Session::mutePlayer(const bool &)");
}

void Session::setDownloadPath(const QUrl &)
{
    unimplemented("virtual void corvane::Session::setDownloadPath(const QUrl &)");
}

void Session::setDownloadName(const QString &)
{
    unimplemented("virtual void corvane::Session::setDownloadName(const QString &)");
}

void Session::setCameraDevice(const QString &)
{
    qDebug() << "setting Camera Device unimplemented for this session";
}

// Unlike the track operations, this method and the two slots below log nothing, so they can be
// called on any kind of session without filling the log.
void Session::addExcludedWindow(QQuickWindow *)
{
}

void Session::notifyShapeAdded(const ShapeModel *, double, double)
{
}

void Session::onRemoteControlPacket(const remotecontrol::RemoteControlPacket &)
{
}

QJsonObject Session::jsonNode() const
{
    return m_node;
}

// -- Video sources --------------------------------------------------------------------

QObject *Session::getSource(const QString &label)
{
    if (m_sources.isEmpty()) {
        qWarning() << "virtual QObject *corvane::Session::getSource(const QString &)" << "No Sources in session.";
        return nullptr;
    }
    const auto source = m_sources.constFind(label);
    if (source == m_sources.constEnd()) {
        qWarning() << "virtual QObject *corvane::Session::getSource(const QString &)" << "No find the source"
                   << label << "in session.";
        return nullptr;
    }
    // The pointer is null, without a warning, when the source was deleted while its entry stayed
    // in the map. An object returned to QML that has no parent and no explicit ownership falls to
    // the JavaScript collector, so whoever fills m_sources must give its sources one or the other.
    return source.value().data();
}

void Session::removeRenderers()
{
    // The loop runs over the live map, so neither call below may lead to entries being added or
    // removed. qAsConst() keeps the loop from detaching a shared map.
    for (const QPointer<avcore::QTVideoSource> &source : qAsConst(m_sources)) {
        if (!source)
            continue;
        source->flush();
        source->removeRenderItem();
    }
}

// -- Whiteboard relay -------------------------------------------------------------------

void Session::setWhiteboard(WhiteboardCanvas *wb)
{
    m_wbManager.setWhiteboard(wb);
}

void Session::removeWhiteboard()
{
    qDebug() << "void corvane::Session::removeWhiteboard()";
    m_wbManager.removeWhiteboard();
}

void Session::whiteboardAddShape(const ShapeModel *shape)
{
    if (!shape)
        return;
    // Checked here so that a lost shape leaves a trace in the log; a null shape above is dropped
    // without one.
    if (!m_wbManager.getWhiteBoard()) {
        qWarning() << "void corvane::Session::whiteboardAddShape(ShapeModel *)" << "No WhiteBoard in WbManager";
        return;
    }
    m_wbManager.addReceivedShape(shape);
}

void Session::whiteboardClear()
{
    qDebug() << "void corvane::Session::whiteboardClear()";
    m_wbManager.clear();
}

void registerSessionQmlTypes()
{
    // Writing Session { } in a QML document fails with this text, while enumerators such as
    // Session.SessionConnected can be used.
    qmlRegisterUncreatableType<Session>("Corvane", 1, 0, "Session", QStringLiteral("Session is owned by Meeting"));
}

} // namespace corvane
