#include "xmpp/client/XMPPClient.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "xmpp/iq/commands/ReceiverStatusPresence.h"
#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/StanzaAddress.h"
#include "xmpp/iq/media/XMPPMediaManager.h"
#include "xmpp/iq/signaling/SignalingMetaTypes.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QXmppMessage.h>
#include <QXmppOutgoingClient.h>
#include <QXmppPresence.h>

#include <memory>

// The connection: login, state, the library's connection signals, the reconnection
// series, sending. The IQ managers and their dispatch are in XMPPClientDispatch.cpp,
// the meetings-service requests in XMPPClientMeetings.cpp.

namespace xmpp {

const QString XMPPClient::MEETINGS_SERVICE_PREFIX = QStringLiteral("meetings.");

namespace {

const char *errorName(QXmppClient::Error error)
{
    const char *name = QMetaEnum::fromType<QXmppClient::Error>().valueToKey(error);
    return name ? name : "UnknownError";
}

} // namespace

XMPPClient::XMPPClient(QObject *parent)
    : QObject(parent)
{
    registerMetaTypes();
    for (QTimer *timer : {&m_receiverJidTimer, &m_joinLobbyTimer, &m_exitLobbyTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(REQUEST_TIMEOUT_MS);
    }
    m_reconnectionTimer.setSingleShot(true);
    connect(&m_reconnectionTimer, &QTimer::timeout, this, &XMPPClient::onReconnectionTimeout);

    m_featureFlags = new corvane::FeatureFlagsManager(
        std::make_unique<corvane::JsonFileFeatureFlagsReader>(
            corvane::AppConfigurationManager::instance()->featureFlagFile()),
        this);
}

XMPPClient::~XMPPClient()
{
    m_reconnectionTimer.stop();
    if (m_client)
        disconnect(m_client, nullptr, this, nullptr);
    deleteManagers();
    delete m_client;
    m_client = nullptr;
}

void XMPPClient::registerMetaTypes()
{
    qRegisterMetaType<xmpp::XMPPClient::IQType>("xmpp::XMPPClient::IQType");
    qRegisterMetaType<xmpp::XMPPClient::MeetingStatus>("xmpp::XMPPClient::MeetingStatus");
    qRegisterMetaType<xmpp::XMPPClient::ConnectionState>("xmpp::XMPPClient::ConnectionState");
    qRegisterMetaType<QXmppStanza::Error::Condition>("QXmppStanza::Error::Condition");
    qRegisterMetaType<QXmppClient::Error>("QXmppClient::Error");
    qRegisterMetaType<QXmppClient::State>("QXmppClient::State");
    corvane::ServiceDefinition::registerMetaTypes();
    xmpp::iq::XMPPMeetingsManager::registerMetaTypes();
    xmpp::iq::registerVelmoraSignalingMetaTypes();
    xmpp::iq::XMPPMediaManager::registerMetaTypes();
    // The device-command IQs register themselves with their managers.
}

bool XMPPClient::login(const QString &host, const int &port, const QString &user, const QString &domain,
                       const QString &resource, const QString &password)
{
    if (host.isEmpty() || port <= 0 || user.isEmpty() || domain.isEmpty() || resource.isEmpty()
        || password.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Impossible to start login process."
                   << "Some value is empty or invalid";
        return false;
    }

    m_meetingsServiceJid = MEETINGS_SERVICE_PREFIX + domain;
    qDebug() << "XMPP Service:" << m_meetingsServiceJid;

    bool logoutUnderWay;
    {
        QMutexLocker locker(&m_stateMutex);
        logoutUnderWay = m_state == Disconnecting;
        m_state = Connecting;
    }

    if (!m_client) {
        createManagers();
        qDebug() << Q_FUNC_INFO << "creating new QXmppClient";
        m_client = new QXmppClient();
        addExtensions();
        makeConnections();
    }

    QXmppConfiguration configuration;
    configuration.setHost(host);
    configuration.setPort(port);
    configuration.setDomain(domain);
    configuration.setUser(user);
    configuration.setResource(resource);
    configuration.setPassword(password);
    // Lost sessions are re-established by this client (onLinkStateChanged), not by the
    // library.
    configuration.setAutoReconnectionEnabled(false);
    // The password never goes out in the clear, and only to a server whose certificate
    // a trusted authority vouches for.
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
    configuration.setIgnoreSslErrors(false);
    configuration.setCaCertificates(m_caCertificates);
    m_configuration = configuration;

    m_reconnectionRetries = 0;
    m_reconnectionTimer.stop();
    m_reconnectionAttempts = 0;
    m_sessionUp = false;
    m_conflict = false;

    // The stream of a logout is still closing (a new join right after leaving): the
    // library cannot open a second one beside it, so the login waits for its end.
    m_loginAfterLogout = logoutUnderWay;
    if (!m_loginAfterLogout)
        connectWithConfiguration();
    return true;
}

void XMPPClient::connectWithConfiguration()
{
    // Forget what is left of an earlier stream first: the library would try to resume
    // it, and the server refuses that resume.
    if (m_client->state() == QXmppClient::DisconnectedState) {
        m_resettingStream = true;
        m_client->disconnectFromServer();
        m_resettingStream = false;
    }
    // The library also keeps every stanza the server had not acknowledged when the
    // stream ended (a leave's last messages, its "unavailable" presence) and sends them
    // again first thing on its next stream. A login starts a new session: they belong
    // to one that has ended. (A lost link this client dials again keeps them: that
    // session goes on.)
    if (auto *stream = m_client->findChild<QXmppOutgoingClient *>(QString(), Qt::FindDirectChildrenOnly))
        stream->resetPacketCache();
    m_client->connectToServer(m_configuration, QXmppPresence(QXmppPresence::Available));
}

bool XMPPClient::logout()
{
    if (!m_client)
        return false;
    m_receiverJidTimer.stop();
    m_joinLobbyTimer.stop();
    m_exitLobbyTimer.stop();
    m_pendingRequests.clear();
    m_sessionUp = false;
    m_reconnectionTimer.stop();
    m_loginAfterLogout = false;
    if (m_client->state() == QXmppClient::ConnectedState) {
        // The open stream closes after this returns, and the library reports when; a
        // login meanwhile waits for that.
        QMutexLocker locker(&m_stateMutex);
        m_state = Disconnecting;
    }
    m_client->disconnectFromServer();
    return true;
}

bool XMPPClient::isSessionUp(const char *signature, const char *refusal)
{
    ConnectionState state;
    {
        QMutexLocker locker(&m_stateMutex);
        state = m_state;
    }
    if (state == Connected && m_client)
        return true;
    qWarning() << signature << refusal << "Current state: " << int(state);
    return false;
}

QString XMPPClient::jid()
{
    if (!isSessionUp(Q_FUNC_INFO, "Impossible to get jid when user is not connected."))
        return QString();
    return m_client->configuration().jid();
}

QString XMPPClient::bareJid()
{
    if (!isSessionUp(Q_FUNC_INFO, "Impossible to get bare jid when user is not connected."))
        return QString();
    return m_client->configuration().jidBare();
}

XMPPClient::ConnectionState XMPPClient::state() const
{
    qDebug() << "Client state:" << int(m_state);
    return m_state;
}

QString XMPPClient::stateToStr(const ConnectionState &state) const
{
    switch (state) {
    case Connecting:
        return QStringLiteral("Connecting");
    case Connected:
        return QStringLiteral("Connected");
    case Disconnecting:
        return QStringLiteral("Disconnecting");
    default:
        return QStringLiteral("Disconnected");
    }
}

bool XMPPClient::isConnected() const
{
    return m_state == Connected;
}

bool XMPPClient::isAuthenticated() const
{
    return m_client && m_client->isAuthenticated();
}

void XMPPClient::setReconnectEnabled(bool enabled)
{
    qDebug() << "XMPPClient::setReconnectEnabled" << (enabled ? "true" : "false");
    m_reconnectEnabled = enabled;
}

void XMPPClient::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_caCertificates = certificates;
}

void XMPPClient::setRequestTimeout(int msec)
{
    m_requestTimeout = msec;
    for (QTimer *timer : {&m_receiverJidTimer, &m_joinLobbyTimer, &m_exitLobbyTimer})
        timer->setInterval(msec);
}

void XMPPClient::setReconnectionDelay(int msec)
{
    m_reconnectionDelay = msec;
}

bool XMPPClient::sendPacket(const QXmppStanza &stanza)
{
    if (!isSessionUp(Q_FUNC_INFO, "Impossible to send a packet when user is not connected."))
        return false;
    // Addresses may come from peers (routes, the receiver's JID): one that would break
    // the stream ends the whole session, so such a stanza is not sent.
    if (!xmpp::iq::isAddressingSafe(stanza, Q_FUNC_INFO))
        return false;
    return m_client->sendPacket(stanza);
}

void XMPPClient::flush()
{
    // The stream's socket is the library's own, a child of its client.
    if (m_client) {
        for (QAbstractSocket *socket : m_client->findChildren<QAbstractSocket *>())
            socket->flush();
    }
}

bool XMPPClient::sendMessage(const QString &to, const QString &body)
{
    if (!isSessionUp(Q_FUNC_INFO, "Impossible to send a message when user is not connected."))
        return false;
    // The same address check as every stanza; the body loses what XML forbids.
    return sendPacket(QXmppMessage(QString(), to, xmpp::iq::xmlSafe(body)));
}

void XMPPClient::updatePresence(const QString &versionTag, const QString &status, const QString &receiverPlatform,
                                const int attendantsConnected)
{
    if (!isSessionUp(Q_FUNC_INFO, "Impossible to update presence."))
        return;
    xmpp::presence::ReceiverStatusPresence receiverStatus;
    receiverStatus.setVersionTag(versionTag);
    receiverStatus.setStatus(status);
    receiverStatus.setAttendantsConnected(attendantsConnected);
    receiverStatus.setReceiverPlatform(receiverPlatform);
    receiverStatus.fillElement();

    QXmppPresence presence = m_client->clientPresence();
    presence.setExtensions(QXmppElementList() << receiverStatus);
    m_client->setClientPresence(presence);
}

void XMPPClient::onConnected()
{
    qDebug() << "onConnected";
    ConnectionState previous;
    {
        QMutexLocker locker(&m_stateMutex);
        m_reconnectionRetries = 0;
        previous = m_state;
        if (previous != Connected)
            m_state = Connected;
    }
    if (previous != Connected)
        Q_EMIT connected();
}

void XMPPClient::onDisconnected()
{
    if (m_resettingStream)
        return;
    if (m_loginAfterLogout) {
        // The logout's stream is closed: the login that waited for it starts, once the
        // library is out of its socket's handler (unless a logout came in between).
        QMetaObject::invokeMethod(this, [this] {
            if (!m_loginAfterLogout)
                return;
            m_loginAfterLogout = false;
            connectWithConfiguration();
        }, Qt::QueuedConnection);
        return;
    }
    qDebug() << "onDisconnected - m_state:" << int(m_state);
    void (XMPPClient::*signal)() = nullptr;
    {
        QMutexLocker locker(&m_stateMutex);
        switch (m_state) {
        case Connecting:
            signal = &XMPPClient::loginFail;
            break;
        case Disconnected:
        case Connected:
        case Disconnecting:
            if (!m_reconnectEnabled)
                signal = &XMPPClient::disconnected;
            break;
        }
        m_state = Disconnected;
    }
    if (signal)
        Q_EMIT(this->*signal)();
}

void XMPPClient::onLoggerChanged(QXmppLogger *logger)
{
    Q_UNUSED(logger)
}

void XMPPClient::onMessageReceived(const QXmppMessage &message)
{
    qDebug() << Q_FUNC_INFO << message.body();
    Q_EMIT messageReceived(message.body());
}

void XMPPClient::onPresenceReceived(const QXmppPresence &presence)
{
    Q_UNUSED(presence)
}

void XMPPClient::onSSLErrors(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors)
        qDebug() << error;
    Q_EMIT sslError();
}

