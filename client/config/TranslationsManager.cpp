/*
 * Offers the interface languages whose catalogue loads and switches between them at run time.
 * loadLanguages() goes first: it fills the table from display name to catalogue file, and
 * setApplicationLanguage() ignores a name missing from it. A user's choice goes through
 * setLanguage(), which stores the code and then applies the name, while the start language is
 * applied without being stored. Codes and names are converted through the static g_languages,
 * which is shared by all objects of the class.
 */
#include "client/config/TranslationsManager.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/LanguageAnalytics.h"
#include "client/config/SettingsManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

// The catalogues live in a static library; naming its resource keeps them linked in.
static bool registerTranslationResources()
{
    // The macro cannot be used inside a namespace, which is why this helper stands at file scope.
    Q_INIT_RESOURCE(translations);
    return true;
}

namespace corvane {

namespace {

const QString kTranslationsFolder = QStringLiteral(":/translations");
const QString kFallbackCode = QStringLiteral("en-gb");

QString nameOfCode(const QString &code)
{
    // An unknown code gives an empty string, which makes loadLanguages() skip the file.
    return TranslationsManager::g_languages.value(code);
}

// The first code, in code order, whose display name is exactly name.
QString codeOfName(const QString &name)
{
    for (auto it = TranslationsManager::g_languages.constBegin(); it != TranslationsManager::g_languages.constEnd();
         ++it) {
        if (it.value() == name)
            return it.key();
    }
    return QString();
}

// "clientdesktopbase_en-gb.qm" gives "en-gb".
QString codeOfFile(const QString &path)
{
    // Cuts after the last underscore, so the base name may hold underscores itself; the hyphen
    // keeps the code in one piece.
    const QString tail = path.mid(path.lastIndexOf(QLatin1Char('_')) + 1);
    return tail.left(tail.indexOf(QLatin1Char('.')));
}

// The system locale as a language code: "fr_FR" gives "fr-fr", every Arabic locale "ar".
QString systemLanguageCode()
{
    // Locale names have an underscore and capitals, the keys here a hyphen and small letters. A
    // plain "C" locale becomes "c", which matches no built-in code, so English is kept.
    QString code = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
    if (code.startsWith(QLatin1String("ar")))
        code = code.section(QLatin1Char('-'), 0, 0);
    return code;
}

} // namespace

// Keys have the form that codeOfFile() and systemLanguageCode() produce. The names serve as keys
// of m_files, so they have to differ from each other.
QMap<QString, QString> TranslationsManager::g_languages = {
    {QStringLiteral("en-gb"), QStringLiteral("English")},
    {QStringLiteral("fr-fr"), QStringLiteral("Français")},
    {QStringLiteral("de-de"), QStringLiteral("Deutsch")},
    {QStringLiteral("ja-jp"), QStringLiteral("日本語")},
    {QStringLiteral("ru-ru"), QStringLiteral("Русский")},
    {QStringLiteral("es-es"), QStringLiteral("Español")},
    {QStringLiteral("zh-cn"), QStringLiteral("简体中文")},
    {QStringLiteral("zh-tw"), QStringLiteral("繁體中文")},
    {QStringLiteral("cs-cz"), QStringLiteral("Čeština")},
    {QStringLiteral("da-dk"), QStringLiteral("Dansk")},
    {QStringLiteral("fi-fi"), QStringLiteral("Suomi")},
    {QStringLiteral("it-it"), QStringLiteral("Italiano")},
    {QStringLiteral("nl-nl"), QStringLiteral("Nederlands")},
    {QStringLiteral("pl-pl"), QStringLiteral("Polski")},
    {QStringLiteral("sl-si"), QStringLiteral("Slovenščina")},
    {QStringLiteral("sv-se"), QStringLiteral("Svenska")},
    {QStringLiteral("et-ee"), QStringLiteral("Eesti")},
    {QStringLiteral("el-gr"), QStringLiteral("Ελληνικά")},
    {QStringLiteral("hu-hu"), QStringLiteral("Magyar")},
    {QStringLiteral("lt-lt"), QStringLiteral("Lietuvių")},
    {QStringLiteral("nb-no"), QStringLiteral("Norsk Bokmål")},
    {QStringLiteral("nn-no"), QStringLiteral("Norsk Nynorsk")},
    {QStringLiteral("pt-pt"), QStringLiteral("Português")},
    {QStringLiteral("ro-ro"), QStringLiteral("Română")},
    {QStringLiteral("sk-sk"), QStringLiteral("Slovenčina")},
    {QStringLiteral("tr-tr"), QStringLiteral("Türkçe")},
    {QStringLiteral("uk-ua"), QStringLiteral("Українська")},
    {QStringLiteral("vi-vn"), QStringLiteral("Tiếng Việt")},
    {QStringLiteral("ca-es"), QStringLiteral("Català")},
};

// Compared by display name in setIsRtlLanguage(), so an Arabic entry merged into g_languages has
// to spell its name exactly like this. The built-in table above has no Arabic entry.
QMap<QString, QString> TranslationsManager::rtl_languages = {
    {QStringLiteral("ar"), QStringLiteral("عربي")},
};

TranslationsManager::TranslationsManager(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

TranslationsManager::~TranslationsManager()
{
    // The application holds a plain pointer to m_translator, so it is taken off before the member
    // is destroyed.
    QCoreApplication::removeTranslator(&m_translator);
}

QStringList TranslationsManager::findQmFiles() const
{
    // The static runs the registration once, before the folder is first listed.
    static const bool registered = registerTranslationResources();
    Q_UNUSED(registered)
    QStringList names = QDir(kTranslationsFolder).entryList({QStringLiteral("*.qm")}, QDir::Files);
    // Sorted by file name, so the order of the offered languages does not depend on how the folder
    // is listed.
    std::sort(names.begin(), names.end());
    QStringList paths;
    for (const QString &name : qAsConst(names))
        paths.append(kTranslationsFolder + QLatin1Char('/') + name);
    return paths;
}

void TranslationsManager::loadLanguages()
{
    const QStringList files = findQmFiles();

    // Merged before the loop, which skips files whose code has no name. A configured code that
    // exists already takes the configured name.
    const QMap<QString, QString> extra = AppConfigurationManager::instance()->extraLanguages();
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        g_languages.insert(it.key(), it.value());

    // A stored code that g_languages lacks counts as no choice. The system's code is not checked
    // here: when no usable file carries it, startName stays English.
    QString wanted = SettingsManager::instance()->applicationLanguage();
    if (wanted.isEmpty() || !g_languages.contains(wanted))
        wanted = systemLanguageCode();

    QString startName = nameOfCode(kFallbackCode);
    for (const QString &file : files) {
        // The probe only tests that the catalogue loads; m_translator loads the chosen file again
        // later.
        QTranslator probe;
        if (!probe.load(file)) {
            qWarning() << "Can't load translation file:" << file;
            continue;
        }
        const QString code = codeOfFile(file);
        const QString name = nameOfCode(code);
        if (name.isEmpty())
            continue;
        m_files.insert(name, file);
        m_languages.append(name);
        if (code == wanted)
            startName = name;
    }
    Q_EMIT languagesChanged();
    // If the English catalogue did not load either, its name is not in m_files and the call
    // returns with no language applied.
    setApplicationLanguage(startName);
}

QVariantMap TranslationsManager::languagesWithCode() const
{
    QVariantMap languages;
    for (auto it = g_languages.constBegin(); it != g_languages.constEnd(); ++it)
        languages.insert(it.key(), it.value());
    return languages;
}

QStringList TranslationsManager::languages() const
{
    return m_languages;
}

QString TranslationsManager::language() const
{
    return m_language;
}

void TranslationsManager::setLanguage(const QString &name)
{
    // Choosing the current language again writes no setting and tracks no change.
    if (name == m_language)
        return;
    const QString code = codeOfName(name);
    if (code.isEmpty())
        return;
    SettingsManager::instance()->setApplicationLanguage(code);
    setApplicationLanguage(name);
    // Tracked after setApplicationLanguage(), which has already handed the new code to the
    // analytics.
    if (LanguageAnalytics *analytics = LanguageAnalytics::instance())
        analytics->trackLanguageChanged();
}

bool TranslationsManager::isRtlLanguage() const
{
    return m_isRtl;
}

void TranslationsManager::setApplicationLanguage(const QString &name)
{
    if (!m_files.contains(name))
        return;
    // Taken off first, as load() discards the contents in use. Installing it again makes Qt
    // announce the language change.
    QCoreApplication::removeTranslator(&m_translator);
    m_translator.load(m_files.value(name));
    QCoreApplication::installTranslator(&m_translator);

    m_language = name;
    // The direction is settled before languageChanged() goes out, so a handler of that signal
    // reads the new isRtlLanguage().
    setIsRtlLanguage(name);
    Q_EMIT languageChanged();
    // QML bindings on translated texts keep the old text until the engine evaluates them again.
    if (m_engine)
        m_engine->retranslate();

    if (LanguageAnalytics *analytics = LanguageAnalytics::instance())
        analytics->setNewLanguage(codeOfName(name));
}

void TranslationsManager::setIsRtlLanguage(const QString &name)
{
    bool rtl = false;
    for (auto it = rtl_languages.constBegin(); it != rtl_languages.constEnd(); ++it) {
        if (!it.key().isEmpty() && it.value() == name) {
            rtl = true;
            break;
        }
    }
    m_isRtl = rtl;
    // Sent on each call, also when the direction stays the same.
    Q_EMIT isRtlLanguageChanged();
}

} // namespace corvane
