/*
 * Prepares the process in which the QML suites run and gives their documents a native helper. Qt
 * Quick Test calls applicationAvailable() before there is an engine, so the theme is chosen and
 * the types registered by the time a document imports them; qmlEngineAvailable() then follows for
 * an engine. Both sides share the one QmlTestHelper: the setup picks its theme folder, and the
 * tests later read colours, warnings and translations through it.
 */
#include "tests/support/qml/QmlTestSetup.h"

#include "avcore/KUQTSurfaceItem.h"
#include "client/config/ThemeManager.h"
#include "client/screen/Utils.h"
#include "platform/foundation/Bundle.h"
#include "qml/QmlResources.h"
#include "tests/support/TestPaths.h"
#include "whiteboard/canvas/WhiteBoardManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QUrl>

using corvane::theme::ThemeManager;

namespace testsupport {

namespace {

const QString kRemovedColor = QStringLiteral("colorTextError");

// Answers the translations given to it; everything else stays as it is.
class MapTranslator : public QTranslator
{
public:
    QHash<QString, QString> translations;

    // Plural count and disambiguation are ignored. A pair not in the map yields a null string, on
    // which Qt goes on to the next translator and finally to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return translations.value(QLatin1String(context) + QLatin1Char('\n') + QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return translations.isEmpty(); }
};

// Text that does not parse, or whose top level is not an object, gives an empty object.
QJsonObject readJsonObject(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

} // namespace

void QmlTestSetup::applicationAvailable()
{
    // Only "test" is treated specially in useTheme(); another value, even an empty one, is
    // reported as the name but uses the source tree's files.
    const QString theme = qEnvironmentVariable("VELMORA_QML_THEME", QStringLiteral("shipped"));
    QmlTestHelper::instance()->useTheme(theme);
    corvane::qml::initResources();

    qmlRegisterSingletonType<ThemeManager>("Corvane", 1, 0, "ThemeManager", &ThemeManager::instanceOfThemeManager);
    qmlRegisterSingletonType(QUrl::fromLocalFile(supportFile(QStringLiteral("qml/MockClient.qml"))), "Corvane", 1,
                             0, "Client");
    qmlRegisterUncreatableType<MockMeeting>("Corvane", 1, 0, "Meeting", QStringLiteral("Meeting is an enumeration"));
    qmlRegisterUncreatableType<MockConnection>("Corvane", 1, 0, "Connection",
                                               QStringLiteral("Connection is an enumeration"));
    qmlRegisterUncreatableType<MockSession>("Corvane", 1, 0, "Session", QStringLiteral("Session is an enumeration"));
    qmlRegisterUncreatableType<MockRemoteControlManager>("Corvane", 1, 0, "RemoteControlManager",
                                                         QStringLiteral("RemoteControlManager is an enumeration"));
    avcore::registerQmlTypes();
    corvane::registerWhiteboardQmlTypes();
    // The engine owns the object returned here and deletes it, hence a new one for each call.
    qmlRegisterSingletonType<corvane::Utils>("Screen", 1, 0, "Utils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new corvane::Utils();
    });
    qmlRegisterSingletonType<QmlTestHelper>("VelmoraTest", 1, 0, "TestHelper",
                                            [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                                QmlTestHelper *helper = QmlTestHelper::instance();
                                                // The engine that last created the singleton is the
                                                // one retranslate() acts on.
                                                helper->m_engine = engine;
                                                // Without this the engine would delete the shared
                                                // helper along with itself, leaving instance() with
                                                // a dangling pointer.
                                                QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
                                                return helper;
                                            });
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
}

QmlTestHelper *QmlTestHelper::instance()
{
    static QmlTestHelper *helper = new QmlTestHelper();
    return helper;
}

QString QmlTestHelper::themeName() const
{
    return m_themeName;
}

QString QmlTestHelper::removedThemeColor() const
{
    return m_removedColor;
}

// Has to run before QML reads themeName or removedThemeColor: both are CONSTANT, so bindings do
// not follow a later change.
void QmlTestHelper::useTheme(const QString &name)
{
    m_themeName = name;
    m_resourceFolder = QStringLiteral(VELMORA_SOURCE_DIR);
    if (name == QLatin1String("test")) {
        // Every colour changed (so that none can come from anywhere but the theme) and
        // one key left out.
        m_testTheme = std::make_unique<QTemporaryDir>();
        const QString assets = m_testTheme->filePath(QStringLiteral("assets"));
        QDir().mkpath(assets);
        const QString shipped = sourceFile("assets/");
        QJsonObject colors = readJsonObject(shipped + ThemeManager::ASSET_COLORS_JSON);
        colors.remove(kRemovedColor);
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            // The colour depends on the key alone and so is the same in each run: key "a" has the
            // digest 0cc175b9… and becomes #FF0CC175, with FF as opaque alpha.
            const QByteArray digest = QCryptographicHash::hash(it.key().toUtf8(), QCryptographicHash::Md5).toHex();
            it.value() = QStringLiteral("#FF") + QString::fromLatin1(digest.left(6)).toUpper();
        }
        writeFile(assets + QLatin1Char('/') + ThemeManager::ASSET_COLORS_JSON, QJsonDocument(colors).toJson());
        for (const QString &file : {ThemeManager::ASSET_PARAMETERS_JSON, ThemeManager::ASSET_TEXTS_JSON})
            writeFile(assets + QLatin1Char('/') + file, readFile(shipped + file));
        // The images are linked, not copied, so they are the shipped ones.
        QFile::link(shipped + QStringLiteral("images"), assets + QStringLiteral("/images"));
        m_resourceFolder = m_testTheme->path();
        m_removedColor = kRemovedColor;
    }
    // Comes after the test files are written, so that the folder is complete when init() runs.
    platform::foundation::setResourcePathOverride(m_resourceFolder);
    ThemeManager::instance()->init();
}

QStringList QmlTestHelper::themeColorKeys() const
{
    return readJsonObject(m_resourceFolder + QStringLiteral("/assets/") + ThemeManager::ASSET_COLORS_JSON).keys();
}

// An unknown key, the removed one included, gives an empty string.
QString QmlTestHelper::themeColor(const QString &key) const
{
    return readJsonObject(m_resourceFolder + QStringLiteral("/assets/") + ThemeManager::ASSET_COLORS_JSON)
        .value(key)
        .toString();
}

QStringList QmlTestHelper::declaredProperties(QObject *object) const
{
    QStringList names;
    if (!object)
        return names;
    const QMetaObject *meta = object->metaObject();
    // Skips just QObject's own objectName; for an Item, native properties such as width are
    // therefore listed too. A null object gives an empty list.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}

void QmlTestHelper::startLog()
{
    m_log.start(true);
}

QStringList QmlTestHelper::warnings() const
{
    return m_log.warnings();
}

void QmlTestHelper::translate(const QString &context, const QString &source, const QString &translation)
{
    if (!m_translator) {
        m_translator = std::make_unique<MapTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
    }
    // The key must be built as in MapTranslator::translate(): context, newline, source. A repeated
    // pair replaces the earlier text. The cast holds because m_translator is only ever filled
    // above.
    static_cast<MapTranslator *>(m_translator.get())->translations.insert(context + QLatin1Char('\n') + source,
                                                                        translation);
}

// Drops all entries at once; the next translate() installs a fresh translator. Texts already
// evaluated stay until retranslate().
void QmlTestHelper::clearTranslations()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void QmlTestHelper::retranslate()
{
    // Null until a document has used TestHelper, and again once that engine is destroyed; the call
    // then does nothing.
    if (m_engine)
        m_engine->retranslate();
}

} // namespace testsupport
