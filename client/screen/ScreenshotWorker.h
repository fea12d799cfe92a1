#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QImage;
class QQuickItem;
class QQuickItemGrabResult;
class QWindow;

namespace corvane {

namespace ScreenshotErrors {
static const QString kCannotSaveFile = QStringLiteral("Cannot save file");
static const QString kCannotGrabDesktop = QStringLiteral("Cannot grab desktop");
} // namespace ScreenshotErrors

// Saves a picture of the desktop, of the desktop under a window or of a Qt Quick item as
// "<application>-screenshot-<yyyy-MM-dd-hh-mm-ss>.png" in the media folder and reports
// the file by finished(), any failure by error(). Main thread only.
class ScreenshotWorker : public QObject
{
    Q_OBJECT

public:
    explicit ScreenshotWorker(QObject *parent = nullptr);
    ScreenshotWorker(int originX, int originY, QObject *parent = nullptr);

public Q_SLOTS:
    // The whole primary screen's size, from the origin.
    void process();
    // The desktop where the window lies, including whatever covers it.
    void captureWindow(QWindow *window);
    // Saves later, when the scene graph has grabbed the item.
    void captureItem(QQuickItem *item);

Q_SIGNALS:
    void finished(bool result, QString filePath);
    void error(QString err);

private:
    void _makeCapture(int x, int y, int width, int height);
    void _saveGrab(QQuickItemGrabResult *grab);
    // Saves image under the next screenshot name and reports the outcome; tag begins
    // both log lines.
    void _save(const QImage &image, const char *tag, const char *doneText);

    int m_originX = 0;
    int m_originY = 0;
    // Item grabs not yet saved; a worker that goes away cancels them.
    QList<QSharedPointer<QQuickItemGrabResult>> m_grabs;
};

} // namespace corvane
