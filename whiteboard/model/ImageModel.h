#pragma once

#include "whiteboard/model/ShapeModel.h"

#include <QImage>
#include <QString>

#include <memory>

// A picture on the board, read from a local file on one of the whiteboard's job
// threads. Items wait for imageLoaded() before they draw it.
class ImageModel : public ShapeModel
{
    Q_OBJECT

public:
    static const QString URL_KEY;
    static const QString PATH_KEY;

    explicit ImageModel(QObject *parent = nullptr);
    // Reads the picture from path at once, on the calling thread.
    ImageModel(const QString &path, QObject *parent);
    // Drops the jobs still queued for this model; a job already running never touches
    // the model afterwards.
    ~ImageModel() override;

    const QImage &image() const { return m_image; }
    QString path() const;
    QString url() const { return m_url; }

    // Loads the picture of path on a job thread; imageLoaded() follows on this thread,
    // also when the file could not be read. An empty path announces the picture held.
    void setPath(const QString &path);
    // With a local path known, records url -> path in the image cache first.
    void setUrl(const QString &url);
    bool imageFullLoaded() const { return m_imageFullLoaded; }
    void setImageFullLoaded(bool loaded) { m_imageFullLoaded = loaded; }

    // The picture as PNG (nothing when there is none).
    void dumpBytes(QByteArray &out) const;

    void addPoint(const QPointF &point) override;
    void asJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    bool operator==(const ImageModel &other) const;
    bool operator!=(const ImageModel &other) const { return !(*this == other); }

Q_SIGNALS:
    void imageLoaded();
    void imageDeleted();

private:
    Q_INVOKABLE void emitImageLoaded();
    void initialise();

    struct LoadState;

    QImage m_image;
    QString m_url;
    bool m_imageFullLoaded = false;
    // What the loading jobs share with the model: the path, the executor and the way
    // back to the model, cut by the destructor.
    std::shared_ptr<LoadState> m_load;
};
