/*
 * Obtains ICE servers for a call and announces them through stunTurnServerReady. loadServers()
 * answers from the cached model while it is valid; otherwise it sends a signed request whose reply
 * comes back through the handler registered with the network wrapper. A reply with status 200 and
 * at least one usable server is cached and announced as a success. Other replies lead to the
 * configured fallback servers, which are not cached, so the next load asks the service again.
 */
#include "client/network/StunTurnManager.h"

#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/SignedToken.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace corvane::stunturn {

// The same string serves as request URL and as handler key, so the reply finds its way back to
// this object.
StunTurnManager::StunTurnManager(QObject *parent)
    : QObject(parent)
    , m_credentialsUrl(AppConfigurationManager::instance()->restStunTurnHost()
                       + StunTurnManagerConstants::ENDPOINT_API_ROUTE)
{
    // The ready signal may be queued.
    qRegisterMetaType<radov::IceServers>();
}

// The wrapper's handler captures this, so the wrapper goes while the members still exist, not
// later with the QObject children. A request still running ends without a signal.
StunTurnManager::~StunTurnManager()
{
    NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(this);
    m_cachedModel.reset();
}

// With a valid cache the signal is emitted inside this call, so receivers must be connected
// beforehand.
void StunTurnManager::loadServers()
{
    const QSharedPointer<StunTurnModel> cached = tryToGetStunTurnFromConfig();
    if (!cached) {
        fetchStunTurnServers();
        return;
    }
    radov::IceServers stunTurn;
    convertToIceServers(cached, stunTurn);
    Q_EMIT stunTurnServerReady(stunTurn, true);
}

QSharedPointer<StunTurnModel> StunTurnManager::tryToGetStunTurnFromConfig()
{
    if (m_cachedModel && QDateTime::currentDateTimeUtc() < m_cachedModel->getExpiration())
        return m_cachedModel;
    return {};
}

// Registering anew before each request replaces the handler under the same key, and it restores
// the handler when the factory's reset() has removed the earlier wrapper.
NetworkAccessManager *StunTurnManager::getNetworkAccessManager()
{
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
    if (!manager)
        return nullptr;
    manager->addCallback(m_credentialsUrl, [this](QNetworkReply *reply) { onStunTurnRequestFinished(reply); });
    return manager;
}

void StunTurnManager::fetchStunTurnServers()
{
    NetworkAccessManager *manager = getNetworkAccessManager();
    if (!manager) {
        qWarning() << Q_FUNC_INFO << "[StunTurn Manager] Cannot access to network manager.";
        return;
    }
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    QNetworkRequest request{QUrl(m_credentialsUrl)};
    request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    request.setRawHeader(StunTurnManagerConstants::HEADER_CLIENT_CATEGORY, config->stunturnClientCategory().toUtf8());
    request.setRawHeader(StunTurnManagerConstants::HEADER_CLIENT_FLAVOUR, config->releaseFlavour().toUtf8());
    // Both headers must come from this one token: a second call would draw another, and the
    // signature would not match it.
    const QString token = getRandomString();
    request.setRawHeader(StunTurnManagerConstants::HEADER_RANDOM_STRING, token.toUtf8());
    request.setRawHeader(StunTurnManagerConstants::HEADER_RANDOM_SIGNATURE, getRandomSignature(token).toUtf8());
    // The returned reply is not needed here. If the time runs out, the wrapper aborts it and the
    // handler still runs.
    manager->get(request, m_requestTimeout);
}

void StunTurnManager::onStunTurnRequestFinished(QNetworkReply *reply)
{
    logging(QString::fromLatin1(Q_FUNC_INFO), reply);
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer arrived, as after a refused connection or a time-out before
    // the headers.
    if (!status.isValid()) {
        // The request wrapper has logged the failure.
        emitFallback();
        return;
    }
    if (status.toInt() != 200) {
        qWarning() << Q_FUNC_INFO << "[StunTurn Manager] Using default stun/turn server (code" << status.toInt() << ")";
        emitFallback();
        return;
    }
    const QSharedPointer<StunTurnModel> model = getStunTurnModelFromReply(reply);
    radov::IceServers stunTurn;
    convertToIceServers(model, stunTurn);
    if (stunTurn.isEmpty()) {
        // A reply without a single STUN or TURN server is no success: the call would
        // have no server at all.
        qWarning() << Q_FUNC_INFO << "[StunTurn Manager] Using default stun/turn server (no server in the reply)";
        emitFallback();
        return;
    }
    // Stored after the check for servers, so a cached model yields at least one.
    storeStunTurnInMemory(model);
    Q_EMIT stunTurnServerReady(stunTurn, true);
}

