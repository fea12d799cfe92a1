#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

namespace corvane {

// Whether a meeting room broadcasts its display to web browsers, and the broadcast's
// web page for that room. GUI thread only.
class BroadcastManager : public QObject
{
    Q_OBJECT

public:
    static const QString BROADCAST_API_HOST;
    static const QString BROADCAST_API_ENDPOINT;
    static const QString VANILLA_ALPHA_WEBLINK;
    static const QString VANILLA_BETA_WEBLINK;
    static const QString VANILLA_PROD_WEBLINK;
    static const QString DAVENO_ALPHA_WEBLINK;
    static const QString DAVENO_BETA_WEBLINK;
    static const QString DAVENO_PROD_WEBLINK;
    static const QString VANILLA_URL_PARAM;
    static const QString DAVENO_URL_PARAM;
    static const QString APP_FLAVOUR_HEADER;
    static const QString APP_ENVIRONMENT_HEADER;
    static const QString APP_ID_HEADER;
    static const QString HEADER_ALPHA_CHANNEL_PARAM;
    static const QString HEADER_BETA_CHANNEL_PARAM;
    static const QString HEADER_PROD_CHANNEL_PARAM;
    static const QString HEADER_APPID_PARAM;

    // Machine settings that replace the service's base URL and a page's base URL
    // ("broadcast/page/<vanilla|daveno>/<alpha|beta|prod>"); the constants above are
    // their defaults.
    static const QString API_HOST_SETTING;
    static QString pageSetting(const QString &flavour, const QString &site);

    explicit BroadcastManager(QObject *parent = nullptr);

    // The answer comes as broadcastChecked.
    void checkBroadcastAvailable(QString meetingId);
    // The "x-app-environment" value of the release channel; empty for an unknown one.
    QString getChannelHeader() const;
    // Opens the page of the last room found broadcasting in the default browser.
    void startBroadcast();

Q_SIGNALS:
    void broadcastChecked(bool available);

private:
    QNetworkAccessManager m_networkAccess;
    QString m_checkedMeetingId;
    QString m_serviceBaseUrl;
    QString m_pageReleaseChannel;
    QString m_flavour;
    QString m_headerReleaseChannel;
    QString m_appId;
};

} // namespace corvane
