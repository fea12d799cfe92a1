#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

// Which local file holds the downloaded copy of each remote picture, so that a shape
// naming the same address again is shown from disk. Copies the cache made in the
// temporary folder are deleted when their entry is replaced. GUI thread only.
class ImageCache
{
public:
    static ImageCache *instance();

    // Records that the picture at url is held in the file at path. Local-file urls are
    // not cached. A url recorded with another path has that other copy deleted (only
    // when it lies in the temporary folder) before the entry is replaced.
    void add(QUrl url, QString path);
    // Whether url has an entry whose file still exists; an entry whose file has gone is
    // logged once and dropped.
    bool contains(QUrl url);
    // The file of a valid entry, else an empty string.
    QString getLocalPath(QUrl url);
    // Deletes the cache's temporary copies and forgets every entry.
    void clear();

private:
    ImageCache() = default;
    ~ImageCache();
    bool checkCacheEntry(const QUrl &url);
    static void deleteFile(const QString &path);

    QMap<QUrl, QString> m_entries;
};
