#include "xmpp/local/LocalClientMessenger.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "client/config/SettingsManager.h"
#include "client/network/MeetingIDFactory.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>
#include <QWebSocket>
#include <QtConcurrent>

#include <poll.h>

#include <memory>
#include <utility>

namespace corvane {

const QString LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP = QStringLiteral("receiver-certificates");

namespace {

// The preference holding the fingerprint pinned for a receiver's address.
QString pinKey(const QString &host)
{
    return LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP + QLatin1Char('/') + host;
}

} // namespace

ClientMessenger *ClientMessenger::instance()
{
    return LocalClientMessenger::instance();
}

LocalClientMessenger *LocalClientMessenger::instance()
{
    static LocalClientMessenger messenger;
    return &messenger;
}

LocalClientMessenger::LocalClientMessenger(QObject *parent)
    : ClientMessenger(parent)
{
    ServiceDefinition::registerMetaTypes();

    m_socketTimer.setInterval(m_timeout);
    m_socketTimer.setSingleShot(true);
    connect(&m_socketTimer, &QTimer::timeout, this, &LocalClientMessenger::onSocketTimeout);

    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(m_reconnectTimeout);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &LocalClientMessenger::onReconnectTimerTimeout);

    m_stableTimer.setSingleShot(true);
    m_stableTimer.setInterval(m_stableTimeout);
    connect(&m_stableTimer, &QTimer::timeout, this, &LocalClientMessenger::onStableTimeout);

    m_featureFlags = new FeatureFlagsManager(
        std::make_unique<JsonFileFeatureFlagsReader>(AppConfigurationManager::instance()->featureFlagFile()), this);
}

LocalClientMessenger::~LocalClientMessenger()
{
    m_connectionStep = Idle;
    m_reconnectTimer.stop();
    m_socketTimer.stop();
    m_stableTimer.stop();
    // The socket at once: at program exit no event loop would run a deferred deletion.
    // The XMPP messenger goes with this object's children.
    if (m_xmppMessenger) {
        m_xmppMessenger->disconnect();
        m_xmppMessenger = nullptr;
    }
    if (m_webSocket) {
        m_webSocket->disconnect(this);
        delete m_webSocket;
        m_webSocket = nullptr;
    }
}

XMPPClientMessenger *LocalClientMessenger::createXmppMessenger()
{
    return new XMPPClientMessenger;
}

bool LocalClientMessenger::initialize(const QJsonObject &params)
{
    m_xmppParams = params;
    m_connectionStep = Idle;
    m_linkType = None;
    // A retry still pending from an earlier link must not reopen it for this meeting.
    m_reconnectTimer.stop();
    nextConnectionStep();
    return true;
}

bool LocalClientMessenger::logout()
{
    logoutXMPP();
    logoutWebSocket();
    // Nothing may reconnect or report an attempt after the user left.
    m_socketTimer.stop();
    m_reconnectTimer.stop();
    m_stableTimer.stop();
    m_connectionStep = Idle;
    m_linkType = None;
    return true;
}

bool LocalClientMessenger::send(const QJsonValue &message)
{
    bool sent = false;
    if ((m_linkType == None || m_linkType == Xmpp) && m_xmppMessenger)
        sent = m_xmppMessenger->send(message);
    // Only over a link whose receiver has been verified: "connect" may carry the user's
    // token. The frame is made only for the socket: over XMPP the message travels as an IQ.
    if ((m_linkType == None || m_linkType == WebSocket) && m_webSocket && m_socketVerified) {
        if (m_webSocket->sendBinaryMessage(_convertToString(message)) != 0)
            sent = true;
    }
    return sent;
}

void LocalClientMessenger::flush()
{
    if (m_xmppMessenger)
        m_xmppMessenger->flush();
    if (m_webSocket)
        m_webSocket->flush();
}

bool LocalClientMessenger::requestReceiverJid(const QString &meetingId)
{
    return m_xmppMessenger ? m_xmppMessenger->requestReceiverJid(meetingId) : false;
}

