#include "tests/qml/screens/ScreenFixture.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/config/ThemeManager.h"
#include "client/config/TranslationsManager.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/proxy/ProxyUtils.h"
#include "client/permissions/PermissionsRequesterLinux.h"
#include "client/screen/Utils.h"
#include "qml/QmlResources.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"
#include "whiteboard/canvas/WhiteBoardManager.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace screentest {

namespace {
RecordingClient *g_client = nullptr;
// The id lets load() fetch the engine's translator singleton; -1 until registerTypes() has run.
int g_translatorType = -1;

// Without this mark the QML engine may take ownership of a parentless object handed to it and
// delete it, though a unique_ptr or a singleton still holds it. Null passes through.
QObject *cppOwned(QObject *object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Depth first, so with duplicate names the first match wins. Objects that are not items never
// match, but their children are still searched.
QQuickItem *findItem(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(root);
    if (item && root->objectName() == name)
        return item;
    for (QObject *child : root->children()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    if (item) {
        for (QQuickItem *child : item->childItems()) {
            // Visual children can have another QObject parent, as with reparented items. Those
            // sharing this parent were already searched in the loop above.
            if (child->parent() != root) {
                if (QQuickItem *found = findItem(child, name))
                    return found;
            }
        }
    }
    return nullptr;
}

bool isShown(const QQuickItem *item)
{
    if (!item)
        return false;
    // Opacity is not inherited as a property value: an item at 1 inside a parent at 0 reads 1 yet
    // cannot be seen, so the ancestors are checked too.
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}
} // namespace

TestSystem::TestSystem(corvane::ProxyUtils *proxy)
    : m_proxy(proxy)
{
}

QObject *TestSystem::proxy() const
{
    return cppOwned(m_proxy);
}

RecordingClient::RecordingClient()
    : m_version(std::make_unique<TestVersion>())
    , m_connection(std::make_unique<TestConnection>())
    , m_permissions(std::make_unique<PermissionsRequesterLinux>())
{
    m_version->currentVersion = corvane::AppConfigurationManager::instance()->version();
    m_version->buildNumber = corvane::AppConfigurationManager::instance()->build();
    cppOwned(m_version.get());
    cppOwned(m_connection.get());
}

RecordingClient::~RecordingClient() = default;

QObject *RecordingClient::settings() const
{
    return cppOwned(corvane::SettingsManager::instance());
}

QObject *RecordingClient::config() const
{
    return cppOwned(corvane::AppConfigurationManager::instance());
}

void RecordingClient::setOAuthUser(const QString &name, const QString &email, const QString &avatarUrl)
{
    m_oAuthName = name;
    m_oAuthEmail = email;
    m_oAuthAvatarUrl = avatarUrl;
    // Emitted after all three fields are set, so a handler never reads a mix of old and new user.
    Q_EMIT oAuthUserChanged();
}

void RecordingClient::startConnectionProcess(const QString &name, const QString &meetingId)
{
    // Only records, no join starts: "Ann" and "42" give "startConnectionProcess Ann 42".
    calls.append(QStringLiteral("startConnectionProcess %1 %2").arg(name, meetingId));
}

bool RecordingClient::accessibilityPermission(bool request)
{
    calls.append(QStringLiteral("accessibilityPermission %1").arg(request ? "true" : "false"));
    return m_permissions->accessibilityPermission(request);
}

void RecordingClient::enableOAuthLogin(const QString &region)
{
    // An empty region would leave a space at the end; trimmed() makes the entry plain
    // "enableOAuthLogin".
    calls.append(QStringLiteral("enableOAuthLogin %1").arg(region).trimmed());
}

void RecordingClient::disableOAuthLogin()
{
    calls.append(QStringLiteral("disableOAuthLogin"));
}

void RecordingClient::removeOAuthUser()
{
    calls.append(QStringLiteral("removeOAuthUser"));
    setOAuthUser(QString(), QString(), QString());
}

void registerTypes(RecordingClient *client)
{
    // Not owned: the provider below reads this pointer when an engine first needs Client, so the
    // client must still be alive then.
    g_client = client;
    corvane::qml::initResources();
    corvane::theme::ThemeManager::instance()->init();
    qmlRegisterSingletonType<RecordingClient>("Corvane", 1, 0, "Client", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return cppOwned(g_client);
    });
    g_translatorType = qmlRegisterSingletonType<corvane::TranslationsManager>(
        "Corvane", 1, 0, "TranslatorManager", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
            // Parented to the engine: each engine gets its own manager, deleted along with it.
            auto *manager = new corvane::TranslationsManager(engine);
            manager->loadLanguages();
            return manager;
        });
    qmlRegisterSingletonType<corvane::theme::ThemeManager>("Corvane", 1, 0, "ThemeManager",
                                                          &corvane::theme::ThemeManager::instanceOfThemeManager);
    corvane::ProxyUtils::registerQmlType();
    corvane::client::discovery::registerQmlTypes();
    corvane::registerWhiteboardQmlTypes();
    qmlRegisterUncreatableType<TestConnection>("Corvane", 1, 0, "Connection",
                                               QStringLiteral("The connection belongs to the client"));
    qmlRegisterSingletonType<corvane::Utils>("Screen", 1, 0, "Utils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // Not marked as C++ owned, so the engine that asked for it deletes it.
        return new corvane::Utils();
    });
}

