// Board export, window snapshots and desktop screenshots.

#include "whiteboard/canvas/ImageExporter.h"
#include "whiteboard/canvas/ScreenshotWorker.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"

#include <QDebug>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

namespace {

// How long the grabs wait, so that what the user just did (a menu closing) has left the
// screen.
constexpr int GRAB_DELAY_MS = 500;

} // namespace

void WhiteboardCanvas::saveAsImage(QSize targetSize, QString identifier, QUrl target)
{
    if (m_exporter)
        return;
    m_exporter = new ImageExporter(this, nullptr);
    m_exporter->setTargetSize(targetSize);
    QUrl destination = target;
    if (destination.isEmpty()) {
        // Only the unique name is used.
        QTemporaryFile file;
        file.open();
        // From the absolute name: "file:///" put before it would give a URL whose path
        // starts with "//".
        destination = QUrl::fromLocalFile(file.fileName() + identifier);
    }
    const auto report = [this, identifier, targetSize](const QString &filePath) {
        if (m_exporter) {
            m_exporter->deleteLater();
            m_exporter = nullptr;
        }
        Q_EMIT exportedAsImage(filePath, identifier, targetSize.width(), targetSize.height());
    };
    connect(m_exporter, &ImageExporter::completed, this, [report](const QString &path) { report(path); });
    connect(m_exporter, &ImageExporter::failed, this, [report]() { report(QString()); });
    connect(m_exporter, &ImageExporter::canceled, this, [report]() { report(QString()); });
    m_exporter->run(false, destination);
}

void WhiteboardCanvas::saveSnapshot(QUrl target)
{
    qDebug() << "<<<<<<<< saveSnapshot: " << target;
    if (window())
        capture(target.toLocalFile());
}

void WhiteboardCanvas::capture(QString filePath)
{
    QThread::msleep(GRAB_DELAY_MS);
    if (!window())
        return;
    const QImage image = window()->grabWindow();
    if (!filePath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        filePath += QLatin1String(".png");
    Q_EMIT screenCaptured(filePath, image.save(filePath));
}

void WhiteboardCanvas::attachDesktopScreenshot()
{
    if (!window() || m_capturing)
        return;
    m_capturing = true;
    const QRect geometry = window()->geometry();
    // A board destroyed before the delay is over takes the worker with it.
    auto *worker = new ScreenshotWorker(0, 0, geometry.width(), geometry.height(), this);
    // The grab itself happens here, on the GUI thread, once the delay is over; the
    // capture thread only writes the file.
    QTimer::singleShot(GRAB_DELAY_MS, this, [this, worker]() {
        worker->grab();
        worker->setParent(nullptr);
        worker->moveToThread(m_captureThread);
        connect(worker, &ScreenshotWorker::finished, worker, &QObject::deleteLater);
        connect(m_captureThread, &QThread::started, worker, &ScreenshotWorker::process);
        connect(worker, &ScreenshotWorker::finished, this, &WhiteboardCanvas::onCaptureDesktopFinish);
        connect(worker, &ScreenshotWorker::finished, m_captureThread, &QThread::quit);
        m_captureThread->start(QThread::InheritPriority);
    });
}

void WhiteboardCanvas::onCaptureDesktopFinish(bool result, QString filePath)
{
    // The worker has reported: its thread ends at once, ready for the next capture.
    m_captureThread->quit();
    m_captureThread->wait();
    m_capturing = false;
    if (result)
        addImage(QUrl::fromLocalFile(filePath),
                 QPointF(drawingAreaSize().width() * 0.5, drawingAreaSize().height() * 0.5), true);
    Q_EMIT captureFinished();
}