bool LocalClientMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return m_xmppMessenger ? m_xmppMessenger->joinLobby(meetingId, branding, name) : false;
}

bool LocalClientMessenger::exitLobby(const QString &meetingId)
{
    return m_xmppMessenger ? m_xmppMessenger->exitLobby(meetingId) : false;
}

void LocalClientMessenger::setChannel(const QString &channel)
{
    m_channel = channel;
}

QString LocalClientMessenger::socketPeerAddress()
{
    return m_webSocket ? m_webSocket->peerAddress().toString() : QString();
}

void LocalClientMessenger::setReconnectEnabled(bool enabled)
{
    m_reconnectEnabled = enabled;
}

bool LocalClientMessenger::isLobby() const
{
    return m_lobbySize > 0;
}

QString LocalClientMessenger::receiverJid() const
{
    return m_receiverJid;
}

bool LocalClientMessenger::reconnectionFlag() const
{
    return m_featureFlags->isEnabled(m_featureFlags->SIGNALING_RECONNECTION);
}

QString LocalClientMessenger::ownJid() const
{
    xmpp::XMPPClient *client = m_xmppMessenger ? m_xmppMessenger->xmppClient() : nullptr;
    return client ? client->jid() : QString();
}

void LocalClientMessenger::nextConnectionStep()
{
    for (;;) {
        m_stableTimer.stop();
        switch (m_connectionStep) {
        case Idle: {
            m_connectionStep = LocalMeeting;
            if (m_channel.size() != 10)
                continue;
            m_reconnectionTries = 0;
            const QString host = MeetingIDFactory::resolve(m_channel);
            const QHostAddress address(host);
            if (isReservedAddress(address)) {
                // 0.0.0.0 and the like: no receiver can be there, so nothing is dialled.
                qWarning() << Q_FUNC_INFO << "The meeting id" << m_channel << "resolves to no receiver address:" << host;
                m_connectionStep = Idle;
                Q_EMIT connectToLocalMeetingError();
                return;
            }
            // The target of a retry of this link.
            m_currentService = ServiceDefinition(QString(), address, quint16(m_socketPort));
            initWebSocket(host, m_socketPort);
            return;
        }
        case LocalMeeting:
            m_connectionStep = XmppLogin;
            continue;
        case XmppLogin:
            m_connectionStep = ReceiverServices;
            initXmpp(m_xmppParams);
            return;
        case ReceiverServices:
            if (!m_services.isEmpty()) {
                m_reconnectionTries = 0;
                m_currentService = m_services.takeFirst();
                initWebSocket(m_currentService.ip().toString(), m_currentService.port());
                return;
            }
            m_connectionStep = Connected;
            m_linkType = Xmpp;
            qDebug() << Q_FUNC_INFO << "Connecting using XMPP";
            m_stableTimer.start();
            Q_EMIT receiverJidReceived(m_meetingId, m_meetingUuid, m_branding, m_receiverJid, 0, m_lobbySize, ownJid());
            return;
        default:
            qDebug() << Q_FUNC_INFO << "There is No connection step for" << int(m_connectionStep);
            return;
        }
    }
}

void LocalClientMessenger::initWebSocket(const QString &host, const int &port)
{
    qInfo() << Q_FUNC_INFO << "Init local connection";
    m_attemptClock.start();
    m_clientBehind = false;
    m_lastHandshakeStep = nullptr;
    m_lastHandshakeStepMs = 0;
    if (m_webSocket) {
        // Later, not at once: this may run inside one of the old socket's own signals.
        m_webSocket->disconnect(this);
        m_webSocket->abort();
        m_webSocket->deleteLater();
        m_webSocket = nullptr;
    }

    m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, nullptr);
    m_socketHost = host;
    m_socketVerified = false;
    // TLS errors do not end the attempt: receivers present self-signed certificates,
    // which onConnected() checks against the pinned ones before the link is used.
    m_webSocket->ignoreSslErrors();
    m_webSocket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    // Set piece by piece, so that an IPv6 host gets its brackets.
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(host);
    url.setPort(port);

    connect(m_webSocket, &QWebSocket::connected, this, &LocalClientMessenger::onConnected);
    connect(m_webSocket, &QWebSocket::disconnected, this, &LocalClientMessenger::onDisconnected);
    connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &LocalClientMessenger::onBinaryMessageReceived);
    connect(m_webSocket, &QWebSocket::stateChanged, this, [](QAbstractSocket::SocketState state) {
        qDebug() << Q_FUNC_INFO << "WebSocket state changed" << state;
    });
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(m_webSocket, &QWebSocket::errorOccurred, this, &LocalClientMessenger::socketError);
#else
    connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &LocalClientMessenger::socketError);
