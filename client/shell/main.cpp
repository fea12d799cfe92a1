#include "client/analytics/AnalyticsManager.h"
#include "client/sessions/Session.h"
#include "client/shell/Startup.h"
#include "qml/QmlResources.h"
#include "whiteboard/canvas/WhiteBoardManager.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char *argv[])
{
    // The annotation overlay is a transparent window: every window gets an alpha channel,
    // which can only be chosen before the first one exists.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QGuiApplication app(argc, argv);
    // Build configuration and names, globals and logging, key material, machine store,
    // version and log header. The single-instance check comes with the application shell.
    corvane::startup::initialiseProcess();

    corvane::qml::initResources();
    // The enumerations the documents read (Session.TeacherStatusActive,
    // WhiteBoardManager.ToolNone), the canvas type "Whiteboard" and the singleton
    // "Analytics", before the first document is loaded.
    corvane::registerSessionQmlTypes();
    corvane::registerWhiteboardQmlTypes();
    corvane::client::registerAnalyticsQmlTypes();
    QQmlApplicationEngine engine;
    // The component library is the module "CustomComponents" under qrc:/CustomComponents.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
