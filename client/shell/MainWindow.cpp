#include "client/shell/MainWindow.h"

#include "client/shell/QmlTypes.h"
#include "qml/QmlResources.h"

#include <QAbstractSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

namespace corvane::startup {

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
    return !engine.rootObjects().isEmpty();
}

} // namespace corvane::startup