#endif
    connect(m_webSocket, &QWebSocket::sslErrors, this, &LocalClientMessenger::onSslErrors, Qt::DirectConnection);

    QSslConfiguration tls;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    tls.setHandshakeMustInterruptOnError(false);
#endif
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    m_webSocket->setSslConfiguration(tls);

    qDebug() << Q_FUNC_INFO << "trying to connect to... " << url.toString();
    m_socketTimer.start();
    m_webSocket->open(url);
    limitReceiverSilence();
}

void LocalClientMessenger::limitReceiverSilence()
{
    // The attempt's time limit is for a receiver that does not answer, not for the
    // client's own share of the handshake (key exchange, certificates) on a busy
    // machine: it starts again whenever the client has written and waits, and when the
    // receiver's bytes come in, after the TLS layer's handlers (connected before these)
    // have worked on them. The socket's transport lies under the WebSocket and its TLS
    // layer. When it runs out, what the receiver sent and the client has not worked on
    // yet is looked for first (receiverAnswerWaiting).
    m_tlsLayer = m_webSocket->findChild<QSslSocket *>();
    m_transport = m_tlsLayer ? m_tlsLayer->findChild<QTcpSocket *>() : nullptr;
    if (!m_transport) {
        qWarning() << Q_FUNC_INFO << "No transport under the WebSocket: the time limit counts the whole handshake";
        return;
    }
    const QPointer<QWebSocket> socket = m_webSocket;
    // Each step in ms since "Init local connection", while the attempt runs.
    const auto step = [this, socket](const char *what) {
        if (!socket || socket != m_webSocket || !m_socketTimer.isActive())
            return;
        m_socketTimer.start();
        m_stepSinceBehind = true;
        m_lastHandshakeStep = what;
        m_lastHandshakeStepMs = m_attemptClock.elapsed();
        qDebug() << "Local link" << m_attemptClock.elapsed() << "ms:" << what;
        handshakeStep(what);
    };
    auto written = std::make_shared<bool>(false);
    auto read = std::make_shared<bool>(false);
    connect(m_transport, &QAbstractSocket::connected, this, [step] { step("TCP connected"); });
    connect(m_transport, &QIODevice::bytesWritten, this, [step, written] {
        step(std::exchange(*written, true) ? "bytes written" : "ClientHello written");
    });
    connect(m_transport, &QIODevice::readyRead, this, [step, read] {
        step(std::exchange(*read, true) ? "bytes read" : "first byte read");
    });
}

void LocalClientMessenger::handshakeStep(const char *step)
{
    Q_UNUSED(step)
}

bool LocalClientMessenger::receiverAnswerWaiting() const
{
    if (!m_transport)
        return false;
    // Read and decrypted, waiting for the WebSocket layer (it works on them in a later
    // turn of the event loop), or read and not yet decrypted.
    if ((m_tlsLayer && m_tlsLayer->bytesAvailable() > 0) || m_transport->bytesAvailable() > 0)
        return true;
    // Still with the system: bytes, the end of the link, or a connection made that the
    // event loop has not reported (a timer may be served first after a stall, or inside
    // a nested event loop, where socket events wait).
    const qintptr descriptor = m_transport->socketDescriptor();
    if (descriptor < 0)
        return false;
    pollfd waiting{int(descriptor), POLLIN | POLLOUT, 0};
    if (::poll(&waiting, 1, 0) <= 0)
        return false;
    if (waiting.revents & (POLLIN | POLLERR | POLLHUP))
        return true;
    return m_transport->state() == QAbstractSocket::ConnectingState && (waiting.revents & POLLOUT);
}

