/*
 * Extends a shared item with a size, an upload progress and a local location, each a property with
 * its own change signal. The overrides let code that holds only a Media pointer read and write
 * these items in XML and JSON form. Through the property system only the local location can be
 * written; both sizes are read-only there and have C++ setters.
 */
#pragma once

#include "client/media/Media.h"

namespace corvane::media {

// A file held by a participant or by the receiver.
class FileMedia : public Media
{
    Q_OBJECT
    Q_PROPERTY(quint32 filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(quint32 uploadingSize READ uploadingSize NOTIFY uploadingSizeChanged)
    Q_PROPERTY(QString localUrl READ localUrl WRITE setLocalUrl NOTIFY localUrlChanged)

public:
    static const QString MEDIA_FILESIZE;
    static const QString LOCAL_URL;

    explicit FileMedia(QObject *parent = nullptr);
    FileMedia(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, MediaType type,
              MediaStatus status, QObject *parent = nullptr);

    quint32 filesize() const { return m_filesize; }
    quint32 uploadingSize() const { return m_uploadingSize; }
    QString localUrl() const { return m_localUrl; }

    void setFilesize(quint32 filesize);
    void setUploadingSize(quint32 uploadingSize);
    void setLocalUrl(const QString &localUrl);

    void parseElementFromChild(const QDomElement &element) override;
    void parseMessage(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void addXmlElements(QXmlStreamWriter *writer) const override;

Q_SIGNALS:
    void filesizeChanged();
    // MediaListModel connects to this signal and passes it on as dataChanged for
    // UploadingSizeRole.
    void uploadingSizeChanged();
    void localUrlChanged();

private:
    quint32 m_filesize = 0;
    quint32 m_uploadingSize = 0;
    QString m_localUrl;
};

} // namespace corvane::media
