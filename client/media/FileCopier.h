#pragma once

#include "client/media/Media.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace corvane::media {

// Copies a shared file into the media folder on a thread of its own, 1 MiB at a time,
// reporting the position after each chunk; the item's canceling flag stops the copy
// between chunks and removes what was written. The copier deletes itself once its
// thread has finished.
class FileCopier : public QThread
{
    Q_OBJECT

public:
    static constexpr qint64 kChunkSize = 1048576;

    // Make it on the item's thread: the canceling flag is followed there.
    FileCopier(MediaPtr media, const QString &sourcePath, const QString &destinationPath, QObject *parent = nullptr);
    ~FileCopier() override;

Q_SIGNALS:
    void copyFinished(corvane::media::MediaPtr media, bool ok);
    void copyProgress(QString id, uint size);

protected:
    void run() override;

private:
    bool cancelled() const { return m_canceled.load(); }

    MediaPtr m_media;
    QString m_sourcePath;
    QString m_destinationPath;
    // The item is read on its own thread only; the copy sees these copies.
    QString m_mediaId;
    std::atomic<bool> m_canceled{false};
};

} // namespace corvane::media