bool LocalClientMessenger::requestUnsent() const
{
    // The client's bytes not yet handed to the system: the receiver cannot answer them.
    // (The TLS layer's own buffer is left out: there, data waits for the handshake, that
    // is for the receiver.)
    return m_transport && m_transport->bytesToWrite() > 0;
}

LocalClientMessenger::Trust LocalClientMessenger::trustReceiverCertificate()
{
    const QSslConfiguration tls = m_webSocket->sslConfiguration();
    const QSslCertificate certificate = tls.peerCertificate();
    if (certificate.isNull()) {
        qWarning() << Q_FUNC_INFO << "The receiver at" << m_socketHost << "presented no certificate: link refused";
        return Refused;
    }
    const QString presented = fingerprint(certificate);
    const QString pinned = pinnedFingerprint(m_socketHost);
    if (!pinned.isEmpty() && pinned.compare(presented, Qt::CaseInsensitive) == 0)
        return Trusted;
    // Asking the system's authorities reads all of their files again (seconds on a busy
    // machine), so it is done on a worker thread, and only where its answer counts. A
    // certificate that signed itself is vouched for by none: the handshake proved the
    // receiver holds its key, which no receiver holds for an authority's own certificate.
    const QList<QSslCertificate> chain = tls.peerCertificateChain();
    const bool mayBeVouched = !(chain.size() == 1 && chain.first().isSelfSigned());
    if (pinned.isEmpty()) {
        // A first link is taken whatever the authorities say; they only decide whether
        // its certificate is pinned. The pin is written once the link is in use: the
        // preferences go to disk at once, which a busy disk makes slow.
        const auto pin = [host = m_socketHost, certificate](bool vouched) { pinFirstLink(host, certificate, vouched); };
        if (mayBeVouched)
            askAuthorities(chain, pin);
        else
            QMetaObject::invokeMethod(this, [pin] { pin(false); }, Qt::QueuedConnection);
        return Trusted;
    }
    if (!mayBeVouched) {
        refuseChangedCertificate(pinned, presented);
        return Refused;
    }
    const QPointer<QWebSocket> socket = m_webSocket;
    askAuthorities(chain, [this, socket, pinned, presented](bool vouched) {
        if (!socket || socket != m_webSocket)
            return;
        if (vouched) {
            acceptLink();
            return;
        }
        refuseChangedCertificate(pinned, presented);
        refuseLink();
    });
    return Pending;
}

QString LocalClientMessenger::fingerprint(const QSslCertificate &certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

QString LocalClientMessenger::pinnedFingerprint(const QString &host)
{
    return SettingsManager::instance()->value(pinKey(host), QString()).toString();
}

void LocalClientMessenger::setPinnedFingerprint(const QString &host, const QString &fingerprint)
{
    SettingsManager::instance()->setValue(pinKey(host), fingerprint);
}

void LocalClientMessenger::pinReceiverCertificate(const QString &address, const QString &fingerprint)
{
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (address.isEmpty() || !sha256.match(fingerprint).hasMatch()) {
        qWarning() << Q_FUNC_INFO << "Not a SHA-256 fingerprint for" << address << ":" << fingerprint;
        return;
    }
    qInfo() << Q_FUNC_INFO << "The user trusts the receiver at" << address << "- its certificate is pinned, SHA-256"
            << fingerprint << "in place of" << pinnedFingerprint(address);
    setPinnedFingerprint(address, fingerprint.toLower());
}

void LocalClientMessenger::pinFirstLink(const QString &host, const QSslCertificate &certificate, bool vouched)
{
    const QString presented = fingerprint(certificate);
    if (vouched) {
        qInfo() << Q_FUNC_INFO << "First link to the receiver at" << host
                << "- vouched for by a trusted authority, nothing pinned";
        return;
    }
    // Another link may have pinned one meanwhile; the first pin stands.
    if (!pinnedFingerprint(host).isEmpty())
        return;
    qInfo() << Q_FUNC_INFO << "First link to the receiver at" << host << "- its certificate is pinned, SHA-256"
            << presented;
    setPinnedFingerprint(host, presented);
}

void LocalClientMessenger::refuseChangedCertificate(const QString &pinned, const QString &presented)
{
    qWarning() << Q_FUNC_INFO << "The receiver at" << m_socketHost
               << "presented a changed certificate: link refused. Pinned SHA-256" << pinned << "presented SHA-256"
               << presented;
    Q_EMIT receiverCertificateRefused(m_socketHost, pinned, presented);
}

void LocalClientMessenger::askAuthorities(const QList<QSslCertificate> &chain, std::function<void(bool)> answer)
{
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [watcher, answer = std::move(answer)] {
        watcher->deleteLater();
        answer(watcher->result());
    });
    const QString host = m_socketHost;
    watcher->setFuture(QtConcurrent::run([chain, host] { return QSslCertificate::verify(chain, host).isEmpty(); }));
}

