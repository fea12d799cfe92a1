#include "client/shell/MainWindow.h"
#include "client/shell/ProgramEnd.h"
#include "client/shell/Startup.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QSurfaceFormat>

#include <cstdio>

#include <unistd.h>

namespace {

// The web engine's sandbox refuses to run as root.
void allowWebEngineAsRoot()
{
    if (::geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--no-sandbox"))
        return;
    if (!flags.isEmpty())
        flags.append(' ');
    flags.append("--no-sandbox");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

// Qt Quick sizes a window's texture atlas by the window: 2048 x 1024 for the main window,
// 8 MiB of texture memory from the first picture on (the process's own memory when it
// draws in software). The pictures that go there (icons and logos) fit in 512 x 512;
// larger ones get textures of their own. A size set in the environment is kept.
void sizeTextureAtlas()
{
    if (qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") || qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT"))
        return;
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
}

// Without a screen a user sees, nobody could dismiss a box: the text goes to standard
// error instead.
bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void alertAlreadyRunning(const QString &applicationName)
{
    qDebug() << "Velmora is running. You can not have two instance of ";
    const QString text = corvane::startup::alreadyRunningText(applicationName);
    if (!hasDisplay()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    // The one button reads "Ok" (Qt's standard one reads "OK"); as the only button it
    // also answers the window's close.
    QMessageBox box(QMessageBox::Warning, applicationName, text);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt 5 draws Qt Quick with OpenGL by default; the web engine shares its context.
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    allowWebEngineAsRoot();
    sizeTextureAtlas();
    // What the web engine's initialisation does before the application object: a context
    // every window shares. The engine itself is loaded with the sign-in window's QML
    // module, so a start that never signs in does not map or relocate its libraries.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QApplication app(argc, argv);
    corvane::startup::setApplicationNames();
    // Before the globals: a second start must leave the first one's files alone.
    if (!corvane::startup::claimSingleInstance(QCoreApplication::applicationName())) {
        alertAlreadyRunning(QCoreApplication::applicationName());
        return -1;
    }

    // Signals and a lost display end the program in order from here on.
    corvane::ProgramEnd end;
    corvane::startup::initialiseProcess();
    end.onLoggerReady();
    corvane::startup::useLocalMediaDevices();
    qDebug() << "Initializing engine";

    int code = 0;
    {
        QQmlApplicationEngine engine;
        if (!corvane::startup::loadMainWindow(engine))
            return -1;
        code = app.exec();
        // The windows' connection is dead and may be held locked by another thread:
        // nothing of them is destroyed.
        if (end.cause() == corvane::ProgramEnd::Cause::DisplayLost)
            end.endWithoutDisplay();
        end.putSoundOutputBack();
    }
    // The window tree and its sessions are gone; what they let go is released with the
    // media library, before the process's own clean-up.
    corvane::startup::releaseMedia();
    return code;
}
