/*
 * Asks the broadcast service over HTTP whether a meeting room is being broadcast, and opens that
 * room's web page in the default browser. The constructor fixes the service address, flavour and
 * release channel from the application configuration. A check runs asynchronously, remembers the
 * room id when it succeeds and reports through broadcastChecked. startBroadcast then builds the
 * page address from that remembered id, so it belongs after a successful check.
 */
#include "client/shell/BroadcastManager.h"

#include "client/config/AppConfigurationManager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace corvane {

// The endpoint is appended as it stands and begins with a slash, so this value, or the setting
// replacing it, must not end with one.
const QString BroadcastManager::BROADCAST_API_HOST = QStringLiteral("https://broadcast-api.velmora.example");
const QString BroadcastManager::BROADCAST_API_ENDPOINT =
    QStringLiteral("/broadcast-api/v2/bcast/room/${meeting-id}/version");
const QString BroadcastManager::VANILLA_ALPHA_WEBLINK = QStringLiteral("https://bcast-alpha.velmora.example/bcast/");
const QString BroadcastManager::VANILLA_BETA_WEBLINK = QStringLiteral("https://bcast-beta.velmora.example/bcast/");
const QString BroadcastManager::VANILLA_PROD_WEBLINK = QStringLiteral("https://bcast.velmora.example/bcast/");
const QString BroadcastManager::DAVENO_ALPHA_WEBLINK = QStringLiteral("https://bcast-alpha.daveno.example/bcast/");
const QString BroadcastManager::DAVENO_BETA_WEBLINK = QStringLiteral("https://bcast-beta.daveno.example/bcast/");
const QString BroadcastManager::DAVENO_PROD_WEBLINK = QStringLiteral("https://bcast.daveno.example/bcast/");
const QString BroadcastManager::VANILLA_URL_PARAM = QStringLiteral("vanilla");
const QString BroadcastManager::DAVENO_URL_PARAM = QStringLiteral("daveno");
const QString BroadcastManager::APP_FLAVOUR_HEADER = QStringLiteral("x-app-flavour");
const QString BroadcastManager::APP_ENVIRONMENT_HEADER = QStringLiteral("x-app-environment");
const QString BroadcastManager::APP_ID_HEADER = QStringLiteral("x-app-id");
const QString BroadcastManager::HEADER_ALPHA_CHANNEL_PARAM = QStringLiteral("alpha");
const QString BroadcastManager::HEADER_BETA_CHANNEL_PARAM = QStringLiteral("beta");
const QString BroadcastManager::HEADER_PROD_CHANNEL_PARAM = QStringLiteral("prod");
const QString BroadcastManager::HEADER_APPID_PARAM = QStringLiteral("vel");

const QString BroadcastManager::API_HOST_SETTING = QStringLiteral("broadcast/apihost");

namespace {

QString setting(const QString &key, const QString &defaultValue)
{
    return AppConfigurationManager::instance()->readSettingForKey(key, defaultValue);
}

// The meeting id is the user's text: as one path segment it can neither leave the
// room's resource nor add a query to the address.
QString pathSegment(const QString &meetingId)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(meetingId));
}

} // namespace

QString BroadcastManager::pageSetting(const QString &flavour, const QString &site)
{
    // Both arguments are filled in by one arg call, so a percent marker inside flavour is not
    // expanded again. "vanilla" and "beta" give "broadcast/page/vanilla/beta".
    return QStringLiteral("broadcast/page/%1/%2").arg(flavour, site);
}