void LocalClientMessenger::refuseLink()
{
    // Dropped without a closing handshake; then the attempt ends as if the link had
    // dropped by itself.
    QWebSocket *socket = m_webSocket;
    m_webSocket = nullptr;
    m_socketVerified = false;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    m_reconnectTimer.stop();
    if (reconnectionFlag())
        processWebSocketDisconnection();
    else
        processDisconnected();
}

void LocalClientMessenger::onConnected()
{
    m_socketTimer.stop();
    switch (trustReceiverCertificate()) {
    case Trusted:
        acceptLink();
        break;
    case Refused:
        refuseLink();
        break;
    case Pending:
        // Nothing travels over the link until the authorities have answered.
        break;
    }
}

void LocalClientMessenger::acceptLink()
{
    m_socketVerified = true;

    m_lobbySize = 0;
    logoutXMPP();

    m_connectionStep = Connected;
    m_linkType = WebSocket;
    m_reconnectionTries = 0;
    m_stableTimer.start();
    Q_EMIT connectedToWebSocket();
}

void LocalClientMessenger::expireAttempt()
{
    if (!m_socketTimer.isActive())
        return;
    m_socketTimer.stop();
    endAttempt();
}

void LocalClientMessenger::onSocketTimeout()
{
    // Only the receiver's silence ends an attempt: when its answer is there and the
    // client has not worked on it, or the client's own bytes have not left, the time
    // went to the client, and the limit starts again, as long as the client gets on
    // with the handshake meanwhile (a client that does not, after a whole limit more,
    // is stuck rather than slow).
    if (m_webSocket && (receiverAnswerWaiting() || requestUnsent()) && (!m_clientBehind || m_stepSinceBehind)) {
        qDebug() << "Local link" << m_attemptClock.elapsed()
                 << "ms: the time limit ran out with the receiver's answer or the client's request still in this"
                    " client; it starts again";
        m_clientBehind = true;
        m_stepSinceBehind = false;
        m_socketTimer.start();
        return;
    }
    endAttempt();
}

QString LocalClientMessenger::linkState() const
{
    const QString handshake = m_lastHandshakeStep ? QStringLiteral("last handshake step \"%1\" at %2 ms")
                                                        .arg(QLatin1String(m_lastHandshakeStep))
                                                        .arg(m_lastHandshakeStepMs)
                                                  : QStringLiteral("no handshake step yet");
    return QStringLiteral("receiver %1, step %2, link %3, %4 ms since the attempt began, %5")
        .arg(m_socketHost, QLatin1String(QMetaEnum::fromType<ConnectionStep>().valueToKey(m_connectionStep)),
             QLatin1String(QMetaEnum::fromType<LinkType>().valueToKey(m_linkType)))
        .arg(m_attemptClock.isValid() ? m_attemptClock.elapsed() : -1)
        .arg(handshake);
}

