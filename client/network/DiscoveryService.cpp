/*
 * Exchanges machine entries with a registry over HTTP: one call puts this machine's entry, the
 * other gets the entries matching a branding and role. Both check their input, obtain a network
 * manager for this object, register a callback under the URL's text and send a request signed
 * through its headers. The callback later turns the HTTP status into a signal and schedules the
 * reply for deletion. A call that returns false has sent nothing, and no signal follows it.
 */
#include "client/network/DiscoveryService.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/SignedToken.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace corvane::discovery {

using C = ServiceConstants;

namespace {

// The registry's base URL with the members path.
QUrl membersUrl()
{
    QUrl url(AppConfigurationManager::instance()->restDiscoveryHost());
    // setPath() replaces the whole path, so a path written in the configured host does not
    // survive.
    url.setPath(C::API_ROUTE + C::MACHINE_ENDPOINT);
    return url;
}

} // namespace

QJsonObject MachineInfo::toJson() const
{
    QJsonObject object;
    object.insert(C::NAME_FIELD, name);
    object.insert(C::BRANDING_FIELD, branding);
    object.insert(C::MEETING_ID_FIELD, meetingId);
    object.insert(C::ROLE_FIELD, role);
    object.insert(C::TS_FIELD, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    return object;
}

MachineInfo MachineInfo::fromJson(const QJsonObject &object)
{
    // Nothing is rejected here: a missing or non-text field becomes an empty string, and a time
    // that does not parse becomes an invalid QDateTime.
    MachineInfo info;
    info.memberId = object.value(C::MEMBER_ID_FIELD).toString();
    info.name = object.value(C::NAME_FIELD).toString();
    info.branding = object.value(C::BRANDING_FIELD).toString();
    info.meetingId = object.value(C::MEETING_ID_FIELD).toString();
    info.role = object.value(C::ROLE_FIELD).toString();
    info.lastSeen = QDateTime::fromString(object.value(C::LAST_SEEN_TS_FIELD).toString(), Qt::ISODateWithMs);
    return info;
}

bool MachineInfo::isValid() const
{
    // The member id and last-seen time do not count, since an entry about to be published needs
    // neither: toJson() leaves both out.
    return !branding.isEmpty() && !meetingId.isEmpty() && !name.isEmpty() && !role.isEmpty();
}

Service::Service(QObject *parent)
    : QObject(parent)
{
    // Queued signal connections can carry these types only once they are registered.
    qRegisterMetaType<MachineInfo>();
    qRegisterMetaType<QList<MachineInfo>>();
}

Service::~Service()
{
    // The callbacks registered on the manager capture this object as a raw pointer, so the manager
    // is given back when the object goes.
    NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(this);
}

bool Service::publishMachineInfo(const MachineInfo &info)
{
    if (info.branding.isEmpty() || info.meetingId.isEmpty() || info.name.isEmpty() || info.role.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "[Discovery] Cannot publish with empty data.";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
    if (!manager) {
        qWarning() << Q_FUNC_INFO << "[Discovery] Cannot access to network manager.";
        return false;
    }
    const QUrl url = membersUrl();
    qDebug().noquote() << Q_FUNC_INFO << "[Discovery] Url:" << url.toString();
    // Registered before the request is sent, so that the handler is in place when the reply comes.
    manager->addCallback(url.toString(), [this](QNetworkReply *reply) { onPublishMachineInfoFinished(reply); });

    QJsonObject body = info.toJson();
    // The id sent is the one from the settings, not info.memberId, which toJson() does not write.
    body.insert(C::ID_FIELD, SettingsManager::instance()->discoveryServiceId());
    manager->put(_signedRequest(url), QJsonDocument(body).toJson(QJsonDocument::Compact), C::TIMEOUT);
    return true;
}

bool Service::getMachineInfos(const QString &branding, const QString &role, int maxMemberAgeSeconds)
{
    if (branding.isEmpty() || role.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "[Discovery] Filter needed to get data about receivers.";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
    if (!manager) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network manager.";
        return false;
    }
    QUrl url = membersUrl();
    // Only the role is lower-cased; the branding goes into the path as given. Branding "acme" and
    // role "Teacher" add "/acme/teacher" to the members path.
    url.setPath(url.path() + QLatin1Char('/') + branding + QLatin1Char('/') + role.toLower());
    QUrlQuery query;
    query.addQueryItem(C::MAX_MEMBER_AGE_SECONDS_FIELD, QString::number(maxMemberAgeSeconds));
    url.setQuery(query);
    qDebug().noquote() << Q_FUNC_INFO << "[Discovery] Url:" << url.toString();
    // The callback's key is the URL's text, so the path and query must be final by now, including
    // "maxMemberAgeSeconds=180" when the caller passes 180.
    manager->addCallback(url.toString(), [this](QNetworkReply *reply) { onGetMachineInfosFinished(reply); });
    manager->get(_signedRequest(url), C::TIMEOUT);
    return true;
}

QNetworkRequest Service::_signedRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    // The token is drawn once and used for both headers: the signature matches only the token it
    // was computed from.
    const QString token = _getRandomString();
    request.setRawHeader(C::HEADER_RANDOM_STRING, token.toUtf8());
    request.setRawHeader(C::HEADER_RANDOM_SIGNATURE, _getRandomSignature(token).toUtf8());
    return request;
}

void Service::onPublishMachineInfoFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Only a status of exactly 200 changes this; a 204, for instance, lands in the last branch and
    // is reported as false.
    bool result = false;
    // No status means that no HTTP response came, as with a refused connection. This is tested
    // first because an invalid value would read as 0 below and be logged as an unknown response.
    if (!status.isValid()) {
        qWarning().noquote() << Q_FUNC_INFO << "[Discovery] Error while requesting" << reply->errorString();
    } else if (status.toInt() == 400 || status.toInt() == 401) {
        qDebug() << Q_FUNC_INFO << "[Discovery] Machine info cannot be published";
    } else if (status.toInt() == 200) {
        qDebug() << Q_FUNC_INFO << "[Discovery] Machine info published successfully";
        result = true;
    } else {
        qWarning() << Q_FUNC_INFO << "[Discovery] Unknown response";
    }
    Q_EMIT publishMachineInfoFinished(result);
    // Deletion waits for the event loop, because the network code that led here may still be using
    // the reply.
    reply->deleteLater();
}