void XMPPClient::onStateChanged(QXmppClient::State state)
{
    qDebug() << Q_FUNC_INFO << stateToStr(ConnectionState(state));
    if (state == QXmppClient::ConnectingState)
        m_attemptSinceLinkError = true;
}

void XMPPClient::onLogMessage(QXmppLogger::MessageType type, const QString &msg)
{
    Q_UNUSED(type)
    Q_UNUSED(msg)
}

bool XMPPClient::isReconnectionAllowed() const
{
    return m_featureFlags->isEnabled(m_featureFlags->SIGNALING_RECONNECTION) && m_reconnectEnabled;
}

void XMPPClient::updateReconnectionRetries()
{
    QMutexLocker locker(&m_retriesMutex);
    ++m_reconnectionRetries;
    qInfo() << "XMPP Reconnection try:" << m_reconnectionRetries;
}

void XMPPClient::onError(QXmppClient::Error error)
{
    if (m_resettingStream)
        return;
    qWarning() << "onError" << errorName(error);
    switch (error) {
    case QXmppClient::NoError:
        return;
    case QXmppClient::SocketError:
        // One lost socket gives several socket errors (the TLS layer's and the
        // socket's); only the first one after a connection attempt counts.
        if (!m_attemptSinceLinkError) {
            qDebug() << Q_FUNC_INFO << "further error of the same lost link ignored";
            return;
        }
        m_attemptSinceLinkError = false;
        if (!isReconnectionAllowed()) {
            onDisconnected();
        } else if (m_reconnectionRetries == 0) {
            updateReconnectionRetries();
            Q_EMIT reconnecting();
        } else {
            m_reconnectionRetries = 0;
            qInfo() << "XMPP reconnection retry limit reached. Notifying to the application.";
            m_state = Disconnected;
            Q_EMIT disconnected();
        }
        return;
    case QXmppClient::KeepAliveError:
        m_attemptSinceLinkError = false;
        if (isReconnectionAllowed()) {
            updateReconnectionRetries();
            Q_EMIT reconnecting();
        } else {
            onDisconnected();
        }
        return;
    case QXmppClient::XmppStreamError: {
        const QXmppStanza::Error::Condition condition = m_client ? m_client->xmppStreamError()
                                                                 : QXmppStanza::Error::UndefinedCondition;
        if (condition == QXmppStanza::Error::Conflict)
            m_conflict = true;
        qWarning() << Q_FUNC_INFO << "error:" << errorName(error) << "error condition:" << int(condition);
        Q_EMIT this->error(condition);
        return;
    }
    }
    Q_EMIT this->error(QXmppStanza::Error::UndefinedCondition);
}