void LocalClientMessenger::endAttempt()
{
    qDebug() << Q_FUNC_INFO << "WebSocket timeout reached, aborting connection:" << m_reconnectEnabled
             << int(m_connectionStep) << "after" << m_attemptClock.elapsed() << "ms";
    qInfo().noquote() << "Link attempt failed: the receiver stayed silent for the attempt's time limit of"
                      << m_socketTimer.interval() << "ms -" << linkState();
    const bool mayReconnect = reconnectionFlag() && m_reconnectEnabled;
    logoutWebSocket();
    switch (m_connectionStep) {
    case Idle:
        if (mayReconnect)
            checkForReconnection();
        break;
    case LocalMeeting:
        m_connectionStep = Idle;
        Q_EMIT connectToLocalMeetingError();
        break;
    case XmppLogin:
    case ReceiverServices:
        nextConnectionStep();
        break;
    case Connected:
        break;
    case Reconnecting:
        // With reconnection withdrawn meanwhile the retry ends the link all the same,
        // rather than leaving it stuck in Reconnecting.
        if (mayReconnect)
            checkForReconnection();
        else
            processDisconnected();
        break;
    }
}

void LocalClientMessenger::socketError(QAbstractSocket::SocketError error)
{
    qDebug() << "void corvane::LocalClientMessenger::socketError(QAbstractSocket::SocketError)" << error;
    qInfo().noquote() << "Link error:" << (m_webSocket ? m_webSocket->errorString() : QString::number(int(error)))
                      << "-" << linkState();
    m_reconnectTimer.stop();
    if (reconnectionFlag())
        processWebSocketDisconnection();
}

void LocalClientMessenger::onSslErrors(const QList<QSslError> &errors)
{
    qDebug() << "void corvane::LocalClientMessenger::onSslErrors(const QList<QSslError> &)" << errors;
}

void LocalClientMessenger::onDisconnected()
{
    qDebug() << "void corvane::LocalClientMessenger::onDisconnected()" << "Local Socket disconnected";
    if (m_webSocket)
        qInfo().noquote() << "Link closed: close code" << int(m_webSocket->closeCode()) << "reason"
                          << m_webSocket->closeReason() << "-" << linkState();
    m_reconnectTimer.stop();
    if (reconnectionFlag())
        processWebSocketDisconnection();
    else
        processDisconnected();
}

void LocalClientMessenger::processWebSocketDisconnection()
{
    qDebug() << Q_FUNC_INFO << "processWebSocketDisconnection" << m_reconnectEnabled << int(m_connectionStep);
    logoutWebSocket();
    if (m_reconnectEnabled && (m_connectionStep == Connected || m_connectionStep == Reconnecting)) {
        m_connectionStep = Reconnecting;
        checkForReconnection();
    } else {
        processDisconnected();
    }
}

void LocalClientMessenger::checkForReconnection()
{
    if (m_reconnectionTries >= unsigned(m_maxReconnectionTries)) {
        qInfo() << Q_FUNC_INFO << "Local reconnection retry limit reached. Notifying to the application.";
        processDisconnected();
        return;
    }
    ++m_reconnectionTries;
    qInfo() << Q_FUNC_INFO << "Local Reconnection try:" << m_reconnectionTries;
    m_reconnectTimer.start();
    Q_EMIT reconnectingFromWebSocket();
}

void LocalClientMessenger::onReconnectTimerTimeout()
{
    initWebSocket(m_currentService.ip().toString(), m_currentService.port());
}

void LocalClientMessenger::processDisconnected()
{
    qDebug() << Q_FUNC_INFO << "Process WebSocket disconnected";
    if (m_connectionStep != Idle)
        qInfo().noquote() << "Link to the receiver ended for good -" << linkState();
    m_reconnectTimer.stop();
    m_socketTimer.stop();
    logoutWebSocket();
    switch (m_connectionStep) {
    case LocalMeeting:
        m_connectionStep = Idle;
        Q_EMIT connectToLocalMeetingError();
        break;
    case XmppLogin:
    case ReceiverServices:
        nextConnectionStep();
        break;
    case Connected:
        m_connectionStep = Idle;
        if (m_linkType == WebSocket) {
            // Told to the callers as if the receiver had said it.
            _processMessage(QJsonDocument::fromJson(R"({"subject": "receiver-disconnect"})").object());
            Q_EMIT disconnectedFromWebSocket();
        }
        break;
    case Reconnecting:
        m_connectionStep = Idle;
        Q_EMIT disconnectedFromWebSocket();
        break;
    case Idle:
        break;
    }
}

