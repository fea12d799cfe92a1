/*
 * Adds a single sound flag to a shared file. The flag can be set through the constructor and read
 * through muted(), with mutedChanged for QML bindings; there is no public setter, and the
 * overrides extend the XML and JSON handling.
 */
#pragma once

#include "client/media/FileMedia.h"

namespace corvane::media {

// A video file; the receiver plays it with or without sound.
class VideoFile : public FileMedia
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)

public:
    static const QString MEDIA_MUTED;

    explicit VideoFile(QObject *parent = nullptr);
    VideoFile(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, bool muted,
              MediaStatus status, QObject *parent = nullptr);

    bool muted() const { return m_muted; }

    void parseElementFromChild(const QDomElement &element) override;
    void parseMessage(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void addXmlElements(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void mutedChanged();

private:
    // Stays false, meaning with sound, unless something sets it.
    bool m_muted = false;
};

} // namespace corvane::media
