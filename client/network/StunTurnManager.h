#pragma once

#include "client/network/StunTurnModel.h"
#include "radov/src/IceServers.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QNetworkReply;

namespace corvane {

class NetworkAccessManager;

namespace stunturn {

struct StunTurnManagerConstants
{
    static constexpr int TIMEOUT = 5000;
    static inline const QByteArray HEADER_RANDOM_STRING = QByteArrayLiteral("x-stunturn-rnd");
    static inline const QByteArray HEADER_RANDOM_SIGNATURE = QByteArrayLiteral("x-stunturn-rnd-sig");
    static inline const QByteArray HEADER_CLIENT_CATEGORY = QByteArrayLiteral("x-stunturn-client-category");
    static inline const QByteArray HEADER_CLIENT_FLAVOUR = QByteArrayLiteral("x-stunturn-client-flavour");
    static inline const QString ENDPOINT_API_ROUTE = QStringLiteral("/stunturn-api/rest/credentials");
    static inline const QString ENDPOINT_PARAM_USERNAME = QStringLiteral("username");
    static inline const QString ENDPOINT_PARAM_PASSWORD = QStringLiteral("password");
    static inline const QString ENDPOINT_PARAM_TTL = QStringLiteral("ttl");
    static inline const QString ENDPOINT_PARAM_SERVERS = QStringLiteral("uris");
    static inline const QString ENDPOINT_ERROR_MESSAGE = QStringLiteral("message");
};

// The ICE servers for the next meeting: the STUN/TURN credentials service's answer,
// kept until its lifetime ends, or a fallback STUN server when the service fails.
class StunTurnManager : public QObject
{
    Q_OBJECT

public:
    explicit StunTurnManager(QObject *parent = nullptr);
    ~StunTurnManager() override;

    // Ends in one stunTurnServerReady: at once from the cache while it is valid, else
    // when the service has answered, failed or timed out.
    void loadServers();
    // The time the service is given to answer (TIMEOUT unless a test needs another).
    void setRequestTimeout(int msec) { m_requestTimeout = msec; }

    static void convertToIceServers(const QSharedPointer<StunTurnModel> &model, radov::IceServers &stunTurn);
    static QSharedPointer<StunTurnModel> getStunTurnModelFromReply(QNetworkReply *reply);
    // The STUN servers of the machine setting "stunturn/stunurl" (comma-separated).
    static QSharedPointer<StunTurnModel> getDefaultStunTurnModel();
    static QString getRandomString();
    static QString getRandomSignature(QString token);
    static void logging(const QString tag, QNetworkReply *reply);

Q_SIGNALS:
    // withSuccess: true for the service's servers, false for the fallback.
    void stunTurnServerReady(const radov::IceServers &stunTurn, bool withSuccess);

private:
    QSharedPointer<StunTurnModel> tryToGetStunTurnFromConfig();
    void fetchStunTurnServers();
    NetworkAccessManager *getNetworkAccessManager();
    void onStunTurnRequestFinished(QNetworkReply *reply);
    void storeStunTurnInMemory(const QSharedPointer<StunTurnModel> &model);
    void emitFallback();

    QSharedPointer<StunTurnModel> m_cachedModel;
    QString m_credentialsUrl;
    int m_requestTimeout = StunTurnManagerConstants::TIMEOUT;
};

} // namespace stunturn
} // namespace corvane
