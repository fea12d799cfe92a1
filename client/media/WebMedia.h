#pragma once

#include "client/media/Media.h"

namespace corvane::media {

// A web link. Its name is the link as shown; url is the address to open.
class WebMedia : public Media
{
    Q_OBJECT
    // Shadows the base's QUrl property: for a web item QML reads this text.
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)

public:
    static const QString MEDIA_URL;

    explicit WebMedia(QObject *parent = nullptr);
    WebMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId,
             MediaStatus status, QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);

    void parseElementFromChild(const QDomElement &element) override;
    void parseMessage(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void addXmlElements(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void urlChanged();

private:
    QString m_url;
};

} // namespace corvane::media