void LocalClientMessenger::onBinaryMessageReceived(const QByteArray &message)
{
    if (!m_socketVerified)
        return;
    _processMessage(QJsonDocument::fromJson(message).object());
}

void LocalClientMessenger::_processMessage(const QJsonValue &message)
{
    const QString subject = message.toObject().value(SignalingDefs::kSubjectKey).toString();
    // The receiver ends the meeting: the closing of the link that follows ends quietly.
    if (reconnectionFlag() && subject == SignalingDefs::kDisconnect)
        m_connectionStep = Idle;
    Q_EMIT received(message);
}

QByteArray LocalClientMessenger::_convertToString(QJsonValue value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isString())
        return value.toString().toUtf8();
    return QByteArray();
}

bool LocalClientMessenger::initXmpp(const QJsonObject &params)
{
    qInfo() << Q_FUNC_INFO << "Init XMPP connection";
    if (!m_xmppMessenger) {
        m_xmppMessenger = createXmppMessenger();
        m_xmppMessenger->setParent(this);
    }
    m_xmppMessenger->setReconnectEnabled(false);

    if (!m_xmppMessenger->isInitialized()) {
        XMPPClientMessenger *xmppMessenger = m_xmppMessenger;
        // The four lifecycle handlers live in the XMPP messenger's context, so that they
        // go when logoutXMPP() removes its connections.
        const auto onLifecycle = [xmppMessenger](auto signal, auto handler) {
            connect(xmppMessenger, signal, xmppMessenger, handler, Qt::DirectConnection);
        };
        // The login failed or the link is gone: the attempt is over.
        const auto endAttempt = [this] {
            m_connectionStep = Idle;
            m_xmppMessenger->setReconnectEnabled(false);
        };
        onLifecycle(&MessengerInterface::connected, [this] {
            qInfo() << Q_FUNC_INFO << "XMPPClientMessenger::connected";
            Q_EMIT connectedToXMPP();
        });
        onLifecycle(&XMPPMessenger::disconnected, [this, endAttempt] {
            qInfo() << Q_FUNC_INFO << "XMPPClientMessenger::disconnected";
            endAttempt();
            Q_EMIT disconnectedFromXMPP();
        });
        onLifecycle(&XMPPMessenger::reconnecting, [this] {
            qInfo() << Q_FUNC_INFO << "XMPPClientMessenger::reconnecting";
            Q_EMIT reconnectingFromXMPP();
        });
        onLifecycle(&XMPPMessenger::loginFail, [this, endAttempt] {
            qWarning() << Q_FUNC_INFO << "XMPPClientMessenger::loginFail";
            endAttempt();
            Q_EMIT loginFail();
        });
        connect(xmppMessenger, &XMPPClientMessenger::receiverJidReceived, this, &LocalClientMessenger::onJidReceived);
        connect(xmppMessenger, &XMPPClientMessenger::lobbyJoinedReceived, this,
                &LocalClientMessenger::onLobbyJoinedReceived);
        connect(xmppMessenger, &XMPPClientMessenger::lobbyExitedReceived, this,
                &LocalClientMessenger::onLobbyExitedReceived);
        connect(xmppMessenger, &XMPPClientMessenger::droppedFromLobbyReceived, this,
                &LocalClientMessenger::onDroppedFromLobbyReceived);
        connect(xmppMessenger, &XMPPClientMessenger::meetingErrorReceived, this,
                &LocalClientMessenger::onMeetingErrorReceived);
        connect(xmppMessenger, &XMPPMessenger::xmppError, this, &LocalClientMessenger::onXMPPErrorReceived);
        connect(xmppMessenger, &MessengerInterface::received, this, &LocalClientMessenger::_processMessage);
        connect(xmppMessenger, &MessengerInterface::negotiate, this, &LocalClientMessenger::_processMessage);
    }

    const bool ok = m_xmppMessenger->initialize(params, false);
    if (!ok) {
        m_connectionStep = Idle;
        Q_EMIT loginFail();
    }
    return ok;
}

