/*
 * Maps remote urls to files on disk and answers lookups only after checking that the file is still
 * there. getLocalPath goes through contains to checkCacheEntry, which drops a stale entry, so even
 * a lookup can change the map. Replacing an entry and clearing both delete through deleteFile,
 * which limits itself to the temporary folder.
 */
#include "whiteboard/common/ImageCache.h"

#include "whiteboard/common/WhiteboardLog.h"

#include <QDir>
#include <QFile>

ImageCache *ImageCache::instance()
{
    // Destroyed at normal program exit, when the destructor's clear removes the temporary copies.
    static ImageCache cache;
    return &cache;
}

void ImageCache::add(QUrl url, QString path)
{
    if (url.isLocalFile())
        return;
    const auto entry = m_entries.constFind(url);
    if (entry != m_entries.constEnd()) {
        // The same pair recorded again has to stop here: going on would delete the very file the
        // entry names.
        if (entry.value() == path)
            return;
        deleteFile(entry.value());
    }
    m_entries.insert(url, path);
}

ImageCache::~ImageCache()
{
    clear();
}

bool ImageCache::contains(QUrl url)
{
    if (!m_entries.contains(url))
        return false;
    return checkCacheEntry(url);
}

QString ImageCache::getLocalPath(QUrl url)
{
    if (!contains(url))
        return QString();
    return m_entries.value(url);
}

bool ImageCache::checkCacheEntry(const QUrl &url)
{
    const QString path = m_entries.value(url);
    if (QFile::exists(path))
        return true;
    whiteboardlog::info("bool ImageCache::_checkCacheEntry(QUrl)") 
        << (QStringLiteral("Image cached at ") + path + QStringLiteral(" has been removed"));
    m_entries.remove(url);
    return false;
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
