#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace corvane::discovery {

// The cloud member registry's vocabulary. Its origin and the key that signs requests
// are settings of the machine store (AppConfigurationManager::restDiscoveryHost and
// discoverySharedKey).
struct ServiceConstants
{
    static inline const QString API_ROUTE = QStringLiteral("/orpheal/rest/v2/velmora");
    static inline const QString MACHINE_ENDPOINT = QStringLiteral("/brindle/members");
    static inline const QString NAME_FIELD = QStringLiteral("room_name");
    static inline const QString BRANDING_FIELD = QStringLiteral("branding");
    static inline const QString MEETING_ID_FIELD = QStringLiteral("meeting_id");
    static inline const QString ROLE_FIELD = QStringLiteral("role");
    static inline const QString MAX_MEMBER_AGE_SECONDS_FIELD = QStringLiteral("maxMemberAgeSeconds");
    static inline const QString LAST_SEEN_TS_FIELD = QStringLiteral("last_seen_ts");
    static inline const QString SERVER_ID_FIELD = QStringLiteral("server_id");
    static inline const QString MEMBER_ID_FIELD = QStringLiteral("member_id");
    static inline const QString ID_FIELD = QStringLiteral("id");
    static inline const QString ROLE_TEACHER = QStringLiteral("teacher");
    static inline const QString ROLE_ANY = QStringLiteral("any");
    static inline const QString MEMBERS_FIELD = QStringLiteral("members");
    static inline const QString TS_FIELD = QStringLiteral("ts");
    static inline const QString DISCOVERY_LOG_TAG = QStringLiteral("[Discovery]");
    static inline const QByteArray HEADER_RANDOM_STRING = QByteArrayLiteral("x-rnd-token");
    static inline const QByteArray HEADER_RANDOM_SIGNATURE = QByteArrayLiteral("x-rnd-token-signature");
    static constexpr int TIMEOUT = 5000;
    static constexpr int MAX_AGE = 180;
};

// One member of the registry.
struct MachineInfo
{
    QString memberId;
    QString name;
    QString branding;
    QString meetingId;
    QString role;
    QDateTime lastSeen;

    // The publish form: never the member id or the last-seen time, always "ts" (now).
    QJsonObject toJson() const;
    static MachineInfo fromJson(const QJsonObject &object);
    bool isValid() const;
};

// The client of the cloud member registry: lists the members of a branding and role
// seen recently, and publishes one member. Each request ends in exactly one result
// signal, empty or false on every failure.
class Service : public QObject
{
    Q_OBJECT

public:
    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    // True when the request was sent; the outcome comes with publishMachineInfoFinished.
    virtual bool publishMachineInfo(const corvane::discovery::MachineInfo &info);
    // True when the request was sent; the outcome comes with machineInfoListReceived.
    virtual bool getMachineInfos(const QString &branding, const QString &role, int maxMemberAgeSeconds);

Q_SIGNALS:
    void publishMachineInfoFinished(bool result);
    void machineInfoListReceived(const QList<corvane::discovery::MachineInfo> &infos);

private Q_SLOTS:
    void onPublishMachineInfoFinished(QNetworkReply *reply);
    void onGetMachineInfosFinished(QNetworkReply *reply);
    QString _getRandomString() const;
    QString _getRandomSignature(const QString &randomString) const;
    QList<corvane::discovery::MachineInfo> _parseResponse(QNetworkReply *reply);

private:
    QNetworkRequest _signedRequest(const QUrl &url) const;
};

} // namespace corvane::discovery

Q_DECLARE_METATYPE(corvane::discovery::MachineInfo)
Q_DECLARE_METATYPE(QList<corvane::discovery::MachineInfo>)