void StunTurnManager::emitFallback()
{
    radov::IceServers stunTurn;
    convertToIceServers(getDefaultStunTurnModel(), stunTurn);
    Q_EMIT stunTurnServerReady(stunTurn, false);
}

// With a lifetime of 3600, a model stored at 12:00 UTC serves until just before 13:00. A lifetime
// of 0 or less ends at once, and the next load asks the service again.
void StunTurnManager::storeStunTurnInMemory(const QSharedPointer<StunTurnModel> &model)
{
    m_cachedModel = model;
    m_cachedModel->setExpiration(QDateTime::currentDateTimeUtc().addSecs(model->getTtl()));
}

// The prefixes also cover "stuns:" and "turns:". From "stun:a", "turns:b" and "http:c" the first
// goes to the STUN list, the second to the TURN list and the third is dropped. The comparison is
// case-sensitive. The model must not be null.
void StunTurnManager::convertToIceServers(const QSharedPointer<StunTurnModel> &model, radov::IceServers &stunTurn)
{
    // User and key first: TURN entries take them when they are built.
    stunTurn.setUser(model->getUsername());
    stunTurn.setKey(model->getPassword());
    QList<QString> stuns;
    QList<QString> turns;
    for (const QString &uri : model->getServers()) {
        if (uri.startsWith(QLatin1String("stun")))
            stuns.append(uri);
        else if (uri.startsWith(QLatin1String("turn")))
            turns.append(uri);
    }
    if (!stuns.isEmpty())
        stunTurn.setStuns(stuns);
    if (!turns.isEmpty())
        stunTurn.setTurns(turns);
}

// Malformed or cut-off JSON gives an empty object and so a model without servers, which the caller
// turns into the fallback. A lifetime that is missing or sent as a string, such as "3600", counts
// as 0.
QSharedPointer<StunTurnModel> StunTurnManager::getStunTurnModelFromReply(QNetworkReply *reply)
{
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    auto model = QSharedPointer<StunTurnModel>::create();
    model->setUsername(object.value(StunTurnManagerConstants::ENDPOINT_PARAM_USERNAME).toString());
    model->setPassword(object.value(StunTurnManagerConstants::ENDPOINT_PARAM_PASSWORD).toString());
    model->setTtl(object.value(StunTurnManagerConstants::ENDPOINT_PARAM_TTL).toInt(0));
    QStringList servers;
    for (const QJsonValue &uri : object.value(StunTurnManagerConstants::ENDPOINT_PARAM_SERVERS).toArray())
        servers.append(uri.toString());
    model->setServers(servers);
    return model;
}

// "stun:a,,stun:b" gives two entries. Blanks are not trimmed: an entry written after ", " starts
// with a space and is later dropped by convertToIceServers(). User and password stay empty.
QSharedPointer<StunTurnModel> StunTurnManager::getDefaultStunTurnModel()
{
    auto model = QSharedPointer<StunTurnModel>::create();
    model->setServers(AppConfigurationManager::instance()->stunUrl().split(QLatin1Char(','), Qt::SkipEmptyParts));
    return model;
}

QString StunTurnManager::getRandomString()
{
    return signedtoken::randomToken();
}

QString StunTurnManager::getRandomSignature(QString token)
{
    return signedtoken::signature(token, AppConfigurationManager::instance()->stunturnSharedKey());
}

void StunTurnManager::logging(const QString tag, QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << Q_FUNC_INFO << tag << reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << tag << "invalid status received: status code" << 0;
    } else if (status.toInt() >= 400) {
        // Reading uses up the body. That costs nothing here, as the handler parses the body for
        // status 200 alone.
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        qDebug() << "RESPONSE:" << tag << "Status code: " << status.toInt() << "Message: "
                 << object.value(StunTurnManagerConstants::ENDPOINT_ERROR_MESSAGE).toString();
    }
}

} // namespace corvane::stunturn