void Service::onGetMachineInfosFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Stays empty on every failure, so a listener cannot tell a failed request from a registry
    // without matching members. DiscoveryManager keeps its rows for that reason while a pick is
    // being checked.
    QList<MachineInfo> infos;
    if (!status.isValid()) {
        qWarning().noquote() << Q_FUNC_INFO << "[Discovery] Error while requesting" << reply->errorString();
    } else if (status.toInt() == 400 || status.toInt() == 401) {
        qDebug() << Q_FUNC_INFO << "[Discovery] Error requesting machine info list";
    } else if (status.toInt() == 200) {
        qDebug() << Q_FUNC_INFO << "[Discovery] Machine info received successfully";
        infos = _parseResponse(reply);
    } else {
        qWarning() << Q_FUNC_INFO << "[Discovery] Unknown response";
    }
    Q_EMIT machineInfoListReceived(infos);
    reply->deleteLater();
}

QString Service::_getRandomString() const
{
    return signedtoken::randomToken();
}

QString Service::_getRandomSignature(const QString &randomString) const
{
    return signedtoken::signature(randomString, AppConfigurationManager::instance()->discoverySharedKey());
}

QList<MachineInfo> Service::_parseResponse(QNetworkReply *reply)
{
    // Each step falls back to an empty value, so malformed JSON, a root that is not an object or a
    // missing "members" array all give an empty list.
    const QJsonArray members = QJsonDocument::fromJson(reply->readAll()).object().value(C::MEMBERS_FIELD).toArray();
    QList<MachineInfo> infos;
    infos.reserve(members.size());
    // Entries are not filtered: a member that is not an object still adds a MachineInfo with empty
    // fields.
    for (const QJsonValue &member : members)
        infos.append(MachineInfo::fromJson(member.toObject()));
    return infos;
}

} // namespace corvane::discovery
