#include "client/shell/MainWindow.h"

#include "client/shell/QmlTypes.h"
#include "qml/QmlResources.h"

#include <QAbstractSocket>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <memory>

namespace corvane::startup {

namespace {

// The launcher's icon at the sizes task bars show, drawn by the SVG image reader that the
// window's own pictures load anyway (an icon made from the file would load the SVG icon
// engine as well).
QIcon launcherIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/qml/velmora.svg"));
        reader.setScaledSize(QSize(side, side));
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

bool loadMainWindow(QQmlApplicationEngine &engine)
{
    // The annotation overlay is a transparent window: every window gets an alpha channel,
    // which can only be chosen before the first one exists.
    QQuickWindow::setDefaultAlphaBuffer(true);
    // Socket errors cross threads in queued signals.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    corvane::qml::initResources();
    registerQmlTypes();
    // The component library is the module "CustomComponents" under qrc:/CustomComponents.
    engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return !engine.rootObjects().isEmpty();
    // The window makes its dialogs once its first frame is on screen (pictureShown), and
    // the windows get their icon then. The frame is swapped on the render thread; both
    // are set on the window's own.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, once] {
            QObject::disconnect(*once);
            window->setProperty("pictureShown", true);
            // Every window of the program shows the launcher's icon (task bars read it
            // from the window, _NET_WM_ICON).
            QGuiApplication::setWindowIcon(launcherIcon());
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace corvane::startup
