#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Writes a picture of the screen to a PNG named by a fresh braced uuid in the temporary
// folder. The picture is taken on the GUI thread (a screen grab is not safe elsewhere) and
// handed over; process() runs on the board's capture thread.
class ScreenshotWorker : public QObject
{
    Q_OBJECT

public:
    // The region of the screen the picture shows.
    ScreenshotWorker(int x, int y, int width, int height, QObject *parent = nullptr);

    // Grabs the region of the primary screen; call on the GUI thread. A null picture
    // (no screen) makes process() report failure.
    void grab();
    QImage image() const { return m_image; }

public Q_SLOTS:
    void process();

Q_SIGNALS:
    void finished(bool result, QString filePath);
    void error(QString err);

private:
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    QImage m_image;
};
