/*
 * Grabs a region of the screen in grab() and writes it to disk in process(), which reports through
 * finished(). m_image carries the picture between the two, so grab() has to be done before
 * process() starts.
 */
#include "whiteboard/canvas/ScreenshotWorker.h"

#include "platform/foundation/StandardPaths.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QUuid>

using platform::foundation::StandardPaths;

ScreenshotWorker::ScreenshotWorker(int x, int y, int width, int height, QObject *parent)
    : QObject(parent)
    , m_x(x)
    , m_y(y)
    , m_width(width)
    , m_height(height)
{
}

void ScreenshotWorker::grab()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_image = screen->grabWindow(0, m_x, m_y, m_width, m_height).toImage();
}

void ScreenshotWorker::process()
{
    if (m_image.isNull()) {
        Q_EMIT finished(false, QString());
        return;
    }
    const QString path = StandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/')
                         + QUuid::createUuid().toString() + QLatin1String(".png");
    const bool saved = m_image.save(path);
    // The path is sent even when saving failed, so receivers must check the result first.
    Q_EMIT finished(saved, path);
}
