#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSurfaceFormat>
#include <QUrl>

// The start-up benchmark's baseline: a plain Qt Quick program that shows a window like
// the program's first one. Its one argument is the program's assets folder, whose
// pictures it shows.
int main(int argc, char *argv[])
{
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString assets = arguments.size() > 1 ? arguments.at(1) : QString();

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("assetsUrl"),
                                             QUrl::fromLocalFile(QDir(assets).absolutePath()).toString());
    engine.load(QUrl(QStringLiteral("qrc:/bare/bare.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
