/*
 * Makes the C++ side visible to QML: one call to registerQmlTypes enters singletons, types a
 * document may refer to but not create, and creatable items into Qt's process-wide type registry.
 * The entries made directly here carry version 1.0, nearly all under one module URI, so a document
 * finds them only after importing that module. The singletons are passed as factories, which an
 * engine calls later, when a document first uses the name. The order of the calls is part of the
 * contract, so a new type has to be placed with care.
 */
#include "client/shell/QmlTypes.h"

#include "avcore/KUQTSurfaceItem.h"
#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/SettingsManager.h"
#include "client/config/ThemeManager.h"
#include "client/config/TranslationsManager.h"
#include "client/connection/Connection.h"
#include "client/connection/Limitations.h"
#include "client/connection/Meeting.h"
#include "client/media/FileMedia.h"
#include "client/media/Media.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/proxy/ProxyUtils.h"
#include "client/screen/Utils.h"
#include "client/sessions/AttendeesFilterProxyModel.h"
#include "client/sessions/Session.h"
#include "client/sessions/SourceManager.h"
#include "client/sessions/TeacherFilterProxyModel.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/sessions/control/RemoteControlManager.h"
#include "client/shell/Client.h"
#include "client/shell/VersionManager.h"
#include "client/system/SystemManager.h"
#include "radov/src/CaptureSource.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"

#include <QQmlEngine>

namespace corvane::startup {

namespace {

const char kUri[] = "Corvane";

// T must derive from QObject. Registering it lets documents use its enums and hold pointers to it
// with their properties, while an attempt to instantiate it fails with the given reason.
template<typename T>
void uncreatable(const char *name, const char *reason)
{
    // The reason is read as Latin-1, so a text with characters beyond that set would come out
    // garbled.
    qmlRegisterUncreatableType<T>(kUri, 1, 0, name, QString::fromLatin1(reason));
}

} // namespace

// Called once per engine, so a second engine would get an object of its own, sharing no member
// state with the first.
QObject *instanceOfScaler(QQmlEngine *, QJSEngine *)
{
    return new Utils();
}

// The manager is built with the very engine that asks for it, so it must not be handed to another
// one.
QObject *instanceOfTranslator(QQmlEngine *engine, QJSEngine *)
{
    return new TranslationsManager(engine);
}

// A layer's own registration serves where it registers what the program does in the
// program's order; the remote-control and whiteboard helpers register theirs in
// another order, so those types are registered here.
void registerQmlTypes()
{
    // This singleton has its own module name, so documents need a separate import of Screen 1.0
    // besides the main module.
    qmlRegisterSingletonType<Utils>("Screen", 1, 0, "Utils", &instanceOfScaler);
    qmlRegisterSingletonType<Client>(kUri, 1, 0, "Client", &Client::qmlInstance);
    // Documents know this class as TranslatorManager; the QML name is independent of the C++ one,
    // and changing it breaks them.
    qmlRegisterSingletonType<TranslationsManager>(kUri, 1, 0, "TranslatorManager", &instanceOfTranslator);
    client::registerAnalyticsQmlTypes();
    qmlRegisterSingletonType<theme::ThemeManager>(kUri, 1, 0, "ThemeManager",
                                                  &theme::ThemeManager::instanceOfThemeManager);

    // From here on the objects reach QML through properties or calls of other objects; the text
    // appears only when a document tries to create one.
    uncreatable<client::Connection>("Connection", "Connection is owned by Client");
    uncreatable<SettingsManager>("SettingsManager", "SettingsManager is owned by Client");
    uncreatable<VersionManager>("VersionManager", "VersionManager is owned by Client");
    uncreatable<SystemManager>("SystemManager", "SystemManager is owned by Client");
    uncreatable<remotecontrol::RemoteControlManager>("RemoteControlManager",
                                                     "RemoteControlManager is owned by Connection");
    uncreatable<remotecontrol::RemoteControlController>("RemoteControlController",
                                                        "RemoteControlController is owned by Connection");
    uncreatable<client::Meeting>("Meeting", "Meeting is owned by Client");
    uncreatable<AppConfigurationManager>("AppConfigurationManager", "AppConfigurationManager is owned by Client");
    registerSessionQmlTypes();
    uncreatable<AttendeesFilterProxyModel>("AttendeesFilterProxyModel", "AttendeesFilterProxyModel is owned by Meeting");
    uncreatable<teacher::TeacherFilterProxyModel>("TeacherFilterProxyModel", "TeacherFilterProxyModel is owned by Meeting");
    uncreatable<WhiteBoardManager>("WhiteBoardManager", "WhiteBoardManager is owned by Meeting");
    uncreatable<media::Media>("Media", "Uncreatable Type Media");
    // The shared list's running upload, read by the shared-items panel.
    qRegisterMetaType<media::FileMedia *>();
    // The connection's parts that its header only declares: unregistered, QML reads them
    // as undefined.
    qRegisterMetaType<client::Limitations *>();
    qRegisterMetaType<SourceManager *>();
    uncreatable<ProxyUtils>("ProxyUtils", "");
    uncreatable<radov::CaptureSource>("CaptureSource", "CaptureSource is owned by SourceManager");
    client::discovery::registerQmlTypes();
    uncreatable<FeatureFlagsManager>("FeatureFlagsManager", "FeatureFlagsManager is owned by Receiver");

    // A creatable item needs a default constructor, and a document that writes Whiteboard twice
    // gets two separate canvases.
    qmlRegisterType<WhiteboardCanvas>(kUri, 1, 0, "Whiteboard");
    avcore::registerQmlTypes();
}

} // namespace corvane::startup
