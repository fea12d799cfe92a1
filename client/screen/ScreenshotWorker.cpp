/*
 * Captures a picture by one of two routes that meet in _save, which names the file, writes it and
 * reports. The desktop route, process and captureWindow, grabs a rectangle and reports before the
 * call returns. The item route only starts a grab: its result waits in m_grabs until the scene
 * graph signals ready, so success is reported later, while a null item or a grab that cannot start
 * is reported at once.
 */
#include "client/screen/ScreenshotWorker.h"

#include "client/config/Globals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QSharedPointer>
#include <QTimer>
#include <QWindow>

namespace corvane {

namespace {

// Full path of the next screenshot. A shot within the same second as an earlier one
// gets a counter ("-1", "-2", ...) so that it does not replace it.
QString screenshotPath()
{
    // The C locale keeps the digits ASCII whatever the user's locale.
    const QString stamp = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    // Spaces are dropped from the application name, so "My App" gives "MyApp-screenshot-" and the
    // stamp.
    const QString base = QCoreApplication::applicationName().remove(QLatin1Char(' ')) + QStringLiteral("-screenshot-")
        + stamp;
    const QString folder = Globals::instance()->mediaFolder().absolutePath() + QLatin1Char('/');
    QString path = folder + base + QStringLiteral(".png");
    // Stops at the first free name: with the plain name and "-1" both taken, counter reaches 2 and
    // "-2" is returned.
    for (int counter = 1; QFileInfo::exists(path); ++counter)
        path = folder + base + QLatin1Char('-') + QString::number(counter) + QStringLiteral(".png");
    return path;
}

} // namespace

ScreenshotWorker::ScreenshotWorker(QObject *parent)
    : QObject(parent)
{
}

ScreenshotWorker::ScreenshotWorker(int originX, int originY, QObject *parent)
    : QObject(parent)
    , m_originX(originX)
    , m_originY(originY)
{
}

void ScreenshotWorker::process()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    _makeCapture(m_originX, m_originY, screen->size().width(), screen->size().height());
}

void ScreenshotWorker::captureWindow(QWindow *window)
{
    if (!window) {
        qDebug() << Q_FUNC_INFO << "Provided window is null";
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    // geometry() leaves out the frame a window manager draws, so the title bar is not in the
    // rectangle.
    _makeCapture(window->geometry().x(), window->geometry().y(), window->width(), window->height());
}

void ScreenshotWorker::captureItem(QQuickItem *item)
{
    if (!item) {
        qDebug() << Q_FUNC_INFO << "Provided item is null";
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    // Without a result no ready signal will ever come, for example for an item that is in no
    // window, so the failure has to be reported here.
    if (!result) {
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    // The grab lives only as long as a shared pointer to it. Without this entry it would be
    // destroyed on return and never become ready.
    m_grabs.append(result);
    QQuickItemGrabResult *grab = result.data();
    // The lambda takes the raw pointer, because a shared one stored in the grab's own connection
    // would keep the grab alive for good. The grab is also the context object: when the worker
    // goes away, m_grabs releases the grab and the connection goes with it, so the lambda does not
    // run on a dead worker.
    connect(
        grab, &QQuickItemGrabResult::ready, grab, [this, grab]() { _saveGrab(grab); }, Qt::DirectConnection);
}

void ScreenshotWorker::_saveGrab(QQuickItemGrabResult *grab)
{
    _save(grab->image(), Q_FUNC_INFO, "done successfully. Filename");
    // Released on the next turn of the event loop, not inside its own signal.
    QTimer::singleShot(0, this, [this, grab]() {
        // Found by pointer, not by a remembered index: several grabs may be pending, and removing
        // one shifts those behind it.
        for (int i = 0; i < m_grabs.size(); ++i) {
            if (m_grabs.at(i).data() == grab) {
                m_grabs.removeAt(i);
                break;
            }
        }
    });
}

void ScreenshotWorker::_makeCapture(int x, int y, int width, int height)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    // Window id 0 stands for the desktop, which makes x and y desktop offsets.
    const QPixmap picture = screen->grabWindow(0, x, y, width, height);
    const QImage image = picture.isNull() ? QImage() : picture.toImage();
    if (image.isNull()) {
        qDebug() << "[Screenshot] Cannot grab desktop";
        Q_EMIT error(ScreenshotErrors::kCannotGrabDesktop);
        return;
    }
    _save(image, "[Screenshot]", "Screenshot done successfully. Filename");
}

void ScreenshotWorker::_save(const QImage &image, const char *tag, const char *doneText)
{
    const QString path = screenshotPath();
    // QImage takes the format from the path's ".png" ending. One call ends in exactly one signal,
    // finished(true) or error.
    if (image.save(path)) {
        qDebug() << tag << doneText << path;
        Q_EMIT finished(true, path);
    } else {
        qDebug() << tag << "Cannot save file with name:" << path;
        Q_EMIT error(ScreenshotErrors::kCannotSaveFile);
    }
}

} // namespace corvane