// Re-establishing a lost session. Whenever the library's link goes down (a lost link or
// a failed attempt) after the session was up, this client dials again after a delay
// that grows like the library's own: the first five attempts after the delay, the next
// five after twice, then four and six times it. What the application sees of it is the
// reconnection series above.

void XMPPClient::onLinkUp()
{
    m_sessionUp = true;
    m_reconnectionAttempts = 0;
    m_reconnectionTimer.stop();
}

void XMPPClient::onLinkStateChanged(QXmppClient::State state)
{
    if (state != QXmppClient::DisconnectedState || m_resettingStream || !m_sessionUp || m_conflict
        || m_reconnectionTimer.isActive())
        return;
    int factor = 6;
    if (m_reconnectionAttempts < 5)
        factor = 1;
    else if (m_reconnectionAttempts < 10)
        factor = 2;
    else if (m_reconnectionAttempts < 15)
        factor = 4;
    m_reconnectionTimer.start(m_reconnectionDelay * factor);
}

void XMPPClient::onReconnectionTimeout()
{
    if (!m_client || !m_sessionUp || m_client->state() != QXmppClient::DisconnectedState)
        return;
    ++m_reconnectionAttempts;
    qInfo() << Q_FUNC_INFO << "reconnecting to" << m_configuration.host() << m_configuration.port();
    // Keep the presence the session had (a receiver's status goes with it).
    QXmppPresence presence = m_client->clientPresence();
    presence.setType(QXmppPresence::Available);
    m_resettingStream = true;
    m_client->disconnectFromServer();
    m_resettingStream = false;
    m_client->connectToServer(m_configuration, presence);
}

} // namespace xmpp
