#include "whiteboard/canvas/ImageExporter.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"

#include <QImage>
#include <QPointer>
#include <QQuickItemGrabResult>

#include <memory>

ImageExporter::ImageExporter(WhiteboardCanvas *canvas, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
{
}

void ImageExporter::run(bool allBoards, QUrl url)
{
    if (allBoards)
        return;
    QString path = url.toLocalFile();
    if (path.isEmpty())
        path = url.toString();
    captureCurrentBoard(path);
}

void ImageExporter::cancel()
{
    if (m_state == Grabbing)
        m_state = CancelRequested;
}

void ImageExporter::captureCurrentBoard(QString filePath)
{
    if (!filePath.endsWith(QLatin1String(".png")) && !filePath.endsWith(QLatin1String(".PNG")))
        filePath += QLatin1String(".png");
    const QSharedPointer<QQuickItemGrabResult> result =
        m_targetSize.isNull() ? m_canvas->grabToImage() : m_canvas->grabToImage(m_targetSize);
    m_state = Grabbing;
    if (!result) {
        m_state = Failed;
        Q_EMIT failed();
        return;
    }
    // The connection holds the result until it is ready; the exporter may be gone by then.
    auto connection = std::make_shared<QMetaObject::Connection>();
    const QPointer<ImageExporter> self(this);
    *connection = connect(result.data(), &QQuickItemGrabResult::ready, result.data(), [this, self, result, filePath, connection]() {
        if (!self) {
            QObject::disconnect(*connection);
            return;
        }
        switch (m_state) {
        case CancelRequested:
            Q_EMIT canceled();
            m_state = Idle;
            disconnect(m_ready);
            break;
        case Grabbing:
            saveImage(result, filePath);
            break;
        default:
            m_state = Idle;
            disconnect(m_ready);
            break;
        }
    }, Qt::DirectConnection);
    m_ready = *connection;
}

void ImageExporter::saveImage(QSharedPointer<QQuickItemGrabResult> result, QString filePath)
{
    if (result->image().save(filePath)) {
        m_state = Completed;
        Q_EMIT completed(filePath);
    } else {
        m_state = Failed;
        Q_EMIT failed();
    }
    disconnect(m_ready);
}