void LocalClientMessenger::onJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                                         int status, QList<ServiceDefinition> services, int lobbySize)
{
    qDebug() << Q_FUNC_INFO << "Meeting JID received:" << status << services.size();
    if (status != 0) {
        m_connectionStep = Idle;
        Q_EMIT receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, status, lobbySize, ownJid());
        return;
    }
    m_services = services;
    m_lobbySize = lobbySize;
    m_meetingId = meetingId;
    m_meetingUuid = meetingUuid;
    m_branding = branding;
    m_receiverJid = receiverJid;
    nextConnectionStep();
}

void LocalClientMessenger::onXMPPErrorReceived(XMPPMessenger::XMPPErrorCode error)
{
    m_connectionStep = Idle;
    qWarning() << Q_FUNC_INFO << "XMPPClientMessenger::xmppError"
               << QMetaEnum::fromType<XMPPMessenger::XMPPErrorCode>().valueToKey(error);
    switch (error) {
    case XMPPMessenger::ExitLobbyError:
        Q_EMIT exitLobbyError();
        break;
    case XMPPMessenger::JoinLobbyError:
        Q_EMIT joinLobbyError();
        break;
    case XMPPMessenger::ReceiverJidError:
        Q_EMIT requestReceiverJIDError();
        break;
    default:
        Q_EMIT disconnectedFromXMPP();
        break;
    }
}

void LocalClientMessenger::onLobbyJoinedReceived(const QString &meetingId)
{
    Q_EMIT lobbyJoinedReceived(meetingId);
}

void LocalClientMessenger::onLobbyExitedReceived(const QString &meetingId)
{
    Q_EMIT lobbyExitedReceived(meetingId);
}

void LocalClientMessenger::onDroppedFromLobbyReceived(const QString &meetingId, const QString &method)
{
    Q_EMIT droppedFromLobbyReceived(meetingId, method);
}

void LocalClientMessenger::onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage)
{
    Q_EMIT meetingErrorReceived(errorCode, errorType, errorMessage);
}

void LocalClientMessenger::onStableTimeout()
{
    if (!m_xmppMessenger)
        return;
    qDebug() << Q_FUNC_INFO << "LocalClientMessenger: XMPP connection stable. Set ReconnectionEnaled:"
             << m_reconnectEnabled;
    m_xmppMessenger->setReconnectEnabled(m_reconnectEnabled);
}

void LocalClientMessenger::onErrorResolvingService(const QString &service)
{
    qDebug() << "void corvane::LocalClientMessenger::onErrorResolvingService(const QString &)"
             << "Service" << service;
    nextConnectionStep();
}

void LocalClientMessenger::onResolvedService(const QString &service, const QString &hostName, int port)
{
    qDebug() << "void corvane::LocalClientMessenger::onResolvedService(const QString &, const QString &, int)"
             << "Service" << service;
    initWebSocket(hostName, port);
}

void LocalClientMessenger::logoutXMPP()
{
    m_stableTimer.stop();
    if (!m_xmppMessenger)
        return;
    m_xmppMessenger->disconnect();
    m_xmppMessenger->setReconnectEnabled(false);
    if (m_xmppMessenger->logout())
        qDebug() << "void corvane::LocalClientMessenger::logoutXMPP()" << "Logout from XMPP server successfully";
    else
        qWarning() << "void corvane::LocalClientMessenger::logoutXMPP()"
                   << "Error: an error ocurr when try to logout from XMPP server";
}

void LocalClientMessenger::logoutWebSocket()
{
    m_reconnectTimer.stop();
    if (!m_webSocket)
        return;
    m_webSocket->disconnect(this);
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    m_webSocket->deleteLater();
    m_webSocket = nullptr;
    m_socketVerified = false;
}

} // namespace corvane
