#include "whiteboard/common/ImageCache.h"

#include <QDir>
#include <QFile>

ImageCache *ImageCache::instance()
{
    static ImageCache cache;
    return &cache;
}

void ImageCache::add(QUrl url, QString path)
{
    if (url.isLocalFile())
        return;
    const auto entry = m_entries.constFind(url);
    if (entry != m_entries.constEnd()) {
        if (entry.value() == path)
            return;
        deleteFile(entry.value());
    }
    m_entries.insert(url, path);
}

void ImageCache::clear()
{
    for (const QString &path : qAsConst(m_entries))
        deleteFile(path);
    m_entries.clear();
}

void ImageCache::deleteFile(const QString &path)
{
    // Paths can come with shapes from other participants: only a file that really lies
    // inside the temporary folder ("/tmp/../home/x" does not, nor does "/tmpx/y") is
    // the cache's own copy.
    const QString temp = QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/');
    const QString cleaned = QDir::cleanPath(path);
    if (!cleaned.startsWith(temp))
        return;
    if (QFile::exists(cleaned))
        QFile::remove(cleaned);
}
