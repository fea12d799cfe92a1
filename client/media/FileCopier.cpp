/*
 * Copies one file on a worker thread in fixed-size chunks and judges the result by comparing the
 * two sizes. The constructor takes the item's id and cancel flag on the creating thread, and run()
 * works from those copies. Each way out of run() emits copyFinished() once.
 */
#include "client/media/FileCopier.h"

#include <QDebug>
#include <QFile>

namespace corvane::media {

FileCopier::FileCopier(MediaPtr media, const QString &sourcePath, const QString &destinationPath, QObject *parent)
    : QThread(parent)
    , m_media(media)
    , m_sourcePath(sourcePath)
    , m_destinationPath(destinationPath)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (!media)
        return;
    m_mediaId = media->id();
    // Read before connecting, so a cancel requested earlier also stops the copy.
    m_canceled = media->isCanceling();
    // The flag is read here, on the item's thread, and handed to the copy.
    connect(media, &Media::cancelingChanged, this, [this, media] {
        if (media)
            m_canceled = media->isCanceling();
    });
}

FileCopier::~FileCopier()
{
    // Blocks until run() has returned, since run() uses the members.
    wait();
}

void FileCopier::run()
{
    QFile source(m_sourcePath);
    QFile destination(m_destinationPath);
    // The source is opened first, so a missing or unreadable one leaves an existing destination
    // untruncated.
    if (!source.exists() || !source.open(QIODevice::ReadOnly) || !destination.open(QIODevice::WriteOnly)) {
        Q_EMIT copyFinished(m_media, false);
        return;
    }
    const qint64 size = source.size();
    // The <= gives an empty file one pass too, reporting 0. For 2621440 bytes the passes start at
    // 0, 1048576 and 2097152, and the last reports 2621440.
    for (qint64 offset = 0; offset <= size; offset += kChunkSize) {
        if (cancelled()) {
            qDebug() << "[Media player] File copy has failed: copy canceled by the user.";
            source.close();
            destination.close();
            destination.remove();
            Q_EMIT copyFinished(m_media, false);
            return;
        }
        const QByteArray chunk = source.read(kChunkSize);
        destination.write(chunk);
        const qint64 position = offset + chunk.size();
        source.seek(position);
        destination.seek(position);
        Q_EMIT copyProgress(m_mediaId, uint(position));
    }
    destination.flush();
    if (source.size() != destination.size()) {
        qDebug() << "[Media player] File copy has failed: different size between copy and original.";
        Q_EMIT copyFinished(m_media, false);
        return;
    }
    Q_EMIT copyFinished(m_media, true);
}

} // namespace corvane::media