BroadcastManager::BroadcastManager(QObject *parent)
    : QObject(parent)
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    m_serviceBaseUrl = setting(API_HOST_SETTING, BROADCAST_API_HOST);
    // Page and header start from the same channel but treat an unknown one differently: the page
    // falls back to prod, the header is sent empty.
    m_pageReleaseChannel = config->releaseChannel();
    // The match is exact and case-sensitive; any other branding counts as vanilla. The value
    // serves both as header value and as part of the page setting's key.
    m_flavour = config->branding() == QLatin1String("Daveno") ? DAVENO_URL_PARAM : VANILLA_URL_PARAM;
    m_headerReleaseChannel = config->releaseChannel();
    m_appId = HEADER_APPID_PARAM;
    // Qt 6 follows redirects that keep the security level; Qt 5 is told to do the same.
    m_networkAccess.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString BroadcastManager::getChannelHeader() const
{
    if (m_headerReleaseChannel == QLatin1String("alpha"))
        return HEADER_ALPHA_CHANNEL_PARAM;
    if (m_headerReleaseChannel == QLatin1String("beta"))
        return HEADER_BETA_CHANNEL_PARAM;
    if (m_headerReleaseChannel == QLatin1String("released"))
        return HEADER_PROD_CHANNEL_PARAM;
    qWarning() << "Undefined release channel header.";
    return QString();
}

void BroadcastManager::checkBroadcastAvailable(QString meetingId)
{
    QString endpoint = BROADCAST_API_ENDPOINT;
    // The id is percent-encoded before it goes in: "a/b 1" becomes "a%2Fb%201" and stays one
    // segment.
    endpoint.replace(QStringLiteral("${meeting-id}"), pathSegment(meetingId));
    QNetworkRequest request(QUrl(m_serviceBaseUrl + endpoint));
    request.setRawHeader("Content-Type", "application/json");
    // Sent also when empty: a null value would drop the header.
    QByteArray environment = getChannelHeader().toUtf8();
    if (environment.isNull())
        environment = QByteArray("", 0);
    request.setRawHeader(APP_ENVIRONMENT_HEADER.toLatin1(), environment);
    request.setRawHeader(APP_ID_HEADER.toLatin1(), m_appId.toUtf8());
    request.setRawHeader(APP_FLAVOUR_HEADER.toLatin1(), m_flavour.toUtf8());

    QNetworkReply *reply = m_networkAccess.get(request);
    // With this as context, the handler is dropped if the manager is destroyed first. The id is
    // captured by value, so overlapping checks each keep their own.
    connect(reply, &QNetworkReply::finished, this, [this, reply, meetingId] {
        // HTTP error statuses such as 404 also count as errors here, so they mean unavailable; the
        // reply's body is not read. A failed check leaves the previously remembered id in place.
        const bool available = reply->error() == QNetworkReply::NoError;
        if (available)
            m_checkedMeetingId = meetingId;
        else
            qWarning() << "Broadcast unavailable: "
                       << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        Q_EMIT broadcastChecked(available);
        // The reply is still emitting finished, so its deletion has to wait for the event loop.
        reply->deleteLater();
    });
}

void BroadcastManager::startBroadcast()
{
    const bool daveno = m_flavour == DAVENO_URL_PARAM;
    QString site = HEADER_PROD_CHANNEL_PARAM;
    QString base = daveno ? DAVENO_PROD_WEBLINK : VANILLA_PROD_WEBLINK;
    if (m_pageReleaseChannel == QLatin1String("alpha")) {
        site = HEADER_ALPHA_CHANNEL_PARAM;
        base = daveno ? DAVENO_ALPHA_WEBLINK : VANILLA_ALPHA_WEBLINK;
    } else if (m_pageReleaseChannel == QLatin1String("beta")) {
        site = HEADER_BETA_CHANNEL_PARAM;
        base = daveno ? DAVENO_BETA_WEBLINK : VANILLA_BETA_WEBLINK;
    }
    // For daveno on beta the key is "broadcast/page/daveno/beta" and the default
    // DAVENO_BETA_WEBLINK. The id is appended directly, so a replacement must end with a slash.
    base = setting(pageSetting(m_flavour, site), base);
    QDesktopServices::openUrl(QUrl(base + pathSegment(m_checkedMeetingId)));
}

} // namespace corvane
