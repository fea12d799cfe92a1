/*
 * Saves a picture of the canvas through an asynchronous grab. run() turns the url into a path,
 * captureCurrentBoard() starts the grab, and saveImage() writes the file once the grab is ready.
 * m_state links the steps: cancel() only changes it, and the ready handler reads it to choose
 * between saving and dropping the picture.
 */
#include "whiteboard/canvas/ImageExporter.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"

#include <QImage>
#include <QQuickItemGrabResult>


ImageExporter::ImageExporter(WhiteboardCanvas *canvas, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
{
}

ImageExporter::~ImageExporter()
{
    // The connection's context object is the grab result, not the exporter, so Qt would not cut it
    // by itself and the lambda could run on a destroyed exporter.
    disconnect(m_ready);
}

void ImageExporter::run(bool allBoards, QUrl url)
{
    if (allBoards)
        return;
    // Empty for a url that has no file scheme; its whole text then serves as the path.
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
    // Only these two spellings count: "a.Png" becomes "a.Png.png".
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
    // The connection holds the result until it is ready, or until the exporter goes
    // (its destructor cuts it).
    m_ready = connect(result.data(), &QQuickItemGrabResult::ready, result.data(), [this, result, filePath]() {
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
}

void ImageExporter::saveImage(QSharedPointer<QQuickItemGrabResult> result, QString filePath)
{
    if (result->image().save(filePath)) {
        // Set before the signal, so that a slot reading state() sees the outcome.
        m_state = Completed;
        Q_EMIT completed(filePath);
    } else {
        m_state = Failed;
        Q_EMIT failed();
    }
    disconnect(m_ready);
}
