/*
 * Describes a web link that also carries details of the video behind it. The three details are
 * readable from QML, and each has its own change signal; the setters are plain C++ methods, so QML
 * bindings can read but not assign.
 */
#pragma once

#include "client/media/WebMedia.h"

namespace corvane::media {

// A link to a video page, with what the page says about the video.
class VideoLinkMedia : public WebMedia
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString thumbnailPath READ thumbnailPath NOTIFY thumbnailPathChanged)

public:
    // Serve as XML attribute names and as JSON keys alike, so changing one changes both forms.
    static const QString MEDIA_DESCRIPTION;
    static const QString MEDIA_DURATION;
    static const QString MEDIA_THUMBNAIL_PATH;

    explicit VideoLinkMedia(QObject *parent = nullptr);
    VideoLinkMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId,
                   MediaStatus status, const QString &description, int duration, const QString &thumbnailPath,
                   QObject *parent = nullptr);

    QString description() const { return m_description; }
    int duration() const { return m_duration; }
    QString thumbnailPath() const { return m_thumbnailPath; }

    void setDescription(const QString &description);
    void setDuration(int duration);
    void setThumbnailPath(const QString &thumbnailPath);

    // The read and write overrides are pairs: a field added to one needs its counterpart in the
    // other.
    void parseElementFromChild(const QDomElement &element) override;
    void parseMessage(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void addXmlElements(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void descriptionChanged();
    void durationChanged();
    void thumbnailPathChanged();

private:
    QString m_description;
    // Zero is also what an XML duration too large for an int becomes.
    int m_duration = 0;
    QString m_thumbnailPath;
};

} // namespace corvane::media
