#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QUrl>

class QQuickItemGrabResult;
class WhiteboardCanvas;

// Renders the board item off screen and writes the picture as a PNG file. One run per
// exporter; a cancel while the grab is under way drops its result. GUI thread.
class ImageExporter : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Grabbing = 1, Completed = 2, Failed = 3, CancelRequested = 4 };

    ImageExporter(WhiteboardCanvas *canvas, QObject *parent);
    ~ImageExporter() override;

    QSize targetSize() const { return m_targetSize; }
    // 0 x 0 (or the initial -1 x -1) renders at the item's own size.
    void setTargetSize(const QSize &size) { m_targetSize = size; }
    int state() const { return m_state; }

    // Only the current board can be exported: allBoards writes nothing.
    Q_INVOKABLE void run(bool allBoards, QUrl url);
    Q_INVOKABLE void cancel();
    // ".png" is added unless the path ends with ".png" or ".PNG".
    void captureCurrentBoard(QString filePath);
    void saveImage(QSharedPointer<QQuickItemGrabResult> result, QString filePath);

Q_SIGNALS:
    void completed(QString filePath);
    void failed();
    void canceled();

private:
    WhiteboardCanvas *m_canvas;
    int m_state = Idle;
    QSize m_targetSize{-1, -1};
    QMetaObject::Connection m_ready;
};