bool Screen::load(const QString &host)
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    // Made before any binding reads it: loading the languages announces them.
    m_engine.singletonInstance<corvane::TranslationsManager *>(g_translatorType);
    m_engine.load(QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/tests/qml/screens/") + host));
    if (m_engine.rootObjects().isEmpty())
        return false;
    // A root that is not a window casts to null, and load() then reports failure.
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
    return m_window && QTest::qWaitForWindowExposed(m_window, testsupport::kEventTimeoutMs);
}

QQuickItem *Screen::item(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    if (QQuickItem *found = findItem(m_window->contentItem(), objectName))
        return found;
    return findItem(m_window, objectName);
}

bool Screen::clickItem(QQuickItem *target)
{
    if (!target || !isShown(target) || !target->isEnabled())
        return false;
    // Rows and layouts place their items when the next frame is prepared: a control
    // just shown may still sit where its row began (over its neighbour). Looked at again
    // after that frame, which may have hidden or disabled it.
    QPointer<QQuickItem> guard(target);
    // The item can be destroyed while the frame is prepared, so guard is tested before target is
    // used again.
    if (!testsupport::waitForPreparedFrame(m_window) || !guard || !isShown(target) || !target->isEnabled())
        return false;
    testsupport::clickCentre(target);
    return true;
}

bool Screen::click(const QString &objectName)
{
    return clickItem(item(objectName));
}

// Replaces the field's text: "txtFieldName" selects the item "txtFieldNameInput", whose content is
// deleted before the keys are sent. Characters must be Latin-1. True means the keys were sent, not
// that the field accepted them.
bool Screen::type(const QString &objectName, const QString &text)
{
    QQuickItem *field = item(objectName + QStringLiteral("Input"));
    if (!field || !isShown(field))
        return false;
    field->forceActiveFocus();
    QTest::keySequence(m_window, QKeySequence::SelectAll);
    QTest::keyClick(m_window, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::keyClick(m_window, character.toLatin1());
    return true;
}

bool Screen::shown(const QString &objectName) const
{
    return isShown(item(objectName));
}

QString Screen::appState() const
{
    return m_window ? m_window->property("appState").toString() : QString();
}

void Screen::setAppState(const QString &state)
{
    // The argument goes as a QVariant because that is how an untyped parameter of a QML function
    // appears to C++.
    QMetaObject::invokeMethod(m_window, "setAppState", Q_ARG(QVariant, state));
}

// Title and message, in that order, or an empty list while the dialog is missing or not opened.
QStringList Screen::messageDialog() const
{
    QObject *dialog = m_window ? m_window->findChild<QObject *>(QStringLiteral("dlgMainModal")) : nullptr;
    if (!dialog || !dialog->property("opened").toBool())
        return {};
    return {dialog->property("title").toString(), dialog->property("message").toString()};
}

} // namespace screentest
